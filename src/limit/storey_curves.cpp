/*
 * Builds the storey load-deformation curves from the element rows of the skeleton-curve step. For
 * each direction it keeps the frame lines whose 1/200 total is positive and gives each a torsion
 * factor alpha from the project's score results. It then corrects the five strengths for torsion
 * and sums them down the lines, so the last row holds the storey curve. The frame-line and
 * storey-curve counts written to SkeletonRowCounts tell HasStoreyCurve and StoreyCurve which row
 * to read. So CalcStoreyLoadDeformation must run after the skeleton-curve step has filled its
 * element rows and counters, and before those readers.
 */
#include "limit/storey_curves.h"

#include "model/project_data.h"
#include "limit/demand_spectrum.h"
#include "limit/limit_numbers.h"
#include "platform/numbers.h"
#include "score/line_totals.h"

namespace {

// The drift angles of the torsion correction as the method writes them, and
// the widths of the segments towards the next point (the last 0.076).
constexpr std::array<long double, 5> kTheta = {0.005L, 0.008L, 0.016L, 0.03L, 0.067L};
// Each width is the gap to the next drift angle, e.g. 0.008 - 0.005 = 0.003, and TorsionCorrected
// divides by it.
constexpr std::array<long double, 5> kWidth = {0.003L, 0.008L, 0.014L, 0.037L, 0.076L};

// Frame-line row cells.
enum Cell : int { kFrameLine = 1, kAlpha = 2, kSkeleton = 3, kSixth = 8, kCorrected = 9 };
// Storey-curve row cells: the curve of the storey from cell 8.
constexpr int kCurve = 8;

// A frame-line cell times this value gives the line's coordinate c in metres, reading the module
// as millimetres.
long double ModuleMetres(std::int32_t gridModule) { return gridModule / 1000.0L; }

// Frame lines, alpha, correction and storey rows of one direction; gives the count.
int BuildDirection(Project& p, StoreyNo storey, Direction dir, bool present) {
    const StoreyDir sd = StoreyDirOf(storey, dir);
    LimitResults& L = p.Limit;
    CurveTable& lines = L.FrameLineRows[sd];
    CurveTable& curve = L.StoreyCurveRows[sd];
    // Both tables start from "0", so rows past this run's count never keep an earlier plan's
    // values.
    lines.Fill("0");
    curve.Fill("0");
    SkeletonCounts& counts = L.SkeletonRowCounts[storey];

    // Select the frame lines with strength at 1/200 rad.
    int n = 0;
    // An absent storey keeps n at 0, giving no frame lines and an empty curve.
    if (present) {
        const FrameElementTable& elements = L.FrameElementRows[sd];
        const int counter = counts[SkeletonCountIndex(dir, kElementCounter)];
        for (int r = 1; r <= counter; ++r) {
            // Cell 12 is the first line-strength column of the element rows. Only the last row of
            // each frame line keeps a nonzero total there, so each line gives one row, and zeroed
            // rows and "-1" padding are skipped.
            if (!(StrToFloat(elements.Cells(12, r)) > 0)) continue;
            ++n;
            lines.Cells(kFrameLine, n) = elements.Cells(1, r);
            for (int d = 0; d < kDriftCount; ++d) lines.Cells(kSkeleton + d, n) = elements.Cells(12 + d, r);
        }
    }
    counts[SkeletonCountIndex(dir, kFrameLineCount)] = n;

    // Torsion factor; without torsional rigidity no line is corrected.
    const ScoreResults& f = p.Score;
    const TorsionLineValuesType& torsion = f.TorsionLineValues[storey];
    // alpha = 1 + K e (c - cs) / Kr, e.g. K = 10, e = 0.5, c - cs = 2 and Kr = 20 give 1 + 10/20 =
    // 1.50.
    const long double Kr = torsion.XLineTorsion[kLineTotalX] + torsion.YLineTorsion[kLineTotalY];
    const long double K = f.LineStiffness[sd][dir == DIR_X ? kLineTotalX : kLineTotalY];
    const long double e = dir == DIR_X ? f.EccentricDistance[storey].y : f.EccentricDistance[storey].x;
    const long double cs = dir == DIR_X ? f.RigidityCentre[storey].y : f.RigidityCentre[storey].x;
    for (int i = 1; i <= n; ++i) {
        if (!(Kr > 0)) {
            lines.Cells(kAlpha, i) = "1.00";
            continue;
        }
        const long double c = StrToFloat(lines.Cells(kFrameLine, i)) * ModuleMetres(p.Items.gridModule);
        const std::string alpha = FormatFloat("0.00", 1 + K * e * (c - cs) / Kr);
        // The correction divides by alpha.
        lines.Cells(kAlpha, i) = alpha == "0.00" ? kUndefinedText : alpha;
    }

    for (int i = 1; i <= n; ++i) {
        std::array<long double, 5> q{};
        for (int d = 0; d < kDriftCount; ++d) q[d] = StrToFloat(lines.Cells(kSkeleton + d, i));
        // The sixth point extends the line past 1/15 as 2 q5 - q4, e.g. q4 = 10 and q5 = 12 give
        // 14.00.
        const long double q6 = R(2 * q[4] - q[3], "0.00");
        lines.Cells(kSixth, i) = FormatFloat("0.00", q6);
        const long double alpha = ReadCell(lines.Cells(kAlpha, i));
        // A factor of exactly 1, including a "1.00" from a zero eccentricity or from missing
        // torsional rigidity, copies the strengths unchanged.
        if (alpha == 1) {
            for (int d = 0; d < kDriftCount; ++d) lines.Cells(kCorrected + d, i) = lines.Cells(kSkeleton + d, i);
            continue;
        }
        const auto corrected = TorsionCorrected(q, q6, alpha);
        for (int d = 0; d < kDriftCount; ++d) lines.Cells(kCorrected + d, i) = Shown("0.00", corrected[d]);
    }

    for (int i = 1; i <= n; ++i) {
        // Cells 0 to 2 are copied from the frame-line row, so the direction cell stays "0". The
        // corrected strengths fill cells 3 to 7 and again cells 8 to 12, where the running sums
        // start.
        for (int c = 0; c <= 2; ++c) curve.Cells(c, i) = lines.Cells(c, i);
        for (int d = 0; d < kDriftCount; ++d) {
            curve.Cells(3 + d, i) = lines.Cells(kCorrected + d, i);
            curve.Cells(kCurve + d, i) = curve.Cells(3 + d, i);
        }
    }
    counts[SkeletonCountIndex(dir, kStoreyCurveCount)] = n;
    // Each row adds the row above, then every row but the last is blanked, so only row n holds the
    // storey totals that StoreyCurve reads.
    for (int i = 2; i <= n; ++i)
        for (int c = kCurve; c < kCurve + kDriftCount; ++c)
            curve.Cells(c, i) = Shown("0.00", ReadCell(curve.Cells(c, i)) + ReadCell(curve.Cells(c, i - 1)));
    for (int i = 1; i <= n - 1; ++i)
        for (int c = kCurve; c < kCurve + kDriftCount; ++c) curve.Cells(c, i) = "";
    return n;
}

void FillCurveGrid(Project& p, StoreyNo storey, const std::array<int, 2>& counts) {
    LimitResults& L = p.Limit;
    TextGrid& grid = L.LoadDeformationCurves[storey];
    grid = TextGrid(13, counts[0] + counts[1] + 2, 0, 1);
    const char* const headings[13] = {"方向", "構面", "α", "1/200", "1/120", "1/60", "1/30",
                                      "1/15", "1/200", "1/120", "1/60", "1/30", "1/15"};
    for (int c = 0; c < 13; ++c) grid.Cells(c, 0) = headings[c];
    int row = 1;
    for (Direction dir : {DIR_X, DIR_Y}) {
        const StoreyDir sd = StoreyDirOf(storey, dir);
        const CurveTable& curve = L.StoreyCurveRows[sd];
        // The row counter runs on across both directions, so the Y lines follow the X lines under
        // one heading row.
        for (int i = 1; i <= counts[dir]; ++i, ++row) {
            grid.Cells(0, row) = dir == DIR_X ? "X" : "Y";
            grid.Cells(1, row) = (dir == DIR_X ? "Y" : "X") + curve.Cells(1, i);
            for (int c = 2; c <= 12; ++c) grid.Cells(c, row) = curve.Cells(c, i);
            // A run without damping devices keeps the storey strengths for
            // the runs with devices.
            if (p.Damping == DampingMode::Without && !curve.Cells(9, i).empty()) {
                p.Kept.StoreyQ120[sd] = ReadCell(curve.Cells(9, i));
                p.Kept.StoreyQ30[sd] = ReadCell(curve.Cells(11, i));
            }
        }
    }
}

void BuildStorey(Project& p, StoreyNo storey, bool present) {
    std::array<int, 2> counts{};
    // Both directions are built first, because the grid is sized from both counts.
    for (Direction dir : {DIR_X, DIR_Y}) counts[dir] = BuildDirection(p, storey, dir, present);
    FillCurveGrid(p, storey, counts);
}

}  // namespace

std::array<long double, 5> TorsionCorrected(const std::array<long double, 5>& q, long double q6, long double alpha) {
    std::array<long double, 5> out{};
    for (int k = 0; k < kDriftCount; ++k) {
        const long double next = k + 1 < kDriftCount ? q[k + 1] : q6;
        // E.g. k = 0, alpha = 2: (0.005 - 0.0025) / 0.003 = 0.833, so q0 = 4 and q1 = 7 give 4 + 3
        // × 0.833 = 6.50.
        out[k] = q[k] + (next - q[k]) * (kTheta[k] - Div(kTheta[k], alpha)) / kWidth[k];
    }
    return out;
}

bool HasStoreyCurve(const Project& p, StoreyNo storey, Direction dir) {
    const int n = p.Limit.SkeletonRowCounts[storey][SkeletonCountIndex(dir, kStoreyCurveCount)];
    // Reads the frame-line cell of the row that the storey-curve counter names.
    return ReadCell(p.Limit.StoreyCurveRows[StoreyDirOf(storey, dir)].Cells(1, n)) > -1;
}

std::array<long double, 5> StoreyCurve(const Project& p, StoreyNo storey, Direction dir) {
    const StoreyDir sd = StoreyDirOf(storey, dir);
    const int n = p.Limit.SkeletonRowCounts[storey][SkeletonCountIndex(dir, kStoreyCurveCount)];
    const CurveTable& curve = p.Limit.StoreyCurveRows[sd];
    std::array<long double, 5> q{};
    // Without a curve all five strengths are zero.
    if (!HasStoreyCurve(p, storey, dir)) return q;
    for (int d = 0; d < kDriftCount; ++d) q[d] = ReadCell(curve.Cells(kCurve + d, n));
    return q;
}

void CalcStoreyLoadDeformation(Project& p, StoreyNo storey) {
    // An invalid storey count leaves every table, grid and kept value as it was.
    if (!IsStoreyCount(p.StoreyCount)) return;
    // The first storey is built whenever the count is valid, the second only for a two-storey
    // house. For a one-storey house the second storey is rebuilt with no lines, so its counts are
    // 0 and its grid shows only headings.
    BuildStorey(p, storey, storey == ST_1F || p.StoreyCount == kTwoStoreyHouse);
    if (storey == ST_1F && p.StoreyCount == kOneStoreyHouse) BuildStorey(p, ST_2F, false);
}
