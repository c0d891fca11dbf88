// Over many random single-precision values: the general format with precision 7 gives the value
// correctly rounded to 7 significant digits, in the notation its size calls for, and reads back as
// that. The expected digits are the standard library's, std::to_chars in the form of
// printf("%.6e"), correctly rounded from the float's exact value (a double holds every float).
// That rounds an exact tie to even where FloatToStrF rounds it away from zero: the ties among the
// random values are left out, and ties are checked against a table written out by hand.
#include "DecimalSeparator.h"
#include "rtl/FloatToStrF.h"
#include "rtl/StrToFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

struct Rounded {
    std::string digits; // no trailing zeros
    int exponent;       // of the first digit
};

std::string scientific(float value, int precision) {
    char buffer[256];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                      std::chars_format::scientific, precision);
    return std::string(buffer, result.ptr);
}

// "d.dddddde±x" as its digits without trailing zeros, and its exponent.
Rounded fromScientific(const std::string& text) {
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(text.substr(e + 1))};
}

// Whether the value lies exactly halfway between two 7-digit decimals: its exact expansion (to 160
// digits, more than any float has) ends with a 5 in the eighth digit.
bool exactTie(float value) {
    const std::string exact = scientific(value, 160);
    const std::string digits = exact.substr(0, 1) + exact.substr(2, exact.find('e') - 2);
    return digits[7] == '5' && digits.find_first_not_of('0', 8) == std::string::npos;
}

// Reads the digits and the exponent back out of a formatted text, checking its shape.
Rounded readBack(const std::string& text, bool& scientific) {
    std::string body = text[0] == '-' ? text.substr(1) : text;
    const auto e = body.find('E');
    scientific = e != std::string::npos;
    int exponentPart = 0;
    if (scientific) {
        const std::string exponent = body.substr(e + 1);
        EXPECT_TRUE(exponent[0] == '+' || exponent[0] == '-') << text;
        EXPECT_GE(exponent.size(), 3u) << text;
        exponentPart = std::stoi(exponent);
        body.resize(e);
    }
    const auto point = body.find('.');
    std::string digits = body;
    int beforePoint = static_cast<int>(body.size());
    if (point != std::string::npos) {
        EXPECT_NE(point + 1, body.size()) << text;
        digits.erase(point, 1);
        beforePoint = static_cast<int>(point);
    }
    const auto first = digits.find_first_not_of('0');
    const int exponent = beforePoint - 1 - static_cast<int>(first) + exponentPart;
    digits.erase(0, first);
    if (point != std::string::npos || scientific) {
        EXPECT_NE(digits.back(), '0') << "trailing zero in " << text;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

TEST(RoundTripProperty, PrecisionSevenOfRandomSingles) {
    DecimalSeparator separator(u'.');
    std::mt19937 random(1812);
    int checked = 0;
    while (checked < 200000) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        // One in two hundred, such as halves and quarters of values with 6 or 7 digits before the
        // point.
        if (exactTie(value)) {
            continue;
        }
        ++checked;
        const std::string text = FloatToStrF(value, ffGeneral, 7, 2).ToUtf8();
        const Rounded expected = fromScientific(scientific(value, 6));
        bool scientific = false;
        const Rounded actual = readBack(text, scientific);
        ASSERT_EQ(actual.digits, expected.digits) << text;
        ASSERT_EQ(actual.exponent, expected.exponent) << text;
        ASSERT_EQ(scientific, expected.exponent >= 7 || expected.exponent < -5) << text;
        ASSERT_EQ(text[0] == '-', value < 0) << text;
        // The text reads back as a value that formats to the same text.
        ASSERT_EQ(FloatToStrF(StrToFloat(UnicodeString::FromUtf8(text)), ffGeneral, 7, 2).ToUtf8(),
                  text);
    }
}

// Singles exactly halfway between two 7-digit decimals: away from zero, where rounding to even
// would go the other way for all but two (marked).
TEST(RoundTripProperty, ExactTiesAtPrecisionSevenRoundAwayFromZero) {
    DecimalSeparator separator(u'.');
    struct Tie {
        float value;
        const char* text;
    };
    const Tie ties[] = {
        {10000005.0f, "1.000001E+07"},    {12345665.0f, "1.234567E+07"},
        {16777215.0f, "1.677722E+07"}, // to even too
        {-12345665.0f, "-1.234567E+07"},  {1234566.5f, "1234567"},
        {-1234566.5f, "-1234567"},        {8388606.5f, "8388607"},
        {8388607.5f, "8388608"}, // to even too
        {123456.25f, "123456.3"},         {-123456.25f, "-123456.3"},
        {0.00048828125f, "0.0004882813"}, // 2^-11
    };
    for (const auto& tie : ties) {
        ASSERT_TRUE(exactTie(tie.value)) << tie.text;
        EXPECT_EQ(FloatToStrF(tie.value, ffGeneral, 7, 2).ToUtf8(), tie.text);
    }
}

} // namespace
