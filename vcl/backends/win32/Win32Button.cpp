#include "Win32FocusablePeerOf.h"
#include "Win32Peers.h"
#include "vcl/contract/Peers.h"

namespace {

class Win32Button final : public Win32FocusablePeerOf<ButtonPeer> {
public:
    explicit Win32Button(PeerEvents& events)
        : Win32FocusablePeerOf(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0), events_(events) {}

    void Notified(WORD code) override {
        if (code == BN_CLICKED) {
            UserEvent click{UserEvent::Kind::Click};
            events_.Report(click);
        }
    }
    bool PressedByEnter() const override { return true; }

private:
    PeerEvents& events_;
};

} // namespace

std::unique_ptr<ButtonPeer> MakeWin32Button(PeerEvents& events) {
    return std::make_unique<Win32Button>(events);
}
