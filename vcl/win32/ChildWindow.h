#pragma once

#include "Dpi.h"
#include "SharedFonts.h"
#include "TabletOptions.h"
#include "Win32String.h"
#include "Window.h"

#include "vcl/backend/Peers.h"

#include <memory>
#include <optional>
#include <string>

class ControlWindow;

// The form's side of its controls' windows: the form makes them all when it is first shown.
class ControlHost {
public:
    virtual void Adopt(ControlWindow& control) = 0;
    virtual void Release(ControlWindow& control) = 0;
    // Makes the windows of the form's controls now, if they are not made yet.
    virtual void RealizeControls() = 0;
    virtual int Dpi() const = 0;

protected:
    ~ControlHost() = default;
};

// What every control's window does. Until its form is shown the control's settings are only kept;
// then its window is made once, on the form, at its final place, with its text, style and shared
// font. Bounds are kept at 96 pixels per inch and scaled to the form's DPI.
class ControlWindow : public Window {
public:
    ~ControlWindow() override {
        if (host_ != nullptr) {
            host_->Release(*this);
        }
    }

    // Makes the window on parent, at dpi, if it is not made yet.
    void Realize(HWND parent, int dpi) {
        if (Handle() != nullptr) {
            return;
        }
        dpi_ = dpi;
        nativeFont_ = SharedFont(font_, dpi);
        CreateControl(windowClass_, style_ | WS_VISIBLE, extendedStyle_, parent, place(dpi), text_,
                      id_);
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(nativeFont_->Get()), FALSE);
        if (tabletOptions_) {
            ApplyTabletOptions(Handle(), *tabletOptions_);
        }
    }
    // The dialog manager's id of the control.
    void SetId(int id) {
        id_ = id;
        if (Handle() != nullptr) {
            SetWindowLongPtrW(Handle(), GWLP_ID, id);
        }
    }

    void ApplyDpi(int dpi) override {
        if (Handle() == nullptr || dpi == dpi_) {
            return;
        }
        dpi_ = dpi;
        useFont(SharedFont(font_, dpi));
        const RECT rect = place(dpi);
        MoveWindow(Handle(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   TRUE);
    }

protected:
    ControlWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle)
        : windowClass_(windowClass), style_(WS_CHILD | WS_CLIPSIBLINGS | style),
          extendedStyle_(extendedStyle) {}

    void PlaceOn(FormPeer* form) {
        auto* host = dynamic_cast<ControlHost*>(form);
        if (host == host_) {
            return;
        }
        if (host_ != nullptr) {
            host_->Release(*this);
        }
        host_ = host;
        if (Handle() != nullptr) { // moved after it was made: the rare way
            if (host != nullptr) {
                ::SetParent(Handle(), static_cast<HWND>(form->NativeHandle()));
                dpi_ = 0;
                ApplyDpi(host->Dpi());
                ShowWindow(Handle(), SW_SHOWNA);
            } else {
                ShowWindow(Handle(), SW_HIDE);
                ::SetParent(Handle(), ParkingWindow());
            }
        }
        if (host != nullptr) {
            host->Adopt(*this);
        }
    }
    void KeepBounds(const Bounds& bounds) {
        const bool moved = bounds.left != bounds_.left || bounds.top != bounds_.top ||
                           bounds.width != bounds_.width || bounds.height != bounds_.height;
        bounds_ = bounds;
        if (moved && Handle() != nullptr) {
            const RECT rect = place(dpi_);
            MoveWindow(Handle(), rect.left, rect.top, rect.right - rect.left,
                       rect.bottom - rect.top, TRUE);
        }
    }
    UnicodeString CurrentText() const {
        return Handle() != nullptr ? TextOf(Handle()) : FromWide(text_.data(), text_.size());
    }
    void KeepText(const UnicodeString& text) {
        text_ = ToWide(text);
        if (Handle() != nullptr) {
            SetWindowTextW(Handle(), text_.c_str());
        }
    }
    void KeepFont(const TFont& font) {
        font_ = font;
        if (Handle() != nullptr) {
            useFont(SharedFont(font, dpi_));
        }
    }
    void KeepTabletOptions(const TTabletOptions& options) {
        tabletOptions_ = options;
        if (Handle() != nullptr) {
            ApplyTabletOptions(Handle(), options);
        }
    }
    void ChangeStyle(DWORD added, DWORD removed) {
        style_ = (style_ | added) & ~removed;
        if (Handle() != nullptr) { // the window's own style has more in it (WS_VISIBLE)
            const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
            SetWindowLongPtrW(Handle(), GWL_STYLE, (style | LONG_PTR(added)) & ~LONG_PTR(removed));
        }
    }
    // The window, made now if its form has not been shown yet; nullptr while it has no form.
    HWND EnsureHandle() {
        if (Handle() == nullptr && host_ != nullptr) {
            host_->RealizeControls();
        }
        return Handle();
    }
    // The DPI the control is shown at, or will be.
    int CurrentDpi() const {
        return Handle() != nullptr ? dpi_ : host_ != nullptr ? host_->Dpi() : DpiOf(nullptr);
    }
    // The font the text is shown in, or will be, at the DPI it is shown at.
    const std::shared_ptr<const Font>& CurrentFont() {
        if (Handle() == nullptr) {
            nativeFont_ = SharedFont(font_, CurrentDpi()); // held: no font made twice
        }
        return nativeFont_;
    }

private:
    RECT place(int dpi) const {
        const int left = Scale(bounds_.left, dpi);
        const int top = Scale(bounds_.top, dpi);
        return RECT{left, top, left + Scale(bounds_.width, dpi), top + Scale(bounds_.height, dpi)};
    }
    void useFont(std::shared_ptr<const Font> font) {
        if (font != nativeFont_) {
            SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font->Get()), TRUE);
            nativeFont_ = std::move(font); // the one the window used until now goes only now
        }
    }

    const wchar_t* windowClass_;
    DWORD style_;
    DWORD extendedStyle_;
    Bounds bounds_;
    std::wstring text_;
    TFont font_;
    std::optional<TTabletOptions> tabletOptions_;
    int id_ = 0;
    int dpi_ = 0;
    std::shared_ptr<const Font> nativeFont_;
    ControlHost* host_ = nullptr;
};

// A control's peer on its window.
template <class Interface> class ChildWindow : public Interface, public ControlWindow {
public:
    void SetParent(FormPeer* form) override { PlaceOn(form); }
    void SetBounds(const Bounds& bounds) override { KeepBounds(bounds); }
    UnicodeString Text() const override { return CurrentText(); }
    void SetText(const UnicodeString& text) override { KeepText(text); }
    void SetFont(const TFont& font) override { KeepFont(font); }
    void* NativeHandle() const override { return Handle(); }

protected:
    using ControlWindow::ControlWindow;
};

// A control that takes the keyboard focus.
template <class Interface> class FocusableChildWindow : public ChildWindow<Interface> {
public:
    void SetFocus() override {
        if (HWND hwnd = this->EnsureHandle()) {
            ::SetFocus(hwnd);
        }
    }
    void SetTabletOptions(const TTabletOptions& options) override {
        this->KeepTabletOptions(options);
    }

protected:
    using ChildWindow<Interface>::ChildWindow;
};
