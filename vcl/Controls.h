#pragma once

#include "Classes.h"
#include "Graphics.h"
#include "rtl/Set.h"

#include <memory>

class TWinControl;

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

// Something visible with bounds and a text, in pixels at 96 pixels per inch.
class TControl : public TComponent {
public:
    struct Native; // the toolkit's side, defined by the window layer

    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    UnicodeString GetText() const;
    void SetText(const UnicodeString& text);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TTouchManager Touch;

    bool SetProperty(const std::string& name, const TPropertyValue& value) override;

    Native& GetNative() const { return *native_; }

protected:
    // Each control class creates its own native peer.
    TControl(TComponent* AOwner, std::unique_ptr<Native> native);
    virtual void TextChanged() {}

private:
    std::unique_ptr<Native> native_;
    TWinControl* parent_ = nullptr;
    TFont font_;
};

// A control that can hold the keyboard focus.
class TWinControl : public TControl {
public:
    void SetFocus();
    bool Focused() const;

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    bool SetProperty(const std::string& name, const TPropertyValue& value) override;
    // Hands the settings read from the description (touch options, styles) to the system.
    void Loaded() override;

protected:
    using TControl::TControl;

private:
    int tabOrder_ = -1;
};
