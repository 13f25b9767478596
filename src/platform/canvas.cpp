#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {
// Dash patterns of a one-pixel pen, in pixels: on, off, on, off ...
QList<qreal> DashPattern(PenStyle style) {
    switch (style) {
        case PenStyle::Dash: return {18, 6};
        case PenStyle::Dot: return {3, 3};
        case PenStyle::DashDot: return {9, 6, 3, 6};
        case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
        default: return {};
    }
}

QPainter::CompositionMode CompositionOf(PenMode mode) {
    switch (mode) {
        case PenMode::Xor: return QPainter::RasterOp_SourceXorDestination;
        case PenMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
        case PenMode::Copy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

// Draws from `from` towards `to` with the painter's pen, leaving the end pixel
// undrawn in whichever direction the line runs. A one-pixel pen is set to
// draw both ends, so the line is drawn up to the pixel before the end.
void StrokeSegment(QPainter& painter, QPoint from, QPoint to) {
    if (painter.pen().width() > 1) {
        painter.drawLine(from, to);
        return;
    }
    const QPoint d = to - from;
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    if (steps == 0) return;
    const double f = double(steps - 1) / steps;
    painter.drawLine(from, from + QPoint(int(std::lround(d.x() * f)), int(std::lround(d.y() * f))));
}

// A figure given by two opposite corners covers the pixels up to, not
// including, the right and bottom corner.
QRect CoveredPixels(int x1, int y1, int x2, int y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}
}  // namespace

Canvas::Canvas(QPainter& painter) : painter_(painter) {
    // Exact pixels, as the drawing code places its strokes pixel by pixel.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    pos_ = QPoint(0, 0);
}

Canvas::Canvas(CanvasRecording& recording)
    : measuringPainter_(std::make_unique<QPainter>(&recording.MeasuringImage)),
      painter_(*measuringPainter_),
      recording_(&recording) {}

Canvas::~Canvas() = default;

bool Canvas::Logged(const char* op, std::vector<int> args, const std::string& text,
                    const QColor& pixelColor) {
    if (!recording_) return false;
    recording_->Calls.push_back({op, std::move(args), text, pixelColor, Pen, Brush, Font});
    return true;
}

std::vector<int> Canvas::Flatten(const std::vector<QPoint>& points) {
    std::vector<int> args;
    for (const QPoint& p : points) args.insert(args.end(), {p.x(), p.y()});
    return args;
}

// A pen wider than one pixel draws solid lines whatever its style; a
// one-pixel line leaves its end pixel undrawn. Gaps of a dashed line take the
// brush colour while the brush is solid.
void Canvas::ApplyPen() {
    painter_.setCompositionMode(CompositionOf(Pen.Mode));
    painter_.setBackgroundMode(Qt::TransparentMode);
    if (Pen.Style == PenStyle::Clear) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(Pen.Color);
    const int width = std::max(1, Pen.Width);
    pen.setWidth(width);
    if (width == 1) {
        pen.setCapStyle(Qt::SquareCap);  // both ends drawn; see StrokeSegment
        pen.setJoinStyle(Qt::MiterJoin);
        const QList<qreal> dashes = DashPattern(Pen.Style);
        if (!dashes.isEmpty()) {
            pen.setDashPattern(dashes);
            if (Brush.Style == BrushStyle::Solid) {
                painter_.setBackgroundMode(Qt::OpaqueMode);
                painter_.setBackground(Brush.Color);
            }
        }
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(pen);
}

void Canvas::ApplyBrush() {
    if (Brush.Style == BrushStyle::Solid)
        painter_.setBrush(Brush.Color);
    else
        painter_.setBrush(Qt::NoBrush);
}

// Size in points goes to whole pixels at the device's resolution, so a
// text's extent on screen and paper is predictable.
void Canvas::ApplyFont() {
    QFont font(QString::fromStdString(Font.Name));
    int pixels = 12;
    if (Font.Size > 0)
        pixels = static_cast<int>(std::lround(Font.Size * painter_.device()->logicalDpiY() / 72.0));
    else if (Font.Height != 0)
        pixels = std::abs(Font.Height);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(Font.Bold);
    font.setItalic(Font.Italic);
    font.setUnderline(Font.Underline);
    font.setKerning(false);
    font.setStyleStrategy(QFont::NoAntialias);
    painter_.setFont(font);
}

void Canvas::MoveTo(int x, int y) {
    Logged("MoveTo", {x, y});
    pos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y) {
    if (Logged("LineTo", {x, y})) {
        pos_ = QPoint(x, y);
        return;
    }
    ApplyPen();
    StrokeSegment(painter_, pos_, QPoint(x, y));
    pos_ = QPoint(x, y);
}

// The outline is drawn as one band of pixels so that no pixel is painted
// twice (an XOR frame drawn twice must vanish), and the brush fills only what
// lies inside the band.
void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (Logged("Rectangle", {x1, y1, x2, y2})) return;
    const QRect box = CoveredPixels(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    ApplyPen();
    painter_.setBrush(Qt::NoBrush);
    const int width = std::max(1, Pen.Width);
    QRect outer = box;
    if (Pen.Style == PenStyle::Clear) {
        outer = QRect();
    } else if (width > 1 && Pen.Style != PenStyle::InsideFrame) {
        // A wide pen is centred on the frame line through the box's edge pixels.
        const int before = width / 2, after = width - 1 - width / 2;
        outer = box.adjusted(-before, -before, after, after);
    }
    const int band = Pen.Style == PenStyle::Clear ? 0 : width;
    const QRect inner = outer.isNull() ? box : outer.adjusted(band, band, -band, -band);
    if (Brush.Style == BrushStyle::Solid && !inner.isEmpty())
        painter_.fillRect(inner, Brush.Color);
    if (outer.isNull()) return;
    if (width == 1) {
        painter_.drawRect(outer.adjusted(0, 0, -1, -1));  // keeps the dash pattern
        return;
    }
    QPainterPath frame;
    frame.setFillRule(Qt::OddEvenFill);
    frame.addRect(QRectF(outer));
    if (!inner.isEmpty()) frame.addRect(QRectF(inner));
    painter_.fillPath(frame, Pen.Color);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (Logged("Ellipse", {x1, y1, x2, y2})) return;
    QRect box = CoveredPixels(x1, y1, x2, y2);
    if (box.isEmpty()) return;
    ApplyPen();
    ApplyBrush();
    if (Pen.Style == PenStyle::InsideFrame) {
        const int inset = std::max(1, Pen.Width) / 2;
        box.adjust(inset, inset, -inset, -inset);
    }
    // The outline runs through the box's edge pixels.
    painter_.drawEllipse(box.adjusted(0, 0, -1, -1));
}

// The outline runs through every corner, as a polyline back to the first.
void Canvas::Polygon(const std::vector<QPoint>& points) {
    if (Logged("Polygon", Flatten(points)) || points.empty()) return;
    ApplyPen();
    const QPen pen = painter_.pen();
    painter_.setPen(Qt::NoPen);
    ApplyBrush();
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
    painter_.setPen(pen);
    std::vector<QPoint> closed = points;
    closed.push_back(points.front());
    Polyline(closed);
}

// Each segment leaves out its end pixel, which the next one starts with; a
// wide pen joins the segments round.
void Canvas::Polyline(const std::vector<QPoint>& points) {
    if (Logged("Polyline", Flatten(points)) || points.empty()) return;
    ApplyPen();
    painter_.setBrush(Qt::NoBrush);
    if (std::max(1, Pen.Width) > 1) {
        painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        StrokeSegment(painter_, points[i - 1], points[i]);
}

// Filling ignores the pen mode and draws nothing with a clear brush.
void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    if (Logged("FillRect", {x1, y1, x2, y2})) return;
    if (Brush.Style != BrushStyle::Solid || x2 <= x1 || y2 <= y1) return;
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), Brush.Color);
}

void Canvas::Pixel(int x, int y, const QColor& c) {
    if (Logged("Pixel", {x, y}, {}, c)) return;
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.fillRect(QRect(x, y, 1, 1), c);
}

void Canvas::Pixels(const std::vector<QPoint>& points, const QColor& c) {
    if (Logged("Pixels", Flatten(points), {}, c)) return;
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setPen(QPen(c, 1));
    painter_.drawPoints(points.data(), int(points.size()));
}

// Text is drawn in the font colour whatever the pen mode; the cell runs from
// the top of the ascent to the bottom of the descent.
void Canvas::TextOut(int x, int y, const std::string& text) {
    if (Logged("TextOut", {x, y}, text)) {
        // The pen moves past the text as on a device; text can be measured
        // only where an application object exists.
        if (qGuiApp && !text.empty()) pos_ = QPoint(x + TextWidth(text), y);
        return;
    }
    if (text.empty()) return;
    ApplyFont();
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics = painter_.fontMetrics();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setBackgroundMode(Qt::TransparentMode);
    if (Brush.Style == BrushStyle::Solid)
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                          Brush.Color);
    painter_.setPen(Font.Color);
    painter_.drawText(QPoint(x, y + metrics.ascent()), s);
    pos_ = QPoint(x + metrics.horizontalAdvance(s), y);
}

int Canvas::TextWidth(const std::string& text) {
    ApplyFont();
    return painter_.fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

QRect Canvas::TextInk(int x, int y, const std::string& text) {
    if (text.empty()) return {};
    ApplyFont();
    const QFontMetrics metrics = painter_.fontMetrics();
    return metrics.tightBoundingRect(QString::fromStdString(text)).translated(x, y + metrics.ascent());
}

int Canvas::TextEm() {
    ApplyFont();
    return painter_.font().pixelSize();
}

// The cell height of the font, the same for every text.
int Canvas::TextHeight(const std::string&) {
    ApplyFont();
    return painter_.fontMetrics().height();
}

void RegisterFontSubstitutions() {
    // The font names come with full-width or half-width letters and spaces.
    const struct {
        const char* face;  // after "MS" and a space
        const char* ipa;
    } faces[] = {
        {"Pゴシック", "IPAPGothic"}, {"Ｐゴシック", "IPAPGothic"}, {"P明朝", "IPAPMincho"},
        {"Ｐ明朝", "IPAPMincho"},     {"ゴシック", "IPAGothic"},    {"明朝", "IPAMincho"},
    };
    for (const char* ms : {"MS", "ＭＳ"})
        for (const char* space : {" ", "　"})
            for (const auto& f : faces)
                QFont::insertSubstitution(QString(ms) + space + f.face, f.ipa);
    QFont::insertSubstitution("MS PGothic", "IPAPGothic");
    QFont::insertSubstitution("MS PMincho", "IPAPMincho");
}
