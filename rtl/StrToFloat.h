#pragma once

#include "Extended.h"
#include "UnicodeString.h"

// Converts a decimal number in the user's notation (FormatSettings.DecimalSeparator) to the
// nearest Extended value. Accepted: blanks (space, tab) at either end, an optional sign, ASCII
// digits with at most one decimal separator and at least one digit, an optional exponent
// (e or E, an optional sign, digits). Anything else raises EConvertError, as does a number
// beyond the range of Extended; numbers too small for it become the nearest value, zero included.
// The error's message quotes the text as QuotedValue shows it: pasted text cannot disturb it.
Extended StrToFloat(const UnicodeString& text);
