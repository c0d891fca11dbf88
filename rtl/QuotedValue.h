#pragma once

#include "UnicodeString.h"

// Text from outside (a pasted value, say) as a message shows it between its quotation marks:
// on one line, with control characters as visible symbols (U+2400-U+2421, U+2424), unable to
// reorder the words around it (bidirectional formatting characters become U+FFFD, and a value
// that holds anything beyond Latin and Cyrillic letters, digits and punctuation is isolated
// between U+2068 and U+2069), and shortened with an ellipsis in the middle when longer than
// maxQuotedLength characters. Ordinary values come back as they are.
UnicodeString QuotedValue(const UnicodeString& value);

constexpr int maxQuotedLength = 32;
