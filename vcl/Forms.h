#pragma once

#include "Controls.h"
#include "Dispatch.h"
#include "rtl/Exception.h"

#include <vector>

class TForm;

// Whoever made a form and keeps track of it: told when the user asks the form to close and when
// the form goes.
class FormOwner {
public:
    virtual void FormCloseRequested(TForm& form) = 0;
    virtual void FormDestroyed(const TForm& form) = 0;

protected:
    ~FormOwner() = default;
};

// A top-level window. Its controls are created from the class's window description when the form
// is made with TApplication::CreateForm.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    // The second form constructor: the integer is not used.
    TForm(TComponent* AOwner, int Dummy);
    ~TForm() override;

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

    TColor Color = TColor::clBtnFace;
    int PixelsPerInch = 96;
    int TextHeight = 13;
    bool OldCreateOrder = false;

    // Shows the window; the first control in the tab order gets the focus if none has it.
    void Show();
    bool Visible() const;
    bool Showing() const override { return Visible(); }
    // Closes the window; closing the main form ends TApplication::Run.
    void Close();

    static const PropertyTable Properties;
    const PropertyTable& ClassProperties() const override { return Properties; }
    void Loaded() override;

    // The controls placed on the form, and those that take the focus in their tab order.
    std::vector<TControl*> Controls() const;
    std::vector<TWinControl*> TabOrdered() const;

    FormPeer& Peer() const { return *form_; }
    void SetFormOwner(FormOwner* owner) { formOwner_ = owner; }
    NativeForm* ContainerPeer() const override { return &form_->Native(); }

protected:
    void UserDid(UserEvent& event) override;

private:
    void focusFirstControl();
    // What waits until the window is shown: the sizes its controls' contents give, and the
    // captions that name the edits, which go by those sizes.
    void arrange();
    // A caption that sizes itself to its text and runs past the window's right edge (its font is
    // wider than the one the window was laid out in) widens the window to hold it whole, with the
    // margin the window leaves to the right of its other controls.
    void holdCaptions(const std::vector<TControl*>& controls);

    FormPeer* form_ = nullptr;
    FormOwner* formOwner_ = nullptr;
    bool captionsMatched_ = false;
};
