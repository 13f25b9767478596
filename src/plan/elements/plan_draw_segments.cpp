// The drawers of the segment elements. Their geometry is data: per direction
// and scale the insets of a band or line from the end points and the offset of
// the label from the midpoint (M, Y) of an X element or (X, M) of a Y element.
// Offsets are drawing pixels; they do not double at 200 %.
#include <array>
#include <cstdlib>

#include "plan/elements/element_lists.h"
#include "plan/elements/plan_draw.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"

using namespace plan_draw;

namespace {

// [direction][scale index]
template <typename T>
using PerDirScale = std::array<std::array<T, 2>, 2>;

struct BandAndLabel {
    BandInsets band;
    Offset label;
};

const QColor* WallColour(int kind) {
    switch (kind) {
        case 1: return &clTeal;
        case 2: return &clPurple;
        default: return nullptr;
    }
}

}  // namespace

void DrawWallSegment(Canvas& c, int scale, StoreyNo, Direction dir, const SegmentRecord& r) {
    static constexpr PerDirScale<BandAndLabel> kGeometry{{
        {{{{3, 2, 3, 2}, {-9, -17}}, {{6, 5, 5, 5}, {-9, -18}}}},
        {{{{3, 2, 3, 2}, {-10, -6}}, {{5, 5, 6, 5}, {-12, -6}}}},
    }};
    const std::string label = DeteriorationLabel(r.grade);
    const QColor* colour = WallColour(r.kind);
    if (!colour || !KnownScale(scale)) return;
    const DrawnSegment s(scale, dir, r);
    const BandAndLabel& g = kGeometry[dir][ScaleIndex(scale)];
    SetPen(c, *colour, 1);
    SetSolidBrush(c, *colour);
    DrawBand(c, s, g.band);
    DrawLabel(c, s.FromMid(g.label), label);
}

void DrawOpeningSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r) {
    struct OpeningKind {
        const QColor* colour;
        int ticks[2];  // offsets of the ticks from M; window 0, door -2 and +3
        int tickCount;
    };
    static const OpeningKind kKinds[] = {
        {&clTeal, {0}, 1},      {&clTeal, {-2, 3}, 2},   {&clPurple, {0}, 1},
        {&clPurple, {-2, 3}, 2}, {&clPurple, {}, 0},     {&clTeal, {}, 0},
    };
    static constexpr Offset kLabel[2] = {{-12, -15}, {-10, 5}};
    const std::string label = DeteriorationLabel(r.grade);
    if (r.kind < 1 || r.kind > 6 || !KnownScale(scale)) return;
    const OpeningKind& kind = kKinds[r.kind - 1];
    const DrawnSegment s(scale, dir, r);
    // Full openings stay inset 3 at 200 % in Y on both storeys and in X on
    // the second storey; every other opening is inset 5 there.
    const bool fullOpening = r.kind >= 5;
    const int inset = scale == 100 || (fullOpening && (dir == DIR_Y || storey == ST_2F)) ? 3 : 5;
    SetPen(c, *kind.colour, 2);
    DrawInsetLine(c, s, inset, inset);
    // A tick crosses the line 4 pixels to each side: downwards first in X,
    // from the left in Y.
    const int firstSide = dir == DIR_X ? 4 : -4;
    for (int t = 0; t < kind.tickCount; ++t) {
        SetPen(c, *kind.colour, 2);
        const int at = s.M + kind.ticks[t];
        Line(c, s.At(at, s.Across + firstSide), s.At(at, s.Across - firstSide));
    }
    DrawLabel(c, s.FromMid(kLabel[dir]), label);
}

namespace {

// Exterior and partition wall specifications differ in colour, in the code
// table of the kind and in the X label's offset.
void DrawWallSpec(Canvas& c, int scale, Direction dir, const SegmentRecord& r, bool exterior) {
    static constexpr PerDirScale<BandInsets> kBand{{
        {{{3, 3, 3, 3}, {6, 5, 5, 5}}},
        {{{3, 3, 3, 3}, {5, 5, 6, 5}}},
    }};
    static constexpr int kLabelUpX[2] = {-17, -20};
    const std::string label =
        (exterior ? ExteriorFaceLabel(r.kind) : FaceLabel(r.kind)) + FaceLabel(r.grade);
    if (!KnownScale(scale)) return;
    const DrawnSegment s(scale, dir, r);
    const int k = ScaleIndex(scale);
    SetPen(c, exterior ? clTeal : clPurple, scale == 200 ? 4 : 2);
    SetSolidBrush(c, clWhite);
    DrawBand(c, s, kBand[dir][k]);
    const Offset at = dir == DIR_Y ? Offset{-16, -6} : Offset{exterior ? -9 : -15, kLabelUpX[k]};
    DrawLabel(c, s.FromMid(at), label);
}

}  // namespace

void DrawExteriorWallSpecSegment(Canvas& c, int scale, StoreyNo, Direction dir,
                                 const SegmentRecord& r) {
    DrawWallSpec(c, scale, dir, r, true);
}

void DrawPartitionWallSpecSegment(Canvas& c, int scale, StoreyNo, Direction dir,
                                  const SegmentRecord& r) {
    DrawWallSpec(c, scale, dir, r, false);
}

void DrawBraceSegment(Canvas& c, int scale, StoreyNo, Direction dir, const SegmentRecord& r) {
    using Triangle = Offset[3];
    // Marks by direction code 1 to 3 of a single brace, and the pair of a
    // crossed brace with code 3 (a crossed brace with code 1 or 2 has none).
    static const Triangle kSingle[2][3] = {
        {{{4, -8}, {-4, 8}, {4, 8}}, {{-4, -8}, {4, 8}, {-4, 8}}, {{0, 0}, {-4, -8}, {4, -8}}},
        {{{-8, -4}, {8, 4}, {8, -4}}, {{-8, 4}, {8, 4}, {8, -4}}, {{0, 0}, {-8, -4}, {-8, 4}}},
    };
    static const Triangle kCrossed[2][2] = {
        {{{0, 0}, {-4, -8}, {4, -8}}, {{0, 0}, {-4, 8}, {4, 8}}},
        {{{0, 0}, {-8, -4}, {-8, 4}}, {{0, 0}, {8, -4}, {8, 4}}},
    };
    static constexpr Offset kLabel[2] = {{-4, -22}, {-18, 6}};
    const bool known = r.kind >= 1 && r.kind <= 6;
    const std::string label = NumberedLabel("R", r.kind, 6);
    if (!InElementArea(r.x1, r.y1) || !KnownScale(scale)) return;
    const DrawnSegment s(scale, dir, r);
    const int inset = scale == 200 ? 5 : 3;
    SetPen(c, clGreen, 6);
    DrawInsetLine(c, s, inset, inset);
    const bool crossed = IsCrossedBrace(r.kind);
    const auto mark = [&](const Triangle& t) {
        SetPen(c, clBlack, 1);
        SetSolidBrush(c, clYellow);
        DrawMidTriangle(c, s, t);
    };
    if (known && !crossed && r.grade >= DrawnFromFirstEnd && r.grade <= DirectionNotSurveyed)
        mark(kSingle[dir][r.grade - DrawnFromFirstEnd]);
    if (known && crossed && r.grade == DirectionNotSurveyed)
        for (const Triangle& t : kCrossed[dir]) mark(t);
    DrawLabel(c, s.FromMid(kLabel[dir]), label);
}

void DrawClayWallSegment(Canvas& c, int scale, StoreyNo, Direction dir, const SegmentRecord& r) {
    static constexpr PerDirScale<BandAndLabel> kGeometry{{
        {{{{3, 2, 3, 2}, {-15, -15}}, {{6, 3, 6, 3}, {-15, -16}}}},
        {{{{3, 2, 3, 1}, {-16, -6}}, {{6, 3, 6, 3}, {-19, -6}}}},
    }};
    const std::string label = NumberedLabel("T", r.kind, 4);
    if (!KnownScale(scale)) return;
    const DrawnSegment s(scale, dir, r);
    const BandAndLabel& g = kGeometry[dir][ScaleIndex(scale)];
    SetPen(c, clMaroon, dir == DIR_X ? 1 : 2);
    SetSolidBrush(c, clMaroon);
    DrawBand(c, s, g.band);
    DrawLabel(c, s.FromMid(g.label), label, 9);
}

void DrawDamperSegment(Canvas& c, int scale, StoreyNo, Direction dir, const SegmentRecord& r) {
    static constexpr Offset kTriangle[2][3] = {{{0, 0}, {-4, -8}, {4, -8}},
                                               {{0, 0}, {-8, -4}, {-8, 4}}};
    static constexpr Offset kLabel[2] = {{-4, -22}, {-18, 6}};
    const std::string label = NumberedLabel("D", r.kind, 6);
    if (!InElementArea(r.x1, r.y1) || !KnownScale(scale)) return;
    const DrawnSegment s(scale, dir, r);
    const int inset = scale == 200 ? 5 : 3;
    SetPen(c, clBlack, 1);
    SetSolidBrush(c, clWhite);
    DrawBand(c, s, {inset, inset, inset, inset});
    SetPen(c, clBlack, 1);
    SetSolidBrush(c, clLime);
    DrawMidTriangle(c, s, kTriangle[dir]);
    DrawLabel(c, s.FromMid(kLabel[dir]), label);
}

void DrawFoundationSegment(Canvas& c, int scale, StoreyNo, Direction dir, const SegmentRecord& r) {
    static const char* const kClasses[] = {"Ⅰ", "Ⅱ", "Ⅲ"};
    static constexpr PerDirScale<Offset> kLabel{{
        {{{-15, -17}, {-15, -19}}},
        {{{-16, -6}, {-19, -6}}},
    }};
    const std::string label = r.kind >= 1 && r.kind <= 3 ? kClasses[r.kind - 1] : "";
    if (!KnownScale(scale)) return;
    const DrawnSegment s(scale, dir, r);
    const int inset = scale == 200 ? 5 : 3;
    SetPen(c, clBlack, 1);
    SetSolidBrush(c, clGray);
    DrawBand(c, s, {inset, inset, inset, inset});
    DrawLabel(c, s.FromMid(kLabel[dir][ScaleIndex(scale)]), label);
}

namespace {
// A quarter of the length (sin 30° times half the length), an exact half
// rounding away from zero: the sine of the stored 30° lies just above one half.
int GableHeight(int length) {
    const int magnitude = (std::abs(length) + 2) / 4;
    return length < 0 ? -magnitude : magnitude;
}
}  // namespace

// One filled triangle standing on the element, above an X element and left
// of a Y element: an isosceles gable has its apex over the midpoint; a half
// gable has its right angle at the end opposite its tip, the tip at the end
// its drag started at.
void DrawGableWallSegment(Canvas& c, int scale, StoreyNo, Direction dir, const SegmentRecord& r) {
    if (!InElementArea(r.x1, r.y1) || !KnownScale(scale)) return;
    if (r.kind < GW_ExteriorIsosceles || r.kind > GW_InteriorHalf) return;
    const bool half = IsHalfGable(r.kind);
    if (half && r.grade != DrawnFromFirstEnd && r.grade != DrawnFromSecondEnd) return;
    const DrawnSegment s(scale, dir, r);
    const int f = s.Forward();
    const int height = GableHeight(f * (s.End() - s.Start()));
    const QPoint a = s.At(s.Start() + f * 4, s.Across);
    const QPoint b = s.At(s.End() - f * 4, s.Across);
    const int apexAlong = !half ? s.M : r.grade == DrawnFromFirstEnd ? s.End() - f * 4 : s.Start() + f * 4;
    const QPoint apex = s.At(apexAlong, s.Across - height);
    const bool exterior = r.kind <= 2;
    SetPen(c, exterior ? clPurple : clGray, 4);
    SetSolidBrush(c, exterior ? clBtnFace : clWhite);
    c.Polygon({a, b, apex});
}
