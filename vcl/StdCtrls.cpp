// The standard controls' behaviour, the same on every toolkit.
#include "StdCtrls.h"

#include "Dispatch.h"
#include "PropertyTable.h"

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
    auto peer = TheBackend().CreateLabel(*this);
    label_ = peer.get();
    AdoptPeer(std::move(peer));
}

void TLabel::SetAutoSize(bool autoSize) {
    SettleSize(); // a label that stops sizing itself keeps the size of the text it had
    autoSize_ = autoSize;
    // A label that keeps its box whatever its text is an output box, such as a result, which the
    // user may want elsewhere; a caption sized to its text is only read.
    label_->SetCopyable(!autoSize);
    TextChanged();
}

void TLabel::Loaded() {
    TControl::Loaded();
    TextChanged();
}

void TLabel::TextChanged() {
    // While the description is read, its caption, font and AutoSize come one by one: the size
    // is measured once, when all are there, and not before it is needed.
    if (autoSize_ && !Loading()) {
        SizeByContent();
    }
}

void TLabel::TextWritten() {
    // Captions are written before their window is shown; what is written afterwards is news.
    if (Parent() != nullptr && Parent()->Showing()) {
        label_->Announce(GetText());
    }
}

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
    auto peer = TheBackend().CreateEdit(*this);
    edit_ = peer.get();
    AdoptPeer(std::move(peer));
}

bool TEdit::KeyPress(char16_t& key) {
    if (OnKeyPress && !Dispatch(this, [&] { OnKeyPress(this, key); })) {
        return false; // a handler that failed does not let its key through
    }
    return key != 0;
}

bool TEdit::RefusedByNumbersOnly(char16_t key) const {
    const bool printable = key >= 32 && key != 127;
    return NumbersOnly && printable && (key < u'0' || key > u'9');
}

void TEdit::Loaded() {
    TWinControl::Loaded();
    if (TheBackend().Honours(Hint::NumbersOnly)) {
        edit_->SetNumbersOnly(NumbersOnly);
    }
}

void TEdit::UserDid(UserEvent& event) {
    if (event.kind != UserEvent::Kind::Character) {
        return;
    }
    char16_t key = event.character;
    if (!KeyPress(key)) {
        event.character = 0;
    } else if (RefusedByNumbersOnly(key)) {
        event.character = key;
        event.refused = true;
    } else {
        event.character = key;
    }
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    AdoptPeer(TheBackend().CreateButton(*this));
}

void TButton::Click() {
    if (OnClick) {
        Dispatch(this, [this] { OnClick(this); });
    }
}

void TButton::UserDid(UserEvent& event) {
    if (event.kind == UserEvent::Kind::Click) {
        Click();
    }
}

namespace {

using Label = PropertiesOf<TLabel, TControl>;
constexpr PropertyRow labelProperties[] = {
    Label::Boolean<[](TLabel& label, bool on) { label.SetAutoSize(on); }>("AutoSize"),
};

using Edit = PropertiesOf<TEdit, TWinControl>;
constexpr PropertyRow editProperties[] = {
    Edit::String<[](TEdit& edit, const UnicodeString& text) { edit.SetText(text); }>("Text"),
    Edit::Absent("Caption"), // what an edit shows is its Text
    Edit::Boolean<[](TEdit& edit, bool on) { edit.NumbersOnly = on; }>("NumbersOnly"),
    Edit::KeyPressEvent<[](TEdit& edit, TKeyPressEvent handler) {
        edit.OnKeyPress = std::move(handler);
    }>("OnKeyPress"),
};

using Button = PropertiesOf<TButton, TWinControl>;
constexpr PropertyRow buttonProperties[] = {
    Button::NotifyEvent<[](TButton& button, TNotifyEvent handler) {
        button.OnClick = std::move(handler);
    }>("OnClick"),
};

} // namespace

constinit const PropertyTable TLabel::Properties = Label::Table(labelProperties);
constinit const PropertyTable TEdit::Properties = Edit::Table(editProperties);
constinit const PropertyTable TButton::Properties = Button::Table(buttonProperties);
