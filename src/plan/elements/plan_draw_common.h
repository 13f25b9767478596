#pragma once
// What the plan drawers share: the two display scales, drawing coordinates
// of a segment, pens, brushes and labels.
#include <string>

#include "model/project_data.h"
#include "platform/canvas.h"

namespace plan_draw {

inline bool KnownScale(int scale) { return scale == 100 || scale == 200; }
// Index of a scale in the drawers' per-scale tables: 0 at 100 %, 1 at 200 %.
inline int ScaleIndex(int scale) { return scale == 200 ? 1 : 0; }
// A plan coordinate on the canvas.
inline int Drawn(int scale, int v) { return scale == 200 ? 2 * v : v; }

struct Offset {
    int dx = 0, dy = 0;
};

// Insets of a band from a segment: `start` and `end` along it from its first
// and second end point inwards, `side1` and `side2` across it. An X element gives
// the corners (X1 + start, Y + side1) and (X2 - end, Y - side2), a Y element
// (X + side1, Y1 - start) and (X - side2, Y2 + end).
struct BandInsets {
    int start = 0, side1 = 0, end = 0, side2 = 0;
};

// A segment in drawing coordinates: its end points, the coordinate it keeps
// (Y of an X element, X of a Y element) and its midpoint M along it.
struct DrawnSegment {
    Direction dir = DIR_X;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int Across = 0;
    int M = 0;

    DrawnSegment(int scale, Direction d, const SegmentRecord& r);
    // The point at `along` on the element and `across` from it: (along, across)
    // for an X element, (across, along) for a Y element.
    QPoint At(int along, int across) const;
    // The midpoint (M, Y) or (X, M) moved by an offset.
    QPoint FromMid(Offset o) const;
    int Start() const { return dir == DIR_X ? X1 : Y1; }
    int End() const { return dir == DIR_X ? X2 : Y2; }
    // +1 where coordinates grow from the first end point to the second.
    int Forward() const { return dir == DIR_X ? 1 : -1; }
};

// Pen of every element stroke: mode copy, solid unless told.
void SetPen(Canvas& c, const QColor& colour, int width, PenStyle style = PenStyle::Solid);
void SetSolidBrush(Canvas& c, const QColor& colour);
void SetClearBrush(Canvas& c);

// The filled band of a segment, drawn with the pen and brush in force.
void DrawBand(Canvas& c, const DrawnSegment& s, BandInsets in);
// The segment's line inset at both ends, with the pen in force.
void DrawInsetLine(Canvas& c, const DrawnSegment& s, int start, int end);
void Line(Canvas& c, QPoint from, QPoint to);
// A triangle given by offsets from the midpoint, with the pen and brush in force.
void DrawMidTriangle(Canvas& c, const DrawnSegment& s, const Offset (&points)[3]);

// A label: black "MS Pゴシック" at `size` points on a button-face box. An
// empty text draws nothing, not even its box.
void DrawLabel(Canvas& c, QPoint at, const std::string& text, int size = 10);
// A label in the plan canvas's own face, at the size the grid leaves.
void DrawLabelInCanvasFace(Canvas& c, int scale, QPoint at, const std::string& text);

// The deterioration label of walls and openings: "1" partly, "2" fully
// deteriorated, none for sound or unknown grades.
std::string DeteriorationLabel(int grade);

// The joint-type label of a column: none for a nailed joint (1), "V" for VP
// (2), "告" for a notified joint (3), none for a type the editor never stores.
std::string JointTypeLabel(int jointType);

// Specification labels: an exterior-face code 1..18 and a face code 1..22
// name their item ("M1", "L1", "U1" ...); the no-strength item, code 0 and
// unknown codes give none. U10 to U12 are labelled V1 to V3.
std::string ExteriorFaceLabel(int code);
std::string FaceLabel(int code);

// prefix + kind for kinds 1..last ("R1".."R6", "T1".."T4"), else none.
std::string NumberedLabel(const char* prefix, int kind, int last);

}  // namespace plan_draw
