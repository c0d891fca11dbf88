#include "EditWidget.h"
#include "QtFocusablePeerOf.h"
#include "QtPeers.h"
#include "QtString.h"
#include "vcl/contract/Peers.h"

namespace {

class QtEdit final : public QtFocusablePeerOf<EditPeer> {
public:
    explicit QtEdit(PeerEvents& events) : QtFocusablePeerOf(new EditWidget(events)) {
        widget()->setFocusPolicy(Qt::StrongFocus);
    }
    UnicodeString Text() const override { return FromQString(edit()->text()); }
    void SetText(const UnicodeString& text) override { edit()->setText(ToQString(text)); }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

} // namespace

std::unique_ptr<EditPeer> MakeQtEdit(PeerEvents& events) {
    return std::make_unique<QtEdit>(events);
}
