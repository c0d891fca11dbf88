#pragma once

#include "Dpi.h"
#include "Win32String.h"
#include "Window.h"
#include "WindowFont.h"

#include "vcl/contract/Peers.h"

// What a peer does with a window that it makes at once, the form's: its text, and the shared font
// for the window's DPI. A control's window is made late, when its form is shown: the control's
// peers stand on ControlWindow instead (Win32ControlPeerOf.h).
template <class Interface> class Win32VisualPeerOf : public Interface, public Window {
public:
    UnicodeString Text() const override { return TextOf(Handle()); }
    void SetText(const UnicodeString& text) override { SetTextOf(Handle(), text); }
    void SetFont(const TFont& font) override {
        font_.Set(font);
        font_.ChangeIn(Handle(), DpiOf(Handle()));
    }

protected:
    Win32VisualPeerOf() = default;
    void makeFont(int dpi) { font_.ChangeIn(Handle(), dpi); }

private:
    WindowFont font_;
};
