#pragma once

#include "vcl/Controls.h"

#include <QPointer>
#include <QString>
#include <QWidget>

// A control's Qt widget. The widget may go before the control does (Qt deletes a window's
// children with it), hence the guarded pointer.
struct TControl::Native {
    explicit Native(QWidget* w) : widget(w) {}
    virtual ~Native() { delete widget.data(); }
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    QPointer<QWidget> widget;
};

// Finds the control behind a widget, for the tests and the window layer.
TControl* ControlOf(const QWidget* widget);
void SetControlOf(QWidget* widget, TControl* control);
