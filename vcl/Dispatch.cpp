#include "Dispatch.h"

#include "Forms.h"

#include <cstdio>

namespace {

// Showing the error failed too (out of memory, say): there is nobody left to tell but the
// terminal. Written piece by piece: formatted printing would bring the compiler runtime's own into
// the Windows program, some 25 KB, for this line alone.
void tellTheTerminal() noexcept {
    constexpr const char* message = "не удалось показать сообщение об ошибке\n";
    try {
        const std::string title = Application != nullptr ? Application->Title.ToUtf8() : "";
        std::fputs(title.c_str(), stderr);
        std::fputs(": ", stderr);
    } catch (...) {
    }
    std::fputs(message, stderr);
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
