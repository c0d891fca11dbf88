#include "CaptionLabel.h"

#include "QtFont.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

CaptionLabel::CaptionLabel() {
    setTextFormat(Qt::PlainText); // a caption is never markup
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::FitLineCell() {
    if (fitted_) {
        return;
    }
    fitted_ = true;
    const int spare = std::max(0, LineCellHeight(font()) - fontMetrics().height());
    setContentsMargins(0, spare / 2, 0, spare - spare / 2);
}

void CaptionLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        fitted_ = false;
        if (isVisible()) {
            FitLineCell();
        }
    }
    QLabel::changeEvent(event);
}

void CaptionLabel::SetCopyable(bool copyable) {
    setTextInteractionFlags(copyable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    // The toolkit gives a selectable label the focus on a click; this one stays out of the way of
    // the fields, and out of the tab order, as a caption is.
    setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // The toolkit's own menu offers Copy only for a selection, and names Ctrl+C, which a label
    // without the focus never gets. Here Copy takes the selection, or the whole text when none is
    // selected: the result line is what a person wants elsewhere. The texts are the toolkit's
    // own, translated.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] {
        QGuiApplication::clipboard()->setText(hasSelectedText() ? selectedText() : text());
    });
    QAction* const selectAll =
        menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                        [this] { setSelection(0, static_cast<int>(text().size())); });
    selectAll->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
    event->accept();
}

void FitCaptionLines(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (auto* caption = dynamic_cast<CaptionLabel*>(label)) {
            caption->FitLineCell();
        }
    }
}
