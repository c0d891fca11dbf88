#pragma once

#include "vcl/contract/Peers.h"

#include <QLineEdit>

#include <optional>

// A line edit that hands every typed character to the class layer first, which may change it,
// cancel it or refuse it.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(PeerEvents& events) : events_(events) {}

    // The character a key press types, as the edit's key handler sees it: text as typed, Enter
    // 13, Backspace 8, Escape 27, Ctrl+letter 1..26; none for keys that only move or edit
    // (arrows, Home, End, Delete, Insert).
    static std::optional<char16_t> TypedCharacter(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the field takes for a typed character, if anything.
    std::optional<char16_t> taken(char16_t typed);
    QString accepted(const QString& typed);
    PeerEvents& events_;
};
