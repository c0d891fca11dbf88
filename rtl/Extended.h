#pragma once

// The widest floating-point type of the platform: the x87 80-bit format on x86. Numbers are read
// into it and formatted from it.
using Extended = long double;
