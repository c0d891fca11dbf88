/*
 * Throws exceptions with extreme texts through Dispatch and checks that the message box each one
 * opens, with its first button, stays within the usable part of the screen.
 */
#include "WindowFixture.h"
#include "tests/unit/Repeated.h"

#include "vcl/Dispatch.h"

#include <string>

namespace {

class MessageBoxSizeTest : public WindowFixture {};

TEST_F(MessageBoxSizeTest, EveryBoxFitsItsScreenWithItsButton) {
    // Line breaks alone stretch the height; 32767 digits stretch the width, with no space to wrap
    // at.
    const std::u16string texts[] = {
        std::u16string(32767, u'\n'),
        std::u16string(32767, u'1'),
        Repeated(u"Длинный текст без конца и края, ", 125),
        Repeated(u"a\n", 200),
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
