/*
 * Implements the controls' common behaviour on top of their windows: the link from window to
 * control, DPI and font helpers, parenting, bounds, text and focus. Bounds and fonts are stored
 * unscaled, and a change to either goes through ApplyDpi, which works out the real pixels from the
 * stored values, so that repeated DPI changes do not add up rounding errors.
 */
#include "Native.h"
#include "Win32String.h"

#include "vcl/StdCtrls.h"

#include <algorithm>
#include <vector>

namespace {

constexpr wchar_t controlProperty[] = L"vclControl";

} // namespace

TControl* ControlOf(HWND hwnd) {
    return static_cast<TControl*>(GetPropW(hwnd, controlProperty));
}

int DpiOf(HWND hwnd) {
    // GetDpiForWindow came with Windows 10; earlier systems have one DPI for all monitors.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up once, at run time: a direct import would keep the program from starting on systems
    // that lack it.
    static const auto getDpiForWindow =
        reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow != nullptr && hwnd != nullptr) {
        const UINT dpi = getDpiForWindow(hwnd);
        if (dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

int Scale(int value, int dpi) {
    // MulDiv multiplies in 64 bits and rounds to the nearest: 13 at 120 DPI is 16.25, so 16.
    return MulDiv(value, dpi, 96);
}

HFONT CreateNativeFont(const TFont& font, int dpi) {
    // The height keeps its sign through scaling (-12 at 144 DPI becomes -18); GDI reads a negative
    // one as character height, a positive one as cell height.
    return CreateFontW(
        Scale(font.Height, dpi), 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
        font.Style.Contains(fsItalic), font.Style.Contains(fsUnderline),
        font.Style.Contains(fsStrikeOut), DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, ToWide(font.Name).c_str());
}

HWND ParkingWindow() {
    static HWND parking = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                          GetModuleHandleW(nullptr), nullptr);
    return parking;
}

TControl::TControl(TComponent* AOwner, std::unique_ptr<Native> native)
    : TComponent(AOwner), native_(std::move(native)) {
    // ControlOf reads this property back; until it is set, messages to the window find no control.
    SetPropW(native_->hwnd, controlProperty, this);
}

TControl::~TControl() {
    // The window may already have gone with its parent. Otherwise the link is cut before native_
    // destroys the window, so messages sent meanwhile cannot reach a half-destroyed control.
    if (IsWindow(native_->hwnd)) {
        RemovePropW(native_->hwnd, controlProperty);
    }
}

void TControl::SetParent(TWinControl* parent) {
    parent_ = parent;
    HWND hwnd = native_->hwnd;
    if (parent != nullptr) {
        font_ = parent->Font(); // a control takes its parent's font
        ::SetParent(hwnd, parent->GetNative().hwnd);
        // Comes after the move, because the window's DPI may differ under its new parent, and
        // before showing, so that the control appears at its final size.
        ApplyDpi(*this, DpiOf(hwnd));
        ShowWindow(hwnd, SW_SHOWNA);
    } else {
        ShowWindow(hwnd, SW_HIDE);
        ::SetParent(hwnd, ParkingWindow());
    }
}

int TControl::Left() const {
    return native_->bounds.left;
}
int TControl::Top() const {
    return native_->bounds.top;
}
int TControl::Width() const {
    return native_->bounds.right - native_->bounds.left;
}
int TControl::Height() const {
    return native_->bounds.bottom - native_->bounds.top;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative sizes become empty: a left of 10 with a width of -5 stores a right edge of 10.
    native_->bounds = RECT{left, top, left + std::max(0, width), top + std::max(0, height)};
    ApplyDpi(*this, DpiOf(native_->hwnd));
}

UnicodeString TControl::GetText() const {
    const int length = GetWindowTextLengthW(native_->hwnd);
    // One more for the closing null, which also keeps the buffer from being empty when there is no
    // text.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    const int copied = GetWindowTextW(native_->hwnd, buffer.data(), length + 1);
    return FromWide(buffer.data(), static_cast<std::size_t>(std::max(0, copied)));
}

void TControl::SetText(const UnicodeString& text) {
    SetWindowTextW(native_->hwnd, ToWide(text).c_str());
    TextChanged();
}

void TControl::SetFont(const TFont& font) {
    font_ = font;
    ApplyDpi(*this, DpiOf(native_->hwnd));
    TextChanged();
}

void TWinControl::SetFocus() {
    HWND hwnd = GetNative().hwnd;
    ::SetFocus(hwnd);
    if (dynamic_cast<TEdit*>(this) != nullptr) {
        // Reached by the program, as by the keyboard, an edit selects its text.
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
    }
}

bool TWinControl::Focused() const {
    return GetFocus() == GetNative().hwnd;
}
