// What the Win32 peers add to the contract, seen through the system's own messages: a keyboard
// move shows the focus frame, and a copyable label's menu puts its text on the clipboard.
#include "ExpectedLines.h"
#include "vcl/backends/win32/ControlWindow.h"
#include "vcl/contract/Peers.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void CALLBACK closeMenu(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

class Silent final : public PeerEvents {
public:
    void Report(UserEvent&) noexcept override {}
};

class Win32Peers : public testing::Test {
protected:
    Silent events;
    std::unique_ptr<FormPeer> form = TheBackend().CreateForm(events);
    std::unique_ptr<LabelPeer> label = TheBackend().CreateLabel(events);
    std::unique_ptr<EditPeer> edit = TheBackend().CreateEdit(events);
    std::unique_ptr<ButtonPeer> button = TheBackend().CreateButton(events);

    void SetUp() override {
        form->SetBounds({0, 0, 390, 200});
        int top = 8;
        for (ControlPeer* control :
             {static_cast<ControlPeer*>(label.get()), static_cast<ControlPeer*>(edit.get()),
              static_cast<ControlPeer*>(button.get())}) {
            control->SetParent(&form->Native());
            control->SetBounds({8, top, 200, 24});
            top += 32;
        }
        form->SetTabOrder({edit.get(), button.get()});
        form->Show([] {});
    }
    static HWND handleOf(ControlPeer& control) { return control.Native().Handle(); }
    static bool focusHidden(HWND hwnd) {
        return (SendMessageW(hwnd, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
    }
    static std::wstring clipboardText() {
        std::wstring text;
        if (OpenClipboard(nullptr)) {
            if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
                    text = chars;
                    GlobalUnlock(data);
                }
            }
            CloseClipboard();
        }
        return text;
    }
    static void putOnClipboard(const wchar_t* text) {
        const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(GlobalLock(memory), text, bytes);
        GlobalUnlock(memory);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }
};

// The system hides focus frames in a window until the keyboard is used in it (a mouse user's
// window, under the system's default setting), and the dialog manager shows them on Tab by asking
// the window to clear UISF_HIDEFOCUS. A keyboard move asks the same, a move by the program does
// not. Wine shows the frames whatever it is asked, so what is checked is the asking itself.
std::vector<WPARAM> askedOf;
HWND askedWindow = nullptr;

LRESULT CALLBACK recordUiStateRequests(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_CHANGEUISTATE && sent->hwnd == askedWindow) {
        askedOf.push_back(sent->wParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(Win32Peers, AKeyboardMoveAsksTheWindowToShowTheFocusFrameAsTabDoes) {
    askedWindow = GetAncestor(handleOf(*button), GA_ROOT);
    askedOf.clear();
    HHOOK hook =
        SetWindowsHookExW(WH_CALLWNDPROC, recordUiStateRequests, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    button->SetFocus(FocusMove::ByProgram);
    edit->SetFocus(FocusMove::ByProgram);
    EXPECT_TRUE(askedOf.empty()) << "moved by the program";
    button->SetFocus(FocusMove::ByKeyboard);
    UnhookWindowsHookEx(hook);
    EXPECT_TRUE(button->HasFocus());
    EXPECT_EQ(askedOf, std::vector<WPARAM>{MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS)})
        << "moved by the keyboard";
    EXPECT_FALSE(focusHidden(handleOf(*button))) << "and the frame is drawn";
}

// Right-clicked, the label opens its menu; Down and Enter choose «Копировать», its one item.
TEST_F(Win32Peers, ACopyableLabelsMenuPutsItsTextOnTheClipboard) {
    const std::u16string result = expected::TypicalResultLine();
    const std::wstring line(result.begin(), result.end()); // UTF-16 both
    label->SetText(UnicodeString(result));
    label->SetCopyable(true);
    HWND hwnd = handleOf(*label);
    RECT rect{};
    GetWindowRect(hwnd, &rect);

    putOnClipboard(L"что-то другое");
    // The keys wait in the queue for the menu's own loop; a menu that is not there by then is
    // closed rather than left open.
    PostMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
    const UINT_PTR closer = SetTimer(nullptr, 0, 5000, closeMenu);
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd),
                 MAKELPARAM(rect.left + 2, rect.top + 2));
    KillTimer(nullptr, closer);
    EXPECT_EQ(clipboardText(), line);

    putOnClipboard(L"что-то другое");
    SendMessageW(hwnd, WM_COPY, 0, 0);
    EXPECT_EQ(clipboardText(), line) << "the menu's command itself";

    label->SetCopyable(false);
    putOnClipboard(L"что-то другое");
    SendMessageW(hwnd, WM_COPY, 0, 0);
    EXPECT_EQ(clipboardText(), L"что-то другое") << "a caption copies nothing";
}

} // namespace
