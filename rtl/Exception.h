#pragma once

#include "UnicodeString.h"

#include <exception>
#include <string>

// The base of every error the program raises itself. Its message is what the user is shown.
class Exception : public std::exception {
public:
    explicit Exception(const UnicodeString& message) : Message(message) {}

    // The message in UTF-8, made afresh so that it follows changes to Message.
    const char* what() const noexcept override {
        utf8_ = Message.ToUtf8();
        return utf8_.c_str();
    }

    UnicodeString Message;

private:
    mutable std::string utf8_;
};

// Text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A value beyond the range of the type it has to fit in.
class EOverflow : public Exception {
public:
    using Exception::Exception;
};
