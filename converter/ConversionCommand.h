#pragma once

#include "ConverterView.h"

// Reads price and rate from the view, and either asks for the missing input or writes the
// result line "<price>$ = <amount> руб.". Conversion errors (EConvertError, EOverflow) leave it
// uncaught, with the result line untouched.
void RunConversion(ConverterView& view);
