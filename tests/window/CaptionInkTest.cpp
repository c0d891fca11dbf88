// Every caption keeps all of its ink at every scale the window can be shown at: the captions are
// drawn with room around them, and what they draw must fall inside the rectangle the window gives
// them, in physical pixels. One process per scale (QT_SCALE_FACTOR); the rectangles and the ink
// are printed, to compare scales and fonts.
#include "WindowFixture.h"

#include <QImage>
#include <QPixmap>

#include <cmath>
#include <iostream>

namespace {

// The physical rows and columns that hold ink, relative to the label's top-left corner.
struct Ink {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < left; }
};

// Draws label as the window does, but with pad logical pixels of room on every side, so that
// nothing it draws is cut; the label is put back as it was.
Ink inkOf(QLabel* label, int pad) {
    const QRect geometry = label->geometry();
    const QMargins margins = label->contentsMargins();
    label->setContentsMargins(margins + QMargins(pad, pad, pad, pad));
    label->setGeometry(geometry.adjusted(-pad, -pad, pad, pad));
    const QImage image = label->grab().toImage();
    label->setContentsMargins(margins);
    label->setGeometry(geometry);

    const int offset = static_cast<int>(std::lround(pad * image.devicePixelRatio()));
    const QRgb background = image.pixel(0, 0);
    Ink ink{image.width(), image.height(), -1, -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                ink.left = std::min(ink.left, x - offset);
                ink.top = std::min(ink.top, y - offset);
                ink.right = std::max(ink.right, x - offset);
                ink.bottom = std::max(ink.bottom, y - offset);
            }
        }
    }
    return ink;
}

using CaptionInkTest = WindowFixture;

TEST_F(CaptionInkTest, EveryCaptionKeepsAllItsInkInsideItsRectangle) {
    const qreal scale = widgetOf(Form1)->devicePixelRatioF();
    const int dpi = static_cast<int>(std::lround(96 * scale));
    for (TLabel* caption : {Form1->Label1, Form1->Label2, Form1->Label3}) {
        QLabel* label = labelOf(caption);
        const QRect logical = label->geometry();
        // Whole physical pixels that the window keeps for the label (its corner lies on one).
        const int width = static_cast<int>(std::floor(logical.width() * scale));
        const int height = static_cast<int>(std::floor(logical.height() * scale));
        const Ink ink = inkOf(label, 8);
        std::cout << caption->Name().ToUtf8() << " at " << dpi << " dpi: rectangle "
                  << logical.width() << "x" << logical.height() << " (" << width << "x" << height
                  << " physical), ink columns " << ink.left << ".." << ink.right << ", rows "
                  << ink.top << ".." << ink.bottom << "\n";
        ASSERT_FALSE(ink.empty()) << caption->Name().ToUtf8();
        EXPECT_GE(ink.left, 0) << caption->Name().ToUtf8() << " at " << dpi << " dpi";
        EXPECT_GE(ink.top, 0) << caption->Name().ToUtf8() << " at " << dpi << " dpi";
        EXPECT_LT(ink.right, width) << caption->Name().ToUtf8() << " at " << dpi << " dpi";
        EXPECT_LT(ink.bottom, height) << caption->Name().ToUtf8() << " at " << dpi << " dpi";
    }
}

// The result line is laid out when the window is shown, as the captions are, and so is a label
// placed on the window once it is shown: their text sits in its line as the captions' does.
TEST_F(CaptionInkTest, TheResultLinesTextSitsInItsLineAsACaptionsDoes) {
    const QMargins caption = labelOf(Form1->Label1)->contentsMargins();
    EXPECT_EQ(labelOf(Form1->Label4)->contentsMargins(), caption);

    auto* late = new TLabel(Form1); // a box of its own, placed on the window already shown
    late->SetAutoSize(false);
    late->SetBounds(48, 300, 200, 30);
    late->SetText(u"Итог");
    late->SetParent(Form1);
    EXPECT_EQ(labelOf(late)->contentsMargins(), caption);
    delete late;
}

// A caption given a larger font while it is shown is measured and laid out again at once, and
// keeps all its ink; so is the result line, which keeps its box.
TEST_F(CaptionInkTest, ACaptionGivenANewFontWhileShownKeepsAllItsInk) {
    TFont font = Form1->Label2->Font();
    font.Height = -19;
    Form1->Label2->SetFont(font);
    Form1->Label4->SetFont(font);
    QLabel* label = labelOf(Form1->Label2);
    const qreal scale = label->devicePixelRatioF();
    const Ink ink = inkOf(label, 8);
    ASSERT_FALSE(ink.empty());
    EXPECT_GT(label->height(), Form1->TextHeight);
    EXPECT_GE(ink.top, 0);
    EXPECT_LT(ink.bottom, static_cast<int>(std::floor(label->height() * scale)));
    EXPECT_LT(ink.right, static_cast<int>(std::floor(label->width() * scale)));
    EXPECT_EQ(labelOf(Form1->Label4)->contentsMargins(), label->contentsMargins());
    EXPECT_EQ(labelOf(Form1->Label4)->size(), QSize(321, 57));
}

TEST_F(CaptionInkTest, CaptionsAreOneTextHeightTallAndAsWideAsTheirText) {
    for (TLabel* caption : {Form1->Label1, Form1->Label2, Form1->Label3}) {
        QLabel* label = labelOf(caption);
        EXPECT_EQ(label->height(), Form1->TextHeight) << caption->Name().ToUtf8();
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
            << caption->Name().ToUtf8();
    }
}

} // namespace
