#include "QtPeers.h"

namespace {

class QtBackend final : public Backend {
public:
    std::unique_ptr<LabelPeer> CreateLabel(PeerEvents& events) override {
        return CreateQtLabel(events);
    }
    std::unique_ptr<EditPeer> CreateEdit(PeerEvents& events) override {
        return CreateQtEdit(events);
    }
    std::unique_ptr<ButtonPeer> CreateButton(PeerEvents& events) override {
        return CreateQtButton(events);
    }
    std::unique_ptr<FormPeer> CreateForm(PeerEvents& events) override {
        return CreateQtForm(events);
    }
    ApplicationPeer& Application() override { return QtApplication(); }
    MessageBoxPeer& MessageBoxes() override { return QtMessageBoxes(); }
    ResourcesPeer& Resources() override { return QtResources(); }
    LocalePeer& Locale() override { return QtLocale(); }
};

} // namespace

Backend& TheBackend() {
    static QtBackend backend;
    return backend;
}
