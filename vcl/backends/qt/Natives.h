#pragma once

#include <QPointer>
#include <QWidget>

// This backend's objects behind the contract's peers: the widget each one shows. The widget may go
// before the peer does (Qt deletes a window's children with it), hence the guarded pointer.
class NativeControl {
public:
    explicit NativeControl(QWidget* widget) : widget_(widget) {}
    QWidget* Widget() const { return widget_.data(); }

private:
    QPointer<QWidget> widget_;
};

class NativeForm : public NativeControl {
public:
    using NativeControl::NativeControl;
};
