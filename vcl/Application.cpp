// The parts of TApplication that do not depend on the toolkit.
#include "Forms.h"
#include "MessageBox.h"

#include "Dialogs.h"

TApplication* Application = new TApplication(nullptr);

void TApplication::formDestroyed(const TForm* form) {
    if (mainForm_ == form) {
        mainForm_ = nullptr;
    }
}

void TApplication::ShowException(const Exception* E) {
    const UnicodeString message = E != nullptr ? E->Message : UnicodeString();
    ShowMessageBox(Title, message, MessageIcon::Error, {{u"OK", mrOk}}, mrOk);
}

void TApplication::HandleException(TObject* /*Sender*/) {
    try {
        throw;
    } catch (const Exception& error) {
        ShowException(&error);
    } catch (...) {
        // Errors that are not ours carry no message fit for the user.
        const Exception unknown(u"");
        ShowException(&unknown);
    }
}
