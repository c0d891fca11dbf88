#pragma once

#include "HeadlessElement.h"

#include "vcl/contract/Peers.h"

namespace headless {

// What every peer does with its element, which it is: it keeps what it is told.
template <class Interface, class Own> class HeadlessVisualPeerOf : public Interface, public Own {
public:
    explicit HeadlessVisualPeerOf(PeerEvents& events) : Own(events) {}
    void SetBounds(const Bounds& b) override { this->bounds = b; }
    UnicodeString Text() const override { return this->text; }
    void SetText(const UnicodeString& t) override { this->text = t; }
    void SetFont(const TFont& f) override { this->font = f; }
    Own& Native() override { return *this; }
};

} // namespace headless
