#include "EditWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include <map>

std::optional<char16_t> EditWidget::TypedCharacter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return u'\r';
    }
    if (key == Qt::Key_Escape) {
        return char16_t(27);
    }
    if (modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier)) {
        return std::nullopt; // menu and window shortcuts, not typing
    }
    if (key == Qt::Key_Backspace) {
        return modifiers.testFlag(Qt::ControlModifier) ? char16_t(127) : u'\b';
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            return static_cast<char16_t>(key - Qt::Key_A + 1);
        }
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint()) {
        return text.at(0).unicode();
    }
    return std::nullopt;
}

std::optional<char16_t> EditWidget::taken(char16_t typed) {
    UserEvent event{UserEvent::Kind::Character, typed};
    events_.Report(event);
    if (event.refused || event.character == 0) {
        return std::nullopt;
    }
    return event.character;
}

QString EditWidget::accepted(const QString& typed) {
    QString result;
    for (QChar c : typed) {
        if (const std::optional<char16_t> key = taken(c.unicode())) {
            result += QChar(*key);
        }
    }
    return result;
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    const std::optional<char16_t> typed = TypedCharacter(*event);
    if (!typed) {
        const QString text = event->text();
        const bool plainText =
            !text.isEmpty() && text.at(0).isPrint() &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plainText) { // several characters at once, as from a compose sequence
            insert(accepted(text));
            event->accept();
        } else {
            QLineEdit::keyPressEvent(event);
        }
        return;
    }
    const std::optional<char16_t> taken = this->taken(*typed);
    if (!taken) {
        event->accept();
        return;
    }
    const char16_t key = *taken;
    if (key == *typed) {
        QLineEdit::keyPressEvent(
            event); // as typed: the edit inserts it, or acts on Enter, Backspace, Ctrl+V
    } else if (key >= 32 && key != 127) {
        insert(QString(QChar(key))); // the handler typed another character instead
        event->accept();
    } else {
        event->accept();
    }
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted(event->commitString()), event->replacementStart(),
                             event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void EditWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Reached by the keyboard or by the program, an edit selects its text so that typing
    // replaces it; a click places the caret instead.
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        selectAll();
        break;
    default:
        break;
    }
}

void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
    // The toolkit's menu names Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl+A beside its actions, but
    // the key handler cancels every Ctrl+letter before the edit sees it. The menu names the keys
    // that do work instead, and none where there is none. The actions are known by their
    // (translated) texts: the toolkit gives them no other name.
    const std::map<QString, QKeySequence> workingKeys = {
        {QCoreApplication::translate("QLineEdit", "Cu&t"),
         QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {QCoreApplication::translate("QLineEdit", "&Copy"),
         QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        {QCoreApplication::translate("QLineEdit", "&Paste"),
         QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
    };
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        QString text = action->text();
        const qsizetype hint = text.indexOf(u'\t');
        if (hint >= 0) {
            text.truncate(hint);
            action->setText(text);
        }
        // As the action's own key, not part of its text: the menu shows it where the desktop
        // shows keys in context menus, and a screen reader reads it apart from the name.
        const auto key = workingKeys.find(text);
        if (key != workingKeys.end()) {
            action->setShortcut(key->second);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
