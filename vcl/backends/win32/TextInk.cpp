#include "TextInk.h"

#include "Handles.h"

#include <algorithm>

namespace {

// Room on every side of the line drawn, for ink that reaches beyond its measure.
constexpr int margin = 16;

// A bitmap of our own to draw into, and the device context it is selected in.
class Canvas {
public:
    Canvas(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        previous_ = SelectObject(dc_, bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Get() const { return dc_; }
    const DWORD* Pixels() const { return static_cast<const DWORD*>(bits_); }
    bool Valid() const { return bitmap_ != nullptr && bits_ != nullptr; }

private:
    HDC dc_;
    void* bits_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

} // namespace

SIZE InkedTextSize(HFONT font, const std::wstring& text) {
    const WindowDC screen(nullptr);
    SIZE size{};
    TEXTMETRICW metrics{};
    {
        const Selected selected(screen.Get(), font);
        RECT line{0, 0, 0, 0};
        DrawTextW(screen.Get(), text.c_str(), static_cast<int>(text.size()), &line,
                  DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
        GetTextMetricsW(screen.Get(), &metrics);
        size =
            SIZE{line.right - line.left, std::max<LONG>(line.bottom - line.top, metrics.tmHeight)};
    }
    // The ink, black on white, with the font's own smoothing, as the control will draw it.
    const int width = static_cast<int>(size.cx + metrics.tmMaxCharWidth) + 2 * margin;
    const int height = static_cast<int>(size.cy) + 2 * margin;
    Canvas canvas(width, height);
    if (!canvas.Valid()) {
        return size;
    }
    const Selected selected(canvas.Get(), font);
    RECT all{0, 0, width, height};
    FillRect(canvas.Get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(canvas.Get(), RGB(0, 0, 0));
    SetBkMode(canvas.Get(), TRANSPARENT);
    RECT place{margin, margin, width, height};
    DrawTextW(canvas.Get(), text.c_str(), static_cast<int>(text.size()), &place,
              DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | DT_NOCLIP);
    GdiFlush();
    const DWORD* pixels = canvas.Pixels();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                right = std::max(right, x + 1 - margin);
                bottom = std::max(bottom, y + 1 - margin);
            }
        }
    }
    return SIZE{std::max<LONG>(size.cx, right), std::max<LONG>(size.cy, bottom)};
}
