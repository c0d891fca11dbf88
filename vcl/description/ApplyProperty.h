#pragma once

#include <string_view>

class TComponent;
class TForm;
class TPropertyValue;
struct TPublished;

// Sets one property read from a window description through the component's property table: the
// table's row says what the value must be, and an event's value names one of the methods the
// form publishes, bound to the form. False when neither the component's class nor a base class
// has the property; a value of another type, or one the setter refuses, raises EReadError.
bool ApplyProperty(TComponent& component, std::string_view name, const TPropertyValue& value,
                   TForm& form, const TPublished& published);
