#pragma once

#include <functional>

class TObject;

// The one way the window layer calls the program's handlers. Whatever a handler raises is shown
// by Application->HandleException and goes no further: nothing crosses the toolkit's event loop.
// Returns false when the handler raised.
bool Dispatch(TObject* sender, const std::function<void()>& handler) noexcept;
