// How each control class takes its properties from a window description.
#include "PropertyValue.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// The list limits the names to three and two are tested, so the last branch stands for
// clWindowText. A name added to the list without its own test would silently become clWindowText.
TColor colorValue(const TPropertyValue& value) {
    const std::string& name = value.AsOneOf({"clBtnFace", "clWindowText", "clWindow"});
    return name == "clBtnFace"  ? TColor::clBtnFace
           : name == "clWindow" ? TColor::clWindow
                                : TColor::clWindowText;
}

// Starts from an empty set and adds one style per member, so [] gives plain text. The last branch
// stands for fsStrikeOut, the one allowed name that is not tested.
TFontStyles fontStyleValue(const TPropertyValue& value) {
    TFontStyles styles;
    for (const auto& name : value.AsSetOf({"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"})) {
        styles.Include(name == "fsBold"        ? fsBold
                       : name == "fsItalic"    ? fsItalic
                       : name == "fsUnderline" ? fsUnderline
                                               : fsStrikeOut);
    }
    return styles;
}

// Finds each member's position in names and casts that position to the enumerator: toFlicks stands
// at index 3, and enumerator 3 is toFlicks. The two lists must therefore keep the same order.
TTabletOptions tabletOptionsValue(const TPropertyValue& value) {
    static const char* const names[] = {
        "toPressAndHold",    "toPenTapFeedback", "toPenBarrelFeedback", "toFlicks",
        "toSmoothScrolling", "toTouchUIForceOn", "toTouchUIForceOff"};
    TTabletOptions options;
    for (const auto& member :
         value.AsSetOf({names[0], names[1], names[2], names[3], names[4], names[5], names[6]})) {
        // The bound 7 is the length of names; a new option needs an entry in names, in the list
        // passed to AsSetOf and in this bound.
        for (int i = 0; i < 7; ++i) {
            if (member == names[i]) {
                options.Include(static_cast<TTabletOption>(i));
            }
        }
    }
    return options;
}

} // namespace

// Handles the names this level knows and passes the others to the base class; the overrides below
// do the same, so a name climbs from the most derived class until some level accepts it. False
// means the name was not accepted, while a value that does not fit raises from its accessor.
bool TControl::SetProperty(const std::string& name, const TPropertyValue& value) {
    if (name == "Left") {
        // SetBounds takes the whole rectangle, so the three values not being set are read back
        // from the control. This lets Left, Top, Width and Height come in any order.
        SetBounds(value.AsInteger(), Top(), Width(), Height());
    } else if (name == "Top") {
        SetBounds(Left(), value.AsInteger(), Width(), Height());
    } else if (name == "Width") {
        SetBounds(Left(), Top(), value.AsInteger(), Height());
    } else if (name == "Height") {
        SetBounds(Left(), Top(), Width(), value.AsInteger());
    } else if (name.starts_with("Font.")) {
        // The change is made to a local font and handed over by SetFont at the end, so a value
        // that raises, or an unknown Font name, never reaches SetFont.
        TFont font = Font();
        if (name == "Font.Name") {
            font.Name = value.AsString();
        } else if (name == "Font.Height") {
            font.Height = value.AsInteger();
        } else if (name == "Font.Color") {
            font.Color = colorValue(value);
        } else if (name == "Font.Charset") {
            // Called for its check alone: any name but DEFAULT_CHARSET raises, so the charset to
            // store is already known.
            value.AsOneOf({"DEFAULT_CHARSET"});
            font.Charset = TFontCharset::Default;
        } else if (name == "Font.Style") {
            font.Style = fontStyleValue(value);
        } else {
            // Leaves before SetFont, so an unknown name with the Font prefix is reported like any
            // other unknown property and is not passed to the base class.
            return false;
        }
        SetFont(font);
    } else if (name == "Touch.ParentTabletOptions") {
        Touch.ParentTabletOptions = value.AsBoolean();
    } else if (name == "Touch.TabletOptions") {
        Touch.TabletOptions = tabletOptionsValue(value);
    } else {
        return TComponent::SetProperty(name, value);
    }
    return true;
}

// Adds TabOrder for controls that take part in the tab order; the rest goes to TControl.
bool TWinControl::SetProperty(const std::string& name, const TPropertyValue& value) {
    if (name == "TabOrder") {
        const int order = value.AsInteger();
        // Zero is accepted; the check comes before SetTabOrder so that a negative order is never
        // stored.
        if (order < 0) {
            throw EReadError(u"порядок обхода не может быть отрицательным");
        }
        SetTabOrder(order);
        return true;
    }
    return TControl::SetProperty(name, value);
}

// Hands the rest straight to TControl, not to TWinControl, so the TabOrder branch above is not
// reached for a label.
bool TLabel::SetProperty(const std::string& name, const TPropertyValue& value) {
    if (name == "Caption") {
        SetText(value.AsString());
    } else if (name == "AutoSize") {
        SetAutoSize(value.AsBoolean());
    } else {
        return TControl::SetProperty(name, value);
    }
    return true;
}

// Text and the caption of other controls both end in SetText; here the property is called Text, so
// Caption is not matched at this level.
bool TEdit::SetProperty(const std::string& name, const TPropertyValue& value) {
    if (name == "Text") {
        SetText(value.AsString());
    } else if (name == "NumbersOnly") {
        NumbersOnly = value.AsBoolean();
    } else if (name == "OnKeyPress") {
        // The accessor raises when the named method does not have the key press signature, so a
        // handler of the wrong form is not assigned.
        OnKeyPress = value.AsKeyPressEvent();
    } else {
        return TWinControl::SetProperty(name, value);
    }
    return true;
}

// OnClick needs a method of the notify form; AsNotifyEvent raises for one that has just the key
// press form.
bool TButton::SetProperty(const std::string& name, const TPropertyValue& value) {
    if (name == "Caption") {
        SetText(value.AsString());
    } else if (name == "OnClick") {
        OnClick = value.AsNotifyEvent();
    } else {
        return TWinControl::SetProperty(name, value);
    }
    return true;
}

// Some names are caught here precisely because a base class would accept them with another effect:
// Left and Top would move the window, and TabOrder would be stored. Their branches must stay ahead
// of the final call to TWinControl.
bool TForm::SetProperty(const std::string& name, const TPropertyValue& value) {
    if (name == "Caption") {
        SetText(value.AsString());
    } else if (name == "ClientWidth") {
        // Sets the client area and keeps the other dimension as it is, so ClientWidth and
        // ClientHeight may come in either order. Width and Height still go to TControl, which sets
        // the outer bounds.
        SetClientSize(value.AsInteger(), ClientHeight());
    } else if (name == "ClientHeight") {
        SetClientSize(ClientWidth(), value.AsInteger());
    } else if (name == "Color") {
        Color = colorValue(value);
    } else if (name == "PixelsPerInch") {
        // Coordinates are given at 96 pixels per inch; the toolkit scales them to the screen.
        if (value.AsInteger() != 96) {
            throw EReadError(u"поддерживается только PixelsPerInch = 96");
        }
        PixelsPerInch = 96;
    } else if (name == "TextHeight") {
        TextHeight = value.AsInteger();
    } else if (name == "OldCreateOrder") {
        OldCreateOrder = value.AsBoolean();
    } else if (name == "Left" || name == "Top") {
        // The result is dropped, but the call still makes a value that is not an integer raise.
        value.AsInteger(); // where a window first appears is left to the system's placement
    } else if (name == "TabOrder") {
        return false; // a window is not in its own tab order
    } else {
        return TWinControl::SetProperty(name, value);
    }
    return true;
}
