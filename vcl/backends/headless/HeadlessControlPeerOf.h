#pragma once

#include "HeadlessElement.h"
#include "HeadlessVisualPeerOf.h"

#include "vcl/contract/Peers.h"

namespace headless {

// An element placed on a form's: shown while it is placed.
template <class Interface>
class HeadlessControlPeerOf : public HeadlessVisualPeerOf<Interface, NativeControl> {
public:
    using HeadlessVisualPeerOf<Interface, NativeControl>::HeadlessVisualPeerOf;
    void SetParent(NativeForm* form) override {
        this->parent = form;
        this->visible = form != nullptr;
    }
};

} // namespace headless
