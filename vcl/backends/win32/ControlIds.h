#pragma once

// The dialog manager's ids of a form's controls: the first control in the tab order has this
// one, the next the one after it, and so on. Tools that find the controls by id (the Windows
// tests) read it from here.
constexpr int firstControlId = 100;
