#pragma once

#include "Events.h"

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class TComponent;
class TForm;
class TObject;

// What a form class publishes to its window description: the fields its controls are stored in
// and the methods events may be bound to, both found by name.
struct TPublishedField {
    std::string name;
    // Stores the control in the field; false when the control is not of the field's class.
    bool (*assign)(TForm& form, TComponent* control);
};

// A published method made into the event its signature fits, bound to the form it is called on.
template <class Event> using TBindMethod = Event (*)(TForm& form);

struct TPublishedMethod {
    std::string name;
    std::variant<TBindMethod<TNotifyEvent>, TBindMethod<TKeyPressEvent>> bind;
};

struct TPublished {
    std::string className;
    std::vector<TPublishedField> fields;
    std::vector<TPublishedMethod> methods;
};

namespace published_detail {
template <class T> struct Member;
template <class C, class M> struct Member<M C::*> {
    using Class = C;
    using Type = M;
};
} // namespace published_detail

// An entry for a field holding a control: PublishedField<&TForm1::Edit1>("Edit1").
template <auto field> TPublishedField PublishedField(const char* name) {
    using Form = typename published_detail::Member<decltype(field)>::Class;
    using Control = std::remove_pointer_t<typename published_detail::Member<decltype(field)>::Type>;
    return {name, [](TForm& form, TComponent* control) {
                auto* typed = dynamic_cast<Control*>(control);
                if (typed == nullptr) {
                    return false;
                }
                static_cast<Form&>(form).*field = typed;
                return true;
            }};
}

// An entry for a handler method: PublishedMethod<&TForm1::Button1Click>("Button1Click").
template <auto method> TPublishedMethod PublishedMethod(const char* name) {
    using Form = typename published_detail::Member<decltype(method)>::Class;
    using Event = std::function<typename published_detail::Member<decltype(method)>::Type>;
    static_assert(std::is_constructible_v<decltype(TPublishedMethod::bind), TBindMethod<Event>>,
                  "not an event handler's signature");
    return {name, TBindMethod<Event>([](TForm& form) {
                return Event(std::bind_front(method, &static_cast<Form&>(form)));
            })};
}
