#pragma once

#include "Events.h"

#include <string>
#include <type_traits>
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

struct TPublishedMethod {
    std::string name;
    // Exactly one of the two is set, after the method's signature.
    TNotifyEvent (*notify)(TForm& form);
    TKeyPressEvent (*keyPress)(TForm& form);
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
template <class> constexpr bool unsupported = false;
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
    using Signature = typename published_detail::Member<decltype(method)>::Type;
    if constexpr (std::is_same_v<Signature, void(TObject*)>) {
        return {name,
                [](TForm& form) -> TNotifyEvent {
                    Form* self = &static_cast<Form&>(form);
                    return [self](TObject* sender) { (self->*method)(sender); };
                },
                nullptr};
    } else if constexpr (std::is_same_v<Signature, void(TObject*, char16_t&)>) {
        return {name, nullptr, [](TForm& form) -> TKeyPressEvent {
                    Form* self = &static_cast<Form&>(form);
                    return [self](TObject* sender, char16_t& key) { (self->*method)(sender, key); };
                }};
    } else {
        static_assert(published_detail::unsupported<Signature>, "not an event handler's signature");
    }
}
