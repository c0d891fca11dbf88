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
