#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An unsigned integer of any size, just big enough in its operations for exact conversions
// between decimal text and binary floating point.
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);

    // digits: ASCII '0'..'9' only.
    static BigUnsigned FromDecimal(const std::string& digits);
    std::string ToDecimal() const;

    void MultiplySmall(std::uint32_t factor);
    void MultiplyByPowerOf(std::uint32_t base, int exponent);
    void ShiftLeft(int bits);
    void AppendBit(bool bit); // *this = 2 * *this + bit
    BigUnsigned ShiftedRight(int bits) const;
    void Subtract(const BigUnsigned& smaller); // requires *this >= smaller

    int BitLength() const;
    bool Bit(int index) const;
    bool IsZero() const { return limbs_.empty(); }

    friend int Compare(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator>=(const BigUnsigned& a, const BigUnsigned& b) {
        return Compare(a, b) >= 0;
    }

private:
    void trim();
    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};
