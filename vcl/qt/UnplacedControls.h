#pragma once

class QWidget;

// The hidden window that edits are made on, in the font a control has until its form gives it
// one; placing one on its form takes it from there. A line edit lays its text out as it is made:
// made on no window, it would do so in the toolkit's default font, loading a font that the form
// may never show, before laying it out again in the form's.
QWidget* UnplacedControls();
// Hands the widgets still on it to nobody (their peers own them) and deletes it: before the
// toolkit ends.
void CloseUnplacedControls();
