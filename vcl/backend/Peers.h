#pragma once

// What a toolkit backend provides to the class layer, and the one way it reports back. The class
// layer (TControl and its kinds, TForm, TApplication, MessageDlg) holds every decision; a peer
// only shows what it is told and reports what the user did. See docs/backends.md.

#include "rtl/UnicodeString.h"
#include "vcl/Graphics.h"
#include "vcl/Touch.h"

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

class FormPeer;

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // Places the control on a form and shows it, or takes it off (nullptr) and hides it.
    virtual void SetParent(FormPeer* form) = 0;
    virtual void SetBounds(const Bounds& bounds) = 0;
    virtual UnicodeString Text() const = 0;
    virtual void SetText(const UnicodeString& text) = 0; // always plain text, never markup
    virtual void SetFont(const TFont& font) = 0;
    // The toolkit's own object (a QWidget*, an HWND), for the backend and its tests only.
    virtual void* NativeHandle() const = 0;
};

// A control that takes the keyboard focus.
class FocusablePeer : public ControlPeer {
public:
    // An edit reached this way selects its text, as one reached by Tab does.
    virtual void SetFocus() = 0;
    // Pen and touch options set for this control itself (not taken from the parent).
    virtual void SetTabletOptions(const TTabletOptions& options) = 0;
};

class LabelPeer : public ControlPeer {
public:
    // The size the text takes in the label's font.
    virtual Bounds TextSize() = 0;
    // The label is the caption of `control`: assistive technology names the control by it.
    virtual void SetCaptionOf(FocusablePeer& control) = 0;
    // Tells assistive technology that the label now says `text`, to be read out once when the
    // screen reader has finished what it is saying, wherever the focus is.
    virtual void Announce(const UnicodeString& text) = 0;
};

// Reports each typed character, which goes in only as the class layer returns it.
class EditPeer : public FocusablePeer {
public:
    // The field accepts digits only; a toolkit that has such a field may use it as a hint.
    virtual void SetNumbersOnly(bool numbersOnly) = 0;
};

// Reports Click.
class ButtonPeer : public FocusablePeer {};

// A top-level window. Reports CloseRequest and Activated; its text is its title.
class FormPeer : public FocusablePeer {
public:
    virtual void SetColor(TColor color) = 0;
    // Tab and Shift+Tab move through these, in this order.
    virtual void SetTabOrder(const std::vector<FocusablePeer*>& order) = 0;
    // Whether the window has a taskbar button of its own.
    virtual void SetOnTaskBar(bool onTaskBar) = 0;
    virtual void Show() = 0;
    virtual bool Visible() const = 0;
    // Closes the window as the user would; the peer reports CloseRequest.
    virtual void Close() = 0;
    // Whether one of its controls has, or will have when the window is active, the focus.
    virtual bool HasFocusedControl() const = 0;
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

struct MessageButton {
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

// Made by the backend the build links in: exactly one backend folder defines these.
std::unique_ptr<LabelPeer> CreateLabelPeer(PeerEvents& events);
std::unique_ptr<EditPeer> CreateEditPeer(PeerEvents& events);
std::unique_ptr<ButtonPeer> CreateButtonPeer(PeerEvents& events);
std::unique_ptr<FormPeer> CreateFormPeer(PeerEvents& events);
ApplicationPeer& TheApplicationPeer();
MessageBoxPeer& TheMessageBoxPeer();
ResourcesPeer& TheResourcesPeer();
LocalePeer& TheLocalePeer();
