#include "Native.h"

#include "rtl/FormatSettings.h"
#include "vcl/Forms.h"
#include "vcl/Resources.h"
#include "vcl/StdCtrls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {

// A top-level window; closing the main form, by any means, ends the message loop.
class FormWidget : public QWidget {
public:
    explicit FormWidget(TForm* form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (Application != nullptr && Application->MainForm() == form_) {
            QCoreApplication::quit();
        }
    }

private:
    TForm* form_;
};

// A form is a window to a screen reader, announced by its title, not an anonymous pane.
QAccessibleInterface* accessibleForm(const QString&, QObject* object) {
    auto* form = dynamic_cast<FormWidget*>(object);
    return form != nullptr ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

struct FormNative : TControl::Native {
    explicit FormNative(TForm* form) : Native(new FormWidget(form)) {}
    QString text() const override { return widget->windowTitle(); }
    void setText(const QString& text) override { widget->setWindowTitle(text); }
};

// A caption names the edit to its right on the same row, as screen readers expect: the label
// becomes the edit's buddy, whose text is the edit's accessible name.
void captionEdits(const TForm& form) {
    for (TControl* control : form.Controls()) {
        auto* edit = dynamic_cast<TEdit*>(control);
        if (edit == nullptr) {
            continue;
        }
        TLabel* nearest = nullptr;
        for (TControl* other : form.Controls()) {
            auto* label = dynamic_cast<TLabel*>(other);
            const bool sameRow = label != nullptr && label->Top() < edit->Top() + edit->Height() &&
                                 edit->Top() < label->Top() + label->Height();
            if (sameRow && label->Left() + label->Width() <= edit->Left() &&
                (nearest == nullptr || label->Left() > nearest->Left())) {
                nearest = label;
            }
        }
        if (nearest != nullptr) {
            static_cast<QLabel*>(nearest->GetNative().widget.data())
                ->setBuddy(edit->GetNative().widget);
        }
    }
}

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, std::make_unique<FormNative>(this)) {
    GetNative().widget->setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::TForm(TComponent* AOwner, int /*Dummy*/) : TForm(AOwner) {}

int TForm::ClientWidth() const {
    return GetNative().widget->width();
}
int TForm::ClientHeight() const {
    return GetNative().widget->height();
}
void TForm::SetClientSize(int width, int height) {
    GetNative().widget->resize(width, height);
}

void TForm::Loaded() {
    QWidget* window = GetNative().widget;
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window,
                     palette.color(Color == TColor::clWindow ? QPalette::Base : QPalette::Button));
    window->setPalette(palette);

    const auto order = TabOrdered();
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1]->GetNative().widget, order[i]->GetNative().widget);
    }
    captionEdits(*this);
}

void TForm::Show() {
    QWidget* window = GetNative().widget;
    window->show();
    if (window->focusWidget() == nullptr) {
        const auto order = TabOrdered();
        if (!order.empty()) {
            order.front()->SetFocus();
        }
    }
}

bool TForm::Visible() const {
    return GetNative().widget->isVisible();
}

void TForm::Close() {
    GetNative().widget->close();
}

namespace {

// The toolkit stops the process when it cannot reach a display; tell the user why, in the
// program's language, and end as the program always ends. Its other notes while it starts up are
// for its developers, in English: they are left out.
void reportFatalToolkitError(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Конвертер: не удалось открыть окно: нет связи с дисплеем «%s»\n",
                     qgetenv("DISPLAY").constData());
        std::_Exit(0);
    }
}

bool displayConfigured() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) {
        return true; // offscreen, vnc and the like need no display
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

char16_t decimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.size() == 1 ? point.at(0).unicode() : u'.';
}

QIcon applicationIcon() {
    QIcon icon;
    for (const QFileInfo& image : QDir(QStringLiteral(":/MAINICON")).entryInfoList(QDir::Files)) {
        icon.addFile(image.filePath());
    }
    return icon;
}

} // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
    DestroyComponents(); // every form before the toolkit goes
    delete qApp;
}

void TApplication::Initialize() {
    if (qApp != nullptr) {
        return;
    }
    // The title first: an error from here on is reported under it.
    try {
        Title = UnicodeString::FromUtf8(LoadResource("APPTITLE"));
    } catch (const Exception&) {
        Title = u"converter";
    }
    if (!displayConfigured()) {
        throw Exception(u"Не удалось открыть окно: не задан дисплей (переменная DISPLAY пуста)");
    }
    // The program takes no arguments: the toolkit sees none of the process's, so none can load
    // plugins, change the style or mirror the layout.
    static int argc = 1;
    static char name[] = "converter";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler(reportFatalToolkitError);
    new QApplication(argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(accessibleForm);

    FormatSettings.DecimalSeparator = decimalSeparatorOf(QLocale::system());

    // The program speaks Russian whatever the system's language: so do the toolkit's own texts,
    // such as the edit fields' context menu.
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }

    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(applicationIcon());
}

void TApplication::Run() {
    if (mainForm_ == nullptr || qApp == nullptr) {
        return;
    }
    mainForm_->Show();
    QApplication::exec();
}
