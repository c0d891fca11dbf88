#include "Displays.h"
#include "QtAccessibility.h"
#include "vcl/backend/Peers.h"

#include "rtl/Exception.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QResource>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The program's name for messages to the terminal, and the displays the toolkit is about to try,
// set before it starts.
std::string terminalName;
DisplayChoice displays;

// The toolkit stops the process when it cannot reach a display; tell the user why, in the
// program's language, and end as the program always ends. Its other notes while it starts up are
// for its developers, in English: they are left out.
void reportFatalToolkitError(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", terminalName.c_str(), LostDisplaysMessage(displays).c_str());
        std::_Exit(0);
    }
}

// The window icon in every size the program has, from pixels decoded when it was built: decoding
// images here would cost more than all the rest of what the program adds to the toolkit's start.
QIcon applicationIcon() {
    QIcon icon;
    for (const QString& name : QDir(QStringLiteral(":/MAINICON")).entryList(QDir::Files)) {
        const QResource pixels(QStringLiteral(":/MAINICON/") + name);
        const auto side = static_cast<int>(std::sqrt(static_cast<double>(pixels.size() / 4)));
        if (pixels.compressionAlgorithm() != QResource::NoCompression || side == 0 ||
            qint64(side) * side * 4 != pixels.size()) {
            continue;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        std::memcpy(image.bits(), pixels.data(), static_cast<std::size_t>(pixels.size()));
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

class Application final : public ApplicationPeer {
public:
    void Initialize(const ProgramIdentity& identity) override {
        if (qApp != nullptr) {
            return;
        }
        terminalName = identity.title.ToUtf8();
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
        qInstallMessageHandler(reportFatalToolkitError);
        new QApplication(argc_, argv_);
        qInstallMessageHandler(nullptr);
        QApplication::setApplicationName(QString::fromStdString(name_));
        QApplication::setDesktopFileName(QString::fromStdString(name_));
        QApplication::setQuitOnLastWindowClosed(false);
        QAccessible::installFactory(AccessibleForm);

        // The program speaks Russian whatever the system's language: so do the toolkit's own
        // texts, such as the edit fields' context menu.
        auto* translator = new QTranslator(qApp);
        if (translator->load(QStringLiteral("qtbase_ru"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator);
        }

        QApplication::setApplicationDisplayName(QString());
        QApplication::setWindowIcon(applicationIcon());
    }

    void Run() override {
        if (qApp != nullptr) {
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

ApplicationPeer& TheApplicationPeer() {
    static Application application;
    return application;
}

LocalePeer& TheLocalePeer() {
    static Locale locale;
    return locale;
}
