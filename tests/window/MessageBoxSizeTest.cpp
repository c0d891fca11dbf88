#include "WindowFixture.h"

#include "vcl/Dispatch.h"

#include <string>

namespace {

std::u16string repeated(const std::u16string& piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

class MessageBoxSizeTest : public WindowFixture {};

TEST_F(MessageBoxSizeTest, EveryBoxFitsItsScreenWithItsButton) {
    const std::u16string texts[] = {
        std::u16string(32767, u'\n'),
        std::u16string(32767, u'1'),
        repeated(u"Длинный текст без конца и края, ", 125),
        repeated(u"a\n", 200),
    };
    for (const auto& text : texts) {
        const auto box = whileBoxOpen([&] { Dispatch(nullptr, [&] { throw Exception(text); }); });
        ASSERT_TRUE(box.has_value());
        EXPECT_TRUE(box->screen.contains(box->frame))
            << box->frame.width() << "x" << box->frame.height() << " on " << box->screen.width()
            << "x" << box->screen.height();
        EXPECT_TRUE(box->frame.contains(box->firstButton));
    }
}

} // namespace
