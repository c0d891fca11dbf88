#pragma once

#include "vcl/Controls.h"

#include <windows.h>

// A control's window. Bounds are kept at 96 pixels per inch and scaled to the window's DPI.
struct TControl::Native {
    explicit Native(HWND window) : hwnd(window) {}
    ~Native() {
        if (font != nullptr) {
            DeleteObject(font);
        }
        if (IsWindow(hwnd)) {
            DestroyWindow(hwnd);
        }
    }

    HWND hwnd;
    RECT bounds{}; // at 96 pixels per inch; for a form, its client area
    HFONT font = nullptr;
};

// The control a window belongs to, if any.
TControl* ControlOf(HWND hwnd);

// Pixels per inch of the monitor a window is on (96 where the system cannot tell).
int DpiOf(HWND hwnd);
int Scale(int value, int dpi);

// The font at the given DPI.
HFONT CreateNativeFont(const TFont& font, int dpi);

// A hidden window that holds controls until they get their real parent.
HWND ParkingWindow();

// Lays out a form's controls and fonts again for its DPI.
void ApplyDpi(TControl& control, int dpi);
