/*
 * Builds floor-magnification rows for each rectangle of each storey, then lists them in a grid
 * together with each storey's area-weighted average. BuildFloorMagnificationRows has to run first.
 * For each used floor-spec rectangle it converts the sides to metres and looks up the floor-spec
 * and brace-spec magnification texts. It then stores the sides, the magnification, the area and
 * the area times magnification as two-decimal text, with the two sums on the last row.
 * CalcAverageFloorMagnification reads those rows and counts back, lists the second storey above
 * the first for a two-storey house, and stores the averages.
 */
#include "score/floor_magnification.h"

#include <algorithm>
#include <cmath>

#include "model/project_data.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"
#include "score/score_common.h"

namespace {

// Column numbers in FloorMagRowTable are one past these values, and AreaSum and AreaMagSum are
// filled only on a storey's last row.
enum MagCell { Label = 0, Short, Long, Magnification, Area, AreaTimesMag, AreaSum, AreaMagSum };

std::string& Cell(FloorMagRowTable& rows, int row, MagCell cell) { return rows.Cells(cell + 1, row); }
const std::string& Cell(const FloorMagRowTable& rows, int row, MagCell cell) { return rows.Cells(cell + 1, row); }

// Specifications 1..11: first storey, second storey (nullptr: no value).
const char* const kFloorSpecs[11][2] = {
    {"0.24", nullptr}, {"0.24", nullptr}, {"0.26", nullptr}, {"0.00", nullptr},
    {"0.70", nullptr}, {"1.12", nullptr}, {"1.4", nullptr},  {"0.10", "0.10"},
    {"0.50", "0.50"},  {"0.20", "0.20"},  {"0.70", "0.70"},
};
// Horizontal braces 12..21.
const char* const kBraceSpecs[10] = {"0.15", "0.18", "0.24", "0.00", "0.30",
                                     "0.36", "0.48", "0.50", "0.60", "0.80"};

void BuildStorey(const RectList& rects, int storey, long double module, FloorMagRowTable& rows, std::int32_t& rowCount) {
    long double sumArea = 0, sumAreaMag = 0;
    const int count = UsedCount(rects);
    for (int i : UsedNumbers(rects)) {
        const RectRecord& r = rects[i];
        // Both lookups must succeed: a code outside 1–11, a second-storey code from 1 to 7, or a
        // brace code outside 12–21 throws ScoreInputError, leaving the rows partly written.
        const char* spec = FloorSpecMagnification(storey, r.spec);
        const char* brace = BraceSpecMagnification(r.subSpec);
        if (!spec || !brace) throw ScoreInputError();
        // Plan coordinates run 36 units per module, so a side of 72 units with a module of 0.91
        // gives 72 / 36 × 0.91 = 1.82 m.
        const long double a = std::abs(r.x1 - r.x2) / 36.0L * module;
        const long double b = std::abs(r.y1 - r.y2) / 36.0L * module;
        Cell(rows, i, Label) = "(" + IntToStr(i) + ")";
        Cell(rows, i, Short) = FormatFloat("0.00", a <= b ? a : b);
        Cell(rows, i, Long) = FormatFloat("0.00", a <= b ? b : a);
        // Values are read back from the rounded text so that area and product use the two-decimal
        // figures shown; for example, 1.82 × 2.73 = 4.9686 is stored as 4.97.
        const long double s = StrToFloat(Cell(rows, i, Short));
        const long double l = StrToFloat(Cell(rows, i, Long));
        const long double m = StrToFloat(spec) + StrToFloat(brace);
        Cell(rows, i, Magnification) = FormatFloat("0.00", m);
        Cell(rows, i, Area) = FormatFloat("0.00", l * s);
        Cell(rows, i, AreaTimesMag) = FormatFloat("0.00", m * l * s);
        // The sums add the rounded cell texts, so the totals match the listed rows.
        sumAreaMag += StrToFloat(Cell(rows, i, AreaTimesMag));
        sumArea += StrToFloat(Cell(rows, i, Area));
    }
    // The sums are written on the row numbered by the used count, which is where ListStorey reads
    // them.
    rowCount = count;
    if (count >= 1) {
        Cell(rows, count, AreaSum) = FloatToStr(sumArea);
        Cell(rows, count, AreaMagSum) = FloatToStr(sumAreaMag);
    }
}

// Lists a storey's rows from grid row `first` + 1; returns its average.
long double ListStorey(const FloorMagRowTable& rows, int count, int first, const char* storey, TextGrid& grid) {
    for (int r = 1; r <= count; ++r) {
        grid.Cells(0, first + r) = storey;
        for (int c = Label; c <= AreaTimesMag; ++c) grid.Cells(c + 1, first + r) = Cell(rows, r, MagCell(c));
    }
    // With no rows, nothing is summed and the average is 0.
    if (count < 1) return 0;
    const int last = first + count;
    // Only the storey's last listed row receives the sums and the average, in grid columns 7 to 9.
    grid.Cells(7, last) = Cell(rows, count, AreaSum);
    grid.Cells(8, last) = Cell(rows, count, AreaMagSum);
    const long double sumArea = StrToFloat(grid.Cells(7, last));
    const long double sumAreaMag = StrToFloat(grid.Cells(8, last));
    // A zero, negative or NaN total area gives an average of 0 instead of a division.
    if (!(sumArea > 0)) return 0;
    // The average is rounded to two decimals before it is both shown and returned; for example,
    // 9.94 / 4.97 gives 2.00.
    const long double average = RoundText(sumAreaMag / sumArea, "0.00");
    grid.Cells(9, last) = FormatFloat("0.00", average);
    return average;
}

}  // namespace

const char* FloorSpecMagnification(int storey, int spec) {
    // Storeys other than 1 and 2 and codes outside 1–11 give nullptr, and so do the second-storey
    // entries of codes 1–7.
    if (spec < 1 || spec > 11 || (storey != 1 && storey != 2)) return nullptr;
    return kFloorSpecs[spec - 1][storey - 1];
}

const char* BraceSpecMagnification(int subSpec) {
    return subSpec >= 12 && subSpec <= 21 ? kBraceSpecs[subSpec - 12] : nullptr;
}

void BuildFloorMagnificationRows(Project& p) {
    const long double module = ModuleLength(p.Items.gridModule);
    if (p.StoreyCount == kTwoStoreyHouse) {
        // The second storey is built before the first, so an input error here leaves the first
        // storey's rows as the earlier run left them.
        BuildStorey(RectsOf(p, RL_FloorSpec, ST_2F), 2, module, p.Score.FloorMagRows[ST_2F], p.Score.FloorMagRowCount[ST_2F]);
    } else {
        // No second storey: no second-storey rows of an earlier run stay.
        p.Score.FloorMagRows[ST_2F].Fill("0");
        p.Score.FloorMagRowCount[ST_2F] = 0;
    }
    BuildStorey(RectsOf(p, RL_FloorSpec, ST_1F), 1, module, p.Score.FloorMagRows[ST_1F], p.Score.FloorMagRowCount[ST_1F]);
}

void CalcAverageFloorMagnification(Project& p, TextGrid& grid) {
    // Counts are clamped to 0..20, so the grid never has more than 41 rows, whatever the stored
    // counts hold.
    const int count1 = std::clamp<std::int32_t>(p.Score.FloorMagRowCount[ST_1F], 0, 20);
    const int count2 = std::clamp<std::int32_t>(p.Score.FloorMagRowCount[ST_2F], 0, 20);
    grid.SetColCount(10);
    grid.SetRowCount(count1 + count2 + 1);
    grid.SetFixed(grid.FixedCols(), 1);
    // Columns 1 to 9 of all data rows are emptied, so sums and averages from an earlier listing do
    // not remain.
    EmptyCells(grid, 1, 9, 1, count1 + count2);
    const char* const header[] = {"階", "矩形No", "短辺(m)", "長辺(m)", "床倍率",
                                  "矩形面積", "面積x倍率", "面積計", "面倍計", "平均床倍率"};
    for (int c = 0; c < 10; ++c) grid.Cells(c, 0) = header[c];
    p.Score.AverageFloorMagnification[ST_1F] = 0;
    p.Score.AverageFloorMagnification[ST_2F] = 0;
    // Any other StoreyCount leaves both averages at 0, with only the header and the emptied rows
    // in the grid.
    if (p.StoreyCount == kOneStoreyHouse) {
        p.Score.AverageFloorMagnification[ST_1F] = ListStorey(p.Score.FloorMagRows[ST_1F], count1, 0, "1F", grid);
    } else if (p.StoreyCount == kTwoStoreyHouse) {
        // The second storey is listed first from grid row 1, and the first storey follows directly
        // after its count2 rows.
        p.Score.AverageFloorMagnification[ST_2F] = ListStorey(p.Score.FloorMagRows[ST_2F], count2, 0, "2F", grid);
        p.Score.AverageFloorMagnification[ST_1F] = ListStorey(p.Score.FloorMagRows[ST_1F], count1, count2, "1F", grid);
    }
}
