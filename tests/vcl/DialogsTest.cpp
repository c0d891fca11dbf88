#include "ExpectedTexts.h"
#include "Headless.h"

#include "vcl/Dialogs.h"

namespace {

class DialogsTest : public HeadlessTest {};

TEST_F(DialogsTest, EachKindHasItsTitleIconAndButtonsAndEscapeGivesCancelOrTheOnlyButton) {
    struct Row {
        const char* name;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        std::u16string_view title;
        MessageIcon icon;
        std::vector<UnicodeString> captions;
        int escapeResult;
    };
    const Row rows[] = {
        {"information",
         mtInformation,
         {mbOK},
         expected::informationTitle,
         MessageIcon::Information,
         {u"OK"},
         mrOk},
        {"warning with cancel",
         mtWarning,
         {mbOK, mbCancel},
         u"Предупреждение",
         MessageIcon::Warning,
         {u"OK", u"Отмена"},
         mrCancel},
        {"a question without cancel",
         mtConfirmation,
         {mbYes, mbNo},
         u"Подтверждение",
         MessageIcon::Question,
         {u"Да", u"Нет"},
         mrNone},
        {"an error",
         mtError,
         {mbAbort, mbRetry, mbIgnore},
         u"Ошибка",
         MessageIcon::Error,
         {u"Прервать", u"Повторить", u"Пропустить"},
         mrNone},
        {"custom: the application's title",
         mtCustom,
         {mbClose},
         Application->Title.Units(),
         MessageIcon::None,
         {u"Закрыть"},
         mrClose},
        {"no buttons: OK",
         mtInformation,
         {},
         expected::informationTitle,
         MessageIcon::Information,
         {u"OK"},
         mrOk},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        headless::ShownBoxes().clear();
        EXPECT_EQ(MessageDlg(u"текст", row.type, row.buttons, 0), row.escapeResult)
            << "closed without a button";
        ASSERT_EQ(headless::ShownBoxes().size(), 1u);
        const auto& box = headless::ShownBoxes()[0];
        EXPECT_EQ(box.title, UnicodeString(row.title));
        EXPECT_EQ(box.text, UnicodeString(u"текст"));
        EXPECT_EQ(box.icon, row.icon);
        std::vector<UnicodeString> captions;
        for (const auto& button : box.buttons) {
            captions.push_back(button.caption);
        }
        EXPECT_EQ(captions, row.captions);
    }
}

TEST_F(DialogsTest, TheResultIsThatOfTheButtonPressed) {
    // Answers are used in the order queued: No, then Yes. The third call finds the queue empty and
    // ends as if closed, which gives mrCancel because Cancel is among the buttons.
    headless::AnswerNextBox(mrNo);
    headless::AnswerNextBox(mrYes);
    const TMsgDlgButtons yesNoCancel{mbYes, mbNo, mbCancel};
    EXPECT_EQ(MessageDlg(u"?", mtConfirmation, yesNoCancel, 0), mrNo);
    EXPECT_EQ(MessageDlg(u"?", mtConfirmation, yesNoCancel, 0), mrYes);
    EXPECT_EQ(MessageDlg(u"?", mtConfirmation, yesNoCancel, 0), mrCancel);
}

// Whole test programs run in one process (under Wine, under an emulator): an answer one test
// queued and no box took, or a user's action left waiting for a box, must not reach the next
// test's first box.
TEST_F(DialogsTest, WhatATestLeftForABoxDoesNotReachTheNextTest) {
    headless::AnswerNextBox(mrYes);
    headless::AnswerNextBox(mrNo);
    bool actedOnByTheLastTest = false;
    headless::WhileBoxOpen([&] { actedOnByTheLastTest = true; });
    // As the test program goes from one test to the next.
    TearDown();
    SetUp();
    EXPECT_TRUE(headless::ShownBoxes().empty());
    EXPECT_EQ(MessageDlg(u"?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel}, 0), mrCancel)
        << "closed as Escape closes it, with nothing queued";
    EXPECT_EQ(headless::ShownBoxes().size(), 1u);
    EXPECT_FALSE(actedOnByTheLastTest);
}

} // namespace
