#include "ChildWindow.h"
#include "vcl/backend/Peers.h"

namespace {

class Win32Label final : public ChildWindow<LabelPeer> {
public:
    Win32Label() : ChildWindow(L"STATIC", SS_LEFT | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0) {}

    // The size of the text at 96 pixels per inch, measured in the label's own font as the static
    // control draws it.
    Bounds TextSize() override {
        const std::wstring text = ToWide(Text());
        RECT rect{0, 0, 0, 0};
        {
            const WindowDC dc(Handle());
            const Selected font(dc.Get(), NativeFont() != nullptr
                                              ? static_cast<HGDIOBJ>(NativeFont())
                                              : GetStockObject(DEFAULT_GUI_FONT));
            DrawTextW(dc.Get(), text.empty() ? L" " : text.c_str(),
                      text.empty() ? 1 : static_cast<int>(text.size()), &rect,
                      DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
        }
        const int dpi = DpiOf(Handle());
        return {0, 0, text.empty() ? 0 : MulDiv(rect.right - rect.left, 96, dpi) + 1,
                MulDiv(rect.bottom - rect.top, 96, dpi)};
    }
    // The system's accessibility names an edit after the static before it in window order; the
    // tab order decides that order here.
    void SetCaptionOf(FocusablePeer&) override {}
};

} // namespace

std::unique_ptr<LabelPeer> CreateLabelPeer(PeerEvents&) {
    return std::make_unique<Win32Label>();
}
