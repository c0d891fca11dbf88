// Reads the converter's windows back through the system's window API, as assistive tools do:
// every top-level window of the program with its title and whether it has a taskbar button of its
// own, and each control with its class, text, bounds and whether it has the keyboard focus. One
// line per window or control, in UTF-8:
//   window<TAB>class<TAB>x,y of the client area on the screen<TAB>title<TAB>taskbar|-
//   control<TAB>class<TAB>id<TAB>x,y,w,h<TAB>focused|-<TAB>text
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring textOf(HWND hwnd) {
    const auto length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(hwnd, WM_GETTEXT, static_cast<WPARAM>(length + 1),
                                     reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::wstring classOf(HWND hwnd) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return name;
}

struct Search {
    DWORD process;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectWindow(HWND hwnd, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process == search->process && IsWindowVisible(hwnd)) {
        search->windows.push_back(hwnd);
    }
    return TRUE;
}

BOOL CALLBACK printControl(HWND hwnd, LPARAM data) {
    const HWND focus = reinterpret_cast<HWND>(data);
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
    std::printf("control\t%s\t%d\t%ld,%ld,%ld,%ld\t%s\t%s\n", utf8(classOf(hwnd)).c_str(),
                GetDlgCtrlID(hwnd), rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top, hwnd == focus ? "focused" : "-",
                utf8(textOf(hwnd)).c_str());
    return TRUE;
}

// Whether the shell gives the window a taskbar button of its own.
bool ownTaskbarButton(HWND window) {
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if ((style & WS_EX_APPWINDOW) != 0) {
        return true;
    }
    return (style & WS_EX_TOOLWINDOW) == 0 && GetWindow(window, GW_OWNER) == nullptr;
}

} // namespace

int wmain() {
    HWND main = FindWindowW(L"TForm", nullptr);
    if (main == nullptr) {
        std::printf("none\n");
        return 1;
    }
    Search search{0, {}};
    const DWORD thread = GetWindowThreadProcessId(main, &search.process);
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread, &info);
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.windows) {
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        std::printf("window\t%s\t%ld,%ld\t%s\t%s\n", utf8(classOf(window)).c_str(), origin.x,
                    origin.y, utf8(textOf(window)).c_str(), ownTaskbarButton(window) ? "taskbar" : "-");
        EnumChildWindows(window, printControl, reinterpret_cast<LPARAM>(info.hwndFocus));
    }
    return 0;
}
