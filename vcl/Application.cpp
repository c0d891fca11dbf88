// TApplication: the program's start, its message loop and its error box.
#include "Forms.h"

#include "Dialogs.h"
#include "Resources.h"
#include "description/FormReader.h"
#include "rtl/FormatSettings.h"

#include <optional>

TApplication* Application = new TApplication(nullptr);

namespace {

// The program's identity, as the program embeds it: APPTITLE holds the title, APPID the id and
// the executable's name on two lines. A program without them still runs, unnamed.
ProgramIdentity embeddedIdentity() {
    ResourcesPeer& resources = TheBackend().Resources();
    ProgramIdentity identity;
    if (const std::optional<std::string> lines = resources.Load("APPID")) {
        const std::size_t end = lines->find('\n');
        identity.id = lines->substr(0, end);
        if (end != std::string::npos) {
            identity.name = lines->substr(end + 1);
            identity.name.erase(identity.name.find_last_not_of("\r\n") + 1);
        }
    }
    const std::optional<std::string> title = resources.Load("APPTITLE");
    identity.title = UnicodeString::FromUtf8(title ? *title : identity.name);
    return identity;
}

} // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
    DestroyComponents(); // every form before the toolkit goes
    if (initialized_) {
        TheBackend().Application().Shutdown();
    }
}

void TApplication::Initialize() {
    if (initialized_) {
        return;
    }
    // The title first: an error from here on is reported under it.
    const ProgramIdentity identity = embeddedIdentity();
    Title = identity.title;
    TheBackend().Application().Initialize(identity);
    initialized_ = true;
    FormatSettings.DecimalSeparator = TheBackend().Locale().DecimalSeparator();
}

void TApplication::load(TForm& form, const TPublished& published) {
    LoadForm(form, published);
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
        form.Peer().SetOnTaskBar(mainFormOnTaskBar_);
    }
}

void TApplication::formDestroyed(const TForm* form) {
    if (mainForm_ == form) {
        mainForm_ = nullptr;
    }
}

void TApplication::Run() {
    if (mainForm_ == nullptr || !initialized_) {
        return;
    }
    mainForm_->Show();
    TheBackend().Application().Run();
}

void TApplication::Terminate() {
    if (initialized_) {
        TheBackend().Application().Quit();
    }
}

void TApplication::ShowException(const Exception* E) {
    const UnicodeString message = E != nullptr ? E->Message : UnicodeString();
    TheBackend().MessageBox().Show(Title, message, MessageIcon::Error, {{u"OK", mrOk}}, mrOk);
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
