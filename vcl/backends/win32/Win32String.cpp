#include "Win32String.h"

#include <algorithm>
#include <vector>

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide strings are UTF-16");

std::wstring ToWide(const UnicodeString& text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.Units().data()), text.Units().size());
}

UnicodeString FromWide(const wchar_t* text, std::size_t length) {
    return UnicodeString(std::u16string(reinterpret_cast<const char16_t*>(text), length));
}

UnicodeString TextOf(HWND hwnd) {
    const int length = GetWindowTextLengthW(hwnd);
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int copied = GetWindowTextW(hwnd, buffer.data(), length + 1);
    return FromWide(buffer.data(), static_cast<std::size_t>(std::max(0, copied)));
}

void SetTextOf(HWND hwnd, const UnicodeString& text) {
    SetWindowTextW(hwnd, ToWide(text).c_str());
}
