#include "ProgramIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>

namespace {

// Little-endian, as the build wrote it, read the same on every processor.
quint32 wordAt(const unsigned char* bytes) {
    return quint32(bytes[0]) | (quint32(bytes[1]) << 8) | (quint32(bytes[2]) << 16) |
           (quint32(bytes[3]) << 24);
}

// The icon in every size the program has, from pixels decoded when it was built (each size's
// side, then its pixels): decoding images here would cost more than all the rest of what the
// program adds to the toolkit's start.
QIcon programIcon() {
    QIcon icon;
    const QResource resource(QStringLiteral(":/MAINICON"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        return icon;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(resource.data());
    qint64 left = resource.size();
    while (left >= 4) {
        const quint32 side = wordAt(bytes);
        bytes += 4;
        left -= 4;
        if (side == 0 || qint64(side) > left / 4 / qint64(side)) {
            break; // not what the build writes
        }
        const int length = static_cast<int>(side);
        QImage image(length, length, QImage::Format_ARGB32_Premultiplied);
        auto* words = reinterpret_cast<QRgb*>(image.bits());
        for (qint64 i = 0; i < qint64(side) * side; ++i, bytes += 4) {
            words[i] = wordAt(bytes);
        }
        left -= qint64(side) * side * 4;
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
