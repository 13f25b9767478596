// The wall-specification plan of a storey: every exterior-wall and
// partition-wall specification as a double line with the labels of its two
// faces, the room names, and a legend with the specification list and the
// base strength and stiffness of the user-defined elements and dampers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/element_skeleton.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"
#include "print/print_plan_sheets.h"

using namespace plan_draw;

namespace {

struct WallSpecSheet {
    const char* title;
    const char* caption;
    int exteriorPenWidth;
    // Entries of the user-element grid in the legend (0..8 U1..U9, 9..14
    // D1..D6); a missing one leaves its lines blank.
    std::vector<int> legendElements;
};

const WallSpecSheet kSheets[] = {
    {"１階･壁仕様 伏図", "1階壁仕様 伏図", 5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {"２階壁仕様 伏図", "2階壁仕様 伏図", 6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14}},
};

const WallSpecSheet& SheetOf(StoreyNo storey) { return kSheets[storey == ST_2F ? 1 : 0]; }

using L = LegendStep;
const LegendStep kLegendHead[] = {
    L::Label(2600, 500, "凡例"),
    L::Label(2750, 585, "外周壁仕様を示す。"),
    L::Stroke(6, 2600, 605, 2720, 605),
    L::Stroke(6, 2600, 620, 2720, 620),
    L::Label(2750, 645, "間仕切壁仕様を示す。"),
    L::Stroke(2, 2600, 665, 2720, 665),
    L::Stroke(2, 2600, 680, 2720, 680),
    L::Label(2600, 765, "仕様記号"),
};

// Legend lines 0..16, one every 60 units from y 825.
const char* const kSpecificationLines[] = {
    "P1-構造用合板(ｱ)7.5大壁耐力壁",
    "P2-構造用合板(ｱ)7.5真壁耐力壁",
    "P3-構造用合板(ｱ)7.5大壁川の字",
    "P4-構造用合板(ｱ)7.5大壁非耐力壁",
    "P5-構造用合板(ｱ)7.5真壁受材仕様",
    "ｼ1 -大壁ラスシートモルタル",
    "M -大壁木摺モルタル",
    "S1 -大壁横張窯業系サイディング",
    "S2 -大壁縦張窯業系サイディング",
    "G1-石膏ﾎﾞｰﾄﾞ(ｱ)12大壁耐力壁",
    "G2-石膏ﾎﾞｰﾄﾞ(ｱ)12真壁耐力壁",
    "G3-石膏ﾎﾞｰﾄﾞ(ｱ)9大壁非耐力",
    "G4-石膏ﾎﾞｰﾄﾞ(ｱ)9真壁非耐力",
    "G5-石膏ﾎﾞｰﾄﾞ(ｱ)12準耐力",
    "ﾗ1-ラスボード(ｱ)7",
    "ﾗ2-ラスボード(ｱ)7+漆喰(ｱ)9",
    "ﾗ3-ラスボード(ｱ)7+モルタル(ｱ)14",
};

int LegendLineY(int n) { return 825 + 60 * n; }

// The name of element entry j: U1..U9, then D1..D6.
std::string ElementHeading(int j) {
    return j < 9 ? "U" + IntToStr(j + 1) + "-ユーザー定義耐力要素" : "D" + IntToStr(j - 8) + "-制震装置";
}

void DrawSpecLegend(Canvas& c, const PlanPage& pg, const Project& p, const WallSpecSheet& sheet) {
    DrawLegend(c, pg, kLegendHead, 8, TextBack::Clear);
    const auto line = [&](int x, int n, const std::string& text) {
        SheetText(c, pg.T(x), pg.T(LegendLineY(n)), text, 8, TextBack::Clear);
    };
    int n = 0;
    for (const char* text : kSpecificationLines) line(2600, n++, text);
    // The base values as the grid defines them, like the general-items sheet.
    for (int j : sheet.legendElements) {
        const int first = 17 + 3 * j;
        line(2600, first, ElementHeading(j));
        const auto base = UserElementBaseValues(p.Items.userElements, j);
        if (!base) continue;
        line(2700, first + 1, "基準耐力 " + FormatFloat("0.0", base->strength) + " kN/m");
        line(2700, first + 2, "基準剛性 " + base->stiffness + " kN/Rad/m");
    }
}

// Two lines R(6) to each side of the wall line, R(8) short of its ends, and
// the label of the two faces above (X) or left of (Y) its midpoint, on white.
void PrintSpec(Canvas& c, const PlanPage& pg, Direction dir, const SegmentRecord& r, int penWidth,
               const std::string& label) {
    const int X1 = pg.X(r.x1), Y1 = pg.Y(r.y1), X2 = pg.X(r.x2), Y2 = pg.Y(r.y2);
    const int r8 = pg.R(8), r6 = pg.R(6);
    const long double s = pg.pos.PageScale;
    const auto half = [](int a, int b) { return std::fabs(static_cast<long double>(b) - a) / 2.0L; };
    for (int side : {r6, -r6}) {
        SetPen(c, clBlack, penWidth);
        SetClearBrush(c);
        if (dir == DIR_X) Line(c, {X1 + r8, Y1 + side}, {X2 - r8, Y2 + side});
        else Line(c, {X1 + side, Y1 - r8}, {X2 + side, Y2 + r8});
    }
    const QPoint at =
        dir == DIR_X
            ? QPoint(int(Round(std::min(X1, X2) - 20 * s + half(X1, X2))), int(Round(Y1 - 46 * s)))
            : QPoint(int(Round(X1 - 30 * s)), int(Round(std::min(Y1, Y2) - 10 * s + half(Y1, Y2))));
    SheetText(c, at.x(), at.y(), label, 7, TextBack::White);
}

}  // namespace

void DrawWallSpecPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey) {
    const WallSpecSheet& sheet = SheetOf(storey);
    const PlanPage pg{pos};
    DrawPlanGrid(c, pg);
    PlanCaption(c, pg, sheet.caption, TextBack::Clear);
    DrawSpecLegend(c, pg, p, sheet);
    ForEachSegment(p.ExteriorWallSpecLists, storey, [&](Direction dir, const SegmentRecord& r) {
        PrintSpec(c, pg, dir, r, sheet.exteriorPenWidth, ExteriorFaceLabel(r.kind) + FaceLabel(r.grade));
    });
    ForEachSegment(p.PartitionWallSpecLists, storey, [&](Direction dir, const SegmentRecord& r) {
        PrintSpec(c, pg, dir, r, 2, FaceLabel(r.kind) + FaceLabel(r.grade));
    });
    DrawPrintedRoomNames(c, pg, p, storey, kAllRooms);
}

void PrintWallSpecPlan(PrintContext& context, StoreyNo storey) {
    SheetJob job(context, PlanSheetFrame(kHeaderZumorinPlan3, SheetOf(storey).title, 1100));
    DrawWallSpecPlan(job.canvas(), job.Pos(), context.project, storey);
    job.End();
}
