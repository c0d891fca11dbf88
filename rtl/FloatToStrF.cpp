/*
 * Formats an Extended value as decimal text with integer and string operations only, so the sole
 * rounding is the one done on the decimal digits. A finite, non-zero value is expanded to all its
 * exact digits, cut to the requested precision, and then laid out in plain or scientific notation.
 * Both layouts read the same digits and point position, and take the separator from the global
 * FormatSettings at the time of the call.
 */
#include "FloatToStrF.h"

#include "BigUnsigned.h"
#include "Exception.h"
#include "FormatSettings.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

// value = 0.d1 d2 d3 ... * 10^(pointPosition), with d1 != 0: the exact decimal form of a finite,
// non-zero binary value.
struct DecimalDigits {
    std::string digits;
    int pointPosition = 0;
};

DecimalDigits exactDigits(const Extended& value) {
    std::uint64_t mantissa = value.Significand();
    int exponent = value.Exponent();
    // Ends only for a non-zero significand, so the caller must deal with zero first. Dropping the
    // factors of two keeps the big integer small: 1.5 becomes 3 * 2^-1.
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    BigUnsigned scaled(mantissa);
    int decimalExponent = 0;
    if (exponent >= 0) {
        scaled.ShiftLeft(exponent);
    } else {
        // m * 2^e = m * 5^-e * 10^e
        scaled.MultiplyByPowerOf(5, -exponent);
        // For 0.375 = 3 * 2^-3 this gives 3 * 125 = 375 and exponent -3, hence pointPosition 0.
        decimalExponent = exponent;
    }
    DecimalDigits result;
    result.digits = scaled.ToDecimal();
    result.pointPosition = static_cast<int>(result.digits.size()) + decimalExponent;
    return result;
}

// Rounds to at most `precision` significant digits, ties away from zero, and drops trailing zeros.
void roundToPrecision(DecimalDigits& number, int precision) {
    std::string& digits = number.digits;
    if (static_cast<int>(digits.size()) > precision) {
        // The digits are exact, so the first dropped one alone decides: '5' or more means at least
        // half.
        const bool roundUp = digits[static_cast<std::size_t>(precision)] >= '5';
        digits.resize(static_cast<std::size_t>(precision));
        if (roundUp) {
            int i = precision - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            }
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                // Every kept digit was 9: 9.99 at precision 2 goes from "99" to "00" to "100", and
                // the point moves from 1 to 2, giving 10.
                digits.insert(digits.begin(), '1');
                ++number.pointPosition;
            }
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
}

std::u16string widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string plainNotation(const DecimalDigits& number) {
    const int count = static_cast<int>(number.digits.size());
    const int point = number.pointPosition;
    std::u16string out;
    if (point <= 0) {
        out = u"0";
        out += FormatSettings.DecimalSeparator;
        out.append(static_cast<std::size_t>(-point), u'0');
        out += widen(number.digits);
    } else if (point >= count) {
        out = widen(number.digits);
        // Puts back integer zeros that rounding trimmed: "12" with point 4 is 1200.
        out.append(static_cast<std::size_t>(point - count), u'0');
    } else {
        out = widen(number.digits.substr(0, static_cast<std::size_t>(point)));
        out += FormatSettings.DecimalSeparator;
        out += widen(number.digits.substr(static_cast<std::size_t>(point)));
    }
    return out;
}

std::u16string scientificNotation(const DecimalDigits& number, int exponentDigits) {
    std::u16string out(1, static_cast<char16_t>(number.digits[0]));
    if (number.digits.size() > 1) {
        out += FormatSettings.DecimalSeparator;
        out += widen(number.digits.substr(1));
    }
    const int exponent = number.pointPosition - 1;
    out += exponent < 0 ? u"E-" : u"E+";
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    // Pads only; a longer exponent is never cut.
    if (static_cast<int>(magnitude.size()) < exponentDigits) {
        magnitude.insert(0, static_cast<std::size_t>(exponentDigits) - magnitude.size(), '0');
    }
    out += widen(magnitude);
    return out;
}

} // namespace

UnicodeString FloatToStrF(const Extended& value, TFloatFormat format, int precision, int digits) {
    if (format != ffGeneral) {
        throw EConvertError(u"Неизвестный формат числа");
    }
    // At least one digit must survive rounding, as scientificNotation reads digits[0].
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 4);
    if (value.IsNaN()) {
        return u"NAN";
    }
    if (value.IsInfinite()) {
        return value.IsNegative() ? u"-INF" : u"INF";
    }
    // Negative zero also loses its sign here.
    if (value.IsZero()) {
        return u"0";
    }
    DecimalDigits number = exactDigits(value);
    // Must precede the choice of notation, since a carry can move the point: 99.9 at precision 2
    // becomes 1E+02.
    roundToPrecision(number, precision);
    // pointPosition is the count of digits before the point; 0.00001 has pointPosition -4.
    const bool plain = number.pointPosition <= precision && number.pointPosition >= -4;
    std::u16string text = value.IsNegative() ? u"-" : u"";
    text += plain ? plainNotation(number) : scientificNotation(number, digits);
    return UnicodeString(std::move(text));
}
