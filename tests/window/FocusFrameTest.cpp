#include "WindowFixture.h"

#include <QImage>

namespace {

using FocusFrameTest = WindowFixture;

// The conversion button as it is drawn now, once every pending paint is done.
QImage drawnButton() {
    QWidget* button = widgetOf(Form1->Button1);
    QCoreApplication::processEvents();
    return button->grab().toImage();
}

void typeIntoFocused(const char* keys) {
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

void pressInFocused(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Enter in the rate moves the focus to the button as a keyboard move: the button is drawn as one
// reached by Tab, focus frame and all, not as one the program or the mouse gave the focus to.
TEST_F(FocusFrameTest, TheButtonReachedByEnterIsDrawnAsByTab) {
    QWidget* window = widgetOf(Form1);
    const QImage unfocused = drawnButton();
    ASSERT_FALSE(window->testAttribute(Qt::WA_KeyboardFocusChange))
        << "a window only shown has not seen the keyboard move its focus";

    typeIntoFocused("100");
    pressInFocused(Qt::Key_Return);
    typeIntoFocused("73");
    pressInFocused(Qt::Key_Return);
    ASSERT_EQ(focused(), Form1->Button1);
    const QImage afterEnter = drawnButton();

    // The same window reached by Tab: a fresh one, so that nothing of the Enter path remains.
    TearDown();
    SetUp();
    const QImage unfocusedAgain = drawnButton();
    Form1->Edit1->SetFocus();
    pressInFocused(Qt::Key_Tab);
    pressInFocused(Qt::Key_Tab);
    ASSERT_EQ(focused(), Form1->Button1);
    const QImage afterTab = drawnButton();

    EXPECT_EQ(unfocused, unfocusedAgain) << "both windows start alike";
    EXPECT_NE(afterTab, unfocused) << "Tab draws the focus on the button";
    EXPECT_EQ(afterEnter, afterTab);
}

// The program's own moves show the focus as the window has been used: a window only shown draws
// no frame on a button the program focuses, one whose focus the keyboard has moved does.
TEST_F(FocusFrameTest, TheProgramsMovesShowTheFocusAsTheWindowWasUsed) {
    const QImage unfocused = drawnButton();
    Form1->Button1->SetFocus();
    ASSERT_EQ(focused(), Form1->Button1);
    EXPECT_EQ(drawnButton(), unfocused) << "given the focus by the program alone";

    Form1->Edit1->SetFocus();
    pressInFocused(Qt::Key_Tab);
    pressInFocused(Qt::Key_Tab);
    const QImage afterTab = drawnButton();
    Form1->Edit1->SetFocus();
    Form1->Button1->SetFocus();
    EXPECT_EQ(drawnButton(), afterTab) << "given the focus by the program after Tab";
}

} // namespace
