// The foundation plan: the first storey's foundations as grey bands with
// their class, the footing stones as crosses, the room names and a legend of
// which foundation belongs to which class. Every plan point takes the y
// offset 446.69.
#include <algorithm>

#include "plan/elements/plan_draw_common.h"
#include "print/print_plan_page.h"
#include "print/print_plan_sheets.h"

using namespace plan_draw;

namespace {

const char* const kTitle = "基礎伏図";

using L = LegendStep;
// DrawLegend writes these texts at size 9 on a white back; kLegendSymbols then draws the grey band
// and the cross that the two texts describe.
const LegendStep kLegendTexts[] = {
    L::Label(2600, 500, "凡例"),
    L::Label(2750, 585, "基礎立上り部を示す。"),
    L::Label(2750, 645, "束石、玉石を示す。"),
    L::Label(2600, 804, "仕様記号"),
    L::Label(2600, 884, "Ⅰ-鉄筋コンクリート"),
    L::Label(2600, 944, "Ⅱ-ひび割れ鉄筋コンクリート"),
    L::Label(2600, 1004, "Ⅱ-無筋コンクリート"),
    L::Label(2600, 1064, "Ⅱ-軽微なひび割れ無筋コン"),
    L::Label(2680, 1124, "クリート"),
    L::Label(2600, 1184, "Ⅱ-足固め玉石"),
    L::Label(2600, 1244, "Ⅲ-その他の基礎"),
};
const LegendStep kLegendSymbols[] = {
    L::Box(3, clGray, 2600, 608, 2720, 621),
    L::Stroke(6, 2650, 653, 2650, 693),
    L::Stroke(6, 2628, 673, 2670, 673),
};

std::string ClassMark(int kind) {
    static const char* const kMarks[] = {"Ⅰ", "Ⅱ", "Ⅲ"};
    // Kinds 1 to 3 select a class mark. Any other kind gives an empty text, so SheetText still
    // runs for that band but shows nothing.
    return kind >= 1 && kind <= 3 ? kMarks[kind - 1] : "";
}

// The band reaches R(6) to each side of the line, rounded, not truncated.
void PrintFoundation(Canvas& c, const PlanPage& pg, Direction dir, const SegmentRecord& r) {
    const int X1 = pg.X(r.x1), Y1 = pg.Y(r.y1), X2 = pg.X(r.x2), Y2 = pg.Y(r.y2);
    // Rounded rather than truncated, so the offset keeps the same size on both sides of the line.
    const int h = pg.R(6);
    SetPen(c, clBlack, 3);
    SetSolidBrush(c, clGray);
    QPoint mark;
    // The two branches differ only in the vertical signs of the corner offsets, so each direction
    // gets its own placement of the band around the line.
    if (dir == DIR_X) {
        c.Rectangle(X1 + h, Y1 + h, X2 - h, Y2 - h);
        // The class mark stands 13 plan pixels above the line, at an x that HalfRound derives from
        // the lesser end less 15 and from both ends.
        mark = pg.At(HalfRound(std::min(r.x1, r.x2) - 15, r.x2, r.x1), r.y1 - 13);
    } else {
        c.Rectangle(X1 + h, Y1 - h, X2 - h, Y2 + h);
        mark = pg.At(r.x1 - 14, HalfRound(std::min(r.y1, r.y2) - 6, r.y2, r.y1));
    }
    SheetText(c, mark.x(), mark.y(), ClassMark(r.kind), 8, TextBack::White);
}

void PrintFootingStone(Canvas& c, const PlanPage& pg, const SegmentRecord& stone) {
    // The arm of the cross is truncated by T, while the band's half width is rounded by R.
    const int x = pg.X(stone.x1), y = pg.Y(stone.y1), arm = pg.T(10);
    SetPen(c, clBlack, 6);
    Line(c, {x - arm, y}, {x + arm, y});
    Line(c, {x, y - arm}, {x, y + arm});
}

}  // namespace

void DrawFoundationPlan(Canvas& c, const PagePos& pos, const Project& p) {
    // Every X, Y, At, R and T call below goes through pg, which combines the page scale with the
    // foundation y offset.
    const PlanPage pg{pos, kFoundationPlanOffsetY};
    PlanCaption(c, pg, kTitle, TextBack::Clear);
    DrawLegend(c, pg, kLegendTexts, 9, TextBack::White);
    DrawLegend(c, pg, kLegendSymbols, 9, TextBack::White);
    DrawPlanGrid(c, pg);
    // Only the 1F lists are drawn. Stones and room names come later, so they are painted over the
    // grey bands where they overlap.
    ForEachSegment(p.FoundationLists, ST_1F,
                   [&](Direction dir, const SegmentRecord& r) { PrintFoundation(c, pg, dir, r); });
    for (const SegmentRecord& s : Used(p.FootingStoneList)) PrintFootingStone(c, pg, s);
    DrawPrintedRoomNames(c, pg, p, ST_1F, kAllRooms);
}

void PrintFoundationPlan(PrintContext& context) {
    // DrawFoundationPlan runs between the job's construction and End, using the job's canvas and
    // its PagePos.
    SheetJob job(context, PlanSheetFrame(kHeaderZumorinProperty, kTitle, 1300));
    DrawFoundationPlan(job.canvas(), job.Pos(), context.project);
    job.End();
}
