#include "WindowFixture.h"

#include "ExpectedLines.h"
#include "tests/unit/DecimalSeparator.h"
#include "vcl/backends/qt/QtString.h"

#include <QClipboard>

namespace {

using ConversionWindowTest = WindowFixture;

QString qt(std::u16string_view text) {
    return ToQString(UnicodeString(text));
}

void typeInto(TEdit* edit, const char* digits) {
    edit->SetFocus();
    QTest::keyClicks(lineEditOf(edit), digits);
}

// Overwrites the clipboard and pastes with Shift+Insert at the cursor; text already in the field
// stays unless it is selected, so callers clear the field first.
void pasteInto(TEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->SetFocus();
    QTest::keyClick(lineEditOf(edit), Qt::Key_Insert, Qt::ShiftModifier);
}

TEST_F(ConversionWindowTest, TheTypicalUseStepByStep) {
    Form1->Edit1->SetFocus();
    QTest::keyClicks(QApplication::focusWidget(), qt(expected::typicalPrice));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), qt(expected::typicalRate));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(focused(), Form1->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Form1->Label4->GetText(), UnicodeString(expected::TypicalResultLine()));
}

TEST_F(ConversionWindowTest, ResultLinesFromTheRealControls) {
    struct Row {
        const char* price;
        const char* rate;
        std::u16string line;
    };
    const Row rows[] = {
        {"0012", "2", expected::ResultLine(u"12", u"24")},
        {"12345", "6789", expected::ResultLine(u"12345", u"8.381021E+07")},
        {"3", "0", expected::ResultLine(u"3", u"0")},
    };
    for (const auto& row : rows) {
        Form1->Edit1->SetText(u"");
        Form1->Edit2->SetText(u"");
        typeInto(Form1->Edit1, row.price);
        typeInto(Form1->Edit2, row.rate);
        QTest::mouseClick(widgetOf(Form1->Button1), Qt::LeftButton);
        EXPECT_EQ(Form1->Label4->GetText(), UnicodeString(row.line));
    }
}

TEST_F(ConversionWindowTest, MissingInputIsAskedForInAModalBoxThenTheFocusGoesToTheEmptyField) {
    struct Row {
        const char* price;
        const char* rate;
        TEdit* TForm1::*focusAfter;
    };
    const Row rows[] = {
        {"", "73", &TForm1::Edit1}, {"100", "", &TForm1::Edit2}, {"", "", &TForm1::Edit1}};
    for (const auto& row : rows) {
        Form1->Label4->SetText(u"earlier line");
        Form1->Edit1->SetText(UnicodeString::FromUtf8(row.price));
        Form1->Edit2->SetText(UnicodeString::FromUtf8(row.rate));
        Form1->Button1->SetFocus();
        const auto box =
            whileBoxOpen([] { QTest::keyClick(widgetOf(Form1->Button1), Qt::Key_Space); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->text, qt(expected::incompleteInput));
        EXPECT_EQ(box->title, qt(expected::informationTitle));
        EXPECT_EQ(box->icon, QMessageBox::Information);
        EXPECT_EQ(box->format, Qt::PlainText);
        EXPECT_EQ(box->buttons, QStringList{QStringLiteral("OK")});
        EXPECT_TRUE(box->modal);
        // Activation comes back to the window through the event queue.
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == Form1->*row.focusAfter; }, 2000));
        EXPECT_EQ(focused(), Form1->*row.focusAfter);
        EXPECT_EQ(Form1->Label4->GetText(), UnicodeString(u"earlier line"));
    }
}

TEST_F(ConversionWindowTest, PastedTextThatIsNotANumberOrTooLargeShowsAnErrorBoxAndKeepsTheLine) {
    struct Row {
        const char* name;
        char16_t separator;
        QString price; // pasted: NumbersOnly filters typing only
        const char* rate;
        std::u16string line;
        QString badPrice;
        QString message;
    };
    const Row rows[] = {
        {"not a number", u'.', QStringLiteral("100"), "73", expected::ResultLine(u"100", u"7300"),
         QStringLiteral("12abc"),
         qt(expected::Filled(expected::notANumber, {{u"text", u"12abc"}}))},
        {"a fraction, then too large", u',', QStringLiteral("0,5"), "90",
         expected::ResultLine(u"0,5", u"45"), QStringLiteral("1e39"), qt(expected::outOfRange)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DecimalSeparator separator(row.separator);
        Form1->Edit1->SetText(u"");
        Form1->Edit2->SetText(u"");
        pasteInto(Form1->Edit1, row.price);
        typeInto(Form1->Edit2, row.rate);
        QTest::mouseClick(widgetOf(Form1->Button1), Qt::LeftButton);
        ASSERT_EQ(Form1->Label4->GetText(), UnicodeString(row.line));

        Form1->Edit1->SetText(u"");
        pasteInto(Form1->Edit1, row.badPrice);
        const auto box =
            whileBoxOpen([] { QTest::mouseClick(widgetOf(Form1->Button1), Qt::LeftButton); });
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->title, ToQString(Application->Title)) << "an error box's";
        EXPECT_EQ(box->text, row.message);
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        EXPECT_EQ(box->format, Qt::PlainText);
        EXPECT_EQ(Form1->Label4->GetText(), UnicodeString(row.line));
        EXPECT_TRUE(Form1->Visible()); // the program goes on
    }
}

// Runs the message loop with action queued; true when the loop ended by itself within 5 s.
bool runEndsAfter(const std::function<void()>& action) {
    // A zero timer fires only once events are processed, so the action runs inside the loop that
    // Run starts below.
    QTimer::singleShot(0, action);
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    // Stops a loop that the action failed to end, so the test fails instead of hanging. The timer
    // is local and dies on return, so it cannot quit a later loop.
    watchdog.start(5000);
    Application->Run();
    return !timedOut;
}

TEST_F(ConversionWindowTest, TheExitButtonEndsRunWhateverTheFieldsHold) {
    // Text that the conversion would reject, to show that leaving does not depend on valid input.
    Form1->Edit1->SetText(u"12abc");
    EXPECT_TRUE(runEndsAfter([] { QTest::mouseClick(widgetOf(Form1->Button2), Qt::LeftButton); }));
    EXPECT_FALSE(Form1->Visible());
}

TEST_F(ConversionWindowTest, TheWindowsCloseButtonEndsRunToo) {
    EXPECT_TRUE(runEndsAfter([] { widgetOf(Form1)->close(); }));
}

} // namespace
