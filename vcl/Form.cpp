// The parts of TForm that do not depend on the toolkit.
#include "Forms.h"

#include <algorithm>

TForm::~TForm() {
    if (Application != nullptr) {
        Application->formDestroyed(this);
    }
    DestroyComponents(); // the controls go while their window is still there
}

std::vector<TControl*> TForm::Controls() const {
    std::vector<TControl*> controls;
    for (TComponent* component : Components()) {
        if (auto* control = dynamic_cast<TControl*>(component);
            control != nullptr && control->Parent() == this) {
            controls.push_back(control);
        }
    }
    return controls;
}

std::vector<TWinControl*> TForm::TabOrdered() const {
    std::vector<TWinControl*> ordered;
    for (TControl* control : Controls()) {
        if (auto* focusable = dynamic_cast<TWinControl*>(control)) {
            ordered.push_back(focusable);
        }
    }
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return ordered;
}
