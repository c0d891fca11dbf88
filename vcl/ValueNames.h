#pragma once

#include "PropertyTable.h"
#include "contract/Graphics.h"
#include "contract/TabletOptions.h"

// The names a window description writes for the values of the enumerations its properties take.

template <> struct ValueNames<TColor> {
    static constexpr NamedValue<TColor> values[] = {{"clBtnFace", TColor::clBtnFace},
                                                    {"clWindowText", TColor::clWindowText},
                                                    {"clWindow", TColor::clWindow}};
};

template <> struct ValueNames<TFontCharset> {
    // The one name has index 0, which OneOf turns into Default, whose own value is 1.
    static constexpr NamedValue<TFontCharset> values[] = {
        {"DEFAULT_CHARSET", TFontCharset::Default}};
};

template <> struct ValueNames<TFontStyle> {
    // As a set, fsBold with fsUnderline arrives as bits 0 and 2, that is 5.
    static constexpr NamedValue<TFontStyle> values[] = {{"fsBold", fsBold},
                                                        {"fsItalic", fsItalic},
                                                        {"fsUnderline", fsUnderline},
                                                        {"fsStrikeOut", fsStrikeOut}};
};

// SetOf allows at most 64 entries.
template <> struct ValueNames<TTabletOption> {
    static constexpr NamedValue<TTabletOption> values[] = {
        {"toPressAndHold", toPressAndHold},           {"toPenTapFeedback", toPenTapFeedback},
        {"toPenBarrelFeedback", toPenBarrelFeedback}, {"toFlicks", toFlicks},
        {"toSmoothScrolling", toSmoothScrolling},     {"toTouchUIForceOn", toTouchUIForceOn},
        {"toTouchUIForceOff", toTouchUIForceOff}};
};
