// Build tool: decodes a square image into the pixels the toolkit's window icon takes (32-bit
// premultiplied ARGB), so that the program decodes no image while it starts. Each pixel is written
// as a little-endian 32-bit word, whatever the byte order of the machine that builds (which, in a
// cross build, runs this tool under an emulator) or of the one that runs the program. The output
// is exactly width * height * 4 bytes; its size gives the side.
//
//   icon_pixels IMAGE OUTPUT
#include <QByteArray>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_pixels IMAGE OUTPUT\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "icon_pixels: %s is not a square image\n", argv[1]);
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray bytes;
        for (int x = 0; x < image.width(); ++x) {
            for (int shift = 0; shift < 32; shift += 8) {
                bytes.append(static_cast<char>((row[x] >> shift) & 0xFF));
            }
        }
        if (output.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    if (!output.commit()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
