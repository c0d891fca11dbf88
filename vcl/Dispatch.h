#pragma once

#include <functional>
#include <string>

class TObject;

// Where the errors that handlers raise go: the application, which shows them.
class HandlerErrors {
public:
    // Reports the exception being handled; called from inside a catch block.
    virtual void HandleException(TObject* Sender) = 0;
    // Whose error it is, for the terminal when even reporting it fails.
    virtual std::string ReportedName() const = 0;

protected:
    ~HandlerErrors() = default;
};

// From now on handler errors go to sink (none: to the terminal only). Returns the sink they went
// to until now.
HandlerErrors* ReportHandlerErrorsTo(HandlerErrors* sink) noexcept;
// A sink that goes hands the errors back to the one before it (given by ReportHandlerErrorsTo);
// if another sink has taken them meanwhile, that one keeps them.
void StopReportingHandlerErrorsTo(HandlerErrors* sink, HandlerErrors* previous) noexcept;

// The one way the window layer calls the program's handlers. Whatever a handler raises goes to the
// sink and no further: nothing crosses the toolkit's event loop. Returns false when the handler
// raised.
bool Dispatch(TObject* sender, const std::function<void()>& handler) noexcept;
