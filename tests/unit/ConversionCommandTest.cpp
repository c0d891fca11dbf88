/*
 * Runs the conversion command against a fake view and checks what the user would see. The view's
 * log holds reads, messages, focus changes and result lines in the order they happened, so tests
 * can check order and number as well as content. Tests that depend on the decimal separator set it
 * through a guard that restores it.
 */
#include "converter/ConversionCommand.h"
#include "DecimalSeparator.h"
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
    const char* line;
};

TEST(ConversionCommand, WritesTheResultLine) {
    DecimalSeparator separator(u'.');
    // Results keep seven significant digits. 12345 times 6789 is 83810205, which has eight and so
    // becomes 8.381021E+07, while 9999999 still fits and is written in full.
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
        EXPECT_EQ(messages(view.log), 0) << c.line;
        // The line must be written once, not merely end up right after several writes.
        EXPECT_EQ(entries(view.log, std::string("result ") + c.line), 1);
    }
}

TEST(ConversionCommand, ConvertsEachFieldAsItReadsWhenConverted) {
    // Nothing read while looking for an empty field is kept for the conversion: after its first
    // read each field holds another text, and those are the ones converted.
    FakeView view;
    view.price = u"5";
    view.rate = u"2";
    // Called after a field has been read. The check for empty fields sees 5 and 2, the conversion
    // then sees 100 and 73; values kept from the first read would give 10 as the result.
    view.afterRead = [&](ConverterView::Field field) {
        if (field == ConverterView::Field::Price) {
            view.price = u"100";
        } else {
            view.rate = u"73";
        }
    };
    RunConversion(view);
    EXPECT_EQ(view.result.ToUtf8(), "100$ = 7300 руб.");
}

TEST(ConversionCommand, FollowsTheUsersSeparator) {
    DecimalSeparator separator(u',');
    FakeView view;
    // The comma must work on the way in and appear in both numbers on the way out.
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
    // Two entries show that the second run writes again even though the line has not changed.
    EXPECT_EQ(entries(view.log, "result 100$ = 7300 руб."), 2);
}

struct Incomplete {
    const char16_t* price;
    const char16_t* rate;
    const char* focus;
};

TEST(ConversionCommand, AsksForMissingInputAndFocusesTheFirstEmptyField) {
    const std::string message = "message Надо ввести цену и курс";
    // With both fields empty the price takes the focus, as it comes first.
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
        // Stops the case here, because back() on an empty log is undefined.
        ASSERT_FALSE(view.log.empty());
        EXPECT_EQ(view.log.back(), c.focus) << input;
        // The sum rules out a second focus change that the check of the last entry would not
        // notice.
        EXPECT_EQ(entries(view.log, "focus price") + entries(view.log, "focus rate"), 1) << input;
        // The text the fake view starts with; finding it here means that no result was written.
        EXPECT_EQ(view.result, UnicodeString(u"previous line"));
    }
}

TEST(ConversionCommand, DoesNotReadTheRateWhileThePriceIsEmpty) {
    FakeView view;
    view.rate = u"73";
    RunConversion(view);
    EXPECT_EQ(entries(view.log, "read rate"), 0);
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

// Two range errors are told apart. 1e40 fits Extended but not a single, whose limit is about
// 3.4e38, and its message quotes nothing; 1e5000 is beyond Extended itself, so StrToFloat raises
// and quotes the text. With 1e40 and x, the price's range error comes before the rate's syntax
// error.
TEST(ConversionCommand, ConversionErrorsLeaveTheResultLineAlone) {
    // With a point as separator, the comma in 7,3 makes it malformed.
    DecimalSeparator separator(u'.');
    const Failing cases[] = {
        // Both fail: the price is converted first, so its error is the one reported.
        {u"12abc", u"x", u"Значение «12abc» не является числом"},
        {u"100", u"7,3", u"Значение «7,3» не является числом"},
        {u"1e40", u"1", u"Число вне допустимого диапазона"},
        {u"1e40", u"x", u"Число вне допустимого диапазона"},
        {u"1", u"-1e39", u"Число вне допустимого диапазона"},
        {u"1e20", u"1e20", u"Число вне допустимого диапазона"}, // the product overflows
        {u"1e5000", u"1", u"Значение «1e5000» вне допустимого диапазона"},
    };
    for (const auto& c : cases) {
        FakeView view;
        view.price = c.price;
        view.rate = c.rate;
        // Caught as the base class, since the cases raise both EConvertError and EOverflow.
        EXPECT_EQ(RaisedMessage<Exception>([&] { RunConversion(view); }), UnicodeString(c.message))
            << UnicodeString(c.price).ToUtf8();
        EXPECT_EQ(view.result, UnicodeString(u"previous line"));
    }
}

} // namespace
