/*
 * Draws the skeleton-curve chart on a Canvas in fixed pixel coordinates: origin at (72, 468), 18
 * pixels per kN/m upward, and the five deformation angles at set x positions. SkeletonCurvePoints
 * turns the chosen element's five strength texts into points. DrawSkeletonChartAxes draws the
 * axes, angle lines and scale. PlotElementSkeletonCurve joins the points in a thick blue line and
 * draws nothing when the points cannot be made.
 */
#include "generalitems/skeleton_chart.h"

#include "model/element_skeleton.h"
#include "model/project_data.h"
#include "platform/canvas.h"
#include "platform/numbers.h"

namespace {

constexpr int kOriginX = 72, kOriginY = 468;
constexpr int kPixelsPerKn = 18;
// x = 72 + 7200 x angle for 1/200, 1/120, 1/60, 1/30, 1/15 rad.
constexpr int kAngleX[5] = {108, 132, 192, 312, 552};
const QColor kChartBlue(0, 0, 255);
const QColor kLabelSilver(192, 192, 192);

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

}  // namespace

std::optional<std::array<QPoint, 6>> SkeletonCurvePoints(const Project& p, int listIndex) {
    const std::optional<SkeletonElementTexts> element = SkeletonElementOf(p.ItemControls.UserElementGrid, listIndex);
    if (!element) return std::nullopt;
    std::array<QPoint, 6> points{QPoint(kOriginX, kOriginY)};
    for (int c = 1; c <= 5; ++c) {
        long double strength;
        if (!TryStrToFloat(element->strengths[c - 1], strength)) return std::nullopt;
        // Example: a strength of 2.55 gives 45.9 pixels, truncated to 45, so the point sits at y
        // 423.
        const long double height = kPixelsPerKn * strength;
        // A strength whose pixel height falls outside ±1e6, or that is not a finite number, gives
        // no curve rather than a coordinate the int cannot hold.
        if (!(height > -1e6L && height < 1e6L)) return std::nullopt;
        points[c] = QPoint(kAngleX[c - 1], kOriginY - static_cast<int>(Trunc(height)));
    }
    return points;
}

void DrawSkeletonChartAxes(Canvas& c) {
    c.Brush.Color = kLabelSilver;
    c.Brush.Style = BrushStyle::Solid;
    c.Font.SetSize(10);
    c.Font.Color = Qt::black;
    c.Pen = CanvasPen{};
    c.Pen.Color = Qt::black;

    Line(c, kOriginX, 36, kOriginX, kOriginY);
    Line(c, kOriginX, 36, 64, 44);
    Line(c, kOriginX, 36, 80, 44);
    c.TextOut(60, 18, "耐力(kN/m)");

    c.Pen.Color = kChartBlue;
    for (int x : kAngleX) Line(c, x, 84, x, kOriginY);
    const std::pair<int, const char*> angleLabels[] = {
        {84, "1/200"}, {132, "1/120"}, {184, "1/60"}, {304, "1/30"}, {544, "1/15"}};
    for (const auto& [x, text] : angleLabels) c.TextOut(x, 474, text);

    c.Pen.Color = Qt::black;
    Line(c, kOriginX, kOriginY, 590, kOriginY);
    Line(c, 590, kOriginY, 582, 460);
    Line(c, 590, kOriginY, 582, 476);
    c.TextOut(598, 462, "変形角");

    // Scale ticks run from 1.0 to 19.0 kN/m, 18 pixels apart, so the top tick is at y 468 − 342 =
    // 126.
    for (int j = 1; j <= 19; ++j) {
        const int y = kOriginY - kPixelsPerKn * j;
        Line(c, 60, y, kOriginX, y);
        c.TextOut(30, y - 6, FormatFloat("0.0", j));
    }
}

void PlotElementSkeletonCurve(Canvas& c, const Project& p) {
    const auto points = SkeletonCurvePoints(p, p.ItemControls.SkeletonListIndex);
    if (!points) return;
    c.Pen.Mode = PenMode::Copy;
    c.Pen.Color = kChartBlue;
    c.Pen.Style = PenStyle::Solid;
    c.Pen.Width = 3;
    c.MoveTo((*points)[0].x(), (*points)[0].y());
    for (int i = 1; i < 6; ++i) c.LineTo((*points)[i].x(), (*points)[i].y());
}
