/*
 * Converts between UTF-8 bytes and the UTF-16 units a string holds, and searches those units.
 * FromUtf8 decodes one sequence at a time and hands the code point to utf16::Append; ToUtf8 walks
 * the units with utf16::At and passes what it finds to appendUtf8. Malformed input becomes U+FFFD
 * in both directions, so such text does not survive a round trip unchanged.
 */
#include "UnicodeString.h"

#include "Utf16.h"

namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Does not check cp: ToUtf8 passes what utf16::At returns, which is never a surrogate nor above
// U+10FFFF. U+20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

UnicodeString UnicodeString::FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: one to three bytes give at most one unit per byte, four bytes give
    // two.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this many bytes. C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        char32_t minimum = 0;
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, minimum = 0x10000;
        } else {
            out += static_cast<char16_t>(utf16::ReplacementCharacter);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < utf8.size() &&
               isContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        const bool complete = taken == length;
        const bool valid = complete && cp >= minimum && cp <= 0x10FFFF && !utf16::IsSurrogate(cp);
        if (valid) {
            utf16::Append(out, cp);
        } else {
            out += static_cast<char16_t>(utf16::ReplacementCharacter);
        }
        // A broken sequence consumes only the bytes that belonged to it, so that a valid
        // character right after it survives.
        i += static_cast<std::size_t>(taken);
    }
    return UnicodeString(std::move(out));
}

std::string UnicodeString::ToUtf8() const {
    std::string out;
    out.reserve(units_.size());
    for (std::size_t i = 0; i < units_.size();) {
        const utf16::CodePoint c = utf16::At(units_, i);
        appendUtf8(out, c.value);
        i += c.units;
    }
    return out;
}

int UnicodeString::Pos(const UnicodeString& sub) const {
    // find would report an empty sub at offset 0, which would come out as position 1.
    if (sub.units_.empty()) {
        return 0;
    }
    const auto found = units_.find(sub.units_);
    return found == std::u16string::npos ? 0 : static_cast<int>(found) + 1;
}
