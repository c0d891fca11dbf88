#include "CopyMenu.h"
#include "TextInk.h"
#include "Win32ControlPeerOf.h"
#include "Win32Peers.h"
#include "vcl/contract/Peers.h"

namespace {

class Win32Label final : public Win32ControlPeerOf<LabelPeer> {
public:
    Win32Label() : Win32ControlPeerOf(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0) {}

    // The size of the text at 96 pixels per inch, in the label's own font at the DPI it is shown
    // at: the line as the system measures it, widened where the glyphs' ink reaches further, and
    // rounded up so that, scaled back, no pixel of the ink falls outside.
    Bounds TextSize() override {
        const std::wstring text = ToWide(Text());
        if (text.empty()) {
            return {0, 0, 0, 0};
        }
        const int dpi = CurrentDpi();
        const std::shared_ptr<const Font>& font = CurrentFont();
        if (text != measuredText_ || font != measuredFont_) { // loading asks again and again
            measured_ = InkedTextSize(font->Get(), text);
            measuredText_ = text;
            measuredFont_ = font;
        }
        return {0, 0, unscaledUp(measured_.cx, dpi), unscaledUp(measured_.cy, dpi)};
    }
    // The system's accessibility names an edit after the static just before it in window order:
    // the form makes this label's window just before the control's.
    void SetCaptionOf(ControlPeer& control) override { control.Native().SetCaption(this); }
    // The static already holds the text. The system's event for a live region that changed is
    // what screen readers read out without the focus moving.
    void Announce(const UnicodeString&) override {
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Handle(), OBJID_CLIENT, CHILDID_SELF);
    }
    // A static lets the mouse through to its window unless it notifies: then a right click
    // reaches it and asks for its context menu.
    void SetCopyable(bool copyable) override {
        copyable_ = copyable;
        ChangeStyle(copyable ? SS_NOTIFY : 0, copyable ? 0 : SS_NOTIFY);
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (copyable_) {
            switch (message) {
            case WM_CONTEXTMENU:
                ShowCopyMenu(Handle(), lParam);
                return 0;
            case WM_COPY: // what the menu's item sends, as an edit takes it
                CopyToClipboard(Handle(), Text());
                return 0;
            default:
                break;
            }
        }
        return Default(message, wParam, lParam);
    }

private:
    static int unscaledUp(int pixels, int dpi) { return (pixels * 96 + dpi - 1) / dpi; }

    bool copyable_ = false;
    std::wstring measuredText_;
    std::shared_ptr<const Font> measuredFont_; // one per font and DPI: it stands for both
    SIZE measured_{};
};

} // namespace

std::unique_ptr<LabelPeer> MakeWin32Label() {
    return std::make_unique<Win32Label>();
}
