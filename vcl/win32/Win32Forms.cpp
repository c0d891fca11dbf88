/*
 * Implements forms and the application on Win32: the window class and its procedure, scaling to a
 * DPI, tab order, and the message loop. TApplication::Run shows the main form and then feeds
 * messages through the dialog manager to formProcedure, which finds the TForm by ControlOf and
 * keeps focus state in the window's user data. Closing the main form posts the quit message that
 * ends the loop. ApplyDpi is the common path by which sizes and fonts reach the windows.
 */
#include "Native.h"
#include "Win32String.h"

#include "rtl/FormatSettings.h"
#include "vcl/Forms.h"
#include "vcl/Resources.h"
#include "vcl/StdCtrls.h"

#include <commctrl.h>

#include <vector>

namespace {

constexpr wchar_t formClass[] = L"TForm";
// Above IDOK (1) and IDCANCEL (2), which the dialog manager sends by itself for Enter and Escape,
// so no control is mistaken for them.
constexpr int firstControlId = 100;

// Tablet pen service flags (tpcshrd.h).
constexpr DWORD tabletDisablePressAndHold = 0x00000001;
constexpr DWORD tabletDisablePenTapFeedback = 0x00000008;
constexpr DWORD tabletDisablePenBarrelFeedback = 0x00000010;
constexpr DWORD tabletDisableFlicks = 0x00010000;
constexpr DWORD tabletDisableSmoothScrolling = 0x00080000;
constexpr DWORD tabletDisableFlickFallbackKeys = 0x00100000;
constexpr DWORD tabletEnableTouchUiForceOn = 0x00800000;
constexpr DWORD tabletEnableTouchUiForceOff = 0x01000000;

// Belongs to the window, not to the TForm: createForm allocates it and WM_NCDESTROY frees it.
struct FormState {
    HWND focusBeforeDeactivation = nullptr;
};

// Both the window's creation and its frame calculation take their styles from here; if the two
// differed, the client area would come out the wrong size.
DWORD formStyle() {
    return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}
DWORD formExtendedStyle() {
    return WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
}

// The frame grows outwards from the client area, so left and top usually turn negative. With 8
// pixels of frame on each side, a client width of 400 runs from -8 to 408, and callers take the
// difference, 416.
RECT windowRectForClient(int width, int height, int dpi) {
    RECT rect{0, 0, width, height};
    using AdjustForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    if (adjustForDpi != nullptr) {
        adjustForDpi(&rect, formStyle(), FALSE, formExtendedStyle(), static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&rect, formStyle(), FALSE, formExtendedStyle());
    }
    return rect;
}

// Serves every form window. A case that returns has dealt with the message; one that breaks goes
// on to the system's default handling.
LRESULT CALLBACK formProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Both are null for messages sent while the window is still being created, since the property
    // and the user data are set afterwards. The cast also gives null once the TForm part of the
    // object has been destroyed.
    auto* form = dynamic_cast<TForm*>(ControlOf(hwnd));
    auto* state = reinterpret_cast<FormState*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case DM_GETDEFID: {
        // Enter presses the focused button, as in a dialog.
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd, focus) &&
            dynamic_cast<TButton*>(ControlOf(focus)) != nullptr) {
            // DC_HASDEFID tells the dialog manager that the low word holds a button's id, and it
            // then sends WM_COMMAND for that id. This works only because Loaded gives the controls
            // distinct ids.
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        }
        return 0;
    }
    case WM_COMMAND:
        // BN_CLICKED is zero, so the dialog manager's own IDOK and IDCANCEL commands arrive here
        // as well. They match no button and end without effect.
        if (HIWORD(wParam) == BN_CLICKED) {
            HWND source =
                lParam != 0 ? reinterpret_cast<HWND>(lParam) : GetDlgItem(hwnd, LOWORD(wParam));
            if (auto* button = dynamic_cast<TButton*>(ControlOf(source));
                button != nullptr && IsChild(hwnd, source)) {
                button->Click();
            }
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Keep the focused control across a message box or a switch to another program.
        if (state != nullptr) {
            // On deactivation the focus is still inside the form, so this is the moment to
            // remember it.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(hwnd, focus)) {
                    state->focusBeforeDeactivation = focus;
                }
            } else if (state->focusBeforeDeactivation != nullptr &&
                       IsWindow(state->focusBeforeDeactivation)) {
                // The remembered window may have been destroyed since, hence the IsWindow test
                // before this. Returning at once matters: the default handling would move the
                // focus to the form itself.
                SetFocus(state->focusBeforeDeactivation);
                return 0;
            } else if (form != nullptr && !form->TabOrdered().empty()) {
                form->TabOrdered().front()->SetFocus(); // first activation: the first control
                return 0;
            }
        }
        break;
    case WM_DPICHANGED:
        if (form != nullptr) {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            // Must come before the move below: ApplyDpi resizes the window from its stored client
            // size, and the rectangle suggested by the system should have the last word.
            ApplyDpi(*form, HIWORD(wParam));
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        break;
    case WM_CLOSE:
        // The window is hidden, not destroyed: its TForm still owns it. The main form's going
        // ends the message loop.
        ShowWindow(hwnd, SW_HIDE);
        // Other forms are merely hidden, and the loop goes on without them.
        if (form != nullptr && Application != nullptr && Application->MainForm() == form) {
            PostQuitMessage(0);
        }
        return 0;
    case WM_NCDESTROY:
        // The last message a window receives, so nothing needs the state afterwards; deleting
        // null, when creation failed early, does nothing.
        delete state;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void registerFormClass() {
    // Runs once, on the first form. A failure is remembered too: later forms throw without trying
    // again.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = formProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // A system colour can stand in for a brush if one is added to its index, which keeps index
        // zero apart from a null brush.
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

std::unique_ptr<TControl::Native> createForm() {
    registerFormClass();
    // Without WS_VISIBLE the window starts hidden, so it can be sized and filled before Show. The
    // system picks its place.
    HWND hwnd = CreateWindowExW(formExtendedStyle(), formClass, L"", formStyle(), CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) {
        throw Exception(u"Не удалось создать окно");
    }
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new FormState));
    return std::make_unique<TControl::Native>(hwnd);
}

char16_t userDecimalSeparator() {
    wchar_t separator[8] = {};
    // The count includes the closing null, so a separator of two or more characters, or a failed
    // call, yields the full stop.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 2) {
        return static_cast<char16_t>(separator[0]);
    }
    return u'.';
}

} // namespace

// Makes the control's font for the DPI and fits its window to its unscaled bounds. For a form it
// then does the same for the children, so one call on the form brings everything in it up to date.
// Repeating it with the same DPI gives the same result.
void ApplyDpi(TControl& control, int dpi) {
    TControl::Native& native = control.GetNative();
    if (native.font != nullptr) {
        DeleteObject(native.font);
    }
    // The window only borrows the font from WM_SETFONT; Native keeps ownership and deletes it in
    // its destructor.
    native.font = CreateNativeFont(control.Font(), dpi);
    SendMessageW(native.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native.font), TRUE);
    if (auto* form = dynamic_cast<TForm*>(&control)) {
        // A form's bounds describe its client area, so the frame is added after scaling, and the
        // frame itself is not scaled with them.
        const RECT window = windowRectForClient(Scale(form->ClientWidth(), dpi),
                                                Scale(form->ClientHeight(), dpi), dpi);
        SetWindowPos(native.hwnd, nullptr, 0, 0, window.right - window.left,
                     window.bottom - window.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        for (TControl* child : form->Controls()) {
            ApplyDpi(*child, dpi);
        }
    } else {
        const RECT& b = native.bounds;
        // Position and size are scaled separately: a left of 10 and a right of 110 at 144 DPI give
        // x 15 and width 150.
        MoveWindow(native.hwnd, Scale(b.left, dpi), Scale(b.top, dpi), Scale(b.right - b.left, dpi),
                   Scale(b.bottom - b.top, dpi), TRUE);
    }
}

// Applies the properties that take effect only after they have been read in: an edit's digits-only
// style and the control's own pen and touch options.
void TWinControl::Loaded() {
    HWND hwnd = GetNative().hwnd;
    if (auto* edit = dynamic_cast<TEdit*>(this)) {
        const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
        SetWindowLongPtrW(hwnd, GWL_STYLE,
                          edit->NumbersOnly ? (style | ES_NUMBER) : (style & ~LONG_PTR(ES_NUMBER)));
    }
    // A control that follows its parent gets no property of its own.
    if (!Touch.ParentTabletOptions) {
        const TTabletOptions& options = Touch.TabletOptions;
        // The flag bits are mostly negative: an option missing from the set disables its feature,
        // so an empty set turns all five of them off.
        DWORD flags = tabletDisableFlickFallbackKeys;
        flags |= options.Contains(toPressAndHold) ? 0 : tabletDisablePressAndHold;
        flags |= options.Contains(toPenTapFeedback) ? 0 : tabletDisablePenTapFeedback;
        flags |= options.Contains(toPenBarrelFeedback) ? 0 : tabletDisablePenBarrelFeedback;
        flags |= options.Contains(toFlicks) ? 0 : tabletDisableFlicks;
        flags |= options.Contains(toSmoothScrolling) ? 0 : tabletDisableSmoothScrolling;
        flags |= options.Contains(toTouchUIForceOn) ? tabletEnableTouchUiForceOn : 0;
        flags |= options.Contains(toTouchUIForceOff) ? tabletEnableTouchUiForceOff : 0;
        SetPropW(hwnd, L"MicrosoftTabletPenServiceProperty",
                 reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(flags)));
    }
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, createForm()) {}

TForm::TForm(TComponent* AOwner, int /*Dummy*/) : TForm(AOwner) {}

int TForm::ClientWidth() const {
    // The right edge serves as the width because SetClientSize puts the left and top at zero.
    return GetNative().bounds.right;
}
int TForm::ClientHeight() const {
    return GetNative().bounds.bottom;
}

void TForm::SetClientSize(int width, int height) {
    // Stored unscaled: 400 by 300 stays so here, while at 144 DPI the client area is made 600 by
    // 450.
    GetNative().bounds = RECT{0, 0, width, height};
    ApplyDpi(*this, DpiOf(GetNative().hwnd));
}

void TForm::Loaded() {
    TWinControl::Loaded();
    // The dialog manager tabs through the controls in their window order.
    HWND previous = HWND_TOP;
    int id = firstControlId;
    for (TWinControl* control : TabOrdered()) {
        // Each window is placed just behind the previous one, beginning at the top, so the order
        // on the window stack becomes the tab order. The ids count up from 100 in the same order.
        HWND hwnd = control->GetNative().hwnd;
        SetWindowLongPtrW(hwnd, GWLP_ID, id++);
        SetWindowPos(hwnd, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = hwnd;
    }
}

void TForm::Show() {
    HWND hwnd = GetNative().hwnd;
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    SetForegroundWindow(hwnd);
    HWND focus = GetFocus();
    // Activation has usually given a control the focus by now. The first in tab order is chosen
    // only if none has it, so showing a form again does not move the focus.
    if (focus == nullptr || !IsChild(hwnd, focus)) {
        const auto order = TabOrdered();
        if (!order.empty()) {
            order.front()->SetFocus();
        }
    }
}

bool TForm::Visible() const {
    return IsWindowVisible(GetNative().hwnd) != FALSE;
}

void TForm::Close() {
    // Sent, not posted: the form is already hidden when this returns, by the same path as the
    // user's close button.
    SendMessageW(GetNative().hwnd, WM_CLOSE, 0, 0);
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
    DestroyComponents();
}

void TApplication::Initialize() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    FormatSettings.DecimalSeparator = userDecimalSeparator();
    // A title that cannot be loaded does not stop the program from starting; it is left empty.
    try {
        Title = UnicodeString::FromUtf8(LoadResource("APPTITLE"));
    } catch (const Exception&) {
        Title = u"";
    }
}

void TApplication::Run() {
    // With no main form there would be nothing whose closing ends the loop, so it is not entered.
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();
    MSG message;
    // Greater than zero, not merely non-zero: a failure returns -1 and must end the loop as the
    // quit message does.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        HWND active = GetActiveWindow();
        // Offered to the dialog manager first, which moves the focus on Tab and asks the form for
        // its default button on Enter. What it takes must not be dispatched a second time.
        if (active != nullptr && IsDialogMessageW(active, &message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
