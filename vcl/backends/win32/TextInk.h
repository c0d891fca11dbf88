#pragma once

#include <windows.h>

#include <string>

// The room a line of text needs in font, as a static control draws it: the system's measure of
// the line (its advance and its font's cell height), widened and heightened where the glyphs'
// ink reaches beyond it, as smoothed glyphs at some sizes do.
SIZE InkedTextSize(HFONT font, const std::wstring& text);
