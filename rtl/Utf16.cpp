/*
 * Encodes code points as UTF-16 units and reads them back, one code point per call.
 */
#include "Utf16.h"

namespace utf16 {

namespace {

constexpr char32_t firstBeyondBmp = 0x10000;

} // namespace

void Append(std::u16string& out, char32_t codePoint) {
    if (codePoint < firstBeyondBmp) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    // U+1F4B5 leaves offset 0xF4B5: the upper bits 0x3D give D83D, the lower ten 0xB5 give DCB5.
    const char32_t offset = codePoint - firstBeyondBmp;
    out += static_cast<char16_t>(0xD800 + (offset >> 10));
    out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
}

// The index must be less than units.size(); the unit after it is bounds-checked here.
CodePoint At(std::u16string_view units, std::size_t at) {
    const char16_t unit = units[at];
    if (IsHighSurrogate(unit) && at + 1 < units.size() && IsLowSurrogate(units[at + 1])) {
        return {firstBeyondBmp + ((char32_t(unit) - 0xD800) << 10) + (units[at + 1] - 0xDC00), 2};
    }
    return {IsSurrogate(unit) ? ReplacementCharacter : unit, 1};
}

} // namespace utf16
