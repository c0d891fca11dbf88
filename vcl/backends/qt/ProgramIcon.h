#pragma once

// Gives the program's icon to the toolkit, for every window from then on; once, the first time it
// is called. A form calls it once its native window exists and before showing it: given earlier,
// the toolkit would hand the window its icon twice (some 280 KB to the X server each time).
void InstallProgramIcon();
