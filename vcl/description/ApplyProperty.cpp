/*
 * Finds the row for a property name in the component's class table and lets the type stored in
 * that row choose both the conversion and the setter. The value is converted before the setter is
 * called, so a value of the wrong kind raises with the component unchanged.
 */
#include "ApplyProperty.h"

#include "PropertyValue.h"
#include "vcl/Classes.h"
#include "vcl/PropertyTable.h"

namespace {

// Merges the lambdas' call operators into one overload set, from which std::visit picks by the
// row's type.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

bool ApplyProperty(TComponent& component, std::string_view name, const TPropertyValue& value) {
    const PropertyRow* row = FindProperty(component.ClassProperties(), name);
    // A row marked AbsentType gives the same answer as no row at all.
    if (row == nullptr || std::holds_alternative<AbsentType>(row->type)) {
        return false;
    }
    TComponent& c = component;
    // std::visit must be able to call the visitor for every alternative, so AbsentType needs its
    // empty lambda although the check above has already returned for it.
    std::visit(Overloaded{
                   [&](const IntegerType& type) { type.set(c, value.AsInteger()); },
                   [&](const StringType& type) { type.set(c, value.AsString()); },
                   [&](const BooleanType& type) { type.set(c, value.AsBoolean()); },
                   [&](const OneOfType& type) { type.set(c, value.AsOneOf(type.names)); },
                   [&](const SetOfType& type) { type.set(c, value.AsSetOf(type.names)); },
                   [&](const NotifyEventType& type) { type.set(c, value.AsNotifyEvent()); },
                   [&](const KeyPressEventType& type) { type.set(c, value.AsKeyPressEvent()); },
                   [](const AbsentType&) {},
               },
               row->type);
    return true;
}
