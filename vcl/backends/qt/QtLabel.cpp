#include "CaptionLabel.h"
#include "QtAccessibility.h"
#include "QtControlPeerOf.h"
#include "QtPeers.h"
#include "QtString.h"
#include "vcl/contract/Peers.h"

namespace {

class QtLabel final : public QtControlPeerOf<LabelPeer> {
public:
    QtLabel() : QtControlPeerOf(new CaptionLabel) {}
    UnicodeString Text() const override { return FromQString(label()->text()); }
    void SetText(const UnicodeString& text) override { label()->setText(ToQString(text)); }
    void SetParent(NativeForm* form) override {
        QtControlPeerOf::SetParent(form);
        if (label()->isVisible()) {
            label()->FitLineCell(); // placed on a window already shown, it is drawn next
        }
    }
    Bounds TextSize() override {
        CaptionLabel* const label = this->label();
        label->FitLineCell();
        const QString text = label->text();
        if (label->buddy() != nullptr && text.contains(u'&')) {
            label->adjustSize(); // a caption's mnemonic changes what is drawn
        } else {
            // The size the label's hint gives, laid out once: the hint lays the text out for
            // its preferred, its one-line and its narrowest width, one and the same for a text
            // that never wraps.
            const QMargins margins = label->contentsMargins();
            const int width = 2000 - margins.left() - margins.right();
            const QRect box = label->fontMetrics().boundingRect(
                0, 0, width, 2000, Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text);
            label->resize(box.width() + margins.left() + margins.right(),
                          box.height() + margins.top() + margins.bottom());
        }
        return {0, 0, label->width(), label->height()};
    }
    // The label becomes the control's buddy, whose text is the control's accessible name.
    void SetCaptionOf(ControlPeer& control) override {
        label()->setBuddy(control.Native().Widget());
    }
    void Announce(const UnicodeString& text) override { ::Announce(label(), ToQString(text)); }
    void SetCopyable(bool copyable) override { label()->SetCopyable(copyable); }

private:
    CaptionLabel* label() const { return static_cast<CaptionLabel*>(widget()); }
};

} // namespace

std::unique_ptr<LabelPeer> MakeQtLabel() {
    return std::make_unique<QtLabel>();
}
