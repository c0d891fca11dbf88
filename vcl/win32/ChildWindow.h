#pragma once

#include "TabletOptions.h"
#include "WindowPeer.h"

#include <utility>

// What every control's window does besides: bounds kept at 96 pixels per inch and scaled to the
// window's DPI, on the form it is placed on.
template <class Interface> class ChildWindow : public WindowPeer<Interface> {
public:
    void SetParent(FormPeer* form) override {
        HWND hwnd = this->Handle();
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
        place(DpiOf(this->Handle()));
    }

    void ApplyDpi(int dpi) override {
        this->makeFont(dpi);
        place(dpi);
    }

protected:
    ChildWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle) {
        this->CreateControl(windowClass, style, extendedStyle);
    }

private:
    void place(int dpi) {
        MoveWindow(this->Handle(), Scale(bounds_.left, dpi), Scale(bounds_.top, dpi),
                   Scale(bounds_.width, dpi), Scale(bounds_.height, dpi), TRUE);
    }

    Bounds bounds_;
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
