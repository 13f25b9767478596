/*
 * Works out, storey by storey, the centre of rigidity of the wall lines, their torsional stiffness
 * about it, the weighted centre of the weight rectangles, and the eccentric distances, elastic
 * radii and ratios. Every figure is kept in project.Score for the gravity-centre table and the
 * eccentricity plans. Plan units are 36 to a grid module of m metres, so a plan distance d is
 * d·m/36 metres. Each step reads what the one before wrote: CalcPlanExtents sets the origins,
 * CalcRigidityCentreSheet the moments and rounded stiffness, CalcRigidityCentre the centre,
 * CalcTorsionalRigidity the torsion totals, and CalcEccentricity uses them all. The first storey's
 * gravity centre adds whatever the second storey's CalcEccentricity last left.
 */
#include "score/eccentricity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/project_data.h"
#include "platform/numbers.h"
#include "score/line_totals.h"
#include "score/score_common.h"

namespace {

// These round to the patterns "0.00" and "0". Every stored figure here passes through one of them,
// so later steps add and divide the rounded values.
long double R2(long double v) { return RoundText(v, "0.00"); }
long double R0(long double v) { return RoundText(v, "0"); }

// Metres per grid module; a module the general items do not offer stops the run.
long double ModuleOf(const Project& p) {
    // ModuleLength gives 0 for an unknown module, and the conversions below divide by m
    // (c.x·36/m), so the run stops here instead.
    const long double m = ModuleLength(p.Items.gridModule);
    if (m == 0) throw ScoreInputError();
    return m;
}

int TotalEntry(Direction dir) { return dir == DIR_X ? kLineTotalX : kLineTotalY; }

// What the storeys do differently on purpose.
struct StoreyRules {
    const char* yTorsionPattern;  // rounding of a Y-line torsion term
    bool ySumRoundedEachStep;     // else the Y sum is rounded once at the end
    bool areaTotalRounded;        // the weighted area total [21]
    bool addsUpperStorey;         // the centre of gravity takes both storeys' weights
};
// On the first storey, Y torsion terms keep two places, the running sum is rounded after each add,
// the area total is rounded and the second storey's weights are added. On any other storey, terms
// and sum are whole numbers and the sum is rounded once.
StoreyRules RulesOf(StoreyNo storey) {
    return storey == ST_1F ? StoreyRules{"0.00", true, true, true} : StoreyRules{"0", false, false, false};
}

// The column extents the storey's plans stack their dimension lines by.
struct Extents {
    int maxX, minY;
};
// The first storey takes the building-wide extents, which for a two-storey house are the larger
// maxX and the smaller minY of both storeys. The second storey takes its own.
Extents ExtentsOf(const ScoreResults& f, StoreyNo storey) {
    return storey == ST_1F ? Extents{f.PlanExtentMaxX, f.PlanExtentMinY}
                           : Extents{f.PlanExtentMaxX_2F, f.PlanExtentMinY_2F};
}

// Dropping zeros keeps the stored position tables free of gaps.
void Compact(std::vector<int>& list) { std::erase(list, 0); }

// Copies the list into the table from index First on. Elements past Last are dropped, and entries
// past the list's end keep what they held.
template <typename T, int First, int Last>
void Store(Table<T, First, Last>& table, const std::vector<T>& list) {
    for (int k = 0; k < int(list.size()) && First + k <= Last; ++k) table[First + k] = list[k];
}

// Labels fill from 1 upward without gaps, so a reader can stop at the first 0 position. A line on
// an origin axis (coordinate 0) gets no label, and no label is stored past 208 X or 128 Y lines.
void RigiditySheet(Project& p, StoreyNo st) {
    ScoreResults& f = p.Score;
    const RigidityLineValuesType& v = f.RigidityLineValues[st];
    // The sheet is reset first, so a storey with fewer lines than last time keeps no old labels.
    RigiditySheetDataType& s = f.RigiditySheetData[st] = {};
    // Each label is paired with the line it measures: the lines with
    // stiffness off the origin axes, in increasing plan coordinate.
    int k = 0;
    for (int j : FrameLineEntries(DIR_X))
        if (f.LineStiffness[StoreyDirOf(st, DIR_X)][j] > 0 && v.XLineCoordinate[j] > 0 && ++k <= 208) {
            // Only X lines are shifted: the eccentricity plans move the plan down by
            // kEccPlanShift, which changes y and leaves x alone.
            s.XLinePositions[k] = FrameLineCoordinate(DIR_X, j) + kEccPlanShift;
            s.XLineTexts[k] = FormatFloat("0.00", v.XLineCoordinate[j]);
        }
    k = 0;
    for (int i : FrameLineEntries(DIR_Y))
        if (f.LineStiffness[StoreyDirOf(st, DIR_Y)][i] > 0 && v.YLineCoordinate[i] > 0 && ++k <= 128) {
            s.YLinePositions[k] = FrameLineCoordinate(DIR_Y, i);
            s.YLineTexts[k] = FormatFloat("0.00", v.YLineCoordinate[i]);
        }
}

// Plan positions of the lines with strength, as their closing wall rows give them.
std::vector<int> StrengthLinePositions(Project& p, StoreyNo st, Direction dir) {
    const StoreyDir sd = StoreyDirOf(st, dir);
    const WallRowTable& rows = WallRowsOf(p, sd);
    // Clamping the count keeps a negative or oversized count from indexing rows outside the table.
    // A row counts when its strength subtotal text is anything but "0". Positions keep wall-row
    // order, with X lines shifted to the eccentricity plan.
    const int count = std::clamp<std::int32_t>(WallRowCountOf(p, sd), 0, WallRowTable::kLastRow);
    std::vector<int> positions;
    for (int r = 1; r <= count; ++r)
        if (rows[r][WallRow::LineStrengthSubtotal] != "0")
            positions.push_back(dir == DIR_X ? StrToInt(rows[r][WallRow::Y1]) + kEccPlanShift
                                             : StrToInt(rows[r][WallRow::X1]));
    Compact(positions);
    return positions;
}

// Rows stack 18 units apart from 36 above the storey's extent, so minY 600 gives 870, 852 and so
// on; columns stack 18 apart from 36 right of maxX. Strength line k takes row or column k and the
// text of its distance from the centre in metres. With m 0.91 and c.x 1.82, the centre sits 72
// units right of EccPlanOriginX 72, so a Y line at 216 reads |216 − 72 − 72|·0.91/36 = 1.82.
void TorsionSheet(Project& p, StoreyNo st, long double m) {
    ScoreResults& f = p.Score;
    TorsionSheetDataType& s = f.TorsionSheetData[st] = {};
    const Extents ext = ExtentsOf(f, st);
    const PointF c = f.RigidityCentre[st];
    const PointI px = f.RigidityCentrePx[st];

    std::vector<int> rows, cols;
    for (int k = 0; k <= 126; ++k) rows.push_back(ext.minY + kEccPlanShift - 36 - 18 * k);
    for (int k = 0; k <= 204; ++k) cols.push_back(ext.maxX + 36 + 18 * k);
    Compact(rows);
    Compact(cols);
    Store(s.YDimensionRows, rows);
    Store(s.XDimensionColumns, cols);

    const std::vector<int> ys = StrengthLinePositions(p, st, DIR_Y);
    Store(s.YLinePositions, ys);
    for (int k = 0; k < int(ys.size()) && k <= 128; ++k) {
        const int pos = ys[k];
        s.YLineTexts[k] = FormatFloat("0.00", R2(std::fabs(pos - f.EccPlanOriginX - c.x * 36 / m) * m / 36));
        const int row = s.YDimensionRows[k];
        // A label position is set only when the row is inside the grid (from 342), the line is
        // within the plan and the distance is above 0. The drawing takes a zero label as no line.
        // The label sits midway between the line and the centre mark.
        if (row >= 342 && pos >= 72 && pos <= kPlanMaxX && StrToFloat(s.YLineTexts[k]) > 0) {
            s.YLabelX[k] = std::int32_t(Round((pos + px.x) / 2.0L - 8));
            s.YLabelY[k] = row - 13;
        }
    }
    const std::vector<int> xs = StrengthLinePositions(p, st, DIR_X);
    Store(s.XLinePositions, xs);
    for (int k = 0; k < int(xs.size()) && k <= 208; ++k) {
        const int pos = xs[k];
        // EccPlanOriginY is PlanOriginY plus kEccPlanShift, so this is the centre's y in the
        // shifted plan, the same frame pos comes in.
        s.XLineTexts[k] = FormatFloat("0.00", R2(std::fabs(f.EccPlanOriginY - c.y * 36 / m - pos) * m / 36));
        const int col = s.XDimensionColumns[k];
        if (pos >= 342 && col <= kPlanMaxX && StrToFloat(s.XLineTexts[k]) > 0) {
            // px.y is unshifted, hence kEccPlanShift is added before taking the midpoint.
            s.XLabelY[k] = std::int32_t(Round((pos + px.y + kEccPlanShift) / 2.0L + 6));
            s.XLabelX[k] = col - 13;
        }
    }
}

// The second storey of a one-storey house: nothing of an earlier two-storey
// calculation may stand as its result.
void ClearUpperStorey(ScoreResults& f) {
    f.RigidityLineValues[ST_2F] = {};
    f.TorsionLineValues[ST_2F] = {};
    f.GravityRectTables[ST_2F] = {};
    f.RigiditySheetData[ST_2F] = {};
    f.TorsionSheetData[ST_2F] = {};
    for (auto* points : {&f.RigidityCentre, &f.GravityCentre, &f.EccentricDistance, &f.ElasticRadius})
        (*points)[ST_2F] = {};
    f.RigidityCentrePx[ST_2F] = {};
    f.GravityCentrePx[ST_2F] = {};
    // The ratios are held per storey and direction, not per storey.
    f.EccentricityRatio[SD_2F_X] = f.EccentricityRatio[SD_2F_Y] = 0;
}

// One title for each of the table's 25 rows; row 8 stays blank.
constexpr std::array<const char*, 25> kGravityTableTitles = {
    "No",        "屋根・床",   "重み係",         "矩形面積",       "図心(X)",        "面*係*(X)",
    "図心(Y)",   "面*係*(Y)",  "",               "面*係計",        "面係(X)計",      "面係(Y)計",
    "1,2階面積×係計", "1,2階面×係×(X)", "1,2階面×係×(Y)", "1階重心(Xg)", "1階重心(Yg)", "剛心(Xs)",
    "剛心(Ys)",  "偏心距離(ex)", "偏心距離(ey)", "弾力半径(rex)", "弾力半径(rey)", "Rex = ey / rex",
    "Rey = ex / rey"};

}  // namespace

// The table is indexed by kind − 1. A rectangle of any other kind weighs 0 and adds nothing to the
// totals or moments.
long double GravityWeightCoefficient(std::int32_t kind) {
    static constexpr std::array<long double, 7> w = {3.5L, 1.4L, 1.0L, 1.8L, 2.2L, 4.0L, 2.0L};
    return kind >= 1 && kind <= 7 ? w[kind - 1] : 0.0L;
}

std::string GravityKindText(std::int32_t kind) {
    static constexpr std::array<const char*, 7> t = {"2F床",     "バルコニ", "吹抜",    "軽い屋根",
                                                     "重い屋根", "非重屋根", "小屋収納"};
    return kind >= 1 && kind <= 7 ? t[kind - 1] : "";
}

// Every extent is reset, so a storey count that is neither one nor two leaves them all 0. Extents
// start at the origin corner and widen to the outermost column: columns at x 144 and 360 and y 900
// and 1100 give maxX 360 and minY 900.
void CalcPlanExtents(Project& p) {
    ScoreResults& f = p.Score;
    f.EccPlanOriginX = 72;
    // The eccentricity origin lies kEccPlanShift below the calculation origin: 1260 + 306 = 1566.
    f.EccPlanOriginY = 1566;
    f.PlanOriginX = 72;
    f.PlanOriginY = 1260;
    f.PlanExtentMaxX = f.PlanExtentMinY = 0;
    f.PlanExtentMaxX_1F = f.PlanExtentMinY_1F = f.PlanExtentMaxX_2F = f.PlanExtentMinY_2F = 0;
    f.CalculatedPlan = ResultPlanOf(p);
    // Columns at 0 or below have no position.
    auto scan = [&p](StoreyNo st, std::int32_t& maxX, std::int32_t& minY) {
        for (const ColumnRecord& column : Used(p.ColumnLists[st])) {
            if (column.y > 0 && column.y < minY) minY = column.y;
            if (column.x > 0 && column.x > maxX) maxX = column.x;
        }
    };
    if (p.StoreyCount == kOneStoreyHouse) {
        f.PlanExtentMinY = 1260;
        f.PlanExtentMaxX = 72;
        scan(ST_1F, f.PlanExtentMaxX, f.PlanExtentMinY);
    } else if (p.StoreyCount == kTwoStoreyHouse) {
        f.PlanExtentMinY_1F = f.PlanExtentMinY_2F = 1566;
        f.PlanExtentMaxX_1F = f.PlanExtentMaxX_2F = 72;
        scan(ST_1F, f.PlanExtentMaxX_1F, f.PlanExtentMinY_1F);
        scan(ST_2F, f.PlanExtentMaxX_2F, f.PlanExtentMinY_2F);
        f.PlanExtentMaxX = std::max(f.PlanExtentMaxX_1F, f.PlanExtentMaxX_2F);
        f.PlanExtentMinY = std::min(f.PlanExtentMinY_1F, f.PlanExtentMinY_2F);
    }
}

// A line with stiffness gets its distance from the origin axis and stiffness × distance. With m
// 0.91, an X line at plan y 1188 lies (1260 − 1188)·0.91/36 = 1.82 m up, and stiffness 10 gives a
// product of 18. Lines without stiffness keep 0, which the side tables skip.
void CalcRigidityCentreSheet(Project& p, StoreyNo st) {
    ScoreResults& f = p.Score;
    const long double m = ModuleOf(p);
    RigidityLineValuesType& v = f.RigidityLineValues[st] = {};
    LineTable& kx = f.LineStiffness[StoreyDirOf(st, DIR_X)];
    LineTable& ky = f.LineStiffness[StoreyDirOf(st, DIR_Y)];
    for (int j : FrameLineEntries(DIR_X)) {
        if (!(kx[j] > 0)) continue;
        v.XLineCoordinate[j] = R2((f.PlanOriginY - FrameLineCoordinate(DIR_X, j)) * m / 36);
        v.XLineProduct[j] = R0(kx[j] * v.XLineCoordinate[j]);
        v.XLineProduct[kLineTotalX] += v.XLineProduct[j];
    }
    for (int i : FrameLineEntries(DIR_Y)) {
        if (!(ky[i] > 0)) continue;
        v.YLineCoordinate[i] = R2((FrameLineCoordinate(DIR_Y, i) - f.PlanOriginX) * m / 36);
        v.YLineProduct[i] = R0(ky[i] * v.YLineCoordinate[i]);
        v.YLineCoordinate[kLineTotalY] += v.YLineCoordinate[i];
        v.YLineProduct[kLineTotalY] += v.YLineProduct[i];
    }
    RigiditySheet(p, st);
    // Every later reader takes the stiffness in its whole-number form.
    for (Direction dir : {DIR_X, DIR_Y}) {
        LineTable& k = dir == DIR_X ? kx : ky;
        std::vector<int> entries = FrameLineEntries(dir);
        entries.push_back(TotalEntry(dir));
        // Rounding comes only after the products; doing it earlier would change every product and
        // total above. CalcRigidityCentre then divides by the rounded totals.
        for (int e : entries)
            if (k[e] > 0) k[e] = R0(k[e]);
    }
}

// The centre is the moment total over the stiffness total in each direction, converted to plan
// units. A Y moment total of 364 over 100 gives c.x 3.64, and with m 0.91, px.x = 72 +
// 3.64·36/0.91 = 216.
void CalcRigidityCentre(Project& p, StoreyNo st) {
    ScoreResults& f = p.Score;
    PointF& c = f.RigidityCentre[st] = {};
    PointI& px = f.RigidityCentrePx[st] = {};
    const long double ky = f.LineStiffness[StoreyDirOf(st, DIR_Y)][kLineTotalY];
    const long double kx = f.LineStiffness[StoreyDirOf(st, DIR_X)][kLineTotalX];
    // Without stiffness both ways, the centre and its plan point stay (0, 0), which the drawing
    // takes as no mark.
    if (!(ky > 0 && kx > 0)) return;
    const long double m = ModuleOf(p);
    const RigidityLineValuesType& v = f.RigidityLineValues[st];
    c.x = R2(v.YLineProduct[kLineTotalY] / ky);
    c.y = R2(v.XLineProduct[kLineTotalX] / kx);
    px.x = std::int32_t(Round(f.PlanOriginX + c.x * 36 / m));
    px.y = std::int32_t(Round(f.PlanOriginY - c.y * 36 / m));
}

// Each line's distance from the centre is measured in plan units and taken back to metres at two
// places, and stiffness × distance² is added. Every X line is visited: one without stiffness gets
// term 0 but still a stored distance. A Y line of stiffness 20 at 1.82 m gives 66.248, kept as
// 66.25 on the first storey and as 66 on the second.
void CalcTorsionalRigidity(Project& p, StoreyNo st) {
    ScoreResults& f = p.Score;
    const long double m = ModuleOf(p);
    const StoreyRules rules = RulesOf(st);
    TorsionLineValuesType& t = f.TorsionLineValues[st] = {};
    const LineTable& kx = f.LineStiffness[StoreyDirOf(st, DIR_X)];
    const LineTable& ky = f.LineStiffness[StoreyDirOf(st, DIR_Y)];
    const PointF c = f.RigidityCentre[st];
    const long double cy = f.PlanOriginY - c.y * 36 / m;
    const long double cx = f.PlanOriginX + c.x * 36 / m;
    for (int j : FrameLineEntries(DIR_X)) {
        const long double d = R2(std::fabs(cy - FrameLineCoordinate(DIR_X, j)) * m / 36);
        t.XLineDistance[j] = d;
        t.XLineTorsion[j] = R0(kx[j] * d * d);
        t.XLineTorsion[kLineTotalX] = R0(t.XLineTorsion[kLineTotalX] + t.XLineTorsion[j]);
    }
    long double& ySum = t.YLineTorsion[kLineTotalY];
    for (int i : FrameLineEntries(DIR_Y)) {
        if (!(ky[i] > 0)) continue;
        const long double d = R2(std::fabs(cx - FrameLineCoordinate(DIR_Y, i)) * m / 36);
        t.YLineDistance[i] = d;
        t.YLineTorsion[i] = RoundText(ky[i] * d * d, rules.yTorsionPattern);
        ySum += t.YLineTorsion[i];
        if (rules.ySumRoundedEachStep) ySum = RoundText(ySum, rules.yTorsionPattern);
    }
    if (!rules.ySumRoundedEachStep) ySum = RoundText(ySum, rules.yTorsionPattern);
    // TorsionSheet needs the centre's plan point, so CalcRigidityCentre must have run.
    TorsionSheet(p, st, m);
}

void CalcEccentricity(Project& p, StoreyNo st) {
    ScoreResults& f = p.Score;
    const long double m = ModuleOf(p), m2 = ModuleSquareMetres(p.Items.gridModule);
    const StoreyRules rules = RulesOf(st);
    // Every output is reset first, so a storey with no rectangles or no stiffness ends with zeros.
    GravityRectTablesType& g = f.GravityRectTables[st] = {};
    PointF& centre = f.GravityCentre[st] = {};
    PointF& e = f.EccentricDistance[st] = {};
    PointF& r = f.ElasticRadius[st] = {};
    long double& rex = f.EccentricityRatio[StoreyDirOf(st, DIR_X)] = 0;
    long double& rey = f.EccentricityRatio[StoreyDirOf(st, DIR_Y)] = 0;

    const RectList& rects = RectsOf(p, RL_Gravity, st);
    for (int i : UsedNumbers(rects)) {
        const RectRecord& rect = rects[i];
        const long long x1 = rect.x1, y1 = rect.y1 + kEccPlanShift, x2 = rect.x2, y2 = rect.y2 + kEccPlanShift;
        const long long hw = Round((x2 - x1) / 2.0L), hh = Round((y1 - y2) / 2.0L);
        // Area is in plan units², 1296 to a module², times m2 square metres per module². A 72 × 36
        // rectangle is 2 modules², so its area is 2·m2. y1 is the lower edge.
        if (x1 > 0 && y1 > 0) g.GravityRectAreas[i] = R2((x2 - x1) * (y1 - y2) * m2 / 1296);
        // Centroid distances are kept as text. The moments below parse them back, so they use the
        // two-place values.
        if (hw > 0) g.GravityRectTextsX[i] = FormatChecked("0.00", (x1 - f.EccPlanOriginX + hw) * m / 36);
        if (hh > 0) g.GravityRectTextsY[i] = FormatChecked("0.00", (f.EccPlanOriginY - y1 + hh) * m / 36);
    }
    long double sumX = 0, sumY = 0;
    for (int i : UsedNumbers(rects)) {
        if (rects[i].x1 < 0) continue;
        const long double w = GravityWeightCoefficient(rects[i].kind);
        const long double a = g.GravityRectAreas[i];
        if (!g.GravityRectTextsX[i].empty()) g.GravityRectMomentsX[i] = StrToFloat(g.GravityRectTextsX[i]) * a * w;
        if (!g.GravityRectTextsY[i].empty()) g.GravityRectMomentsY[i] = StrToFloat(g.GravityRectTextsY[i]) * a * w;
        // Slot 21 holds the storey's totals; slot 22 holds both storeys' totals.
        g.GravityRectAreas[21] += a * w;
        sumX += g.GravityRectMomentsX[i];
        sumY += g.GravityRectMomentsY[i];
    }
    if (rules.areaTotalRounded) g.GravityRectAreas[21] = R2(g.GravityRectAreas[21]);
    g.GravityRectMomentsX[21] = R2(sumX);
    g.GravityRectMomentsY[21] = R2(sumY);
    // The first storey's centre comes from the both-storey totals, the second storey of a
    // two-storey house from its own, and a one-storey house's second storey keeps 0.
    if (rules.addsUpperStorey) {
        // A one-storey house has no upper weights, whatever an earlier project left.
        const GravityRectTablesType upper =
            p.StoreyCount == kTwoStoreyHouse ? f.GravityRectTables[ST_2F] : GravityRectTablesType{};
        g.GravityRectAreas[22] = R2(g.GravityRectAreas[21] + upper.GravityRectAreas[21]);
        g.GravityRectMomentsX[22] = R2(g.GravityRectMomentsX[21] + upper.GravityRectMomentsX[21]);
        g.GravityRectMomentsY[22] = R2(g.GravityRectMomentsY[21] + upper.GravityRectMomentsY[21]);
        if (g.GravityRectAreas[22] != 0) {
            centre.x = R2(g.GravityRectMomentsX[22] / g.GravityRectAreas[22]);
            centre.y = R2(g.GravityRectMomentsY[22] / g.GravityRectAreas[22]);
        }
    } else if (p.StoreyCount == kTwoStoreyHouse && g.GravityRectAreas[21] > 0) {
        centre.x = R2(g.GravityRectMomentsX[21] / g.GravityRectAreas[21]);
        centre.y = R2(g.GravityRectMomentsY[21] / g.GravityRectAreas[21]);
    }
    PointF& rigidity = f.RigidityCentre[st];
    rigidity.x = R2(rigidity.x);
    rigidity.y = R2(rigidity.y);
    e.x = R2(std::fabs(rigidity.x - centre.x));
    e.y = R2(std::fabs(rigidity.y - centre.y));

    // The elastic radius divides by the stiffness total, so that is what must be above 0.
    const TorsionLineValuesType& t = f.TorsionLineValues[st];
    // With kr 1000 and kx 40, r.x = √25 = 5, and an ey of 1.00 then gives Rex 0.20.
    const long double kr = t.XLineTorsion[kLineTotalX] + t.YLineTorsion[kLineTotalY];
    const long double kx = f.LineStiffness[StoreyDirOf(st, DIR_X)][kLineTotalX];
    const long double ky = f.LineStiffness[StoreyDirOf(st, DIR_Y)][kLineTotalY];
    if (kx > 0) r.x = R2(std::sqrt(kr / kx));
    if (ky > 0) r.y = R2(std::sqrt(kr / ky));
    // Rex pairs ey with rex and Rey pairs ex with rey, as the table titles read. A radius of 0
    // leaves its ratio at 0.
    if (r.x > 0) rex = R2(e.y / r.x);
    if (r.y > 0) rey = R2(e.x / r.y);
}

void FillGravityCentreTable(Project& p, StoreyNo st) {
    ScoreResults& f = p.Score;
    TextGrid& grid = f.GravityCentreGrids[st];
    // Every cell the table owns starts empty, so fewer rectangles than last
    // time or a centroid on an axis leave no older number behind.
    constexpr int kRows = 25;
    if (st == ST_2F && p.StoreyCount == kOneStoreyHouse) {
        ClearUpperStorey(f);
        grid = TextGrid(2, kRows);  // as before any calculation
        return;
    }
    const RectList& rects = RectsOf(p, RL_Gravity, st);
    // Column 0 holds the titles and rectangle i fills column i in rows 0–7. The results fill
    // column 1 from row 9, below the first rectangle's cells.
    grid = TextGrid(UsedCount(rects) + 2, kRows, 1, 0);
    for (int row = 0; row < kRows; ++row) grid.Cells(0, row) = kGravityTableTitles[row];
    if (st == ST_2F) {
        // The both-storey totals belong to the first storey only.
        for (int row = 12; row <= 14; ++row) grid.Cells(0, row).clear();
        grid.Cells(0, 15) = "2階重心(Xg)";
        grid.Cells(0, 16) = "2階重心(Yg)";
    }
    const GravityRectTablesType& g = f.GravityRectTables[st];
    const std::string prefix = st == ST_1F ? "A1-" : "A2-";
    // A "0.00" text shows blank, so a centroid on an axis leaves an empty cell.
    auto unlessZero = [](const std::string& text) { return text == "0.00" ? std::string() : text; };
    for (int i : UsedNumbers(rects)) {
        if (rects[i].x1 < 0) continue;
        grid.Cells(i, 0) = prefix + IntToStr(i);
        grid.Cells(i, 1) = GravityKindText(rects[i].kind);
        grid.Cells(i, 2) = FormatFloat("0.0", GravityWeightCoefficient(rects[i].kind));
        grid.Cells(i, 3) = FormatFloat("0.00", g.GravityRectAreas[i]);
        grid.Cells(i, 4) = unlessZero(g.GravityRectTextsX[i]);
        grid.Cells(i, 5) = unlessZero(FormatFloat("0.00", g.GravityRectMomentsX[i]));
        grid.Cells(i, 6) = unlessZero(g.GravityRectTextsY[i]);
        grid.Cells(i, 7) = unlessZero(FormatFloat("0.00", g.GravityRectMomentsY[i]));
    }
    std::vector<std::pair<int, long double>> results = {
        {9, g.GravityRectAreas[21]}, {10, g.GravityRectMomentsX[21]}, {11, g.GravityRectMomentsY[21]}};
    if (st == ST_1F)
        results.insert(results.end(), {{12, g.GravityRectAreas[22]},
                                       {13, g.GravityRectMomentsX[22]},
                                       {14, g.GravityRectMomentsY[22]}});
    const PointF xg = f.GravityCentre[st], xs = f.RigidityCentre[st], e = f.EccentricDistance[st],
                 r = f.ElasticRadius[st];
    results.insert(results.end(), {{15, xg.x}, {16, xg.y}, {17, xs.x}, {18, xs.y}, {19, e.x}, {20, e.y},
                                   {21, r.x}, {22, r.y},
                                   {23, f.EccentricityRatio[StoreyDirOf(st, DIR_X)]},
                                   {24, f.EccentricityRatio[StoreyDirOf(st, DIR_Y)]}});
    for (const auto& [row, value] : results) grid.Cells(1, row) = FormatFloat("0.00", value);

    // The mark of the centre of gravity, on a storey with strength both ways.
    PointI& mark = f.GravityCentrePx[st] = {};
    // Unlike RigidityCentrePx, this mark is in eccentricity-plan coordinates (EccPlanOrigin), so
    // it is drawn without a shift.
    if (f.LineStrength[StoreyDirOf(st, DIR_Y)][kLineTotalY] > 0 &&
        f.LineStrength[StoreyDirOf(st, DIR_X)][kLineTotalX] > 0) {
        const long double m = ModuleOf(p);
        mark.x = std::int32_t(Round(f.EccPlanOriginX + xg.x * 36 / m));
        mark.y = std::int32_t(Round(f.EccPlanOriginY - xg.y * 36 / m));
    }
}
