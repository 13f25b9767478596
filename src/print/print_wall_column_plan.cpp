// The column and wall plan of a storey: grid, columns with their joint
// marks, walls as bands (exterior black, partition white), openings as lines
// with their ticks, the deterioration digits, the room names and a legend.
#include <algorithm>

#include "plan/elements/plan_draw_common.h"
#include "print/print_plan_page.h"
#include "print/print_plan_sheets.h"

using namespace plan_draw;

namespace {

struct WallColumnSheet {
    const char* title;
    const char* caption;
};

const WallColumnSheet kSheets[] = {
    {"１階壁・柱 伏図", "１階壁・柱 伏図"},
    {"２階柱・壁 伏図", "2階柱・壁 伏図"},
};

const WallColumnSheet& SheetOf(StoreyNo storey) { return kSheets[storey == ST_2F ? 1 : 0]; }

using L = LegendStep;
const LegendStep kLegend[] = {
    L::Label(2616, 500, "凡例"),
    L::Box(3, clWhite, 2646, 605, 2676, 635),
    L::Label(2766, 585, "柱を示す"),
    L::Label(2766, 645, "(添字は接合金物を示す)"),
    L::Label(2766, 704, "無記入- 釘打"),
    L::Label(2766, 764, "V        -VP等"),
    L::Label(2766, 824, "告       -告示接合"),
    L::Box(3, clBlack, 2636, 910, 2736, 925),
    L::Label(2766, 884, "外周壁を示す"),
    L::Stroke(6, 2636, 974, 2736, 974),
    L::Stroke(6, 2686, 964, 2686, 984),
    L::Label(2766, 944, "外周壁マド型開口を示す"),
    L::Stroke(6, 2636, 1034, 2736, 1034),
    L::Stroke(6, 2676, 1024, 2676, 1044),
    L::Stroke(6, 2696, 1024, 2696, 1044),
    L::Label(2766, 1004, "外周壁掃出し開口を示す"),
    L::Stroke(6, 2636, 1094, 2736, 1094),
    L::Label(2766, 1064, "外周壁全開口を示す"),
    L::Box(3, clWhite, 2636, 1154, 2736, 1169),
    L::Label(2766, 1124, "間仕切壁を示す"),
    L::Stroke(3, 2636, 1214, 2736, 1214),
    L::Stroke(3, 2686, 1204, 2686, 1224),
    L::Label(2766, 1184, "間仕切壁マド型開口を示す"),
    L::Stroke(3, 2636, 1274, 2736, 1274),
    L::Stroke(3, 2676, 1264, 2676, 1284),
    L::Stroke(3, 2696, 1264, 2696, 1284),
    L::Label(2766, 1244, "間仕切壁掃出し開口を示す"),
    L::Stroke(3, 2636, 1334, 2736, 1334),
    L::Label(2766, 1304, "間仕切壁全開口を示す"),
    L::Label(2636, 1364, "共通："),
    L::Label(2766, 1364, "数値は劣化度を示す"),
};

// Opening kinds 1..6: pen width, number of ticks, and whether the X digit
// stands over the midpoint (full openings) instead of 12 to its left.
struct OpeningKind {
    int width, ticks;
    bool digitAtMid;
};
const OpeningKind kOpeningKinds[] = {
    {6, 1, false}, {6, 2, false}, {3, 1, false}, {3, 2, false}, {3, 0, true}, {6, 0, true},
};

// The sheet's page with the label mapping of y (offset 449.692) beside it.
struct WallColumnPage : PlanPage {
    int YLabel(int y) const { return pos.PlanPoint(y, kPlanLabelOffsetY); }
};

void Digit(Canvas& c, QPoint at, int grade) {
    SheetText(c, at.x(), at.y(), DeteriorationLabel(grade), 7, TextBack::White);
}

// Columns left of X0 or above Y34 are left out; the others print where they
// fall.
void PrintColumns(Canvas& c, const WallColumnPage& pg, const Project& p, StoreyNo storey) {
    for (const ColumnRecord& col : Used(p.ColumnLists[storey])) {
        if (col.x < kPlanMinX || col.y < kPlanMinY) continue;
        const int x = pg.X(col.x), y = pg.Y(col.y);
        SetPen(c, clBlack, 3);
        SetSolidBrush(c, clWhite);
        c.Rectangle(x - pg.T(12), y - pg.T(12), x + pg.T(12), y + pg.T(12));
        SheetText(c, x - pg.T(50), y - pg.T(50), JointTypeLabel(col.jointType), 7, TextBack::White);
    }
}

void PrintWall(Canvas& c, const WallColumnPage& pg, Direction dir, const SegmentRecord& r) {
    const QColor* fill = r.kind == WK_Exterior ? &clBlack : r.kind == WK_Partition ? &clWhite : nullptr;
    if (!fill) return;
    const int X1 = pg.X(r.x1), Y1 = pg.Y(r.y1), X2 = pg.X(r.x2), Y2 = pg.Y(r.y2);
    SetPen(c, clBlack, 2);
    SetSolidBrush(c, *fill);
    if (dir == DIR_X) {
        c.Rectangle(X1 + pg.T(10), Y1 + pg.T(6), X2 - pg.T(10), Y2 - pg.T(6));
        Digit(c, {pg.X(HalfRound(r.x1 - 12, r.x1, r.x2)), pg.YLabel(r.y1 - 13)}, r.grade);
    } else {
        c.Rectangle(X1 + pg.T(6), Y1 - pg.T(10), X2 - pg.T(6), Y2 + pg.T(10));
        Digit(c, pg.At(r.x1 - 10, HalfRound(std::min(r.y1, r.y2) - 6, r.y1, r.y2)), r.grade);
    }
}

// Ticks cross the line at the midpoint: one for a window, two for a
// sweep-out opening, at these layout offsets from it by direction (in Y the
// second sits 6 past the midpoint, not 4).
const int kDoorTicks[2][2] = {{-4, 4}, {-4, 6}};

void PrintOpening(Canvas& c, const WallColumnPage& pg, Direction dir, const SegmentRecord& r) {
    if (r.kind < 1 || r.kind > 6) return;
    const OpeningKind& kind = kOpeningKinds[r.kind - 1];
    const int X1 = pg.X(r.x1), Y1 = pg.Y(r.y1), X2 = pg.X(r.x2), Y2 = pg.Y(r.y2);
    SetPen(c, clBlack, kind.width);
    const bool x = dir == DIR_X;
    if (x) Line(c, {X1 + pg.T(10), Y1}, {X2 - pg.T(10), Y2});
    else Line(c, {X1, Y1 - pg.T(10)}, {X2, Y2 + pg.T(10)});
    const int mid = x ? HalfRound(std::min(r.x1, r.x2), r.x2, r.x1)
                      : HalfRound(std::min(r.y1, r.y2), r.y2, r.y1);
    const int at = x ? pg.X(mid) : pg.YLabel(mid);
    for (int t = 0; t < kind.ticks; ++t) {
        const int along = at + (kind.ticks == 1 ? 0 : pg.T(kDoorTicks[dir][t]));
        SetPen(c, clBlack, kind.width);
        if (x) Line(c, {along, Y1 + pg.T(10)}, {along, Y2 - pg.T(10)});
        else Line(c, {X1 - pg.T(10), along}, {X1 + pg.T(10), along});
    }
    if (x) {
        const int digitX = kind.digitAtMid ? mid : HalfRound(r.x1 - 12, r.x1, r.x2);
        Digit(c, {pg.X(digitX), pg.YLabel(r.y1 - 13)}, r.grade);
    } else {
        Digit(c, {pg.X(r.x1 - 8), pg.YLabel(mid + 6)}, r.grade);
    }
}

}  // namespace

void DrawWallColumnPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey) {
    const WallColumnPage pg{{pos}};
    PlanCaption(c, pg, SheetOf(storey).caption, TextBack::Clear);
    DrawLegend(c, pg, kLegend, 9, TextBack::White);
    DrawPlanGrid(c, pg);
    PrintColumns(c, pg, p, storey);
    const auto wall = [&](Direction dir, const SegmentRecord& r) { PrintWall(c, pg, dir, r); };
    const auto opening = [&](Direction dir, const SegmentRecord& r) { PrintOpening(c, pg, dir, r); };
    ForEachSegment(p.WallLists, storey, wall);
    ForEachSegment(p.OpeningLists, storey, opening);
    DrawPrintedRoomNames(c, pg, p, storey, kAllRooms);
}

void PrintWallColumnPlan(PrintContext& context, StoreyNo storey) {
    SheetJob job(context, PlanSheetFrame(kHeaderZumorinPlan3, SheetOf(storey).title, 1100));
    DrawWallColumnPlan(job.canvas(), job.Pos(), context.project, storey);
    job.End();
}
