/*
 * Implements a value tagged with its kind. The static functions set the kind and the fields
 * belonging to it, and the accessors check the kind before they read those fields. The accessors
 * for booleans and enumerated names go through AsIdentifier, and the one for set bits goes through
 * AsSet, so they share the same kind checks. Errors are raised as EReadError without a line, which
 * the form reader adds.
 */
#include "PropertyValue.h"

#include <algorithm>
#include <climits>

namespace {

// expected completes the message and is UTF-8 text.
[[noreturn]] void wrongKind(const char* expected) {
    throw EReadError(UnicodeString(u"ожидается ") + UnicodeString::FromUtf8(expected));
}

// The index of name among the allowed names; allowed.size() when it is none of them.
std::size_t indexOf(const std::string& name, std::span<const char* const> allowed) {
    return static_cast<std::size_t>(
        std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return name == a; }) -
        allowed.begin());
}

} // namespace

// Takes the wide type without a check, so the range error comes from AsInteger, when the number is
// used.
TPropertyValue TPropertyValue::Integer(long long value) {
    TPropertyValue v;
    v.kind_ = Kind::Integer;
    v.integer_ = value;
    return v;
}

TPropertyValue TPropertyValue::String(const UnicodeString& value) {
    TPropertyValue v;
    v.kind_ = Kind::String;
    v.string_ = value;
    return v;
}

TPropertyValue TPropertyValue::Identifier(const std::string& value) {
    TPropertyValue v;
    v.kind_ = Kind::Identifier;
    v.identifier_ = value;
    return v;
}

TPropertyValue TPropertyValue::Set(std::vector<std::string> members) {
    TPropertyValue v;
    v.kind_ = Kind::Set;
    v.set_ = std::move(members);
    return v;
}

// The name is kept for the error message of the event accessors. The kind is Handler, so
// AsIdentifier refuses the value although identifier_ is filled.
TPropertyValue TPropertyValue::Handler(const std::string& name, TNotifyEvent notify,
                                       TKeyPressEvent keyPress) {
    TPropertyValue v;
    v.kind_ = Kind::Handler;
    v.identifier_ = name;
    v.notify_ = std::move(notify);
    v.keyPress_ = std::move(keyPress);
    return v;
}

int TPropertyValue::AsInteger() const {
    if (kind_ != Kind::Integer) {
        wrongKind("целое число");
    }
    // Compared as long long before the cast: 3000000000 is refused here and not cut down to some
    // other int.
    if (integer_ < INT_MIN || integer_ > INT_MAX) {
        throw EReadError(u"число вне допустимого диапазона");
    }
    return static_cast<int>(integer_);
}

UnicodeString TPropertyValue::AsString() const {
    if (kind_ != Kind::String) {
        wrongKind("текст в кавычках");
    }
    return string_;
}

// The index is 0 for true and 1 for false. The comparison is exact, so True with a capital is
// refused.
bool TPropertyValue::AsBoolean() const {
    static constexpr const char* names[] = {"true", "false"};
    return AsOneOf(names) == 0;
}

// The reference points into this value and is valid only as long as it lives; the same goes for
// AsSet.
const std::string& TPropertyValue::AsIdentifier() const {
    if (kind_ != Kind::Identifier) {
        wrongKind("имя");
    }
    return identifier_;
}

const std::vector<std::string>& TPropertyValue::AsSet() const {
    if (kind_ != Kind::Set) {
        wrongKind("множество в квадратных скобках");
    }
    return set_;
}

// Raises first when the value is not a name at all, then when the name is not in the list, so the
// returned index is always within allowed.
std::size_t TPropertyValue::AsOneOf(std::span<const char* const> allowed) const {
    const std::string& name = AsIdentifier();
    const std::size_t index = indexOf(name, allowed);
    if (index == allowed.size()) {
        throw EReadError(u"недопустимое значение «" + UnicodeString::FromUtf8(name) + u"»");
    }
    return index;
}

// With fsBold, fsItalic, fsUnderline and fsStrikeOut allowed, [fsBold, fsUnderline] gives bits 0
// and 2, that is 1 + 4 = 5. An empty set gives 0, and a repeated member sets the same bit again.
// The list may hold at most 64 names, one for each bit.
std::uint64_t TPropertyValue::AsSetOf(std::span<const char* const> allowed) const {
    std::uint64_t members = 0;
    for (const auto& member : AsSet()) {
        const std::size_t index = indexOf(member, allowed);
        if (index == allowed.size()) {
            throw EReadError(u"недопустимый элемент множества «" + UnicodeString::FromUtf8(member) +
                             u"»");
        }
        members |= std::uint64_t(1) << index;
    }
    return members;
}

namespace {

// Used when the method exists but has the other signature; expected spells out the one the event
// needs.
[[noreturn]] void wrongHandler(const std::string& name, const char* expected) {
    throw EReadError(u"обработчик «" + UnicodeString::FromUtf8(name) +
                     u"» не подходит к событию: ожидается " + UnicodeString::FromUtf8(expected));
}

} // namespace

TNotifyEvent TPropertyValue::AsNotifyEvent() const {
    if (kind_ != Kind::Handler) {
        wrongKind("имя обработчика");
    }
    // An empty function means that the method was not published in the notify form.
    if (!notify_) {
        wrongHandler(identifier_, "метод (TObject* Sender)");
    }
    return notify_;
}

// The counterpart of AsNotifyEvent: the kind is checked first, then whether the key press form was
// supplied.
TKeyPressEvent TPropertyValue::AsKeyPressEvent() const {
    if (kind_ != Kind::Handler) {
        wrongKind("имя обработчика");
    }
    if (!keyPress_) {
        wrongHandler(identifier_, "метод (TObject* Sender, char16_t& Key)");
    }
    return keyPress_;
}
