#pragma once

#include "vcl/contract/Peers.h"

#include <string_view>
#include <vector>

namespace headless {

// One control's in-memory side, which its peer is. Its members are defined with the backend
// (HeadlessBackend.cpp), beside the one record of which element holds the focus.
class Element {
public:
    explicit Element(PeerEvents& events) : events_(events) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element();

    UnicodeString text;
    Bounds bounds;
    TFont font;
    bool visible = false;
    Element* parent = nullptr; // the form it is placed on
    bool focusable = false;
    bool numbersOnly = false;             // the hint the class layer gives an edit
    std::vector<Element*> tabOrder;       // a form's
    const Element* captionOf = nullptr;   // a label's
    std::vector<UnicodeString> announced; // what a label told assistive technology, in order
    bool copyable = false;                // a label's: its text may be copied
    // A form's: its focus is shown as after Tab, since Tab or a keyboard move put it there; as
    // the toolkits do, it stays so for the window.
    bool focusShownAsByTab = false;

    bool Focused() const;
    // Types each character as a keyboard does: the class layer decides what the field takes.
    void Type(std::u16string_view keys);
    // Presses a button: the mouse, Space or Enter.
    void Click();
    // Closes a window from its title bar.
    void CloseFromTitleBar();
    // Tab: the focus goes to the next control of the form's tab order.
    void Tab();
    void Focus();
    // The focus sent here by the class layer.
    void FocusBy(FocusMove move);

protected:
    PeerEvents& events_;
};

} // namespace headless

// The contract's own objects of this backend: a control's or a form's element.
class NativeControl : public headless::Element {
public:
    using Element::Element;
};
class NativeForm : public headless::Element {
public:
    using Element::Element;
};
