// The toolkit's floor: a bare Qt Widgets window with the converter's controls in the same places,
// and nothing of our own layer (no window description, no font registration, no translations).
// The places and texts are the window description's, compiled in (BareWindowFacts.h).
#include "BareWindowFacts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <string_view>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(bare::caption));
    window.resize(bare::clientWidth, bare::clientHeight);
    for (const bare::Control& control : bare::controls) {
        const std::string_view kind = control.kind;
        const QString text = QString::fromUtf8(control.text);
        QWidget* widget = nullptr;
        if (kind == "TEdit") {
            widget = new QLineEdit(&window);
        } else if (kind == "TButton") {
            widget = new QPushButton(text, &window);
        } else {
            widget = new QLabel(text, &window);
        }
        if (control.width == 0) {
            widget->move(control.left, control.top);
            widget->adjustSize(); // a caption sizes itself to its text
        } else {
            widget->setGeometry(control.left, control.top, control.width, control.height);
        }
    }
    window.show();
    return QApplication::exec();
}
