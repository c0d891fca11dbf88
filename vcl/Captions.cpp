/*
 * Pairs each edit with the closest label that ends at or before its left side, by comparing
 * bounds; an edit without such a label is left alone.
 */
#include "Captions.h"

#include "StdCtrls.h"

void MatchCaptions(const std::vector<TControl*>& controls) {
    for (TControl* control : controls) {
        auto* edit = dynamic_cast<TEdit*>(control);
        if (edit == nullptr) {
            continue;
        }
        TLabel* nearest = nullptr;
        for (TControl* other : controls) {
            auto* label = dynamic_cast<TLabel*>(other);
            // Vertical spans must overlap: a label from 10 to 23 matches an edit starting at 20,
            // one ending at 20 does not.
            const bool sameRow = label != nullptr && label->Top() < edit->Top() + edit->Height() &&
                                 edit->Top() < label->Top() + label->Height();
            if (sameRow && label->Left() + label->Width() <= edit->Left() &&
                (nearest == nullptr || label->Left() > nearest->Left())) {
                nearest = label;
            }
        }
        if (nearest != nullptr) {
            nearest->Peer().SetCaptionOf(edit->Peer());
        }
    }
}
