#include "Controls.h"

#include <algorithm>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() = default;

void TControl::SetParent(TWinControl* parent) {
    parent_ = parent;
    if (placed_ != nullptr) {
        placed_->SetParent(parent != nullptr ? parent->ContainerPeer() : nullptr);
    }
    if (parent != nullptr) {
        font_ = parent->Font(); // a control takes its parent's font
        peer_->SetFont(font_);
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    bounds_ = Bounds{left, top, std::max(0, width), std::max(0, height)};
    peer_->SetBounds(bounds_);
}

UnicodeString TControl::GetText() const {
    return peer_->Text();
}

void TControl::SetText(const UnicodeString& text) {
    peer_->SetText(text);
    TextChanged();
    TextWritten();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    peer_->SetFont(font);
    TextChanged();
}

void TControl::Report(UserEvent& event) noexcept {
    UserDid(event);
}

void TWinControl::SetFocus() {
    focusable_->SetFocus();
}

void TWinControl::Loaded() {
    if (!Touch.ParentTabletOptions && TheBackend().Honours(Hint::TabletOptions)) {
        focusable_->SetTabletOptions(Touch.TabletOptions);
    }
}
