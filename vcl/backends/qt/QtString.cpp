#include "QtString.h"

QString ToQString(const UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.Units().data()), text.Length());
}

UnicodeString FromQString(const QString& text) {
    return UnicodeString(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                        static_cast<std::size_t>(text.size())));
}
