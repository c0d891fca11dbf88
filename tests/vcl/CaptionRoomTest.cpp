#include "Headless.h"

#include "vcl/StdCtrls.h"

#include <string>
#include <vector>

namespace {

// A caption that sizes itself to its text is shown whole: where its font makes it wider than the
// window was laid out for, the window widens to hold it, keeping the margin it leaves to the
// right of its other controls. A fixed box keeps cutting its text instead.
struct Room {
    const char* name;
    int clientWidth;
    int captionLetters; // the in-memory backend gives each letter 6 pixels
    bool autoSize;
    bool otherControl; // an edit from 100 to 180
    int widthShown;
};

TEST_F(HeadlessTest, AWindowWidensToHoldACaptionThatDoesNotFit) {
    const Room rooms[] = {
        {"a caption that fits", 200, 10, true, true, 200},
        {"a caption that just fits", 200, 31, true, true, 200},
        {"a caption one letter too long", 200, 32, true, true, 202 + 20},
        {"a caption too long, alone", 200, 40, true, false, 250},
        {"a fixed box too long", 200, 40, false, true, 200},
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.name);
        TForm form(nullptr);
        form.SetClientSize(room.clientWidth, 100);
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->SetBounds(10, 12, 40, 13);
        label->SetAutoSize(room.autoSize);
        label->SetText(
            UnicodeString(std::u16string(static_cast<std::size_t>(room.captionLetters), u'ж')));
        if (room.otherControl) {
            auto* edit = new TEdit(&form);
            edit->SetParent(&form);
            edit->SetBounds(100, 40, 80, 20);
        }
        form.Show();
        EXPECT_EQ(form.ClientWidth(), room.widthShown);
        EXPECT_EQ(form.ClientHeight(), 100);
    }
}

} // namespace
