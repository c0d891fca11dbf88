#pragma once

#include "rtl/UnicodeString.h"

#include <windows.h>

#include <string>

// The one place where our strings cross into the system's and back; both are UTF-16.
std::wstring ToWide(const UnicodeString& text);
UnicodeString FromWide(const wchar_t* text, std::size_t length);

// A window's text, and setting it.
UnicodeString TextOf(HWND hwnd);
void SetTextOf(HWND hwnd, const UnicodeString& text);
