#pragma once

#include "Win32ControlPeerOf.h"

#include "vcl/contract/Peers.h"

// A control that takes the keyboard focus.
template <class Interface> class Win32FocusablePeerOf : public Win32ControlPeerOf<Interface> {
public:
    void SetFocus() override {
        if (HWND hwnd = this->EnsureHandle()) {
            ::SetFocus(hwnd);
        }
    }
    // A control whose window is not made yet has no focus to hold.
    bool HasFocus() const override {
        return this->Handle() != nullptr && GetFocus() == this->Handle();
    }
    void SetTabletOptions(const TTabletOptions& options) override {
        this->KeepTabletOptions(options);
    }

protected:
    using Win32ControlPeerOf<Interface>::Win32ControlPeerOf;
};
