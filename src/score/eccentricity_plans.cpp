/*
 * Draws a storey's three eccentricity plans onto a Canvas from the figures the eccentricity
 * calculations left in project.Score: the module grid, walls and openings, side tables of line
 * values, dimension lines, the centre marks and the weight rectangles. DrawEccPlan is the entry
 * point. The background goes first, and later layers paint over earlier ones. Nothing is computed
 * here beyond layout, and a stored 0 position or label means nothing is drawn. Positions kept in
 * calculation-plan coordinates are moved down kEccPlanShift as they are drawn.
 */
#include "score/eccentricity_plans.h"

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/numbers.h"
#include "score/eccentricity.h"
#include "score/line_totals.h"

namespace {

// The grid is 21 modules across and 34 down. The origin is its bottom-left point, where axes X0
// and Y0 meet on this plan.
constexpr int kGridLeft = 72, kGridRight = 828, kGridTop = 342, kGridBottom = 1566;
constexpr int kOriginX = 72, kOriginY = 1566;

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

// The pen mode is set too, so no earlier mode carries into the next stroke.
void SetPen(Canvas& c, const QColor& colour, int width = 1, PenStyle style = PenStyle::Solid) {
    c.Pen.Color = colour;
    c.Pen.Width = width;
    c.Pen.Style = style;
    c.Pen.Mode = PenMode::Copy;
}

// Bold, italic and underline are cleared so none of them stays on from whatever drew last.
void SetFont(Canvas& c, int points, const QColor& colour = clBlack) {
    c.Font.Name = "MS Pゴシック";
    c.Font.SetSize(points);
    c.Font.Color = colour;
    c.Font.Bold = c.Font.Italic = c.Font.Underline = false;
}

// A number of a side table or a dimension label: 9 points, on silver or on
// the plan itself.
enum class Back { Silver, Transparent };
// Silver fills behind the text; Clear leaves whatever lies under it showing.
void Number(Canvas& c, int x, int y, const std::string& text, Back back) {
    SetFont(c, 9);
    if (back == Back::Silver)
        c.Brush.SetColor(clSilver);
    else
        c.Brush.Style = BrushStyle::Clear;
    c.TextOut(x, y, text);
}

void Dot(Canvas& c, int x, int y, int radius) { c.Ellipse(x - radius, y - radius, x + radius, y + radius); }

// A black dimension line with a dot at each end.
void DimensionLine(Canvas& c, int x1, int y1, int x2, int y2) {
    // Pen and brush are left black for the caller; the brush fills the end dots.
    SetPen(c, clBlack);
    c.Brush.SetColor(clBlack);
    Line(c, x1, y1, x2, y2);
    Dot(c, x1, y1, 3);
    Dot(c, x2, y2, 3);
}

// The column extents the storey's plans stack their dimension lines by: the
// whole building's for the first storey, its own for the second.
struct Extents {
    int maxX, minY;
};
Extents ExtentsOf(const ScoreResults& f, StoreyNo st) {
    return st == ST_1F ? Extents{f.PlanExtentMaxX, f.PlanExtentMinY} : Extents{f.PlanExtentMaxX_2F, f.PlanExtentMinY_2F};
}

// Where a line's values stand in the side tables: X line j in its row (odd
// lines in the right-hand sub-column), Y line at plan x in its column and
// one of six sub-rows.
int XRow(int j) { return FrameLineCoordinate(DIR_X, j) + 300; }
// Odd and even X lines alternate between two sub-columns.
int XSub(int j, int odd, int even) { return j % 2 == 1 ? odd : even; }
// x 72 gives sub-row 5, x 90 gives 2 and x 108 gives 5 again. Y lines half a module apart
// therefore alternate between two heights 33 units apart, at 11 per sub-row.
int YSubRow(int x) { return (6 - ((x - 66) / 6) % 6) % 6; }

std::string Int0(long double v) { return FormatFloat("0", v); }
std::string Real2(long double v) { return FormatFloat("0.00", v); }

// The right table spans 864–1092 across and 294–1602 down for the X lines. The top table spans
// 8–940 across and 42–294 down for the Y lines. The torsion plan adds short strokes and a
// superscript 2 to the headings and moves the first column's split from 47 to 51.
void TableHeadings(Canvas& c, EccPlan plan) {
    const bool torsion = plan == EccPlan::Torsion;
    SetPen(c, clBlack);
    // Right table: the X lines.
    c.Rectangle(864, 1602, 1092, 294);
    Line(c, 940, 294, 940, 1602);
    Line(c, 1016, 294, 1016, 1602);
    Line(c, 864, 330, 1092, 330);
    c.Font.SetSize(10);
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(888, 310, "Lx");
    c.TextOut(964, 310, "Y");
    c.TextOut(torsion ? 1032 : 1040, 310, "Lx･Y");
    if (torsion) {
        Line(c, 964, 309, 971, 309);
        Line(c, 1051, 309, 1061, 309);
        c.Font.SetSize(8);
        c.TextOut(1064, 305, "2");
        c.Font.SetSize(10);
    }
    // Top table: the Y lines.
    c.Brush.SetColor(clBtnFace);
    c.Rectangle(8, 294, 940, 42);
    Line(c, 8, 126, 940, 126);
    Line(c, 8, 210, 940, 210);
    const int split = torsion ? 51 : 47;
    Line(c, split, 294, split, 42);
    c.Brush.Style = BrushStyle::Clear;
    c.TextOut(15, 84, "Ly･X");
    if (torsion) {
        Line(c, 34, 81, 41, 81);
        c.Font.SetSize(8);
        c.TextOut(42, 79, "2");
        c.Font.SetSize(10);
        Line(c, 15, 166, 22, 166);
    }
    c.TextOut(15, 168, "X");
    c.TextOut(15, 252, "Ly");
}

struct Overlay {
    QColor colour;
    bool wall;
};

}  // namespace

// Grid lines fall every module and a dot every half module, 43 × 69 points. The side tables are
// drawn only on the rigidity and torsion plans.
void DrawEccPlanBackground(Canvas& c, EccPlan plan) {
    SetPen(c, clBlue);
    for (int i = 0; i <= 21; ++i) Line(c, kGridLeft + 36 * i, kGridTop, kGridLeft + 36 * i, kGridBottom);
    for (int j = 0; j <= 34; ++j) Line(c, kGridLeft, kGridTop + 36 * j, kGridRight, kGridTop + 36 * j);
    std::vector<QPoint> points;
    for (int k = 0; k <= 42; ++k)
        for (int l = 0; l <= 68; ++l) points.emplace_back(kGridLeft + 18 * k, kGridTop + 18 * l);
    c.Pixels(points, clBlue);
    if (plan != EccPlan::Gravity) {
        c.Brush.SetColor(clBtnFace);
        TableHeadings(c, plan);
    }
}

// Elements reaching past the grid horizontally are skipped, and only exterior (teal) and partition
// (purple) kinds are drawn. A wall is a filled bar 4 units thick, inset 3 at each end. An opening
// is a 2-wide line with one cross tick at its middle for a window and two for a door.
void DrawWallsOpenings(Canvas& c, const Project& p, StoreyNo st) {
    constexpr int s = kEccPlanShift;
    for (Direction dir : {DIR_X, DIR_Y}) {
        const StoreyDir sd = StoreyDirOf(st, dir);
        const SegmentList100& wallList = ResultWalls(p, sd);
        for (const SegmentList100* list : {&wallList, &ResultOpenings(p, sd)}) {
            // The two lists are told apart by address.
            const bool walls = list == &wallList;
            for (const SegmentRecord& e : Used(*list)) {
                if (e.x1 < kGridLeft || e.x2 > kGridRight) continue;
                // Exterior elements teal, partition elements purple; full openings not at all.
                const int kind = e.kind;
                const bool exterior =
                    walls ? kind == WK_Exterior : (kind == OP_ExteriorWindow || kind == OP_ExteriorDoor);
                const bool partition =
                    walls ? kind == WK_Partition : (kind == OP_PartitionWindow || kind == OP_PartitionDoor);
                if (!exterior && !partition) continue;
                const QColor colour = exterior ? clTeal : clPurple;
                if (walls) {
                    SetPen(c, colour);
                    c.Brush.SetColor(colour);
                    if (dir == DIR_X)
                        c.Rectangle(e.x1 + 3, e.y1 + s + 2, e.x2 - 3, e.y1 + s - 2);
                    else
                        c.Rectangle(e.x1 + 2, e.y1 + s - 3, e.x1 - 2, e.y2 + s + 3);
                    continue;
                }
                SetPen(c, colour, 2);
                const bool window = kind == OP_ExteriorWindow || kind == OP_PartitionWindow;
                if (dir == DIR_X) {
                    const int y = e.y1 + s;
                    Line(c, e.x1 + 3, y, e.x2 - 3, y);
                    const int mid = int(Round((e.x1 + e.x2) / 2.0L));
                    for (int t : window ? std::vector<int>{mid} : std::vector<int>{mid - 2, mid + 3})
                        Line(c, t, y + 4, t, y - 4);
                } else {
                    const int x = e.x1;
                    Line(c, x, e.y1 + s - 3, x, e.y2 + s + 3);
                    const int mid = int(Round((e.y1 + e.y2) / 2.0L + s));
                    for (int t : window ? std::vector<int>{mid} : std::vector<int>{mid - 2, mid + 3})
                        Line(c, x - 4, t, x + 4, t);
                }
            }
        }
    }
}

// Lines without stiffness print nothing, the same test CalcRigidityCentreSheet used, so unset
// entries do not show as zeros. First-storey values print on the plan itself, second-storey values
// on silver.
void DrawRigiditySideTables(Canvas& c, const Project& p, StoreyNo st) {
    const ScoreResults& f = p.Score;
    const RigidityLineValuesType& v = f.RigidityLineValues[st];
    const LineTable& kx = f.LineStiffness[StoreyDirOf(st, DIR_X)];
    const LineTable& ky = f.LineStiffness[StoreyDirOf(st, DIR_Y)];
    const bool upper = st == ST_2F;
    const Back back = upper ? Back::Silver : Back::Transparent;

    for (int j : FrameLineEntries(DIR_X))
        if (kx[j] > 0) {
            Number(c, XSub(j, 976, 944), XRow(j), Real2(v.XLineCoordinate[j]), back);
            Number(c, XSub(j, 1054, 1022), XRow(j), Int0(v.XLineProduct[j]), back);
        }
    if (kx[kLineTotalX] > 0) {
        Number(c, 976, 1578, Real2(v.XLineCoordinate[kLineTotalX]), back);
        Number(c, 1054, 1578, Int0(v.XLineProduct[kLineTotalX]), back);
    }
    for (int i : FrameLineEntries(DIR_Y))
        if (ky[i] > 0) {
            const int x = FrameLineCoordinate(DIR_Y, i), sub = 11 * YSubRow(x);
            Number(c, x, 129 + sub, Real2(v.YLineCoordinate[i]), back);
            Number(c, x, 45 + sub, Int0(v.YLineProduct[i]), back);
        }
    if (ky[kLineTotalY] > 0) {
        Number(c, 840, 129, Real2(v.YLineCoordinate[kLineTotalY]), back);
        Number(c, 840, 45, Int0(v.YLineProduct[kLineTotalY]), back);
    }

    // Dimension lines from the origin axes, stacked above and right of the building.
    const RigiditySheetDataType& s = f.RigiditySheetData[st];
    const Extents ext = ExtentsOf(f, st);
    for (int k = 1; k <= 128 && s.YLinePositions[k] != 0; ++k) {
        const int row = ext.minY + kEccPlanShift - 18 * k - 18, pos = s.YLinePositions[k];
        const bool rowShown = upper ? row >= kGridTop && row < kGridBottom : row > 294 && row < kGridBottom;
        if (!rowShown || pos < kGridLeft || pos > kGridRight || !(StrToFloat(s.YLineTexts[k]) > 0)) continue;
        DimensionLine(c, kOriginX, row, pos, row);
        Number(c, int(Round((pos + kOriginX) / 2.0L)) + 2, row - 4, s.YLineTexts[k], Back::Silver);
    }
    for (int k = 1; k <= 208 && s.XLinePositions[k] != 0; ++k) {
        const int col = ext.maxX + 18 * k + 18, pos = s.XLinePositions[k];
        const bool shown = upper ? col >= kGridLeft && pos >= kGridTop : col > kGridLeft && pos > kGridTop;
        if (!shown || col > kGridRight || !(StrToFloat(s.XLineTexts[k]) > 0)) continue;
        DimensionLine(c, col, kOriginY, col, pos);
        Number(c, col - (upper ? 13 : 18), int(Round((pos + kOriginY) / 2.0L)) + 2, s.XLineTexts[k], Back::Silver);
    }

    // The stiffness column and row, in whole numbers.
    for (int j : FrameLineEntries(DIR_X))
        if (kx[j] > 0) Number(c, XSub(j, 896, 868), XRow(j), Int0(kx[j]), Back::Transparent);
    if (kx[kLineTotalX] > 0) Number(c, 896, 1578, Int0(kx[kLineTotalX]), Back::Transparent);
    for (int i : FrameLineEntries(DIR_Y))
        if (ky[i] > 0) {
            const int x = FrameLineCoordinate(DIR_Y, i);
            Number(c, x, 213 + 11 * YSubRow(x), Int0(ky[i]), Back::Transparent);
        }
    if (ky[kLineTotalY] > 0) Number(c, 840, upper ? 213 : 279, Int0(ky[kLineTotalY]), Back::Transparent);
}

// RigidityCentrePx is in calculation-plan coordinates, so the mark is drawn kEccPlanShift lower
// (301–311 is 306 ± 5). A point of (0, 0) means CalcRigidityCentre found no centre. Pen, font and
// brush are set back afterwards for the layers drawn later.
void DrawRigidityCentreMark(Canvas& c, const Project& p, StoreyNo st) {
    const PointI px = p.Score.RigidityCentrePx[st];
    if (px.x == 0 && px.y == 0) return;
    SetPen(c, clRed);
    c.Brush.SetColor(clRed);
    c.Ellipse(px.x - 5, px.y + 301, px.x + 5, px.y + 311);
    SetFont(c, 10, clRed);
    c.Brush.SetColor(clSilver);
    c.TextOut(px.x - 5, px.y + 288, "剛");
    SetFont(c, 10);
    SetPen(c, clBlack);
    c.Brush.Style = BrushStyle::Clear;
}

// Every value prints on silver. Distances and terms come from CalcTorsionalRigidity, and the
// stiffness comes from the rounded line tables.
void DrawTorsionSideTables(Canvas& c, const Project& p, StoreyNo st) {
    const ScoreResults& f = p.Score;
    const TorsionLineValuesType& t = f.TorsionLineValues[st];
    const LineTable& kx = f.LineStiffness[StoreyDirOf(st, DIR_X)];
    const LineTable& ky = f.LineStiffness[StoreyDirOf(st, DIR_Y)];
    const bool upper = st == ST_2F;
    // The first storey lists the X lines with a torsion term, the second those with stiffness.
    const LineTable& xShownBy = upper ? kx : t.XLineTorsion;

    for (int j : FrameLineEntries(DIR_X))
        if (xShownBy[j] > 0) {
            Number(c, XSub(j, 976, 944), XRow(j), Real2(t.XLineDistance[j]), Back::Silver);
            Number(c, XSub(j, 1054, 1022), XRow(j), Int0(t.XLineTorsion[j]), Back::Silver);
        }
    if (xShownBy[kLineTotalX] > 0) {
        Number(c, 976, 1578, Real2(t.XLineDistance[kLineTotalX]), Back::Silver);
        Number(c, 1054, 1578, Int0(t.XLineTorsion[kLineTotalX]), Back::Silver);
    }
    for (int j : FrameLineEntries(DIR_X))
        if (kx[j] > 0) Number(c, XSub(j, 900, 868), XRow(j), Int0(kx[j]), Back::Silver);
    if (kx[kLineTotalX] > 0) Number(c, upper ? 900 : 868, 1578, Int0(kx[kLineTotalX]), Back::Silver);
    for (int i : FrameLineEntries(DIR_Y))
        if (ky[i] > 0) {
            const int x = FrameLineCoordinate(DIR_Y, i), sub = 11 * YSubRow(x);
            Number(c, x, 129 + sub, Real2(t.YLineDistance[i]), Back::Silver);
            Number(c, x, 45 + sub, Int0(t.YLineTorsion[i]), Back::Silver);
        }
    for (int i : FrameLineEntries(DIR_Y))
        if (ky[i] > 0) {
            const int x = FrameLineCoordinate(DIR_Y, i);
            Number(c, x, 213 + 11 * YSubRow(x), Int0(ky[i]), Back::Silver);
        }
    if (ky[kLineTotalY] > 0) {
        Number(c, 828, 129, Real2(t.YLineDistance[kLineTotalY]), Back::Silver);
        Number(c, 828, 45, Int0(t.YLineTorsion[kLineTotalY]), Back::Silver);
        Number(c, 828, 213, Int0(ky[kLineTotalY]), Back::Silver);
    }

    // Dimension lines from the centre of rigidity; a label position marks a line drawn.
    const TorsionSheetDataType& s = f.TorsionSheetData[st];
    const PointI px = f.RigidityCentrePx[st];
    // A nonzero label position shows the line passed TorsionSheet's checks. The line runs along
    // its row from the centre's x, or up its column from the centre's shifted y.
    for (int k = 0; k <= 128; ++k)
        if (s.YLabelY[k] != 0) {
            const int row = s.YDimensionRows[k];
            DimensionLine(c, px.x, row, s.YLinePositions[k], row);
            Number(c, s.YLabelX[k], s.YLabelY[k] + 8, s.YLineTexts[k], Back::Silver);
        }
    for (int k = 0; k <= 208; ++k)
        if (s.XLabelX[k] != 0) {
            const int col = s.XDimensionColumns[k];
            DimensionLine(c, col, px.y + kEccPlanShift, col, s.XLinePositions[k]);
            Number(c, s.XLabelX[k], s.XLabelY[k], s.XLineTexts[k], Back::Silver);
        }
}

// GravityCentrePx is already in eccentricity-plan coordinates, so no shift is added, unlike the
// rigidity mark.
void DrawGravityCentreMark(Canvas& c, const Project& p, StoreyNo st) {
    const PointI g = p.Score.GravityCentrePx[st];
    if (g.x == 0 && g.y == 0) return;
    SetPen(c, clBlack);
    c.Brush.SetColor(clBlack);
    Dot(c, g.x, g.y, 5);
    SetFont(c, 10);
    c.Brush.SetColor(clSilver);
    c.TextOut(g.x - 5, g.y + 7, "重");
}

// Each rectangle from the result copy is drawn with its number and kind, plus a cross for the very
// heavy roof kind. Dimension lines run from the origin axes to its centre. Rectangle i takes row
// minY + 288 − 18i and column maxX + 18 + 18i, so rectangle 1 sits at minY + 270. The hw and hh
// tests match the ones CalcEccentricity sets the texts by.
void DrawGravityRects(Canvas& c, const Project& p, StoreyNo st) {
    const ScoreResults& f = p.Score;
    const GravityRectTablesType& g = f.GravityRectTables[st];
    const Extents ext = ExtentsOf(f, st);
    const RectList& rects = ResultRects(p, RL_Gravity, st);
    const std::string prefix = st == ST_1F ? "A1-" : "A2-";
    for (int i : UsedNumbers(rects)) {
        const RectRecord& r = rects[i];
        const int x1 = r.x1, y1 = r.y1 + kEccPlanShift, x2 = r.x2, y2 = r.y2 + kEccPlanShift;
        SetPen(c, clBlue, 4, PenStyle::InsideFrame);
        c.Brush.SetColor(clBtnFace);
        c.Rectangle(x1, y1, x2, y2);
        if (r.kind == GK_VeryHeavyRoof) {
            Line(c, x1 + 4, y1 - 4, x2 - 4, y2 + 4);
            Line(c, x1 + 4, y2 + 4, x2 - 4, y1 - 4);
        }
        SetFont(c, 10);
        c.TextOut(x1 + 8, y1 - 18, prefix + IntToStr(i) + "(" + IntToStr(r.kind) + ")");

        const int hw = int(Round((x2 - x1) / 2.0L)), hh = int(Round((y1 - y2) / 2.0L));
        if (hw > 0) {
            const int yr = ext.minY + 288 - 18 * i;
            DimensionLine(c, kOriginX, yr, x1 + hw, yr);
            Number(c, (kOriginX + x1 + hw) / 2 - 10, yr - 6, g.GravityRectTextsX[i], Back::Silver);
        }
        if (hh > 0) {
            const int xc = ext.maxX + 18 + 18 * i;
            DimensionLine(c, xc, kOriginY, xc, y1 - hh);
            Number(c, xc - 18, (kOriginY + y1 - hh) / 2 - 4, g.GravityRectTextsY[i], Back::Silver);
        }
    }
}

// The background is drawn fresh each time. On the torsion plan the gravity mark comes last, over
// the side tables and dimension lines.
void DrawEccPlan(Canvas& c, const Project& p, StoreyNo st, EccPlan plan) {
    DrawEccPlanBackground(c, plan);
    switch (plan) {
        case EccPlan::Rigidity:
            DrawWallsOpenings(c, p, st);
            DrawRigiditySideTables(c, p, st);
            break;
        case EccPlan::Torsion:
            DrawWallsOpenings(c, p, st);
            DrawRigidityCentreMark(c, p, st);
            DrawTorsionSideTables(c, p, st);
            DrawGravityCentreMark(c, p, st);
            break;
        case EccPlan::Gravity: DrawGravityRects(c, p, st); break;
    }
}
