#pragma once

// The program's entry point as the platform calls it: on Windows the GUI entry with its four
// arguments (instance, previous instance, command line, show command), elsewhere main. The
// program uses none of them.
#if defined(_WIN32)
struct HINSTANCE__;
#define VCL_ENTRY_POINT                                                                            \
    extern "C" int __stdcall wWinMain(                                                             \
        [[maybe_unused]] HINSTANCE__* hInstance, [[maybe_unused]] HINSTANCE__* hPrevInstance,      \
        [[maybe_unused]] wchar_t* lpCmdLine, [[maybe_unused]] int nCmdShow)
#else
#define VCL_ENTRY_POINT int main()
#endif
