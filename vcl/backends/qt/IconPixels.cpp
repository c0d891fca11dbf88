// Build tool: decodes square images into the pixels the toolkit's window icon takes (32-bit
// premultiplied ARGB), all sizes in one file, so that the program decodes no image while it starts
// and finds every size in one resource. For each image in the order given: its side, then its
// pixels row by row, each a little-endian 32-bit word, whatever the byte order of the machine that
// builds (which, in a cross build, runs this tool under an emulator) or of the one that runs the
// program.
//
//   icon_pixels OUTPUT IMAGE...
#include <QByteArray>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

void appendWord(QByteArray& bytes, quint32 word) {
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.append(static_cast<char>((word >> shift) & 0xFF));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUTPUT IMAGE...\n");
        return 2;
    }
    QByteArray bytes;
    for (int i = 2; i < argc; ++i) {
        const QImage image = QImage(QString::fromLocal8Bit(argv[i]))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels: %s is not a square image\n", argv[i]);
            return 1;
        }
        appendWord(bytes, static_cast<quint32>(image.width()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                appendWord(bytes, row[x]);
            }
        }
    }
    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() ||
        !output.commit()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
