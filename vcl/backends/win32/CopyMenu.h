#pragma once

#include "rtl/UnicodeString.h"

#include <windows.h>

// The context menu of a text the user may copy: one item, «Копировать», which sends WM_COPY to
// window, as an edit's menu does. point is WM_CONTEXTMENU's: where the mouse was, or -1 when the
// menu was asked for from the keyboard, and then it opens at the window's corner.
void ShowCopyMenu(HWND window, LPARAM point);

// Puts text on the clipboard as Unicode text, for owner; returns whether it is there.
bool CopyToClipboard(HWND owner, const UnicodeString& text);
