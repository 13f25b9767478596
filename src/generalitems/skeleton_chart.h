#pragma once
// The skeleton-curve chart of the element chosen on the 要素骨格曲線 page.
#include <QPoint>
#include <array>
#include <optional>

class Canvas;
struct Project;

// Size of the chart in pixels.
constexpr int kSkeletonChartWidth = 650, kSkeletonChartHeight = 500;

// The curve of list item `listIndex` as the user-element grid holds it, the
// values the page's edits show, from zero through its five points; nothing
// when no item is chosen or a strength is no number.
std::optional<std::array<QPoint, 6>> SkeletonCurvePoints(const Project& project, int listIndex);

void DrawSkeletonChartAxes(Canvas& canvas);
void PlotElementSkeletonCurve(Canvas& canvas, const Project& project);
