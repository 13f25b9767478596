/*
 * Draws onto white images through Canvas, a wrapper over a QPainter that holds pen, brush and font
 * state and a pen position, and checks the resulting pixels. Shapes leave out their right and
 * bottom edge, and lines draw their start pixel but not their end. Wide inside-frame pens stay
 * within the box, dotted pens run three pixels on and three off, and XOR pens undo themselves when
 * drawn twice. Text placement and measurement are checked against the ink, and a CanvasRecording
 * is shown to measure text the same way as an image canvas.
 */
#include "platform/canvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
// Opaque white as QImage::pixel returns it from an RGB32 image, alpha byte included.
constexpr QRgb kWhite = 0xFFFFFFFFu;

QImage WhiteImage(int w = 60, int h = 40) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Locals are destroyed in reverse order, so the Canvas goes first and the QPainter then ends
// painting; the image is complete once Draw returns.
void Draw(QImage& image, const std::function<void(Canvas&)>& draw) {
    QPainter painter(&image);
    Canvas canvas(painter);
    draw(canvas);
}

// The smallest box holding every pixel that is not white.
std::optional<QRect> Inked(const QImage& image) {
    // QRect starts null, and uniting it with a pixel yields that pixel, so the box grows from the
    // first ink; a box still null at the end means the image is all white.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kWhite) box |= QRect(x, y, 1, 1);
    if (box.isNull()) return std::nullopt;
    return box;
}

bool IsDark(QRgb p) { return qGray(p) < 128; }
}  // namespace

TEST(Canvas, RectangleLeavesOutItsRightAndBottomEdge) {
    // Both corner orders must give the same pixels, so Rectangle normalises its corners: 20,20 to
    // 10,10 covers columns and rows 10 to 19.
    for (bool reversedCorners : {false, true}) {
        QImage image = WhiteImage();
        Draw(image, [&](Canvas& c) {
            c.Pen.Color = Qt::black;
            c.Brush.Color = Qt::red;
            if (reversedCorners)
                c.Rectangle(20, 20, 10, 10);
            else
                c.Rectangle(10, 10, 20, 20);
        });
        EXPECT_EQ(Inked(image), QRect(QPoint(10, 10), QPoint(19, 19))) << reversedCorners;
        // One-pixel black frame, filled inside with the solid brush.
        for (int i = 10; i <= 19; ++i) {
            EXPECT_EQ(image.pixel(i, 10), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(i, 19), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(10, i), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(19, i), qRgb(0, 0, 0));
        }
        for (int y = 11; y <= 18; ++y)
            for (int x = 11; x <= 18; ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 0, 0));
    }
}

TEST(Canvas, WidePenFramesCentredOrInside) {
    struct Case {
        PenStyle style;
        QRect inked;
    } cases[] = {
        // A 4-pixel inside frame stays within 10..19; a centred 3-pixel one
        // straddles the edge pixels 10 and 19.
        {PenStyle::InsideFrame, QRect(QPoint(10, 10), QPoint(19, 19))},
        {PenStyle::Solid, QRect(QPoint(9, 9), QPoint(20, 20))},
    };
    // A centred 3-pixel pen spreads one pixel each side of the edge pixels 10 and 19, so the ink
    // grows to 9..20.
    auto penWidth = [](PenStyle s) { return s == PenStyle::InsideFrame ? 4 : 3; };
    for (const Case& k : cases) {
        QImage image = WhiteImage();
        Draw(image, [&](Canvas& c) {
            c.Pen.Style = k.style;
            c.Pen.Width = penWidth(k.style);
            c.Brush.Style = BrushStyle::Clear;
            c.Rectangle(10, 10, 20, 20);
        });
        EXPECT_EQ(Inked(image), k.inked);
        const int band = penWidth(k.style);  // the frame is one pen wide
        // The pixel at left + width - 1 is dark and the next one is white, so the band is exactly
        // one pen wide: 10 to 13 for the inside frame, 9 to 11 for the centred one.
        EXPECT_TRUE(IsDark(image.pixel(k.inked.left() + band - 1, 15)));
        EXPECT_EQ(image.pixel(k.inked.left() + band, 15), kWhite);
    }
}

TEST(Canvas, LineToLeavesTheEndPixelAndMovesThePen) {
    QImage image = WhiteImage();
    Draw(image, [](Canvas& c) {
        c.MoveTo(5, 7);
        c.LineTo(15, 7);
        EXPECT_EQ(c.PenPos(), QPoint(15, 7));
        c.LineTo(15, 20);
    });
    EXPECT_TRUE(IsDark(image.pixel(5, 7)));
    // The first line alone would leave 15,7 white.
    EXPECT_TRUE(IsDark(image.pixel(15, 7)));  // start of the second line
    EXPECT_TRUE(IsDark(image.pixel(15, 19)));
    EXPECT_EQ(image.pixel(15, 20), kWhite);
    EXPECT_EQ(Inked(image), QRect(QPoint(5, 7), QPoint(15, 19)));
}

TEST(Canvas, LinesInEveryDirectionDrawTheirStartAndNotTheirEnd) {
    const QPoint start(30, 20);
    for (QPoint d : {QPoint(12, 0), QPoint(-12, 0), QPoint(0, 9), QPoint(0, -9), QPoint(10, 4),
                     QPoint(-10, -4), QPoint(-5, 11), QPoint(7, -7), QPoint(-6, 6)}) {
        QImage image = WhiteImage();
        Draw(image, [&](Canvas& c) {
            c.MoveTo(start.x(), start.y());
            c.LineTo(start.x() + d.x(), start.y() + d.y());
        });
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != kWhite;
        EXPECT_NE(image.pixel(start), kWhite) << d.x() << "," << d.y();
        EXPECT_EQ(image.pixel(start + d), kWhite) << d.x() << "," << d.y();
        // One pixel is inked per step along the longer axis, end left out: 12 for 12,0 and 11 for
        // -5,11.
        EXPECT_EQ(inked, std::max(std::abs(d.x()), std::abs(d.y()))) << d.x() << "," << d.y();
    }
}

TEST(Canvas, DottedLineRunsThreeOnThreeOff) {
    for (BrushStyle brush : {BrushStyle::Clear, BrushStyle::Solid}) {
        QImage image = WhiteImage();
        Draw(image, [&](Canvas& c) {
            c.Pen.Style = PenStyle::Dot;
            c.Brush.Color = Qt::yellow;
            c.Brush.Style = brush;
            c.MoveTo(0, 5);
            c.LineTo(12, 5);
        });
        // Gaps are transparent on a clear brush, brush-coloured on a solid one.
        const QRgb gap = brush == BrushStyle::Solid ? qRgb(255, 255, 0) : kWhite;
        // The pen is black on 0..2 and 6..8, the pattern repeats every six pixels, and the end
        // pixel 12 is not drawn.
        const QRgb expected[] = {0xFF000000u, 0xFF000000u, 0xFF000000u, gap, gap, gap,
                                 0xFF000000u, 0xFF000000u, 0xFF000000u, gap, gap, gap};
        for (int x = 0; x < 12; ++x) EXPECT_EQ(image.pixel(x, 5), expected[x]) << x;
    }
}

TEST(Canvas, XorAndNotXorLinesDrawnTwiceRestoreTheImage) {
    for (PenMode mode : {PenMode::Xor, PenMode::NotXor})
        for (int width : {1, 2}) {
            QImage image = WhiteImage();
            Draw(image, [](Canvas& c) {
                c.Brush.Color = QColor(30, 140, 200);
                // The block covers x < 30, so the line crosses both blue and white, and the
                // restore is checked over both.
                c.FillRect(0, 0, 30, 40);
            });
            const QImage before = image;
            auto line = [&](Canvas& c) {
                c.Pen.Color = QColor(0, 255, 255);
                c.Pen.Mode = mode;
                c.Pen.Width = width;
                c.MoveTo(2, 3);
                c.LineTo(50, 30);
            };
            Draw(image, line);
            // On white the XOR of aqua gives red; not-XOR leaves aqua.
            const QRgb onWhite = mode == PenMode::Xor ? qRgb(255, 0, 0) : qRgb(0, 255, 255);
            // 40,24 lies on the line (y = 3 + 38 × 27 / 48, about 24) and right of the block, so
            // it shows the on-white result.
            EXPECT_EQ(image.pixel(40, 24), onWhite) << width;
            Draw(image, line);
            EXPECT_EQ(image, before) << width;
        }
}

TEST(Canvas, XorFrameDrawnTwiceVanishes) {
    // The rubber band of a rectangle: wide inside frame, clear brush.
    QImage image = WhiteImage();
    auto band = [](Canvas& c) {
        c.Pen.Color = QColor(0, 255, 255);
        c.Pen.Width = 3;
        c.Pen.Style = PenStyle::InsideFrame;
        c.Pen.Mode = PenMode::Xor;
        c.Brush.Style = BrushStyle::Clear;
        c.Rectangle(5, 5, 30, 25);
    };
    Draw(image, band);
    // 5,5 and 29,24 are corners of the band within 5..29 by 5..24, and the clear brush leaves
    // 15,15 inside the frame untouched.
    EXPECT_EQ(image.pixel(5, 5), qRgb(255, 0, 0));  // corners inverted once
    EXPECT_EQ(image.pixel(29, 24), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(15, 15), kWhite);
    Draw(image, band);
    EXPECT_EQ(Inked(image), std::nullopt);
}

TEST(Canvas, FilledShapesStayInsideTheirBox) {
    const struct {
        std::function<void(Canvas&)> draw;
        QRect inked;
        QPoint inside;
        QRgb fill;
    } cases[] = {
        {[](Canvas& c) { c.Ellipse(10, 10, 21, 21); }, QRect(QPoint(10, 10), QPoint(20, 20)),
         {15, 15}, qRgb(255, 255, 0)},
        // The outline runs through every corner of a polygon.
        {[](Canvas& c) { c.Polygon({{10, 30}, {30, 30}, {20, 10}}); },
         QRect(QPoint(10, 10), QPoint(30, 30)), {20, 25}, qRgb(255, 255, 0)},
    };
    // The ellipse's box 10,10 to 21,21 inks only 10..20, its right and bottom edge left out, while
    // the polygon inks out to its corner at 30,30.
    for (const auto& k : cases) {
        QImage image = WhiteImage();
        Draw(image, [&](Canvas& c) {
            c.Pen.Color = Qt::black;
            c.Brush.Color = Qt::yellow;
            k.draw(c);
        });
        EXPECT_EQ(Inked(image), k.inked);
        // Only the brush colour is set, so the yellow fill shows that a solid brush style is the
        // default.
        EXPECT_EQ(image.pixel(k.inside), k.fill);
    }
}

TEST(Canvas, FillRectIgnoresPenModeAndClearBrush) {
    QImage image = WhiteImage();
    Draw(image, [](Canvas& c) {
        c.Pen.Mode = PenMode::Xor;
        c.Brush.Color = Qt::blue;
        c.FillRect(2, 3, 6, 5);
        c.Brush.Style = BrushStyle::Clear;
        c.FillRect(20, 20, 30, 30);
    });
    // Only the first call inks: 2,3 to 6,5 fills columns 2..5 and rows 3..4 in plain blue despite
    // the XOR pen, and the clear-brush call fills nothing.
    EXPECT_EQ(Inked(image), QRect(QPoint(2, 3), QPoint(5, 4)));
    EXPECT_EQ(image.pixel(2, 3), qRgb(0, 0, 255));
}

TEST(Canvas, BrushColourMakesAClearBrushSolid) {
    CanvasBrush brush;
    brush.Style = BrushStyle::Clear;
    brush.SetColor(clSilver);
    EXPECT_EQ(brush.Style, BrushStyle::Solid);
    EXPECT_EQ(brush.Color, QColor(192, 192, 192));
}

TEST(Canvas, TextOutPutsTheCellTopLeftAtThePoint) {
    for (int size : {9, 10, 12}) {
        QImage image = WhiteImage(200, 60);
        int width = 0, height = 0;
        Draw(image, [&](Canvas& c) {
            // A clear brush leaves the cell background white, so the ink is the glyphs alone and
            // can be compared with the measured cell.
            c.Brush.Style = BrushStyle::Clear;
            c.Font.SetSize(size);
            width = c.TextWidth("凡例 X12");
            height = c.TextHeight("凡例 X12");
            c.TextOut(40, 20, "凡例 X12");
        });
        const std::optional<QRect> ink = Inked(image);
        ASSERT_TRUE(ink) << size;
        // The glyphs start at, or a little right of and below, the point and
        // stay inside the text cell.
        EXPECT_GE(ink->left(), 40);
        EXPECT_LE(ink->left(), 42);
        EXPECT_GE(ink->top(), 20);
        EXPECT_LE(ink->top(), 24);
        EXPECT_LE(ink->right(), 40 + width - 1);
        EXPECT_LE(ink->bottom(), 20 + height - 1);
        // A point size of the screen resolution: 96 dpi gives size * 4 / 3 pixels.
        EXPECT_GE(height, size * 4 / 3);
    }
}

TEST(Canvas, TextOnASolidBrushFillsExactlyTheCell) {
    QImage image = WhiteImage(200, 60);
    int width = 0, height = 0;
    Draw(image, [&](Canvas& c) {
        c.Brush.SetColor(clSilver);
        c.Font.SetSize(10);
        width = c.TextWidth("剛");
        height = c.TextHeight("剛");
        c.TextOut(30, 10, "剛");
        c.TextOut(100, 10, "");  // draws nothing
    });
    // The silver brush paints the whole cell, so the ink box is exactly the measured width by
    // height at the point, and the empty string at 100,10 widened nothing.
    EXPECT_EQ(Inked(image), QRect(30, 10, width, height));
    EXPECT_EQ(image.pixel(30, 10), qRgb(192, 192, 192));
}

TEST(Canvas, FontHeightInPixels) {
    QImage image = WhiteImage();
    Draw(image, [](Canvas& c) {
        c.Font.SetHeight(24);
        const int tall = c.TextHeight("X");
        c.Font.SetHeight(12);
        // More than one and a half times as tall at twice the height, so the pixel height that is
        // set is applied.
        EXPECT_GT(tall, c.TextHeight("X") * 3 / 2);
    });
}

TEST(FontSubstitution, DesignFaceNamesMapToIpaFaces) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"MS Pゴシック", "IPAPGothic"},  {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"MS Ｐゴシック", "IPAPGothic"}, {"MS P明朝", "IPAPMincho"},
        {"MS Ｐ明朝", "IPAPMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ ゴシック", "IPAGothic"},   {"MS 明朝", "IPAMincho"},
    };
    for (const auto& k : cases) {
        QFont font(QString::fromUtf8(k.name));
        // QFontInfo reports the family actually resolved, so each spelling, with half-width and
        // full-width letters mixed, is checked against the substitution.
        EXPECT_EQ(QFontInfo(font).family(), k.family) << k.name;
    }
}

TEST(CanvasRecording, MeasuresTextAsAnImageCanvasDoes) {
    QImage image = WhiteImage(200, 60);
    CanvasRecording recording;
    int imageWidth = 0, imageHeight = 0;
    QPoint imagePos;
    const auto measure = [](Canvas& c, int& width, int& height, QPoint& pos) {
        c.Font.Name = "ＭＳ Ｐゴシック";
        c.Font.SetSize(10);
        width = c.TextWidth("和室 12");
        height = c.TextHeight("和室 12");
        c.TextOut(5, 7, "和室 12");
        pos = c.PenPos();
    };
    Draw(image, [&](Canvas& c) { measure(c, imageWidth, imageHeight, imagePos); });
    int width = 0, height = 0;
    QPoint pos;
    {
        // The canvas is scoped so that it is gone before the recording is inspected.
        Canvas c(recording);
        measure(c, width, height, pos);
    }
    EXPECT_GT(imageWidth, 0);
    EXPECT_EQ(width, imageWidth);
    EXPECT_EQ(height, imageHeight);
    EXPECT_EQ(pos, imagePos);
    // TextOut leaves the pen at the right end of the text on the same row: 5 plus the width, at 7.
    EXPECT_EQ(pos, QPoint(5 + imageWidth, 7));
    // The single call is the TextOut; TextWidth, TextHeight and PenPos add none.
    ASSERT_EQ(recording.Calls.size(), 1u);  // the measures are not drawing
}
