// The toolkit's floor: a bare Qt Widgets window with the converter's controls in the same places,
// and nothing of our own layer (no window description, no font registration, no translations).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Конвертер"));
    window.resize(390, 344);
    auto label = [&](const QString& text, int x, int y, int w, int h) {
        auto* l = new QLabel(text, &window);
        l->setGeometry(x, y, w, h);
    };
    label(QStringLiteral("Введите цену в долларах, курс и щелкните по кнопке персчет"), 48, 32, 322,
          13);
    label(QStringLiteral("Цена ($)"), 48, 96, 43, 13);
    label(QStringLiteral("Курс (руб/$)"), 48, 136, 63, 13);
    label(QString(), 48, 184, 321, 57);
    (new QLineEdit(&window))->setGeometry(208, 93, 161, 21);
    (new QLineEdit(&window))->setGeometry(208, 133, 121, 21);
    (new QPushButton(QStringLiteral("Пересчет"), &window))->setGeometry(48, 272, 75, 25);
    (new QPushButton(QStringLiteral("Завершить"), &window))->setGeometry(294, 272, 75, 25);
    window.show();
    return QApplication::exec();
}
