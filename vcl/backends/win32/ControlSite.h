#pragma once

#include <windows.h>

#include <vector>

class ControlWindow;

// What a form keeps of its controls' windows. The form owns it and the controls placed on the
// form list themselves in it; the windows are made from it all at once, when the form is first
// shown or when one of them is needed before that.
struct ControlSite {
    HWND form = nullptr;
    int dpi = 96;
    bool realized = false;                // the controls' windows are made
    std::vector<ControlWindow*> controls; // as they were placed on the form
    std::vector<ControlWindow*> tabOrder; // made first, in this order, which the system tabs by
};

// The contract's object of a form in this backend: what its controls are placed on.
class NativeForm : public ControlSite {};
