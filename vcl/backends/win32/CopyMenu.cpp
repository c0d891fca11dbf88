#include "CopyMenu.h"

#include "Win32String.h"

#include <cstring>
#include <string>

namespace {

constexpr UINT copyItem = 1;

} // namespace

void ShowCopyMenu(HWND window, LPARAM point) {
    POINT at{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    if (point == -1) {
        RECT rect{};
        GetWindowRect(window, &rect);
        at = POINT{rect.left, rect.top};
    }
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) {
        return;
    }
    const UINT enabled = GetWindowTextLengthW(window) > 0 ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu, MF_STRING | enabled, copyItem, L"&Копировать");
    const UINT chosen = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, window, nullptr));
    DestroyMenu(menu);
    if (chosen == copyItem) {
        SendMessageW(window, WM_COPY, 0, 0);
    }
}

bool CopyToClipboard(HWND owner, const UnicodeString& text) {
    const std::wstring wide = ToWide(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return false;
    }
    void* const data = GlobalLock(memory);
    if (data == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(data, wide.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed) {
        GlobalFree(memory); // the clipboard owns it only once it took it
    }
    return placed;
}
