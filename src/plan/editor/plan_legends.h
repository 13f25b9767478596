#pragma once
// The legend of each tool: the marks and texts a tool click shows in the
// legend box beside the plan, in legend-box pixels, the same at both scales.
#include <QColor>
#include <QPoint>
#include <string>
#include <vector>

#include "plan/elements/element_lists.h"

class Canvas;

enum class LegendShape { Text, Line, Rectangle, Triangle };

// A text has its top-left corner at points[0]; a line runs from points[0] to
// points[1]; a rectangle spans (points[0].x, points[0].y, points[1].x,
// points[1].y), right and bottom edge excluded; a triangle has three corners.
// Marks use a solid pen of `pen` colour and `width`, filled with `fill` when
// `filled` (else a clear brush).
struct LegendItem {
    LegendShape shape = LegendShape::Text;
    std::vector<QPoint> points;
    std::string text;
    QColor pen;
    int width = 1;
    bool filled = false;
    QColor fill;
    bool operator==(const LegendItem&) const = default;
};

struct Legend {
    bool heading = true;         // "凡例" at (6, 9)
    bool opaqueTexts = false;    // texts on a silver ground instead of transparent
    std::vector<LegendItem> items;  // in drawing order
};

Legend LegendOf(PlanTool tool);

// Black "MS Pゴシック" 10 pt texts; marks in copy mode.
void DrawLegend(Canvas& canvas, const Legend& legend);
