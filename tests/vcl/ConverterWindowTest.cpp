#include "ExpectedLines.h"
#include "Headless.h"

#include "converter/Unit1.h"
#include "rtl/FormatSettings.h"
#include "vcl/Dialogs.h"

namespace {

using headless::ElementOf;

// The converter's window as the program makes it, on the in-memory backend.
class ConverterWindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Application->CreateForm<TForm1>(&Form1);
        Form1->Show();
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        HeadlessTest::TearDown();
    }
    static bool focused(const TControl* control) { return ElementOf(*control).Focused(); }
};

TEST_F(ConverterWindowTest, EnterMovesFromPriceToRateToTheButtonWhichConverts) {
    ASSERT_TRUE(focused(Form1->Edit1)) << "the first control of the tab order";
    ElementOf(*Form1->Edit1).Type(std::u16string(expected::typicalPrice) + u"\r");
    EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(expected::typicalPrice))
        << "Enter types nothing";
    EXPECT_TRUE(focused(Form1->Edit2));
    ElementOf(*Form1->Edit2).Type(std::u16string(expected::typicalRate) + u"\r");
    EXPECT_TRUE(focused(Form1->Button1));
    ElementOf(*Form1->Button1).Click();
    const UnicodeString line = expected::TypicalResultLine();
    EXPECT_EQ(Form1->Label4->GetText(), line);
    EXPECT_TRUE(headless::ShownBoxes().empty());
    // A screen reader is told the line each time a conversion writes it, the same line too;
    // the captions, written before the window was shown, are not news.
    ElementOf(*Form1->Button1).Click();
    const std::vector<UnicodeString> twice(2, line);
    EXPECT_EQ(ElementOf(*Form1->Label4).announced, twice);
    for (const TLabel* caption : {Form1->Label1, Form1->Label2, Form1->Label3}) {
        EXPECT_TRUE(ElementOf(*caption).announced.empty());
    }
}

TEST_F(ConverterWindowTest, TheKeyFilterAndNumbersOnlyBothHoldInTheFields) {
    // The filter lets one decimal separator through, and NumbersOnly then refuses it as it
    // refuses every printable character other than a digit; Backspace passes both.
    ElementOf(*Form1->Edit1).Type(u"1a,.5-\b9");
    // Step by step: '1' enters, 'a', ',' and '.' are dropped, '5' makes "15", '-' is dropped,
    // Backspace leaves "1" and '9' makes "19".
    EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(u"19"));
}

TEST_F(ConverterWindowTest, AnEmptyFieldIsReportedAndThenHasTheFocus) {
    struct Row {
        const char* name;
        const char16_t* price;
        const char16_t* rate;
        TEdit* TForm1::*expectedFocus;
    };
    const Row rows[] = {
        {"no price", u"", u"73", &TForm1::Edit1},
        {"no rate", u"100", u"", &TForm1::Edit2},
        {"neither", u"", u"", &TForm1::Edit1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        headless::ShownBoxes().clear();
        Form1->Edit1->SetText(row.price);
        Form1->Edit2->SetText(row.rate);
        Form1->Button1->SetFocus();
        headless::AnswerNextBox(mrOk);
        ElementOf(*Form1->Button1).Click();
        ASSERT_EQ(headless::ShownBoxes().size(), 1u);
        const auto& box = headless::ShownBoxes()[0];
        EXPECT_EQ(box.title, UnicodeString(expected::informationTitle));
        EXPECT_EQ(box.text, UnicodeString(expected::incompleteInput));
        EXPECT_EQ(box.icon, MessageIcon::Information);
        EXPECT_EQ(box.focusBefore, &ElementOf(*Form1->Button1));
        EXPECT_TRUE(focused(Form1->*row.expectedFocus));
        EXPECT_EQ(Form1->Label4->GetText(), UnicodeString(u""));
        EXPECT_TRUE(ElementOf(*Form1->Label4).announced.empty());
    }
}

TEST_F(ConverterWindowTest, TextThatIsNotANumberIsAnErrorAndTheLastResultStays) {
    ElementOf(*Form1->Edit1).Type(std::u16string(expected::typicalPrice) + u"\r");
    ElementOf(*Form1->Edit2).Type(std::u16string(expected::typicalRate) + u"\r");
    ElementOf(*Form1->Button1).Click();
    Form1->Edit1->SetText(u"12abc"); // pasted: NumbersOnly does not filter the clipboard
    ElementOf(*Form1->Button1).Click();
    ASSERT_EQ(headless::ShownBoxes().size(), 1u);
    EXPECT_EQ(headless::ShownBoxes()[0].title, Application->Title) << "an error box's";
    EXPECT_EQ(headless::ShownBoxes()[0].text,
              UnicodeString(expected::Filled(expected::notANumber, {{u"text", u"12abc"}})));
    EXPECT_EQ(Form1->Label4->GetText(), UnicodeString(expected::TypicalResultLine()));
    EXPECT_EQ(ElementOf(*Form1->Label4).announced.size(), 1u)
        << "a failed conversion says nothing new";
}

TEST_F(ConverterWindowTest, CaptionsNameTheEditsOnTheirRow) {
    EXPECT_EQ(ElementOf(*Form1->Label2).captionOf, &ElementOf(*Form1->Edit1));
    EXPECT_EQ(ElementOf(*Form1->Label3).captionOf, &ElementOf(*Form1->Edit2));
    // Label1 has no edit on its row, so it names none.
    EXPECT_EQ(ElementOf(*Form1->Label1).captionOf, nullptr);
    EXPECT_TRUE(ElementOf(*Form1->Edit1).numbersOnly) << "the hint reaches the field";
}

// Reading the window's description measures no caption: the captions are measured, and matched
// to their fields by the sizes they get, when the window is shown.
TEST_F(HeadlessTest, TheConverterWindowsCaptionsAreMeasuredAndMatchedWhenItIsShown) {
    Application->CreateForm<TForm1>(&Form1);
    // As the description gives them: the reader measures nothing.
    const Bounds table{Form1->Label1->Left(), Form1->Label1->Top(), Form1->Label1->Width(),
                       Form1->Label1->Height()};
    const int resultWidth = Form1->Label4->Width();
    EXPECT_EQ(ElementOf(*Form1->Label1).bounds.width, table.width);
    EXPECT_EQ(ElementOf(*Form1->Label2).captionOf, nullptr);
    Form1->Show();
    const Bounds measured = Form1->Label1->Peer().TextSize();
    EXPECT_EQ(ElementOf(*Form1->Label1).bounds.left, table.left);
    EXPECT_EQ(ElementOf(*Form1->Label1).bounds.top, table.top);
    EXPECT_EQ(ElementOf(*Form1->Label1).bounds.width, measured.width);
    EXPECT_EQ(ElementOf(*Form1->Label1).bounds.height, measured.height);
    EXPECT_EQ(ElementOf(*Form1->Label2).captionOf, &ElementOf(*Form1->Edit1));
    EXPECT_EQ(ElementOf(*Form1->Label4).bounds.width, resultWidth)
        << "the result line keeps its box";
    delete Form1;
    Form1 = nullptr;
}

TEST_F(ConverterWindowTest, TheSecondButtonClosesTheWindowAndEndsTheProgram) {
    ElementOf(*Form1->Button2).Click();
    EXPECT_FALSE(Form1->Visible());
    // Form1 came from CreateForm with no main form before it, so it is the main form and closing
    // it ends the loop; the object itself remains until TearDown.
    EXPECT_TRUE(headless::Application().quitRequested);
}

} // namespace
