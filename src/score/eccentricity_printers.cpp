/*
 * Writes the stored results of the centre, eccentricity, Fs, Fe and score steps into a ResultSink,
 * with one public printer per step kind, reading from p.Score and, for per-storey steps, the
 * storey in the StepId. Per-line tables go through LineValuesBothWays and LineValues, which keep
 * only lines with stiffness above zero and end with a total row. Each list of rows is handed to
 * the sink by RowsTable. Keys are built as "<name>_<storey>" or "<name>_<storey>_<direction>" by
 * Named, or in dotted form by Dotted. Grids are written under the form grid names they belong to.
 */
#include "score/eccentricity_printers.h"

#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/result_sink.h"
#include "model/step_ids.h"
#include "platform/numbers.h"
#include "score/line_totals.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The suffixes come from StoreySuffix and DirectionSuffix, and the StoreyDir overload splits sd
// into both, so it yields the same key as the three-argument form.
std::string Named(const char* name, StoreyNo st) { return std::string(name) + "_" + StoreySuffix(st); }
std::string Named(const char* name, StoreyNo st, Direction dir) {
    return Named(name, st) + "_" + DirectionSuffix(dir);
}
std::string Named(const char* name, StoreyDir sd) { return Named(name, StoreyOf(sd), DirectionOf(sd)); }

// The sink asks for cells as (column, row) while the vector is indexed row first, so every row
// must hold at least cols cells.
void RowsTable(ResultSink& sink, const std::string& name, int cols, const Rows& rows) {
    sink.Table(name, cols, int(rows.size()), [&rows](int c, int r) { return rows[r][c]; });
}

// This overload takes the axis names (such as Xs and Ys) as key suffixes and writes reals; the
// integer overload below always uses .x and .y and writes integer text.
void Point(ResultSink& sink, const std::string& name, const char* x, const char* y, PointF point) {
    sink.Real(name + "." + x, point.x);
    sink.Real(name + "." + y, point.y);
}
void Point(ResultSink& sink, const std::string& name, PointI point) {
    sink.Value(name + ".x", IntToStr(point.x));
    sink.Value(name + ".y", IntToStr(point.y));
}

// The lines of a storey and direction that carry stiffness: entry, plan
// coordinate, stiffness and two values of the line; then the total entry.
void LineValues(ResultSink& sink, const std::string& name, const LineTable& k, Direction dir, const LineTable& a,
                const LineTable& b, const char* bPattern) {
    Rows rows;
    // Each row holds the entry number, the plan coordinate or the word total, the stiffness with
    // no decimals, a with two decimals, and b in the caller's pattern ("0" for rigidity products,
    // "0.00" for torsion terms).
    auto add = [&](int e, const std::string& where) {
        rows.push_back({IntToStr(e), where, FormatFloat("0", k[e]), FormatFloat("0.00", a[e]), FormatFloat(bPattern, b[e])});
    };
    // Lines whose stiffness is zero or negative are left out, so the row count varies from storey
    // to storey.
    for (int e : FrameLineEntries(dir))
        if (k[e] > 0) add(e, IntToStr(FrameLineCoordinate(dir, e)));
    // The total row is always appended, even when no line has stiffness, and it reads the total
    // entry (kLineTotalX or kLineTotalY) from the same three tables.
    add(dir == DIR_X ? kLineTotalX : kLineTotalY, "total");
    RowsTable(sink, name, 5, rows);
}

// LineValues of both directions, from the X and Y members of a per-line record.
template <typename V>
void LineValuesBothWays(const Project& p, ResultSink& sink, StoreyNo st, const char* name, const V& v,
                        LineTable V::*xa, LineTable V::*ya, LineTable V::*xb, LineTable V::*yb, const char* bPattern) {
    // Member pointers pick the X or Y tables of v for each direction, while stiffness comes from
    // LineStiffness of the same storey and direction, which SumWallsPerLine fills.
    for (Direction dir : {DIR_X, DIR_Y})
        LineValues(sink, Named(name, st, dir), p.Score.LineStiffness[StoreyDirOf(st, dir)], dir,
                   v.*(dir == DIR_X ? xa : ya), v.*(dir == DIR_X ? xb : yb), bPattern);
}

// Every four-way loop below runs in this order: 1F X, 1F Y, 2F X, 2F Y.
constexpr StoreyDir kStoreyDirs[] = {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y};

// A value of a storey and direction: "<name>.1F_X".
std::string Dotted(const char* name, StoreyDir sd) {
    return std::string(name) + "." + StoreySuffix(StoreyOf(sd)) + "_" + DirectionSuffix(DirectionOf(sd));
}

// Keys come from Named, so they are joined with underscores (FsFactor_<storey>_<dir>), unlike the
// dotted keys of Dotted.
void PrintFactors(ResultSink& sink, const char* name, const PerStoreyDir<long double>& factors) {
    for (StoreyDir sd : kStoreyDirs) sink.Real(Named(name, sd), factors[sd]);
}

}  // namespace

// Writes the whole-plan extents and those of each storey as integer text; the StepId is not read.
void PrintPlanExtents(const StepId&, const Project& p, ResultSink& sink) {
    const ScoreResults& f = p.Score;
    sink.Value("PlanExtentMaxX", IntToStr(f.PlanExtentMaxX));
    sink.Value("PlanExtentMinY", IntToStr(f.PlanExtentMinY));
    sink.Value("PlanExtentMaxX_1F", IntToStr(f.PlanExtentMaxX_1F));
    sink.Value("PlanExtentMinY_1F", IntToStr(f.PlanExtentMinY_1F));
    sink.Value("PlanExtentMaxX_2F", IntToStr(f.PlanExtentMaxX_2F));
    sink.Value("PlanExtentMinY_2F", IntToStr(f.PlanExtentMinY_2F));
}

// Coordinates (m) and stiffness x coordinate per line, and the
// dimension-line positions and labels.
void PrintRigidityCentreSheet(const StepId& step, const Project& p, ResultSink& sink) {
    using V = RigidityLineValuesType;
    const StoreyNo st = step.storey;
    LineValuesBothWays(p, sink, st, "RigidityLines", p.Score.RigidityLineValues[st], &V::XLineCoordinate,
                       &V::YLineCoordinate, &V::XLineProduct, &V::YLineProduct, "0");
    const RigiditySheetDataType& s = p.Score.RigiditySheetData[st];
    for (Direction dir : {DIR_X, DIR_Y}) {
        Rows rows;
        // Positions are read from index 1 up to 208 for X or 128 for Y, and the first zero
        // position ends the list, so entries after it are never written.
        for (int k = 1; k <= (dir == DIR_X ? 208 : 128); ++k) {
            const int pos = dir == DIR_X ? s.XLinePositions[k] : s.YLinePositions[k];
            if (pos == 0) break;
            rows.push_back({IntToStr(k), IntToStr(pos), dir == DIR_X ? s.XLineTexts[k] : s.YLineTexts[k]});
        }
        RowsTable(sink, Named("RigiditySheetData", st, dir), 3, rows);
    }
}

void PrintRigidityCentre(const StepId& step, const Project& p, ResultSink& sink) {
    const StoreyNo st = step.storey;
    // The centre is written in metres under .Xs/.Ys, then its pixel position on the plan under
    // .x/.y.
    Point(sink, Named("RigidityCentre", st), "Xs", "Ys", p.Score.RigidityCentre[st]);
    Point(sink, Named("RigidityCentrePx", st), p.Score.RigidityCentrePx[st]);
}

// Distances and torsion terms per line, and the dimension lines: position,
// row or column, label text and label position.
void PrintTorsionalRigidity(const StepId& step, const Project& p, ResultSink& sink) {
    using V = TorsionLineValuesType;
    const StoreyNo st = step.storey;
    LineValuesBothWays(p, sink, st, "TorsionLines", p.Score.TorsionLineValues[st], &V::XLineDistance, &V::YLineDistance,
                       &V::XLineTorsion, &V::YLineTorsion, "0.00");
    const TorsionSheetDataType& s = p.Score.TorsionSheetData[st];
    Rows ys, xs;
    // Unlike the rigidity sheet, these lists start at index 0 and run to 128 (Y) and 208 (X)
    // inclusive, again stopping at the first zero position.
    for (int k = 0; k <= 128 && s.YLinePositions[k] != 0; ++k)
        ys.push_back({IntToStr(k), IntToStr(s.YLinePositions[k]), IntToStr(s.YDimensionRows[k]), s.YLineTexts[k],
                      IntToStr(s.YLabelX[k]), IntToStr(s.YLabelY[k])});
    for (int k = 0; k <= 208 && s.XLinePositions[k] != 0; ++k)
        xs.push_back({IntToStr(k), IntToStr(s.XLinePositions[k]), IntToStr(s.XDimensionColumns[k]), s.XLineTexts[k],
                      IntToStr(s.XLabelX[k]), IntToStr(s.XLabelY[k])});
    // X is written before Y, although Y was gathered first.
    RowsTable(sink, Named("TorsionSheetData", st, DIR_X), 6, xs);
    RowsTable(sink, Named("TorsionSheetData", st, DIR_Y), 6, ys);
}

void PrintEccentricityResults(const StepId& step, const Project& p, ResultSink& sink) {
    const ScoreResults& f = p.Score;
    const StoreyNo st = step.storey;
    // The centre of gravity, the eccentric distance and the elastic radius are each written as two
    // reals, followed by one eccentricity ratio per direction.
    Point(sink, Named("GravityCentre", st), "Xg", "Yg", f.GravityCentre[st]);
    Point(sink, Named("EccentricDistance", st), "ex", "ey", f.EccentricDistance[st]);
    Point(sink, Named("ElasticRadius", st), "rex", "rey", f.ElasticRadius[st]);
    for (Direction dir : {DIR_X, DIR_Y})
        sink.Real(Named("EccentricityRatio", st, dir), f.EccentricityRatio[StoreyDirOf(st, dir)]);
}

void PrintGravityCentreTable(const StepId& step, const Project& p, ResultSink& sink) {
    const StoreyNo st = step.storey;
    // The grid name depends on the storey: StringGrid13 for the first storey and StringGrid23 for
    // any other.
    sink.Grid(st == ST_1F ? "Fes.StringGrid13" : "Fes.StringGrid23", p.Score.GravityCentreGrids[st]);
    Point(sink, Named("GravityCentrePx", st), p.Score.GravityCentrePx[st]);
}

void PrintStiffnessRatioFs(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid2", p.Score.StiffnessRatioGrid);
    PrintFactors(sink, "FsFactor", p.Score.FsFactor);
}

void PrintStoreyStrengths(const StepId&, const Project& p, ResultSink& sink) {
    // Possessed strength for each storey and direction, keyed with a dot
    // (StoreyDirResult.<storey>_<dir>).
    for (StoreyDir sd : kStoreyDirs) sink.Real(Dotted("StoreyDirResult", sd), p.Score.PossessedStrength[sd]);
}

void PrintFeTable(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid3", p.Score.FeTableGrid);
    PrintFactors(sink, "FeFactor", p.Score.FeFactor);
}

void PrintScoreTable_FloorLoad(const StepId&, const Project& p, ResultSink& sink) {
    const ScoreResults& f = p.Score;
    sink.Grid("Fes.StringGrid1", f.FloorLoadScoreGrid);
    for (StoreyDir sd : kStoreyDirs) sink.Real(Dotted("Score", sd), f.StoreyDirScore[sd]);
    // SuperstructureScore holds X at index 0, Y at 1 and the overall score at 2; the overall score
    // is written with no suffix.
    sink.Real("SuperstructureScore.X", f.SuperstructureScore[0]);
    sink.Real("SuperstructureScore.Y", f.SuperstructureScore[1]);
    sink.Real("SuperstructureScore", f.SuperstructureScore[2]);
    sink.Value("ScoreText", f.ScoreText);
}

void PrintScoreTable_Art88(const StepId&, const Project& p, ResultSink& sink) {
    sink.Grid("Fes.StringGrid5", p.Score.Art88ScoreGrid);
}
