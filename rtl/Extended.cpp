#include "Extended.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace {

// The parts of an IEEE binary format, read from the value's bits: no floating-point operation
// is involved, so the processor's floating-point unit and its precision play no part.
template <typename Binary, typename Bits, int fractionBits, int exponentBias>
Extended fromBinary(Binary value) {
    static_assert(std::numeric_limits<Binary>::is_iec559 && sizeof(Binary) == sizeof(Bits));
    const auto bits = std::bit_cast<Bits>(value);
    const bool negative = (bits >> (sizeof(Bits) * 8 - 1)) != 0;
    const int biasedExponent = static_cast<int>(
        (bits >> fractionBits) & ((Bits(1) << (sizeof(Bits) * 8 - 1 - fractionBits)) - 1));
    const std::uint64_t fraction = bits & ((Bits(1) << fractionBits) - 1);
    constexpr int maxBiasedExponent = 2 * exponentBias + 1;
    if (biasedExponent == maxBiasedExponent) {
        return fraction == 0 ? Extended::Infinity(negative) : Extended::NaN();
    }
    if (biasedExponent == 0) {
        // Zero or subnormal: no implicit leading bit.
        return Extended::Finite(negative, fraction, 1 - exponentBias - fractionBits);
    }
    return Extended::Finite(negative, fraction | (std::uint64_t(1) << fractionBits),
                            biasedExponent - exponentBias - fractionBits);
}

} // namespace

Extended::Extended(float value) : Extended(fromBinary<float, std::uint32_t, 23, 127>(value)) {}

Extended::Extended(double value) : Extended(fromBinary<double, std::uint64_t, 52, 1023>(value)) {}
