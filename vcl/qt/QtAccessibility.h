#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// A form is a window to a screen reader, announced by its title, not an anonymous pane.
QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);
