#pragma once

#include "Natives.h"
#include "QtFont.h"

#include "vcl/contract/Peers.h"

// What every Qt peer does with its widget, which it owns: its bounds and its font.
template <class Interface, class Own = NativeControl> class QtVisualPeerOf : public Interface {
public:
    ~QtVisualPeerOf() override { delete native_.Widget(); }
    QtVisualPeerOf(const QtVisualPeerOf&) = delete;
    QtVisualPeerOf& operator=(const QtVisualPeerOf&) = delete;

    void SetBounds(const Bounds& b) override {
        widget()->setGeometry(b.left, b.top, b.width, b.height);
    }
    // A widget that already shows the font (its parent's, say) is left to inherit it.
    void SetFont(const TFont& font) override {
        const QFont wanted = ToQFont(font);
        if (widget()->font() != wanted) {
            widget()->setFont(wanted);
        }
    }
    Own& Native() override { return native_; }

protected:
    explicit QtVisualPeerOf(QWidget* widget) : native_(widget) {}
    QWidget* widget() const { return native_.Widget(); }

private:
    Own native_;
};
