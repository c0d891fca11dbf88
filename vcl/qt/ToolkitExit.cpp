#include "ToolkitExit.h"

#include <QGuiApplication>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string programTitle = "converter";
std::string startupFailureLine;
bool running = false;
// Made before the loop runs: when the display goes, the process is already on its way out.
std::string lostLine;

std::string displayName() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        const QByteArray name = qgetenv("WAYLAND_DISPLAY");
        return name.isEmpty() ? "wayland-0" : name.toStdString();
    }
    return qgetenv("DISPLAY").toStdString();
}

[[noreturn]] void endQuietly() {
    std::fflush(stdout);
    std::_Exit(0);
}

void reportToolkitMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) {
        return;
    }
    if (running) {
        std::fputs(lostLine.c_str(), stderr);
    } else {
        std::fputs(startupFailureLine.c_str(), stderr);
    }
    endQuietly();
}

// The toolkit calls exit when the X server goes away under it; the program itself never does.
void exitedInsideTheLoop() {
    if (running) {
        std::fputs(lostLine.c_str(), stderr);
        endQuietly();
    }
}

} // namespace

void InstallToolkitExitHandlers(const UnicodeString& title, const std::string& startupFailure) {
    programTitle = title.ToUtf8();
    startupFailureLine = programTitle + ": " + startupFailure + "\n";
    qInstallMessageHandler(reportToolkitMessage);
    static const bool registered = std::atexit(exitedInsideTheLoop) == 0;
    (void)registered;
}

RunningMessageLoop::RunningMessageLoop() {
    lostLine =
        programTitle + ": связь с дисплеем «" + displayName() + "» потеряна, программа завершена\n";
    running = true;
}

RunningMessageLoop::~RunningMessageLoop() {
    running = false;
}
