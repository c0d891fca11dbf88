// Reads the converter's windows back through the system's window API, as assistive tools do:
// every top-level window of the program with its title and whether it has a taskbar button of its
// own, and each control with its class, text, bounds and whether it has the keyboard focus. One
// line per window or control, in UTF-8:
//   window<TAB>class<TAB>x,y of the client area on the screen<TAB>title<TAB>taskbar|-<TAB>
//       client w,h<TAB>x,y,w,h of the whole window on the screen
//   control<TAB>class<TAB>id<TAB>x,y,w,h<TAB>focused|-<TAB>text
// With --fonts, each control of the main window is followed by the font it draws with, read
// inside the program by font_reporter.dll; with --dpi N, the window is first told that its DPI is
// now N, as when it moves to another monitor, and then read so:
//   font<TAB>face<TAB>cell height<TAB>requested height<TAB>advance and ink of a static's
//       text<TAB>the font's handle
// After each control, what the system's accessibility (MSAA) tells a screen reader of it:
//   accessible<TAB>id<TAB>role number<TAB>name
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <map>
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

// What font_reporter.dll sent back: one line per control, keyed by its window handle.
std::map<HWND, std::wstring> fontReport;

LRESULT CALLBACK receiveReport(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        std::wstring text(static_cast<const wchar_t*>(copy->lpData),
                          copy->cbData / sizeof(wchar_t));
        for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos;
             start = end + 1) {
            const std::wstring line = text.substr(start, end - start);
            const std::size_t tab = line.find(L'\t');
            const auto handle = static_cast<ULONG_PTR>(std::wcstoull(line.c_str(), nullptr, 10));
            fontReport[reinterpret_cast<HWND>(handle)] = line.substr(tab + 1);
        }
        PostQuitMessage(0);
        return TRUE;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Hooks the program's GUI thread with font_reporter.dll (next to this program) and asks its
// window for the report; false if no answer came.
bool readFonts(HWND main, DWORD thread, int newDpi) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring library = path;
    library = library.substr(0, library.find_last_of(L"\\/") + 1) + L"font_reporter.dll";
    HMODULE module = LoadLibraryW(library.c_str());
    const auto hook = module != nullptr ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                              GetProcAddress(module, "ReportFonts")))
                                        : nullptr;
    if (hook == nullptr) {
        return false;
    }
    WNDCLASSW receiver{};
    receiver.lpfnWndProc = receiveReport;
    receiver.hInstance = GetModuleHandleW(nullptr);
    receiver.lpszClassName = L"FontReportReceiver";
    RegisterClassW(&receiver);
    HWND reply = CreateWindowExW(0, receiver.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                 nullptr, receiver.hInstance, nullptr);
    HHOOK installed = SetWindowsHookExW(WH_GETMESSAGE, hook, module, thread);
    if (installed == nullptr) {
        return false;
    }
    PostMessageW(main, RegisterWindowMessageW(L"ConverterTestsFontReport"),
                 reinterpret_cast<WPARAM>(reply), newDpi);
    SetTimer(reply, 1, 10000, nullptr);
    MSG message;
    while (fontReport.empty() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER) {
            break;
        }
        DispatchMessageW(&message);
    }
    UnhookWindowsHookEx(installed);
    return !fontReport.empty();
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
    IAccessible* accessible = nullptr;
    // The interface id from the declaration: the import library's symbol of that name is not it.
    if (SUCCEEDED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&accessible)))) {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = nullptr;
        VARIANT role{};
        const bool named = SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr;
        accessible->get_accRole(self, &role);
        std::printf("accessible\t%d\t%ld\t%s\n", GetDlgCtrlID(hwnd),
                    role.vt == VT_I4 ? role.lVal : -1L,
                    named ? utf8(std::wstring(name, SysStringLen(name))).c_str() : "");
        SysFreeString(name);
        accessible->Release();
    }
    if (const auto font = fontReport.find(hwnd); font != fontReport.end()) {
        std::printf("font\t%s\n", utf8(font->second).c_str());
    }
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

int wmain(int argc, wchar_t** argv) {
    const bool changesDpi = argc > 2 && std::wcscmp(argv[1], L"--dpi") == 0;
    const bool withFonts = changesDpi || (argc > 1 && std::wcscmp(argv[1], L"--fonts") == 0);
    CoInitialize(nullptr);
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
    if (withFonts && !readFonts(main, thread, changesDpi ? std::wcstol(argv[2], nullptr, 10) : 0)) {
        std::printf("fonts unreadable\n");
        return 1;
    }
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.windows) {
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        RECT client{};
        GetClientRect(window, &client);
        RECT frame{};
        GetWindowRect(window, &frame);
        std::printf("window\t%s\t%ld,%ld\t%s\t%s\t%ld,%ld\t%ld,%ld,%ld,%ld\n",
                    utf8(classOf(window)).c_str(), origin.x, origin.y, utf8(textOf(window)).c_str(),
                    ownTaskbarButton(window) ? "taskbar" : "-", client.right, client.bottom,
                    frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
        EnumChildWindows(window, printControl, reinterpret_cast<LPARAM>(info.hwndFocus));
    }
    return 0;
}
