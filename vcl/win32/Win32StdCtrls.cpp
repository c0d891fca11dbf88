/*
 * Creates the system windows behind TLabel, TEdit and TButton, first parented to the parking
 * window. An edit is also subclassed, so that typed characters pass through TEdit::KeyPress before
 * the system's handling. A label with autoSize_ set measures its text in its Native's font
 * whenever TextChanged runs, and resizes itself to fit.
 */
#include "Native.h"
#include "Win32String.h"

#include "vcl/StdCtrls.h"

#include <commctrl.h>

namespace {

std::unique_ptr<TControl::Native> createChild(const wchar_t* windowClass, DWORD style,
                                              DWORD extendedStyle) {
    // WS_CHILD requires a parent at creation. The window starts with no size and without
    // WS_VISIBLE.
    HWND hwnd =
        CreateWindowExW(extendedStyle, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0,
                        0, 0, ParkingWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
    return std::make_unique<TControl::Native>(hwnd);
}

// Every character typed into an edit goes to its TEdit first; Enter and Escape are characters
// too, not the dialog manager's keys.
LRESULT CALLBACK editProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR data) {
    auto* edit = reinterpret_cast<TEdit*>(data);
    switch (message) {
    case WM_GETDLGCODE: {
        LRESULT code = DefSubclassProc(hwnd, message, wParam, lParam);
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // lParam is null when the dialog manager asks in general, not about one message. Claiming
        // the key here lets its WM_CHAR arrive below.
        if (msg != nullptr && msg->message == WM_KEYDOWN &&
            (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_CHAR: {
        char16_t key = static_cast<char16_t>(wParam);
        if (!edit->KeyPress(key)) {
            return 0;
        }
        if (key == u'\r' || key == 27) {
            return 0; // handled: a single-line edit has nothing to do with them
        }
        return DefSubclassProc(hwnd, message, key, lParam);
    }
    default:
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
}

// The size of a control's text at 96 pixels per inch, measured in the control's own font as the
// static control draws it.
SIZE textExtent(const TControl& control) {
    const TControl::Native& native = control.GetNative();
    HDC dc = GetDC(native.hwnd);
    HGDIOBJ previous =
        SelectObject(dc, native.font != nullptr ? native.font : GetStockObject(DEFAULT_GUI_FONT));
    const std::wstring text = ToWide(control.GetText());
    RECT rect{0, 0, 0, 0};
    // Empty text is measured as a space, so the height stays one line's while the width returned
    // is 0.
    DrawTextW(dc, text.empty() ? L" " : text.c_str(),
              text.empty() ? 1 : static_cast<int>(text.size()), &rect,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
    SelectObject(dc, previous);
    ReleaseDC(native.hwnd, dc);
    const int dpi = DpiOf(native.hwnd);
    // MulDiv rounds to nearest: 101 pixels at 144 DPI give 67, which scales back to only 100.5.
    // The added 1 makes it 68, or 102 pixels.
    return SIZE{text.empty() ? 0 : MulDiv(rect.right - rect.left, 96, dpi) + 1,
                MulDiv(rect.bottom - rect.top, 96, dpi)};
}

} // namespace

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, createChild(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0)) {}

void TLabel::TextChanged() {
    if (autoSize_) {
        const SIZE size = textExtent(*this);
        SetBounds(Left(), Top(), size.cx, size.cy);
    }
}

TEdit::TEdit(TComponent* AOwner)
    : TWinControl(AOwner,
                  createChild(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE)) {
    // The procedure casts this address back to a TEdit, so the object must outlast the window's
    // typed input.
    SetWindowSubclass(GetNative().hwnd, editProcedure, 1, reinterpret_cast<DWORD_PTR>(this));
}

TButton::TButton(TComponent* AOwner)
    : TWinControl(AOwner, createChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0)) {}
