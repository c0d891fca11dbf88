/*
 * Does exact arithmetic on whole numbers too large for a machine word, kept in limbs_ as base 2^32
 * digits, least significant first. Between operations the top limb is never zero, and zero is the
 * empty vector; Compare and BitLength rely on this, so operations that can leave zeros on top end
 * with trim(). Decimal text is converted nine digits at a time, as 10^9 is the largest power of
 * ten that fits in a limb.
 */
#include "BigUnsigned.h"

#include <algorithm>
#include <bit>

BigUnsigned::BigUnsigned(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

// Each round computes result * scale + value. The input must hold digits alone; empty text gives
// zero. 1234567890123 is read as 123456789, then multiplied by 10^4 with 123 added.
BigUnsigned BigUnsigned::FromDecimal(const std::string& digits) {
    BigUnsigned result;
    std::size_t i = 0;
    while (i < digits.size()) {
        const std::size_t chunk = std::min<std::size_t>(9, digits.size() - i);
        std::uint32_t scale = 1;
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < chunk; ++k) {
            scale *= 10;
            value = value * 10 + static_cast<std::uint32_t>(digits[i + k] - '0');
        }
        result.MultiplySmall(scale);
        std::uint64_t carry = value;
        // Adds the chunk from the lowest limb up, growing the number while a carry is left, which
        // also covers a result that is still empty.
        for (std::size_t k = 0; carry != 0; ++k) {
            if (k == result.limbs_.size()) {
                result.limbs_.push_back(0);
            }
            carry += result.limbs_[k];
            result.limbs_[k] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        i += chunk;
    }
    return result;
}

std::string BigUnsigned::ToDecimal() const {
    if (limbs_.empty()) {
        return "0";
    }
    std::vector<std::uint32_t> work = limbs_;
    std::vector<std::uint32_t> chunks; // base 10^9, least significant first
    while (!work.empty()) {
        std::uint64_t remainder = 0;
        // Long division from the top limb down. The remainder stays below 10^9, so each quotient
        // fits in 32 bits.
        for (std::size_t k = work.size(); k-- > 0;) {
            const std::uint64_t current = (remainder << 32) | work[k];
            work[k] = static_cast<std::uint32_t>(current / 1000000000u);
            remainder = current % 1000000000u;
        }
        chunks.push_back(static_cast<std::uint32_t>(remainder));
        while (!work.empty() && work.back() == 0) {
            work.pop_back();
        }
    }
    std::string out = std::to_string(chunks.back());
    for (std::size_t k = chunks.size() - 1; k-- > 0;) {
        const std::string part = std::to_string(chunks[k]);
        // Chunks after the first need their leading zeros: 5000000007 splits into 5 and 7, and the
        // 7 must be written as 000000007.
        out.append(9 - part.size(), '0');
        out += part;
    }
    return out;
}

void BigUnsigned::MultiplySmall(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // Cannot overflow: the largest product plus the largest carry is still below 2^64.
        const std::uint64_t product = std::uint64_t(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    trim();
}

// base must be at least 2. For base 10 and exponent 20, step becomes 10^9: two multiplications by
// it, then one by 100.
void BigUnsigned::MultiplyByPowerOf(std::uint32_t base, int exponent) {
    // Multiply by the largest power of base that fits in 32 bits at a time.
    std::uint32_t step = 1;
    int stepExponent = 0;
    while (std::uint64_t(step) * base <= 0xFFFFFFFFu) {
        step *= base;
        ++stepExponent;
    }
    while (exponent >= stepExponent) {
        MultiplySmall(step);
        exponent -= stepExponent;
    }
    std::uint32_t rest = 1;
    while (exponent-- > 0) {
        rest *= base;
    }
    MultiplySmall(rest);
}

void BigUnsigned::ShiftLeft(int bits) {
    if (limbs_.empty() || bits <= 0) {
        return;
    }
    const int limbShift = bits / 32;
    const int bitShift = bits % 32;
    // Skipped for a shift by whole limbs, as shifting a 32-bit value by 32 is undefined. A shift
    // by 40 moves the bits by 8 here, then puts one zero limb below.
    if (bitShift != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - bitShift);
            limb = (limb << bitShift) | carry;
            carry = next;
        }
        if (carry != 0) {
            limbs_.push_back(carry);
        }
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(limbShift), 0u);
}

void BigUnsigned::AppendBit(bool bit) {
    ShiftLeft(1);
    if (bit) {
        // Zero has no limb to set the bit in, and the shift leaves it empty.
        if (limbs_.empty()) {
            limbs_.push_back(1);
        } else {
            limbs_[0] |= 1u;
        }
    }
}

BigUnsigned BigUnsigned::ShiftedRight(int bits) const {
    BigUnsigned result;
    const std::size_t limbShift = static_cast<std::size_t>(bits / 32);
    const int bitShift = bits % 32;
    if (limbShift >= limbs_.size()) {
        return result;
    }
    result.limbs_.assign(limbs_.begin() + static_cast<std::ptrdiff_t>(limbShift), limbs_.end());
    if (bitShift != 0) {
        for (std::size_t k = 0; k < result.limbs_.size(); ++k) {
            // Going upwards, the next limb is still unshifted when its low bits are taken.
            const std::uint32_t high = k + 1 < result.limbs_.size() ? result.limbs_[k + 1] : 0;
            result.limbs_[k] = (result.limbs_[k] >> bitShift) | (high << (32 - bitShift));
        }
    }
    result.trim();
    return result;
}

// The argument must not exceed this number, since a borrow left after the top limb is dropped.
void BigUnsigned::Subtract(const BigUnsigned& smaller) {
    std::int64_t borrow = 0;
    for (std::size_t k = 0; k < limbs_.size(); ++k) {
        std::int64_t difference = std::int64_t(limbs_[k]) - borrow -
                                  (k < smaller.limbs_.size() ? std::int64_t(smaller.limbs_[k]) : 0);
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0) {
            difference += std::int64_t(1) << 32;
        }
        limbs_[k] = static_cast<std::uint32_t>(difference);
    }
    trim();
}

int BigUnsigned::BitLength() const {
    if (limbs_.empty()) {
        return 0;
    }
    // The limbs 0, 1 (the number 2^32) give 32 + 1 = 33.
    return static_cast<int>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
}

// Bits above the top limb read as 0; index must not be negative.
bool BigUnsigned::Bit(int index) const {
    const std::size_t limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1u) != 0;
}

int Compare(const BigUnsigned& a, const BigUnsigned& b) {
    // With no zero limbs on top, the number with more limbs is the larger; at equal length the
    // highest differing limb decides.
    if (a.limbs_.size() != b.limbs_.size()) {
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    }
    for (std::size_t k = a.limbs_.size(); k-- > 0;) {
        if (a.limbs_[k] != b.limbs_[k]) {
            return a.limbs_[k] < b.limbs_[k] ? -1 : 1;
        }
    }
    return 0;
}

void BigUnsigned::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}
