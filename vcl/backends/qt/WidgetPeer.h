#pragma once

#include "Natives.h"
#include "QtFont.h"

#include "vcl/contract/Peers.h"

// What every Qt peer does with its widget, which it owns.
template <class Interface, class Own = NativeControl> class WidgetPeer : public Interface {
public:
    ~WidgetPeer() override { delete native_.Widget(); }
    WidgetPeer(const WidgetPeer&) = delete;
    WidgetPeer& operator=(const WidgetPeer&) = delete;

    void SetBounds(const Bounds& b) override {
        widget()->setGeometry(b.left, b.top, b.width, b.height);
    }
    // A widget that already shows the font (its parent's, say) is left to inherit it.
    void SetFont(const TFont& font) override {
        const QFont wanted = ToQFont(font);
        if (widget()->font() != wanted) {
            widget()->setFont(wanted);
        }
    }
    Own& Native() override { return native_; }

protected:
    explicit WidgetPeer(QWidget* widget) : native_(widget) {}
    QWidget* widget() const { return native_.Widget(); }

private:
    Own native_;
};

// A widget placed on a form's window.
template <class Interface> class ControlWidgetPeer : public WidgetPeer<Interface> {
public:
    void SetParent(NativeForm* form) override {
        QWidget* const widget = this->widget();
        widget->setParent(form != nullptr ? form->Widget() : nullptr);
        if (form == nullptr) {
            widget->hide();
        } else if (widget->isHidden()) {
            // Placed on a window that is shown already, or placed again. A control placed first
            // on a window not yet shown is shown with it, and is not shown here: showing a
            // widget that has no size of its own yet measures its contents for one, only for
            // its bounds to replace it.
            widget->show();
        }
    }

protected:
    using WidgetPeer<Interface>::WidgetPeer;
};

// A widget that takes the keyboard focus; Base is one of the two above.
template <class Base> class FocusableWidgetPeer : public Base {
public:
    void SetFocus() override { this->widget()->setFocus(Qt::OtherFocusReason); }

protected:
    using Base::Base;
};
