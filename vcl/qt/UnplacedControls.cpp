/*
 * Keeps one parent window, made on first request and made anew if requested after closing.
 */
#include "UnplacedControls.h"

#include "QtFont.h"

#include <QWidget>

namespace {

QWidget* window = nullptr;

} // namespace

QWidget* UnplacedControls() {
    if (window == nullptr) {
        window = new QWidget;
        window->setFont(ToQFont(TFont{}));
    }
    return window;
}

void CloseUnplacedControls() {
    if (window == nullptr) {
        return;
    }
    // Deleting a QWidget deletes its children too, so they must be detached first.
    for (QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        widget->setParent(nullptr);
    }
    delete window;
    window = nullptr;
}
