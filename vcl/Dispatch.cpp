#include "Dispatch.h"

#include "Forms.h"

#include <cstdio>

bool Dispatch(TObject* sender, const std::function<void()>& handler) noexcept {
    try {
        handler();
        return true;
    } catch (...) {
        try {
            Application->HandleException(sender);
        } catch (...) {
            // Showing the error failed too (out of memory, say): there is nobody left to tell
            // but the terminal.
            std::fputs("Конвертер: не удалось показать сообщение об ошибке\n", stderr);
        }
        return false;
    }
}
