#pragma once

#include "QtFont.h"

#include "vcl/backend/Peers.h"

#include <QPointer>
#include <QWidget>

// What every Qt peer does with its widget. The widget may go before the peer does (Qt deletes a
// window's children with it), hence the guarded pointer.
template <class Interface> class WidgetPeer : public Interface {
public:
    ~WidgetPeer() override { delete widget_.data(); }
    WidgetPeer(const WidgetPeer&) = delete;
    WidgetPeer& operator=(const WidgetPeer&) = delete;

    void SetParent(FormPeer* form) override {
        widget_->setParent(form != nullptr ? static_cast<QWidget*>(form->NativeHandle()) : nullptr);
        widget_->setVisible(form != nullptr);
    }
    void SetBounds(const Bounds& b) override {
        widget_->setGeometry(b.left, b.top, b.width, b.height);
    }
    // A widget that already shows the font (its parent's, say) is left to inherit it.
    void SetFont(const TFont& font) override {
        const QFont wanted = ToQFont(font);
        if (widget_->font() != wanted) {
            widget_->setFont(wanted);
        }
    }
    void* NativeHandle() const override { return widget_.data(); }

protected:
    explicit WidgetPeer(QWidget* widget) : widget_(widget) {}
    QWidget* widget() const { return widget_.data(); }

private:
    QPointer<QWidget> widget_;
};

// A widget that takes the keyboard focus.
template <class Interface> class FocusableWidgetPeer : public WidgetPeer<Interface> {
public:
    void SetFocus() override { this->widget()->setFocus(Qt::OtherFocusReason); }
    // Pen and touch options have no counterpart in the toolkit.
    void SetTabletOptions(const TTabletOptions&) override {}

protected:
    using WidgetPeer<Interface>::WidgetPeer;
};
