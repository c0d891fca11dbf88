#include "QtFont.h"

#include "QtString.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QRawFont>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>

namespace {

// The nearest pixel to a length that is not negative, halves rounded up.
int nearestPixel(double length) {
    const auto whole = static_cast<int>(length);
    return length - whole >= 0.5 ? whole + 1 : whole;
}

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

int LineCellHeight(const QFont& font) {
    static QHash<QString, int> heights; // one font in the whole window, as a rule
    const QString key = font.key();
    if (const auto found = heights.constFind(key); found != heights.constEnd()) {
        return *found;
    }
    const int toolkitHeight = QFontMetrics(font).height();
    int height = toolkitHeight;
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    constexpr int unitsPerEmAt = 18, winAscentAt = 74, winDescentAt = 76;
    if (head.size() >= unitsPerEmAt + 2 && os2.size() >= winDescentAt + 2) {
        const int unitsPerEm = qFromBigEndian<quint16>(head.constData() + unitsPerEmAt);
        const int ascent = qFromBigEndian<quint16>(os2.constData() + winAscentAt);
        const int descent = qFromBigEndian<quint16>(os2.constData() + winDescentAt);
        const double size = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
        if (unitsPerEm > 0) {
            height = std::max(toolkitHeight, nearestPixel(ascent * size / unitsPerEm) +
                                                 nearestPixel(descent * size / unitsPerEm));
        }
    }
    heights.insert(key, height);
    return height;
}
