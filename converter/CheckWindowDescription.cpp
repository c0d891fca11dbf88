// A build step: reads the window's description with the program's own reader, on the in-memory
// backend, and fails the build on any error, which names the line. A broken description is thus
// found when the program is built, never when a user starts it.
//   check_window_description FILE [FACTS]
// With FACTS it also writes there, as JSON, what the reader made of the description: the form's
// caption and client size, and each control's class, name, place, size, text and tab order, in
// the order they were created. The tests take the window's captions and rectangles from there.
#include "Unit1.h"
#include "WindowFacts.h"

#include "vcl/description/FormReader.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: check_window_description FILE [FACTS]\n", stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        TForm1 form(nullptr);
        ReadWindowDescription(form, TForm1::Published(), text.str(), "TFORM1");
        if (argc == 3) {
            std::ofstream facts(argv[2], std::ios::binary | std::ios::trunc);
            facts << WindowFacts(form);
            if (!facts.flush()) {
                std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
                return 1;
            }
        }
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.Message.ToUtf8().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
