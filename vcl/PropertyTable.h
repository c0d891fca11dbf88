#pragma once

#include "Events.h"
#include "rtl/Set.h"
#include "rtl/UnicodeString.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

class TComponent;

// What a window description may set on a class, declared in a small table beside the class: one
// row per property, with its name as the description writes it, the type of its value and the
// setter. The description's reader converts a value to the row's type and hands it to the setter,
// which never sees a value of another type.

struct IntegerType {
    void (*set)(TComponent&, int);
};
struct StringType {
    void (*set)(TComponent&, const UnicodeString&);
};
struct BooleanType {
    void (*set)(TComponent&, bool);
};
// One of the names; the setter gets its index.
struct OneOfType {
    std::span<const char* const> names;
    void (*set)(TComponent&, std::size_t index);
};
// A set of the names; the setter gets bit i for names[i].
struct SetOfType {
    std::span<const char* const> names;
    void (*set)(TComponent&, std::uint64_t members);
};
// An event: the value names one of the form's published methods, whose signature must fit it.
template <class Event> struct EventType { void (*set)(TComponent&, Event); };
// A property of the base class that this class does not have: a description may not set it.
struct AbsentType {};

using PropertyType = std::variant<IntegerType, StringType, BooleanType, OneOfType, SetOfType,
                                  EventType<TNotifyEvent>, EventType<TKeyPressEvent>, AbsentType>;

struct PropertyRow {
    const char* name;
    PropertyType type;
};

// A class's rows and its base class's table, whose properties the class has too unless a row of
// its own, of the same name, changes or removes one.
struct PropertyTable {
    const PropertyTable* base;
    std::span<const PropertyRow> rows;
};

// The nearest row of that name: the class's own, else its base classes', nearest first; nullptr
// when no table has one.
const PropertyRow* FindProperty(const PropertyTable& table, std::string_view name);

// The names a description writes for the values of an enumeration a property takes, each with its
// value: specialised beside the names (ValueNames.h) as
//   static constexpr NamedValue<E> values[] = {{"name", value}, ...};
template <class E> struct NamedValue {
    const char* name;
    E value;
};
template <class E> struct ValueNames;

namespace property_detail {
template <class E> constexpr auto namesOf() {
    constexpr auto& values = ValueNames<E>::values;
    std::array<const char*, std::size(values)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = values[i].name;
    }
    return names;
}
template <class E> inline constexpr auto names = namesOf<E>();
} // namespace property_detail

// Makes the rows of class C's table from setters that take a C and the value already converted,
// and the table itself, chained to the table of C's base class Base:
//   using Edit = PropertiesOf<TEdit, TWinControl>;
//   constexpr PropertyRow rows[] = {
//       Edit::Boolean<[](TEdit& edit, bool on) { edit.NumbersOnly = on; }>("NumbersOnly")};
//   constinit const PropertyTable TEdit::Properties = Edit::Table(rows);
// A row's setter is only ever called on a C: the reader reaches C's table from a C or from a
// class derived from C.
template <class C, class Base> struct PropertiesOf {
    static_assert(std::is_base_of_v<Base, C>);

    static constexpr PropertyTable Table(std::span<const PropertyRow> rows) {
        return {&Base::Properties, rows};
    }

    template <void (*set)(C&, int)> static constexpr PropertyRow Integer(const char* name) {
        return {name, IntegerType{[](TComponent& c, int value) { set(self(c), value); }}};
    }
    template <void (*set)(C&, const UnicodeString&)>
    static constexpr PropertyRow String(const char* name) {
        return {name,
                StringType{[](TComponent& c, const UnicodeString& value) { set(self(c), value); }}};
    }
    template <void (*set)(C&, bool)> static constexpr PropertyRow Boolean(const char* name) {
        return {name, BooleanType{[](TComponent& c, bool value) { set(self(c), value); }}};
    }
    template <class E, void (*set)(C&, E)> static constexpr PropertyRow OneOf(const char* name) {
        return {name, OneOfType{property_detail::names<E>, [](TComponent& c, std::size_t index) {
                                    set(self(c), ValueNames<E>::values[index].value);
                                }}};
    }
    template <class E, void (*set)(C&, TSet<E>)>
    static constexpr PropertyRow SetOf(const char* name) {
        static_assert(std::size(ValueNames<E>::values) <= 64, "a set holds at most 64 members");
        return {name, SetOfType{property_detail::names<E>, [](TComponent& c, std::uint64_t bits) {
                                    TSet<E> members;
                                    for (std::size_t i = 0; i < std::size(ValueNames<E>::values);
                                         ++i) {
                                        if ((bits >> i & 1) != 0) {
                                            members.Include(ValueNames<E>::values[i].value);
                                        }
                                    }
                                    set(self(c), members);
                                }}};
    }
    template <void (*set)(C&, TNotifyEvent)>
    static constexpr PropertyRow NotifyEvent(const char* name) {
        return event<TNotifyEvent, set>(name);
    }
    template <void (*set)(C&, TKeyPressEvent)>
    static constexpr PropertyRow KeyPressEvent(const char* name) {
        return event<TKeyPressEvent, set>(name);
    }
    static constexpr PropertyRow Absent(const char* name) { return {name, AbsentType{}}; }

private:
    static C& self(TComponent& component) { return static_cast<C&>(component); }

    template <class Event, void (*set)(C&, Event)>
    static constexpr PropertyRow event(const char* name) {
        return {name, EventType<Event>{
                          [](TComponent& c, Event handler) { set(self(c), std::move(handler)); }}};
    }
};
