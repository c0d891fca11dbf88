// Loaded into the program under test by inspect.exe's message hook, so that the fonts are read
// where they live: a font handle means nothing in another process. On the request message it
// sends back, for each control of the window, the face and the cell height of the font the
// control draws with, as the system realised it, and for a static control its text's advance (the
// width the system measures for it) and the ink of the text drawn as the control draws it but
// unclipped (left,top,right,bottom from the control's corner, right and bottom exclusive; "-" when
// nothing is drawn), and the font's handle. One line per control, in UTF-16:
//   window handle<TAB>face<TAB>cell height<TAB>requested height<TAB>advance<TAB>ink<TAB>font
// A request that names a DPI first tells the window that its DPI is now that one, as the system
// does when the window moves to another monitor, keeping the window's place and size.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::wstring textOf(HWND control) {
    std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1);
    const int copied = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    return std::wstring(text.data(), static_cast<std::size_t>(std::max(0, copied)));
}

// The ink of a static control's text in its font, drawn on a canvas with room to spare on every
// side, in the control's own colours.
std::wstring inkOf(HWND control, HDC dc) {
    const std::wstring text = textOf(control);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int margin = 32;
    const int width = extent.cx + 2 * margin;
    const int height = extent.cy + 2 * margin;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC canvas = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previousBitmap = SelectObject(canvas, bitmap);
    HGDIOBJ previousFont = SelectObject(canvas, GetCurrentObject(dc, OBJ_FONT));
    const COLORREF background = GetSysColor(COLOR_BTNFACE);
    RECT all{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(canvas, &all, brush);
    DeleteObject(brush);
    SetBkColor(canvas, background);
    SetTextColor(canvas, GetSysColor(COLOR_WINDOWTEXT));
    RECT place{margin, margin, width, height};
    DrawTextW(canvas, text.c_str(), static_cast<int>(text.size()), &place,
              DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | DT_NOCLIP);
    GdiFlush();
    const auto* pixels = static_cast<const DWORD*>(bits);
    const DWORD paper = pixels[0];
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] != paper) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    SelectObject(canvas, previousFont);
    SelectObject(canvas, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    if (right < 0) {
        return L"-";
    }
    return std::to_wstring(left - margin) + L',' + std::to_wstring(top - margin) + L',' +
           std::to_wstring(right - margin) + L',' + std::to_wstring(bottom - margin);
}

struct Report {
    std::wstring text;
};

BOOL CALLBACK describeControl(HWND control, LPARAM data) {
    auto* report = reinterpret_cast<Report*>(data);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    wchar_t windowClass[32] = {};
    GetClassNameW(control, windowClass, 32);
    const bool isStatic = lstrcmpiW(windowClass, L"Static") == 0;
    const std::wstring ink = isStatic ? inkOf(control, dc) : L"-";
    const std::wstring text = textOf(control);
    SIZE advance{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &advance);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    LOGFONTW requested{};
    if (font == nullptr || GetObjectW(font, sizeof requested, &requested) == 0) {
        requested.lfHeight = 0;
    }
    report->text += std::to_wstring(reinterpret_cast<ULONG_PTR>(control)) + L'\t' + face + L'\t' +
                    std::to_wstring(metrics.tmHeight) + L'\t' +
                    std::to_wstring(requested.lfHeight) + L'\t' +
                    (isStatic ? std::to_wstring(advance.cx) : L"-") + L'\t' + ink + L'\t' +
                    std::to_wstring(reinterpret_cast<ULONG_PTR>(font)) + L'\n';
    return TRUE;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    ReportFonts(int code, WPARAM removal, LPARAM data) {
    static const UINT request = RegisterWindowMessageW(L"ConverterTestsFontReport");
    auto* message = reinterpret_cast<MSG*>(data);
    if (code == HC_ACTION && removal == PM_REMOVE && message->message == request) {
        if (const auto dpi = static_cast<WORD>(message->lParam); dpi != 0) {
            RECT place{};
            GetWindowRect(message->hwnd, &place);
            SendMessageW(message->hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                         reinterpret_cast<LPARAM>(&place));
        }
        Report report;
        EnumChildWindows(message->hwnd, describeControl, reinterpret_cast<LPARAM>(&report));
        COPYDATASTRUCT copy{0, static_cast<DWORD>(report.text.size() * sizeof(wchar_t)),
                            report.text.data()};
        SendMessageW(reinterpret_cast<HWND>(message->wParam), WM_COPYDATA,
                     reinterpret_cast<WPARAM>(message->hwnd), reinterpret_cast<LPARAM>(&copy));
        message->message = WM_NULL; // the program itself never sees the request
    }
    return CallNextHookEx(nullptr, code, removal, data);
}
