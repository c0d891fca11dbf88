#pragma once

#include "rtl/UnicodeString.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// The message of the exception of class E that action raises; nothing when it raises none.
// Compared with the expected message, nothing fails the test and says so.
template <class E, class Action> std::optional<UnicodeString> RaisedMessage(Action&& action) {
    try {
        action();
    } catch (const E& error) {
        return error.Message;
    }
    return std::nullopt;
}

inline void PrintTo(const UnicodeString& text, std::ostream* out) {
    *out << '"' << text.ToUtf8() << '"';
}
