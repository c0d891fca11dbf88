#include "converter/ConversionCommand.h"
#include "DecimalSeparator.h"
#include "FakeView.h"
#include "Raised.h"
#include "rtl/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

struct Conversion {
    const char16_t* price;
    const char16_t* rate;
    const char* line;
};

TEST(ConversionCommand, WritesTheResultLine) {
    DecimalSeparator separator(u'.');
    const Conversion cases[] = {
        {u"100", u"73", "100$ = 7300 руб."},
        {u"0012", u"2", "12$ = 24 руб."},
        {u"3", u"0", "3$ = 0 руб."},
        {u"12345", u"6789", "12345$ = 8.381021E+07 руб."},
        {u"9999999", u"1", "9999999$ = 9999999 руб."},
        {u"16777217", u"1", "1.677722E+07$ = 1.677722E+07 руб."},
        {u"123456789", u"1", "1.234568E+08$ = 1.234568E+08 руб."},
        {u" 0.5 ", u"90.25", "0.5$ = 45.125 руб."}, // pasted text
        {u"1e-10", u"1", "1E-10$ = 1E-10 руб."},
        {u"1.000000059604644775390626", u"1", "1$ = 1 руб."}, // through Extended, then single
    };
    for (const auto& c : cases) {
        FakeView view;
        view.price = c.price;
        view.rate = c.rate;
        RunConversion(view);
        EXPECT_EQ(view.result.ToUtf8(), c.line);
        EXPECT_EQ(view.log, (Log{"read price", "read rate", "read price", "read rate",
                                 std::string("result ") + c.line}));
    }
}

TEST(ConversionCommand, FollowsTheUsersSeparator) {
    DecimalSeparator separator(u',');
    FakeView view;
    view.price = u"0,5";
    view.rate = u"3";
    RunConversion(view);
    EXPECT_EQ(view.result.ToUtf8(), "0,5$ = 1,5 руб.");
}

TEST(ConversionCommand, ASecondRunWritesTheSameLineAgain) {
    FakeView view;
    view.price = u"100";
    view.rate = u"73";
    RunConversion(view);
    RunConversion(view);
    EXPECT_EQ(view.log.back(), "result 100$ = 7300 руб.");
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "result 100$ = 7300 руб."), 2);
}

struct Incomplete {
    const char16_t* price;
    const char16_t* rate;
    Log log;
};

TEST(ConversionCommand, AsksForMissingInputAndFocusesTheFirstEmptyField) {
    const std::string message = "message Надо ввести цену и курс";
    const Incomplete cases[] = {
        // The rate is not read while the price is empty.
        {u"", u"73", {"read price", message, "read price", "focus price"}},
        {u"", u"", {"read price", message, "read price", "focus price"}},
        {u"100", u"", {"read price", "read rate", message, "read price", "focus rate"}},
    };
    for (const auto& c : cases) {
        FakeView view;
        view.price = c.price;
        view.rate = c.rate;
        RunConversion(view);
        EXPECT_EQ(view.log, c.log);
        EXPECT_EQ(view.result, UnicodeString(u"previous line"));
    }
}

TEST(ConversionCommand, BlanksAreNotEmpty) {
    FakeView view;
    view.price = u" ";
    view.rate = u"73";
    EXPECT_THROW(RunConversion(view), EConvertError);
}

TEST(ConversionCommand, PicksTheFocusFromThePriceAsItIsAfterTheMessage) {
    FakeView view;
    view.price = u"100";
    view.whileMessageShown = [&] { view.price = u""; };
    RunConversion(view);
    EXPECT_EQ(view.log.back(), "focus price");
}

struct Failing {
    const char16_t* price;
    const char16_t* rate;
    Log reads;
    std::u16string message;
};

TEST(ConversionCommand, ConversionErrorsLeaveTheResultLineAlone) {
    DecimalSeparator separator(u'.');
    const Log both = {"read price", "read rate", "read price", "read rate"};
    const Failing cases[] = {
        // The price fails first; the rate, itself not a number, is then never converted.
        {u"12abc",
         u"x",
         {"read price", "read rate", "read price"},
         u"Значение «12abc» не является числом"},
        {u"100", u"7,3", both, u"Значение «7,3» не является числом"},
        {u"1e40",
         u"1",
         {"read price", "read rate", "read price"},
         u"Число вне допустимого диапазона"},
        {u"1", u"-1e39", both, u"Число вне допустимого диапазона"},
        {u"1e20", u"1e20", both, u"Число вне допустимого диапазона"}, // the product overflows
        {u"1e5000",
         u"1",
         {"read price", "read rate", "read price"},
         u"Значение «1e5000» вне допустимого диапазона"},
    };
    for (const auto& c : cases) {
        FakeView view;
        view.price = c.price;
        view.rate = c.rate;
        EXPECT_EQ(RaisedMessage<Exception>([&] { RunConversion(view); }), UnicodeString(c.message))
            << UnicodeString(c.price).ToUtf8();
        EXPECT_EQ(view.log, c.reads);
        EXPECT_EQ(view.result, UnicodeString(u"previous line"));
    }
}

} // namespace
