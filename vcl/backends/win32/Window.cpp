#include "Window.h"

#include "rtl/Exception.h"

HWND ParkingWindow() {
    static HWND parking = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    return parking;
}

Window::~Window() {
    if (hwnd_ == nullptr || !IsWindow(hwnd_)) {
        return;
    }
    // The window's last messages no longer reach this object, which is going.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    if (classProcedure_ != nullptr) {
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure_));
    }
    DestroyWindow(hwnd_);
}

Window* Window::FromHandle(HWND hwnd) {
    return hwnd != nullptr ? reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA))
                           : nullptr;
}

void Window::attach(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Window::CreateControl(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                           HWND parent, const RECT& place, const std::wstring& text, int id) {
    HWND hwnd = CreateWindowExW(extendedStyle, windowClass, text.c_str(), style, place.left,
                                place.top, place.right - place.left, place.bottom - place.top,
                                parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) {
        throw Exception(u"Не удалось создать элемент окна");
    }
    attach(hwnd);
    // The procedure replaced, not chained with the common controls' SetWindowSubclass: that keeps
    // its chain in a window property, which every message reads again, and under Wine each read
    // is a request to its server (some 140 while the window first shows).
    classProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProcedure)));
}

void Window::CreateTopLevel(const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
    // The procedure attaches the window to this object when the system creates it.
    if (CreateWindowExW(extendedStyle, windowClass, L"", style, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr),
                        this) == nullptr) {
        throw Exception(u"Не удалось создать окно");
    }
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT Window::Default(UINT message, WPARAM wParam, LPARAM lParam) const noexcept {
    return classProcedure_ != nullptr
               ? CallWindowProcW(classProcedure_, hwnd_, message, wParam, lParam)
               : DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT Window::dispatch(Window* window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    try {
        return window->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // The class layer shows its own errors; what is left (out of memory) gets the system's
        // own answer rather than crossing its message dispatch.
        return window->Default(message, wParam, lParam);
    }
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* window =
            static_cast<Window*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        window->attach(hwnd);
    }
    Window* window = FromHandle(hwnd);
    if (window == nullptr) {
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return dispatch(window, message, wParam, lParam);
}

LRESULT CALLBACK Window::subclassProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                           LPARAM lParam) noexcept {
    Window* window = FromHandle(hwnd);
    if (window == nullptr) { // no object behind it any more: what its class does
        return CallWindowProcW(reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC)),
                               hwnd, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) { // destroyed with its parent: the object outlives it
        const WNDPROC classProcedure = window->classProcedure_;
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProcedure));
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->hwnd_ = nullptr;
        window->classProcedure_ = nullptr;
        return CallWindowProcW(classProcedure, hwnd, message, wParam, lParam);
    }
    return dispatch(window, message, wParam, lParam);
}
