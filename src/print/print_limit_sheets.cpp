#include "print/print_limit_sheets.h"

#include <algorithm>
#include <vector>

#include "app/project_data.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"
#include "print/sheet_table.h"

namespace {

constexpr int kRowsPerPage = 31;

// Every limit-strength sheet names its load case in its title: the snow
// case prints the no-snow title with "雪なし" replaced by "積雪時".
SheetTitle LimitTitle(const std::string& noSnow) {
    std::string snow = noSnow;
    const std::string from = "雪なし";
    snow.replace(snow.find(from), from.size(), "積雪時");
    return SheetTitle::BySnow(noSnow, snow);
}

std::string StoreyDigit(StoreyNo storey) { return storey == ST_1F ? "1" : "2"; }

// The layout of a storey's grid sheet: its columns, the split of the
// group-label band and the group labels over the drift-angle columns.
struct GridSheetLayout {
    int lastCol, colStep;
    int bandStart, bandSplit;
    const char* title;        // after the storey digit
    const char* firstGroup;
    const char* secondGroup;  // after the storey digit, or whole when storeyless
    bool storeyInSecondGroup;
    int firstGroupCol, secondGroupCol;
};
constexpr GridSheetLayout kSkeleton{16, 190, 1450, 2400, "階の骨格曲線（雪なし）", "要素の骨格曲線",
                                    "構面の骨格曲線", false, 9, 14};
constexpr GridSheetLayout kLoadDeformation{12, 250, 870, 2120, "階の荷重変形曲線（雪なし）", "ねじれ補正",
                                           "階の荷重変形曲線（X,Y方向)", true, 5, 10};

const GridSheetLayout& LayoutOf(LimitGridSheet sheet) {
    return sheet == LimitGridSheet::SkeletonCurves ? kSkeleton : kLoadDeformation;
}

constexpr int kColX0 = 180, kRowY0 = 300, kRowStep = 60;

}  // namespace

std::vector<GridSheetPage> PageGridRows(int rowCount) {
    const int n = std::max(0, rowCount - 1);
    std::vector<GridSheetPage> pages;
    for (int first = 1; first <= n || pages.empty(); first += kRowsPerPage)
        pages.push_back({int(pages.size()) + 1, first, std::min(n, first + kRowsPerPage - 1)});
    return pages;
}

std::string GridSheetPageLabel(LimitGridSheet sheet, StoreyNo storey, int page) {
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
    p.pageLabel = GridSheetPageLabel(sheet, storey, 1);
    p.pageLabelX = 3000;
    return p;
}

const TextGrid& LimitGridOf(const LimitResults& results, LimitGridSheet sheet, StoreyNo storey) {
    if (sheet == LimitGridSheet::SkeletonCurves) return storey == ST_1F ? results.StringGrid61 : results.StringGrid62;
    return storey == ST_1F ? results.StringGrid63 : results.StringGrid64;
}

void DrawGridSheetPage(Canvas& c, const PagePos& pos, const TextGrid& grid, LimitGridSheet sheet,
                       StoreyNo storey, const GridSheetPage& page) {
    const GridSheetLayout& l = LayoutOf(sheet);
    const CellBlock cells{0, l.lastCol, kColX0, l.colStep, 0, kRowY0, kRowStep};
    DrawCells(c, pos, grid, cells, 0, 0, 0);
    DrawCells(c, pos, grid, cells, page.firstRow, page.lastRow, 1);
    const std::string second = l.storeyInSecondGroup ? StoreyDigit(storey) + l.secondGroup : l.secondGroup;
    const SheetLabel groups[] = {
        {{kColX0 + l.colStep * l.firstGroupCol, -100}, {kRowY0, -60}, l.firstGroup},
        {{kColX0 + l.colStep * l.secondGroupCol, -160}, {kRowY0, -60}, second},
    };
    DrawLabels(c, pos, groups);
    const SheetRule rules[] = {
        {120, 290, 120, 2220},
        {l.bandStart, 230, l.bandStart, 2220},
        {l.bandSplit, 230, l.bandSplit, 2220},
        {3370, 230, 3370, 2220},
        {l.bandStart, 230, 3370, 230},
        {120, 290, 3370, 290},
        {120, 350, 3370, 350},
        {120, 2220, 3370, 2220},
    };
    DrawRules(c, pos, rules, 1);
}

void PrintLimitGridSheet(PrintContext& context, LimitGridSheet sheet, StoreyNo storey) {
    const TextGrid& grid = LimitGridOf(context.project.Limit, sheet, storey);
    SheetJob job(context, LimitGridSheetFrame(sheet, storey));
    Canvas& c = job.canvas();
    for (const GridSheetPage& page : PageGridRows(grid.RowCount())) {
        // A further page repeats the header line and carries its own label.
        if (page.number > 1) {
            job.NewPage();
            SheetText(c, job.Pos().T(3000), job.Pos().T(120), GridSheetPageLabel(sheet, storey, page.number), 10,
                      TextBack::Clear);
        }
        DrawGridSheetPage(c, job.Pos(), grid, sheet, storey, page);
    }
    job.End();
}

namespace {

// Column position X(c) = 460 + 403 c; row position Y(k) = 500 + rowStep k.
constexpr int kRespX0 = 460, kRespColStep = 403, kRespY0 = 500, kValueOffset = 280;

struct ResponseSheet {
    const TextGrid& grid;
    int rowStep;
    const char* dirLabel;
};

ResponseSheet ResponseSheetOf(const LimitResults& r, int storeys, Direction dir) {
    if (storeys == 1) return {dir == DIR_X ? r.StringGrid65 : r.StringGrid66, 120, dir == DIR_X ? "X方向" : "Y方向"};
    return {dir == DIR_X ? r.StringGrid67 : r.StringGrid68, 110, dir == DIR_X ? "X方向" : "Y方向"};
}

// The table of 20 quantities (one storey) or 31 (two storeys) with the
// value columns 1/120, 1/60, 1/30 and 1/15.
void DrawResponseTable(Canvas& c, const PagePos& pos, const ResponseSheet& s, int tableRows, int verticalEnd) {
    const SheetRule rules[] = {
        {360, 470, 3160, 470, 0, s.rowStep, tableRows},
        {360, 470, 360, verticalEnd},
        {1280, 470, 1280, verticalEnd, 470, 0, 5},
    };
    DrawRules(c, pos, rules, 2);
    const SheetLabel dirLabel[] = {{{kRespX0}, {kRespY0, -100}, s.dirLabel}};
    DrawLabels(c, pos, dirLabel);
    const int last = s.grid.RowCount() - 1;
    DrawCells(c, pos, s.grid, {0, 0, kRespX0, kRespColStep, 0, kRespY0, s.rowStep}, 0, last, 0);
    DrawCells(c, pos, s.grid, {2, 5, kRespX0, kRespColStep, kValueOffset, kRespY0, s.rowStep}, 0, last, 0);
}

}  // namespace

namespace {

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

}  // namespace

SheetFrameParams ResponseSheetFrame(int storeys, Direction dir) {
    const std::string d = DirectionSuffix(dir);
    return ResponseFrame(storeys == 1 ? "制震なし応答（平屋" + d + "方向・雪なし) " : "応答計算（２階建" + d + "方向・雪なし) ");
}

void DrawResponseBody(Canvas& c, const PagePos& pos, const LimitResults& results, int storeys, Direction dir) {
    const ResponseSheet s = ResponseSheetOf(results, storeys, dir);
    if (storeys == 1) {
        DrawResponseTable(c, pos, s, 22, 2990);
        // The score box and the score line at Y(22) + 10.
        const SheetRule box[] = {{1750, 3110, 3160, 3110, 0, 120, 2}, {1750, 3110, 1750, 3230, 470, 0, 4}};
        DrawRules(c, pos, box, 2);
        const int edit = dir == DIR_X ? 1 : 3;
        const LayoutPos y{kRespY0 + 120 * 22, 10};
        const SheetLabel score[] = {
            {{kRespX0 + kRespColStep * 3, 200}, y, dir == DIR_X ? "評点X方向" : "評点Y方向"},
            {{kRespX0 + kRespColStep * 5}, y, results.EditText[edit]},
            {{kRespX0 + kRespColStep * 6}, y, results.EditText[edit + 1]},
        };
        DrawLabels(c, pos, score);
        return;
    }
    DrawResponseTable(c, pos, s, 37, 3990);
    // The storey check, second storey above first, in rows Y(33) to Y(35).
    const SheetRule storeyRules[] = {{360, 4100, 360, 4430, 350, 0, 9}};
    DrawRules(c, pos, storeyRules, 2);
    const TextGrid& check = dir == DIR_X ? results.StringGrid69 : results.StringGrid70;
    DrawCells(c, pos, check, {0, 7, kRespX0, 350, 0, kRespY0 + 110 * 33, 110}, 0, check.RowCount() - 1, 0);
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
    int left, right, responseMid;
    int labelX, nameX;           // response label and names; values 700 further right
    int deviceLabelX, deviceLeft, deviceMid, deviceNameX;  // device values 525 further right
    int scoreLabelX;
    LayoutPos scoreX, verdictX;
    int scoreEdit;               // the score edit; the verdict is the next
};
constexpr DampedHalf kDampedHalves[] = {
    {DIR_X, 360, 1290, 1105, 360, 420, 390, 360, 870, 400, 400, {775}, {1075}, 5},
    {DIR_Y, 1600, 2530, 2345, 1600, 1680, 1680, 1605, 2130, 1650, 1650, {1950, 40}, {2250, 60}, 7},
};

void DrawDampedHalf(Canvas& c, const PagePos& pos, const LimitResults& results, const DampedHalf& h) {
    const std::string d = DirectionSuffix(h.dir);
    const int top = DampY(0) - 30, responseTop = DampY(8) - 30, bottom = DampY(30) - 30;
    const SheetRule rules[] = {
        {h.left, top, h.right, top, 0, 110, 31},
        {h.left, responseTop, h.left, bottom},
        {h.responseMid, responseTop, h.responseMid, bottom},
        {h.right, responseTop, h.right, bottom},
    };
    DrawRules(c, pos, rules, 2);
    const SheetLabel responseLabel[] = {{{h.labelX}, {DampY(8), -100}, "[耐力壁+制震]・" + d + "方向"}};
    DrawLabels(c, pos, responseLabel);
    const TextGrid& response = h.dir == DIR_X ? results.StringGrid71 : results.StringGrid73;
    DrawCells(c, pos, response, {0, 1, h.nameX, 700, 0, DampY(8), 110}, 0, response.RowCount() - 1, 0);

    const SheetLabel deviceLabel[] = {{{h.deviceLabelX}, {DampY(0), -100}, "制震装置・" + d + "方向"}};
    DrawLabels(c, pos, deviceLabel);
    const int deviceBottom = DampY(7) - 30;
    const SheetRule deviceRules[] = {
        {h.deviceLeft, top, h.deviceLeft, deviceBottom},
        {h.deviceMid, top, h.deviceMid, deviceBottom},
        {h.right, top, h.right, deviceBottom},
    };
    DrawRules(c, pos, deviceRules, 2);
    const TextGrid& devices = h.dir == DIR_X ? results.StringGrid72 : results.StringGrid74;
    DrawCells(c, pos, devices, {0, 1, h.deviceNameX, 525, 0, DampY(0), 110}, 0, devices.RowCount() - 1, 0);

    const SheetRule box[] = {{h.left, 3880, h.right, 3880, 0, 110, 2}, {h.left, 3880, h.left, 3990, 310, 0, 4}};
    DrawRules(c, pos, box, 2);
    const SheetLabel score[] = {
        {{h.scoreLabelX}, {3910}, "評点"},
        {h.scoreX, {3910}, results.EditText[h.scoreEdit]},
        {h.verdictX, {3910}, results.EditText[h.scoreEdit + 1]},
    };
    DrawLabels(c, pos, score);
}

}  // namespace

SheetFrameParams DampingResponseSheetFrame(int storeys, Direction dir) {
    if (storeys == 1) return ResponseFrame("制震応答（平屋・雪なし) ");
    return ResponseFrame(dir == DIR_X ? "制震補強-2（X方向・雪なし) " : "制震補強-4（Y方向・雪なし) ");
}

void DrawDampingResponseBody(Canvas& c, const PagePos& pos, const LimitResults& results, int storeys,
                             Direction dir) {
    if (storeys == 1) {
        for (const DampedHalf& h : kDampedHalves) DrawDampedHalf(c, pos, results, h);
        return;
    }
    const bool x = dir == DIR_X;
    const SheetRule responseRules[] = {
        {360, 470, 1730, 470, 0, 110, 35}, {360, 470, 360, 4210}, {1280, 470, 1280, 4210}, {1730, 470, 1730, 4210}};
    DrawRules(c, pos, responseRules, 2);
    const SheetLabel responseLabel[] = {{{360}, {DampY(0), -100}, std::string("[建物+制震]・") + (x ? "X" : "Y") + "方向"}};
    DrawLabels(c, pos, responseLabel);
    const TextGrid& response = x ? results.StringGrid75 : results.StringGrid79;
    DrawCells(c, pos, response, {0, 1, 460, 940, 0, DampY(0), 110}, 0, response.RowCount() - 1, 0);

    // The building without devices: 16 rows, the third ruled column empty.
    const SheetLabel buildingLabel[] = {{{2210}, {DampY(0), -100}, "建物（制震なし）"}};
    DrawLabels(c, pos, buildingLabel);
    const SheetRule buildingRules[] = {{2210, 470, 2210, 2230, 350, 0, 4}, {2210, 470, 3260, 470, 0, 110, 17}};
    DrawRules(c, pos, buildingRules, 2);
    const TextGrid& building = x ? results.StringGrid76 : results.StringGrid80;
    DrawCells(c, pos, building, {0, 1, 2250, 350, 0, DampY(0), 110}, 0, building.RowCount() - 1, 0);

    // The devices per storey in rows Y(26) to Y(32).
    const SheetLabel deviceLabel[] = {{{2210}, {3260}, "制震装置"}};
    DrawLabels(c, pos, deviceLabel);
    const SheetRule deviceRules[] = {{2210, 3330, 2210, 4100},
                                     {2910, 3330, 2910, 4100},
                                     {3260, 3330, 3260, 4100},
                                     {2210, 3330, 3260, 3330, 0, 110, 8}};
    DrawRules(c, pos, deviceRules, 2);
    const TextGrid& devices = x ? results.StringGrid77 : results.StringGrid81;
    DrawCells(c, pos, devices, {0, 1, 2250, 700, 0, DampY(26), 110}, 0, 6, 0);

    // The storey check, second storey above first, in rows Y(35) to Y(37).
    const SheetLabel scoreLabel[] = {{{360}, {4250}, "評点"}};
    DrawLabels(c, pos, scoreLabel);
    const SheetRule checkRules[] = {
        {360, 4320, 3260, 4320, 0, 110, 4}, {360, 4320, 360, 4650, 350, 0, 8}, {3260, 4320, 3260, 4650}};
    DrawRules(c, pos, checkRules, 2);
    const TextGrid& check = x ? results.StringGrid78 : results.StringGrid82;
    DrawCells(c, pos, check, {0, 7, 460, 350, 0, DampY(35), 110}, 0, check.RowCount() - 1, 0);
}

void PrintDampingResponseSheet(PrintContext& context, int storeys, Direction dir) {
    SheetJob job(context, DampingResponseSheetFrame(storeys, dir));
    DrawDampingResponseBody(job.canvas(), job.Pos(), context.project.Limit, storeys, dir);
    job.End();
}
