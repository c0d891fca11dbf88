#pragma once

#include <string>

// A piece of text said `times` times over: the long and many-lined inputs of the tests.
inline std::u16string Repeated(const std::u16string& piece, int times) {
    std::u16string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}
