#pragma once

#include "contract/TabletOptions.h"

// Pen and touch options of a control; the Windows build hands them to the system.
struct TTouchManager {
    bool ParentTabletOptions = true;
    TTabletOptions TabletOptions = {toPressAndHold, toPenTapFeedback, toPenBarrelFeedback,
                                    toSmoothScrolling};
};
