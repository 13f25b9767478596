#include "limit/skeleton_curves.h"

#include <algorithm>
#include <vector>

#include "model/project_data.h"
#include "limit/demand_spectrum.h"
#include "platform/numbers.h"

namespace {

// Element codes in the order of the rows of the element skeleton table.
constexpr const char* kCodes[] = {"T1", "T2", "T3", "T4", "R1", "R2", "R3", "R4", "R5", "R6", "M1", "S3",
                                  "P1", "P2", "P3", "L1", "G1", "G2", "G3", "U1", "U2", "U3", "U4", "U5",
                                  "U6", "U7", "U8", "U9", "D1", "D2", "D3", "D4", "D5", "D6"};
constexpr int kFirstReducedRow = 11;  // braces and clay walls come before
constexpr int kFirstDeviceRow = 29;

// Frame wall-row and element-row cells.
enum Cell : int {
    kDirection = 0, kFrameLine = 1, kCode = 2, kKind = 3, kLength = 4, kOpening = 5, kMin = 6,
    kElementStrength = 7, kLineStrength = 12,
};

// What differs between the storeys: the code positions read with the full
// set and with the reduced set, and whether a device row shows "1.0" as its
// effective length (first storey, X direction only).
struct StoreyRules {
    std::vector<int> fullPositions, reducedPositions;
};
StoreyRules RulesOf(StoreyNo storey) {
    if (storey == ST_1F) return {{1, 3}, {5, 7}};
    return {{1, 3}, {5}};
}
// The row of the element skeleton table of a two-letter element code, 0 for
// a text that is no code of the set ("full": all 34, else the 24 without
// braces and clay walls).
int SkeletonTableRow(const std::string& code, bool full) {
    for (int row = full ? 1 : kFirstReducedRow; row <= kFirstDeviceRow + 5; ++row)
        if (code == kCodes[row - 1]) return row;
    return 0;
}

bool DeviceShowsUnitLength(StoreyNo storey, Direction dir) { return storey == ST_1F && dir == DIR_X; }

bool StoreyPresent(const Project& p, StoreyNo storey) {
    return storey == ST_1F ? IsStoreyCount(p.StoreyCount) : p.StoreyCount == kTwoStoreyHouse;
}

void BuildDirection(Project& p, StoreyNo storey, Direction dir, int wallRowCount) {
    const StoreyDir sd = StoreyDirOf(storey, dir);
    const WallRowTable& walls = WallRowsOf(p, sd);
    FrameWallTable& frame = p.Limit.FrameWallRows[sd];
    FrameElementTable& elements = p.Limit.FrameElementRows[sd];
    SkeletonCounts& counts = p.Limit.SkeletonRowCounts[storey];
    const char* direction = dir == DIR_X ? "X" : "Y";

    // 1. Copy the wall rows; a row whose Y1 reads "0" is passed over.
    for (int r = 1; r <= wallRowCount; ++r) {
        const WallRow& w = walls[r];
        if (w[WallRow::Y1] == "0") continue;
        const int line = dir == DIR_X ? 1260 - StrToInt(w[WallRow::Y1]) : StrToInt(w[WallRow::X1]) - 72;
        frame.Cells(kDirection, r) = direction;
        frame.Cells(kFrameLine, r) = FormatFloat("0.00", line / 36.0L);
        frame.Cells(kCode, r) = w[WallRow::SpecCodes];
        frame.Cells(kKind, r) = w[WallRow::ElementKind];
        frame.Cells(kLength, r) = w[WallRow::EffectiveLength];
        frame.Cells(kOpening, r) = w[WallRow::OpeningFactor];
        frame.Cells(kMin, r) = w[WallRow::MinFactor];
    }
    counts[SkeletonCountIndex(dir, kWallRowCount)] = wallRowCount;

    // 2. One element row per code, pass by pass over the code positions.
    const StoreyRules rules = RulesOf(storey);
    int counter = 1;
    auto pass = [&](int position, bool full) {
        for (int r = 1; r <= wallRowCount; ++r) {
            const std::string& codes = frame.Cells(kCode, r);
            const std::string code =
                codes.size() >= std::size_t(position) ? codes.substr(position - 1, 2) : std::string();
            if (SkeletonTableRow(code, full) == 0) continue;
            elements.Cells(kDirection, counter) = frame.Cells(kDirection, r);
            elements.Cells(kFrameLine, counter) = frame.Cells(kFrameLine, r);
            elements.Cells(kCode, counter) = code;
            for (int c = kKind; c <= kMin; ++c) elements.Cells(c, counter) = frame.Cells(c, r);
            ++counter;
        }
    };
    for (int position : rules.fullPositions) pass(position, true);
    for (int position : rules.reducedPositions) pass(position, false);
    counts[SkeletonCountIndex(dir, kElementCounter)] = counter;

    // 3. By frame line, highest first, the end row (-1) included.
    const std::vector<long double> keys = SortElementRowsByFrameLine(elements, counter);

    // 4.-5. Element strengths at the five drift angles, copied as the first
    // partial line sums.
    for (int r = 1; r <= counter; ++r) {
        const int row = SkeletonTableRow(elements.Cells(kCode, r), true);
        if (row == 0) continue;
        const long double e = StrToFloat(elements.Cells(kLength, r));
        const long double o = StrToFloat(elements.Cells(kOpening, r));
        const long double m = StrToFloat(elements.Cells(kMin, r));
        const bool device = row >= kFirstDeviceRow;
        for (int d = 1; d <= kDriftCount; ++d) {
            const long double s = StrToFloat(p.ElementSkeletonTable.Cells(d, row));
            // A device is counted per piece, never by length.
            const long double strength = device ? s * m : s * e * o * m;
            elements.Cells(kElementStrength + d - 1, r) = FormatFloat("0.00", strength);
        }
        if (device && DeviceShowsUnitLength(storey, dir)) elements.Cells(kLength, r) = "1.0";
    }
    for (int r = 1; r <= counter; ++r)
        for (int d = 0; d < kDriftCount; ++d) elements.Cells(kLineStrength + d, r) = elements.Cells(kElementStrength + d, r);

    // 6. Running sums down each frame line; 7. only its last row keeps the total.
    for (int r = 2; r <= counter; ++r)
        if (keys[r] == keys[r - 1])
            for (int d = 0; d < kDriftCount; ++d)
                elements.Cells(kLineStrength + d, r) = FormatFloat(
                    "0.00", StrToFloat(elements.Cells(kLineStrength + d, r)) + StrToFloat(elements.Cells(kLineStrength + d, r - 1)));
    for (int r = 1; r <= counter - 1; ++r)
        if (keys[r] == keys[r + 1] && keys[r] > -1)
            for (int d = 0; d < kDriftCount; ++d) elements.Cells(kLineStrength + d, r) = "0";
}

void FillSkeletonGrid(Project& p, StoreyNo storey) {
    LimitResults& L = p.Limit;
    TextGrid& grid = L.SkeletonCurves[storey];
    const int xCounter = L.SkeletonRowCounts[storey][SkeletonCountIndex(DIR_X, kElementCounter)];
    const int yCounter = L.SkeletonRowCounts[storey][SkeletonCountIndex(DIR_Y, kElementCounter)];
    grid = TextGrid(17, xCounter + yCounter + 1, 0, 1);
    const char* const headings[17] = {"方向", "構面", "仕様", "タイプ", "有効長", "開口", "低減", "1/200", "1/120",
                                      "1/60", "1/30", "1/15", "1/200", "1/120", "1/60", "1/30", "1/15"};
    for (int c = 0; c < 17; ++c) grid.Cells(c, 0) = headings[c];
    int row = 1;
    for (Direction dir : {DIR_X, DIR_Y}) {
        const FrameElementTable& elements = L.FrameElementRows[StoreyDirOf(storey, dir)];
        const int counter = dir == DIR_X ? xCounter : yCounter;
        // X frames stand on the axes Y.., Y frames on the axes X...
        const char* axis = dir == DIR_X ? "Y" : "X";
        for (int r = 1; r <= counter; ++r) {
            if (!(StrToFloat(elements.Cells(kFrameLine, r)) > -1)) continue;
            grid.Cells(0, row) = elements.Cells(kDirection, r);
            grid.Cells(1, row) = axis + elements.Cells(kFrameLine, r);
            for (int c = 2; c <= 16; ++c) grid.Cells(c, row) = elements.Cells(c, r);
            ++row;
        }
    }
    for (int r = 1; r <= xCounter + yCounter; ++r)
        for (int c = 12; c <= 16; ++c)
            if (grid.Cells(c, r) == "0") grid.Cells(c, r) = "";
}

void BuildStorey(Project& p, StoreyNo storey) {
    LimitResults& L = p.Limit;
    for (Direction dir : {DIR_X, DIR_Y}) {
        L.FrameWallRows[StoreyDirOf(storey, dir)].Fill("0");
        L.FrameElementRows[StoreyDirOf(storey, dir)].Fill("-1");
    }
    for (Direction dir : {DIR_X, DIR_Y})
        for (SkeletonCount which : {kWallRowCount, kElementCounter})
            L.SkeletonRowCounts[storey][SkeletonCountIndex(dir, which)] = 0;
    const bool present = StoreyPresent(p, storey);
    if (!present && storey == ST_1F) return;
    for (Direction dir : {DIR_X, DIR_Y})
        BuildDirection(p, storey, dir, present ? WallRowCountOf(p, StoreyDirOf(storey, dir)) : 0);
    FillSkeletonGrid(p, storey);
}

}  // namespace

std::vector<long double> SortElementRowsByFrameLine(FrameElementTable& elements, int counter) {
    // The exchange runs over the keys and row numbers; the rows then move once.
    std::vector<long double> keys(counter + 1);
    std::vector<int> rowAt(counter + 1);
    for (int r = 1; r <= counter; ++r) {
        keys[r] = StrToFloat(elements.Cells(kFrameLine, r));
        rowAt[r] = r;
    }
    for (int i = 1; i <= counter - 1; ++i)
        for (int j = i + 1; j <= counter; ++j)
            if (keys[j] > keys[i]) {
                std::swap(keys[i], keys[j]);
                std::swap(rowAt[i], rowAt[j]);
            }
    std::vector<FrameElementTable::Row> sorted;
    sorted.reserve(counter);
    for (int r = 1; r <= counter; ++r) sorted.push_back(std::move(elements.rows[rowAt[r]]));
    for (int r = 1; r <= counter; ++r) elements.rows[r] = std::move(sorted[r - 1]);
    return keys;
}

void CalcFrameSkeletonCurves(Project& p, StoreyNo storey) {
    BuildStorey(p, storey);
    if (storey == ST_1F && p.StoreyCount == kOneStoreyHouse) BuildStorey(p, ST_2F);
}
