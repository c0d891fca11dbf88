#pragma once

#include <string_view>

class TComponent;
class TPropertyValue;

// Sets one property read from a window description through the component's property table: the
// value is converted to the type the table gives. False when neither the component's class nor a
// base class has the property; a value of another type, or one the setter refuses, raises
// EReadError.
bool ApplyProperty(TComponent& component, std::string_view name, const TPropertyValue& value);
