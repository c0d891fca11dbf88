#pragma once

#include "QtControlPeerOf.h"

#include "vcl/contract/Peers.h"

// A widget placed on a form that takes the keyboard focus.
template <class Interface> class QtFocusablePeerOf : public QtControlPeerOf<Interface> {
public:
    // A keyboard move is shown as Tab's: the style draws a focus frame only in a window whose
    // focus the keyboard has moved, and the toolkit marks that for Tab alone.
    void SetFocus(FocusMove move) override {
        QWidget* const widget = this->widget();
        if (move == FocusMove::ByKeyboard) {
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            widget->setFocus(Qt::TabFocusReason);
        } else {
            widget->setFocus(Qt::OtherFocusReason);
        }
    }
    // The window's focus widget is the one that has the focus, or gets it back when the window
    // is active again.
    bool HasFocus() const override {
        QWidget* const widget = this->widget();
        return widget->window()->focusWidget() == widget;
    }

protected:
    using QtControlPeerOf<Interface>::QtControlPeerOf;
};
