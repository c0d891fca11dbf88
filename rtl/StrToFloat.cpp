#include "StrToFloat.h"

#include "BigUnsigned.h"
#include "Exception.h"
#include "FormatSettings.h"
#include "QuotedValue.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#if defined(__i386__) || defined(__x86_64__)
static_assert(LDBL_MANT_DIG == 64, "Extended is the x87 80-bit format on x86");
#endif

namespace {

__extension__ typedef unsigned __int128 UInt128;

// A decimal number as parsed: value = (negative ? -1 : 1) * digits * 10^exponent.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Exponents beyond this are out of range whatever the digits, so the parser may stop counting.
constexpr long long exponentLimit = 1000000000;

// Every midpoint between two adjacent Extended values has fewer significant decimal digits than
// this, so digits beyond it can only act as a sticky non-zero tail.
constexpr std::size_t significantDigitLimit = 12000;

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

[[noreturn]] void notANumber(const UnicodeString& text) {
    throw EConvertError(UnicodeString(u"Значение «") + QuotedValue(text) + u"» не является числом");
}

[[noreturn]] void outOfRange(const UnicodeString& text) {
    throw EConvertError(UnicodeString(u"Значение «") + QuotedValue(text) + u"» вне допустимого диапазона");
}

DecimalNumber parse(const UnicodeString& text) {
    const std::u16string& s = text.Units();
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && isBlank(s[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(s[end - 1])) {
        --end;
    }
    DecimalNumber number;
    std::size_t i = begin;
    if (i < end && (s[i] == u'+' || s[i] == u'-')) {
        number.negative = s[i] == u'-';
        ++i;
    }
    bool seenSeparator = false;
    bool seenDigit = false;
    long long fractionDigits = 0;
    for (; i < end; ++i) {
        if (isDigit(s[i])) {
            seenDigit = true;
            number.digits += static_cast<char>(s[i]);
            if (seenSeparator) {
                ++fractionDigits;
            }
        } else if (s[i] == FormatSettings.DecimalSeparator && !seenSeparator) {
            seenSeparator = true;
        } else {
            break;
        }
    }
    if (!seenDigit) {
        notANumber(text);
    }
    long long exponent = 0;
    if (i < end && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (s[i] == u'+' || s[i] == u'-')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        if (i == end || !isDigit(s[i])) {
            notANumber(text);
        }
        for (; i < end && isDigit(s[i]); ++i) {
            if (exponent < exponentLimit) {
                exponent = exponent * 10 + (s[i] - u'0');
            }
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    if (i != end) {
        notANumber(text);
    }
    number.exponent = exponent - fractionDigits;
    return number;
}

// Leading and trailing zeros carry no information; too many significant digits are cut to a
// sticky tail that rounds the same way.
void normalise(DecimalNumber& number) {
    const auto first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        return;
    }
    number.digits.erase(0, first);
    const auto last = number.digits.find_last_not_of('0');
    number.exponent += static_cast<long long>(number.digits.size() - last - 1);
    number.digits.erase(last + 1);
    if (number.digits.size() > significantDigitLimit) {
        number.exponent += static_cast<long long>(number.digits.size() - significantDigitLimit - 1);
        number.digits.resize(significantDigitLimit);
        number.digits += '1';
    }
}

int bitLength(UInt128 value) {
    int length = 0;
    for (; value != 0; value >>= 1) {
        ++length;
    }
    return length;
}

Extended withSign(bool negative, Extended magnitude) {
    return negative ? -magnitude : magnitude;
}

} // namespace

Extended StrToFloat(const UnicodeString& text) {
    DecimalNumber number = parse(text);
    normalise(number);
    if (number.digits.empty()) {
        return withSign(number.negative, 0.0L);
    }
    const long long digitCount = static_cast<long long>(number.digits.size());
    // The value lies in [10^(digitCount - 1 + exponent), 10^(digitCount + exponent)).
    if (digitCount - 1 + number.exponent > LDBL_MAX_10_EXP) {
        outOfRange(text);
    }
    if (digitCount + number.exponent < LDBL_MIN_10_EXP - LDBL_DIG - 4) {
        return withSign(number.negative, 0.0L);
    }

    // Exact quotient numerator / denominator, scaled by 2^shift into [2^65, 2^67).
    BigUnsigned numerator = BigUnsigned::FromDecimal(number.digits);
    BigUnsigned denominator(1);
    if (number.exponent >= 0) {
        numerator.MultiplyByPowerOf(10, static_cast<int>(number.exponent));
    } else {
        denominator.MultiplyByPowerOf(10, static_cast<int>(-number.exponent));
    }
    const int shift = 66 - (numerator.BitLength() - denominator.BitLength());
    if (shift > 0) {
        numerator.ShiftLeft(shift);
    } else {
        denominator.ShiftLeft(-shift);
    }
    constexpr int quotientBits = 68;
    BigUnsigned remainder = numerator.ShiftedRight(quotientBits);
    UInt128 quotient = 0;
    for (int bit = quotientBits - 1; bit >= 0; --bit) {
        remainder.AppendBit(numerator.Bit(bit));
        quotient <<= 1;
        if (remainder >= denominator) {
            remainder.Subtract(denominator);
            quotient |= 1;
        }
    }
    const bool sticky = !remainder.IsZero();

    const int quotientLength = bitLength(quotient);
    // The value is in [2^top, 2^(top + 1)); below the normal range fewer bits are kept.
    const int top = quotientLength - 1 - shift;
    constexpr int minNormalExponent = LDBL_MIN_EXP - 1;
    const int precision =
        top >= minNormalExponent ? LDBL_MANT_DIG : LDBL_MANT_DIG - (minNormalExponent - top);
    if (precision < 0) {
        return withSign(number.negative, 0.0L);
    }

    // Round to nearest, ties to even.
    int dropped = quotientLength - precision;
    UInt128 mantissa = quotient >> dropped;
    const UInt128 rest = quotient & ((UInt128(1) << dropped) - 1);
    const UInt128 half = UInt128(1) << (dropped - 1);
    if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0))) {
        ++mantissa;
        if (mantissa == (UInt128(1) << LDBL_MANT_DIG)) {
            mantissa >>= 1;
            ++dropped;
        }
    }
    const int exponent = dropped - shift;
    if (bitLength(mantissa) - 1 + exponent > LDBL_MAX_EXP - 1) {
        outOfRange(text);
    }
    return withSign(
        number.negative,
        std::ldexp(static_cast<Extended>(static_cast<std::uint64_t>(mantissa)), exponent));
}
