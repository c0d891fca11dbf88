#include "LastFrame.h"
#include "ProgramIcon.h"
#include "QtPeers.h"
#include "QtString.h"
#include "vcl/contract/Peers.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <map>

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box hides as it is answered: by a button (or the key that clicks one), which hides it without
// passing through done, or by the window's close button, which does.
class AnswerableBox final : public QMessageBox {
public:
    AnswerableBox(Icon icon, const QString& title, const QString& text, QWidget* owner)
        : QMessageBox(icon, title, text, NoButton, owner) {
        connect(this, &QMessageBox::buttonClicked, this, [this] { LetTheLastFrameLand(this); });
    }

    void done(int result) override {
        LetTheLastFrameLand(this);
        QMessageBox::done(result);
    }
};

class Box final : public MessageBoxPeer {
public:
    int Show(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
             const std::vector<MessageButton>& buttons, int escapeResult) override;
};

int Box::Show(const UnicodeString& title, const UnicodeString& text, MessageIcon icon,
              const std::vector<MessageButton>& buttons, int escapeResult) {
    if (qApp == nullptr) { // no window could be opened: the terminal is all there is
        std::fprintf(stderr, "%s: %s\n", title.ToUtf8().c_str(), text.ToUtf8().c_str());
        return escapeResult;
    }
    InstallProgramIcon(); // a box may come before any window
    QWidget* owner = QApplication::activeWindow();
    AnswerableBox box(toQtIcon(icon), ToQString(title), ToQString(text), owner);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    std::map<QAbstractButton*, int> results;
    for (const auto& button : buttons) {
        QPushButton* pushButton = box.addButton(ToQString(button.caption), QMessageBox::AcceptRole);
        results[pushButton] = button.result;
        if (button.result == escapeResult) {
            box.setEscapeButton(pushButton);
        }
    }
    box.exec();
    if (owner != nullptr) {
        // Give the keyboard back to the window the box came from, with or without a window manager.
        owner->activateWindow();
    }
    const auto clicked = results.find(box.clickedButton());
    return clicked != results.end() ? clicked->second : escapeResult;
}

} // namespace

MessageBoxPeer& QtMessageBoxes() {
    static Box box;
    return box;
}
