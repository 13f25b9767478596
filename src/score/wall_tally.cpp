/*
 * Builds a storey's wall tally grid from its X and Y wall-row tables. The first grid row holds the
 * column titles. The X rows follow, then one blank separator line, then the Y rows.
 * FillWallTallyGrid sizes the grid and walks both tables, and FillLine turns each table row into
 * one grid line. FillLine writes the direction and the two axis positions, copies fixed cells and
 * fills the spec and subtotal columns when their conditions hold. Each call replaces the whole
 * grid, so nothing from an earlier fill survives.
 */
#include "score/wall_tally.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/numbers.h"

namespace {

// Indexed by grid column, so entry k is the title written to cell (k, 0); the count of 25 must
// match the grid width used in FillWallTallyGrid.
constexpr std::array<const char*, 25> kTitles = {
    "方向", "補No", "通",   "始点", "タイプ", "仕様", "壁長", "基耐", "基剛", "開口", "修耐", "金物", "基礎",
    "接係", "劣化", "劣係", "最小", "修小",   "有効", "耐力", "剛性", "耐小", "剛小", "耐計", "剛計"};

// Grid column and the wall-row cell it copies unchanged.
constexpr std::array<std::pair<int, int>, 16> kCopied = {{{4, WallRow::ElementKind},
                                                          {6, WallRow::WallLength},
                                                          {7, WallRow::BaseStrength},
                                                          {8, WallRow::BaseStiffness},
                                                          {9, WallRow::OpeningFactor},
                                                          {10, WallRow::ReducedStrength},
                                                          {11, WallRow::JointHardware},
                                                          {12, WallRow::FoundationClass},
                                                          {13, WallRow::JointFactor},
                                                          {14, WallRow::DeteriorationState},
                                                          {15, WallRow::DeteriorationFactor},
                                                          {16, WallRow::MinFactor},
                                                          {17, WallRow::ReducedMinStrength},
                                                          {18, WallRow::EffectiveLength},
                                                          {19, WallRow::WallStrength},
                                                          {20, WallRow::WallStiffness}}};

// An axis named by its letter and its grid-module number from the lower left.
std::string AxisText(const char* letter, long double modules) { return letter + FormatFloat("0.00", modules); }

// A row that holds no element ("0" in cell 1, or no position at all) stays an empty line.
void FillLine(TextGrid& grid, int gridRow, const WallRow& w, Direction dir) {
    std::int32_t x1 = 0, y1 = 0;
    // The test runs before any cell is written, so a skipped row leaves even its direction and
    // copied cells blank. A row whose X1 parses but whose Y1 does not is skipped as well.
    if (w[WallRow::X1] == "0" || !TryStrToInt(w[WallRow::X1], x1) || !TryStrToInt(w[WallRow::Y1], y1)) return;
    // Worked numbers: x1 = 144 gives (144 − 72) / 36 = 2, so "X2.00". y1 = 1188 gives (1260 −
    // 1188) / 36 = 2, so "Y2.00". The long double division keeps fractions, so x1 = 90 gives
    // "X0.50". Larger y1 gives a smaller Y number.
    const std::string xText = AxisText("X", (x1 - 72) / 36.0L), yText = AxisText("Y", (1260 - y1) / 36.0L);
    grid.Cells(0, gridRow) = dir == DIR_X ? "X" : "Y";
    // Column 2 takes the coordinate across the wall's direction and column 3 the one along it, so
    // the two axis texts swap places between X and Y rows.
    grid.Cells(2, gridRow) = dir == DIR_X ? yText : xText;
    grid.Cells(3, gridRow) = dir == DIR_X ? xText : yText;
    // These cells are copied as text with no reformatting, so the grid shows exactly what the
    // wall-row table holds.
    for (const auto& [col, cell] : kCopied) grid.Cells(col, gridRow) = w[cell];
    const std::string& kind = w[WallRow::ElementKind];
    // Exact string comparison: for these two kinds the spec column stays empty, and any other
    // kind, including an empty one, gets the spec codes.
    if (kind != "間全" && kind != "外全") grid.Cells(5, gridRow) = w[WallRow::SpecCodes];
    // Only the exact text "0" is treated as no subtotal; any other text, such as "0.0", is still
    // written.
    for (auto [col, cell] : {std::pair{21, WallRow::LineStrengthSubtotal}, std::pair{22, WallRow::LineStiffnessSubtotal}})
        if (w[cell] != "0") grid.Cells(col, gridRow) = w[cell];
}

}  // namespace

void FillWallTallyGrid(Project& p, StoreyNo st) {
    TextGrid& grid = p.WallTally.Tallies[st];
    auto countOf = [&p, st](Direction dir) {
        // Clamping keeps a negative or oversized count from sizing the grid or indexing past the
        // table. A count of −1 becomes 0, which gives an empty block that still gets its separator
        // line.
        return std::clamp<std::int32_t>(WallRowCountOf(p, StoreyDirOf(st, dir)), 0, WallRowTable::kLastRow);
    };
    const int nX = countOf(DIR_X), nY = countOf(DIR_Y);
    // Row count worked: nX = 3 and nY = 2 give 7 rows. That is the title row, three X lines, one
    // blank line and two Y lines; the last Y line is the last grid row.
    grid = TextGrid(25, nX + nY + 2, 0, 1);
    for (int col = 0; col < 25; ++col) grid.Cells(col, 0) = kTitles[col];
    int first = 1;  // grid row of table row 1
    for (Direction dir : {DIR_X, DIR_Y}) {
        const WallRowTable& rows = WallRowsOf(p, StoreyDirOf(st, dir));
        const int n = dir == DIR_X ? nX : nY;
        // Table rows are numbered from 1, so table row i lands on grid row first + i − 1.
        for (int i = 1; i <= n; ++i)
            FillLine(grid, first + i - 1, rows[i], dir);
        // The totals come from table row n, the block's last line, even when FillLine left that
        // line blank. They can therefore sit on an otherwise empty line. An empty block gets no
        // totals.
        if (n >= 1) {
            grid.Cells(23, first + n - 1) = rows[n][WallRow::StrengthTotal];
            grid.Cells(24, first + n - 1) = rows[n][WallRow::StiffnessTotal];
        }
        // Steps past the block and one separator line. With nX = 3, first goes from 1 to 5, so the
        // Y block starts at grid row 5.
        first += n + 1;
    }
}
