#pragma once

#include <string>

// The bytes of a resource embedded in the program; EReadError when there is none of that name.
std::string LoadResource(const std::string& name);
