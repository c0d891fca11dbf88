#pragma once

#include <string>

// While the program runs it holds a named mutex, Local\<id>.running (id: the program's launcher
// id), by which its installer and uninstaller find it before they touch a file and ask the user to
// close it. The system lets go of it when the process ends, however it ends.
void HoldRunningMark(const std::string& id);
