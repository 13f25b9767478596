/*
 * Lays out the N-value result grid from the per-storey, per-direction tables and splits the
 * frame-line names into the two direction lists. FillNValueGrid chooses the blocks from the storey
 * count, sizes the grid from each block's row count, writes the title row, then copies each
 * record's result strings into its block. Columns 6 to 10 stay empty in blocks whose columns carry
 * no upper columns, and the hardware-class column stays empty where no class applies.
 */
#include "nvalue/nvalue_grid.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/run_modes.h"
#include "nvalue/nvalue_calc.h"

namespace {

constexpr int kGridCols = 14;
constexpr std::array<std::string_view, kGridCols> kTitles{
    "通", "階", "位置", "Pw1", "補正", "B1", "Pw2（補正値込）", "    B2",
    "     a", "     b", "    W", "1.96xL)x2.7", "To", "告示金物"};
// The result-row string of each grid column; columns 6 to 10 show the upper
// columns a lower column carries.
constexpr std::array<int, kGridCols> kStrings{
    result_text::Line, result_text::Storey,   result_text::Position, result_text::Pw1,       result_text::Correction,
    result_text::B1,   result_text::Pw2,      result_text::B2,       result_text::A,         result_text::B,
    result_text::W,    result_text::LoadTerm, result_text::To,       result_text::ClassName};
constexpr int kFirstCarriedCol = 6, kLastCarriedCol = 10, kClassCol = 13;

struct Block {
    StoreyNo storey;
    Direction dir;
    bool carried;  // columns 6 to 10 filled
};

}  // namespace

void FillNValueGrid(NValueResults& t, int storeyCount) {
    std::vector<Block> blocks;
    if (storeyCount == kOneStoreyHouse) blocks = {{ST_1F, DIR_X, false}, {ST_1F, DIR_Y, false}};
    else if (storeyCount == kTwoStoreyHouse)
        blocks = {{ST_2F, DIR_X, false}, {ST_1F, DIR_X, true}, {ST_2F, DIR_Y, false}, {ST_1F, DIR_Y, true}};
    else return;

    // The title row and a separator before every block but the first.
    int rowCount = int(blocks.size());
    // blocks.size() covers the title row plus one empty row before each later block. Example: two
    // storeys with 3, 4, 5 and 6 rows give 4 + 18 = 22 rows, and the last block fills rows 16 to
    // 21.
    for (const Block& b : blocks) rowCount += NValueTablesOf(t, b.storey, b.dir).rowCount;
    TextGrid& grid = t.ResultGrid;
    grid.SetColCount(kGridCols);
    grid.SetRowCount(rowCount);
    grid.SetFixed(0, 1);
    grid.Clear();
    for (int col = 0; col < kGridCols; ++col) grid.Cells(col, 0) = std::string(kTitles[std::size_t(col)]);

    int firstRow = 1;
    for (const Block& b : blocks) {
        const StoreyDirNValue sd = NValueTablesOf(t, b.storey, b.dir);
        // Records beyond kNValueRecords are not read, but their rows are still reserved, because
        // firstRow advances by the full rowCount.
        const int count = std::min<int>(sd.rowCount, kNValueRecords);
        for (int r = 1; r <= count; ++r) {
            // A record without a positive line number leaves its row empty, so grid rows stay tied
            // to record index r.
            if (!(sd.columns[r][column_field::Line] > 0)) continue;
            const NValueResultRow& row = sd.rows[r];
            const int gridRow = firstRow + r - 1;
            for (int col = 0; col < kGridCols; ++col) {
                if (!b.carried && col >= kFirstCarriedCol && col <= kLastCarriedCol) continue;
                if (col == kClassCol && !GetsHardwareClass(row)) continue;
                grid.Cells(col, gridRow) = row[kStrings[std::size_t(col)]];
            }
        }
        firstRow += sd.rowCount + 1;
    }
}

void FillFrameLineLists(NValueResults& t) {
    t.XFrameLineNames.clear();
    t.YFrameLineNames.clear();
    // The first half of FrameLineNames feeds the Y list and the second half feeds the X list.
    // Empty names are dropped and the order is kept.
    for (int i = 0; i < kFrameLineNameHalf; ++i) {
        if (const auto& y = t.FrameLineNames[kFrameLineNameHalf + i]; !y.empty()) t.XFrameLineNames.push_back(y);
        if (const auto& x = t.FrameLineNames[i]; !x.empty()) t.YFrameLineNames.push_back(x);
    }
}
