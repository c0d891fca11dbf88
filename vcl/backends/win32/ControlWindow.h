#pragma once

#include "ControlSite.h"
#include "Dpi.h"
#include "TabletService.h"
#include "Win32String.h"
#include "Window.h"
#include "WindowFont.h"

#include "vcl/contract/Peers.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

// What every control's window does. Until its form is shown the control's settings are only kept;
// then its window is made once, on the form, at its final place, with its text, style and shared
// font. Bounds are kept at 96 pixels per inch and scaled to the form's DPI.
class ControlWindow : public Window {
public:
    ~ControlWindow() override { leave(); }

    // Makes the windows of the site's controls, if they are not made yet: the controls in the tab
    // order first, in that order, each just after its caption; then the others, as they came.
    static void RealizeAll(ControlSite& site) {
        if (site.realized) {
            return;
        }
        site.realized = true;
        for (ControlWindow* control : site.tabOrder) {
            if (control->caption_ != nullptr) {
                control->caption_->realize(site.form, site.dpi);
            }
            control->realize(site.form, site.dpi);
        }
        for (ControlWindow* control : site.controls) {
            control->realize(site.form, site.dpi);
        }
    }
    // The static that names this control: the system's accessibility takes the static just before
    // a control in window order for its name, and windows are made in order.
    void SetCaption(ControlWindow* caption) { caption_ = caption; }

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
        font_.ChangeIn(Handle(), dpi);
        const RECT rect = place(dpi);
        MoveWindow(Handle(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   TRUE);
    }

protected:
    ControlWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle)
        : windowClass_(windowClass), style_(WS_CHILD | WS_CLIPSIBLINGS | style),
          extendedStyle_(extendedStyle) {}

    void PlaceOn(ControlSite* site) {
        if (site == site_) {
            return;
        }
        leave();
        site_ = site;
        if (Handle() != nullptr) { // moved after it was made: the rare way
            if (site != nullptr) {
                ::SetParent(Handle(), site->form);
                dpi_ = 0;
                ApplyDpi(site->dpi);
                ShowWindow(Handle(), SW_SHOWNA);
            } else {
                ShowWindow(Handle(), SW_HIDE);
                ::SetParent(Handle(), ParkingWindow());
            }
        }
        if (site != nullptr) {
            site->controls.push_back(this);
            if (site->realized) {
                realize(site->form, site->dpi);
            }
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
        font_.Set(font);
        if (Handle() != nullptr) {
            font_.ChangeIn(Handle(), dpi_);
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
        if (Handle() == nullptr && site_ != nullptr) {
            RealizeAll(*site_);
        }
        return Handle();
    }
    // The DPI the control is shown at, or will be.
    int CurrentDpi() const {
        return Handle() != nullptr ? dpi_ : site_ != nullptr ? site_->dpi : DpiOf(nullptr);
    }
    // The font the text is shown in, or will be, at the DPI it is shown at.
    const std::shared_ptr<const Font>& CurrentFont() {
        return Handle() == nullptr ? font_.HeldAt(CurrentDpi()) : font_.Current();
    }

private:
    // Makes the window on parent, at dpi, if it is not made yet.
    void realize(HWND parent, int dpi) {
        if (Handle() != nullptr) {
            return;
        }
        dpi_ = dpi;
        CreateControl(windowClass_, style_ | WS_VISIBLE, extendedStyle_, parent, place(dpi), text_,
                      id_);
        font_.GiveTo(Handle(), dpi);
        if (tabletOptions_) {
            ApplyTabletOptions(Handle(), *tabletOptions_);
        }
    }
    // Takes the control off its form's lists, and off the control it is the caption of.
    void leave() {
        if (site_ != nullptr) {
            std::erase(site_->controls, this);
            std::erase(site_->tabOrder, this);
            for (ControlWindow* control : site_->controls) {
                if (control->caption_ == this) {
                    control->caption_ = nullptr;
                }
            }
        }
    }
    RECT place(int dpi) const {
        const int left = Scale(bounds_.left, dpi);
        const int top = Scale(bounds_.top, dpi);
        return RECT{left, top, left + Scale(bounds_.width, dpi), top + Scale(bounds_.height, dpi)};
    }

    const wchar_t* windowClass_;
    DWORD style_;
    DWORD extendedStyle_;
    Bounds bounds_;
    std::wstring text_;
    WindowFont font_;
    std::optional<TTabletOptions> tabletOptions_;
    int id_ = 0;
    int dpi_ = 0;
    ControlSite* site_ = nullptr;
    ControlWindow* caption_ = nullptr;
};

// The contract's object of a control placed on a form in this backend.
class NativeControl : public ControlWindow {
protected:
    using ControlWindow::ControlWindow;
};
