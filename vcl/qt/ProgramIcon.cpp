#include "ProgramIcon.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cmath>

namespace {

// The icon in every size the program has, from pixels decoded when it was built: decoding images
// here would cost more than all the rest of what the program adds to the toolkit's start.
QIcon programIcon() {
    QIcon icon;
    for (const QString& name : QDir(QStringLiteral(":/MAINICON")).entryList(QDir::Files)) {
        const QResource pixels(QStringLiteral(":/MAINICON/") + name);
        const auto side = static_cast<int>(std::sqrt(static_cast<double>(pixels.size() / 4)));
        if (pixels.compressionAlgorithm() != QResource::NoCompression || side == 0 ||
            qint64(side) * side * 4 != pixels.size()) {
            continue;
        }
        // Little-endian words, as the build wrote them, read the same on every processor.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
        auto* words = reinterpret_cast<QRgb*>(image.bits());
        for (qint64 i = 0; i < qint64(side) * side; ++i, bytes += 4) {
            words[i] = QRgb(bytes[0]) | (QRgb(bytes[1]) << 8) | (QRgb(bytes[2]) << 16) |
                       (QRgb(bytes[3]) << 24);
        }
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

} // namespace

void InstallProgramIcon() {
    static bool installed = false;
    if (!installed && qApp != nullptr) {
        installed = true;
        QApplication::setWindowIcon(programIcon());
    }
}
