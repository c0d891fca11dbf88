#pragma once

#include "ProgramLifetime.h"

// The program's entry point as the platform calls it: on Windows the GUI entry with its four
// arguments (instance, previous instance, command line, show command), elsewhere main. The
// program uses none of them. Its body runs through RunProgram, the application object's owner,
// so that the application ends when the body returns.
#if defined(_WIN32)
struct HINSTANCE__;
#define VCL_ENTRY_POINT                                                                            \
    static int vclProgramBody();                                                                   \
    extern "C" int __stdcall wWinMain(HINSTANCE__*, HINSTANCE__*, wchar_t*, int) {                 \
        return RunProgram(vclProgramBody);                                                         \
    }                                                                                              \
    static int vclProgramBody()
#else
#define VCL_ENTRY_POINT                                                                            \
    static int vclProgramBody();                                                                   \
    int main() {                                                                                   \
        return RunProgram(vclProgramBody);                                                         \
    }                                                                                              \
    static int vclProgramBody()
#endif
