#include "converter/KeyFilter.h"
#include "DecimalSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A field that runs the filter on every typed character and then takes what passed, as a
// digits-free edit without its own style would.
struct Field {
    std::u16string text;
    int focusMoves = 0;
    int textReads = 0;
    int entersPassed = 0;

    void type(std::u16string keys) {
        for (char16_t key : keys) {
            FilterKey(
                key,
                [this] {
                    ++textReads;
                    return UnicodeString(text);
                },
                [this] { ++focusMoves; });
            if (key == 13) {
                ++entersPassed;
            } else if (key == 8) {
                if (!text.empty()) {
                    text.pop_back();
                }
            } else if (key != 0) {
                text += key;
            }
        }
    }
};

struct Typing {
    std::u16string keys;
    std::u16string text;
    int focusMoves;
};

TEST(KeyFilter, LetsDigitsBackspaceAndEnterThrough) {
    DecimalSeparator separator(u'.');
    const Typing cases[] = {
        {u"12a3", u"123", 0},
        {u"0123456789", u"0123456789", 0},
        {u"12\b3", u"13", 0},
        {u"1\r", u"1", 1},
        {u"\r\r", u"", 2},
        {u"-,+ e", u"", 0},
        {u"1.5.2", u"1.52", 0}, // one separator per field
        {u".5.", u".5", 0},     // the one already there may be the first character
        {u"..", u".", 0},
        {u"/0:9/", u"09", 0},      // the characters either side of the digits
        {u"цена", u"", 0},         // letters of any script
        {u"\u0661\uFF11", u"", 0}, // non-ASCII digits
        {std::u16string(u"\0\x01\x03\x0e\x16\x18\x1a\x1b\t\n\x7f", 11), u"",
         0}, // control codes, Ctrl+letters
    };
    for (const auto& c : cases) {
        Field field;
        field.type(c.keys);
        EXPECT_EQ(field.text, c.text) << UnicodeString(c.keys).ToUtf8();
        EXPECT_EQ(field.focusMoves, c.focusMoves) << UnicodeString(c.keys).ToUtf8();
        // Enter moves the focus and is itself passed on unchanged, never cancelled.
        EXPECT_EQ(field.entersPassed, std::count(c.keys.begin(), c.keys.end(), u'\r'))
            << UnicodeString(c.keys).ToUtf8();
    }
}

TEST(KeyFilter, TheSeparatorIsTheUsersOne) {
    DecimalSeparator separator(u',');
    Field field;
    // The point is refused, the first comma passes, and the second is refused because the text is
    // already 0,5.
    field.type(u"0.,5,");
    EXPECT_EQ(field.text, u"0,5");
}

TEST(KeyFilter, ReadsTheFieldOnlyForTheSeparator) {
    DecimalSeparator separator(u'.');
    Field field;
    field.type(u"12a\b\r");
    EXPECT_EQ(field.textReads, 0);
    field.type(u".");
    EXPECT_EQ(field.textReads, 1);
}

} // namespace
