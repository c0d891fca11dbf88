#pragma once

#include "vcl/Graphics.h"

#include <QFont>

// The toolkit's font for ours. Tahoma, where the system has none, is the metric-compatible one
// that Wine ships, or else Liberation Sans.
QFont ToQFont(const TFont& font);
