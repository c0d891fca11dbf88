// A build step: reads the window's description with the program's own reader, on the in-memory
// backend, and fails the build on any error, which names the line. A broken description is thus
// found when the program is built, never when a user starts it.
//   check_window_description FILE
#include "Unit1.h"

#include "vcl/description/FormReader.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: check_window_description FILE\n", stderr);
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
    } catch (const Exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.Message.ToUtf8().c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
