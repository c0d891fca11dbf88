#pragma once

#include "rtl/UnicodeString.h"

// A message's text as a box shows it, whatever its length: a word longer than
// maxMessageLineLength characters is broken into lines of that length (the box wraps its lines
// at spaces, but cannot break a word), and the text is cut, with an ellipsis, where it would
// take more than maxMessageLines lines of that length. With its size so bounded, a box fits every
// screen, its buttons with it. Ordinary messages come back as they are.
UnicodeString FitMessageText(const UnicodeString& text);

constexpr int maxMessageLineLength = 80;
constexpr int maxMessageLines = 20;
