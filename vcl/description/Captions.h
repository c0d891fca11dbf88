#pragma once

class TForm;

// Makes each caption the one that names the edit to its right on the same row, as screen readers
// expect: done once the form's description is loaded, where every control is in place.
void MatchCaptions(const TForm& form);
