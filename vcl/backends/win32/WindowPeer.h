#pragma once

#include "Dpi.h"
#include "Win32String.h"
#include "Window.h"
#include "WindowFont.h"

#include "vcl/contract/Peers.h"

// What a peer does with a window that it makes at once: its text, and the shared font for the
// window's DPI.
template <class Interface> class WindowPeer : public Interface, public Window {
public:
    UnicodeString Text() const override { return TextOf(Handle()); }
    void SetText(const UnicodeString& text) override { SetTextOf(Handle(), text); }
    void SetFont(const TFont& font) override {
        font_.Set(font);
        font_.ChangeIn(Handle(), DpiOf(Handle()));
    }

protected:
    WindowPeer() = default;
    void makeFont(int dpi) { font_.ChangeIn(Handle(), dpi); }

private:
    WindowFont font_;
};
