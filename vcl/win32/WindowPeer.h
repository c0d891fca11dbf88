#pragma once

#include "Dpi.h"
#include "SharedFonts.h"
#include "Win32String.h"
#include "Window.h"

#include "vcl/backend/Peers.h"

#include <memory>

// What a peer does with a window that it makes at once: its text, and the shared font for the
// window's DPI.
template <class Interface> class WindowPeer : public Interface, public Window {
public:
    UnicodeString Text() const override { return TextOf(Handle()); }
    void SetText(const UnicodeString& text) override { SetTextOf(Handle(), text); }
    void SetFont(const TFont& font) override {
        font_ = font;
        makeFont(DpiOf(Handle()));
    }

protected:
    WindowPeer() = default;
    void makeFont(int dpi) {
        auto font = SharedFont(font_, dpi);
        if (font != nativeFont_) {
            SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font->Get()), TRUE);
            nativeFont_ = std::move(font); // the one the window used until now goes only now
        }
    }

private:
    TFont font_;
    std::shared_ptr<const Font> nativeFont_;
};
