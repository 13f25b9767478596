// The framing plan of a storey: braces with their direction marks and clay
// walls over the wall-specification segments drawn as grey bars, the room
// names and a legend of the marks and codes. The two storeys differ in the
// data of FramingSheet.
#include <array>
#include <vector>

#include "plan/elements/element_lists.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"
#include "print/print_plan_sheets.h"

using namespace plan_draw;

namespace {

struct PlanOffset {
    int dx, dy;
};

struct FramingSheet {
    const SheetHeader* header;
    const char* title;  // also the plan caption
    int legendTextSize;
    long double offsetY;
    int specBarMinX;              // grey bars of records with x1 from here
    long double braceLabelExtraX;  // layout units added to the X brace label's page x
    PlanOffset braceLabelX;        // X brace label from (mx, y1)
    int braceMarkDyY;              // Y brace mark from (x1, my)
    PlanOffset braceLabelY;        // Y brace label from (x1, my)
    PlanOffset clayLabelX, clayLabelY;
    int roomMinX;
};

const FramingSheet kSheets[] = {
    {&kHeaderZumorinProperty, "１階軸組要素伏図", 9, kFoundationPlanOffsetY, kPlanMinX, 28,
     {-4, -22}, 6, {-18, 12}, {-6, -15}, {5, -8}, kPlanMinX},
    {&kHeaderZumorinPlan3, "２階軸組要素伏図", 8, kPlanOffsetY, kAllRooms, 0,
     {-4, -24}, 0, {-18, 6}, {-10, -13}, {5, -6}, kAllRooms},
};

const FramingSheet& SheetOf(StoreyNo storey) { return kSheets[storey == ST_2F ? 1 : 0]; }

using L = LegendStep;
const LegendStep kLegend[] = {
    L::Label(2600, 500, "凡例"),
    L::Label(2750, 585, "片筋カイ方向未調査を示す。"),
    L::Label(2750, 645, "片筋カイ方向調査済を示す。"),
    L::Label(2750, 705, "タスキ筋カイを示す。"),
    L::Label(2750, 764, "土塗壁を示す。"),
    L::Label(2600, 964, "筋カイ仕様"),
    L::Label(2600, 1024, "R1-30x90片筋カイ釘打"),
    L::Label(2600, 1084, "R2-30x90タスキ筋カイ釘打"),
    L::Label(2600, 1144, "R3-45x90片筋カイ釘打"),
    L::Label(2600, 1204, "R4-45x90タスキ筋カイ釘打"),
    L::Label(2600, 1264, "R5-45x90片筋カイBP-2"),
    L::Label(2600, 1324, "R6-45x90タスキ筋カイBP-2"),
    L::Label(2600, 1504, "T1-土塗壁厚4cm以上5cm未満"),
    L::Label(2600, 1564, "T2-土塗壁厚5cm以上7cm未満"),
    L::Label(2600, 1624, "T3-土塗壁厚7cm以上9cm未満"),
    L::Label(2600, 1684, "T4-土塗壁厚9cm以上"),
    L::Stroke(12, 2636, 615, 2736, 615),
    L::Tri(4, clBlack, 2686, 615, 2696, 585, 2676, 585),
    L::Stroke(12, 2636, 675, 2736, 675),
    L::Tri(4, clBlack, 2676, 655, 2676, 695, 2696, 695),
    L::Stroke(12, 2636, 735, 2736, 735),
    L::Tri(4, clBlack, 2686, 735, 2696, 715, 2676, 715),
    L::Tri(4, clBlack, 2686, 735, 2696, 755, 2676, 755),
    L::Box(2, clBlack, 2636, 795, 2736, 810),
};

// Brace marks by kind group and grade: triangles given by layout offsets
// from the mark point, (MX, Y1) in X and (X1, MY) in Y, each scaled by R. A
// crossed brace of grade 1 or 2 has no mark.
using Triangle = std::array<QPoint, 3>;
struct BraceMark {
    bool crossed;
    int grade;
    std::vector<Triangle> x, y;
};

const Triangle kUnsurveyedX{{{0, 0}, {-11, -22}, {11, -22}}};
const Triangle kUnsurveyedY{{{0, 0}, {-22, -11}, {-22, 11}}};

const BraceMark kBraceMarks[] = {
    {false, DrawnFromFirstEnd, {{{{0, -18}, {0, 18}, {-18, 18}}}}, {{{{-18, 0}, {18, 0}, {18, 18}}}}},
    {false, DrawnFromSecondEnd, {{{{0, -18}, {0, 18}, {18, 18}}}}, {{{{-18, 0}, {18, 0}, {18, -18}}}}},
    {false, DirectionNotSurveyed, {kUnsurveyedX}, {kUnsurveyedY}},
    {true, DirectionNotSurveyed, {kUnsurveyedX, {{{0, 0}, {-11, 22}, {11, 22}}}},
     {kUnsurveyedY, {{{0, 0}, {22, -11}, {22, 11}}}}},
};

const BraceMark* MarkOf(int kind, int grade) {
    if (kind < BK_SingleR1 || kind > BK_CrossedR6) return nullptr;
    for (const BraceMark& m : kBraceMarks)
        if (m.crossed == IsCrossedBrace(kind) && m.grade == grade) return &m;
    return nullptr;
}

int Mid(int a, int b) { return static_cast<int>(Round((static_cast<long double>(a) + b) / 2.0L)); }

struct Segment {
    int X1, Y1, X2, Y2;
    Segment(const PlanPage& pg, const SegmentRecord& r)
        : X1(pg.X(r.x1)), Y1(pg.Y(r.y1)), X2(pg.X(r.x2)), Y2(pg.Y(r.y2)) {}
};

// A bar R(6) to each side of the line: an X bar stops R(6) short of its ends,
// a Y bar runs R(6) beyond them.
void Bar(Canvas& c, const PlanPage& pg, const Segment& s) {
    const int d = pg.R(6);
    c.Rectangle(s.X1 + d, s.Y1 + d, s.X2 - d, s.Y2 - d);
}

void PrintSpecBar(Canvas& c, const PlanPage& pg, const FramingSheet& sheet, const SegmentRecord& r) {
    if (r.x1 < sheet.specBarMinX) return;
    SetPen(c, clGray, 1);
    SetSolidBrush(c, clGray);
    Bar(c, pg, Segment(pg, r));
}

void PrintBrace(Canvas& c, const PlanPage& pg, const FramingSheet& sheet, Direction dir,
                const SegmentRecord& r) {
    if (!InElementArea(r.x1, r.y1)) return;
    const Segment s(pg, r);
    SetPen(c, clBlack, 16);
    if (dir == DIR_X) Line(c, {s.X1 + pg.R(8), s.Y1}, {s.X2 - pg.R(8), s.Y2});
    else Line(c, {s.X1, s.Y1 - pg.R(6)}, {s.X2, s.Y2 + pg.R(6)});

    const int mx = Mid(r.x1, r.x2), my = Mid(r.y1, r.y2);
    const QPoint markAt = dir == DIR_X ? QPoint(pg.X(mx), s.Y1) : QPoint(s.X1, pg.Y(my + sheet.braceMarkDyY));
    if (const BraceMark* mark = MarkOf(r.kind, r.grade))
        for (const Triangle& t : dir == DIR_X ? mark->x : mark->y) {
            SetPen(c, clBlack, 4);
            SetSolidBrush(c, clWhite);
            const auto corner = [&](QPoint o) { return markAt + QPoint(pg.R(o.x()), pg.R(o.y())); };
            c.Polygon({corner(t[0]), corner(t[1]), corner(t[2])});
        }

    QPoint label;
    if (dir == DIR_X)
        label = {pg.pos.PlanPoint(mx + sheet.braceLabelX.dx, kPlanOffsetX + sheet.braceLabelExtraX),
                 pg.Y(r.y1 + sheet.braceLabelX.dy)};
    else
        label = pg.At(r.x1 + sheet.braceLabelY.dx, my + sheet.braceLabelY.dy);
    SheetText(c, label.x(), label.y(), NumberedLabel("R", r.kind, 6), 7, TextBack::White);
}

void PrintClayWall(Canvas& c, const PlanPage& pg, const FramingSheet& sheet, Direction dir,
                   const SegmentRecord& r) {
    if (r.x1 < kPlanMinX || r.x2 < kPlanMinX) return;
    SetPen(c, clBlack, 1);
    SetSolidBrush(c, clBlack);
    Bar(c, pg, Segment(pg, r));
    const QPoint label = dir == DIR_X
                             ? pg.At(Mid(r.x1, r.x2) + sheet.clayLabelX.dx, r.y1 + sheet.clayLabelX.dy)
                             : pg.At(r.x1 + sheet.clayLabelY.dx, Mid(r.y1, r.y2) + sheet.clayLabelY.dy);
    SheetText(c, label.x(), label.y(), NumberedLabel("T", r.kind, 4), 6, TextBack::White);
}

}  // namespace

void DrawFramingPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey) {
    const FramingSheet& sheet = SheetOf(storey);
    const PlanPage pg{pos, sheet.offsetY};
    PlanCaption(c, pg, sheet.title, TextBack::Clear);
    DrawLegend(c, pg, kLegend, sheet.legendTextSize, TextBack::Clear);
    DrawPlanGrid(c, pg);
    const auto bar = [&](Direction, const SegmentRecord& r) { PrintSpecBar(c, pg, sheet, r); };
    ForEachSegment(p.ExteriorWallSpecLists, storey, bar);
    ForEachSegment(p.PartitionWallSpecLists, storey, bar);
    ForEachSegment(p.BraceLists, storey,
                   [&](Direction dir, const SegmentRecord& r) { PrintBrace(c, pg, sheet, dir, r); });
    ForEachSegment(p.ClayWallLists, storey,
                   [&](Direction dir, const SegmentRecord& r) { PrintClayWall(c, pg, sheet, dir, r); });
    DrawPrintedRoomNames(c, pg, p, storey, sheet.roomMinX);
}

void PrintFramingPlan(PrintContext& context, StoreyNo storey) {
    const FramingSheet& sheet = SheetOf(storey);
    SheetJob job(context, PlanSheetFrame(*sheet.header, sheet.title, 1300));
    DrawFramingPlan(job.canvas(), job.Pos(), context.project, storey);
    job.End();
}
