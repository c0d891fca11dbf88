#pragma once

#include "rtl/UnicodeString.h"

#include <string>

// How the program ends when the toolkit ends it: Qt stops the process itself when it cannot
// reach the display (by a fatal message) or loses it (by a warning, then exit or _exit, from
// whichever of its threads found out). Either way the user gets one Russian line under the
// program's title on standard error, and the process ends as a program that could not do its work
// ends, with exit code 1 and no core file. The toolkit's other messages are notes for its
// developers, in English: they are left out.
// startupFailure says, in Russian, why no display could be opened, should the toolkit stop while
// it starts.
void InstallToolkitExitHandlers(const UnicodeString& title, const std::string& startupFailure);

// While one of these lives, the message loop runs: the display can be lost, not just missing.
class RunningMessageLoop {
public:
    RunningMessageLoop();
    ~RunningMessageLoop();
    RunningMessageLoop(const RunningMessageLoop&) = delete;
    RunningMessageLoop& operator=(const RunningMessageLoop&) = delete;
};
