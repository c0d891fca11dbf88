// The system's floor for the start-up benchmark: a bare Win32 window with the converter's eight
// controls in the same places and one Tahoma font, with common controls and the same manifest
// settings, and nothing of our own layer (no window description, no class library, no runtime).
// The places and texts are the window description's, compiled in (BareWindowFacts.h).
#include "BareWindowFacts.h"

#include <windows.h>

#include <commctrl.h>

#include <string_view>

namespace {

// Set once in wWinMain, before the first call of scaled().
int dpi = 96;

// Turns a length laid out at 96 dots per inch into pixels, rounded to the nearest: at 120 dpi a
// width of 75 gives 93.75, so 94.
int scaled(int value) {
    return MulDiv(value, dpi, 96);
}

LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Posts the quit message that ends the loop in wWinMain, then falls through so that the
    // default procedure destroys the window.
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    HDC screen = GetDC(nullptr);
    dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);

    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT frame{0, 0, scaled(bare::clientWidth), scaled(bare::clientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, windowClass.lpszClassName, bare::wideCaption,
                                  style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    HFONT font = CreateFontW(scaled(-11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    const DWORD label = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    const DWORD edit = WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER;
    HDC measure = GetDC(window);
    HGDIOBJ previous = SelectObject(measure, font);
    for (const bare::Control& child : bare::controls) {
        const std::string_view kind = child.kind;
        const bool isEdit = kind == "TEdit", isButton = kind == "TButton";
        const DWORD childStyle = isEdit             ? edit
                                 : isButton         ? WS_TABSTOP | BS_PUSHBUTTON
                                 : child.width == 0 ? label
                                                    : SS_LEFT | SS_NOPREFIX;
        int width = scaled(child.width), height = scaled(child.height);
        if (child.width == 0) { // a caption sizes itself to its text
            SIZE text{};
            GetTextExtentPoint32W(measure, child.wideText, lstrlenW(child.wideText), &text);
            width = text.cx;
            height = text.cy;
        }
        HWND hwnd =
            CreateWindowExW(isEdit ? WS_EX_CLIENTEDGE : 0,
                            isEdit     ? L"EDIT"
                            : isButton ? L"BUTTON"
                                       : L"STATIC",
                            child.wideText, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | childStyle,
                            scaled(child.left), scaled(child.top), width, height, window, nullptr,
                            instance, nullptr);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SelectObject(measure, previous);
    ReleaseDC(window, measure);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DeleteObject(font);
    return 0;
}
