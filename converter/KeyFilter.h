#pragma once

#include "rtl/UnicodeString.h"

#include <functional>

// Judges one character typed into a number field before the field sees it: digits and Backspace
// pass; the decimal separator passes while the field holds none yet; Enter moves the focus on and
// passes; every other character is cancelled (set to 0). The field's text is read only when the
// separator is typed.
void FilterKey(char16_t& key, const std::function<UnicodeString()>& fieldText,
               const std::function<void()>& focusNext);
