/*
 * Prints one storey's wall tally grid as plain text on landscape pages. WallStrengthFrame supplies
 * the frame and WallStrengthPageCount the number of pages. Each page prints grid row 0 as its
 * heading, then its own share of body rows, each placed by PrintRow through ColumnSlot.
 * PrintWallStrengthSheet opens the job, calls NewPage before every page after the first, and ends
 * the job.
 */
#include "print/print_wall_strength_sheet.h"

#include <algorithm>

#include "model/project_data.h"
#include "print/print_plan_page.h"

namespace {

// Only the first 25 grid columns print; a narrower grid prints just the columns it has.
constexpr int kColumns = 25;

SheetFrameParams WallStrengthFrame(StoreyNo storey) {
    SheetFrameParams f;
    f.orientation = PageOrientation::Landscape;
    f.dimension = PageDimension::Width;
    f.header = kHeaderZumorinPlan3;
    f.title = storey == ST_1F
                  ? SheetTitle::BySnow("1階壁耐力剛性　シート（雪なし）", "1階壁耐力剛性　シート（積雪時）")
                  : SheetTitle::BySnow("2階壁耐力剛性シート(雪なし)", "2階壁耐力剛性シート(積雪時)");
    f.titleY = 120;
    f.planNameClosing = "　　　　　　邸　）";
    f.planNameX = 1000;
    f.pageLabelX = 3000;
    return f;
}

// "タイプ" and "仕様" take two slots each: column 5 sits in slot 6 and the
// columns after it two slots on.
int ColumnSlot(int col) { return col <= 4 ? col : col == 5 ? 6 : col + 2; }

void PrintRow(Canvas& c, const PagePos& pos, const TextGrid& grid, int row, int line) {
    const int columns = std::min(kColumns, grid.ColCount());
    for (int col = 0; col < columns; ++col)
        SheetText(c, pos.T(180 + 115 * ColumnSlot(col)), pos.T(200 + 40 * line), grid.Cells(col, row), 8,
                  TextBack::Clear);
}

}  // namespace

int WallStrengthPageCount(const TextGrid& grid) {
    // Row 0 is the heading, so it is not counted as body. For 105 rows, body is 104 and (104 + 51)
    // / 52 gives 2 pages; for an empty grid, body is -1, the division gives 0, and max raises it
    // to 1.
    const int body = grid.RowCount() - 1;
    return std::max(1, (body + kWallStrengthRowsPerPage - 1) / kWallStrengthRowsPerPage);
}

void DrawWallStrengthPage(Canvas& c, const PagePos& pos, const TextGrid& grid, int page) {
    if (grid.RowCount() > 0) PrintRow(c, pos, grid, 0, 0);
    for (int line = 1; line <= kWallStrengthRowsPerPage; ++line) {
        const int row = kWallStrengthRowsPerPage * (page - 1) + line;
        if (row < grid.RowCount()) PrintRow(c, pos, grid, row, line);
    }
}

void PrintWallStrengthSheet(PrintContext& context, StoreyNo storey) {
    const TextGrid& grid = context.project.WallTally.Tallies[storey];
    SheetJob job(context, WallStrengthFrame(storey));
    const int pages = WallStrengthPageCount(grid);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) job.NewPage();
        DrawWallStrengthPage(job.canvas(), job.Pos(), grid, page);
    }
    job.End();
}
