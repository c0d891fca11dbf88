#include "ApplyProperty.h"

#include "PropertyValue.h"
#include "vcl/Classes.h"
#include "vcl/PropertyTable.h"
#include "vcl/Published.h"

#include <algorithm>
#include <type_traits>

namespace {

// Merges the lambdas' call operators into one overload set, from which std::visit picks by the
// row's type.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

UnicodeString utf8(const std::string& text) {
    return UnicodeString::FromUtf8(text);
}

// The signature of the methods an event may call, as the error names it.
const char16_t* signatureOf(std::type_identity<TNotifyEvent>) {
    return u"метод (TObject* Sender)";
}
const char16_t* signatureOf(std::type_identity<TKeyPressEvent>) {
    return u"метод (TObject* Sender, char16_t& Key)";
}

// The form's published method that the value names, as the event Event.
template <class Event>
Event boundHandler(const TPropertyValue& value, TForm& form, const TPublished& published) {
    const std::string& name = value.AsHandlerName();
    const auto method = std::find_if(published.methods.begin(), published.methods.end(),
                                     [&](const TPublishedMethod& m) { return m.name == name; });
    if (method == published.methods.end()) {
        throw EReadError(u"у класса " + utf8(published.className) + u" нет обработчика «" +
                         utf8(name) + u"»");
    }
    const auto* bind = std::get_if<TBindMethod<Event>>(&method->bind);
    if (bind == nullptr) {
        throw EReadError(u"обработчик «" + utf8(name) + u"» не подходит к событию: ожидается " +
                         signatureOf(std::type_identity<Event>()));
    }
    return (*bind)(form);
}

} // namespace

bool ApplyProperty(TComponent& component, std::string_view name, const TPropertyValue& value,
                   TForm& form, const TPublished& published) {
    const PropertyRow* row = FindProperty(component.ClassProperties(), name);
    if (row == nullptr || std::holds_alternative<AbsentType>(row->type)) {
        return false;
    }
    TComponent& c = component;
    std::visit(Overloaded{
                   [&](const IntegerType& type) { type.set(c, value.AsInteger()); },
                   [&](const StringType& type) { type.set(c, value.AsString()); },
                   [&](const BooleanType& type) { type.set(c, value.AsBoolean()); },
                   [&](const OneOfType& type) { type.set(c, value.AsOneOf(type.names)); },
                   [&](const SetOfType& type) { type.set(c, value.AsSetOf(type.names)); },
                   [&]<class Event>(const EventType<Event>& type) {
                       type.set(c, boundHandler<Event>(value, form, published));
                   },
                   [](const AbsentType&) {},
               },
               row->type);
    return true;
}
