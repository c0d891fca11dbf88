#pragma once

#include "Dispatch.h"
#include "Forms.h"
#include "rtl/Exception.h"

struct TPublished;

// The program's application object; handler errors are reported to it while it lives.
class TApplication : public TComponent, public HandlerErrors, private FormOwner {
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
    void load(TForm& form, const TPublished& published);
    // The main form's closing ends the message loop; a main form that goes is no longer the main
    // form.
    void FormCloseRequested(TForm& form) override;
    void FormDestroyed(const TForm& form) override;

    HandlerErrors* previousErrors_;
    bool initialized_ = false;
    bool mainFormOnTaskBar_ = false;
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;
