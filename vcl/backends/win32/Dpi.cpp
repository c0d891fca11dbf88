#include "Dpi.h"

#include "NewerFunctions.h"
#include "Win32String.h"

int DpiOf(HWND hwnd) {
    // GetDpiForWindow came with Windows 10; earlier systems have one DPI for all monitors.
    static const auto getDpiForWindow = NewerUser32<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && hwnd != nullptr) {
        const UINT dpi = getDpiForWindow(hwnd);
        if (dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    const WindowDC screen(nullptr);
    const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSX);
    return dpi > 0 ? dpi : 96;
}

int Scale(int value, int dpi) {
    return MulDiv(value, dpi, 96);
}

int ScaleFontHeight(int height, int dpi) {
    // Rounded toward zero, where lengths round to the nearest pixel: a font grows no more than the
    // boxes laid out for its text, whose captions fill most of the window's width. Rounded up, the
    // 8.25 points of an 11-pixel font at 120 dpi were 14 pixels, 1.27 times their size at 96 dpi in
    // a window only 1.25 times wider, and the longest caption ran past the window's edge.
    return height * dpi / 96;
}

Font CreateNativeFont(const TFont& font, int dpi) {
    return Font(CreateFontW(ScaleFontHeight(font.Height, dpi), 0, 0, 0,
                            font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
                            font.Style.Contains(fsItalic), font.Style.Contains(fsUnderline),
                            font.Style.Contains(fsStrikeOut), DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                            ToWide(font.Name).c_str()));
}
