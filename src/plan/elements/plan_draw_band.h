#pragma once
// The rubber band of a drag on the plan, drawn over the painted sheet.
#include <QImage>
#include <QPoint>
#include <functional>
#include <optional>

#include "plan/elements/element_lists.h"

class Canvas;

// A segment drag shows a line, a rectangle drag a rectangle.
enum class BandShape { Line, Rectangle };

// The one band of a drag under way, in paint-box pixels: from the anchor
// (the snapped press point) to the last mouse position.
struct PlanBand {
    BandShape shape = BandShape::Line;
    QPoint anchor, end;
};

// The band a drag on a sheet shows: a rectangle on the sheets of rectangle
// layers, a line on the others.
BandShape BandShapeOfSheet(PlanSheet sheet);

// Aqua, XOR with what lies beneath: a line of width 2, or an inside frame of
// width 3 with a clear brush. The same at both scales.
void DrawRubberBand(Canvas& c, const PlanBand& band);

// The paint-box size at a scale: 900 x 1440 at 100 %, doubled at 200 %.
QSize PlanImageSize(int scale);

// Paints the plan into an opaque image of the paint-box colour: the sheet
// first, then the band of a drag under way over it, where XOR is exact. A
// repaint draws the band once, to the last mouse position, so nothing of an
// earlier band or of a finished drag stays.
QImage PaintPlanImage(QSize size, const std::function<void(Canvas&)>& drawSheet,
                      const std::optional<PlanBand>& band);
