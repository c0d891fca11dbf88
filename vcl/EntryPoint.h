#pragma once

#include "ProgramLifetime.h"

// The program's entry point as the platform calls it: on Windows the GUI entry with its four
// arguments (instance, previous instance, command line, show command), of which the program uses
// none (a program of the window subsystem has no console to answer options on); elsewhere main,
// whose arguments after the program's name the program finds in ProgramArguments. Its body runs
// through RunProgram, the application object's owner, so that the application ends when the body
// returns.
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
    int main(int argc, char** argv) {                                                              \
        return RunProgram(vclProgramBody, {argv + (argc > 0 ? 1 : 0), argv + argc});               \
    }                                                                                              \
    static int vclProgramBody()
#endif
