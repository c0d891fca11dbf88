#include "Dispatch.h"

#include <cstdio>
#include <utility>

namespace {

HandlerErrors* errors = nullptr;

// Reporting the error failed too (out of memory, say), or nobody takes it: there is nobody left
// to tell but the terminal.
void tellTheTerminal() noexcept {
    constexpr const char* message = "Не удалось показать сообщение об ошибке";
    try {
        const std::string line = (errors != nullptr ? errors->ReportedName() : "") + ": " + message;
        std::fputs((line + "\n").c_str(), stderr);
    } catch (...) {
        std::fputs(message, stderr);
        std::fputs("\n", stderr);
    }
}

} // namespace

HandlerErrors* ReportHandlerErrorsTo(HandlerErrors* sink) noexcept {
    return std::exchange(errors, sink);
}

void StopReportingHandlerErrorsTo(HandlerErrors* sink, HandlerErrors* previous) noexcept {
    if (errors == sink) {
        errors = previous;
    }
}

bool Dispatch(TObject* sender, const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        try {
            if (errors == nullptr) {
                throw;
            }
            errors->HandleException(sender);
        } catch (...) {
            tellTheTerminal();
        }
        return false;
    }
}
