#pragma once

#include "rtl/Set.h"

enum TTabletOption {
    toPressAndHold,
    toPenTapFeedback,
    toPenBarrelFeedback,
    toFlicks,
    toSmoothScrolling,
    toTouchUIForceOn,
    toTouchUIForceOff
};
using TTabletOptions = TSet<TTabletOption>;

// Pen and touch options of a control; the Windows build hands them to the system.
struct TTouchManager {
    bool ParentTabletOptions = true;
    TTabletOptions TabletOptions = {toPressAndHold, toPenTapFeedback, toPenBarrelFeedback,
                                    toSmoothScrolling};
};
