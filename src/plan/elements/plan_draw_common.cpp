/*
 * Turns segment records into drawing coordinates and gives the drawers shared pen, brush, band,
 * line, triangle and label helpers, plus lookups from stored codes to label text. DrawnSegment
 * maps along/across coordinates to points, so one inset or offset table serves both X and Y
 * elements.
 */
#include "plan/elements/plan_draw_common.h"

#include "platform/numbers.h"

namespace plan_draw {

// Across takes Y1 of an X element and X1 of a Y element. At 200 % the coordinates are already
// doubled, so M is exact: x1 10 and x2 21 give 20 + 42 = 62 and M = 31.
DrawnSegment::DrawnSegment(int scale, Direction d, const SegmentRecord& r)
    : dir(d),
      X1(Drawn(scale, r.x1)),
      Y1(Drawn(scale, r.y1)),
      X2(Drawn(scale, r.x2)),
      Y2(Drawn(scale, r.y2)),
      Across(d == DIR_X ? Y1 : X1),
      // Halves (off the snap grid) go to the even pixel.
      M(int(Round((d == DIR_X ? (long double)X1 + X2 : (long double)Y1 + Y2) / 2.0L))) {}

QPoint DrawnSegment::At(int along, int across) const {
    return dir == DIR_X ? QPoint(along, across) : QPoint(across, along);
}

// The offset is added in screen x and y, not along and across, so offset tables differ by
// direction.
QPoint DrawnSegment::FromMid(Offset o) const { return At(M, Across) + QPoint(o.dx, o.dy); }

void SetPen(Canvas& c, const QColor& colour, int width, PenStyle style) {
    c.Pen.Mode = PenMode::Copy;
    c.Pen.Color = colour;
    c.Pen.Style = style;
    c.Pen.Width = width;
}

void SetSolidBrush(Canvas& c, const QColor& colour) {
    c.Brush.Style = BrushStyle::Solid;
    c.Brush.Color = colour;
}

void SetClearBrush(Canvas& c) { c.Brush.Style = BrushStyle::Clear; }

// For an X element X1 10, X2 50, Y 20 with insets {3, 2, 3, 2}, the corners are (13, 22) and (47,
// 18). For a Y element, Forward is -1, so Y1 50 and Y2 10 at X 20 give (22, 47) and (18, 13).
void DrawBand(Canvas& c, const DrawnSegment& s, BandInsets in) {
    const int f = s.Forward();
    const QPoint a = s.At(s.Start() + f * in.start, s.Across + in.side1);
    const QPoint b = s.At(s.End() - f * in.end, s.Across - in.side2);
    c.Rectangle(a.x(), a.y(), b.x(), b.y());
}

void Line(Canvas& c, QPoint from, QPoint to) {
    c.MoveTo(from.x(), from.y());
    c.LineTo(to.x(), to.y());
}

void DrawInsetLine(Canvas& c, const DrawnSegment& s, int start, int end) {
    const int f = s.Forward();
    Line(c, s.At(s.Start() + f * start, s.Across), s.At(s.End() - f * end, s.Across));
}

void DrawMidTriangle(Canvas& c, const DrawnSegment& s, const Offset (&points)[3]) {
    c.Polygon({s.FromMid(points[0]), s.FromMid(points[1]), s.FromMid(points[2])});
}

namespace {
// Empty text returns before the font or brush is touched. Otherwise the button-face solid brush
// stays in force after the label.
void WriteLabel(Canvas& c, QPoint at, const std::string& text, const char* face, int size) {
    if (text.empty()) return;
    c.Font.Color = clBlack;
    c.Font.Name = face;
    c.Font.SetSize(size);
    SetSolidBrush(c, clBtnFace);
    c.TextOut(at.x(), at.y(), text);
}
}  // namespace

void DrawLabel(Canvas& c, QPoint at, const std::string& text, int size) {
    WriteLabel(c, at, text, "MS Pゴシック", size);
}

void DrawLabelInCanvasFace(Canvas& c, int scale, QPoint at, const std::string& text) {
    // Only 200 gives 11 points; any other scale gives 10.
    WriteLabel(c, at, text, "ＭＳ Ｐゴシック", scale == 200 ? 11 : 10);
}

std::string DeteriorationLabel(int grade) {
    switch (grade) {
        case 2: return "1";
        case 3: return "2";
        default: return {};
    }
}

std::string JointTypeLabel(int jointType) {
    switch (jointType) {
        case JT_VPlate: return "V";
        case JT_Notified: return "告";
        default: return {};
    }
}

namespace {
// Codes index these tables directly, and the "" entries give no label. The tables have 19 and 23
// entries.
const char* const kExteriorFaceLabels[] = {"",   "M1", "S3", "P1", "P2", "P3", "",   "U1", "U2", "U3",
                                           "U4", "U5", "U6", "U7", "U8", "U9", "V1", "V2", "V3"};
const char* const kFaceLabels[] = {"",   "L1", "G1", "G2", "G3", "",   "M1", "S3",
                                   "P1", "P2", "P3", "U1", "U2", "U3", "U4", "U5",
                                   "U6", "U7", "U8", "U9", "V1", "V2", "V3"};

template <std::size_t N>
std::string LabelOf(const char* const (&labels)[N], int code) {
    // A code of 0, a negative code, or one past the table's end gives an empty label.
    return code >= 1 && code < int(N) ? labels[code] : "";
}
}  // namespace

std::string ExteriorFaceLabel(int code) { return LabelOf(kExteriorFaceLabels, code); }
std::string FaceLabel(int code) { return LabelOf(kFaceLabels, code); }

// For example, ("R", 3, 6) gives "R3", while kinds 0 or 7 give an empty label, which DrawLabel
// skips.
std::string NumberedLabel(const char* prefix, int kind, int last) {
    return kind >= 1 && kind <= last ? prefix + IntToStr(kind) : "";
}

}  // namespace plan_draw
