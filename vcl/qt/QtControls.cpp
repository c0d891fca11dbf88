/*
 * Carries out the controls' geometry, text, font, parent and focus calls on the Qt widget each one
 * holds, with no copy of bounds or text kept here. A dynamic property on the widget leads back to
 * its control.
 */
#include "Native.h"
#include "QtFont.h"
#include "QtString.h"

#include "vcl/Controls.h"

#include <QVariant>

namespace {
constexpr const char* controlProperty = "vclControl";
}

TControl* ControlOf(const QWidget* widget) {
    // A widget never tagged has no such property, and the invalid QVariant yields a null pointer
    // too.
    return widget != nullptr
               ? static_cast<TControl*>(widget->property(controlProperty).value<void*>())
               : nullptr;
}

void SetControlOf(QWidget* widget, TControl* control) {
    widget->setProperty(controlProperty, QVariant::fromValue(static_cast<void*>(control)));
}

TControl::TControl(TComponent* AOwner, std::unique_ptr<Native> native)
    : TComponent(AOwner), native_(std::move(native)) {
    SetControlOf(native_->widget, this);
}

TControl::~TControl() = default;

void TControl::SetParent(TWinControl* parent) {
    parent_ = parent;
    if (parent != nullptr) {
        // Only the field is updated: Qt itself passes a parent widget's font down to its children.
        font_ = parent->Font(); // a control takes its parent's font, as the toolkit does
    }
    QWidget* widget = native_->widget;
    widget->setParent(parent != nullptr ? parent->GetNative().widget.data() : nullptr);
    // Qt hides a widget when its parent changes, so it must be shown again afterwards; without a
    // parent it stays hidden, or it would appear as a window of its own.
    widget->setVisible(parent != nullptr);
}

int TControl::Left() const {
    return native_->widget->x();
}
int TControl::Top() const {
    return native_->widget->y();
}
int TControl::Width() const {
    return native_->widget->width();
}
int TControl::Height() const {
    return native_->widget->height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become zero: a width of -5 gives 0.
    native_->widget->setGeometry(left, top, std::max(0, width), std::max(0, height));
}

UnicodeString TControl::GetText() const {
    return FromQString(native_->text());
}

void TControl::SetText(const UnicodeString& text) {
    native_->setText(ToQString(text));
    TextChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    native_->widget->setFont(ToQFont(font));
    TextChanged();
}

void TWinControl::SetFocus() {
    GetNative().widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    return GetNative().widget->hasFocus();
}

// Touch options have no counterpart here; they are kept for the Windows build.
void TWinControl::Loaded() {}
