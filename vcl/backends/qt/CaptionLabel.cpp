#include "CaptionLabel.h"

#include "QtFont.h"

#include <QEvent>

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

void FitCaptionLines(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (auto* caption = dynamic_cast<CaptionLabel*>(label)) {
            caption->FitLineCell();
        }
    }
}
