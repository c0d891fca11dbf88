#pragma once

// What a toolkit backend provides to the class layer, and the one way it reports back. The class
// layer (TControl and its kinds, TForm, TApplication, MessageDlg) holds every decision; a peer
// only shows what it is told and reports what the user did. See docs/backends.md.

#include "Graphics.h"
#include "TabletOptions.h"
#include "rtl/UnicodeString.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the user did to a control, as its peer saw it.
struct UserEvent {
    enum class Kind {
        Character,    // a key that types a character: Enter 13, Backspace 8, Ctrl+letter 1..26
        Click,        // a button was pressed: mouse, Space, Enter
        CloseRequest, // a window is being closed, by the user or the program; it is hidden
        Activated,    // a window got the keyboard and none of its controls holds the focus
    };
    Kind kind;
    // Character: in, what was typed; out, what the field takes (0: nothing).
    char16_t character = 0;
    // Character, out: the field refuses the character, which is left in `character` so that the
    // toolkit may say so in its own way.
    bool refused = false;
};

// The control's side: every peer reports to its control through this, and only this.
class PeerEvents {
public:
    virtual void Report(UserEvent& event) noexcept = 0;

protected:
    ~PeerEvents() = default;
};

// Bounds in pixels at 96 pixels per inch; the backend scales them to the screen. A form's bounds
// are its client area; where it appears is left to the system.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Each backend's own object behind a peer: declared here, defined by the one backend a program
// links. The class layer only hands them from one peer to another, so that a backend gets its own
// objects back typed, without a cast or a look-up.
class NativeControl; // a control placed on a form
class NativeForm;    // a form, as its controls are placed on it

// What every peer shows: its bounds, its text and its font.
class VisualPeer {
public:
    virtual ~VisualPeer() = default;
    virtual void SetBounds(const Bounds& bounds) = 0;
    virtual UnicodeString Text() const = 0;
    virtual void SetText(const UnicodeString& text) = 0; // always plain text, never markup
    virtual void SetFont(const TFont& font) = 0;
};

// A control placed on a form: a label, an edit, a button.
class ControlPeer : public VisualPeer {
public:
    // Places the control on a form and shows it, or takes it off (nullptr) and hides it.
    virtual void SetParent(NativeForm* form) = 0;
    virtual NativeControl& Native() = 0;
};

// Where a move of the focus comes from, as the class layer judges it.
enum class FocusMove {
    // The program's own (a window shown or activated, a field after a message): the toolkit
    // shows the focus as it shows it after the user's last input.
    ByProgram,
    // The user's key moved it (Enter to the next field): it is shown as a move by Tab is, focus
    // frame and all, however the window was used before.
    ByKeyboard,
};

// What takes the keyboard focus: an edit, a button, a form.
class FocusablePeer {
public:
    // An edit reached this way selects its text, as one reached by Tab does.
    virtual void SetFocus(FocusMove move) = 0;
    // Whether it holds its window's keyboard focus, as the toolkit tells: the keys typed in the
    // window go to it while the window is active.
    virtual bool HasFocus() const = 0;
    // Optional hint (Hint::TabletOptions): pen and touch options set for this control itself.
    virtual void SetTabletOptions(const TTabletOptions& /*options*/) {}

protected:
    ~FocusablePeer() = default;
};

class LabelPeer : public ControlPeer {
public:
    // The size the text takes in the label's font.
    virtual Bounds TextSize() = 0;
    // The label is the caption of `control`: assistive technology names the control by it.
    virtual void SetCaptionOf(ControlPeer& control) = 0;
    // Tells assistive technology that the label now says `text`, to be read out once when the
    // screen reader has finished what it is saying, wherever the focus is.
    virtual void Announce(const UnicodeString& text) = 0;
    // Whether the user may copy the text: select it with the mouse where the toolkit can, and
    // copy it from the label's context menu. The label still takes no keyboard focus. A label
    // is made not copyable.
    virtual void SetCopyable(bool copyable) = 0;
};

// Reports each typed character, which goes in only as the class layer returns it.
class EditPeer : public ControlPeer, public FocusablePeer {
public:
    // Optional hint (Hint::NumbersOnly): the field accepts digits only. The class layer refuses
    // the rest itself; a toolkit that has such a field may show the refusal its own way.
    virtual void SetNumbersOnly(bool /*numbersOnly*/) {}
};

// Reports Click.
class ButtonPeer : public ControlPeer, public FocusablePeer {};

// A top-level window. Reports CloseRequest and Activated; its text is its title, its bounds its
// client area.
class FormPeer : public VisualPeer, public FocusablePeer {
public:
    // Optional hint (Hint::FormColor).
    virtual void SetColor(TColor /*color*/) {}
    // Tab and Shift+Tab move through these controls of the form, in this order.
    virtual void SetTabOrder(const std::vector<ControlPeer*>& order) = 0;
    // Optional hint (Hint::TaskBarButton): whether the window has a taskbar button of its own.
    virtual void SetOnTaskBar(bool /*onTaskBar*/) {}
    // Shows the window, and calls arrange once on the way: after the window is on the screen and
    // before any of it is drawn, or first of all where the toolkit draws as it shows, so that
    // what arrange sets is what is first drawn.
    virtual void Show(const std::function<void()>& arrange) = 0;
    virtual bool Visible() const = 0;
    // Closes the window as the user would; the peer reports CloseRequest.
    virtual void Close() = 0;
    // Whether one of its controls has, or will have when the window is active, the focus.
    virtual bool HasFocusedControl() const = 0;
    virtual NativeForm& Native() = 0;
};

// Who the program is: given by the program's resources, used by the toolkit to name it to the
// system (window class, desktop entry) and in messages to the terminal.
struct ProgramIdentity {
    UnicodeString title; // the window titles' and messages' name
    std::string name;    // the executable's name, which the launcher entry matches windows by
    std::string id;      // reverse-domain id of the launcher entry and metadata
};

class ApplicationPeer {
public:
    virtual ~ApplicationPeer() = default;
    // Brings up the toolkit; raises Exception, in Russian, when it cannot (no display).
    virtual void Initialize(const ProgramIdentity& identity) = 0;
    // Runs the message loop until Quit.
    virtual void Run() = 0;
    virtual void Quit() = 0;
    // After the last form has gone.
    virtual void Shutdown() = 0;
};

enum class MessageIcon { None, Information, Warning, Error, Question };

// The kinds of button a message box may offer; a toolkit with fixed sets of buttons (Win32) picks
// its set by them.
enum class ButtonKind {
    Yes,
    No,
    Ok,
    Cancel,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Help,
    Close
};

struct MessageButton {
    ButtonKind kind;
    UnicodeString caption;
    int result;
};

class MessageBoxPeer {
public:
    virtual ~MessageBoxPeer() = default;
    // A modal box over the active window, plain text only. Returns the result of the button
    // pressed, or escapeResult when the box is closed otherwise (or cannot be shown).
    virtual int Show(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
                     const std::vector<MessageButton>& buttons, int escapeResult) = 0;
};

class ResourcesPeer {
public:
    virtual ~ResourcesPeer() = default;
    // The bytes embedded in the program under name, if any.
    virtual std::optional<std::string> Load(const std::string& name) const = 0;
};

class LocalePeer {
public:
    virtual ~LocalePeer() = default;
    // The user's decimal separator; valid once the application peer is initialized.
    virtual char16_t DecimalSeparator() const = 0;
};

// The hints a backend may leave out; the class layer gives one only to a backend that honours it.
enum class Hint {
    NumbersOnly,   // EditPeer::SetNumbersOnly
    TabletOptions, // FocusablePeer::SetTabletOptions
    FormColor,     // FormPeer::SetColor
    TaskBarButton, // FormPeer::SetOnTaskBar
};

// One per toolkit: it makes every peer and service of its toolkit and says which optional hints it
// honours. Exactly one backend is linked into a program, and defines TheBackend().
class Backend {
public:
    virtual std::unique_ptr<LabelPeer> CreateLabel(PeerEvents& events) = 0;
    virtual std::unique_ptr<EditPeer> CreateEdit(PeerEvents& events) = 0;
    virtual std::unique_ptr<ButtonPeer> CreateButton(PeerEvents& events) = 0;
    virtual std::unique_ptr<FormPeer> CreateForm(PeerEvents& events) = 0;
    virtual ApplicationPeer& Application() = 0;
    virtual MessageBoxPeer& MessageBoxes() = 0;
    virtual ResourcesPeer& Resources() = 0;
    virtual LocalePeer& Locale() = 0;
    virtual bool Honours(Hint hint) const = 0;

protected:
    ~Backend() = default;
};

Backend& TheBackend();
