#pragma once

#include "vcl/contract/Graphics.h"

#include <QFont>

// The toolkit's font for ours. Tahoma, where the system has none, is the metric-compatible one
// that Wine ships, or else Liberation Sans.
QFont ToQFont(const TFont& font);

// The height of a line of text in font as the platform gives it to a caption: the font's Windows
// ascent and descent (its OS/2 table) at its pixel size, each rounded, as the text height of a
// form is measured; the toolkit's own line height where the font has no such table. Wider than
// the toolkit's line (which goes by the typographic metrics), it leaves room for the ink of
// brackets and descenders at any scale.
int LineCellHeight(const QFont& font);
