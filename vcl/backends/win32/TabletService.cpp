#include "TabletService.h"

namespace {

// Tablet pen service flags (tpcshrd.h).
constexpr DWORD tabletDisablePressAndHold = 0x00000001;
constexpr DWORD tabletDisablePenTapFeedback = 0x00000008;
constexpr DWORD tabletDisablePenBarrelFeedback = 0x00000010;
constexpr DWORD tabletDisableFlicks = 0x00010000;
constexpr DWORD tabletDisableSmoothScrolling = 0x00080000;
constexpr DWORD tabletDisableFlickFallbackKeys = 0x00100000;
constexpr DWORD tabletEnableTouchUiForceOn = 0x00800000;
constexpr DWORD tabletEnableTouchUiForceOff = 0x01000000;

} // namespace

void ApplyTabletOptions(HWND hwnd, const TTabletOptions& options) {
    DWORD flags = tabletDisableFlickFallbackKeys;
    flags |= options.Contains(toPressAndHold) ? 0 : tabletDisablePressAndHold;
    flags |= options.Contains(toPenTapFeedback) ? 0 : tabletDisablePenTapFeedback;
    flags |= options.Contains(toPenBarrelFeedback) ? 0 : tabletDisablePenBarrelFeedback;
    flags |= options.Contains(toFlicks) ? 0 : tabletDisableFlicks;
    flags |= options.Contains(toSmoothScrolling) ? 0 : tabletDisableSmoothScrolling;
    flags |= options.Contains(toTouchUIForceOn) ? tabletEnableTouchUiForceOn : 0;
    flags |= options.Contains(toTouchUIForceOff) ? tabletEnableTouchUiForceOff : 0;
    SetPropW(hwnd, L"MicrosoftTabletPenServiceProperty",
             reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(flags)));
}
