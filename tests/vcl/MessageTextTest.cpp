#include "vcl/MessageText.h"
#include "tests/unit/Repeated.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Fitted {
    const char* what;
    std::u16string text;
    std::u16string shown;
};

TEST(FitMessageText, KeepsEveryBoxWithinTwentyLinesOfEightyCharacters) {
    const std::u16string word80(80, u'x');
    const std::u16string prose = Repeated(u"слово ", 334);
    const Fitted cases[] = {
        {"a short message is left alone", u"Короткое сообщение", u"Короткое сообщение"},
        {"its own lines too", u"один\nдва", u"один\nдва"},
        {"a word of exactly the limit", word80, word80},
        {"a long line with spaces is the box's to wrap", Repeated(u"слово ", 20),
         Repeated(u"слово ", 20)},
        {"a word longer than a line breaks inside it", std::u16string(200, u'7'),
         std::u16string(80, u'7') + u"\n" + std::u16string(80, u'7') + u"\n" +
             std::u16string(40, u'7')},
        {"a character beyond the BMP is never cut in half", word80 + u"\U0001F4B5",
         word80 + u"\n\U0001F4B5"},
        {"lines beyond the limit become an ellipsis", Repeated(u"строка\n", 60),
         Repeated(u"строка\n", 19) + u"строка…"},
        {"as do 32767 newlines", std::u16string(32767, u'\n'), std::u16string(19, u'\n') + u"…"},
        {"exactly the limit of lines", Repeated(u"a\n", 19) + u"a", Repeated(u"a\n", 19) + u"a"},
        {"one line longer than the box's lines", prose, prose.substr(0, 20 * 80 - 1) + u"…"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitMessageText(c.text).Units(), c.shown) << c.what;
    }
}

} // namespace
