#include "rtl/FloatToStrF.h"
#include "DecimalSeparator.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

// The Extended values nearest to 1/10 and 1/3, which no double holds.
constexpr Extended tenth = Extended::Finite(false, 0xCCCCCCCCCCCCCCCD, -67);
// The value is the mantissa times two to the exponent: 0xAAAAAAAAAAAAAAAB is about two thirds of
// 2^64, and times 2^-65 that is one third.
constexpr Extended third = Extended::Finite(false, 0xAAAAAAAAAAAAAAAB, -65);

struct Formatted {
    Extended value;
    int precision;
    // The least number of exponent digits: 1e10 gives 1E+10 with 0 and 1E+0010 with 4, while +4932
    // is still written in full with 2.
    int digits;
    const char16_t* expected;
};

void expectAll(const Formatted* begin, const Formatted* end) {
    for (auto c = begin; c != end; ++c) {
        EXPECT_EQ(FloatToStrF(c->value, ffGeneral, c->precision, c->digits).Units(),
                  std::u16string(c->expected))
            << "case " << (c - begin) << " precision " << c->precision << " digits " << c->digits;
    }
}

TEST(FloatToStrF, GeneralFormatBoundaries) {
    DecimalSeparator separator(u'.');
    const Formatted cases[] = {
        {100, 7, 2, u"100"},
        {7300, 7, 2, u"7300"},
        {0, 7, 2, u"0"},
        {-0.0, 7, 2, u"0"},
        {-1234.5, 7, 2, u"-1234.5"},
        {0.5, 7, 2, u"0.5"},
        {9999999, 7, 2, u"9999999"},       // 7 digits before the point: plain
        {12345678, 7, 2, u"1.234568E+07"}, // 8 digits: scientific
        {83810208, 7, 2, u"8.381021E+07"},
        {10000000, 7, 2, u"1E+07"},
        {9999999.5, 7, 2, u"1E+07"},   // rounding carries into an eighth digit
        {999999.96, 7, 2, u"1000000"}, // carries, and still fits
        {0.000099999996, 7, 2, u"0.0001"},
        {0.00001, 7, 2, u"0.00001"},         // the smallest plain value
        {0.0000099999999, 7, 2, u"0.00001"}, // judged after rounding
        {0.0000099999, 7, 2, u"9.9999E-06"},
        {0.000001, 7, 2, u"1E-06"},
        {1e10, 7, 0, u"1E+10"},
        {1e10, 7, 4, u"1E+0010"},
        {1e-10, 7, 2, u"1E-10"},
        {1e100, 7, 2, u"1E+100"},
        {3e5, 7, 1, u"300000"},
        {Extended::Max(), 7, 2, u"1.189731E+4932"},
        {Extended::TrueMin(), 7, 2, u"3.6452E-4951"},
        {tenth, 18, 2, u"0.1"},
        {third, 18, 2, u"0.333333333333333333"},
        {123456789012345678, 18, 2, u"123456789012345678"},
        {third, 1, 2, u"0.3"},
    };
    expectAll(std::begin(cases), std::end(cases));
}

// Rounding to even would give 2, 1.2 and 0.12 for the ties 2.5, 1.25 and 0.125, so these rows tell
// the two rules apart.
TEST(FloatToStrF, RoundsTheExactBinaryValueHalfAwayFromZero) {
    DecimalSeparator separator(u'.');
    const Formatted cases[] = {
        {2.5, 1, 2, u"3"}, // exact ties
        {-2.5, 1, 2, u"-3"},      {1.25, 2, 2, u"1.3"}, {-0.125, 2, 2, u"-0.13"},
        {0.15f, 1, 2, u"0.2"},    // the float is 0.1500000059..., above the tie
        {0.15, 1, 2, u"0.1"},     // the double is 0.1499999999..., below it
        {1.0000005f, 7, 2, u"1"}, // the float is 1.00000047..., below the tie
    };
    expectAll(std::begin(cases), std::end(cases));
}

TEST(FloatToStrF, UsesTheConfiguredSeparatorOnlyBeforeAFraction) {
    DecimalSeparator separator(u',');
    const Formatted cases[] = {
        {0.5, 7, 2, u"0,5"},         {1234.25, 7, 2, u"1234,25"}, {12345678, 7, 2, u"1,234568E+07"},
        {1000000, 7, 2, u"1000000"}, {0.00002, 7, 2, u"0,00002"},
    };
    expectAll(std::begin(cases), std::end(cases));
}

TEST(FloatToStrF, NonFiniteValues) {
    EXPECT_EQ(FloatToStrF(Extended::Infinity(), ffGeneral, 7, 2), UnicodeString(u"INF"));
    EXPECT_EQ(FloatToStrF(Extended::Infinity(true), ffGeneral, 7, 2), UnicodeString(u"-INF"));
    EXPECT_EQ(FloatToStrF(Extended::NaN(), ffGeneral, 7, 2), UnicodeString(u"NAN"));
}

TEST(FloatToStrF, KeepsPrecisionAndDigitsInTheirRanges) {
    DecimalSeparator separator(u'.');
    // One third never runs out of digits, so a precision that was not brought to 1 or 18 would
    // show in the text.
    EXPECT_EQ(FloatToStrF(third, ffGeneral, 0, 2), FloatToStrF(third, ffGeneral, 1, 2));
    EXPECT_EQ(FloatToStrF(third, ffGeneral, 40, 2), FloatToStrF(third, ffGeneral, 18, 2));
    EXPECT_EQ(FloatToStrF(1e10, ffGeneral, 7, 9), UnicodeString(u"1E+0010"));
    EXPECT_THROW(FloatToStrF(1, static_cast<TFloatFormat>(2), 7, 2), EConvertError);
}

} // namespace
