#pragma once

#include "Dpi.h"
#include "TabletOptions.h"
#include "Win32String.h"
#include "Window.h"

#include "vcl/backend/Peers.h"

#include <algorithm>
#include <vector>

// What every control's window does: bounds kept at 96 pixels per inch and scaled to the window's
// DPI, its text, and its font made for that DPI.
template <class Interface> class ChildWindow : public Interface, public Window {
public:
    void SetParent(FormPeer* form) override {
        HWND hwnd = Handle();
        if (form != nullptr) {
            ::SetParent(hwnd, static_cast<HWND>(form->NativeHandle()));
            ApplyDpi(DpiOf(hwnd));
            ShowWindow(hwnd, SW_SHOWNA);
        } else {
            ShowWindow(hwnd, SW_HIDE);
            ::SetParent(hwnd, ParkingWindow());
        }
    }
    void SetBounds(const Bounds& bounds) override {
        bounds_ = bounds;
        place(DpiOf(Handle()));
    }
    UnicodeString Text() const override {
        const int length = GetWindowTextLengthW(Handle());
        std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
        const int copied = GetWindowTextW(Handle(), buffer.data(), length + 1);
        return FromWide(buffer.data(), static_cast<std::size_t>(std::max(0, copied)));
    }
    void SetText(const UnicodeString& text) override {
        SetWindowTextW(Handle(), ToWide(text).c_str());
    }
    void SetFont(const TFont& font) override {
        font_ = font;
        makeFont(DpiOf(Handle()));
    }
    void* NativeHandle() const override { return Handle(); }

    void ApplyDpi(int dpi) override {
        makeFont(dpi);
        place(dpi);
    }

protected:
    ChildWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
        CreateControl(windowClass, style, extendedStyle);
    }
    HFONT NativeFont() const { return nativeFont_.Get(); }

private:
    void makeFont(int dpi) {
        Font font = CreateNativeFont(font_, dpi);
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
        nativeFont_ = std::move(font); // the one the window used until now goes only now
    }
    void place(int dpi) {
        MoveWindow(Handle(), Scale(bounds_.left, dpi), Scale(bounds_.top, dpi),
                   Scale(bounds_.width, dpi), Scale(bounds_.height, dpi), TRUE);
    }

    Bounds bounds_;
    TFont font_;
    Font nativeFont_;
};

// A control that takes the keyboard focus.
template <class Interface> class FocusableChildWindow : public ChildWindow<Interface> {
public:
    void SetFocus() override { ::SetFocus(this->Handle()); }
    void SetTabletOptions(const TTabletOptions& options) override {
        ApplyTabletOptions(this->Handle(), options);
    }

protected:
    using ChildWindow<Interface>::ChildWindow;
};
