#pragma once

#include "tests/unit/Raised.h"
#include "vcl/Application.h"
#include "vcl/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <fstream>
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
class HeadlessTest : public testing::Test {
protected:
    void SetUp() override {
        headless::ShownBoxes().clear();
        headless::Application().quitRequested = false;
        headless::Resources() = {{"APPTITLE", "Конвертер"},
                                 {"APPID", readFile(CONVERTER_IDENTITY)},
                                 {"TFORM1", readFile(CONVERTER_WINDOW_DESCRIPTION)}};
        Application->Initialize();
    }

    static std::string readFile(const char* path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
};
