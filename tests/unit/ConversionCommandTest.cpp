#include "converter/ConversionCommand.h"
#include "DecimalSeparator.h"
#include "ExpectedLines.h"
#include "FakeView.h"
#include "Raised.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

long entries(const Log& log, const std::string& entry) {
    return std::count(log.begin(), log.end(), entry);
}

// Matches by prefix, so a message with an unexpected text is counted too.
long messages(const Log& log) {
    return std::count_if(log.begin(), log.end(),
                         [](const std::string& entry) { return entry.starts_with("message "); });
}

struct Conversion {
    const char16_t* price;
    const char16_t* rate;
    const char16_t* shownPrice;
    const char16_t* shownAmount;
};

std::string resultLine(std::u16string_view price, std::u16string_view amount) {
    return UnicodeString(expected::ResultLine(price, amount)).ToUtf8();
}

TEST(ConversionCommand, WritesTheResultLine) {
    DecimalSeparator separator(u'.');
    const Conversion cases[] = {
        {u"100", u"73", u"100", u"7300"},
        {u"0012", u"2", u"12", u"24"},
        {u"3", u"0", u"3", u"0"},
        {u"12345", u"6789", u"12345", u"8.381021E+07"},
        {u"9999999", u"1", u"9999999", u"9999999"},
        {u"16777217", u"1", u"1.677722E+07", u"1.677722E+07"},
        {u"123456789", u"1", u"1.234568E+08", u"1.234568E+08"},
        {u" 0.5 ", u"90.25", u"0.5", u"45.125"}, // pasted text
        {u"1e-10", u"1", u"1E-10", u"1E-10"},
        {u"1.000000059604644775390626", u"1", u"1", u"1"}, // through Extended, then single
    };
    for (const auto& c : cases) {
        FakeView view;
        view.price = c.price;
        view.rate = c.rate;
        RunConversion(view);
        const std::string line = resultLine(c.shownPrice, c.shownAmount);
        EXPECT_EQ(view.result.ToUtf8(), line);
        EXPECT_EQ(messages(view.log), 0) << line;
        EXPECT_EQ(entries(view.log, "result " + line), 1);
    }
}

TEST(ConversionCommand, ConvertsEachFieldAsItReadsWhenConverted) {
    // Nothing read while looking for an empty field is kept for the conversion: after its first
    // read each field holds another text, and those are the ones converted.
    FakeView view;
    view.price = u"5";
    view.rate = u"2";
    view.afterRead = [&](ConverterView::Field field) {
        if (field == ConverterView::Field::Price) {
            view.price = expected::typicalPrice;
        } else {
            view.rate = expected::typicalRate;
        }
    };
    RunConversion(view);
    EXPECT_EQ(view.result, UnicodeString(expected::TypicalResultLine()));
}

TEST(ConversionCommand, FollowsTheUsersSeparator) {
    DecimalSeparator separator(u',');
    FakeView view;
    view.price = u"0,5";
    view.rate = u"3";
    RunConversion(view);
    EXPECT_EQ(view.result.ToUtf8(), resultLine(u"0,5", u"1,5"));
}

TEST(ConversionCommand, ASecondRunWritesTheSameLineAgain) {
    FakeView view;
    view.price = expected::typicalPrice;
    view.rate = expected::typicalRate;
    RunConversion(view);
    RunConversion(view);
    const std::string written = "result " + UnicodeString(expected::TypicalResultLine()).ToUtf8();
    EXPECT_EQ(view.log.back(), written);
    EXPECT_EQ(entries(view.log, written), 2);
}

struct Incomplete {
    const char16_t* price;
    const char16_t* rate;
    const char* focus;
};

TEST(ConversionCommand, AsksForMissingInputAndFocusesTheFirstEmptyField) {
    // Whether the rate is read at all while the price is empty is not asked: reading a field
    // shows nothing, and what the user sees, the message, the focus and the line left alone, is
    // the same either way.
    const std::string message = "message " + UnicodeString(expected::incompleteInput).ToUtf8();
    const Incomplete cases[] = {
        {u"", u"73", "focus price"},
        {u"", u"", "focus price"},
        {u"100", u"", "focus rate"},
    };
    for (const auto& c : cases) {
        FakeView view;
        view.price = c.price;
        view.rate = c.rate;
        RunConversion(view);
        const std::string input =
            UnicodeString(c.price).ToUtf8() + "/" + UnicodeString(c.rate).ToUtf8();
        // One message, and then, once it is closed, the focus.
        EXPECT_EQ(messages(view.log), 1) << input;
        EXPECT_EQ(entries(view.log, message), 1) << input;
        ASSERT_FALSE(view.log.empty());
        EXPECT_EQ(view.log.back(), c.focus) << input;
        EXPECT_EQ(entries(view.log, "focus price") + entries(view.log, "focus rate"), 1) << input;
        EXPECT_EQ(view.result, UnicodeString(u"previous line"));
    }
}

// A blank has length one, so it passes the check for missing input and reaches StrToFloat, which
// needs at least one digit and raises. The user gets a conversion error, not the request to fill
// in the fields.
TEST(ConversionCommand, BlanksAreNotEmpty) {
    FakeView view;
    view.price = u" ";
    view.rate = u"73";
    EXPECT_THROW(RunConversion(view), EConvertError);
}

TEST(ConversionCommand, PicksTheFocusFromThePriceAsItIsAfterTheMessage) {
    FakeView view;
    view.price = u"100";
    // The empty rate brings up the message, and the price is cleared while it is open. A choice
    // made beforehand would have focused the rate.
    view.whileMessageShown = [&] { view.price = u""; };
    RunConversion(view);
    EXPECT_EQ(view.log.back(), "focus price");
}

struct Failing {
    const char16_t* price;
    const char16_t* rate;
    std::u16string message;
};

TEST(ConversionCommand, ConversionErrorsLeaveTheResultLineAlone) {
    DecimalSeparator separator(u'.');
    const Failing cases[] = {
        // Both fail: the price is converted first, so its error is the one reported.
        {u"12abc", u"x", expected::Filled(expected::notANumber, {{u"text", u"12abc"}})},
        {u"100", u"7,3", expected::Filled(expected::notANumber, {{u"text", u"7,3"}})},
        {u"1e40", u"1", std::u16string(expected::outOfRange)},
        {u"1e40", u"x", std::u16string(expected::outOfRange)},
        {u"1", u"-1e39", std::u16string(expected::outOfRange)},
        {u"1e20", u"1e20", std::u16string(expected::outOfRange)}, // the product overflows
        {u"1e5000", u"1", expected::Filled(expected::valueOutOfRange, {{u"text", u"1e5000"}})},
    };
    for (const auto& c : cases) {
        FakeView view;
        view.price = c.price;
        view.rate = c.rate;
        EXPECT_EQ(RaisedMessage<Exception>([&] { RunConversion(view); }), UnicodeString(c.message))
            << UnicodeString(c.price).ToUtf8();
        EXPECT_EQ(view.result, UnicodeString(u"previous line"));
    }
}

} // namespace
