#pragma once

// The owner of the program-wide Application. The entry point runs the program through it, so that
// when the program returns, the application object ends: its forms first, then the toolkit
// (Shutdown). A process that the toolkit ends on its own (its display gone) never returns here.
// The program's exit code is its own.
int RunProgram(int (*program)());
