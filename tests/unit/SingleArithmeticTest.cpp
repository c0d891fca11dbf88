#include "rtl/SingleArithmetic.h"
#include "rtl/Exception.h"
#include "rtl/StrToFloat.h"

#include "ExpectedLines.h"
#include "Raised.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

void expectOverflow(auto&& action) {
    EXPECT_EQ(RaisedMessage<EOverflow>(action), UnicodeString(expected::outOfRange));
}

TEST(SingleArithmetic, ValuesBeyondTheSingleRangeOverflow) {
    EXPECT_EQ(ToSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(ToSingle(-FLT_MAX), -FLT_MAX);
    // Up to half a unit above the largest single value still rounds down to it.
    EXPECT_EQ(ToSingle(StrToFloat(u"3.40282356e38")), FLT_MAX);
    expectOverflow([] { ToSingle(StrToFloat(u"3.40282357e38")); });
    expectOverflow([] { ToSingle(-1e39); });
    expectOverflow([] { ToSingle(Extended::Max()); });
    EXPECT_EQ(ToSingle(1e-50), 0.0f); // too small becomes zero, not an error
}

TEST(SingleArithmetic, ProductIsRoundedOnceAndOverflows) {
    EXPECT_EQ(SingleProduct(100, 73), 7300.0f);
    EXPECT_EQ(SingleProduct(12345, 6789), 83810208.0f); // 83810205 has no single form
    EXPECT_EQ(SingleProduct(3, 0), 0.0f);
    // 16777217 * 1 is not representable: the product is the nearest single value, once rounded.
    EXPECT_EQ(SingleProduct(16777216, 1.0f + FLT_EPSILON), 16777218.0f);
    expectOverflow([] { SingleProduct(FLT_MAX, 2); });
    expectOverflow([] { SingleProduct(-1e20f, 1e20f); });
}

TEST(SingleArithmetic, ProductRoundsOnceBelowTheNormalRange) {
    const float tiny = std::ldexp(1.0f, -75);
    const float smallest = std::ldexp(1.0f, -149); // the smallest subnormal value
    struct Case {
        float a, b, expected;
    };
    const Case cases[] = {
        {tiny, tiny, 0.0f},                                // 2^-150: halfway to zero, even
        {tiny, 1.5f * tiny, smallest},                     // above halfway
        {tiny, 3 * tiny, 2 * smallest},                    // 1.5 units: a tie, to even
        {tiny, 5 * tiny, 2 * smallest},                    // 2.5 units: a tie, to even
        {smallest, std::ldexp(1.0f, 23), FLT_MIN},         // a subnormal factor
        {FLT_MIN, 1.0f - FLT_EPSILON, FLT_MIN - smallest}, // exact, into the subnormals
        {FLT_MIN, 1.0f - FLT_EPSILON / 2, FLT_MIN},        // a tie, to the even FLT_MIN
        {std::ldexp(1.0f, -100), std::ldexp(1.0f, -100), 0.0f},
        {FLT_MAX, 1, FLT_MAX},
        {FLT_MAX, -1, -FLT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SingleProduct(c.a, c.b), c.expected) << c.a << " * " << c.b;
    }
    EXPECT_TRUE(std::signbit(SingleProduct(-3, 0)));
    EXPECT_TRUE(std::signbit(SingleProduct(-tiny, tiny)));
}

// Infinity times zero has no value: it is NaN, not an overflow; NaN stays NaN.
TEST(SingleArithmetic, ProductsWithoutAValueAreNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float a, b;
    };
    const Case cases[] = {
        {INFINITY, 0.0f},  {0.0f, INFINITY}, {-INFINITY, 0.0f}, {0.0f, -INFINITY},
        {INFINITY, -0.0f}, {nan, 1.0f},      {2.0f, nan},       {nan, INFINITY},
    };
    for (const auto& c : cases) {
        float product = 0;
        EXPECT_NO_THROW(product = SingleProduct(c.a, c.b)) << c.a << " * " << c.b;
        EXPECT_TRUE(std::isnan(product)) << c.a << " * " << c.b;
    }
    expectOverflow([] { SingleProduct(INFINITY, 1.0f); });
    expectOverflow([] { SingleProduct(-2.0f, INFINITY); });
}

TEST(SingleArithmetic, ParsingGoesThroughExtendedFirst) {
    // Slightly above the midpoint between 1 and the next single value, but so slightly that the
    // nearest Extended value is the midpoint itself, which then rounds to even: 1. Rounding the
    // text straight to single precision would give 1 + 2^-23.
    const UnicodeString text = u"1.000000059604644775390626";
    EXPECT_EQ(ToSingle(StrToFloat(text)), 1.0f);
    EXPECT_EQ(std::strtof("1.000000059604644775390626", nullptr), 1.0f + FLT_EPSILON);
}

} // namespace
