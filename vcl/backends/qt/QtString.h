#pragma once

#include "rtl/UnicodeString.h"

#include <QString>

// The one place where our strings cross into the toolkit's and back; both are UTF-16.
QString ToQString(const UnicodeString& text);
UnicodeString FromQString(const QString& text);
