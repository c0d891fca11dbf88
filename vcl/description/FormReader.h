#pragma once

#include <string>

class TForm;
struct TPublished;

// Builds a form from the window description embedded under its class name in capitals
// (TForm1: TFORM1).
void LoadForm(TForm& form, const TPublished& published);

// Builds a form from a description text. Anything unknown or mistyped raises EReadError naming
// the resource and the line.
void ReadWindowDescription(TForm& form, const TPublished& published, const std::string& text,
                           const std::string& resourceName);
