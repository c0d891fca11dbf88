#pragma once

#include "Classes.h"
#include "Graphics.h"
#include "Touch.h"
#include "backend/Peers.h"

#include <memory>

class TWinControl;

// Something visible with bounds and a text, in pixels at 96 pixels per inch. Its toolkit's side is
// a peer from the backend; what the user does to it comes back through Report.
class TControl : public TComponent, public PeerEvents {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    void SetBounds(int left, int top, int width, int height);

    UnicodeString GetText() const;
    void SetText(const UnicodeString& text);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TTouchManager Touch;

    bool SetProperty(const std::string& name, const TPropertyValue& value) override;

    ControlPeer& Peer() const { return *peer_; }
    // What the user did, as the peer reports it; a control that has nothing to do with it
    // ignores it.
    void Report(UserEvent& event) noexcept override;

protected:
    // Each control class creates its peer in its own constructor and hands it over here.
    explicit TControl(TComponent* AOwner);
    void AdoptPeer(std::unique_ptr<ControlPeer> peer);
    virtual void TextChanged() {}
    // After SetText, whether or not the text differs from the one before.
    virtual void TextWritten() {}
    virtual void UserDid(UserEvent& /*event*/) {}

private:
    std::unique_ptr<ControlPeer> peer_;
    TWinControl* parent_ = nullptr;
    Bounds bounds_;
    TFont font_;
};

// A control that can hold the keyboard focus.
class TWinControl : public TControl {
public:
    void SetFocus();

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    bool SetProperty(const std::string& name, const TPropertyValue& value) override;
    // Hands the settings read from the description (touch options) to the toolkit.
    void Loaded() override;

    FocusablePeer& Peer() const { return *focusable_; }
    // The window that the controls placed on this one live in; only a form holds controls.
    virtual FormPeer* ContainerPeer() const { return nullptr; }

protected:
    using TControl::TControl;
    void AdoptPeer(std::unique_ptr<FocusablePeer> peer);

private:
    FocusablePeer* focusable_ = nullptr;
    int tabOrder_ = -1;
};
