#pragma once

#include <vector>

class TControl;

// Makes each label the caption that names the edit to its right on the same row, as screen readers
// expect: done when the window is first shown, with every control in place and at its size.
void MatchCaptions(const std::vector<TControl*>& controls);
