#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-16's surrogate pairs: how a code point beyond U+FFFF is written as two code units, and read
// back from text that may hold unpaired surrogates.
namespace utf16 {

// U+FFFD, which stands for what encodes no character: an unpaired surrogate, a broken UTF-8 byte.
constexpr char32_t ReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSurrogate(char32_t unit) {
    return IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

// Appends codePoint as one code unit, or as a surrogate pair beyond U+FFFF.
void Append(std::u16string& out, char32_t codePoint);

struct CodePoint {
    char32_t value;
    std::size_t units; // 1, or 2 for a surrogate pair
};

// The code point that starts at units[at]; an unpaired surrogate reads as U+FFFD.
CodePoint At(std::u16string_view units, std::size_t at);

} // namespace utf16
