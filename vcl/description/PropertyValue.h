#pragma once

#include "rtl/UnicodeString.h"
#include "vcl/Events.h"
#include "vcl/ReadError.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// One value of a window description: a number, a text, a name (true, false, clBtnFace), a set
// of names, or a handler: a form's method, already bound to the form.
class TPropertyValue {
public:
    static TPropertyValue Integer(long long value);
    static TPropertyValue String(const UnicodeString& value);
    static TPropertyValue Identifier(const std::string& value);
    static TPropertyValue Set(std::vector<std::string> members);
    // A handler has exactly one of the two forms; name is the method's.
    static TPropertyValue Handler(const std::string& name, TNotifyEvent notify,
                                  TKeyPressEvent keyPress);

    // Each accessor raises EReadError when the value is of another kind or out of range.
    int AsInteger() const;
    UnicodeString AsString() const;
    bool AsBoolean() const;
    const std::string& AsIdentifier() const;
    const std::vector<std::string>& AsSet() const;
    // The index of the identifier among the allowed names, which it must be one of.
    std::size_t AsOneOf(std::span<const char* const> allowed) const;
    // The set as bits, bit i for allowed[i]; each member must be one of the allowed names.
    std::uint64_t AsSetOf(std::span<const char* const> allowed) const;
    TNotifyEvent AsNotifyEvent() const;
    TKeyPressEvent AsKeyPressEvent() const;

private:
    enum class Kind { Integer, String, Identifier, Set, Handler };
    Kind kind_ = Kind::Integer;
    long long integer_ = 0;
    UnicodeString string_;
    std::string identifier_;
    std::vector<std::string> set_;
    TNotifyEvent notify_;
    TKeyPressEvent keyPress_;
};
