// Reading a label's news out to a screen reader without moving the focus to it.
#include "QtAccessibility.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// The toolkit asks the screen reader itself to say the text, after what it is saying.
void Announce(QWidget* source, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleAnnouncementEvent announcement(source, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&announcement);
}

QAccessibleInterface* AccessibleNotice(const QString&, QObject*) {
    return nullptr;
}

#else

#include <QAccessibleObject>

namespace {

// The toolkit has no announcements; what screen readers of its time present unasked is a
// notification that appears. A notice is one, with nothing drawn: no widget, an object of the
// label's that only the accessibility bus sees, saying what the label says.
class Notice : public QObject {
public:
    explicit Notice(QWidget* label) : QObject(label) {}
    QString text;
};

class AccessibleNoticeObject : public QAccessibleObject {
public:
    explicit AccessibleNoticeObject(Notice* notice) : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? static_cast<Notice*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override {
        const QAccessibleInterface* label = parent();
        return label != nullptr ? label->rect() : QRect();
    }
};

} // namespace

void Announce(QWidget* source, const QString& text) {
    if (!QAccessible::isActive()) {
        return;
    }
    // Found by its own type: a notice has no meta-object of its own, so the toolkit's search by
    // type would take any child for one (a selectable label's text control).
    Notice* notice = nullptr;
    for (QObject* child : source->children()) {
        if ((notice = dynamic_cast<Notice*>(child)) != nullptr) {
            break;
        }
    }
    if (notice == nullptr) {
        notice = new Notice(source);
    }
    notice->text = text;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QAccessibleInterface* AccessibleNotice(const QString&, QObject* object) {
    auto* notice = dynamic_cast<Notice*>(object);
    return notice != nullptr ? new AccessibleNoticeObject(notice) : nullptr;
}

#endif
