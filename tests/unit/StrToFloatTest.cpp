#include "rtl/StrToFloat.h"
#include "DecimalSeparator.h"
#include "ExpectedLines.h"
#include "Raised.h"
#include "rtl/Exception.h"
#include "rtl/QuotedValue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

struct Accepted {
    const char16_t* text;
    char16_t separator;
    Extended expected;
};

TEST(StrToFloat, AcceptsTheNumberGrammar) {
    // Literals such as -2.5 are exact as doubles, but 0.001 is not, so the 1E-3 row spells out its
    // mantissa: about 0.512 times 2^64, times 2^-73. The rows with very long exponents show that
    // leading zeros there are harmless, that a zero mantissa gives zero whatever the exponent, and
    // that a value too small for Extended becomes zero and not an error.
    const Accepted cases[] = {
        {u"0", u'.', 0},
        {u"100", u'.', 100},
        {u"0012", u'.', 12},
        {u"  73\t", u'.', 73},
        {u"\t-2.5 ", u'.', -2.5},
        {u"+3", u'.', 3},
        {u".5", u'.', 0.5},
        {u"5.", u'.', 5},
        {u"0,5", u',', 0.5},
        {u"-1,25e2", u',', -125},
        {u"1e3", u'.', 1000},
        {u"1E-3", u'.', Extended::Finite(false, 0x83126E978D4FDF3B, -73)},
        {u"25e+0001", u'.', 250},
        {u"1.5e000000000000000000000000001", u'.', 15},
        {u"0e999999999999999999", u'.', 0},
        {u"1e-99999999999999999999", u'.', 0},
        {u"1e-5000", u'.', 0},
        {u"1.18973149535723176502e4932", u'.', Extended::Max()},
        {u"3.6451995318824746025e-4951", u'.', Extended::TrueMin()},
        {u"3.3621031431120935063e-4932", u'.', Extended::MinNormal()},
    };
    for (const auto& c : cases) {
        DecimalSeparator separator(c.separator);
        EXPECT_EQ(StrToFloat(c.text), c.expected) << UnicodeString(c.text).ToUtf8();
    }
}

TEST(StrToFloat, KeepsTheSignOfZero) {
    EXPECT_TRUE(StrToFloat(u"-0").IsNegative());
    // Far below the smallest Extended value, this becomes zero but still keeps its minus sign.
    EXPECT_TRUE(StrToFloat(u"-1e-6000").IsNegative());
    EXPECT_FALSE(StrToFloat(u"0.000").IsNegative());
}

struct Refused {
    std::u16string text;
    char16_t separator;
    std::u16string message;
};

std::u16string notANumber(const std::u16string& text) {
    return expected::Filled(expected::notANumber, {{u"text", QuotedValue(text).Units()}});
}
std::u16string outOfRange(const std::u16string& text) {
    return expected::Filled(expected::valueOutOfRange, {{u"text", QuotedValue(text).Units()}});
}

TEST(StrToFloat, RefusesWhatIsNotANumberOrOutOfRangeWithTheTextInItsMessage) {
    std::vector<Refused> cases;
    // Not numbers at all, with a point as the separator.
    const std::u16string refusedTexts[] = {u"",
                                           u" ",
                                           u"\t",
                                           u"abc",
                                           u"+",
                                           u"-",
                                           u".",
                                           u"e5",
                                           u"1e",
                                           u"1e+",
                                           u"1e-x",
                                           u"--1",
                                           u"+-1",
                                           u"1..5",
                                           u"1.2.3",
                                           u"1,5",
                                           u"1 000",
                                           u"1'000",
                                           u"1_000",
                                           u"0x10",
                                           u"inf",
                                           u"-INF",
                                           u"nan",
                                           u"Infinity",
                                           u"1e5.0",
                                           u"12$",
                                           u"\u0661\u0662",
                                           u"\uFF11",
                                           u"\n1",
                                           u"1\r",
                                           u"1\u00a0",
                                           std::u16string(u"1\0", 2),
                                           std::u16string(u"\0"
                                                          u"1",
                                                          2),
                                           u"1 2",
                                           u"- 1",
                                           u"1e 5",
                                           u"५"};
    for (const auto& text : refusedTexts) {
        cases.push_back({text, u'.', notANumber(text)});
    }
    // The separator is the configured one only.
    const Refused separatorCases[] = {
        {u"1.5", u',', notANumber(u"1.5")},
        {u"1,5", u'.', notANumber(u"1,5")},
        {u"1,5,0", u',', notANumber(u"1,5,0")},
    };
    // Every row carries its own separator, so texts refused under a point and under a comma can
    // share one list and one loop.
    cases.insert(cases.end(), std::begin(separatorCases), std::end(separatorCases));
    // Numbers beyond Extended.
    const std::u16string tooLarge[] = {u"1.2e4932", u"-1e99999999999999",
                                       u" 1" + std::u16string(5000, u'0'),
                                       u"1.1897314953572317651e4932"};
    // The long row is 10^5000, past the limit near 1.19e4932, and its leading blank stays in the
    // message. The last row exceeds Extended::Max() by about 8 in the twentieth decimal, more than
    // half a step between neighbouring values, so it cannot round back down to the maximum.
    for (const auto& text : tooLarge) {
        cases.push_back({text, u'.', outOfRange(text)});
    }
    for (const auto& c : cases) {
        // Adds the text to a failure report, which would otherwise show only the two messages.
        SCOPED_TRACE(UnicodeString(c.text).ToUtf8());
        DecimalSeparator separator(c.separator);
        // Only EConvertError is caught here; an exception of another type passes through
        // RaisedMessage and fails the test.
        EXPECT_EQ(RaisedMessage<EConvertError>([&] { StrToFloat(c.text); }),
                  UnicodeString(c.message));
    }
}

TEST(StrToFloat, RoundsExactlyAtExtendedMidpoints) {
    // 1 + 2^-64 lies halfway between 1 and the next Extended value: ties go to the even one.
    const std::u16string half =
        u"1.0000000000000000000542101086242752217003726400434970855712890625";
    const Extended one = 1;
    // One is 0x8000000000000000 times 2^-63, so this is 1 + 2^-63. Its mantissa is odd, which is
    // why the tie goes to 1.
    const Extended next = Extended::Finite(false, 0x8000000000000001, -63);
    EXPECT_EQ(StrToFloat(half), one);
    // A single nonzero digit after the midpoint breaks the tie upwards. A parser that dropped
    // digits after a fixed count would still see a tie and return 1.
    EXPECT_EQ(StrToFloat(half + u"000000000000000000000000000000000000000000000000000000000001"),
              next);
    // A very long text whose deciding digit is far beyond the first thousands.
    EXPECT_EQ(StrToFloat(half + std::u16string(20000, u'0') + u"1"), next);
}

} // namespace
