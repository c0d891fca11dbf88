/*
 * Feeds key, input method and mouse events to the window and checks the resulting text, focus and
 * clicks. The main test is a table: small helpers build key sequences that can be joined with +,
 * and press sends each key to the widget focused at that moment, so one row can type across
 * several controls. The other tests cover input that the table does not express, such as pasting
 * and committed text.
 */
#include "WindowFixture.h"

#include <QClipboard>

namespace {

using KeyboardTest = WindowFixture;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Left empty for keys that are named by their code alone; press chooses how to send the key by
    // this.
    QString text = {};
};

// Typing into a field: each row is what is typed, then the field's text and where the focus is.
struct Typing {
    const char* name;
    std::vector<Key> keys;
    const char16_t* price;
    const char16_t* rate;
    int focus; // 0 price, 1 rate, 2 conversion button
};

void press(const Key& key) {
    // Looked up again for every key, because an Enter earlier in the sequence may have moved the
    // focus.
    QWidget* target = QApplication::focusWidget();
    if (!key.text.isEmpty()) {
        // The text is passed explicitly since a key code cannot carry it: the Cyrillic rows use
        // Key_unknown, and only their text says which letter was typed.
        QTest::sendKeyEvent(QTest::Click, target, key.key, key.text, key.modifiers);
    } else {
        QTest::keyClick(target, key.key, key.modifiers);
    }
}

Key ch(char c) {
    // Qt's codes for Latin letters are those of the capitals, so 'a' becomes Key_A with the text
    // "a"; digits and signs are unchanged by toUpper.
    return {Qt::Key(QChar(c).toUpper().unicode()), Qt::NoModifier, QString(QChar(c))};
}

std::vector<Key> text(const char* typed) {
    std::vector<Key> keys;
    for (const char* c = typed; *c != 0; ++c) {
        keys.push_back(ch(*c));
    }
    return keys;
}

// The left side is taken by value, so appending changes a copy and a chain of + leaves its
// operands alone.
std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Key enter{Qt::Key_Return};
const Key backspace{Qt::Key_Backspace};

TEST_F(KeyboardTest, TypingIntoTheFields) {
    // In the last row two Lefts put the cursor after the 1, Delete removes the 2, and 9 goes in
    // between: 193. In the row before it, Ctrl+A and Ctrl+X would empty the field if they were let
    // through, so the surviving 5 shows they were cancelled.
    const Typing cases[] = {
        {"digits pass, a letter does not", text("12a3"), u"123", u"", 0},
        {"signs, separators and blanks are refused", text("-,. +e"), u"", u"", 0},
        {"backspace deletes", text("123") + std::vector<Key>{backspace}, u"12", u"", 0},
        {"enter moves on to the rate", text("100") + std::vector<Key>{enter} + text("73"), u"100",
         u"73", 1},
        {"enter in the rate moves on to the button",
         text("1") + std::vector<Key>{enter} + text("2") + std::vector<Key>{enter}, u"1", u"2", 2},
        {"backspace in the rate",
         std::vector<Key>{enter} + text("75") + std::vector<Key>{backspace}, u"", u"7", 1},
        {"cyrillic letters",
         {{Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ц")},
          {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ж")}},
         u"",
         u"",
         0},
        {"escape and ctrl+letters are cancelled",
         text("5") + std::vector<Key>{{Qt::Key_Escape},
                                      {Qt::Key_A, Qt::ControlModifier},
                                      {Qt::Key_X, Qt::ControlModifier},
                                      {Qt::Key_Z, Qt::ControlModifier}},
         u"5", u"", 0},
        {"arrows and delete edit the text",
         text("123") + std::vector<Key>{{Qt::Key_Left}, {Qt::Key_Left}, {Qt::Key_Delete}} +
             text("9"),
         u"193", u"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1->Edit1->SetText(u"");
        Form1->Edit2->SetText(u"");
        Form1->Edit1->SetFocus();
        for (const Key& key : c.keys) {
            press(key);
        }
        EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(c.price));
        EXPECT_EQ(Form1->Edit2->GetText(), UnicodeString(c.rate));
        // Indexed by Typing::focus, so the order here must match the numbers given there.
        const TControl* expectedFocus[] = {Form1->Edit1, Form1->Edit2, Form1->Button1};
        EXPECT_EQ(focused(), expectedFocus[c.focus]);
    }
}

TEST_F(KeyboardTest, CtrlVIsCancelledButShiftInsertPastes) {
    QApplication::clipboard()->setText(QStringLiteral("0,5"));
    Form1->Edit1->SetFocus();
    QTest::keyClick(lineEditOf(Form1->Edit1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(u""));
    QTest::keyClick(lineEditOf(Form1->Edit1), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(u"0,5")); // pasted text is not filtered
}

TEST_F(KeyboardTest, InputMethodTextGoesThroughTheFilter) {
    Form1->Edit1->SetFocus();
    QInputMethodEvent event;
    // Committed as one string but filtered by character: x and the comma drop out, and 4 and 2
    // remain.
    event.setCommitString(QStringLiteral("4x2,"));
    QApplication::sendEvent(lineEditOf(Form1->Edit1), &event);
    EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(u"42"));
}

TEST_F(KeyboardTest, ReachingAFieldByKeyboardSelectsItsText) {
    Form1->Edit1->SetFocus();
    QTest::keyClicks(lineEditOf(Form1->Edit1), "12");
    // Tab leaves for Edit2 and Shift+Tab comes back, which selects the 12; the typed 3 then
    // replaces the selection instead of giving 123.
    QTest::keyClick(lineEditOf(Form1->Edit1), Qt::Key_Tab);
    QTest::keyClick(lineEditOf(Form1->Edit2), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(lineEditOf(Form1->Edit1)->selectedText(), QStringLiteral("12"));
    QTest::keyClicks(lineEditOf(Form1->Edit1), "3");
    EXPECT_EQ(Form1->Edit1->GetText(), UnicodeString(u"3"));
}

TEST_F(KeyboardTest, SpaceEnterAndTheMouseClickAFocusedButton) {
    int clicks = 0;
    // Replaces the button's own handler, so no conversion runs and only the clicks are counted. It
    // refers to a local counter, so every click must come before the test returns.
    Form1->Button1->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, Form1->Button1);
        ++clicks;
    };
    Form1->Button1->SetFocus();
    QTest::keyClick(widgetOf(Form1->Button1), Qt::Key_Space);
    QTest::keyClick(widgetOf(Form1->Button1), Qt::Key_Return);
    QTest::keyClick(widgetOf(Form1->Button1), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::mouseClick(widgetOf(Form1->Button1), Qt::LeftButton);
    // One each for Space, Return, the keypad's Enter and the mouse.
    EXPECT_EQ(clicks, 4);
}

} // namespace
