/*
 * Connects the window to the conversion and the key filter, which know nothing of its controls.
 * Published() gives the description reader the names by which it finds controls and handlers. A
 * click on Button1 wraps the form in a WindowView and runs the conversion on it. Key presses go to
 * FilterKey with callbacks for the field's text and the next focus, so Enter leads from Edit1 to
 * Edit2 to Button1.
 */
#include "Unit1.h"

#include "ConversionCommand.h"
#include "KeyFilter.h"

#include "vcl/Dialogs.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

TForm1::TForm1(TComponent* Owner, int Dummy) : TForm(Owner, Dummy) {}

// The strings must match the names used in the window description, so a renamed member needs both
// changed. The table is built on the first call and shared afterwards.
const TPublished& TForm1::Published() {
    static const TPublished published{
        "TForm1",
        {
            PublishedField<&TForm1::Label1>("Label1"),
            PublishedField<&TForm1::Label2>("Label2"),
            PublishedField<&TForm1::Label3>("Label3"),
            PublishedField<&TForm1::Label4>("Label4"),
            PublishedField<&TForm1::Edit1>("Edit1"),
            PublishedField<&TForm1::Edit2>("Edit2"),
            PublishedField<&TForm1::Button1>("Button1"),
            PublishedField<&TForm1::Button2>("Button2"),
        },
        {
            PublishedMethod<&TForm1::Button1Click>("Button1Click"),
            PublishedMethod<&TForm1::Button2Click>("Button2Click"),
            PublishedMethod<&TForm1::Edit1KeyPress>("Edit1KeyPress"),
            PublishedMethod<&TForm1::Edit2KeyPress>("Edit2KeyPress"),
        },
    };
    return published;
}

namespace {

// The conversion command's view of the window.
class WindowView : public ConverterView {
public:
    explicit WindowView(TForm1& form) : form_(form) {}
    UnicodeString PriceText() override { return form_.Edit1->GetText(); }
    UnicodeString RateText() override { return form_.Edit2->GetText(); }
    void ShowInformation(const UnicodeString& message) override {
        MessageDlg(message, mtInformation, TMsgDlgButtons{mbOK}, 0);
    }
    void Focus(Field field) override {
        (field == Field::Price ? form_.Edit1 : form_.Edit2)->SetFocus();
    }
    void SetResultLine(const UnicodeString& line) override { form_.Label4->SetText(line); }

private:
    TForm1& form_;
};

} // namespace

void TForm1::Button1Click(TObject* /*Sender*/) {
    // The view holds only a reference to the form and lives for this one click.
    WindowView view(*this);
    RunConversion(view);
}

void TForm1::Button2Click(TObject* /*Sender*/) {
    Form1->Close();
}

void TForm1::Edit1KeyPress(TObject* /*Sender*/, char16_t& Key) {
    FilterKey(
        Key, [this] { return Edit1->GetText(); }, [this] { Edit2->SetFocus(); });
}

void TForm1::Edit2KeyPress(TObject* /*Sender*/, char16_t& Key) {
    FilterKey(
        Key, [this] { return Edit2->GetText(); }, [this] { Button1->SetFocus(); });
}
