#pragma once

#include <string>

class TComponent;
class TControl;

// Creates a control of the named class (TLabel, TEdit, TButton) owned by owner; nullptr when the
// class is not one a window description may use.
TControl* CreateControl(const std::string& className, TComponent* owner);
