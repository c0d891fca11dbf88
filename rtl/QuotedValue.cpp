#include "QuotedValue.h"

#include "Utf16.h"

#include <vector>

namespace {

constexpr char32_t ellipsis = 0x2026;
constexpr char32_t firstStrongIsolate = 0x2068;
constexpr char32_t popDirectionalIsolate = 0x2069;

// The start and end of a long value are what the user recognises it by; the start most.
constexpr int keptTail = 11;
constexpr int keptHead = maxQuotedLength - keptTail - 1;

std::vector<char32_t> codePoints(const std::u16string& units) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < units.size();) {
        const utf16::CodePoint c = utf16::At(units, i);
        out.push_back(c.value);
        i += c.units;
    }
    return out;
}

// What stands in for a character that would break the line, hide itself or reorder the text.
char32_t visible(char32_t c) {
    if (c < 0x20) {
        return 0x2400 + c; // the control pictures: ␀ ␉ ␊ ␍ ...
    }
    if (c == 0x7F) {
        return 0x2421; // ␡
    }
    if (c == 0x85 || c == 0x2028 || c == 0x2029) {
        return 0x2424; // ␤: next line, line and paragraph separators
    }
    const bool embeddingOrOverride = c >= 0x202A && c <= 0x202E;
    const bool isolate = c >= 0x2066 && c <= 0x2069;
    return embeddingOrOverride || isolate ? utf16::ReplacementCharacter : c;
}

// Marks that attach to the character before them: the tail of a shortened value must not start
// with one, or it would sit on the ellipsis.
bool combines(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200D;
}

// Latin and Cyrillic text, digits and punctuation: nothing in it can change the direction of
// the message around it, so it needs no isolation.
bool plain(char32_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0x24F) || (c >= 0x400 && c <= 0x4FF);
}

} // namespace

UnicodeString QuotedValue(const UnicodeString& value) {
    std::vector<char32_t> shown = codePoints(value.Units());
    for (char32_t& c : shown) {
        c = visible(c);
    }
    if (shown.size() > static_cast<std::size_t>(maxQuotedLength)) {
        std::size_t tailStart = shown.size() - keptTail;
        while (tailStart < shown.size() && combines(shown[tailStart])) {
            ++tailStart;
        }
        std::vector<char32_t> shortened(shown.begin(), shown.begin() + keptHead);
        shortened.push_back(ellipsis);
        shortened.insert(shortened.end(), shown.begin() + static_cast<std::ptrdiff_t>(tailStart),
                         shown.end());
        shown = std::move(shortened);
    }
    bool isolated = false;
    for (char32_t c : shown) {
        isolated = isolated || !plain(c);
    }
    std::u16string out;
    if (isolated) {
        utf16::Append(out, firstStrongIsolate);
    }
    for (char32_t c : shown) {
        utf16::Append(out, c);
    }
    if (isolated) {
        utf16::Append(out, popDirectionalIsolate);
    }
    return out;
}
