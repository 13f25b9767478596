#include "print/print_nvalue_sheet.h"

#include <algorithm>
#include <array>

#include "nvalue/nvalue_calc.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"

using namespace plan_draw;

namespace {

// How a line's elevation is laid out, by the first letter of its name.
struct ElevationLayout {
    char letter;
    Direction dir;       // the column records of the frames along the line
    int axes;            // axes 0 .. axes - 1 along the line
    char axisLetter;     // their labels
    int levelEnd;        // end of the level lines
    // Modules along the line: sign * (position - origin) / 36, then on the
    // page at 80 units a module plus pageOffset.
    long double origin, sign;
    int pageOffset;
    std::array<std::array<int, 2>, 2> pwY;  // [first, second storey][n odd, n even]
};
constexpr ElevationLayout kLayouts[] = {
    {'Y', DIR_X, 22, 'X', 1840, 0.0L, 1.0L, 0, {{{700, 650}, {500, 450}}}},
    {'X', DIR_Y, 35, 'Y', 2880, 1260.0L, -1.0L, 160, {{{700, 750}, {500, 550}}}},
};

const ElevationLayout* LayoutOf(char letter) {
    for (const ElevationLayout& l : kLayouts)
        if (l.letter == letter) return &l;
    return nullptr;
}

// Bottom and top of the storey bands.
constexpr int kBandBottom[] = {806, 606}, kBandTop[] = {606, 406};

// Grid columns 0 .. 13 stand at 180 + 110 j for these j.
constexpr std::array<int, 14> kResultColumnSlots{0, 1, 2, 3, 4, 5, 6, 9, 12, 15, 18, 21, 25, 27};
constexpr int kFirstPageRows = 26, kFurtherPageRows = 39;

// A position along the line, taken in modules to two decimals through text.
int PageX(const PagePos& pos, const ElevationLayout& l, long double position) {
    const long double k = StrToFloat(FormatFloat("0.00", l.sign * (position - l.origin) / 36.0L));
    return static_cast<int>(Round(pos.PageScale * (80.0L * k + l.pageOffset)));
}

void DrawFrame(Canvas& c, const PagePos& pos, const ElevationLayout& l) {
    SetPen(c, clBlack, 1, PenStyle::Dot);
    SetClearBrush(c);
    for (int i = 0; i < l.axes; ++i) {
        const int x = pos.T(160 + 80 * i);
        Line(c, {x, pos.T(406)}, {x, pos.T(806)});
        Line(c, {x, pos.T(382)}, {x, pos.T(398)});
        SheetText(c, pos.T(137 + 80 * i), pos.T(332), std::string(1, l.axisLetter) + IntToStr(i), 8,
                  TextBack::Clear);
    }
    for (int y : {406, 606, 806}) Line(c, {pos.T(160), pos.T(y)}, {pos.T(l.levelEnd), pos.T(y)});
}

// Every record of the storey's table that lies on the line, however many
// the table holds.
void DrawColumns(Canvas& c, const PagePos& pos, const Project& project, const ElevationLayout& l,
                 const std::string& lineName, StoreyNo storey) {
    const int yb = pos.T(kBandBottom[storey]), yt = pos.T(kBandTop[storey]);
    int n = 0;
    for (const NValueColumnRecord& r : project.NValue.NValueColumns[StoreyDirOf(storey, l.dir)].items) {
        if (r[column_field::Line] == 0 || GridName(l.letter, r[column_field::Line]) != lineName) continue;
        const int x1 = PageX(pos, l, r[column_field::Position]);
        SetPen(c, clBlack, 4);
        Line(c, {x1, yb}, {x1, yt});
        if (r[column_field::WallEnd] > 0) {
            const int x2 = PageX(pos, l, r[column_field::WallEnd]);
            Line(c, {x1, yt}, {x2, yt});
            if (r[column_field::Opening] == 0) {
                SetPen(c, clBlack, 4, PenStyle::InsideFrame);
                SetSolidBrush(c, clGray);
                c.Rectangle(x1, yb, x2, yt);
            }
            if (r[column_field::BraceKind] == 1) Line(c, {x1, yb}, {x2, yt});
            if (r[column_field::BraceKind] == 2) Line(c, {x1, yt}, {x2, yb});
        }
        ++n;
        // The values stand on white, so a wall or brace never runs through them.
        SheetText(c, x1 - pos.T(35), pos.T(l.pwY[storey][n % 2 == 1 ? 0 : 1]), FloatToStr(r[column_field::Pw]), 8,
                  TextBack::White);
    }
}

void DrawResultRow(Canvas& c, const PagePos& pos, const TextGrid& grid, const PlacedResultRow& row) {
    const int cols = std::min<int>(grid.ColCount(), int(kResultColumnSlots.size()));
    for (int col = 0; col < cols; ++col)
        SheetText(c, pos.T(180 + 110 * kResultColumnSlots[std::size_t(col)]), row.y, grid.Cells(col, row.gridRow),
                  8, TextBack::Clear);
}

SheetFrameParams NValueSheetFrame(const std::string& itemText) {
    SheetFrameParams p;
    p.orientation = PageOrientation::Landscape;
    p.dimension = PageDimension::Width;
    p.header = kHeaderZumorinPlan3;
    p.title = SheetTitle::BySnow("診断用N値計算シート       (雪なし   " + itemText + "  )",
                                 "診断用N値計算シート       (積雪時   " + itemText + "  )");
    p.planNameClosing = "　　　　　　）";
    p.planNameX = 1500;
    p.pageLabel = "（　　　　　　　）";
    p.pageLabelX = 3000;
    return p;
}

}  // namespace

NValueSheetLine ParseNValueSheetItem(const std::string& itemText) {
    return {itemText.substr(0, itemText.find("通軸組")), itemText.empty() ? '\0' : itemText[0]};
}

void DrawNValueElevation(Canvas& c, const PagePos& pos, const Project& project,
                         const NValueSheetLine& line) {
    const ElevationLayout* layout = LayoutOf(line.letter);
    if (!layout) return;
    DrawFrame(c, pos, *layout);
    // A one-storey house leaves the upper band empty.
    const int storeys = ShownCase(project).storeys;
    if (storeys == kTwoStoreyHouse) DrawColumns(c, pos, project, *layout, line.lineName, ST_2F);
    if (IsStoreyCount(storeys)) DrawColumns(c, pos, project, *layout, line.lineName, ST_1F);
}

// Every row of the grid is scanned; a line with more rows than two pages
// hold goes on to further pages laid out like the second.
std::vector<PlacedResultRow> PlaceResultRows(const TextGrid& grid, const std::string& lineName,
                                             const PagePos& pos) {
    std::vector<PlacedResultRow> placed;
    if (grid.RowCount() == 0 || grid.ColCount() == 0) return placed;
    placed.push_back({0, 0, pos.T(900)});
    int matched = 0;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (grid.Cells(0, r) != lineName) continue;
        ++matched;
        if (matched <= kFirstPageRows) {
            placed.push_back({r, 0, pos.T(900 + 50 * matched)});
            continue;
        }
        const int later = matched - kFirstPageRows - 1;
        const int page = later / kFurtherPageRows + 1, p = later % kFurtherPageRows + 1;
        if (p == 1) placed.push_back({0, page, pos.T(280)});
        placed.push_back({r, page, pos.T(280 + 50 * p)});
    }
    return placed;
}

void PrintNValueSheet(PrintContext& context, const std::string& itemText) {
    const NValueSheetLine line = ParseNValueSheetItem(itemText);
    SheetJob job(context, NValueSheetFrame(itemText));
    Canvas& c = job.canvas();
    DrawNValueElevation(c, job.Pos(), context.project, line);
    const TextGrid& grid = context.project.NValue.ResultGrid;
    int page = 0;
    for (const PlacedResultRow& row : PlaceResultRows(grid, line.lineName, job.Pos())) {
        // A further page carries the header line only.
        if (row.page > page) {
            job.NewPage();
            page = row.page;
        }
        DrawResultRow(c, job.Pos(), grid, row);
    }
    job.End();
}
