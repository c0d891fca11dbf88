#pragma once

// The system's font configuration (its files and its font caches) is read on a thread of its own
// while the toolkit connects to the display. Reading it is the longest single step of a start, and
// the toolkit would do it only when the first font is asked for, after connecting, with the window
// waiting for it.
void StartReadingFontConfiguration();

// Returns once that reading is done: at once if it is done or was never started. Asking for a font
// before then is no fault (the font library installs the configuration it reads atomically, and
// reads one of its own when none is there yet), only slower.
void AwaitFontConfiguration();
