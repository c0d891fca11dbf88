#include "CommandLine.h"
#include "converter/Unit1.h"
#include "vcl/Application.h"
#include "vcl/EntryPoint.h"

#include <optional>

namespace {

constexpr int endedAsAsked = 0;
constexpr int couldNotWork = 1;

} // namespace

// Entry point: answer --help or --version, else start the application object, create the window,
// run until it closes. An error that escapes is shown once and the program ends with 1, so that
// whoever started it (a launcher, a session, a script) learns it could not do its work; a window
// closed, or a request to end, ends it with 0.
VCL_ENTRY_POINT {
    if (const std::optional<int> answered = AnswerCommandLine(ProgramArguments())) {
        return *answered;
    }
    try {
        Application->Initialize();
        Application->SetMainFormOnTaskBar(true);
        Application->CreateForm<TForm1>(&Form1);
        Application->Run();
        return endedAsAsked;
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        try {
            throw Exception(u"");
        } catch (Exception& exception) {
            Application->ShowException(&exception);
        }
    }
    return couldNotWork;
}
