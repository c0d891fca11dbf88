#include "rtl/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

struct Parts {
    bool negative;
    std::uint64_t significand;
    int exponent;
};

void expectParts(const Extended& value, Parts expected) {
    EXPECT_TRUE(value.IsFinite());
    EXPECT_EQ(value.IsNegative(), expected.negative);
    EXPECT_EQ(value.Significand(), expected.significand);
    EXPECT_EQ(value.Exponent(), expected.exponent);
}

TEST(Extended, HoldsFloatsDoublesAndIntegersExactlyWithTheLeadingBitUp) {
    constexpr std::uint64_t top = std::uint64_t(1) << 63;
    expectParts(1.0f, {false, top, -63});
    expectParts(-2.5, {true, top | (top >> 2), -62});
    expectParts(FLT_MAX, {false, 0xFFFFFF0000000000, 128 - 64});
    expectParts(std::ldexp(1.0f, -149), {false, top, -149 - 63});  // a subnormal float
    expectParts(std::ldexp(1.0, -1074), {false, top, -1074 - 63}); // a subnormal double
    expectParts(DBL_MAX, {false, 0xFFFFFFFFFFFFF800, 1024 - 64});
    expectParts(std::numeric_limits<std::int64_t>::min(), {true, top, 0});
    expectParts(std::numeric_limits<std::uint64_t>::max(), {false, ~std::uint64_t(0), 0});
    expectParts(Extended::TrueMin(), {false, 1, Extended::MinExponent});
}

TEST(Extended, ComparesAsTheProcessorDoes) {
    EXPECT_EQ(Extended(0.0f), Extended(-0.0));
    EXPECT_TRUE(Extended(-0.0f).IsNegative());
    EXPECT_TRUE(Extended(-0.0f).IsZero());
    // Written with == because the point is that a NaN does not equal even itself.
    EXPECT_FALSE(Extended(std::numeric_limits<float>::quiet_NaN()) ==
                 Extended(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(Extended(std::numeric_limits<double>::quiet_NaN()).IsNaN());
    EXPECT_EQ(Extended(-std::numeric_limits<float>::infinity()), Extended::Infinity(true));
    EXPECT_FALSE(Extended::Infinity() == Extended::Infinity(true));
    EXPECT_FALSE(Extended(1) == Extended(-1));
    EXPECT_EQ(-Extended(3), Extended(-3.0f));
    // 3 times 2^10; the unnormalized significand must still compare equal.
    EXPECT_EQ(Extended::Finite(false, 3, 10), Extended(3072));
}

TEST(Extended, RefusesAValueItCannotHoldExactly) {
    // The lowest bit of 3 would fall below the smallest exponent and be lost.
    EXPECT_THROW(Extended::Finite(false, 3, Extended::MinExponent - 1), EConvertError);
    EXPECT_THROW(Extended::Finite(false, 1, Extended::MaxExponent + 64), EOverflow);
}

} // namespace
