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

// A right shift takes into each limb the low bits of the limb above it.
TEST(BigUnsigned, ShiftsRightWithinAcrossAndByWholeLimbs) {
    struct Case {
        const char* value;
        int bits;
        const char* expected;
    };
    const Case cases[] = {
        {"4294967296", 1, "2147483648"},                     // 2^32: the bit comes down
        {"4294967297", 1, "2147483648"},                     // 2^32 + 1: the 1 drops
        {"12345678901234567890", 0, "12345678901234567890"}, // no shift
        {"12345678901234567890", 3, "1543209862654320986"},  // within a limb
        {"12345678901234567890", 31, "5748904729"},          // just short of a limb
        {"12345678901234567890", 32, "2874452364"},          // exactly a limb
        {"12345678901234567890", 33, "1437226182"},          // a limb and a bit
        {"340282366920938463463374607431768211455", 60, "295147905179352825855"}, // 2^128 - 1
        {"340282366920938463463374607431768211456", 64, "18446744073709551616"},  // 2^128
        {"340282366920938463463374607431768211456", 127, "2"},
        {"340282366920938463463374607431768211456", 129, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BigUnsigned::FromDecimal(c.value).ShiftedRight(c.bits).ToDecimal(), c.expected)
            << c.value << " >> " << c.bits;
    }
    EXPECT_EQ(BigUnsigned(1ull << 32).ShiftedRight(1).ToDecimal(), "2147483648");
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
