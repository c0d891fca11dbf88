#pragma once

#include "rtl/FormatSettings.h"

// Sets the decimal separator for one test and puts the previous one back afterwards.
class DecimalSeparator {
public:
    explicit DecimalSeparator(char16_t separator) : previous_(FormatSettings.DecimalSeparator) {
        FormatSettings.DecimalSeparator = separator;
    }
    ~DecimalSeparator() { FormatSettings.DecimalSeparator = previous_; }
    DecimalSeparator(const DecimalSeparator&) = delete;
    DecimalSeparator& operator=(const DecimalSeparator&) = delete;

private:
    char16_t previous_;
};
