#include "Dispatch.h"

#include "Forms.h"

#include <cstdio>

namespace {

// Showing the error failed too (out of memory, say): there is nobody left to tell but the
// terminal.
void tellTheTerminal() noexcept {
    constexpr const char* message = "не удалось показать сообщение об ошибке";
    try {
        const std::string title = Application != nullptr ? Application->Title.ToUtf8() : "";
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message);
    } catch (...) {
        std::fprintf(stderr, "%s\n", message);
    }
}

} // namespace

bool Dispatch(TObject* sender, const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        try {
            Application->HandleException(sender);
        } catch (...) {
            tellTheTerminal();
        }
        return false;
    }
}
