#include "Win32Peers.h"

namespace {

class Win32Backend final : public Backend {
public:
    std::unique_ptr<LabelPeer> CreateLabel(PeerEvents& events) override {
        return CreateWin32Label(events);
    }
    std::unique_ptr<EditPeer> CreateEdit(PeerEvents& events) override {
        return CreateWin32Edit(events);
    }
    std::unique_ptr<ButtonPeer> CreateButton(PeerEvents& events) override {
        return CreateWin32Button(events);
    }
    std::unique_ptr<FormPeer> CreateForm(PeerEvents& events) override {
        return CreateWin32Form(events);
    }
    ApplicationPeer& Application() override { return Win32Application(); }
    MessageBoxPeer& MessageBoxes() override { return Win32MessageBoxes(); }
    ResourcesPeer& Resources() override { return Win32Resources(); }
    LocalePeer& Locale() override { return Win32Locale(); }
};

} // namespace

Backend& TheBackend() {
    static Win32Backend backend;
    return backend;
}
