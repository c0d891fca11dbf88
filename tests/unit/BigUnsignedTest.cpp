/*
 * Checks arbitrary-size unsigned arithmetic through decimal text, with values chosen around 2^32
 * and 2^64, where carries and borrows must cross limbs.
 */
#include "rtl/BigUnsigned.h"

#include <gtest/gtest.h>

namespace {

TEST(BigUnsigned, DecimalRoundTripAcrossLimbs) {
    // The third and fourth values straddle 2^32; the fifth is 2^64.
    for (const char* digits : {"0", "1", "4294967295", "4294967296", "18446744073709551616",
                               "123456789012345678901234567890123456789"}) {
        EXPECT_EQ(BigUnsigned::FromDecimal(digits).ToDecimal(), digits);
    }
}

TEST(BigUnsigned, PowersAndShifts) {
    BigUnsigned value(3);
    value.MultiplyByPowerOf(10, 30);
    EXPECT_EQ(value.ToDecimal(), "3" + std::string(30, '0'));
    BigUnsigned five(1);
    five.MultiplyByPowerOf(5, 27);
    EXPECT_EQ(five.ToDecimal(), "7450580596923828125");
    BigUnsigned bits(1);
    bits.ShiftLeft(100);
    // 2^100 has its single set bit at index 100, hence 101 bits; shifting right by 99 leaves 2,
    // and by 101 nothing.
    EXPECT_EQ(bits.BitLength(), 101);
    EXPECT_TRUE(bits.Bit(100));
    EXPECT_FALSE(bits.Bit(99));
    EXPECT_EQ(bits.ShiftedRight(99).ToDecimal(), "2");
    EXPECT_TRUE(bits.ShiftedRight(101).IsZero());
}

TEST(BigUnsigned, SubtractBorrowsAcrossLimbs) {
    BigUnsigned value = BigUnsigned::FromDecimal("18446744073709551616"); // 2^64
    value.Subtract(BigUnsigned(1));
    EXPECT_EQ(value.ToDecimal(), "18446744073709551615");
    EXPECT_EQ(Compare(value, BigUnsigned(~0ull)), 0);
    // The argument is the object itself, so Subtract must cope with both being the same.
    value.Subtract(value);
    EXPECT_TRUE(value.IsZero());
}

} // namespace
