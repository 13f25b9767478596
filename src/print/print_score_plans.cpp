// The rigidity-centre and torsional-stiffness plans of a storey: the walls
// and openings its results were calculated from on the calculation grid, the staggered tables of the frame
// lines, and the dimension lines (rigidity) or the arms and centre marks
// (torsion) as the eccentricity calculation left them.
#include <algorithm>
#include <string>
#include <vector>

#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"
#include "print/print_score_sheets.h"
#include "print/print_score_table.h"
#include "score/line_totals.h"

using namespace plan_draw;

namespace {

constexpr long double kModule = 2.846L;
constexpr long double kPlanX = 154.38L, kPlanY = 1100.0L;

// The calculation grid: the plan-to-page transform and the page anchors.
struct CalcPlan {
    PagePos pos;
    int gridLeft, gridBottom, extentRight, extentTop;

    long double S() const { return pos.PageScale; }
    int X(int x) const { return pos.PlanPoint(x, kPlanX); }
    int Y(int y) const { return pos.PlanPoint(y, kPlanY); }
    int T(long double c) const { return pos.T(c); }
};

bool SecondStorey(StoreyNo storey) { return storey == ST_2F; }

CalcPlan CalcPlanGrid(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey) {
    const bool second = SecondStorey(storey);
    const int maxX = second ? p.Score.PlanExtentMaxX_2F : p.Score.PlanExtentMaxX;
    const int minY = second ? p.Score.PlanExtentMinY_2F : p.Score.PlanExtentMinY;
    const long double s = pos.PageScale;
    const CalcPlan plan{pos, pos.T(358), pos.T(4684),
                        int(Trunc(s * ((maxX - 72) * 102.46L / 36 + 358))),
                        int(Trunc(s * ((minY - 36) * 102.46L / 36 + 1100)))};
    DrawModuleGrid(c, pos, {358, 1200, 2508, 4684, 1176, 1200, 1126, 340, 358, 270});
    return plan;
}

// The walls (outlined in the grid's pen style) and openings of the storey
// as the results were calculated from them.
void CalcPlanWalls(Canvas& c, const CalcPlan& g, const Project& p, StoreyNo storey, int partitionOpeningWidth) {
    ForEachResultSegment(ResultWalls, p, storey, [&](Direction dir, const SegmentRecord& r) {
        if (r.kind != WK_Exterior && r.kind != WK_Partition) return;
        c.Pen.Mode = PenMode::Copy;
        c.Pen.Color = clBlack;
        c.Pen.Width = 2;
        SetSolidBrush(c, r.kind == WK_Exterior ? clBlack : clWhite);
        const int x1 = g.X(r.x1), y1 = g.Y(r.y1), x2 = g.X(r.x2), y2 = g.Y(r.y2);
        if (dir == DIR_X) c.Rectangle(x1 + g.T(13), y1 + g.T(8), x2 - g.T(13), y2 - g.T(8));
        else c.Rectangle(x1 + g.T(8), y1 - g.T(13), x2 - g.T(8), y2 + g.T(13));
    });
    ForEachResultSegment(ResultOpenings, p, storey, [&](Direction dir, const SegmentRecord& r) {
        if (r.kind < OP_ExteriorWindow || r.kind > OP_PartitionDoor) return;
        c.Pen.Mode = PenMode::Copy;
        c.Pen.Color = clBlack;
        c.Pen.Style = PenStyle::Solid;
        c.Pen.Width = r.kind <= OP_ExteriorDoor ? 6 : partitionOpeningWidth;
        const int x1 = g.X(r.x1), y1 = g.Y(r.y1), x2 = g.X(r.x2), y2 = g.Y(r.y2);
        const bool twoTicks = r.kind == OP_ExteriorDoor || r.kind == OP_PartitionDoor;
        const auto line = [&](int ax, int ay, int bx, int by) {
            c.MoveTo(ax, ay);
            c.LineTo(bx, by);
        };
        if (dir == DIR_X) {
            line(x1 + g.T(13), y1, x2 - g.T(13), y2);
            const int xm = g.X(HalfRound(std::min(r.x1, r.x2), r.x1, r.x2));
            for (int x : twoTicks ? std::vector{xm - g.T(4), xm + g.T(4)} : std::vector{xm})
                line(x, y1 + g.T(10), x, y2 - g.T(10));
        } else {
            line(x1, y1 - g.T(13), x2, y2 + g.T(13));
            const int ym = g.Y(HalfRound(std::min(r.y1, r.y2), r.y1, r.y2));
            for (int y : twoTicks ? std::vector{ym - g.T(4), ym + g.T(6)} : std::vector{ym})
                line(x1 - g.T(10), y, x1 + g.T(10), y);
        }
    });
}

// ---- Staggered line tables -----------------------------------------------

// The three value columns of a frame-line table: the line stiffness, then
// the coordinate (or distance) and the product (or torsion term).
struct LineTableValues {
    const LineTable* stiffness;
    const LineTable* second;
    const LineTable* third;
};

// One direction's table of one sheet: rules and headings as table steps,
// the ground of its texts, and where its totals stand.
struct LineTableSheet {
    std::vector<TableStep> frame;
    bool onWhite;
    bool printSecondTotal;  // the "0.00" (or sum of coordinates) total cell
    int stiffnessTotalX;    // Y tables: x of the stiffness total
};

// The place of entry e's cell in column col (0..2). X lines stand in rows
// 18 units apart from y 990, odd lines in the right half of each column;
// the top axis (entry 0) would fall on the headings and stands 50 units
// higher, under the table's top rule. Y lines stand in columns 17 units
// apart from x 350, six to a group on staggered levels; the right axis x
// 828 (entry 128) takes the place after line 126.
QPoint LineCell(const PagePos& pos, Direction dir, int entry, int col) {
    if (dir == DIR_X) {
        static const int odd[] = {2710, 2930, 3150}, even[] = {2604, 2824, 3044};
        const int x = entry % 2 ? odd[col] : even[col];
        return {pos.T(x), pos.T(entry == 0 ? 940 : 990 + 18 * entry)};
    }
    static const int base[] = {830, 575, 320}, pitch[] = {36, 38, 38};
    const int k = entry == kRightAxisLineY ? 127 : entry;
    const int level = (6 - k % 6) % 6;
    return {pos.T(333 + 17 * k), pos.T(base[col] + pitch[col] * level)};
}

// Entries in the order the table writes them: X ascending; Y in groups of
// six from the group's highest line down.
std::vector<int> TableOrder(Direction dir) {
    if (dir == DIR_X) return FrameLineEntries(DIR_X);
    std::vector<int> order;
    for (int g = 1; g <= 22; ++g)
        for (int m = 0; m <= 5; ++m) {
            const int k = 6 * g - m;
            if (k <= 126) order.push_back(k);
            else if (k == 127) order.push_back(kRightAxisLineY);
        }
    return order;
}

// The room of a cell across, in layout units: an X line's text ends where
// the other half of its column begins, a Y line's where the next line on its
// level stands.
int LineCellRoom(Direction dir) { return dir == DIR_X ? 106 : 6 * 17; }

void DrawLineTable(Canvas& c, const PagePos& pos, const ScoreResults& fes, Direction dir,
                   const LineTableSheet& sheet, const LineTableValues& v) {
    DrawTableSteps(c, pos, fes, sheet.frame);
    const TextBack back = sheet.onWhite ? TextBack::White : TextBack::Clear;
    const int total = dir == DIR_X ? kLineTotalX : kLineTotalY;
    // The cells are gathered first: their widest text decides the size.
    std::vector<std::pair<QPoint, std::string>> cells;
    const auto cell = [&](QPoint at, const char* pattern, long double value) {
        cells.push_back({at, FormatFloat(pattern, value)});
    };
    const auto totalAt = [&](int col) {
        if (dir == DIR_X) return QPoint(pos.T(std::array{2710, 2930, 3150}[col]), pos.T(4680));
        return QPoint(pos.T(col == 0 ? sheet.stiffnessTotalX : 2492), pos.T(std::array{830, 575, 320}[col]));
    };
    const std::vector<int> order = TableOrder(dir);
    for (int e : order)
        if ((*v.stiffness)[e] != 0) cell(LineCell(pos, dir, e, 0), "0", (*v.stiffness)[e]);
    const bool hasTotal = (*v.stiffness)[total] != 0;
    if (hasTotal) cell(totalAt(0), "0", (*v.stiffness)[total]);
    for (int e : order) {
        if ((*v.stiffness)[e] == 0) continue;
        cell(LineCell(pos, dir, e, 1), "0.00", (*v.second)[e]);
        cell(LineCell(pos, dir, e, 2), "0", (*v.third)[e]);
    }
    if (hasTotal) {
        if (sheet.printSecondTotal) cell(totalAt(1), "0.00", (*v.second)[total]);
        cell(totalAt(2), "0", (*v.third)[total]);
    }
    std::vector<std::string> texts;
    for (const auto& placed : cells) texts.push_back(placed.second);
    // The cells share one size, at most 7 points, that fits the room of a cell.
    const int size = FittedTextSize(c, texts, pos.T(LineCellRoom(dir)), 7);
    for (const auto& [at, text] : cells) SheetText(c, at.x(), at.y(), text, size, back);
}

TableRules TableRulesOf(std::vector<std::array<int, 4>> lines) { return TableRules{1, std::move(lines)}; }

LineTableSheet XTableSheet(bool torsion, bool second) {
    const int top2820 = torsion || second ? 4760 : 4750;
    std::vector<TableStep> frame = {
        TableRulesOf({{2600, 931, 3294, 931}, {2600, 1075, 3294, 1075}, {2600, 4760, 3294, 4760},
                      {2600, 4760, 2600, 931}, {2820, top2820, 2820, 931}, {3040, 4760, 3040, 931},
                      {3294, 4760, 3294, 931}}),
        TableText{2680, 992, "Lx", 8, torsion},
        TableText{2870, 992, "Y", 8, torsion},
        TableText{3070, 992, "LxY", 8, torsion},
    };
    if (torsion) {
        frame.push_back(TableRules{2, {{2870, 987, 2900, 987}, {3120, 984, 3150, 984}}});
        frame.push_back(TableText{3140, 964, "2", 7, true, true, 3294});
    }
    return {frame, torsion, second, 2710};
}

LineTableSheet YTableSheet(bool torsion, bool second) {
    const int headingX = torsion ? 320 : 300;
    std::vector<TableStep> frame = {
        TableRulesOf({{200, 1075, 200, 310}, {headingX, 1075, headingX, 310}, {2600, 1075, 2600, 310},
                      {200, 310, 2600, 310}, {200, 565, 2600, 565}, {200, 820, 2600, 820},
                      {200, 1075, 2600, 1075}}),
        TableText{215, torsion && second ? 948 : 940, "Ly", 8},
        TableText{215, 675, "X", 8},
        TableText{215, 388, "LyX", 8},
    };
    if (torsion) {
        frame.push_back(TableRules{2, {{210, 670, 240, 670}, {240, 380, 290, 380}}});
        frame.push_back(TableText{290, 360, "2", 7, false, true, headingX});
    }
    return {frame, false, second, torsion && second ? 2594 : 2492};
}

// ---- Dimension lines and arms ----------------------------------------------

void BlackDot(Canvas& c, long double x, long double y, long double s) {
    c.Ellipse(int(Round(x - 6 * s)), int(Round(y - 6 * s)), int(Round(x + 6 * s)), int(Round(y + 6 * s)));
}

void Arm(Canvas& c, long double x1, long double y1, long double x2, long double y2, long double s) {
    SetPen(c, clBlack, 1);
    SetSolidBrush(c, clBlack);
    Line(c, {int(Round(x1)), int(Round(y1))}, {int(Round(x2)), int(Round(y2))});
    BlackDot(c, x1, y1, s);
    BlackDot(c, x2, y2, s);
}

void DrawDimensionLines(Canvas& c, const CalcPlan& g, const Project& p, StoreyNo storey) {
    const bool second = SecondStorey(storey);
    const long double s = g.S();
    const RigiditySheetDataType& data = p.Score.RigiditySheetData[storey];
    const LineTable& stiffY = p.Score.LineStiffness[StoreyDirOf(storey, DIR_Y)];
    const LineTable& stiffX = p.Score.LineStiffness[StoreyDirOf(storey, DIR_X)];
    int n = 0;
    for (int e : FrameLineEntries(DIR_Y)) {
        if (stiffY[e] == 0 || ++n > 128) continue;
        const long double rowY = g.extentTop - (51.23L * n + 51.23L) * s;
        const long double lineX = g.pos.PlanPoint(data.YLinePositions[n], kPlanX);
        long double label = 0;
        if (lineX < (second ? 358 : 460) * s || rowY < 1200 * s || !TryStrToFloat(data.YLineTexts[n], label) ||
            label < 0)
            continue;
        Arm(c, g.gridLeft, rowY, lineX, rowY, s);
        SheetText(c, int(Round((lineX + g.gridLeft) / 2 + 2)), int(Round(rowY - (second ? 13 : 26) * s)),
                  data.YLineTexts[n], 8, TextBack::White);
    }
    n = 0;
    for (int e : FrameLineEntries(DIR_X)) {
        if (!(stiffX[e] > 0) || ++n > 208) continue;
        const long double colX = g.extentRight + (51.23L * n + 51.23L) * s;
        const long double lineY = Round(s * ((data.XLinePositions[n] + 80) * kModule));
        long double label = 0;
        if (lineY < 1200 * s || lineY > 4684 * s || colX > (second ? 2509 : 2407) * s ||
            !TryStrToFloat(data.XLineTexts[n], label) || (second ? label <= 0 : label < 0))
            continue;
        Arm(c, colX, g.gridBottom, colX, lineY, s);
        SheetText(c, int(Round(colX - 13 * s)), int(Round((lineY + g.gridBottom) / 2 + 2)), data.XLineTexts[n], 8,
                  TextBack::White);
    }
}

// An arm's text reads as a positive number; anything else draws no arm.
bool ArmLabel(const std::string& text) {
    long double value = 0;
    return TryStrToFloat(text, value) && value > 0;
}

void DrawArmsAndMarks(Canvas& c, const CalcPlan& g, const Project& p, StoreyNo storey) {
    const bool second = SecondStorey(storey);
    const long double s = g.S();
    const auto px = [&](int x) { return s * (kModule * x + kPlanX); };
    const auto py = [&](long double y, long double offset) { return s * (kModule * y + offset); };
    const auto eccY = [&](int y) { return s * (kModule * (y - 307) + kPlanY); };
    const TorsionSheetDataType& d = p.Score.TorsionSheetData[storey];
    const long double rx = px(p.Score.RigidityCentrePx[storey].x), ry = py(p.Score.RigidityCentrePx[storey].y, kPlanY);
    const PointI gc = p.Score.GravityCentrePx[storey];
    const long double gx = px(gc.x), gy = second ? eccY(gc.y) : py(gc.y, 226);
    const auto label = [&](int x, long double y, const std::string& text) {
        SheetText(c, int(Round(px(x))), int(Round(y)), text, 8, TextBack::White);
    };
    for (int i = 0; i <= 128; ++i) {
        const long double lineX = px(d.YLinePositions[i]), armY = eccY(d.YDimensionRows[i]);
        if (lineX < 358 * s || armY < 1200 * s || armY > g.extentTop || !ArmLabel(d.YLineTexts[i])) continue;
        Arm(c, rx, armY, lineX, armY, s);
        label(d.YLabelX[i], py(d.YLabelY[i], 226), d.YLineTexts[i]);
    }
    for (int j = 0; j <= 208; ++j) {
        const long double armX = px(d.XDimensionColumns[j]), lineY = eccY(d.XLinePositions[j]);
        if (lineY < 1200 * s || lineY > 4684 * s || armX < g.extentRight || armX > 2509 * s ||
            !ArmLabel(d.XLineTexts[j]))
            continue;
        Arm(c, armX, ry, armX, lineY, s);
        label(d.XLabelX[j], py(d.XLabelY[j], second ? 124 : 226), d.XLineTexts[j]);
    }
    SetPen(c, clBlack, 4);
    SetClearBrush(c);
    const auto R = [](long double v) { return int(Round(v)); };
    const auto circle = [&](long double x, long double y, long double r) {
        c.Ellipse(R(x - r * s), R(y - r * s), R(x + r * s), R(y + r * s));
    };
    const auto cross = [&](long double x, long double y) {
        Line(c, {R(x - 25 * s), R(y)}, {R(x + 25 * s), R(y)});
        Line(c, {R(x), R(y - 25 * s)}, {R(x), R(y + 25 * s)});
    };
    const auto mark = [&](long double x, long double y, const char* text) {
        UseSheetFont(c, 8);
        c.Font.Color = clBlack;
        c.TextOut(R(x), R(y), text);
    };
    circle(rx, ry, 20);
    circle(rx, ry, 10);
    cross(rx, ry);
    mark(rx - 20 * s, ry - 60 * s, "剛");
    circle(gx, gy, 15);
    cross(gx, gy);
    mark(gx - 20 * s, gy + 30 * s, "重");
    c.Pen.Width = 1;
}

SheetFrameParams PlanFrame(StoreyNo storey, bool torsion) {
    const std::string word = std::string(SecondStorey(storey) ? "2階" : "1階") + (torsion ? "ねじり剛性伏図" : "剛心算定伏図");
    return ScoreSheetFrame(torsion ? kHeaderZumorinPlanSpaces : kHeaderZumorinPlan3, word + "（雪なし) ",
                           word + " (積雪時)", 1400, "（計画名    ",
                           torsion ? "　　　　　 　邸　）" : "　　　　邸　）", 2600);
}

}  // namespace

void DrawCalcPlan(Canvas& c, const PagePos& pos, const Project& p, StoreyNo storey, CalcPlanKind kind) {
    const bool second = SecondStorey(storey), torsion = kind == CalcPlanKind::Torsion;
    const CalcPlan g = CalcPlanGrid(c, pos, p, storey);
    CalcPlanWalls(c, g, p, storey, second || torsion ? 2 : 3);
    const RigidityLineValuesType& r = p.Score.RigidityLineValues[storey];
    const TorsionLineValuesType& t = p.Score.TorsionLineValues[storey];
    for (Direction dir : {DIR_X, DIR_Y}) {
        const bool x = dir == DIR_X;
        const LineTable* stiffness = &p.Score.LineStiffness[StoreyDirOf(storey, dir)];
        const LineTableValues values =
            torsion ? LineTableValues{stiffness, x ? &t.XLineDistance : &t.YLineDistance,
                                      x ? &t.XLineTorsion : &t.YLineTorsion}
                    : LineTableValues{stiffness, x ? &r.XLineCoordinate : &r.YLineCoordinate,
                                      x ? &r.XLineProduct : &r.YLineProduct};
        DrawLineTable(c, pos, p.Score, dir, x ? XTableSheet(torsion, second) : YTableSheet(torsion, second), values);
    }
    if (torsion) DrawArmsAndMarks(c, g, p, storey);
    else DrawDimensionLines(c, g, p, storey);
}

void PrintCalcPlan(PrintContext& context, StoreyNo storey, CalcPlanKind kind) {
    const bool torsion = kind == CalcPlanKind::Torsion;
    SheetJob job(context, PlanFrame(storey, torsion));
    DrawCalcPlan(job.canvas(), job.Pos(), context.project, storey, kind);
    job.End();
}
