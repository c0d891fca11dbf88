#include "Controls.h"

#include "PropertyTable.h"
#include "ReadError.h"
#include "ValueNames.h"

#include <algorithm>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() = default;

void TControl::SetParent(TWinControl* parent) {
    parent_ = parent;
    if (placed_ != nullptr) {
        placed_->SetParent(parent != nullptr ? parent->ContainerPeer() : nullptr);
    }
    if (parent != nullptr) {
        // This replaces a font set earlier, so a control's own font has to be set after its
        // parent.
        font_ = parent->Font(); // a control takes its parent's font
        peer_->SetFont(font_);
        if (parent->Showing()) {
            SettleSize(); // placed on a window already shown, it is drawn next
        }
    }
}

void TControl::SizeByContent() {
    sizePending_ = true;
    if (parent_ != nullptr && parent_->Showing()) {
        SettleSize(); // a window already shown draws the change next
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    sizePending_ = false; // a size given replaces the one the content would give
    // Negative sizes become 0: a width of -5 is both stored and sent to the peer as 0.
    bounds_ = Bounds{left, top, std::max(0, width), std::max(0, height)};
    peer_->SetBounds(bounds_);
}

void TControl::SettleSize() const {
    if (!sizePending_) {
        return;
    }
    // Cleared before the content is measured, so a nested call returns at once instead of
    // recursing.
    sizePending_ = false;
    // Only the width and height are taken from the content; the position stays as set.
    const Bounds size = ContentSize();
    bounds_.width = std::max(0, size.width);
    bounds_.height = std::max(0, size.height);
    peer_->SetBounds(bounds_);
}

UnicodeString TControl::GetText() const {
    return peer_->Text();
}

void TControl::SetText(const UnicodeString& text) {
    // The peer holds the text, so it is updated before the two hooks run and GetText already gives
    // them the new value.
    peer_->SetText(text);
    TextChanged();
    TextWritten();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    peer_->SetFont(font);
    TextChanged();
}

namespace {

// Whether the user's event handled now is a typed key; a report made while another is handled
// (a click in a message box a key handler showed) stands for itself until it is done.
bool handlingTypedKey = false;

class HandledEvent {
public:
    explicit HandledEvent(const UserEvent& event) : before_(handlingTypedKey) {
        handlingTypedKey = event.kind == UserEvent::Kind::Character;
    }
    HandledEvent(const HandledEvent&) = delete;
    HandledEvent& operator=(const HandledEvent&) = delete;
    ~HandledEvent() { handlingTypedKey = before_; }

private:
    bool before_;
};

} // namespace

void TControl::Report(UserEvent& event) noexcept {
    const HandledEvent handled(event);
    UserDid(event);
}

void TWinControl::SetFocus() {
    focusable_->SetFocus(handlingTypedKey ? FocusMove::ByKeyboard : FocusMove::ByProgram);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    // Waits until loading ends because the two touch properties may be read in either order, and
    // the control's own options count only when the parent's are not used.
    if (!Touch.ParentTabletOptions && TheBackend().Honours(Hint::TabletOptions)) {
        focusable_->SetTabletOptions(Touch.TabletOptions);
    }
}

namespace {

// A font is handed to the control whole: each of its properties changes one field of a copy.
template <auto field, class T> void setFont(TControl& control, T value) {
    // Starting from the current font keeps the other fields: setting the height leaves name and
    // colour alone.
    TFont font = control.Font();
    font.*field = value;
    control.SetFont(font);
}

using Control = PropertiesOf<TControl, TComponent>;
constexpr PropertyRow controlProperties[] = {
    Control::Integer<[](TControl& c, int left) {
        // Each of these four rows passes the other three bounds back unchanged, so they may come
        // in any order.
        c.SetBounds(left, c.Top(), c.Width(), c.Height());
    }>("Left"),
    Control::Integer<[](TControl& c, int top) {
        c.SetBounds(c.Left(), top, c.Width(), c.Height());
    }>("Top"),
    Control::Integer<[](TControl& c, int width) {
        c.SetBounds(c.Left(), c.Top(), width, c.Height());
    }>("Width"),
    Control::Integer<[](TControl& c, int height) {
        c.SetBounds(c.Left(), c.Top(), c.Width(), height);
    }>("Height"),
    // The text a label, a button or a window shows; an edit's text is its Text instead.
    Control::String<[](TControl& c, const UnicodeString& text) { c.SetText(text); }>("Caption"),
    Control::String<setFont<&TFont::Name, const UnicodeString&>>("Font.Name"),
    Control::Integer<setFont<&TFont::Height, int>>("Font.Height"),
    Control::OneOf<TColor, setFont<&TFont::Color, TColor>>("Font.Color"),
    Control::OneOf<TFontCharset, setFont<&TFont::Charset, TFontCharset>>("Font.Charset"),
    Control::SetOf<TFontStyle, setFont<&TFont::Style, TFontStyles>>("Font.Style"),
    Control::Boolean<[](TControl& c, bool parent) { c.Touch.ParentTabletOptions = parent; }>(
        "Touch.ParentTabletOptions"),
    Control::SetOf<TTabletOption,
                   [](TControl& c, TTabletOptions options) { c.Touch.TabletOptions = options; }>(
        "Touch.TabletOptions"),
};

using WinControl = PropertiesOf<TWinControl, TControl>;
constexpr PropertyRow winControlProperties[] = {
    WinControl::Integer<[](TWinControl& c, int order) {
        // Checked before the order is stored; 0 is the lowest accepted.
        if (order < 0) {
            throw EReadError(u"порядок обхода не может быть отрицательным");
        }
        c.SetTabOrder(order);
    }>("TabOrder"),
};

} // namespace

// Initialised at compile time, so the tables are ready before any static object's constructor
// runs.
constinit const PropertyTable TControl::Properties = Control::Table(controlProperties);
constinit const PropertyTable TWinControl::Properties = WinControl::Table(winControlProperties);
