#pragma once

#include <string>
#include <vector>

// The owner of the program-wide Application. The entry point runs the program through it, so that
// when the program returns, the application object ends: its forms first, then the toolkit
// (Shutdown). A process that the toolkit ends on its own (its display gone) never returns here.
// The program's exit code is its own.
int RunProgram(int (*program)(), std::vector<std::string> arguments = {});

// The arguments the program was started with, after its own name, while RunProgram runs it.
const std::vector<std::string>& ProgramArguments();
