#pragma once

#include "rtl/UnicodeString.h"

#include <vector>

// The toolkit's side of message boxes: a modal box, plain text only, owned by the active window.
enum class MessageIcon { None, Information, Warning, Error, Question };

struct MessageButton {
    UnicodeString caption;
    int result;
};

// Returns the result of the button pressed, or escapeResult when the box is closed otherwise.
int ShowMessageBox(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
                   const std::vector<MessageButton>& buttons, int escapeResult);
