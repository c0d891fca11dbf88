#pragma once

#include "rtl/UnicodeString.h"

// A message's text as a box shows it, whatever its length: lines of at most maxMessageLineLength
// characters (broken at a space where there is one, else inside the word), and at most
// maxMessageLines lines, the last of them an ellipsis when more were left out. With its size so
// bounded, a box fits every screen, its buttons with it.
UnicodeString FitMessageText(const UnicodeString& text);

constexpr int maxMessageLineLength = 80;
constexpr int maxMessageLines = 20;
