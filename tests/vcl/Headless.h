#pragma once

#include "tests/unit/Raised.h"
#include "vcl/Application.h"
#include "vcl/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace headless {

// The element behind a form, or behind a control placed on a form.
inline Element& ElementOf(const TForm& form) {
    return form.Peer().Native();
}
inline Element& ElementOf(const TControl& control) {
    return control.PlacedPeer()->Native();
}

} // namespace headless

// Every test starts from an in-memory program: no boxes shown or queued, the given resources.
// What a test leaves queued is forgotten after it too, so a test run alone and the same test run
// after others see the same boxes answered.
class HeadlessTest : public testing::Test {
protected:
    void SetUp() override {
        forgetBoxes();
        headless::Application().quitRequested = false;
        headless::Resources() = {{"APPTITLE", readFile(CONVERTER_TITLE)},
                                 {"APPID", readFile(CONVERTER_IDENTITY)},
                                 {"TFORM1", readFile(CONVERTER_WINDOW_DESCRIPTION)}};
        Application->Initialize();
    }
    void TearDown() override { forgetBoxes(); }

    // The backend keeps each queued answer until a box takes it, and has no other way to drop
    // one: boxes that nobody sees take them, up to the first box that is closed as Escape closes
    // it, with the answer no test queues.
    static void forgetBoxes() {
        constexpr int noAnswer = std::numeric_limits<int>::min();
        headless::WhileBoxOpen(nullptr);
        while (TheBackend().MessageBoxes().Show({}, {}, MessageIcon::None, {}, noAnswer) !=
               noAnswer) {
        }
        headless::ShownBoxes().clear();
    }

    static std::string readFile(const char* path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};
