#pragma once

#include "ControlWindow.h"

#include "vcl/contract/Peers.h"

// A control's peer on its window.
template <class Interface> class Win32ControlPeerOf : public Interface, public NativeControl {
public:
    void SetParent(NativeForm* form) override { PlaceOn(form); }
    void SetBounds(const Bounds& bounds) override { KeepBounds(bounds); }
    UnicodeString Text() const override { return CurrentText(); }
    void SetText(const UnicodeString& text) override { KeepText(text); }
    void SetFont(const TFont& font) override { KeepFont(font); }
    NativeControl& Native() override { return *this; }

protected:
    using NativeControl::NativeControl;
};
