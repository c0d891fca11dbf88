/*
 * Makes forms, handlers and key presses fail on purpose and checks what is left afterwards. Where
 * an error reaches the user, the failing code runs inside whileBoxOpen, which yields the message
 * box as an optional, so each test asserts that a box came before reading its fields.
 */
#include "WindowFixture.h"

#include "tests/unit/Raised.h"
#include "tests/vcl/MissingForm.h"
#include "vcl/Dispatch.h"
#include "vcl/ReadError.h"

#include <stdexcept>

namespace {

TEST(Application, AFormThatCannotBeCreatedRaisesOnceAndIsNotKept) {
    // A non-null start value, never dereferenced, so the later nullptr check proves that
    // CreateForm overwrote the pointer.
    TMissingForm* form = reinterpret_cast<TMissingForm*>(1);
    const TForm* mainFormBefore = Application->MainForm();
    const std::size_t componentsBefore = Application->Components().size();
    EXPECT_EQ(RaisedMessage<EReadError>([&] { Application->CreateForm<TMissingForm>(&form); }),
              UnicodeString(u"В программе нет ресурса «TMISSINGFORM»"));
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->MainForm(), mainFormBefore);
    EXPECT_EQ(Application->Components().size(), componentsBefore);
}

class DispatchTest : public WindowFixture {};

TEST_F(DispatchTest, ErrorsInHandlersAreShownUnderTheTitleAndGoNoFurther) {
    struct Row {
        const char* name;
        std::function<void()> raise;
        QString shown;
    };
    const Row rows[] = {
        {"our exception", [] { throw EConvertError(u"Значение «x» не является числом"); },
         QStringLiteral("Значение «x» не является числом")},
        {"markup stays text", [] { throw Exception(u"<b>жирный</b>"); },
         QStringLiteral("<b>жирный</b>")},
        {"anything else has no message for the user", [] { throw std::runtime_error("internal"); },
         QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts as true, so that the false seen below can only come from Dispatch having returned
        // it after the box.
        bool handled = true;
        const auto box = whileBoxOpen([&] { handled = Dispatch(nullptr, row.raise); });
        EXPECT_FALSE(handled);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->title, QStringLiteral("Конвертер"));
        EXPECT_EQ(box->text, row.shown);
        EXPECT_EQ(box->format, Qt::PlainText);
    }
}

TEST_F(DispatchTest, AKeyWhoseHandlerRaisesIsDropped) {
    // The handler throws for the one key typed, so the field must still be empty once the box is
    // gone.
    Form1->Edit1->OnKeyPress = [](TObject*, char16_t&) { throw Exception(u"сбой"); };
    Form1->Edit1->SetFocus();
    const auto box = whileBoxOpen([] { QTest::keyClicks(lineEditOf(Form1->Edit1), "7"); });
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->text, QStringLiteral("сбой"));
    EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(u""));
}

} // namespace
