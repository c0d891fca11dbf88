#pragma once

#include "Extended.h"

// Single-precision values that never silently become infinite: a value beyond the single range
// raises EOverflow instead of turning into INF.

// Rounds to the nearest single-precision value.
float ToSingle(const Extended& value);

// The exact product of two single-precision values, rounded once to single precision.
float SingleProduct(float a, float b);
