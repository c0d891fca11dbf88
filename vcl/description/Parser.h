#pragma once

#include "Lexer.h"

#include <string>
#include <vector>

// A window description as written, before anything is created from it.
struct Property {
    std::string name;
    int line;
    Token value;                         // unless a set
    std::vector<std::string> setMembers; // when value.text is "["
};

struct Object {
    std::string className;
    std::string name;
    int line;
    std::vector<Property> properties;
    std::vector<Object> children;
};

// Reads a whole description: one form holding controls. Raises ESyntaxError.
Object ParseWindowDescription(const std::string& text);
