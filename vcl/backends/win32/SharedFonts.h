#pragma once

#include "Handles.h"

#include "vcl/contract/Graphics.h"

#include <memory>

// One font object per distinct font and DPI, shared by every window that shows it: made on first
// use and deleted once the last window holding it lets it go.
std::shared_ptr<const Font> SharedFont(const TFont& font, int dpi);
