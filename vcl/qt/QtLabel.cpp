#include "QtAccessibility.h"
#include "QtPeers.h"
#include "QtString.h"
#include "WidgetPeer.h"
#include "vcl/backend/Peers.h"

#include <QLabel>

#include <algorithm>

namespace {

class QtLabel final : public ControlWidgetPeer<LabelPeer> {
public:
    QtLabel() : ControlWidgetPeer(new QLabel) {
        label()->setTextFormat(Qt::PlainText); // a caption is never markup
        label()->setWordWrap(false);
        label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label()->setFocusPolicy(Qt::NoFocus);
    }
    UnicodeString Text() const override { return FromQString(label()->text()); }
    void SetText(const UnicodeString& text) override { label()->setText(ToQString(text)); }
    void SetFont(const TFont& font) override {
        ControlWidgetPeer::SetFont(font);
        // Each line gets the platform's line cell with the toolkit's shorter line in its middle,
        // so that a caption is as tall as the platform makes it and keeps all its ink at any
        // scale.
        const int spare =
            std::max(0, LineCellHeight(label()->font()) - label()->fontMetrics().height());
        label()->setContentsMargins(0, spare / 2, 0, spare - spare / 2);
    }
    Bounds TextSize() override {
        QLabel* const label = this->label();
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

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

} // namespace

std::unique_ptr<LabelPeer> MakeQtLabel() {
    return std::make_unique<QtLabel>();
}
