// The Qt 6 Widgets backend: what it implements and what it leaves out is listed in README.md.
#include "QtPeers.h"

namespace {

class QtBackend final : public Backend {
public:
    std::unique_ptr<LabelPeer> CreateLabel(PeerEvents&) override { return MakeQtLabel(); }
    std::unique_ptr<EditPeer> CreateEdit(PeerEvents& events) override { return MakeQtEdit(events); }
    std::unique_ptr<ButtonPeer> CreateButton(PeerEvents& events) override {
        return MakeQtButton(events);
    }
    std::unique_ptr<FormPeer> CreateForm(PeerEvents& events) override { return MakeQtForm(events); }
    ApplicationPeer& Application() override { return QtApplicationPeer(); }
    MessageBoxPeer& MessageBoxes() override { return QtMessageBoxes(); }
    ResourcesPeer& Resources() override { return QtResources(); }
    LocalePeer& Locale() override { return QtLocale(); }
    // The class layer refuses what NumbersOnly refuses, and the toolkit has no pen options; every
    // window has a taskbar entry of its own.
    bool Honours(Hint hint) const override { return hint == Hint::FormColor; }
};

} // namespace

Backend& TheBackend() {
    static QtBackend backend;
    return backend;
}
