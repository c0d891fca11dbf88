// The system's floor for the start-up benchmark: a bare Win32 window with the converter's eight
// controls in the same places and one Tahoma font, with common controls and the same manifest
// settings, and nothing of our own layer (no window description, no class library, no runtime).
#include <windows.h>

#include <commctrl.h>

namespace {

int dpi = 96;

int scaled(int value) {
    return MulDiv(value, dpi, 96);
}

LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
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
    RECT frame{0, 0, scaled(390), scaled(344)};
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_CONTROLPARENT);
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, windowClass.lpszClassName, L"Конвертер",
                                  style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    HFONT font = CreateFontW(scaled(-11), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
    struct Control {
        const wchar_t* windowClass;
        const wchar_t* text;
        DWORD style;
        DWORD extendedStyle;
        int left, top, width, height;
    };
    const DWORD label = SS_LEFTNOWORDWRAP | SS_NOPREFIX;
    const DWORD edit = WS_TABSTOP | ES_AUTOHSCROLL | ES_NUMBER;
    const Control children[] = {
        {L"EDIT", L"", edit, WS_EX_CLIENTEDGE, 208, 93, 161, 21},
        {L"EDIT", L"", edit, WS_EX_CLIENTEDGE, 208, 133, 121, 21},
        {L"BUTTON", L"Пересчет", WS_TABSTOP | BS_PUSHBUTTON, 0, 48, 272, 75, 25},
        {L"BUTTON", L"Завершить", WS_TABSTOP | BS_PUSHBUTTON, 0, 294, 272, 75, 25},
        {L"STATIC", L"", SS_LEFT | SS_NOPREFIX, 0, 48, 184, 321, 57},
        {L"STATIC", L"Курс (руб/$)", label, 0, 48, 136, 63, 13},
        {L"STATIC", L"Цена ($)", label, 0, 48, 96, 43, 13},
        {L"STATIC", L"Введите цену в долларах, курс и щелкните по кнопке персчет", label, 0, 48, 32,
         322, 13},
    };
    for (const Control& child : children) {
        HWND hwnd = CreateWindowExW(child.extendedStyle, child.windowClass, child.text,
                                    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | child.style,
                                    scaled(child.left), scaled(child.top), scaled(child.width),
                                    scaled(child.height), window, nullptr, instance, nullptr);
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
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
