#include "rtl/QuotedValue.h"
#include "ExpectedLines.h"
#include "Repeated.h"
#include "rtl/Exception.h"
#include "rtl/StrToFloat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first mark opens a stretch whose text direction is worked out on its own, and the second
// closes it, so right-to-left letters inside cannot reorder the message around them.
const std::u16string fsi = u"\u2068", pdi = u"\u2069";

struct Shown {
    const char* what;
    std::u16string value;
    std::u16string shown;
};

TEST(QuotedValue, ShowsOutsideTextOnOneLineVisiblyAndUnableToReorderTheMessage) {
    // Up to 32 code points are shown whole. A longer value keeps its first 20 and last 11 around
    // the ellipsis, 32 again: the 36 letters and digits become a to t, the ellipsis, then
    // z0123456789. If the tail would begin with a combining mark, the mark is dropped and only 10
    // remain.
    const Shown cases[] = {
        {"ordinary text is left alone", u"12abc", u"12abc"},
        {"Cyrillic and Latin-1 too", u"цена 5,5 £", u"цена 5,5 £"},
        {"nothing stays nothing", u"", u""},
        {"exactly as long as allowed", std::u16string(32, u'7'), std::u16string(32, u'7')},
        {"newline and carriage return", u"1\r\n2", fsi + u"1␍␊2" + pdi},
        {"tab, escape, delete", u"\t\x1b\x7f", fsi + u"␉␛␡" + pdi},
        {"NUL inside",
         std::u16string(u"1\0"
                        u"2",
                        3),
         fsi + u"1␀2" + pdi},
        {"line, paragraph and next-line separators", u"a\u2028b\u2029c\u0085",
         fsi + u"a␤b␤c␤" + pdi},
        {"a right-to-left override", u"1\u202Eabc", fsi + u"1\uFFFDabc" + pdi},
        {"every embedding, override and isolate",
         u"\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069",
         fsi + std::u16string(8, u'\uFFFD') + pdi},
        {"right-to-left letters are isolated", u"\u05D0\u05D1", fsi + u"\u05D0\u05D1" + pdi},
        {"zero-width space", u"1\u200B2", fsi + u"1\u200B2" + pdi},
        {"combining marks", u"e\u0301\u0302", fsi + u"e\u0301\u0302" + pdi},
        {"an emoji", u"5\U0001F4B5", fsi + u"5\U0001F4B5" + pdi},
        {"fullwidth digits", u"\uFF11\uFF12", fsi + u"\uFF11\uFF12" + pdi},
        {"unpaired surrogates", u"\xD800x\xDC00", fsi + u"\uFFFDx\uFFFD" + pdi},
        {"a long value keeps its start and end", u"abcdefghijklmnopqrstuvwxyz0123456789",
         fsi + u"abcdefghijklmnopqrst…z0123456789" + pdi},
        {"32767 digits", std::u16string(32766, u'1') + u"9",
         fsi + std::u16string(20, u'1') + u"…" + std::u16string(10, u'1') + u"9" + pdi},
        {"32767 newlines", std::u16string(32767, u'\n'),
         fsi + std::u16string(20, u'␊') + u"…" + std::u16string(11, u'␊') + pdi},
        {"60 lines", Repeated(u"строка\n", 60), fsi + u"строка␊строка␊строка…ока␊строка␊" + pdi},
        {"an emoji counts once and is never cut in half", Repeated(u"\U0001F4B5", 40),
         fsi + Repeated(u"\U0001F4B5", 20) + u"…" + Repeated(u"\U0001F4B5", 11) + pdi},
        {"the tail never starts with a mark that would sit on the ellipsis",
         std::u16string(30, u'a') + u"e\u0301" + std::u16string(10, u'b'),
         fsi + std::u16string(20, u'a') + u"…" + std::u16string(10, u'b') + pdi},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuotedValue(c.value).Units(), c.shown) << c.what;
    }
}

TEST(QuotedValue, IsWhatConversionErrorsQuote) {
    try {
        StrToFloat(u"1\u202Eabc");
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message.Units(),
                  expected::Filled(expected::notANumber, {{u"text", fsi + u"1\uFFFDabc" + pdi}}));
    }
    try {
        StrToFloat(u"1e99999");
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message.Units(),
                  expected::Filled(expected::valueOutOfRange, {{u"text", u"1e99999"}}));
    }
}

} // namespace
