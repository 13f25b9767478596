#include "print/print_hardware_plan.h"

#include <algorithm>

#include "app/project_data.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "print/sheet_frame.h"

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

const HardwarePlanStorey& StoreyOfSheet(StoreyNo storey) { return kStoreys[storey == ST_2F ? 1 : 0]; }

SheetFrameParams HardwarePlanFrame(StoreyNo storey) {
    const std::string caption = StoreyOfSheet(storey).caption;
    SheetFrameParams p;
    p.orientation = PageOrientation::Portrait;
    p.dimension = PageDimension::Width;
    p.header = kHeaderVelkaroPlan3;
    p.title = SheetTitle::BySnow(caption + "(雪なし)", caption + "(積雪時)");
    p.planNameClosing = "　　　　　　）";
    p.planNameX = 1100;
    p.pageLabel = "（　　　　　　　）";
    p.pageLabelX = 2600;
    return p;
}

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void SolidPen(Canvas& c, int width) { c.Pen = CanvasPen{clBlack, width, PenStyle::Solid, PenMode::Copy}; }

// The plan grid of this sheet, whose horizontal lines end at 2440.
void DrawGrid(Canvas& c, const PagePos& pos) {
    c.Pen = CanvasPen{clBlack, 1, PenStyle::Dot, PenMode::Copy};
    c.Brush.Style = BrushStyle::Clear;
    c.Font.SetSize(8);
    for (int i = 0; i <= 21; ++i) {
        const int x = pos.GridLine(i, 260);
        Line(c, x, pos.T(550), x, pos.T(4034));
        Line(c, x, pos.T(526), x, pos.T(542));
        c.TextOut(pos.GridLine(i, 237), pos.T(476), "X" + IntToStr(i));
    }
    for (int i = 0; i <= 34; ++i) {
        const int y = pos.GridLine(i, 550);
        Line(c, pos.T(260), y, pos.T(2372), y);
        Line(c, pos.T(2372), y, pos.T(2440), y);
        c.TextOut(pos.T(2451), pos.GridLine(i, 524), "Y" + IntToStr(34 - i));
    }
}

// Grey bands, shortened at both ends to leave room for the column marks.
void DrawWalls(Canvas& c, const PagePos& pos, const Project& project, StoreyNo storey) {
    SolidPen(c, 2);
    c.Brush.SetColor(clGray);
    for (Direction dir : {DIR_X, DIR_Y}) {
        const SegmentList100& walls = project.WallLists[StoreyDirOf(storey, dir)];
        const int count = std::clamp<int>(walls.Count, 0, SegmentList100::kCapacity);
        for (int i = 1; i <= count; ++i) {
            const SegmentRecord& w = walls[i];
            const int x1 = pos.PlanPoint(w.x1, kPlanOffsetX), y1 = pos.PlanPoint(w.y1, kPlanOffsetY);
            const int x2 = pos.PlanPoint(w.x2, kPlanOffsetX), y2 = pos.PlanPoint(w.y2, kPlanOffsetY);
            if (dir == DIR_X)
                c.Rectangle(x1 + pos.T(13), y1 + pos.T(8), x2 - pos.T(13), y2 - pos.T(8));
            else
                c.Rectangle(x1 + pos.T(8), y1 - pos.T(13), x2 - pos.T(8), y2 + pos.T(13));
        }
    }
}

// Every used entry of both arrays, however many the table holds.
void DrawMarks(Canvas& c, const PagePos& pos, const Project& project, StoreyNo storey) {
    for (Direction dir : {DIR_X, DIR_Y}) {
        for (const HardwareClassEntry& e : project.Nchi.HardwareClass[StoreyDirOf(storey, dir)].items) {
            if (e.x < kPlanMinX || e.y < kPlanMinY) continue;
            const int px = pos.PlanPoint(e.x, kPlanOffsetX), py = pos.PlanPoint(e.y, kPlanOffsetY);
            SolidPen(c, 2);
            c.Brush.SetColor(clWhite);
            c.Rectangle(px - pos.T(13), py - pos.T(13), px + pos.T(13), py + pos.T(13));
            if (e.hardwareClass < 1 || e.hardwareClass > int(kHardwareClassMarks.size())) continue;
            const std::string& label = kHardwareClassMarks[std::size_t(e.hardwareClass - 1)].planLabel;
            if (dir == DIR_X) {
                c.Font.SetSize(6);
                c.TextOut(px - pos.T(50), py - pos.T(44), label);
            } else {
                c.Font.SetSize(StoreyOfSheet(storey).yLabelSize);
                c.TextOut(px + pos.T(18), py + pos.T(10), label);
            }
        }
    }
}

// The legend stands on its own lattice, mapped like plan points.
void DrawLegend(Canvas& c, const PagePos& pos) {
    constexpr long double kLatticeOffset = 107.48L;
    const auto LX = [&](int i) { return pos.PlanPoint(870 + 18 * i, kLatticeOffset); };
    const auto LY = [&](int j) { return pos.PlanPoint(140 + 16 * j, kLatticeOffset); };
    const auto TextY = [&](int j) { return LY(j) - pos.R(17.076L); };
    const auto Leader = [&](int j) { Line(c, LX(2), LY(j), LX(2) + pos.R(22.768L), LY(j)); };

    c.Brush.Style = BrushStyle::Clear;
    c.Font.SetSize(10);
    c.TextOut(LX(0) + pos.R(30), LY(0) + pos.R(30), "凡例");

    SolidPen(c, 3);
    c.Rectangle(LX(1) - pos.R(8.538L), LY(3) - pos.R(11.384L), LX(1) + pos.R(11.384L),
                LY(3) + pos.R(11.384L));
    c.Font.SetSize(7);
    c.TextOut(LX(1) - pos.R(45.536L), LY(3) - pos.R(34.152L), "釘");
    c.TextOut(LX(1) + pos.R(11.384L), LY(3) + pos.R(11.384L), "PL");
    Leader(3);

    c.Font.SetSize(8);
    const std::pair<int, const char*> notes[] = {
        {3, "柱を示す。"}, {4, "柱左上の文字はX方向"}, {5, "告示金物"}, {6, "柱右下の文字はY方向"}, {7, "告示金物"}};
    for (const auto& [row, text] : notes) c.TextOut(LX(3), TextY(row), text);
    for (const HardwareClassMark& m : kHardwareClassMarks) {
        c.TextOut(LX(1) - pos.R(11.384L), TextY(m.legendRow), m.legendCode);
        c.TextOut(LX(3), TextY(m.legendRow), m.legendText);
        if (!m.legendSecondLine.empty()) c.TextOut(LX(3), TextY(m.legendRow + 1), m.legendSecondLine);
        if (m.leader) Leader(m.legendRow);
    }
}

}  // namespace

void DrawHardwarePlan(Canvas& c, const PagePos& pos, const Project& project, StoreyNo storey) {
    c.Font.Name = "MS Pゴシック";
    c.Font.Color = clBlack;
    c.Font.SetSize(9);
    c.TextOut(pos.T(1686), pos.T(4110), StoreyOfSheet(storey).caption);
    DrawGrid(c, pos);
    DrawWalls(c, pos, project, storey);
    DrawMarks(c, pos, project, storey);
    DrawLegend(c, pos);
}

void PrintHardwarePlan(PrintContext& context, StoreyNo storey) {
    SheetJob job(context, HardwarePlanFrame(storey));
    DrawHardwarePlan(job.canvas(), job.Pos(), context.project, storey);
    job.End();
}
