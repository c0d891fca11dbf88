#pragma once

#include "Handles.h"

#include "vcl/contract/Graphics.h"

#include <windows.h>

// Pixels per inch of the monitor a window is on (96 where the system cannot tell).
int DpiOf(HWND hwnd);
// A length at 96 pixels per inch, at dpi.
int Scale(int value, int dpi);
// A font's height given at 96 pixels per inch, at dpi.
int ScaleFontHeight(int height, int dpi);
// The font at the given DPI.
Font CreateNativeFont(const TFont& font, int dpi);
