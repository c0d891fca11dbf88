#include "EditWidget.h"
#include "QtString.h"
#include "WidgetPeer.h"
#include "vcl/backend/Peers.h"

namespace {

class QtEdit final : public FocusableWidgetPeer<EditPeer> {
public:
    explicit QtEdit(PeerEvents& events) : FocusableWidgetPeer(new EditWidget(events)) {
        widget()->setFocusPolicy(Qt::StrongFocus);
    }
    UnicodeString Text() const override { return FromQString(edit()->text()); }
    void SetText(const UnicodeString& text) override { edit()->setText(ToQString(text)); }
    // The class layer refuses what NumbersOnly refuses; the field needs no validator of its own.
    void SetNumbersOnly(bool) override {}

private:
    // The cast is unchecked and holds because the constructor supplies an EditWidget.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

} // namespace

std::unique_ptr<EditPeer> CreateEditPeer(PeerEvents& events) {
    return std::make_unique<QtEdit>(events);
}
