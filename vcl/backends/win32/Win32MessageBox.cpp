#include "Win32Peers.h"
#include "Win32String.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

UINT iconStyle(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return MB_ICONINFORMATION;
    case MessageIcon::Warning:
        return MB_ICONWARNING;
    case MessageIcon::Error:
        return MB_ICONERROR;
    case MessageIcon::Question:
        return MB_ICONQUESTION;
    case MessageIcon::None:
        break;
    }
    return 0;
}

bool has(const std::vector<MessageButton>& buttons, ButtonKind kind) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const MessageButton& b) { return b.kind == kind; });
}

// The system's box offers fixed sets of buttons, with its own captions: the set that holds the
// asked-for ones.
UINT buttonStyle(const std::vector<MessageButton>& buttons) {
    if (has(buttons, ButtonKind::Abort) || has(buttons, ButtonKind::Ignore)) {
        return MB_ABORTRETRYIGNORE;
    }
    if (has(buttons, ButtonKind::Yes) || has(buttons, ButtonKind::No)) {
        return has(buttons, ButtonKind::Cancel) ? MB_YESNOCANCEL : MB_YESNO;
    }
    if (has(buttons, ButtonKind::Retry)) {
        return MB_RETRYCANCEL;
    }
    return has(buttons, ButtonKind::Cancel) ? MB_OKCANCEL : MB_OK;
}

std::optional<ButtonKind> kindOf(int pressed) {
    switch (pressed) {
    case IDOK:
        return ButtonKind::Ok;
    case IDCANCEL:
        return ButtonKind::Cancel;
    case IDABORT:
        return ButtonKind::Abort;
    case IDRETRY:
        return ButtonKind::Retry;
    case IDIGNORE:
        return ButtonKind::Ignore;
    case IDYES:
        return ButtonKind::Yes;
    case IDNO:
        return ButtonKind::No;
    default:
        return std::nullopt;
    }
}

// No box could be shown (the program could not open a window at all): the message goes, as one
// line under the title, to standard error, where whoever started the program may read it.
void tellTheTerminal(const UnicodeString& title, const UnicodeString& text) {
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    if (errors == nullptr || errors == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::string line = title.ToUtf8() + ": " + text.ToUtf8() + "\n";
    DWORD written = 0;
    WriteFile(errors, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

class SystemMessageBox final : public MessageBoxPeer {
public:
    int Show(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
             const std::vector<MessageButton>& buttons, int escapeResult) override {
        // The system's box shows its text as it is: nothing in it is markup.
        const int pressed =
            MessageBoxW(GetActiveWindow(), ToWide(text).c_str(), ToWide(title).c_str(),
                        iconStyle(icon) | buttonStyle(buttons) | MB_APPLMODAL);
        if (pressed <= 0) { // no box: 0, or -1 from Wine
            tellTheTerminal(title, text);
        }
        // The result of the asked-for button of that kind; a button of the set that was not asked
        // for (Cancel of OK and Cancel, say) or none (the box could not be shown) is Escape.
        const std::optional<ButtonKind> kind = kindOf(pressed);
        const auto button = std::find_if(buttons.begin(), buttons.end(),
                                         [&](const MessageButton& b) { return b.kind == kind; });
        return button != buttons.end() ? button->result : escapeResult;
    }
};

} // namespace

MessageBoxPeer& Win32MessageBoxes() {
    static SystemMessageBox box;
    return box;
}
