// TApplication: the program's start, its message loop and its error box.
#include "Application.h"
#include "MessageText.h"

#include "ModalResults.h"
#include "Resources.h"
#include "description/FormReader.h"
#include "rtl/FormatSettings.h"

#include <optional>
#include <vector>

TApplication* Application = new TApplication(nullptr);

namespace {

// The lines of a text, without their ends (\n or \r\n).
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        end = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        begin = end + 1;
    }
    return lines;
}

// The program's identity, as the program embeds it: APPTITLE holds the title, APPID the id and
// the executable's name on two lines. A program without them still runs, unnamed.
ProgramIdentity embeddedIdentity() {
    ResourcesPeer& resources = TheBackend().Resources();
    ProgramIdentity identity;
    if (const std::optional<std::string> text = resources.Load("APPID")) {
        const std::vector<std::string> lines = linesOf(*text);
        identity.id = !lines.empty() ? lines[0] : "";
        identity.name = lines.size() > 1 ? lines[1] : "";
    }
    const std::optional<std::string> title = resources.Load("APPTITLE");
    identity.title = UnicodeString::FromUtf8(title ? *title : identity.name);
    return identity;
}

} // namespace

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), previousErrors_(ReportHandlerErrorsTo(this)) {}

TApplication::~TApplication() {
    // Another application made while this one lived (a test's own) gives the errors back to the
    // program-wide one when it goes.
    StopReportingHandlerErrorsTo(this, previousErrors_);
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
    form.SetFormOwner(this);
    if (mainForm_ == nullptr) {
        mainForm_ = &form;
        if (TheBackend().Honours(Hint::TaskBarButton)) {
            form.Peer().SetOnTaskBar(mainFormOnTaskBar_);
        }
    }
}

void TApplication::FormCloseRequested(TForm& form) {
    if (mainForm_ == &form) {
        Terminate();
    }
}

void TApplication::FormDestroyed(const TForm& form) {
    if (mainForm_ == &form) {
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
    TheBackend().MessageBoxes().Show(Title, FitMessageText(message), MessageIcon::Error,
                                     {{ButtonKind::Ok, u"OK", mrOk}}, mrOk);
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
