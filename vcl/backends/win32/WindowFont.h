#pragma once

#include "SharedFonts.h"

#include <windows.h>

#include <memory>

// The font a window shows: the one shared font for its TFont at the window's DPI, which the window
// is handed only when it is another than the one it has; that one goes only after.
class WindowFont {
public:
    void Set(const TFont& font) { font_ = font; }
    // The font at the DPI, held without a window, so that asking again makes none.
    const std::shared_ptr<const Font>& HeldAt(int dpi) {
        current_ = SharedFont(font_, dpi);
        return current_;
    }
    // Hands a window just made its font at dpi.
    void GiveTo(HWND window, int dpi) {
        current_ = SharedFont(font_, dpi);
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(current_->Get()), FALSE);
    }
    // Hands window its font at dpi, and redraws it, unless it shows that one already.
    void ChangeIn(HWND window, int dpi) {
        auto font = SharedFont(font_, dpi);
        if (font != current_) {
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font->Get()), TRUE);
            current_ = std::move(font);
        }
    }
    const std::shared_ptr<const Font>& Current() const { return current_; }

private:
    TFont font_;
    std::shared_ptr<const Font> current_;
};
