#pragma once

#include "Dpi.h"
#include "Win32String.h"
#include "Window.h"

#include "vcl/backend/Peers.h"

// What every peer does with its window: its text, and its font made for the window's DPI.
template <class Interface> class WindowPeer : public Interface, public Window {
public:
    UnicodeString Text() const override { return TextOf(Handle()); }
    void SetText(const UnicodeString& text) override { SetTextOf(Handle(), text); }
    void SetFont(const TFont& font) override {
        font_ = font;
        makeFont(DpiOf(Handle()));
    }
    void* NativeHandle() const override { return Handle(); }

protected:
    WindowPeer() = default;
    void makeFont(int dpi) { nativeFont_ = SetNativeFont(Handle(), font_, dpi); }
    HFONT NativeFont() const { return nativeFont_.Get(); }

private:
    TFont font_;
    Font nativeFont_;
};
