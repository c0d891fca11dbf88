#pragma once

#include "Exception.h"

#include <concepts>
#include <cstdint>

// The runtime's extended-precision number, the same on every processor: a sign, a 15-bit
// exponent and a 64-bit significand with an explicit leading bit, the values of the x87 extended
// format. Numbers are read into it and formatted from it. It holds values only; the runtime does
// its arithmetic on the parts, in integers.
//
// A finite value is Significand() * 2^Exponent(). Normal values have the top bit of the
// significand set and an exponent from MinExponent to MaxExponent; subnormal values have
// Exponent() == MinExponent and a smaller significand. Zero keeps its sign.
class Extended {
public:
    static constexpr int SignificandBits = 64;
    // The exponents of the significand's lowest bit: 2^16383 is the largest power of two,
    // 2^-16382 the smallest normal one.
    static constexpr int MinExponent = -16382 - (SignificandBits - 1);
    static constexpr int MaxExponent = 16383 - (SignificandBits - 1);

    constexpr Extended() = default;
    // Exact: every float, double and 64-bit integer is an Extended value.
    Extended(float value);
    Extended(double value);
    template <std::integral Integer>
    constexpr Extended(Integer value) : Extended(value < 0, magnitude(value), 0) {}

    // ±significand * 2^exponent, which must be representable exactly (as every value that the
    // runtime's conversions round to is).
    static constexpr Extended Finite(bool negative, std::uint64_t significand, int exponent) {
        return Extended(negative, significand, exponent);
    }
    static constexpr Extended Infinity(bool negative = false) {
        return Extended(negative, Kind::Infinite);
    }
    static constexpr Extended NaN() { return Extended(false, Kind::NaN); }
    static constexpr Extended Max() { return Finite(false, ~std::uint64_t(0), MaxExponent); }
    static constexpr Extended MinNormal() { return Finite(false, topBit, MinExponent); }
    static constexpr Extended TrueMin() { return Finite(false, 1, MinExponent); }

    constexpr bool IsNegative() const { return negative_; } // the sign bit: also for -0
    constexpr bool IsZero() const { return kind_ == Kind::Finite && significand_ == 0; }
    constexpr bool IsFinite() const { return kind_ == Kind::Finite; }
    constexpr bool IsInfinite() const { return kind_ == Kind::Infinite; }
    constexpr bool IsNaN() const { return kind_ == Kind::NaN; }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr int Exponent() const { return exponent_; }

    constexpr Extended operator-() const {
        Extended negated = *this;
        negated.negative_ = !negative_;
        return negated;
    }
    // Equal values, as the processor compares them: -0 == 0, and NaN equals nothing.
    friend constexpr bool operator==(const Extended& a, const Extended& b) {
        if (a.IsNaN() || b.IsNaN()) {
            return false;
        }
        if (a.IsZero() && b.IsZero()) {
            return true;
        }
        return a.kind_ == b.kind_ && a.negative_ == b.negative_ &&
               a.significand_ == b.significand_ && a.exponent_ == b.exponent_;
    }

private:
    enum class Kind : std::uint8_t { Finite, Infinite, NaN };
    static constexpr std::uint64_t topBit = std::uint64_t(1) << (SignificandBits - 1);

    template <std::integral Integer> static constexpr std::uint64_t magnitude(Integer value) {
        // Two's complement negation in unsigned arithmetic: no overflow for the most negative.
        const auto bits = static_cast<std::uint64_t>(value);
        return value < 0 ? ~bits + 1 : bits;
    }

    constexpr Extended(bool negative, Kind kind)
        : negative_(negative), kind_(kind), significand_(kind == Kind::Infinite ? topBit : 0),
          exponent_(MaxExponent + 1) {}

    // Brings the significand's top bit up, as far as the exponent range allows. A value that does
    // not fit is no constant expression, and outside one a fault of the caller's.
    constexpr Extended(bool negative, std::uint64_t significand, int exponent)
        : negative_(negative), significand_(significand), exponent_(exponent) {
        if (significand == 0) {
            exponent_ = MinExponent;
            return;
        }
        while ((significand_ & topBit) == 0 && exponent_ > MinExponent) {
            significand_ <<= 1;
            --exponent_;
        }
        while (exponent_ < MinExponent) {
            if ((significand_ & 1) != 0) {
                throw EConvertError(u"Число не представимо в расширенной точности");
            }
            significand_ >>= 1;
            ++exponent_;
        }
        if (exponent_ > MaxExponent) {
            throw EOverflow(u"Число вне допустимого диапазона");
        }
    }

    bool negative_ = false;
    Kind kind_ = Kind::Finite;
    std::uint64_t significand_ = 0;
    int exponent_ = MinExponent;
};
