#include "ControlIds.h"
#include "ControlSite.h"
#include "ControlWindow.h"
#include "Dpi.h"
#include "NewerFunctions.h"
#include "TabletService.h"
#include "Win32Peers.h"
#include "Win32VisualPeerOf.h"
#include "vcl/contract/Peers.h"

#include "rtl/Exception.h"

#include <vector>

namespace {

constexpr wchar_t formClass[] = L"TForm";

DWORD formStyle() {
    return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}
DWORD formExtendedStyle() {
    return WS_EX_CONTROLPARENT;
}

RECT windowRectForClient(int width, int height, int dpi, DWORD extendedStyle) {
    RECT rect{0, 0, width, height};
    // Windows 10's: the frame at the window's DPI, where earlier systems have one for all monitors.
    static const auto adjustForDpi =
        NewerUser32<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (adjustForDpi != nullptr) {
        adjustForDpi(&rect, formStyle(), FALSE, extendedStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&rect, formStyle(), FALSE, extendedStyle);
    }
    return rect;
}

void registerFormClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
        windowClass.hIconSm = static_cast<HICON>(
            LoadImageW(windowClass.hInstance, L"MAINICON", IMAGE_ICON,
                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
        windowClass.lpszClassName = formClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) {
        throw Exception(u"Не удалось зарегистрировать класс окна");
    }
}

// The form's window is made at once, hidden; its controls' windows are made when it is first
// shown, each once, at its final place, and its size and font are set then too.
class Win32Form final : public Win32VisualPeerOf<FormPeer> {
public:
    explicit Win32Form(PeerEvents& events) : events_(events) {
        registerFormClass(Procedure);
        CreateTopLevel(formClass, formStyle(), formExtendedStyle());
        site_.form = Handle();
        site_.dpi = DpiOf(Handle());
    }

    // A window's bounds are its client size; where it appears is the system's choice.
    void SetBounds(const Bounds& bounds) override {
        client_ = bounds;
        if (shown_) {
            resize();
        }
    }

    void SetFocus(FocusMove) override { ::SetFocus(Handle()); } // the window draws no focus
    bool HasFocus() const override { return GetFocus() == Handle(); }
    void SetTabletOptions(const TTabletOptions& options) override {
        ApplyTabletOptions(Handle(), options);
    }

    // The dialog manager tabs through the controls in their window order, which is the order
    // their windows are made in.
    void SetTabOrder(const std::vector<ControlPeer*>& order) override {
        site_.tabOrder.clear();
        int id = firstControlId;
        for (ControlPeer* peer : order) {
            ControlWindow* control = &peer->Native();
            control->SetId(id++);
            site_.tabOrder.push_back(control);
        }
        if (site_.realized) {
            HWND previous = HWND_TOP;
            for (ControlWindow* control : site_.tabOrder) {
                SetWindowPos(control->Handle(), previous, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
                previous = control->Handle();
            }
        }
    }
    // A window with a button of its own, or one owned by the hidden window and so without one.
    void SetOnTaskBar(bool onTaskBar) override {
        const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
        SetWindowLongPtrW(Handle(), GWL_EXSTYLE,
                          onTaskBar ? (style | WS_EX_APPWINDOW)
                                    : (style & ~LONG_PTR(WS_EX_APPWINDOW)));
        SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT,
                          onTaskBar ? 0 : reinterpret_cast<LONG_PTR>(ParkingWindow()));
    }
    // Showing paints at once: what the class layer arranges comes first, before the controls'
    // windows are made where it puts them.
    void Show(const std::function<void()>& arrange) override {
        arrange();
        if (!shown_) {
            shown_ = true;
            makeFont(site_.dpi);
            resize();
        }
        ControlWindow::RealizeAll(site_);
        ShowWindow(Handle(), SW_SHOW);
        UpdateWindow(Handle());
        SetForegroundWindow(Handle());
    }
    bool Visible() const override { return IsWindowVisible(Handle()) != FALSE; }
    void Close() override { SendMessageW(Handle(), WM_CLOSE, 0, 0); }
    bool HasFocusedControl() const override {
        HWND focus = GetFocus();
        return focus != nullptr && IsChild(Handle(), focus);
    }
    NativeForm& Native() override { return site_; }

    void ApplyDpi(int dpi) override {
        if (rescale(dpi)) {
            resize();
        }
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        HWND hwnd = Handle();
        switch (message) {
        case DM_GETDEFID: {
            // Enter presses the focused button, as in a dialog.
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(hwnd, focus)) {
                if (const Window* window = FromHandle(focus); window && window->PressedByEnter()) {
                    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
                }
            }
            return 0;
        }
        case WM_COMMAND: {
            HWND source =
                lParam != 0 ? reinterpret_cast<HWND>(lParam) : GetDlgItem(hwnd, LOWORD(wParam));
            if (source != nullptr && IsChild(hwnd, source)) {
                if (Window* window = FromHandle(source)) {
                    window->Notified(HIWORD(wParam));
                    return 0;
                }
            }
            break;
        }
        case WM_ACTIVATE:
            // Keep the focused control across a message box or a switch to another program.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(hwnd, focus)) {
                    focusBeforeDeactivation_ = focus;
                }
            } else if (focusBeforeDeactivation_ != nullptr && IsWindow(focusBeforeDeactivation_)) {
                ::SetFocus(focusBeforeDeactivation_);
                return 0;
            } else {
                UserEvent activated{UserEvent::Kind::Activated};
                events_.Report(activated); // the first activation: the class layer picks
                if (HasFocusedControl()) {
                    return 0;
                }
            }
            break;
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            rescale(HIWORD(wParam));
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE: {
            // The window is hidden, not destroyed: its form still owns it.
            ShowWindow(hwnd, SW_HIDE);
            UserEvent close{UserEvent::Kind::CloseRequest};
            events_.Report(close);
            return 0;
        }
        default:
            break;
        }
        return Default(message, wParam, lParam);
    }

private:
    // Fonts and places are made again only when the DPI really changed; whether it did.
    bool rescale(int dpi) {
        if (dpi == site_.dpi) {
            return false;
        }
        site_.dpi = dpi;
        if (shown_) {
            makeFont(dpi);
        }
        for (ControlWindow* control : site_.controls) {
            control->ApplyDpi(dpi); // only a window already made has anything to change
        }
        return shown_;
    }
    void resize() {
        const RECT window = windowRectForClient(
            Scale(client_.width, site_.dpi), Scale(client_.height, site_.dpi), site_.dpi,
            static_cast<DWORD>(GetWindowLongPtrW(Handle(), GWL_EXSTYLE)));
        SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left,
                     window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    PeerEvents& events_;
    Bounds client_;
    NativeForm site_;
    bool shown_ = false; // its size and font are set
    HWND focusBeforeDeactivation_ = nullptr;
};

} // namespace

std::unique_ptr<FormPeer> MakeWin32Form(PeerEvents& events) {
    return std::make_unique<Win32Form>(events);
}
