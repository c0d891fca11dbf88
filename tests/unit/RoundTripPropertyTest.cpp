// Over many random single-precision values: the general format with precision 7 gives the value
// rounded to 7 significant digits, in the notation its size calls for, and reads back as that.
#include "DecimalSeparator.h"
#include "rtl/FloatToStrF.h"
#include "rtl/StrToFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

struct Rounded {
    std::string digits; // no trailing zeros
    int exponent;       // of the first digit
};

// The reference rounding, from the exact decimal expansion that std::to_chars prints.
Rounded roundedToSeven(float value) {
    char buffer[256];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                      std::chars_format::scientific, 160);
    const std::string text(buffer, result.ptr);
    std::string digits = text.substr(0, 1) + text.substr(2, text.find('e') - 2);
    int exponent = std::stoi(text.substr(text.find('e') + 1));
    const bool up = digits[7] >= '5';
    digits.resize(7);
    if (up) {
        int i = 6;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i--)] = '0';
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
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
        ++checked;
        const std::string text = FloatToStrF(value, ffGeneral, 7, 2).ToUtf8();
        const Rounded expected = roundedToSeven(value);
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

} // namespace
