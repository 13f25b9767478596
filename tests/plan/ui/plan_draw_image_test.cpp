// The plan painted into an image: the rubber band over the sheet, and the
// sheets of a fixture plan at both scales. With ZM_RENDER_DIR set, the
// renders are saved there as PNG files to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "plan/editor/plan_tools.h"
#include "plan/elements/plan_draw.h"
#include "plan/elements/plan_draw_band.h"
#include "../plan_draw_support.h"

using namespace plan_test;

namespace {

QImage PaintSheet(const Project& p, PlanSheet sheet, int scale, const std::optional<PlanBand>& band) {
    return PaintPlanImage(PlanImageSize(scale), [&](Canvas& c) { DrawPlanSheet(c, p, sheet, scale); }, band);
}

// The pixels a band covers: aqua where it is drawn on black.
QImage BandMask(QSize size, const PlanBand& band) {
    QImage mask(size, QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    Canvas canvas(painter);
    DrawRubberBand(canvas, band);
    return mask;
}

bool AllOpaque(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

TEST(PlanRubberBand, OnlyTheBandToTheLastPositionLiesOverTheSheet) {
    auto p = EveryElementPlan();
    const QPoint anchor(108, 144);
    for (PlanSheet sheet : {PlanSheet::ColumnsAndWalls1F, PlanSheet::GravityRects1F}) {
        const BandShape shape = BandShapeOfSheet(sheet);
        const QImage plain = PaintSheet(*p, sheet, 100, std::nullopt);
        PaintSheet(*p, sheet, 100, PlanBand{shape, anchor, {300, 300}});
        const QImage banded = PaintSheet(*p, sheet, 100, PlanBand{shape, anchor, {320, 310}});
        const QImage mask = BandMask(plain.size(), {shape, anchor, {320, 310}});

        QImage expected = plain;
        int covered = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (mask.pixel(x, y) == qRgb(0, 255, 255)) {
                    expected.setPixel(x, y, plain.pixel(x, y) ^ 0x0000FFFFu);
                    ++covered;
                } else {
                    ASSERT_EQ(mask.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
                }
        EXPECT_GT(covered, 200) << int(sheet);
        EXPECT_EQ(banded, expected) << int(sheet);
        EXPECT_TRUE(AllOpaque(banded)) << int(sheet);
        if (const QString dir = qEnvironmentVariable("ZM_RENDER_DIR"); !dir.isEmpty())
            banded.save(QString("%1/band_sheet%2.png").arg(dir).arg(int(sheet)));
        // A repaint after the release shows the sheet alone.
        EXPECT_EQ(PaintSheet(*p, sheet, 100, std::nullopt), plain) << int(sheet);
    }
}

TEST(PlanRubberBand, LineOnSegmentSheetsInsideFrameOnRectangleSheets) {
    using S = PlanSheet;
    for (PlanSheet sheet : SheetsOf(kTwoStoreyHouse)) {
        const bool rectangle = (sheet >= S::RequiredAreas1F && sheet <= S::Loads1F) ||
                               (sheet >= S::RequiredAreas2F && sheet <= S::Loads2F);
        EXPECT_EQ(BandShapeOfSheet(sheet), rectangle ? BandShape::Rectangle : BandShape::Line) << int(sheet);
    }
    // The rectangle's frame is 3 pixels wide inside the corners, the inside clear.
    const QImage frame = BandMask({100, 100}, {BandShape::Rectangle, {10, 60}, {70, 20}});
    EXPECT_EQ(frame.pixel(10, 40), qRgb(0, 255, 255));
    EXPECT_EQ(frame.pixel(12, 40), qRgb(0, 255, 255));
    EXPECT_EQ(frame.pixel(13, 40), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(69, 59), qRgb(0, 255, 255));
    EXPECT_EQ(frame.pixel(70, 40), qRgb(0, 0, 0));
    // The line is 2 pixels wide.
    const QImage line = BandMask({100, 100}, {BandShape::Line, {10, 50}, {90, 50}});
    int thickness = 0;
    for (int y = 40; y < 60; ++y) thickness += line.pixel(50, y) == qRgb(0, 255, 255);
    EXPECT_EQ(thickness, 2);
}

TEST(PlanRenders, EverySheetAtBothScales) {
    auto p = EveryElementPlan();
    const QString dir = qEnvironmentVariable("ZM_RENDER_DIR");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    for (int scale : {100, 200}) {
        const int f = scale / 100;
        for (PlanSheet sheet : SheetsOf(kTwoStoreyHouse)) {
            const QImage image = PaintSheet(*p, sheet, scale, std::nullopt);
            EXPECT_EQ(image.size(), QSize(900 * f, 1440 * f));
            // The outline's column square, grey, beneath every sheet but the column and wall sheets.
            const QPoint column(f * (CellLeft(Columns) + 72), f * (CellTop(Columns) + 72));
            if (sheet != PlanSheet::ColumnsAndWalls1F && sheet != PlanSheet::ColumnsAndWalls2F)
                EXPECT_EQ(image.pixel(column), clGray.rgb()) << int(sheet) << " at " << scale;
            if (!dir.isEmpty())
                image.save(QString("%1/sheet%2_%3.png").arg(dir).arg(int(sheet), 2, 10, QChar('0')).arg(scale));
        }
        // The column and wall sheet: the teal band of the exterior wall and
        // the hollow fuchsia column square.
        const QImage first = PaintSheet(*p, PlanSheet::ColumnsAndWalls1F, scale, std::nullopt);
        const QPoint wall(f * (CellLeft(WallsX) + 72), f * (CellTop(WallsX) + 72));
        EXPECT_EQ(first.pixel(wall), clTeal.rgb()) << scale;
        const QPoint column(f * (CellLeft(Columns) + 72), f * (CellTop(Columns) + 72));
        EXPECT_EQ(first.pixel(column), clBtnFace.rgb()) << scale;
        EXPECT_EQ(first.pixel(column - QPoint(f == 2 ? 5 : 3, 0)), clFuchsia.rgb()) << scale;
    }
}

}  // namespace
