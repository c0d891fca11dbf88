#include "ToolkitExit.h"

#include "DisplayConnection.h"
#include "Displays.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <signal.h>
#include <string>

namespace {

std::string programTitle = "converter";
std::string startupFailureLine;
std::atomic<bool> running = false;
// Made before the loop runs: when the display goes, the process is already on its way out.
std::string lostLine;
// The connection whose breaking ends the program, set before the loop runs.
DisplayConnection connection;

// The toolkit may get here from two threads at once (Qt finds a broken connection in each thread
// that reads it): the first one ends the process; any other waits on the lock, never released, so
// that it cannot go on and end the process its own way first.
[[noreturn]] void endWith(const std::string& line) {
    static std::mutex ending;
    ending.lock();
    std::fputs(line.c_str(), stderr);
    std::fflush(stdout);
    std::_Exit(1);
}

void reportToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Qt tells of a broken connection by a warning, in the thread that found it, right before it
    // ends the process itself: on Wayland with _exit (code 1 in Qt 6.4, 255 in Qt 6.8); on X with
    // exit, or through Xlib, which first prints its own message.
    if (running && connection.Broken()) {
        endWith(lostLine);
    }
    if (type == QtFatalMsg) {
        endWith(running ? lostLine : startupFailureLine);
    }
}

// The toolkit calls exit when the X server goes away under it; the program itself never does.
void exitedInsideTheLoop() {
    if (running) {
        endWith(lostLine);
    }
}

// The X library writes to its socket without asking the system to spare the process when the server
// has gone (Wayland's does ask): a write that comes before the toolkit has read the end of the
// connection would end the program by SIGPIPE, without a word. Caught, the write fails and the
// toolkit finds the broken connection as it does when it reads the end. A handler, not SIG_IGN:
// a handler goes back to the default in any program this one starts.
void notOnABrokenPipe(int) {}

void writesToAGoneDisplayFail() {
    struct sigaction action = {};
    action.sa_handler = notOnABrokenPipe;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

} // namespace

void InstallToolkitExitHandlers(const UnicodeString& title, const std::string& startupFailure) {
    programTitle = title.ToUtf8();
    startupFailureLine = programTitle + ": " + startupFailure + "\n";
    qInstallMessageHandler(reportToolkitMessage);
    writesToAGoneDisplayFail();
    static const bool registered = std::atexit(exitedInsideTheLoop) == 0;
    (void)registered;
}

RunningMessageLoop::RunningMessageLoop() {
    const std::optional<DisplayServer> display = ToolkitDisplay();
    lostLine = programTitle + ": связь с дисплеем «" + (display ? display->name : "") +
               "» потеряна, программа завершена\n";
    connection = DisplayConnection::OfTheToolkit();
    running = true;
    // The toolkit's warning reaches the handler whatever logging rules the user set (the toolkit
    // read them as it started, once): on Wayland it is the program's only word that the
    // connection broke.
    QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, true);
}

RunningMessageLoop::~RunningMessageLoop() {
    running = false; // before the toolkit shuts down and frees the connection
}
