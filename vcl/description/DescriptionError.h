#pragma once

#include "rtl/Exception.h"

// What a window description asks for that its form cannot be built with (a class, a field, a
// property, a value or a handler), at the line that asks for it.
class EDescriptionError : public Exception {
public:
    EDescriptionError(int line, const UnicodeString& message) : Exception(message), Line(line) {}

    int Line;
};
