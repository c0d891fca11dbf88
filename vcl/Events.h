#pragma once

#include <functional>

class TObject;

// Handlers are bound to a form's methods by the window description.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;
