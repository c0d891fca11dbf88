#pragma once

#include "Controls.h"
#include "Dispatch.h"
#include "rtl/Exception.h"

#include <vector>

struct TPublished;

// A top-level window. Its controls are created from the class's window description when the form
// is made with TApplication::CreateForm.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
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
    NativeForm* ContainerPeer() const override { return &form_->Native(); }

protected:
    void UserDid(UserEvent& event) override;

private:
    void focusFirstControl();
    // What waits until the window is shown: the sizes its controls' contents give, and the
    // captions that name the edits, which go by those sizes.
    void arrange();

    FormPeer* form_ = nullptr;
    bool captionsMatched_ = false;
};

// The program's application object; handler errors are reported to it while it lives.
class TApplication : public TComponent, public HandlerErrors {
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Brings up the toolkit, the user's number settings and the toolkit's Russian texts. The
    // title and the program's identity come from the program's resources.
    void Initialize();
    // Whether the main form has a taskbar button of its own; set before the main form is created.
    void SetMainFormOnTaskBar(bool value) { mainFormOnTaskBar_ = value; }

    // Creates a form of class T from its window description and stores it in *reference; the
    // first form created becomes the main form. The application owns the form.
    template <class T> void CreateForm(T** reference) {
        *reference = new T(this);
        try {
            load(**reference, T::Published());
        } catch (...) {
            delete *reference;
            *reference = nullptr;
            throw;
        }
    }

    // Shows the main form and runs the message loop until the main form closes.
    void Run();
    // Ends the message loop.
    void Terminate();
    TForm* MainForm() const { return mainForm_; }

    // The error box: the message of E under the application's title.
    void ShowException(const Exception* E);
    // Shows the exception being handled: call it from inside a catch block.
    void HandleException(TObject* Sender) override;
    std::string ReportedName() const override { return Title.ToUtf8(); }

    UnicodeString Title;

private:
    friend class TForm;
    void load(TForm& form, const TPublished& published);
    void formDestroyed(const TForm* form); // a main form that goes is no longer the main form

    HandlerErrors* previousErrors_;
    bool initialized_ = false;
    bool mainFormOnTaskBar_ = false;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
