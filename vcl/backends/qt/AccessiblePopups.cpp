#include "AccessiblePopups.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace {

QWidgetList openPopups() {
    QWidgetList popups;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::Popup && widget->isVisible()) {
            popups << widget;
        }
    }
    return popups;
}

// The application with its windows and, after them, its open popups.
class ApplicationWithPopups : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(openPopups().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) {
            return QAccessibleApplication::child(index);
        }
        const QWidgetList popups = openPopups();
        const qsizetype popup = index - windows;
        return popup < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(popup))
                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || child == nullptr) {
            return index;
        }
        const qsizetype popup = openPopups().indexOf(qobject_cast<QWidget*>(child->object()));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + static_cast<int>(popup);
    }
};

QAccessibleInterface* applicationWithPopups(const QString&, QObject* object) {
    return object != nullptr && object == qApp ? new ApplicationWithPopups : nullptr;
}

} // namespace

void ShowPopupsToScreenReaders() {
    QAccessible::installFactory(applicationWithPopups);
}
