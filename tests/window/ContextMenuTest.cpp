/*
 * Opens the context menu of each number field with a synthetic mouse event and compares its
 * entries, as text, with one expected list. Each entry is flattened to its caption, plus a tab and
 * the key where there is one.
 */
#include "WindowFixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>

namespace {

class ContextMenuTest : public WindowFixture {};

// The fields' menu, in Russian, offers its actions with the keys that do them in a field whose key
// handler cancels every Ctrl+letter: only the Shift and Ctrl+Insert keys are named.
QStringList menuTexts(TEdit* edit) {
    QWidget* field = widgetOf(edit);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers synchronously, so the popup can be looked up on the next line.
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        // A list that cannot match, so a menu that did not open fails the comparison instead of
        // dereferencing null.
        return {QStringLiteral("no menu")};
    }
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            const QString key = action->shortcut().toString(QKeySequence::NativeText);
            texts << action->text() + (key.isEmpty() ? QString() : u'\t' + key);
        }
    }
    menu->close();
    return texts;
}

TEST_F(ContextMenuTest, NamesOnlyTheKeysThatWorkInTheField) {
    // The hint belongs to the whole application, so it is put back at the end; EXPECT rather than
    // ASSERT lets a mismatch still reach that line.
    QStyleHints* hints = QGuiApplication::styleHints();
    const bool shownBefore = hints->showShortcutsInContextMenus();
    hints->setShowShortcutsInContextMenus(true);
    for (TEdit* edit : {Form1->Edit1, Form1->Edit2}) {
        EXPECT_EQ(menuTexts(edit),
                  (QStringList{QStringLiteral("&Отменить действие"),
                               QStringLiteral("&Повторить действие"),
                               QStringLiteral("&Вырезать\tShift+Del"),
                               QStringLiteral("&Копировать\tCtrl+Ins"),
                               QStringLiteral("В&ставить\tShift+Ins"), QStringLiteral("Удалить"),
                               QStringLiteral("Выделить всё")}));
    }
    hints->setShowShortcutsInContextMenus(shownBefore);
}

} // namespace
