#pragma once

#include "Win32ControlPeerOf.h"

#include "vcl/contract/Peers.h"

// A control that takes the keyboard focus.
template <class Interface> class Win32FocusablePeerOf : public Win32ControlPeerOf<Interface> {
public:
    // The system hides focus frames in a window until the keyboard is used in it, which the
    // dialog manager marks on Tab: a keyboard move marks it the same way, so that the control
    // is drawn as after Tab whatever the window saw before.
    void SetFocus(FocusMove move) override {
        if (HWND hwnd = this->EnsureHandle()) {
            if (move == FocusMove::ByKeyboard) {
                SendMessageW(GetAncestor(hwnd, GA_ROOT), WM_CHANGEUISTATE,
                             MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
            }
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
