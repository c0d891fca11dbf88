/*
 * Checks both directions between code points and UTF-16 units: Append writes a code point to the
 * end of a string, and At reads the one at an index and tells how many units it took. A reader
 * steps forward by that count.
 */
#include "rtl/Utf16.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pairs at the ends of the surrogate ranges, and one in the middle, as the Unicode Standard
// gives them.
TEST(Utf16, SurrogatePairsAtTheEndsOfTheirRanges) {
    struct Case {
        char32_t codePoint;
        std::u16string units;
    };
    // For 0x1F4B5, subtracting 0x10000 leaves 0xF4B5; its upper bits 0x3D give D83D and its lower
    // ten bits 0xB5 give DCB5.
    const Case cases[] = {
        {0xFFFF, u"\xFFFF"},         {0x10000, u"\xD800\xDC00"}, {0x1F4B5, u"\xD83D\xDCB5"},
        {0x10FFFF, u"\xDBFF\xDFFF"}, {0xD7FF, u"\xD7FF"},        {0xE000, u"\xE000"},
    };
    for (const auto& c : cases) {
        std::u16string written;
        utf16::Append(written, c.codePoint);
        EXPECT_EQ(written, c.units) << std::hex << static_cast<unsigned>(c.codePoint);
        const utf16::CodePoint read = utf16::At(c.units, 0);
        EXPECT_EQ(read.value, c.codePoint) << std::hex << static_cast<unsigned>(c.codePoint);
        EXPECT_EQ(read.units, c.units.size()) << std::hex << static_cast<unsigned>(c.codePoint);
    }
}

TEST(Utf16, UnpairedSurrogatesReadAsReplacementCharacters) {
    struct Case {
        const char* what;
        std::u16string units;
        std::vector<char32_t> codePoints;
    };
    // An unpaired surrogate takes up one unit only. In the last row D800 is replaced alone, so
    // D83D can still pair with DCB5.
    const Case cases[] = {
        {"a high surrogate at the end", u"a\xDBFF", {u'a', 0xFFFD}},
        {"a low surrogate first",
         u"\xDC00"
         "a",
         {0xFFFD, u'a'}},
        {"a pair in the wrong order", u"\xDFFF\xD800", {0xFFFD, 0xFFFD}},
        {"two high surrogates, then a low", u"\xD800\xD83D\xDCB5", {0xFFFD, 0x1F4B5}},
    };
    for (const auto& c : cases) {
        std::vector<char32_t> read;
        for (std::size_t at = 0; at < c.units.size();) {
            const utf16::CodePoint next = utf16::At(c.units, at);
            read.push_back(next.value);
            at += next.units;
        }
        EXPECT_EQ(read, c.codePoints) << c.what;
    }
}

} // namespace
