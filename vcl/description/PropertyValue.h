#pragma once

#include "rtl/UnicodeString.h"
#include "vcl/ReadError.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

// One value as a window description writes it: a number, a text, a name (true, clBtnFace,
// Edit1KeyPress) or a set of names. What it stands for is up to the property's row, which asks
// for it as the type it takes.
class TPropertyValue {
public:
    struct Name {
        std::string text;
    };
    using SetMembers = std::vector<std::string>;
    using Written = std::variant<long long, UnicodeString, Name, SetMembers>;

    explicit TPropertyValue(Written value) : value_(std::move(value)) {}

    // Each accessor raises EReadError when the value is of another kind or out of range.
    int AsInteger() const;
    const UnicodeString& AsString() const;
    bool AsBoolean() const;
    // The index of the name among the allowed names, which it must be one of.
    std::size_t AsOneOf(std::span<const char* const> allowed) const;
    // The set as bits, bit i for allowed[i]; each member must be one of the allowed names.
    std::uint64_t AsSetOf(std::span<const char* const> allowed) const;
    // The name of the form's method an event is to call.
    const std::string& AsHandlerName() const;

private:
    // The value as the alternative T; else EReadError saying what was expected.
    template <class T> const T& as(const char16_t* expected) const;

    Written value_;
};
