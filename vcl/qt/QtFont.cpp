#include "QtFont.h"

#include "QtString.h"

#include <QFontDatabase>
#include <QStandardPaths>

namespace {

QString tahomaFamily() {
    // Asking the font database whether it has Tahoma costs more than registering Wine's copy
    // unasked: where the system has a Tahoma of its own, both answer to the name.
    static const QString family = [] {
        const QString file = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QStringLiteral("wine/fonts/tahoma.ttf"));
        if (!file.isEmpty()) {
            const int id = QFontDatabase::addApplicationFont(file);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) {
                return families.first();
            }
        }
        return QStringLiteral("Liberation Sans");
    }();
    return family;
}

} // namespace

QFont ToQFont(const TFont& font) {
    QString family = ToQString(font.Name);
    if (family.compare(QStringLiteral("Tahoma"), Qt::CaseInsensitive) == 0) {
        family = tahomaFamily();
    }
    QFont result(family);
    // A negative height is the character height without internal leading, which is what a pixel
    // size is; a positive one includes the leading, which takes about a fifth of it.
    result.setPixelSize(font.Height < 0 ? -font.Height : std::max(1, font.Height * 4 / 5));
    result.setBold(font.Style.Contains(fsBold));
    result.setItalic(font.Style.Contains(fsItalic));
    result.setUnderline(font.Style.Contains(fsUnderline));
    result.setStrikeOut(font.Style.Contains(fsStrikeOut));
    return result;
}
