#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// A form is a window to a screen reader, announced by its title, not an anonymous pane.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);

// Has a screen reader say `text` on behalf of `source`, once, when it has finished what it is
// saying, wherever the focus is.
void Announce(QWidget* source, const QString& text);
// What the screen reader reads of an announcement, where the toolkit needs help with it.
QAccessibleInterface* AccessibleNotice(const QString& className, QObject* object);
