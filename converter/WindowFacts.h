#pragma once

#include <string>

class TForm;

// What a window read from its description holds, as JSON: the form's name, class, caption and
// client size, and its controls in the order they were created, each with its class, name,
// place, text and, for a control that takes the focus, its tab order. A label that sizes itself
// to its text has no size until a toolkit measures it, so it gives none.
std::string WindowFacts(const TForm& form);
