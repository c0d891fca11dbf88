#include "PropertyValue.h"

#include <algorithm>
#include <climits>

namespace {

// The index of name among the allowed names; allowed.size() when it is none of them.
std::size_t indexOf(const std::string& name, std::span<const char* const> allowed) {
    return static_cast<std::size_t>(
        std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return name == a; }) -
        allowed.begin());
}

} // namespace

template <class T> const T& TPropertyValue::as(const char16_t* expected) const {
    const T* value = std::get_if<T>(&value_);
    if (value == nullptr) {
        throw EReadError(UnicodeString(u"ожидается ") + expected);
    }
    return *value;
}

int TPropertyValue::AsInteger() const {
    const long long value = as<long long>(u"целое число");
    if (value < INT_MIN || value > INT_MAX) {
        throw EReadError(u"число вне допустимого диапазона");
    }
    return static_cast<int>(value);
}

const UnicodeString& TPropertyValue::AsString() const {
    return as<UnicodeString>(u"текст в кавычках");
}

// The index is 0 for true and 1 for false. The comparison is exact, so True with a capital is
// refused.
bool TPropertyValue::AsBoolean() const {
    static constexpr const char* names[] = {"true", "false"};
    return AsOneOf(names) == 0;
}

std::size_t TPropertyValue::AsOneOf(std::span<const char* const> allowed) const {
    const std::string& name = as<Name>(u"имя").text;
    const std::size_t index = indexOf(name, allowed);
    if (index == allowed.size()) {
        throw EReadError(u"недопустимое значение «" + UnicodeString::FromUtf8(name) + u"»");
    }
    return index;
}

std::uint64_t TPropertyValue::AsSetOf(std::span<const char* const> allowed) const {
    std::uint64_t members = 0;
    for (const auto& member : as<SetMembers>(u"множество в квадратных скобках")) {
        const std::size_t index = indexOf(member, allowed);
        if (index == allowed.size()) {
            throw EReadError(u"недопустимый элемент множества «" + UnicodeString::FromUtf8(member) +
                             u"»");
        }
        members |= std::uint64_t(1) << index;
    }
    return members;
}

const std::string& TPropertyValue::AsHandlerName() const {
    return as<Name>(u"имя обработчика").text;
}
