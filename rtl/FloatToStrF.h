#pragma once

#include "Extended.h"
#include "UnicodeString.h"

enum TFloatFormat { ffGeneral = 0 };

// Formats value in the general format: rounded to Precision (1..18) significant digits, ties
// away from zero, trailing zeros removed, FormatSettings.DecimalSeparator only before a fraction.
// Plain notation while the rounded value has at most Precision digits before the point and is at
// least 0.00001 in magnitude; otherwise scientific, "1.5E+07", with at least Digits (0..4)
// exponent digits. Non-finite values are "INF", "-INF" and "NAN".
UnicodeString FloatToStrF(const Extended& value, TFloatFormat format, int precision, int digits);
