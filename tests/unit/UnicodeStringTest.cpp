#include "rtl/UnicodeString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UnicodeString, LengthCountsUtf16CodeUnits) {
    EXPECT_EQ(UnicodeString().Length(), 0);
    EXPECT_EQ(UnicodeString(u"коп.").Length(), 4);
    EXPECT_EQ(UnicodeString(u"\U0001F4B5").Length(), 2); // a surrogate pair
    EXPECT_EQ(UnicodeString(std::u16string(u"a\0b", 3)).Length(), 3);
}

TEST(UnicodeString, PosIsOneBasedAndZeroWhenAbsent) {
    const UnicodeString text(u"12€ = 24 коп.");
    EXPECT_EQ(text.Pos(u"1"), 1);
    EXPECT_EQ(text.Pos(u"€ = "), 3);
    EXPECT_EQ(text.Pos(u"коп."), 10);
    EXPECT_EQ(text.Pos(u"14"), 0);
    EXPECT_EQ(text.Pos(u""), 0);
    EXPECT_EQ(UnicodeString(std::u16string(u"a\0b", 3)).Pos(std::u16string(u"\0", 1)), 2);
}

TEST(UnicodeString, ConcatenatesAndCompares) {
    const UnicodeString line = UnicodeString(u"100") + u"€ = " + u"7300" + u" коп.";
    EXPECT_EQ(line, UnicodeString(u"100€ = 7300 коп."));
    EXPECT_NE(line, UnicodeString(u"100€ = 7300 коп"));
    EXPECT_LT(UnicodeString(u"a"), UnicodeString(u"b"));
    UnicodeString copy = line;
    copy += u"!";
    EXPECT_EQ(line.Length() + 1, copy.Length()); // value semantics: the original is untouched
}

TEST(UnicodeString, RoundTripsThroughUtf8) {
    for (const char16_t* text : {u"", u"Привет, мир", u"«0,5»", u"\U0001F4B5$", u"a\u00e9\u20ac"}) {
        const UnicodeString original(text);
        EXPECT_EQ(UnicodeString::FromUtf8(original.ToUtf8()), original);
    }
    EXPECT_EQ(UnicodeString(u"€").ToUtf8(), "\xE2\x82\xAC");
}

TEST(UnicodeString, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    // A malformed sequence yields one U+FFFD, not one for each byte: F4 90 80 80 would be
    // 0x110000, just past the last code point, and its four bytes give a single replacement.
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},                   // a byte that never starts a sequence
        {"\x80", u"\uFFFD"},             // a stray continuation byte
        {"\xC0\xAF", u"\uFFFD"},         // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD"},     // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"}, // beyond U+10FFFF
        {"\xE2\x82", u"\uFFFD"},         // truncated at the end
        {"\xE2\x82"
         "1",
         u"\uFFFD"
         "1"}, // truncated, the next character survives
        {std::string("\0", 1), std::u16string(u"\0", 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeString::FromUtf8(c.utf8).Units(), c.expected) << c.utf8;
    }
}

TEST(UnicodeString, UnpairedSurrogatesBecomeReplacementCharactersInUtf8) {
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(UnicodeString(u"a\xD800"
                            "b")
                  .ToUtf8(),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(UnicodeString(std::u16string(1, char16_t(0xDC00))).ToUtf8(), "\xEF\xBF\xBD");
}

} // namespace
