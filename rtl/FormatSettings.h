#pragma once

// The number settings every conversion between text and numbers follows. The window layer
// sets them from the user's locale at start-up.
struct TFormatSettings {
    char16_t DecimalSeparator = u'.';
};

extern TFormatSettings FormatSettings;
