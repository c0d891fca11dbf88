#include "HeadlessBackend.h"
#include "HeadlessControlPeerOf.h"
#include "HeadlessFocusablePeerOf.h"
#include "HeadlessVisualPeerOf.h"

#include <algorithm>
#include <deque>

namespace headless {

namespace {

Element* focused = nullptr;
std::deque<int> answers;
std::function<void()> whileBoxOpen;

void report(PeerEvents& events, UserEvent::Kind kind) {
    UserEvent event{kind};
    events.Report(event);
}

class Label final : public HeadlessControlPeerOf<LabelPeer> {
public:
    using HeadlessControlPeerOf::HeadlessControlPeerOf;
    // A made-up metric: every character 6 pixels wide, a line 13 high.
    Bounds TextSize() override { return {0, 0, static_cast<int>(text.Length()) * 6, 13}; }
    void SetCaptionOf(ControlPeer& control) override { captionOf = &control.Native(); }
    void Announce(const UnicodeString& said) override { announced.push_back(said); }
    void SetCopyable(bool value) override { copyable = value; }
};

class Edit final : public HeadlessFocusablePeerOf<EditPeer> {
public:
    using HeadlessFocusablePeerOf::HeadlessFocusablePeerOf;
    void SetNumbersOnly(bool value) override { numbersOnly = value; }
};

class Button final : public HeadlessFocusablePeerOf<ButtonPeer> {
public:
    using HeadlessFocusablePeerOf::HeadlessFocusablePeerOf;
};

class Form final : public HeadlessVisualPeerOf<FormPeer, NativeForm> {
public:
    explicit Form(PeerEvents& events) : HeadlessVisualPeerOf(events) { focusable = true; }
    void SetFocus(FocusMove move) override { FocusBy(move); }
    bool HasFocus() const override { return Focused(); }
    void SetTabOrder(const std::vector<ControlPeer*>& order) override {
        tabOrder.clear();
        for (ControlPeer* peer : order) {
            tabOrder.push_back(&peer->Native());
        }
    }
    void Show(const std::function<void()>& arrange) override {
        visible = true;
        arrange();
    }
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
    int Show(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
             const std::vector<MessageButton>& buttons, int escapeResult) override {
        ShownBoxes().push_back({title, text, icon, buttons, escapeResult, focused});
        Element* before = focused;
        focused = nullptr; // the box has the keyboard while it is open
        if (whileBoxOpen) {
            auto action = std::move(whileBoxOpen);
            whileBoxOpen = nullptr;
            action();
        }
        focused = before; // and gives it back to the window it came from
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
            return std::nullopt;
        }
        return found->second;
    }
};

class LocalePeerImpl final : public LocalePeer {
public:
    char16_t DecimalSeparator() const override { return Application().decimalSeparator; }
};

// Keeps state in memory; honours the digits-only hint so that a test sees it given.
class InMemoryBackend final : public Backend {
public:
    std::unique_ptr<LabelPeer> CreateLabel(PeerEvents& events) override {
        return std::make_unique<Label>(events);
    }
    std::unique_ptr<EditPeer> CreateEdit(PeerEvents& events) override {
        return std::make_unique<Edit>(events);
    }
    std::unique_ptr<ButtonPeer> CreateButton(PeerEvents& events) override {
        return std::make_unique<Button>(events);
    }
    std::unique_ptr<FormPeer> CreateForm(PeerEvents& events) override {
        return std::make_unique<Form>(events);
    }
    ApplicationPeer& Application() override { return application_; }
    MessageBoxPeer& MessageBoxes() override { return messageBoxes_; }
    ResourcesPeer& Resources() override { return resources_; }
    LocalePeer& Locale() override { return locale_; }
    bool Honours(Hint hint) const override { return hint == Hint::NumbersOnly; }

private:
    ApplicationPeerImpl application_;
    MessageBoxPeerImpl messageBoxes_;
    ResourcesPeerImpl resources_;
    LocalePeerImpl locale_;
};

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

void Element::FocusBy(FocusMove move) {
    if (move == FocusMove::ByKeyboard) {
        (parent != nullptr ? parent : this)->focusShownAsByTab = true;
    }
    Focus();
}

void Element::Type(std::u16string_view keys) {
    for (const char16_t key : keys) {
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
            text = text + UnicodeString(std::u16string(1, event.character));
        }
    }
}

void Element::Click() {
    report(events_, UserEvent::Kind::Click);
}

void Element::CloseFromTitleBar() {
    visible = false;
    report(events_, UserEvent::Kind::CloseRequest);
}

void Element::Tab() {
    Element* const form = parent != nullptr ? parent : this;
    form->focusShownAsByTab = true;
    const auto& order = form->tabOrder;
    if (order.empty()) {
        return;
    }
    const auto at = std::find(order.begin(), order.end(), this);
    focused = at == order.end() || at + 1 == order.end() ? order.front() : *(at + 1);
}

Element* FocusedElement() {
    return focused;
}

void AnswerNextBox(int result) {
    answers.push_back(result);
}

std::vector<ShownBox>& ShownBoxes() {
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

Backend& TheBackend() {
    static headless::InMemoryBackend backend;
    return backend;
}
