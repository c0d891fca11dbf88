#include "HeadlessBackend.h"

#include "vcl/Controls.h"

#include <algorithm>
#include <deque>

namespace headless {

namespace {

// Not owned. One pointer for all forms, so focusing an element takes the focus from whichever had
// it; ~Element clears it when the focused element goes.
Element* focused = nullptr;
std::deque<int> answers;
// Good for one box: the next Show takes it and leaves this empty.
std::function<void()> whileBoxOpen;

// For events without a character. The event is local, so whatever the handler writes into it is
// dropped.
void report(PeerEvents& events, UserEvent::Kind kind) {
    UserEvent event{kind};
    events.Report(event);
}

// What every element does; the kinds add their own.
template <class Interface> class Peer : public Interface, public Element {
public:
    explicit Peer(PeerEvents& events) : Element(events) {}
    void SetParent(FormPeer* form) override {
        parent = form != nullptr ? static_cast<Element*>(form->NativeHandle()) : nullptr;
        visible = form != nullptr;
    }
    void SetBounds(const Bounds& b) override { bounds = b; }
    UnicodeString Text() const override { return text; }
    void SetText(const UnicodeString& t) override { text = t; }
    void SetFont(const TFont& f) override { font = f; }
    void* NativeHandle() const override {
        return const_cast<Element*>(static_cast<const Element*>(this));
    }
};

template <class Interface> class FocusablePeerOf : public Peer<Interface> {
public:
    explicit FocusablePeerOf(PeerEvents& events) : Peer<Interface>(events) {
        this->focusable = true;
    }
    void SetFocus() override { this->Focus(); }
    void SetTabletOptions(const TTabletOptions&) override {}
};

class Label final : public Peer<LabelPeer> {
public:
    using Peer::Peer;
    // A made-up metric: every character 6 pixels wide, a line 13 high.
    Bounds TextSize() override { return {0, 0, static_cast<int>(text.Length()) * 6, 13}; }
    void SetCaptionOf(FocusablePeer& control) override {
        captionOf = static_cast<const Element*>(control.NativeHandle());
    }
    void Announce(const UnicodeString& said) override { announced.push_back(said); }
};

class Edit final : public FocusablePeerOf<EditPeer> {
public:
    using FocusablePeerOf::FocusablePeerOf;
    void SetNumbersOnly(bool value) override { numbersOnly = value; }
};

class Button final : public FocusablePeerOf<ButtonPeer> {
public:
    using FocusablePeerOf::FocusablePeerOf;
};

class Form final : public FocusablePeerOf<FormPeer> {
public:
    using FocusablePeerOf::FocusablePeerOf;
    void SetParent(FormPeer*) override {}
    void SetColor(TColor) override {}
    void SetTabOrder(const std::vector<FocusablePeer*>& order) override {
        tabOrder.clear();
        for (FocusablePeer* peer : order) {
            tabOrder.push_back(static_cast<Element*>(peer->NativeHandle()));
        }
    }
    void SetOnTaskBar(bool) override {}
    void Show() override { visible = true; }
    bool Visible() const override { return visible; }
    void Close() override { CloseFromTitleBar(); }
    bool HasFocusedControl() const override {
        return focused != nullptr && focused->parent == this;
    }
};

class ApplicationPeerImpl final : public ApplicationPeer {
public:
    void Initialize(const ProgramIdentity& identity) override {
        Application().initialized = true;
        Application().identity = identity;
    }
    void Run() override {} // there are no events but those a test makes
    void Quit() override { Application().quitRequested = true; }
    void Shutdown() override { Application().initialized = false; }
};

class MessageBoxPeerImpl final : public MessageBoxPeer {
public:
    // Does not wait for anyone: it records the box, runs the pending callback and takes an answer.
    // With 6 and 7 queued and an escapeResult of 2, three boxes in a row return 6, 7 and 2.
    int Show(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
             const std::vector<MessageButton>& buttons, int escapeResult) override {
        // Recorded before the focus is cleared, so focusBefore names the element that had it, and
        // the callback can already find this box in the list.
        ShownBoxes().push_back({title, text, icon, buttons, escapeResult, focused});
        Element* before = focused;
        focused = nullptr; // the box has the keyboard while it is open
        if (whileBoxOpen) {
            // Taken out and cleared before the call, so that a box opened by the action does not
            // run it again and the action can set a callback for a later box.
            auto action = std::move(whileBoxOpen);
            whileBoxOpen = nullptr;
            action();
        }
        // Overrides any focus change the action made.
        focused = before; // and gives it back to the window it came from
        // Looked at only after the callback, which may therefore still queue this box's answer; a
        // box opened inside it takes from the queue first.
        if (answers.empty()) {
            return escapeResult;
        }
        const int result = answers.front();
        answers.pop_front();
        return result;
    }
};

class ResourcesPeerImpl final : public ResourcesPeer {
public:
    std::optional<std::string> Load(const std::string& name) const override {
        const auto found = headless::Resources().find(name);
        if (found == headless::Resources().end()) {
            // Tells a name that is not there from a resource that is there but empty.
            return std::nullopt;
        }
        return found->second;
    }
};

class LocalePeerImpl final : public LocalePeer {
public:
    char16_t DecimalSeparator() const override { return Application().decimalSeparator; }
};

ApplicationPeerImpl applicationPeer;
MessageBoxPeerImpl messageBoxPeer;
ResourcesPeerImpl resourcesPeer;
LocalePeerImpl localePeer;

} // namespace

Element::~Element() {
    if (focused == this) {
        focused = nullptr;
    }
}

bool Element::Focused() const {
    return focused == this;
}

void Element::Focus() {
    focused = this;
}

void Element::Type(std::u16string_view keys) {
    for (const char16_t key : keys) {
        // Passed by reference: the handler may replace the character, zero it or refuse it, and
        // the code below acts on the result, not on the key. If it turns '.' into ',', typing
        // "1.5" into an empty field gives "1,5".
        UserEvent event{UserEvent::Kind::Character, key};
        events_.Report(event);
        if (event.refused || event.character == 0) {
            continue;
        }
        if (event.character == u'\b') {
            std::u16string units = text.Units();
            if (!units.empty()) {
                units.pop_back();
                text = UnicodeString(units);
            }
        } else if (event.character >= 32 && event.character != 127) {
            // Enter (13), Escape (27) and 127 are reported too but add nothing. numbersOnly is not
            // consulted, so only the handler keeps other characters out.
            text = text + UnicodeString(std::u16string(1, event.character));
        }
    }
}

void Element::Click() {
    report(events_, UserEvent::Kind::Click);
}

void Element::CloseFromTitleBar() {
    // Hidden before the report, so the handler finds the window already closed, and if it shows
    // the window again that stands.
    visible = false;
    report(events_, UserEvent::Kind::CloseRequest);
}

void Element::Tab() {
    // Works from a control or from the form itself, which has no parent.
    const Element* form = parent != nullptr ? parent : this;
    const auto& order = form->tabOrder;
    if (order.empty()) {
        return;
    }
    const auto at = std::find(order.begin(), order.end(), this);
    // Wraps round: in an order of three, the second leads to the third and the third to the first.
    // An element outside the order, such as the form, leads to the first; that test comes first
    // because end() must not be advanced.
    focused = at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1);
}

Element& ElementOf(const TControl& control) {
    return *static_cast<Element*>(control.Peer().NativeHandle());
}

Element* FocusedElement() {
    return focused;
}

void AnswerNextBox(int result) {
    answers.push_back(result);
}

std::vector<ShownBox>& ShownBoxes() {
    // Built on first use and returned by reference, so a test can clear it as well as read it.
    static std::vector<ShownBox> boxes;
    return boxes;
}

void WhileBoxOpen(std::function<void()> action) {
    whileBoxOpen = std::move(action);
}

std::map<std::string, std::string>& Resources() {
    static std::map<std::string, std::string> resources;
    return resources;
}

ApplicationState& Application() {
    static ApplicationState state;
    return state;
}

} // namespace headless

std::unique_ptr<LabelPeer> CreateLabelPeer(PeerEvents& events) {
    return std::make_unique<headless::Label>(events);
}
std::unique_ptr<EditPeer> CreateEditPeer(PeerEvents& events) {
    return std::make_unique<headless::Edit>(events);
}
std::unique_ptr<ButtonPeer> CreateButtonPeer(PeerEvents& events) {
    return std::make_unique<headless::Button>(events);
}
std::unique_ptr<FormPeer> CreateFormPeer(PeerEvents& events) {
    return std::make_unique<headless::Form>(events);
}
ApplicationPeer& TheApplicationPeer() {
    return headless::applicationPeer;
}
MessageBoxPeer& TheMessageBoxPeer() {
    return headless::messageBoxPeer;
}
ResourcesPeer& TheResourcesPeer() {
    return headless::resourcesPeer;
}
LocalePeer& TheLocalePeer() {
    return headless::localePeer;
}
