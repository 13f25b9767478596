/*
 * Chooses the drag band's shape from the sheet, draws that band in XOR, and sizes and paints the
 * plan image. PaintPlanImage fills the image, has the caller's drawSheet paint it through a Canvas
 * on a QPainter, and then draws the band last so the XOR acts on the finished sheet.
 */
#include "plan/elements/plan_draw_band.h"

#include <QPainter>

#include "model/project_data.h"
#include "platform/canvas.h"

BandShape BandShapeOfSheet(PlanSheet sheet) {
    return IsRectLayerSheet(sheet) ? BandShape::Rectangle : BandShape::Line;
}

void DrawRubberBand(Canvas& c, const PlanBand& band) {
    c.Pen.Color = clAqua;
    c.Pen.Mode = PenMode::Xor;
    if (band.shape == BandShape::Line) {
        c.Pen.Width = 2;
        c.Pen.Style = PenStyle::Solid;
        c.Brush.SetColor(clAqua);
        c.MoveTo(band.anchor.x(), band.anchor.y());
        c.LineTo(band.end.x(), band.end.y());
        return;
    }
    c.Pen.Width = 3;
    c.Pen.Style = PenStyle::InsideFrame;
    c.Brush.Style = BrushStyle::Clear;
    c.Rectangle(band.anchor.x(), band.anchor.y(), band.end.x(), band.end.y());
}

QSize PlanImageSize(int scale) {
    // Only 200 doubles the size; every other scale, including unknown ones, gives the 100 % size.
    const int f = scale == 200 ? 2 : 1;
    return {kCanvasWidth * f, kCanvasHeight * f};
}

QImage PaintPlanImage(QSize size, const std::function<void(Canvas&)>& drawSheet,
                      const std::optional<PlanBand>& band) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(clBtnFace);
    QPainter painter(&image);
    Canvas canvas(painter);
    drawSheet(canvas);
    // The band must come after drawSheet: drawn first, the sheet would paint over it.
    if (band) DrawRubberBand(canvas, *band);
    return image;
}
