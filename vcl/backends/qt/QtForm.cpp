#include "CaptionLabel.h"
#include "LastFrame.h"
#include "ProgramIcon.h"
#include "QtAccessibility.h"
#include "QtPeers.h"
#include "QtString.h"
#include "QtVisualPeerOf.h"
#include "vcl/contract/Peers.h"

#include <QAccessibleWidget>
#include <QCloseEvent>

namespace {

// A top-level window: closing it, by any means, is reported; the class layer decides what follows.
class FormWidget : public QWidget {
public:
    explicit FormWidget(PeerEvents& events) : events_(events) {
        setAttribute(Qt::WA_DeleteOnClose, false);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        LetTheLastFrameLand(this);
        event->accept();
        UserEvent close{UserEvent::Kind::CloseRequest};
        events_.Report(close);
    }

private:
    PeerEvents& events_;
};

class QtForm final : public QtVisualPeerOf<FormPeer, NativeForm> {
public:
    explicit QtForm(PeerEvents& events) : QtVisualPeerOf(new FormWidget(events)) {}

    UnicodeString Text() const override { return FromQString(widget()->windowTitle()); }
    void SetText(const UnicodeString& text) override { widget()->setWindowTitle(ToQString(text)); }
    // A window's bounds are its client size; where it appears is the window manager's choice.
    void SetBounds(const Bounds& b) override { widget()->resize(b.width, b.height); }

    void SetColor(TColor color) override {
        QWidget* window = widget();
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(
            QPalette::Window,
            palette.color(color == TColor::clWindow ? QPalette::Base : QPalette::Button));
        window->setPalette(palette);
    }
    void SetTabOrder(const std::vector<ControlPeer*>& order) override {
        for (std::size_t i = 1; i < order.size(); ++i) {
            QWidget::setTabOrder(order[i - 1]->Native().Widget(), order[i]->Native().Widget());
        }
    }
    // The window is mapped as it is shown and drawn when the event loop next runs: arranging in
    // between puts the window on the screen without waiting for its captions' font.
    void Show(const std::function<void()>& arrange) override {
        widget()->winId(); // the native window first, then its icon: the icon goes to it once
        InstallProgramIcon();
        widget()->show();
        arrange();
        FitCaptionLines(widget());
    }
    bool Visible() const override { return widget()->isVisible(); }
    void Close() override { widget()->close(); }
    // The window's focus widget is the one that has the focus, or gets it back when the window
    // is active again: the window itself, or one of its controls.
    // The window itself draws no focus: a keyboard move shows nothing more.
    void SetFocus(FocusMove) override { widget()->setFocus(Qt::OtherFocusReason); }
    bool HasFocus() const override { return widget()->focusWidget() == widget(); }
    bool HasFocusedControl() const override {
        const QWidget* focus = widget()->focusWidget();
        return focus != nullptr && focus != widget();
    }
};

} // namespace

std::unique_ptr<FormPeer> MakeQtForm(PeerEvents& events) {
    return std::make_unique<QtForm>(events);
}

QAccessibleInterface* AccessibleForm(const QString&, QObject* object) {
    auto* form = dynamic_cast<FormWidget*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}
