#include "RunningMark.h"
#include "Win32Peers.h"

#include <windows.h>

#include <commctrl.h>

namespace {

class Application final : public ApplicationPeer {
public:
    void Initialize(const ProgramIdentity& identity) override {
        HoldRunningMark(identity.id.empty() ? identity.name : identity.id);
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
    }
    void Run() override {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            HWND active = GetActiveWindow();
            if (active != nullptr && IsDialogMessageW(active, &message)) {
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    void Quit() override { PostQuitMessage(0); }
    void Shutdown() override {}
};

class Locale final : public LocalePeer {
public:
    char16_t DecimalSeparator() const override {
        wchar_t separator[8] = {};
        if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 2) {
            return static_cast<char16_t>(separator[0]);
        }
        return u'.';
    }
};

} // namespace

ApplicationPeer& Win32ApplicationPeer() {
    static Application application;
    return application;
}

LocalePeer& Win32Locale() {
    static Locale locale;
    return locale;
}
