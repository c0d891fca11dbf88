#pragma once

#include "HeadlessControlPeerOf.h"

#include "vcl/contract/Peers.h"

namespace headless {

// An element placed on a form that takes the keyboard focus: the backend's one record of the
// focus says whether it holds it.
template <class Interface> class HeadlessFocusablePeerOf : public HeadlessControlPeerOf<Interface> {
public:
    explicit HeadlessFocusablePeerOf(PeerEvents& events)
        : HeadlessControlPeerOf<Interface>(events) {
        this->focusable = true;
    }
    void SetFocus(FocusMove move) override { this->FocusBy(move); }
    bool HasFocus() const override { return this->Focused(); }
};

} // namespace headless
