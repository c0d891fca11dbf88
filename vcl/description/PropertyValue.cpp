#include "PropertyValue.h"

#include <algorithm>
#include <climits>

namespace {

[[noreturn]] void wrongKind(const char* expected) {
    throw EReadError(UnicodeString(u"ожидается ") + UnicodeString::FromUtf8(expected));
}

bool isAllowed(const std::string& name, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return name == a; });
}

} // namespace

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

bool TPropertyValue::AsBoolean() const {
    return AsOneOf({"true", "false"}) == "true";
}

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

const std::string& TPropertyValue::AsOneOf(std::initializer_list<const char*> allowed) const {
    const std::string& name = AsIdentifier();
    if (!isAllowed(name, allowed)) {
        throw EReadError(u"недопустимое значение «" + UnicodeString::FromUtf8(name) + u"»");
    }
    return name;
}

const std::vector<std::string>&
TPropertyValue::AsSetOf(std::initializer_list<const char*> allowed) const {
    for (const auto& member : AsSet()) {
        if (!isAllowed(member, allowed)) {
            throw EReadError(u"недопустимый элемент множества «" + UnicodeString::FromUtf8(member) +
                             u"»");
        }
    }
    return set_;
}

namespace {

[[noreturn]] void wrongHandler(const std::string& name, const char* expected) {
    throw EReadError(u"обработчик «" + UnicodeString::FromUtf8(name) +
                     u"» не подходит к событию: ожидается " + UnicodeString::FromUtf8(expected));
}

} // namespace

TNotifyEvent TPropertyValue::AsNotifyEvent() const {
    if (kind_ != Kind::Handler) {
        wrongKind("имя обработчика");
    }
    if (!notify_) {
        wrongHandler(identifier_, "метод (TObject* Sender)");
    }
    return notify_;
}

TKeyPressEvent TPropertyValue::AsKeyPressEvent() const {
    if (kind_ != Kind::Handler) {
        wrongKind("имя обработчика");
    }
    if (!keyPress_) {
        wrongHandler(identifier_, "метод (TObject* Sender, char16_t& Key)");
    }
    return keyPress_;
}
