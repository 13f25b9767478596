/*
 * Builds the limit-strength sheets from the texts of the limit-strength results. Each Print
 * function opens a SheetJob with its frame and has a Draw function assemble a list of TableSteps:
 * ruled lines, fixed texts and ranges of grid cells, all in sheet units. It hands that list and
 * the results to DrawTableSteps, then ends the job. The skeleton and load-deformation sheets share
 * one layout type and may run to several pages, split by PageGridRows; the response and damping
 * sheets fit on one page. Every title passes through LimitTitle, so the snow title is derived from
 * the no-snow one.
 */
#include "print/print_limit_sheets.h"

#include <algorithm>
#include <vector>

#include "model/project_data.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"
#include "print/print_score_table.h"

namespace {

using Lines = std::vector<std::array<int, 4>>;

// Takes a by value and appends b, so one TableRules can carry horizontal and vertical rules
// together.
Lines Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

constexpr int kRowsPerPage = 31;

// Every limit-strength sheet names its load case in its title: the snow
// case prints the no-snow title with "雪なし" replaced by "積雪時".
SheetTitle LimitTitle(const std::string& noSnow) {
    // Only the first 雪なし is replaced. Every title passed here contains it; a title without it
    // would leave find at npos, which replace rejects with std::out_of_range.
    std::string snow = noSnow;
    const std::string from = "雪なし";
    snow.replace(snow.find(from), from.size(), "積雪時");
    return SheetTitle::BySnow(noSnow, snow);
}

std::string StoreyDigit(StoreyNo storey) { return storey == ST_1F ? "1" : "2"; }

// The layout of a storey's grid sheet: its columns, the split of the
// group-label band and the group labels over the drift-angle columns.
struct GridSheetLayout {
    // lastCol is the last grid column drawn, and colStep spaces the columns from kColX0. bandStart
    // and bandSplit bound and divide the group-label band, which ends at 3370. The two Col fields
    // give the columns whose places the group labels take.
    int lastCol, colStep;
    int bandStart, bandSplit;
    const char* title;        // after the storey digit
    const char* firstGroup;
    const char* secondGroup;  // after the storey digit when storeyInSecondGroup
    bool storeyInSecondGroup;
    int firstGroupCol, secondGroupCol;
};
// Skeleton: columns 0..16 at 180 + 190 c, labels at 1890 and 2840, band rules at 1450 and 2400.
// Load-deformation: columns 0..12 at 180 + 250 c, labels at 1430 and 2680, band rules at 870 and
// 2120.
constexpr GridSheetLayout kSkeleton{16, 190, 1450, 2400, "階の骨格曲線（雪なし）", "要素の骨格曲線",
                                    "構面の骨格曲線", false, 9, 14};
constexpr GridSheetLayout kLoadDeformation{12, 250, 870, 2120, "階の荷重変形曲線（雪なし）", "ねじれ補正",
                                           "階の荷重変形曲線（X,Y方向)", true, 5, 10};

const GridSheetLayout& LayoutOf(LimitGridSheet sheet) {
    return sheet == LimitGridSheet::SkeletonCurves ? kSkeleton : kLoadDeformation;
}

GridInTable<LimitResults> GridMember(LimitGridSheet sheet, StoreyNo storey) {
    if (sheet == LimitGridSheet::SkeletonCurves) return {&LimitResults::SkeletonCurves, storey};
    return {&LimitResults::LoadDeformationCurves, storey};
}

GridInTable<LimitResults> ByDirection(Table<TextGrid, DIR_X, DIR_Y> LimitResults::*grids, Direction dir) {
    return {grids, dir};
}

// The title row's cells sit at y 300, and the body rows follow 60 apart from 360.
constexpr int kColX0 = 180, kRowY0 = 300, kRowStep = 60;

}  // namespace

std::vector<GridSheetPage> PageGridRows(int rowCount) {
    // Row 0 is the title row and is drawn on every page, so only rows 1..rowCount-1 are split into
    // pages; an empty or one-row grid gives n = 0.
    const int n = std::max(0, rowCount - 1);
    std::vector<GridSheetPage> pages;
    // The pages.empty() test yields one page even for n = 0, namely {1, 1, 0}. With 40 rows, n =
    // 39 gives {1, 1, 31} and {2, 32, 39}; with 32 rows, n = 31 fits one page exactly.
    for (int first = 1; first <= n || pages.empty(); first += kRowsPerPage)
        pages.push_back({int(pages.size()) + 1, first, std::min(n, first + kRowsPerPage - 1)});
    return pages;
}

std::string GridSheetPageLabel(LimitGridSheet sheet, StoreyNo storey, int page) {
    // Load-deformation pages all carry a blank label. A skeleton page carries its storey and page
    // number, for example 骨-2 on the second page.
    if (sheet == LimitGridSheet::LoadDeformationCurves) return "（　　　　　　　）";
    return std::string("（　") + (storey == ST_1F ? "１" : "2") + "F骨-" + IntToStr(page) + "　）";
}

SheetFrameParams LimitGridSheetFrame(LimitGridSheet sheet, StoreyNo storey) {
    SheetFrameParams p;
    p.orientation = PageOrientation::Landscape;
    p.dimension = PageDimension::Width;
    p.header = kHeaderZumorinPlan3;
    p.title = LimitTitle(StoreyDigit(storey) + LayoutOf(sheet).title);
    p.titleY = 120;
    p.planNameClosing = "　　　　　　邸　）";
    p.planNameX = 1000;
    // The frame writes only page 1's label; PrintLimitGridSheet writes the labels of the further
    // pages.
    p.pageLabel = GridSheetPageLabel(sheet, storey, 1);
    p.pageLabelX = 3000;
    return p;
}

const TextGrid& LimitGridOf(const LimitResults& results, LimitGridSheet sheet, StoreyNo storey) {
    const GridInTable<LimitResults> grid = GridMember(sheet, storey);
    return (results.*grid.table)[grid.key];
}

void DrawGridSheetPage(Canvas& c, const PagePos& pos, const LimitResults& results, LimitGridSheet sheet,
                       StoreyNo storey, const GridSheetPage& page) {
    const GridSheetLayout& l = LayoutOf(sheet);
    const auto grid = GridMember(sheet, storey);
    const TableAxis x{{}, kColX0, l.colStep};
    const std::string second = l.storeyInSecondGroup ? StoreyDigit(storey) + l.secondGroup : l.secondGroup;
    const int s = l.bandStart, m = l.bandSplit;
    // Title cells and body rows share the column axis. Body rows start at 360, so 31 rows of 60
    // end at 2220, the bottom rule. The rules at 290 and 350 frame the title row, and the one at
    // 230 closes the group band from bandStart to 3370.
    const std::vector<TableStep> steps = {
        TableCells{grid, 0, l.lastCol, 0, 0, x, {{}, kRowY0, kRowStep}},
        TableCells{grid, 0, l.lastCol, page.firstRow, page.lastRow, x, {{}, kRowY0 + kRowStep, kRowStep}},
        TableText{{kColX0 + l.colStep * l.firstGroupCol, -100}, {kRowY0, -60}, l.firstGroup},
        TableText{{kColX0 + l.colStep * l.secondGroupCol, -160}, {kRowY0, -60}, second},
        TableRules{1,
                   {{120, 290, 120, 2220},
                    {s, 230, s, 2220},
                    {m, 230, m, 2220},
                    {3370, 230, 3370, 2220},
                    {s, 230, 3370, 230},
                    {120, 290, 3370, 290},
                    {120, 350, 3370, 350},
                    {120, 2220, 3370, 2220}}},
    };
    DrawTableSteps(c, pos, results, steps);
}

void PrintLimitGridSheet(PrintContext& context, LimitGridSheet sheet, StoreyNo storey) {
    const LimitResults& results = context.project.Limit;
    SheetJob job(context, LimitGridSheetFrame(sheet, storey));
    Canvas& c = job.canvas();
    for (const GridSheetPage& page : PageGridRows(LimitGridOf(results, sheet, storey).RowCount())) {
        // A further page repeats the header line and carries its own label.
        if (page.number > 1) {
            job.NewPage();
            // The label goes at the frame's pageLabelX 3000 and titleY 120, where page 1 has its
            // label.
            SheetText(c, job.Pos().T(3000), job.Pos().T(120), GridSheetPageLabel(sheet, storey, page.number), 10,
                      TextBack::Clear);
        }
        DrawGridSheetPage(c, job.Pos(), results, sheet, storey, page);
    }
    job.End();
}

namespace {

// Column position X(c) = 460 + 403 c; row position Y(k) = 500 + rowStep k.
constexpr int kRespX0 = 460, kRespColStep = 403, kRespY0 = 500, kValueOffset = 280;

// The frame of the portrait response sheets.
SheetFrameParams ResponseFrame(const std::string& noSnowTitle) {
    SheetFrameParams p;
    p.orientation = PageOrientation::Portrait;
    p.dimension = PageDimension::Width;
    p.header = kHeaderZumorinPlan2;
    p.title = LimitTitle(noSnowTitle);
    p.titleY = 180;
    p.planNameClosing = "　　　　　 　邸　）";
    p.planNameX = 1400;
    p.pageLabel = "（　　　　　　　）";
    p.pageLabelX = 2600;
    return p;
}

// The table of 20 quantities (one storey) or 31 (two storeys): the names and
// the value columns 1/120, 1/60, 1/30 and 1/15, the 1/200 column left out.
std::vector<TableStep> ResponseTableSteps(const TableGrid& grid, Direction dir, int rowStep, int horizontalRules,
                                          int verticalEnd) {
    // The horizontal rules run from 470, rowStep apart, across 360..3160, with verticals down to
    // verticalEnd. Names fill column 0 at 460. Grid column 1 is skipped, and columns 2..5 go to
    // 1266, 1669, 2072 and 2475. The first value sits at 1266 + 280 = 1546, which leaves 204 units
    // before the rule at 1750.
    const TableAxis y{{}, kRespY0, rowStep};
    return {
        TableRules{2, Join(HorizontalRules(Spaced(470, rowStep, horizontalRules), 360, 3160),
                           VerticalRules(std::vector<int>{360, 1280, 1750, 2220, 2690, 3160}, 470, verticalEnd))},
        TableText{{kRespX0}, {kRespY0, -100}, dir == DIR_X ? "X方向" : "Y方向"},
        TableCells{grid, 0, 0, 0, -1, {{}, kRespX0, kRespColStep}, y},
        // The values share a size that fits the narrowest of their columns,
        // the first, between its place and the rule at 1750.
        TableCells{grid, 2, 5, 0, -1, {{}, kRespX0 + 2 * kRespColStep, kRespColStep}, y, 10,
                   kValueOffset, 1750 - (kRespX0 + 2 * kRespColStep + kValueOffset)},
    };
}

}  // namespace

SheetFrameParams ResponseSheetFrame(int storeys, Direction dir) {
    const std::string d = DirectionSuffix(dir);
    return ResponseFrame(storeys == kOneStoreyHouse ? "制震なし応答（平屋" + d + "方向・雪なし) "
                                                    : "応答計算（２階建" + d + "方向・雪なし) ");
}

void DrawResponseBody(Canvas& c, const PagePos& pos, const LimitResults& results, int storeys, Direction dir) {
    const bool x = dir == DIR_X;
    if (storeys == kOneStoreyHouse) {
        // One storey: 22 rules 120 apart from 470 end at 470 + 21 * 120 = 2990, the verticalEnd,
        // so the table holds 21 rows.
        std::vector<TableStep> steps =
            ResponseTableSteps(ByDirection(&LimitResults::OneStoreyResponse, dir), dir, 120, 22, 2990);
        // The score box and the score line at Y(22) + 10.
        const TablePos y{kRespY0 + 120 * 22, 10};
        // The score box is one row, 3110..3230, split into cells at 2220 and 2690 between 1750 and
        // 3160. The score at X(5) = 2475 falls in its second cell and the verdict at X(6) = 2878
        // in its third.
        steps.push_back(TableRules{2, Join(HorizontalRules(std::vector<int>{3110, 3230}, 1750, 3160),
                                           VerticalRules(std::vector<int>{1750, 2220, 2690, 3160}, 3110, 3230))});
        steps.push_back(TableText{{kRespX0 + kRespColStep * 3, 200}, y, x ? "評点X方向" : "評点Y方向"});
        steps.push_back(TableText{{kRespX0 + kRespColStep * 5}, y, results.OneStoreyScore[dir].Score});
        steps.push_back(TableText{{kRespX0 + kRespColStep * 6}, y, results.OneStoreyScore[dir].Verdict});
        DrawTableSteps(c, pos, results, steps);
        return;
    }
    // The grids as the score window shows them: after a run with damping
    // devices, the rows that run wrote and no storey check.
    std::vector<TableStep> steps =
        ResponseTableSteps(ByDirection(&LimitResults::TwoStoreyResponse, dir), dir, 110, 37, 3990);
    // The storey check, second storey above first, in rows Y(33) to Y(35).
    steps.push_back(TableRules{2, VerticalRules(Spaced(360, 350, 9), 4100, 4430)});
    // Two storeys: 37 rules 110 apart reach 470 + 36 * 110 = 4430. They span the main table, whose
    // columns stop at 3990, and the check rows. The check's nine verticals stand 350 apart from
    // 360 to 3160, and its cells sit at 460 + 350 c from Y(33) = 4130.
    steps.push_back(TableCells{ByDirection(&LimitResults::TwoStoreyChecks, dir), 0, 7, 0, -1, {{}, kRespX0, 350},
                               {{}, kRespY0 + 110 * 33, 110}});
    DrawTableSteps(c, pos, results, steps);
}

void PrintResponseSheet(PrintContext& context, int storeys, Direction dir) {
    SheetJob job(context, ResponseSheetFrame(storeys, dir));
    DrawResponseBody(job.canvas(), job.Pos(), context.project.Limit, storeys, dir);
    job.End();
}

namespace {

// Row position Y(k) = 500 + 110 k of the damping sheets.
constexpr int DampY(int k) { return 500 + 110 * k; }

// One direction's half of the one-storey damping sheet.
struct DampedHalf {
    Direction dir;
    // left and right bound the half's tables, and responseMid is the rule between the response
    // names and their values.
    int left, right, responseMid;
    int labelX, nameX;  // response label and names; values 700 further right
    int deviceLabelX, deviceLeft, deviceMid, deviceNameX;  // device values 525 further right
    int scoreLabelX;
    TablePos scoreX, verdictX;
};
// The X half spans 360..1290 and the Y half 1600..2530. The score box rules stand 310 apart from
// left, so the X half's score at 775 and verdict at 1075 fall in its cells 670..980 and 980..1290.
const DampedHalf kDampedHalves[] = {
    {DIR_X, 360, 1290, 1105, 360, 420, 390, 360, 870, 400, 400, {775}, {1075}},
    {DIR_Y, 1600, 2530, 2345, 1600, 1680, 1680, 1605, 2130, 1650, 1650, {1950, 40}, {2250, 60}},
};

void AddDampedHalf(std::vector<TableStep>& steps, const LimitResults& results, const DampedHalf& h) {
    const std::string d = DirectionSuffix(h.dir);
    // DampY(k) - 30 is the rule above row k. The 31 horizontal rules run from 470 to 3770, the
    // bottom of row 29. The device table takes rows 0..6, down to 1240, and the response table
    // takes rows 8..29, from 1350.
    const int top = DampY(0) - 30, responseTop = DampY(8) - 30, bottom = DampY(30) - 30;
    const int deviceBottom = DampY(7) - 30;
    // Response values stand 700 right of the names, limited to right - nameX - 700: 170 units in
    // the X half and 150 in the Y half.
    const std::vector<TableStep> half = {
        TableRules{2, Join(HorizontalRules(Spaced(top, 110, 31), h.left, h.right),
                           VerticalRules(std::vector<int>{h.left, h.responseMid, h.right}, responseTop, bottom))},
        TableText{{h.labelX}, {DampY(8), -100}, "[耐力壁+制震]・" + d + "方向"},
        TableCells{ByDirection(&LimitResults::DampedOneStoreyResponse, h.dir), 0, 0, 0, -1, {{}, h.nameX, 0},
                   {{}, DampY(8), 110}},
        TableCells{ByDirection(&LimitResults::DampedOneStoreyResponse, h.dir), 1, 1, 0, -1, {{}, h.nameX + 700, 0},
                   {{}, DampY(8), 110}, 10, 0, h.right - h.nameX - 700},
        TableText{{h.deviceLabelX}, {DampY(0), -100}, "制震装置・" + d + "方向"},
        TableRules{2, VerticalRules(std::vector<int>{h.deviceLeft, h.deviceMid, h.right}, top, deviceBottom)},
        TableCells{ByDirection(&LimitResults::DampedOneStoreyDevices, h.dir), 0, 1, 0, -1,
                   {{}, h.deviceNameX, 525}, {{}, DampY(0), 110}},
        TableRules{2, Join(HorizontalRules(std::vector<int>{3880, 3990}, h.left, h.right),
                           VerticalRules(Spaced(h.left, 310, 4), 3880, 3990))},
        TableText{{h.scoreLabelX}, {3910}, "評点"},
        TableText{h.scoreX, {3910}, results.DampedOneStoreyScore[h.dir].Score},
        TableText{h.verdictX, {3910}, results.DampedOneStoreyScore[h.dir].Verdict},
    };
    steps.insert(steps.end(), half.begin(), half.end());
}

}  // namespace

SheetFrameParams DampingResponseSheetFrame(int storeys, Direction dir) {
    if (storeys == kOneStoreyHouse) return ResponseFrame("制震応答（平屋・雪なし) ");
    return ResponseFrame(dir == DIR_X ? "制震補強-2（X方向・雪なし) " : "制震補強-4（Y方向・雪なし) ");
}

void DrawDampingResponseBody(Canvas& c, const PagePos& pos, const LimitResults& results, int storeys,
                             Direction dir) {
    std::vector<TableStep> steps;
    if (storeys == kOneStoreyHouse) {
        // Both halves go on one page, so dir plays no part here.
        for (const DampedHalf& h : kDampedHalves) AddDampedHalf(steps, results, h);
        DrawTableSteps(c, pos, results, steps);
        return;
    }
    const TableAxis rows{{}, DampY(0), 110};
    // The response table's 35 rules reach 470 + 34 * 110 = 4210, where its verticals end. The
    // undamped block has 17 rules over 16 rows down to 2230. The device block spans 3330..4100
    // over seven rows. The check block spans 4320..4650, with verticals from 360 to 2810 plus one
    // at 3260.
    steps = {
        TableRules{2, Join(HorizontalRules(Spaced(470, 110, 35), 360, 1730),
                           VerticalRules(std::vector<int>{360, 1280, 1730}, 470, 4210))},
        TableText{{360}, {DampY(0), -100}, std::string("[建物+制震]・") + DirectionSuffix(dir) + "方向"},
        TableCells{ByDirection(&LimitResults::DampedTwoStoreyResponse, dir), 0, 1, 0, -1, {{}, 460, 940}, rows},
        // The building without devices: 16 rows, the third ruled column empty.
        TableText{{2210}, {DampY(0), -100}, "建物（制震なし）"},
        TableRules{2, Join(VerticalRules(Spaced(2210, 350, 4), 470, 2230),
                           HorizontalRules(Spaced(470, 110, 17), 2210, 3260))},
        TableCells{ByDirection(&LimitResults::UndampedBuildingDamping, dir), 0, 1, 0, -1, {{}, 2250, 350}, rows, 10, 0,
                   310},
        // The devices per storey in rows Y(26) to Y(32).
        TableText{{2210}, {3260}, "制震装置"},
        TableRules{2, Join(VerticalRules(std::vector<int>{2210, 2910, 3260}, 3330, 4100),
                           HorizontalRules(Spaced(3330, 110, 8), 2210, 3260))},
        TableCells{ByDirection(&LimitResults::DampedTwoStoreyDevices, dir), 0, 1, 0, 6, {{}, 2250, 700},
                   {{}, DampY(26), 110}},
        // The storey check, second storey above first, in rows Y(35) to Y(37).
        TableText{{360}, {4250}, "評点"},
        TableRules{2, Join(Join(HorizontalRules(Spaced(4320, 110, 4), 360, 3260),
                                VerticalRules(Spaced(360, 350, 8), 4320, 4650)),
                           VerticalRules(std::vector<int>{3260}, 4320, 4650))},
        TableCells{ByDirection(&LimitResults::DampedTwoStoreyChecks, dir), 0, 7, 0, -1, {{}, 460, 350},
                   {{}, DampY(35), 110}},
    };
    DrawTableSteps(c, pos, results, steps);
}

void PrintDampingResponseSheet(PrintContext& context, int storeys, Direction dir) {
    SheetJob job(context, DampingResponseSheetFrame(storeys, dir));
    DrawDampingResponseBody(job.canvas(), job.Pos(), context.project.Limit, storeys, dir);
    job.End();
}
