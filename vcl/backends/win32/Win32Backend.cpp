// The Win32 backend: what it implements and what it leaves out is listed in README.md.
#include "Win32Peers.h"

namespace {

class Win32Backend final : public Backend {
public:
    std::unique_ptr<LabelPeer> CreateLabel(PeerEvents&) override { return MakeWin32Label(); }
    std::unique_ptr<EditPeer> CreateEdit(PeerEvents& events) override {
        return MakeWin32Edit(events);
    }
    std::unique_ptr<ButtonPeer> CreateButton(PeerEvents& events) override {
        return MakeWin32Button(events);
    }
    std::unique_ptr<FormPeer> CreateForm(PeerEvents& events) override {
        return MakeWin32Form(events);
    }
    ApplicationPeer& Application() override { return Win32ApplicationPeer(); }
    MessageBoxPeer& MessageBoxes() override { return Win32MessageBoxes(); }
    ResourcesPeer& Resources() override { return Win32Resources(); }
    LocalePeer& Locale() override { return Win32Locale(); }
    // A form's colour is its window class's: the system's colour for dialogs.
    bool Honours(Hint hint) const override { return hint != Hint::FormColor; }
};

} // namespace

Backend& TheBackend() {
    static Win32Backend backend;
    return backend;
}
