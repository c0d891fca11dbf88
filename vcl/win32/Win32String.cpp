#include "Win32String.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide strings are UTF-16");

std::wstring ToWide(const UnicodeString& text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.Units().data()), text.Units().size());
}

UnicodeString FromWide(const wchar_t* text, std::size_t length) {
    return UnicodeString(std::u16string(reinterpret_cast<const char16_t*>(text), length));
}
