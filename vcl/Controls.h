#pragma once

#include "Classes.h"
#include "Touch.h"
#include "contract/Graphics.h"
#include "contract/Peers.h"

#include <memory>
#include <type_traits>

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
    int Width() const {
        SettleSize();
        return bounds_.width;
    }
    int Height() const {
        SettleSize();
        return bounds_.height;
    }
    void SetBounds(int left, int top, int width, int height);
    // The bounds as they were last given, without working out a size that is to follow the
    // content: for an auto-sized label read from a description and not yet shown, the size the
    // description gave it.
    Bounds GivenBounds() const { return bounds_; }
    // Takes now a size that its content gives and that was left until it is needed.
    void SettleSize() const;

    UnicodeString GetText() const;
    void SetText(const UnicodeString& text);

    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    TTouchManager Touch;

    static const PropertyTable Properties;
    const PropertyTable& ClassProperties() const override { return Properties; }

    VisualPeer& Peer() const { return *peer_; }
    // The peer as a control placed on a form; none for a form.
    ControlPeer* PlacedPeer() const { return placed_; }
    // What the user did, as the peer reports it; a control that has nothing to do with it
    // ignores it.
    void Report(UserEvent& event) noexcept override;

protected:
    // Each control class creates its peer in its own constructor and hands it over here.
    explicit TControl(TComponent* AOwner);
    template <class P> void AdoptPeer(std::unique_ptr<P> peer) {
        if constexpr (std::is_base_of_v<ControlPeer, P>) {
            placed_ = peer.get();
        }
        peer_ = std::move(peer);
    }
    // The size is to follow the content (an AutoSize label's text): on a window already shown it
    // is worked out at once; otherwise when it is first read, or when the window is shown, after
    // it is on the screen and before it is drawn. Measuring text loads its font, which a window
    // that is not yet on the screen need not wait for.
    void SizeByContent();
    virtual Bounds ContentSize() const { return bounds_; }
    virtual void TextChanged() {}
    // After SetText, whether or not the text differs from the one before.
    virtual void TextWritten() {}
    virtual void UserDid(UserEvent& /*event*/) {}

private:
    std::unique_ptr<VisualPeer> peer_;
    ControlPeer* placed_ = nullptr;
    TWinControl* parent_ = nullptr;
    mutable Bounds bounds_;
    mutable bool sizePending_ = false;
    TFont font_;
};

// A control that can hold the keyboard focus.
class TWinControl : public TControl {
public:
    // A move made while a key the user typed is handled (Enter in a field) is the keyboard's and
    // is shown as Tab's is; any other is the program's, shown as the toolkit shows it.
    void SetFocus();

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order) { tabOrder_ = order; }

    static const PropertyTable Properties;
    const PropertyTable& ClassProperties() const override { return Properties; }
    // Hands the settings read from the description (touch options) to the toolkit.
    void Loaded() override;

    FocusablePeer& Peer() const { return *focusable_; }
    // Whether its window is shown; only a form has a window of its own.
    virtual bool Showing() const { return false; }
    // The window that the controls placed on this one live in; only a form holds controls.
    virtual NativeForm* ContainerPeer() const { return nullptr; }

protected:
    using TControl::TControl;
    template <class P> void AdoptPeer(std::unique_ptr<P> peer) {
        focusable_ = peer.get();
        TControl::AdoptPeer(std::move(peer));
    }

private:
    FocusablePeer* focusable_ = nullptr;
    int tabOrder_ = -1;
};
