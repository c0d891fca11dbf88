#pragma once

// An in-memory backend: no toolkit, no display. Controls keep their state in plain objects, and a
// test acts on them as a user would, through the same path a toolkit takes into the class layer.
// What it implements and leaves out: README.md beside it.

#include "vcl/contract/Peers.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// One control's in-memory side.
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

protected:
    PeerEvents& events_;
};

// The element that holds the focus, if any.
Element* FocusedElement();

// What a message box showed.
struct ShownBox {
    UnicodeString title;
    UnicodeString text;
    MessageIcon icon;
    std::vector<MessageButton> buttons;
    int escapeResult;
    Element* focusBefore;
};

// Message boxes answer with the queued results, in order; with none queued, as Escape does.
void AnswerNextBox(int result);
std::vector<ShownBox>& ShownBoxes();
// A callback run while a box is open, as a user would act on the window behind it.
void WhileBoxOpen(std::function<void()> action);

// The program's embedded resources.
std::map<std::string, std::string>& Resources();

// What the application peer was told and asked.
struct ApplicationState {
    bool initialized = false;
    ProgramIdentity identity;
    bool quitRequested = false;
    char16_t decimalSeparator = u'.';
};
ApplicationState& Application();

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
