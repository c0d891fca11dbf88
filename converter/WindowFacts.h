#pragma once

#include <string>

class TForm;

// What a window read from its description holds, as JSON: the form's name, caption, client size
// and text height, and its controls in the order they were created, each with its class, name,
// place and size, text, whether a label sizes itself to its text (its size is then the one the
// description gave, which a toolkit's measure replaces) and, for a control that takes the focus,
// its tab order.
std::string WindowFacts(const TForm& form);
