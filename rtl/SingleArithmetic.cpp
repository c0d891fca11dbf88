#include "SingleArithmetic.h"

#include "Exception.h"

#include <bit>
#include <cstdint>
#include <limits>

// Single values are made and taken apart through their bits, and every rounding is done here in
// integers: the result is IEEE binary32 whatever precision the processor computes floats in
// (FLT_EVAL_METHOD), x87 registers included.
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == sizeof(std::uint32_t));

namespace {

constexpr int fractionBits = 23;
constexpr int exponentBias = 127;
constexpr std::uint32_t infiniteExponent = 0xFF;
// The exponent of the lowest significand bit of the smallest normal value, 2^-126.
constexpr int minExponent = 1 - exponentBias - fractionBits;

float fromBits(bool negative, std::uint32_t biasedExponent, std::uint32_t fraction) {
    return std::bit_cast<float>((negative ? 0x80000000u : 0u) | (biasedExponent << fractionBits) |
                                fraction);
}

float quietNaN() {
    return fromBits(false, infiniteExponent, 1u << (fractionBits - 1));
}

[[noreturn]] void overflow() {
    throw EOverflow(u"Число вне допустимого диапазона");
}

// The single value nearest to ±significand * 2^exponent, ties to even, rounded once.
float rounded(bool negative, std::uint64_t significand, int exponent) {
    if (significand == 0) {
        return fromBits(negative, 0, 0);
    }
    const int length = std::bit_width(significand);
    // The exponent of the lowest bit kept: 24 bits, fewer below the normal range.
    int lowest = exponent + length - (fractionBits + 1);
    if (lowest < minExponent) {
        lowest = minExponent;
    }
    const int dropped = lowest - exponent;
    std::uint64_t kept = significand;
    if (dropped > length) {
        // Less than half the smallest subnormal value.
        return fromBits(negative, 0, 0);
    }
    if (dropped == length) {
        // From half the smallest subnormal value up to it: the tie goes to zero, which is even.
        const bool aboveHalf = significand > (std::uint64_t(1) << (length - 1));
        return fromBits(negative, 0, aboveHalf ? 1 : 0);
    }
    if (dropped > 0) {
        kept = significand >> dropped;
        const std::uint64_t rest = significand - (kept << dropped);
        const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
        if (rest > half || (rest == half && (kept & 1) != 0)) {
            ++kept;
            if (kept == (std::uint64_t(1) << (fractionBits + 1))) {
                kept >>= 1;
                ++lowest;
            }
        }
    } else {
        kept = significand << -dropped;
    }
    // kept * 2^lowest, kept below 2^24: subnormal while the implicit bit is missing.
    if (kept < (std::uint64_t(1) << fractionBits)) {
        return fromBits(negative, 0, static_cast<std::uint32_t>(kept));
    }
    const int biasedExponent = lowest - minExponent + 1;
    if (biasedExponent >= static_cast<int>(infiniteExponent)) {
        overflow();
    }
    return fromBits(negative, static_cast<std::uint32_t>(biasedExponent),
                    static_cast<std::uint32_t>(kept) & ((1u << fractionBits) - 1));
}

} // namespace

float ToSingle(const Extended& value) {
    if (value.IsNaN()) {
        return quietNaN();
    }
    if (value.IsInfinite()) {
        overflow();
    }
    return rounded(value.IsNegative(), value.Significand(), value.Exponent());
}

float SingleProduct(float a, float b) {
    const Extended x = a;
    const Extended y = b;
    const bool negative = x.IsNegative() != y.IsNegative();
    if (x.IsNaN() || y.IsNaN() || (x.IsInfinite() && y.IsZero()) ||
        (x.IsZero() && y.IsInfinite())) {
        return quietNaN();
    }
    if (x.IsInfinite() || y.IsInfinite()) {
        overflow();
    }
    // Each significand has at most 24 bits once its trailing zeros are gone: the product's 48 bits
    // are exact in 64.
    const int xZeros = x.IsZero() ? 0 : std::countr_zero(x.Significand());
    const int yZeros = y.IsZero() ? 0 : std::countr_zero(y.Significand());
    return rounded(negative, (x.Significand() >> xZeros) * (y.Significand() >> yZeros),
                   x.Exponent() + xZeros + y.Exponent() + yZeros);
}
