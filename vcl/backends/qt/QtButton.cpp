#include "QtFocusablePeerOf.h"
#include "QtPeers.h"
#include "QtString.h"
#include "vcl/contract/Peers.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// A push button that Enter clicks as well as Space, as buttons do on Windows.
class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(PeerEvents& events) {
        setFocusPolicy(Qt::StrongFocus);
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, [&events] {
            UserEvent click{UserEvent::Kind::Click};
            events.Report(click);
        });
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            modifiers == Qt::NoModifier) {
            event->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

class QtButton final : public QtFocusablePeerOf<ButtonPeer> {
public:
    explicit QtButton(PeerEvents& events) : QtFocusablePeerOf(new ButtonWidget(events)) {}
    UnicodeString Text() const override { return FromQString(button()->text()); }
    void SetText(const UnicodeString& text) override { button()->setText(ToQString(text)); }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
};

} // namespace

std::unique_ptr<ButtonPeer> MakeQtButton(PeerEvents& events) {
    return std::make_unique<QtButton>(events);
}
