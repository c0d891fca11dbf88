#pragma once

#include "Natives.h"
#include "QtVisualPeerOf.h"

#include "vcl/contract/Peers.h"

// A widget placed on a form's window.
template <class Interface> class QtControlPeerOf : public QtVisualPeerOf<Interface> {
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
    using QtVisualPeerOf<Interface>::QtVisualPeerOf;
};
