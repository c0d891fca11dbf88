#pragma once

#include <QLineEdit>

#include <optional>

class TEdit;

// A line edit that hands every typed character to its TEdit first, which may change or cancel it.
class EditWidget : public QLineEdit {
public:
    explicit EditWidget(TEdit* edit) : edit_(edit) {}

    // The character a key press types, as the edit's key handler sees it: text as typed, Enter
    // 13, Backspace 8, Escape 27, Ctrl+letter 1..26; none for keys that only move or edit
    // (arrows, Home, End, Delete, Insert).
    static std::optional<char16_t> TypedCharacter(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString accepted(const QString& typed);
    TEdit* edit_;
};
