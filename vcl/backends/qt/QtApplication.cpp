#include "AccessiblePopups.h"
#include "Displays.h"
#include "QtAccessibility.h"
#include "QtPeers.h"
#include "TerminationRequest.h"
#include "ToolkitExit.h"
#include "vcl/contract/Peers.h"

#include "rtl/Exception.h"

#include <QAccessible>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>

namespace {

// The displays the toolkit is about to try, chosen before it starts.
DisplayChoice displays;

class Application final : public ApplicationPeer {
public:
    void Initialize(const ProgramIdentity& identity) override {
        if (qApp != nullptr) {
            return;
        }
        displays = ChooseDisplays();
        if (const std::string missing = NoDisplayMessage(displays); !missing.empty()) {
            throw Exception(UnicodeString::FromUtf8(missing));
        }
        // The program takes no arguments: the toolkit sees none of the process's, so none can
        // load plugins, change the style or mirror the layout. Its name is the launcher entry's
        // id, which the window system knows its windows by: the X class (WM_CLASS) and the
        // Wayland app id.
        name_ = !identity.id.empty() ? identity.id : identity.name;
        argv_[0] = name_.data();
        InstallToolkitExitHandlers(identity.title, LostDisplaysMessage(displays));
        new QApplication(argc_, argv_);
        QApplication::setApplicationName(QString::fromStdString(name_));
        QApplication::setDesktopFileName(QString::fromStdString(name_));
        QApplication::setQuitOnLastWindowClosed(false);
        EndOnTerminationRequest();
        QAccessible::installFactory(AccessibleForm);
        ShowPopupsToScreenReaders();
        QAccessible::installFactory(AccessibleNotice);

        // The program speaks Russian whatever the system's language: so do the toolkit's own
        // texts, such as the edit fields' context menu.
        auto* translator = new QTranslator(qApp);
        if (translator->load(QStringLiteral("qtbase_ru"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
        }

        QApplication::setApplicationDisplayName(QString());
    }

    void Run() override {
        if (qApp != nullptr) {
            const RunningMessageLoop running;
            QApplication::exec();
        }
    }
    void Quit() override { QCoreApplication::quit(); }
    void Shutdown() override { delete qApp; }

private:
    std::string name_;
    int argc_ = 1;
    char* argv_[2] = {nullptr, nullptr};
};

class Locale final : public LocalePeer {
public:
    char16_t DecimalSeparator() const override {
        const QString point = QLocale::system().decimalPoint();
        return point.size() == 1 ? point.at(0).unicode() : u'.';
    }
};

} // namespace

ApplicationPeer& QtApplicationPeer() {
    static Application application;
    return application;
}

LocalePeer& QtLocale() {
    static Locale locale;
    return locale;
}
