#pragma once

#include <optional>
#include <string>
#include <vector>

// The options the program answers without opening its window: --help prints a short usage and
// --version the title and the version, on standard output. The exit code to end with when one of
// them was given (the first one given is answered); nothing when the window is to open. Any other
// argument is ignored.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments);
