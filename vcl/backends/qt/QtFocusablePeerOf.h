#pragma once

#include "QtControlPeerOf.h"

#include "vcl/contract/Peers.h"

// A widget placed on a form that takes the keyboard focus.
template <class Interface> class QtFocusablePeerOf : public QtControlPeerOf<Interface> {
public:
    void SetFocus() override { this->widget()->setFocus(Qt::OtherFocusReason); }
    // The window's focus widget is the one that has the focus, or gets it back when the window
    // is active again.
    bool HasFocus() const override {
        QWidget* const widget = this->widget();
        return widget->window()->focusWidget() == widget;
    }

protected:
    using QtControlPeerOf<Interface>::QtControlPeerOf;
};
