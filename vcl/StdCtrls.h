#pragma once

#include "Controls.h"
#include "Events.h"

// A caption. With AutoSize it takes the size of its text; without, it keeps its box and cuts a
// line that does not fit at the right edge. Text written while its window is shown is news, such
// as a result: it is announced to a screen reader each time, even when it is the same again.
// Without AutoSize it is an output box, whose text the user can copy.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    static const PropertyTable Properties;
    const PropertyTable& ClassProperties() const override { return Properties; }
    void Loaded() override;

    LabelPeer& Peer() const { return *label_; }

protected:
    Bounds ContentSize() const override { return label_->TextSize(); }
    void TextChanged() override;
    void TextWritten() override;

private:
    LabelPeer* label_ = nullptr;
    bool autoSize_ = true;
};

// A one-line text field.
class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    // Refuses typed printable characters other than ASCII digits; pasted text is not filtered.
    bool NumbersOnly = false;
    TKeyPressEvent OnKeyPress;

    // A typed character goes to OnKeyPress first, which may change it or cancel it (0). Returns
    // whether it goes on to the field.
    bool KeyPress(char16_t& key);
    // Whether NumbersOnly refuses a typed character: printable ones other than ASCII digits.
    bool RefusedByNumbersOnly(char16_t key) const;

    static const PropertyTable Properties;
    const PropertyTable& ClassProperties() const override { return Properties; }
    void Loaded() override;

    EditPeer& Peer() const { return *edit_; }

protected:
    void UserDid(UserEvent& event) override;

private:
    EditPeer* edit_ = nullptr;
};

// A push button: the mouse, or Space or Enter while it has the focus, click it.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    TNotifyEvent OnClick;
    void Click();

    static const PropertyTable Properties;
    const PropertyTable& ClassProperties() const override { return Properties; }

protected:
    void UserDid(UserEvent& event) override;
};
