#include "Win32FocusablePeerOf.h"
#include "Win32Peers.h"
#include "vcl/contract/Peers.h"

#include <commctrl.h>

namespace {

// Every character typed goes to the class layer first; Enter and Escape are characters too, not
// the dialog manager's keys.
class Win32Edit final : public Win32FocusablePeerOf<EditPeer> {
public:
    explicit Win32Edit(PeerEvents& events)
        : Win32FocusablePeerOf(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT, WS_EX_CLIENTEDGE),
          events_(events) {}

    void SetFocus(FocusMove move) override {
        Win32FocusablePeerOf::SetFocus(move);
        if (Handle() != nullptr) {
            // Reached by the program, as by the keyboard, an edit selects its text.
            SendMessageW(Handle(), EM_SETSEL, 0, -1);
        }
    }
    // The system's digits-only field tells the user when it refuses a character.
    void SetNumbersOnly(bool numbersOnly) override {
        ChangeStyle(numbersOnly ? ES_NUMBER : 0, numbersOnly ? 0 : ES_NUMBER);
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_GETDLGCODE: {
            LRESULT code = Default(message, wParam, lParam);
            const auto* msg = reinterpret_cast<const MSG*>(lParam);
            if (msg != nullptr && msg->message == WM_KEYDOWN &&
                (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_CHAR: {
            UserEvent typed{UserEvent::Kind::Character, static_cast<char16_t>(wParam)};
            events_.Report(typed);
            if (typed.refused) {
                // The digits-only field refuses it in its own way.
                return Default(message, typed.character, lParam);
            }
            if (typed.character == 0 || typed.character == u'\r' || typed.character == 27) {
                return 0; // dropped, or handled: a one-line edit has nothing to do with them
            }
            return Default(message, typed.character, lParam);
        }
        default:
            return Default(message, wParam, lParam);
        }
    }

private:
    PeerEvents& events_;
};

} // namespace

std::unique_ptr<EditPeer> MakeWin32Edit(PeerEvents& events) {
    return std::make_unique<Win32Edit>(events);
}
