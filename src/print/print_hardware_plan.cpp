/*
 * Draws a storey's joint-hardware plan sheet. PrintHardwarePlan opens a SheetJob with the storey's
 * portrait frame, and DrawHardwarePlan then paints the body in a fixed order: caption, grid, grey
 * wall bands, column squares with their class labels, and finally the legend. Each layer covers
 * the one before it. kHardwareClassMarks supplies both the labels on the plan and the legend rows,
 * and StoreyOfSheet picks the per-storey caption and Y label size.
 */
#include "print/print_hardware_plan.h"

#include "print/print_plan_page.h"

using namespace plan_draw;

// Entry k-1 holds class k. The row below each legendRow is kept free for a second line: 羽 sits on
// row 12 with its note on 13, and 羽ｽｸ on 14 with its note on 15, so the HD rows start at 16. Only
// 羽ｽｸ has no leader.
const std::array<HardwareClassMark, 15> kHardwareClassMarks{{
    {"釘", "釘", "釘打、カスガイを示す", "", 9, true},
    {"PL", "PL", "CPL金物", "", 10, true},
    {"VP", "VP", "CPT,VP金物", "", 11, true},
    {"羽", "羽", "羽子板ﾎﾞﾙﾄor短冊金物", "(ｽｸﾘｭｳ釘なし)", 12, true},
    {"羽ｽｸ", "羽ｽｸ", "羽子板ﾎﾞﾙﾄor短冊金物", "(ｽｸﾘｭｳ釘あり)", 14, false},
    {"HD10", "10", "HD-10", "", 16, true},
    {"HD15", "15", "HD-15", "", 17, true},
    {"HD20", "20", "HD-20", "", 18, true},
    {"HD25", "25", "HD-25", "", 19, true},
    {"HD30", "30", "HD-30", "", 20, true},
    {"HD35", "35", "HD-35", "", 21, true},
    {"HD40", "40", "HD-40", "", 22, true},
    {"HD45", "45", "HD-45", "", 23, true},
    {"HD50", "50", "HD-50", "", 24, true},
    {"HD55", "55", "HD-55", "", 25, true},
}};

namespace {

// What differs between the storeys' sheets.
struct HardwarePlanStorey {
    const char* caption;  // also the start of the title
    int yLabelSize;       // font size of the Y-direction labels
};
constexpr HardwarePlanStorey kStoreys[] = {{"1階告示金物伏図", 6}, {"2階告示金物伏図", 7}};

// Any storey other than ST_2F, not only ST_1F, gets the first entry.
const HardwarePlanStorey& StoreyOfSheet(StoreyNo storey) { return kStoreys[storey == ST_2F ? 1 : 0]; }

SheetFrameParams HardwarePlanFrame(StoreyNo storey) {
    const std::string caption = StoreyOfSheet(storey).caption;
    SheetFrameParams p;
    p.orientation = PageOrientation::Portrait;
    p.dimension = PageDimension::Width;
    p.header = kHeaderZumorinPlan3;
    // For the second storey the titles read 2階告示金物伏図(雪なし) and 2階告示金物伏図(積雪時).
    p.title = SheetTitle::BySnow(caption + "(雪なし)", caption + "(積雪時)");
    p.planNameClosing = "　　　　　　）";
    p.planNameX = 1100;
    p.pageLabel = "（　　　　　　　）";
    p.pageLabelX = 2600;
    return p;
}

// The horizontal grid lines of this sheet end at 2440, their names at 2451.
constexpr PlanGridEnds kHardwareGridEnds{2372, 2440, 2451};

// Grey bands of the walls the N values were computed from, shortened at
// both ends to leave room for the column marks.
void DrawWalls(Canvas& c, const PlanPage& page, const Project& project, StoreyNo storey) {
    SetPen(c, clBlack, 2);
    SetSolidBrush(c, clGray);
    ForEachResultSegment(NValueWalls, project, storey, [&](Direction dir, const SegmentRecord& w) {
        const int x1 = page.X(w.x1), y1 = page.Y(w.y1), x2 = page.X(w.x2), y2 = page.Y(w.y2);
        // The T(13) offsets along the wall keep the band clear of the column squares, which
        // DrawMarks draws T(13) to each side of a point; the T(8) offsets set the band's width
        // across the wall.
        if (dir == DIR_X)
            c.Rectangle(x1 + page.T(13), y1 + page.T(8), x2 - page.T(13), y2 - page.T(8));
        else
            c.Rectangle(x1 + page.T(8), y1 - page.T(13), x2 - page.T(8), y2 + page.T(13));
    });
}

// Every used entry of both arrays, however many the table holds.
void DrawMarks(Canvas& c, const PlanPage& page, const Project& project, StoreyNo storey) {
    for (Direction dir : {DIR_X, DIR_Y}) {
        for (const HardwareClassEntry& e : project.NValue.HardwareClass[StoreyDirOf(storey, dir)].items) {
            // Coordinates below the plan's minimum mark an unused entry, which gets neither square
            // nor label.
            if (e.x < kPlanMinX || e.y < kPlanMinY) continue;
            const int px = page.X(e.x), py = page.Y(e.y);
            SetPen(c, clBlack, 2);
            SetSolidBrush(c, clWhite);
            c.Rectangle(px - page.T(13), py - page.T(13), px + page.T(13), py + page.T(13));
            // The square is already drawn, so an entry whose class lies outside 1..15 shows as an
            // empty square.
            if (e.hardwareClass < 1 || e.hardwareClass > int(kHardwareClassMarks.size())) continue;
            // Class k reads entry k-1; class 6, for example, prints HD10.
            const std::string& label = kHardwareClassMarks[std::size_t(e.hardwareClass - 1)].planLabel;
            // X labels go above left of the square in 6 points. Y labels go below right in the
            // storey's size, which is 6 on the first storey and 7 on the second.
            if (dir == DIR_X)
                SheetText(c, px - page.T(50), py - page.T(44), label, 6, TextBack::White);
            else
                SheetText(c, px + page.T(18), py + page.T(10), label, StoreyOfSheet(storey).yLabelSize,
                          TextBack::White);
        }
    }
}

// The legend stands on its own lattice, mapped like plan points.
void DrawLegend(Canvas& c, const PlanPage& page) {
    constexpr long double kLatticeOffset = 107.48L;
    // Legend column i lies at 870 + 18 i and row j at 140 + 16 j in plan units, both mapped like
    // plan points so the legend scales with the page.
    const auto LX = [&](int i) { return page.pos.PlanPoint(870 + 18 * i, kLatticeOffset); };
    const auto LY = [&](int j) { return page.pos.PlanPoint(140 + 16 * j, kLatticeOffset); };
    const auto TextY = [&](int j) { return LY(j) - page.R(17.076L); };
    const auto Leader = [&](int j) { Line(c, {LX(2), LY(j)}, {LX(2) + page.R(22.768L), LY(j)}); };
    const auto Text = [&](int x, int y, const std::string& text, int size) {
        SheetText(c, x, y, text, size, TextBack::Clear);
    };

    Text(LX(0) + page.R(30), LY(0) + page.R(30), "凡例", 10);
    SetPen(c, clBlack, 3);
    // A sample square on row 3, with 釘 above left and PL below right, shows where the plan puts
    // the X and Y labels.
    c.Rectangle(LX(1) - page.R(8.538L), LY(3) - page.R(11.384L), LX(1) + page.R(11.384L),
                LY(3) + page.R(11.384L));
    Text(LX(1) - page.R(45.536L), LY(3) - page.R(34.152L), "釘", 7);
    Text(LX(1) + page.R(11.384L), LY(3) + page.R(11.384L), "PL", 7);
    Leader(3);

    // The legend's lines share one size, at most 8 points, whose ink keeps
    // clear of the next row (rows are rounded to a pixel either way).
    const int size = FittedLineSize(c, LY(1) - LY(0) - 1, 8);
    const std::pair<int, const char*> notes[] = {
        {3, "柱を示す。"}, {4, "柱左上の文字はX方向"}, {5, "告示金物"}, {6, "柱右下の文字はY方向"}, {7, "告示金物"}};
    for (const auto& [row, text] : notes) Text(LX(3), TextY(row), text, size);
    // Each class writes its code at column 1, its text at column 3 and its second line on the row
    // below, which is empty except for the two 羽 classes.
    for (const HardwareClassMark& m : kHardwareClassMarks) {
        Text(LX(1) - page.R(11.384L), TextY(m.legendRow), m.legendCode, size);
        Text(LX(3), TextY(m.legendRow), m.legendText, size);
        Text(LX(3), TextY(m.legendRow + 1), m.legendSecondLine, size);
        if (m.leader) Leader(m.legendRow);
    }
}

}  // namespace

void DrawHardwarePlan(Canvas& c, const PagePos& pos, const Project& project, StoreyNo storey) {
    const PlanPage page{pos};
    PlanCaption(c, page, StoreyOfSheet(storey).caption, TextBack::Clear);
    DrawPlanGrid(c, page, kHardwareGridEnds);
    DrawWalls(c, page, project, storey);
    DrawMarks(c, page, project, storey);
    DrawLegend(c, page);
}

void PrintHardwarePlan(PrintContext& context, StoreyNo storey) {
    SheetJob job(context, HardwarePlanFrame(storey));
    DrawHardwarePlan(job.canvas(), job.Pos(), context.project, storey);
    job.End();
}
