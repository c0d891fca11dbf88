#pragma once

#include "rtl/Set.h"
#include "rtl/UnicodeString.h"

// Colours are the system's: the backend maps them to the toolkit's palette.
enum class TColor { clBtnFace, clWindowText, clWindow };

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// Character sets of a font. The system's headers name the same values as macros, so ours are
// scoped.
enum class TFontCharset { Default = 1 };

// A font as the window description gives it. A negative Height is the character height in
// pixels at 96 pixels per inch, without the internal leading.
struct TFont {
    UnicodeString Name = u"Tahoma";
    int Height = -11;
    TColor Color = TColor::clWindowText;
    TFontCharset Charset = TFontCharset::Default;
    TFontStyles Style;
};
