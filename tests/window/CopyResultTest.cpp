#include "ExpectedLines.h"
#include "WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

using CopyResultTest = WindowFixture;

QString qt(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Converts the typical price at the typical rate from the keyboard, as a person does.
void convertTypically() {
    Form1->Edit1->SetFocus();
    QTest::keyClicks(QApplication::focusWidget(), QString(qt(expected::typicalPrice)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QString(qt(expected::typicalRate)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

// Opens the label's context menu where a right click at point opens it.
QMenu* contextMenuOf(QLabel* label, QPoint point) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, label->mapToGlobal(point));
    QApplication::sendEvent(label, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* copyAction(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->text().remove(u'&') == qt(expected::copyCommand)) {
            return action;
        }
    }
    return nullptr;
}

TEST_F(CopyResultTest, TheResultLineIsCopiedFromItsContextMenu) {
    convertTypically();
    QLabel* result = labelOf(Form1->Label4);
    ASSERT_EQ(result->text(), qt(expected::TypicalResultLine()));
    QApplication::clipboard()->setText(QStringLiteral("что-то другое"));

    QMenu* menu = contextMenuOf(result, QPoint(5, 5));
    ASSERT_NE(menu, nullptr);
    QAction* copy = copyAction(menu);
    ASSERT_NE(copy, nullptr) << "the menu offers Копировать";
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), qt(expected::TypicalResultLine()))
        << "with nothing selected, the whole line";
    EXPECT_EQ(focused(), Form1->Button1) << "the focus stays where the conversion left it";
}

TEST_F(CopyResultTest, ThePartSelectedWithTheMouseIsCopied) {
    convertTypically();
    QLabel* result = labelOf(Form1->Label4);
    // Drags across the start of the line: from its left edge to the middle of the amount.
    const QFontMetrics metrics = result->fontMetrics();
    const int top = result->contentsRect().top() + metrics.height() / 2;
    const QString price = qt(expected::typicalPrice);
    QTest::mousePress(result, Qt::LeftButton, Qt::NoModifier, QPoint(0, top));
    QTest::mouseMove(result, QPoint(metrics.horizontalAdvance(price), top));
    QTest::mouseRelease(result, Qt::LeftButton, Qt::NoModifier,
                        QPoint(metrics.horizontalAdvance(price), top));
    EXPECT_EQ(result->selectedText(), price);
    EXPECT_EQ(focused(), Form1->Button1) << "selecting takes no focus";

    QMenu* menu = contextMenuOf(result, QPoint(5, top));
    ASSERT_NE(menu, nullptr);
    QAction* copy = copyAction(menu);
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), price);
}

// A label sized to its text is a caption: it is only read, and a right click offers nothing.
TEST_F(CopyResultTest, OnlyTheLineThatKeepsItsBoxIsCopyable) {
    for (const TLabel* label : {Form1->Label1, Form1->Label2, Form1->Label3, Form1->Label4}) {
        SCOPED_TRACE(label->Name().ToUtf8());
        const bool copyable = !label->AutoSize();
        EXPECT_EQ(labelOf(label)->textInteractionFlags().testFlag(Qt::TextSelectableByMouse),
                  copyable);
        EXPECT_EQ(labelOf(label)->focusPolicy(), Qt::NoFocus) << "no label takes the focus";
    }
    EXPECT_FALSE(Form1->Label4->AutoSize()) << "the result line is the copyable one";
}

// Being copyable changes nothing of how the line is drawn.
TEST_F(CopyResultTest, TheCopyableLineLooksAsBefore) {
    convertTypically();
    QLabel* result = labelOf(Form1->Label4);
    QCoreApplication::processEvents();
    const QImage copyable = result->grab().toImage();
    Form1->Label4->Peer().SetCopyable(false);
    QCoreApplication::processEvents();
    const QImage plain = result->grab().toImage();
    Form1->Label4->Peer().SetCopyable(true);
    EXPECT_EQ(copyable, plain);
}

} // namespace
