#include "Win32String.h"
#include "vcl/backend/Peers.h"

#include "vcl/Dialogs.h"

#include <windows.h>

#include <algorithm>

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

bool has(const std::vector<MessageButton>& buttons, int result) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [&](const MessageButton& b) { return b.result == result; });
}

// The system's box offers fixed sets of buttons, with its own captions: the set that holds the
// asked-for ones.
UINT buttonStyle(const std::vector<MessageButton>& buttons) {
    if (has(buttons, mrAbort) || has(buttons, mrIgnore)) {
        return MB_ABORTRETRYIGNORE;
    }
    if (has(buttons, mrYes) || has(buttons, mrNo)) {
        return has(buttons, mrCancel) ? MB_YESNOCANCEL : MB_YESNO;
    }
    if (has(buttons, mrRetry)) {
        return MB_RETRYCANCEL;
    }
    return has(buttons, mrCancel) ? MB_OKCANCEL : MB_OK;
}

int resultOf(int pressed) {
    switch (pressed) {
    case IDOK:
        return mrOk;
    case IDCANCEL:
        return mrCancel;
    case IDABORT:
        return mrAbort;
    case IDRETRY:
        return mrRetry;
    case IDIGNORE:
        return mrIgnore;
    case IDYES:
        return mrYes;
    case IDNO:
        return mrNo;
    default:
        return mrNone;
    }
}

class SystemMessageBox final : public MessageBoxPeer {
public:
    int Show(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
             const std::vector<MessageButton>& buttons, int escapeResult) override {
        // The system's box shows its text as it is: nothing in it is markup.
        const int pressed =
            MessageBoxW(GetActiveWindow(), ToWide(text).c_str(), ToWide(title).c_str(),
                        iconStyle(icon) | buttonStyle(buttons) | MB_APPLMODAL);
        const int result = resultOf(pressed);
        return result == mrNone ? escapeResult : result;
    }
};

} // namespace

MessageBoxPeer& TheMessageBoxPeer() {
    static SystemMessageBox box;
    return box;
}
