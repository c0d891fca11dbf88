#include "StrToFloat.h"

#include "BigUnsigned.h"
#include "Exception.h"
#include "FormatSettings.h"
#include "QuotedValue.h"

#include <cstdint>
#include <string>

namespace {

// A decimal number as parsed: value = (negative ? -1 : 1) * digits * 10^exponent.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Exponents beyond this are out of range whatever the digits, so the parser may stop counting.
constexpr long long exponentLimit = 1000000000;

// Decimal exponents of the range of Extended: a number from 10^maxDecimalExponent on is beyond it
// whatever its digits, and one below 10^minDecimalExponent is less than half its smallest value.
constexpr long long maxDecimalExponent = 4933;
constexpr long long minDecimalExponent = -4953;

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
    throw EConvertError(UnicodeString(u"Значение «") + QuotedValue(text) +
                        u"» вне допустимого диапазона");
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

// The value as numerator / denominator, both integers.
struct Ratio {
    BigUnsigned numerator;
    BigUnsigned denominator;
};

Ratio exactRatio(const DecimalNumber& number) {
    Ratio ratio{BigUnsigned::FromDecimal(number.digits), BigUnsigned(1)};
    if (number.exponent >= 0) {
        ratio.numerator.MultiplyByPowerOf(10, static_cast<int>(number.exponent));
    } else {
        ratio.denominator.MultiplyByPowerOf(10, static_cast<int>(-number.exponent));
    }
    return ratio;
}

// floor(log2(numerator / denominator)) of a positive ratio.
int binaryExponent(const Ratio& ratio) {
    const int top = ratio.numerator.BitLength() - ratio.denominator.BitLength();
    // The ratio lies in (2^(top - 1), 2^(top + 1)): compare it with 2^top.
    BigUnsigned numerator = ratio.numerator;
    BigUnsigned denominator = ratio.denominator;
    if (top >= 0) {
        denominator.ShiftLeft(top);
    } else {
        numerator.ShiftLeft(-top);
    }
    return numerator >= denominator ? top : top - 1;
}

} // namespace

Extended StrToFloat(const UnicodeString& text) {
    DecimalNumber number = parse(text);
    normalise(number);
    const Extended zero = Extended::Finite(number.negative, 0, 0);
    if (number.digits.empty()) {
        return zero;
    }
    const long long digitCount = static_cast<long long>(number.digits.size());
    // The value lies in [10^(digitCount - 1 + exponent), 10^(digitCount + exponent)).
    if (digitCount - 1 + number.exponent >= maxDecimalExponent) {
        outOfRange(text);
    }
    if (digitCount + number.exponent < minDecimalExponent) {
        return zero;
    }

    Ratio ratio = exactRatio(number);
    // The value is in [2^top, 2^(top + 1)); below the normal range fewer bits are kept.
    const int top = binaryExponent(ratio);
    constexpr int minNormalTop = Extended::MinExponent + Extended::SignificandBits - 1;
    const int precision = top >= minNormalTop ? Extended::SignificandBits
                                              : Extended::SignificandBits - (minNormalTop - top);
    if (precision < 0) {
        // Less than half the smallest subnormal value.
        return zero;
    }

    // quotient = floor(value * 2^scale) has `precision` bits: none at all at precision 0, where
    // the value is from half the smallest subnormal value up to it.
    const int scale = precision - 1 - top;
    if (scale >= 0) {
        ratio.numerator.ShiftLeft(scale);
    } else {
        ratio.denominator.ShiftLeft(-scale);
    }
    BigUnsigned remainder = ratio.numerator.ShiftedRight(Extended::SignificandBits);
    std::uint64_t quotient = 0;
    for (int bit = Extended::SignificandBits - 1; bit >= 0; --bit) {
        remainder.AppendBit(ratio.numerator.Bit(bit));
        quotient <<= 1;
        if (remainder >= ratio.denominator) {
            remainder.Subtract(ratio.denominator);
            quotient |= 1;
        }
    }

    // Round to nearest, ties to even: twice the remainder against the denominator.
    remainder.AppendBit(false);
    const int againstHalf = Compare(remainder, ratio.denominator);
    int exponent = -scale;
    if (againstHalf > 0 || (againstHalf == 0 && (quotient & 1) != 0)) {
        ++quotient;
        if (quotient == 0) {
            // Carried out of 64 bits, to 2^64.
            quotient = std::uint64_t(1) << (Extended::SignificandBits - 1);
            ++exponent;
        }
    }
    if (exponent > Extended::MaxExponent) {
        outOfRange(text);
    }
    return Extended::Finite(number.negative, quotient, exponent);
}
