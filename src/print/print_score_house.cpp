// The score sheets of the whole house: the stiffness-ratio and eccentricity
// sheet, the required-strength sheets of both methods, the Fe table and the
// judgement sheets. Their tables are layouts of the table engine; only the
// splitting of the required-strength formulas and the Fe cell are worked out
// here.
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "print/print_plan_page.h"
#include "print/print_score_sheets.h"
#include "print/print_score_table.h"

namespace {

using R = TableRules;
using T = TableText;
using G = TableCells;

// Concatenates any number of rule lists, in argument order, into one list of {x1, y1, x2, y2}
// segments. Each part only needs begin() and end().
template <typename... Parts>
std::vector<std::array<int, 4>> Joined(Parts... parts) {
    std::vector<std::array<int, 4>> all;
    (all.insert(all.end(), parts.begin(), parts.end()), ...);
    return all;
}

// ---- Stiffness-ratio and eccentricity sheet ---------------------------------

GridInTable<ScoreResults> Gravity(StoreyNo storey) { return {&ScoreResults::GravityCentreGrids, storey}; }

// Builds the stiffness-ratio and eccentricity table from fixed rules and headings, the stiffness
// grid, and the first storey's gravity-centre cells. The second storey's cells are appended only
// when secondStorey is set.
std::vector<TableStep> StiffnessEccentricityLayout(int stiffnessRows, bool secondStorey) {
    // The eccentricity cells start below the stiffness rows at a 120 pitch plus three rows of gap.
    // For example, 4 stiffness rows give 500 + 120 * 7 = 1340.
    const int eccTop = 500 + 120 * (stiffnessRows + 3);  // first eccentricity line
    std::vector<TableStep> steps = {
        R{2, Joined(HorizontalRules(Spaced(470, 120, 10), 360, 3040),
                    VerticalRules(std::vector{360, 1280, 2220, 3040}, 470, 1550),
                    VerticalRules(std::vector{1750, 2690}, 590, 1550),
                    HorizontalRules(Spaced(1790, 120, 20), 360, 3040),
                    VerticalRules(std::vector{360, 1750, 3040}, 1790, 4070),
                    VerticalRules(std::vector{1280, 2690}, 1910, 4070))},
        T{460, {500, -120}, "剛性率"},
        G{&ScoreResults::StiffnessRatioGrid, 0, 0, 0, -1, {{}, 460, 0}, {{}, 500, 120}},
        G{&ScoreResults::StiffnessRatioGrid, 1, 4, 0, -1, {{}, 1400, 470}, {{}, 500, 120}},
        T{460, {1820, -120}, "偏心率"},
        T{460, 1820, "1階"},
        G{Gravity(ST_1F), 0, 0, 9, -1, {{}, 460, 0}, {{}, eccTop, 120}},
        // The values share a size that fits between their place and the rule
        // after them (at 1750 and 3040).
        G{Gravity(ST_1F), 1, 1, 9, -1, {{}, 1400, 0}, {{}, eccTop, 120}, 10, 0, 1750 - 1400},
        T{1870, 1820, "2階"},
    };
    // A one-storey calculation leaves the second storey's table alone, so
    // what it holds belongs to an earlier house.
    if (secondStorey) {
        // The second storey's cells mirror the first storey's at x 1870 and 2810. The value cells
        // are fitted to the 230 units before the rule at 3040.
        steps.push_back(G{Gravity(ST_2F), 0, 0, 9, -1, {{}, 1870, 0}, {{}, eccTop, 120}});
        steps.push_back(G{Gravity(ST_2F), 1, 1, 9, -1, {{}, 2810, 0}, {{}, eccTop, 120}, 10, 0, 3040 - 2810});
    }
    return steps;
}

// ---- Required-strength sheets -----------------------------------------------

const std::vector<TableStep>& FloorLoadLayout() {
    // Built on the first call and kept for the program's lifetime, so the returned reference stays
    // valid for every caller.
    static const std::vector<TableStep> steps = {
        R{2, Joined(HorizontalRules(std::vector{530, 590, 710, 830, 950, 1010, 1130, 1250, 1250, 1310, 1370,
                                                1490, 1550, 1610, 1730, 1790, 1970, 2150, 2330},
                                    260, 2240),
                    std::vector<std::array<int, 4>>{
                        {260, 530, 260, 830},    {260, 950, 260, 1130},   {260, 1250, 260, 1370},
                        {260, 1730, 260, 2330},  {860, 530, 860, 830},    {860, 950, 860, 1130},
                        {780, 1250, 780, 1370},  {780, 1730, 780, 2330},  {1460, 530, 1460, 830},
                        {1460, 950, 1460, 1130}, {1230, 1250, 1230, 1370}, {1230, 1730, 1230, 2330},
                        {1680, 1250, 1680, 1370}, {1680, 1730, 1680, 2330}, {2240, 530, 2240, 830},
                        {2240, 950, 2240, 1130}, {2240, 1250, 2240, 1370}, {2240, 1490, 2240, 1610},
                        {2240, 1730, 2240, 2330}},
                    VerticalRules(Spaced(260, 165, 12), 1490, 1610))},
        T{360, {420, 7}, "１）算定用面積は、必要耐力面積より転記", 9},
        T{360, 480, "２）形状割増係数用短辺長さは、必要耐力面積シートより転記", 9},
        G{&ScoreResults::ShapeFactorSideGrid, 0, -1, 0, 2, {{}, 360, 640}, {{540, 600, 720}}},
        T{360, 900, "Rf,K1,K2の値を計算して記入", 9},
        G{&ScoreResults::FloorLoadFactorGrid, 0, -1, 0, 1, {{}, 360, 640}, {{960, 1020}}},
        T{360, 1200, "該当する割増係数", 9},
        G{&ScoreResults::ShapeFactorGrid, 0, -1, 0, 1, {{}, 360, 460}, {{1260, 1320}}},
        T{360, 1440, "積雪荷重(Ws)--積雪なしのときは表示されません。", 9},
    };
    return steps;
}

// Drawn only on snow sheets, so it is kept apart from the fixed layout. Its columns start at 280
// and step 165, which puts each one 20 units right of a vertical rule spaced from 260 in the
// 1490..1610 band.
const G kSnowLoadCells{&ScoreResults::SnowLoadGrid, 0, -1, 0, 1, {{}, 280, 165}, {{1500, 1560}}};

// The note's lines start a space after "注）", as the font measures it.
std::vector<TableStep> FloorLoadNotes(Canvas& c) {
    // The font is set first so that TextWidth measures "注） " at the notes' size 9.
    UseSheetFont(c, 9);
    // The indent is never below 100. It is exactly 100 when no GUI application exists (qGuiApp is
    // null), since nothing can be measured then.
    const int indent = qGuiApp ? std::max(100, c.TextWidth("注） ")) : 100;
    return {
        T{360, 2340, "注）", 9},
        T{{360, 0, indent}, 2340, "該当する建物の必要耐力を計算して記入", 9},
        T{{360, 0, indent}, {2400, -7}, "2階建1階の必要耐力算定においては、形状割増係数を乗じてもとめる。平屋建の場合は、形状", 9},
        T{{360, 0, indent}, {2460, -14}, "割増係数を乗じない", 9},
    };
}

// Table E: its headings, its three row labels and the value cells, each on
// three lines.
void DrawRequiredStrengthTable(Canvas& c, const PagePos& pos, const TextGrid& grid) {
    // Cells outside the grid read as empty, so a grid with fewer columns or rows than the sheet
    // expects prints blanks in their place.
    const auto cell = [&](int col, int row) -> std::string {
        return col < grid.ColCount() && row < grid.RowCount() ? grid.Cells(col, row) : std::string();
    };
    // The headings are row 0 of the grid, one column every 460 units from 360.
    for (int col = 0; col < grid.ColCount(); ++col)
        SheetText(c, pos.T(360 + 460 * col), pos.T(1740), cell(col, 0), 10, TextBack::Clear);
    SheetText(c, pos.T(360), pos.T(1800), cell(0, 1), 10, TextBack::Clear);
    SheetText(c, pos.T(360), pos.T(1980), cell(0, 2), 10, TextBack::Clear);
    // 建物 is appended to the third label, so that line always prints something, even when its cell
    // is empty.
    SheetText(c, pos.T(360), pos.T(2160), cell(0, 3) + "建物", 10, TextBack::Clear);
    for (int col = 1; col < grid.ColCount(); ++col)
        for (int row = 1; row <= 3; ++row) {
            const std::string text = cell(col, row);
            if (text.empty()) continue;
            // x is converted to page pixels once, while y stays in layout units. Row r starts at
            // 1800 + 180 * (r - 1), so rows 1..3 sit at 1800, 1980 and 2160, level with the
            // labels.
            const int x = pos.T(360 + 460 * col), y = 1800 + 180 * (row - 1);
            // Each formula is printed on three lines: its first 14 characters, the part before the
            // '=', and the part from the '=' on. Each line is offset 60 layout units further down,
            // and each offset is converted separately.
            const FormulaLines lines = SplitFormulaCell(text);
            SheetText(c, x, pos.T(y), lines.head, 10, TextBack::Clear);
            SheetText(c, x, pos.T(y) + pos.T(60), lines.middle, 10, TextBack::Clear);
            SheetText(c, x, pos.T(y) + pos.T(120), lines.tail, 10, TextBack::Clear);
        }
}

// frame(x1, y1, x2, y2) makes one rules step from the four sides of the rectangle.
const std::vector<TableStep>& Art88Layout() {
    const auto frame = [](int x1, int y1, int x2, int y2) {
        return R{2, {{x1, y1, x2, y1}, {x1, y2, x2, y2}, {x1, y1, x1, y2}, {x2, y1, x2, y2}}};
    };
    // Each table's label stands 120 or 140 layout units above its first row,
    // scaled as the rest of the sheet, so that it keeps between the table and
    // the one above on every printer.
    static const std::vector<TableStep> steps = {
        T{{660, -420}, {480, -120}, "自重"},
        G{&ScoreResults::SelfWeightGrid, 0, 0, 0, -1, {{}, 660, 0}, {{}, 480, 60}, 10, -420},
        G{&ScoreResults::SelfWeightGrid, 1, 4, 0, -1, {{}, 980, 320}, {{}, 480, 60}},
        frame(200, 470, 2240, 2030),
        T{{660, -420}, {2220, -140}, "Rt（振動特性係数）"},
        G{&ScoreResults::PeriodRtGrid, 0, 3, 0, 1, {{}, 660, 320}, {{2220, 2280}}},
        frame(200, 2200, 2240, 2340),
        T{240, {2520, -140}, "必要耐力"},
        // The headings share a size that fits their columns; the values keep theirs.
        G{&ScoreResults::RequiredStrengthByArt88Grid, 0, 9, 0, 0, {{}, 240, 200}, {{2520}}, 10, 0, 200},
        G{&ScoreResults::RequiredStrengthByArt88Grid, 0, 9, 1, 2, {{}, 240, 200}, {{}, 2580, 60}},
        frame(200, 2500, 2240, 2700),
    };
    return steps;
}

// ---- Fe table ------------------------------------------------------------------

int Col(int i) { return 210 + 190 * i; }
// Row j of the Fe table lies at 400 + 110 * j, just as Col(i) = 210 + 190 * i places column i. Row
// 13 (1830) and column 16 (3250) are the table's bottom and right edges.
int Row(int j) { return 400 + 110 * j; }

const std::vector<TableStep>& FeTableLayout() {
    // The layout is built once, by a lambda invoked immediately, because the rules come from
    // loops.
    static const std::vector<TableStep> steps = [] {
        std::vector<std::array<int, 4>> lines;
        // Vertical rules stand only at these columns. The columns between them form merged cells;
        // for example, columns 7..12 hold one formula.
        for (int i : {0, 1, 2, 4, 5, 7, 12, 15, 16}) lines.push_back({Col(i), Row(0), Col(i), Row(13)});
        for (int j = 0; j <= 13; ++j) {
            // Rows 0, 1, 7 and 13 run the full width, and rows 4 and 10 start at column 1 to split
            // the storeys. All other rows are drawn only over columns 2..4 and 7..16. Columns 4..7
            // therefore span each storey's three floor rows, which matches the bands below 0.3
            // that set onBlockLines.
            if (j == 0 || j == 1 || j == 7 || j == 13) lines.push_back({Col(0), Row(j), Col(16), Row(j)});
            else if (j == 4 || j == 10) lines.push_back({Col(1), Row(j), Col(16), Row(j)});
            else {
                lines.push_back({Col(2), Row(j), Col(4), Row(j)});
                lines.push_back({Col(7), Row(j), Col(16), Row(j)});
            }
        }
        std::vector<TableStep> s = {R{2, lines}};
        // text(col, dx, row, dy, t) places t at Col(col) + dx and Row(row) + dy in layout units,
        // at size 10 unless a size is given.
        const auto text = [&](int col, int dx, int row, int dy, const char* t, int size = 10) {
            s.push_back(T{{Col(col), dx}, {Row(row), dy}, t, size});
        };
        text(0, 10, 0, -50, "偏心率と床仕様による低減係数Feは下表により求めます。 ");
        text(0, 10, 0, 60, "方向");
        text(1, 10, 0, 60, "階");
        text(2, 10, 0, 60, "平均床倍率");
        text(4, 10, 0, 10, "偏心率");
        text(4, 10, 0, 60, "0.15未満");
        text(5, 10, 0, 60, "0.15以上0.3未満");
        text(9, 10, 0, 60, "0.3以上0.45未満");
        text(13, -30, 0, 60, "0.45以上0.6未満");
        text(15, 10, 0, 10, "偏心率");
        text(15, 10, 0, 60, "0.6以上");
        text(0, 10, 1, 60, "X方向");
        text(0, 10, 7, 60, "Y方向");
        for (int r : {1, 7}) text(1, 10, r, 60, "2階");
        for (int r : {4, 10}) text(1, 10, r, 60, "1階");
        for (int r : {1, 4, 7, 10}) text(2, 10, r, 60, "1.0以上");
        for (int r : {2, 5, 8, 11}) text(2, 10, r, 60, "0.5以上1.0未満");
        for (int r : {3, 6, 9, 12}) text(2, 10, r, 60, "0.5未満");
        text(0, 10, 13, 5, "注：", 9);
        text(1, -100, 13, 5, "１）2階の検討時は２F屋根下地の平均床倍率", 9);
        text(1, -100, 13, 50, "２）1階の検討時は２F床・下屋下地の平均床倍率", 9);
        return s;
    }();
    return steps;
}

}  // namespace

FormulaLines SplitFormulaCell(const std::string& text) {
    const QString s = QString::fromStdString(text);
    const qsizetype eq = s.indexOf(u'=');
    FormulaLines lines;
    lines.head = s.left(14).toStdString();
    if (eq < 0) {
        lines.middle = s.mid(14).toStdString();
        return lines;
    }
    if (eq > 14) lines.middle = s.mid(14, eq - 14).toStdString();
    lines.tail = s.mid(eq).toStdString();
    return lines;
}

// Bands 0 and 1 have one rule for any floor row (-1); bands 2..4 have one rule per floor row. An
// empty value makes DrawFeTableSheet print the computed Fe, while a non-empty value is printed as
// it stands.
const std::vector<FeCellRule>& FeCellRules() {
    // Bands: 0 below 0.15, 1 below 0.3, 2 below 0.45, 3 below 0.6, 4 the rest;
    // floor rows: 0 from 1.0, 1 from 0.5, 2 below 0.5, -1 any.
    static const std::vector<FeCellRule> rules = {
        {0, -1, "", 0, 0, "1.0", 4, 10, true},
        {1, -1, "1/(3.33Rex+0.5)=", 5, 10, "", 5, 10, true},
        {2, 0, "(3.3-Rex)/{3*(3.33Rex+0.5)}=", 7, 10, "", 11, 10, false},
        {2, 1, "(2.3-Rex)/{2*(3.33Rex+0.5)}=", 7, 10, "", 11, 10, false},
        {2, 2, "(3.6-2Rex)/{3*(3.33Rex+0.5)}=", 7, 10, "", 11, 10, false},
        {3, 0, "(3.3-Rex)/6=", 12, 10, "", 14, 10, false, 12, 14},
        {3, 1, "(2.3-Rex)/4=", 12, 10, "", 14, 10, false},
        {3, 2, "(3.6-2Rex)/6=", 12, 10, "", 14, 10, false},
        {4, 0, "", 0, 0, "0.45", 15, 10, false},
        {4, 1, "", 0, 0, "0.425", 15, 10, false},
        {4, 2, "", 0, 0, "0.40", 15, 10, false},
    };
    return rules;
}

// Returns the first rule matching the ratio's band and the magnification's floor row, using
// half-open bounds: a ratio of exactly 0.15 is band 1, and a magnification of exactly 1.0 is row
// 0. For example, ratio 0.35 with magnification 0.7 gives the (2.3-Rex)/{2*(3.33Rex+0.5)} rule,
// and ratio 0.1 gives the fixed 1.0. A NaN ratio compares false everywhere and lands in band 4.
const FeCellRule& FeCellRuleFor(long double ratio, long double floorMagnification) {
    const int band = ratio < 0.15L ? 0 : ratio < 0.3L ? 1 : ratio < 0.45L ? 2 : ratio < 0.6L ? 3 : 4;
    const int floor = floorMagnification >= 1.0L ? 0 : floorMagnification >= 0.5L ? 1 : 2;
    for (const FeCellRule& r : FeCellRules())
        if (r.band == band && (r.floorRow < 0 || r.floorRow == floor)) return r;
    return FeCellRules().back();  // not reached: every band has its rules
}

// Fills the frame shared by the score sheets. The title is chosen by the snow case through
// SheetTitle::BySnow, and the page label is the same bracketed blank on every sheet.
SheetFrameParams ScoreSheetFrame(const SheetHeader& header, const std::string& noSnowTitle,
                                 const std::string& snowTitle, int planNameX, const std::string& opening,
                                 const std::string& closing, int pageLabelX, PageDimension dimension,
                                 PageOrientation orientation) {
    SheetFrameParams f;
    f.orientation = orientation;
    f.dimension = dimension;
    f.header = header;
    f.title = SheetTitle::BySnow(noSnowTitle, snowTitle);
    f.planNameOpening = opening;
    f.planNameClosing = closing;
    f.planNameX = planNameX;
    f.pageLabel = "（　　　　　　　）";
    f.pageLabelX = pageLabelX;
    return f;
}

// The eccentricity cells follow the stiffness grid's row count. The second storey's cells are
// drawn unless the shown case is a one-storey house.
void DrawStiffnessEccentricitySheet(Canvas& c, const PagePos& pos, const Project& p) {
    const auto steps =
        StiffnessEccentricityLayout(p.Score.StiffnessRatioGrid.RowCount(), ShownCase(p).storeys != kOneStoreyHouse);
    DrawTableSteps(c, pos, p.Score, steps);
}

// An Art. 88 sheet draws only its fixed layout. A floor-load sheet draws its layout, then the snow
// cells when the shown case has snow, then table E, then the notes.
void DrawRequiredStrengthSheet(Canvas& c, const PagePos& pos, const Project& p, StrengthMethod method) {
    if (method == StrengthMethod::Art88) {
        DrawTableSteps(c, pos, p.Score, Art88Layout());
        return;
    }
    DrawTableSteps(c, pos, p.Score, FloorLoadLayout());
    if (ShownCase(p).snow == SnowCase::Snow) DrawTableSteps(c, pos, p.Score, std::vector<TableStep>{kSnowLoadCells});
    DrawRequiredStrengthTable(c, pos, p.Score.RequiredStrengthByFloorLoadGrid);
    // The notes are built at draw time because their indent depends on the canvas's font metrics.
    DrawTableSteps(c, pos, p.Score, FloorLoadNotes(c));
}

void DrawFeTableSheet(Canvas& c, const PagePos& pos, const Project& p) {
    DrawTableSteps(c, pos, p.Score, FeTableLayout());
    // Each block is one storey and direction with its first table row, matching the printed
    // labels: X 2階 at row 1, X 1階 at 4, Y 2階 at 7 and Y 1階 at 10.
    const struct {
        StoreyNo storey;
        Direction dir;
        int firstRow;
    } blocks[] = {{ST_2F, DIR_X, 1}, {ST_1F, DIR_X, 4}, {ST_2F, DIR_Y, 7}, {ST_1F, DIR_Y, 10}};
    for (const auto& b : blocks) {
        // The score window leaves a one-storey house's second storey empty.
        if (b.storey == ST_2F && ShownCase(p).storeys == kOneStoreyHouse) continue;
        const StoreyDir sd = StoreyDirOf(b.storey, b.dir);
        const long double floorMag = p.Score.AverageFloorMagnification[b.storey];
        const FeCellRule& rule = FeCellRuleFor(p.Score.EccentricityRatio[sd], floorMag);
        // This repeats FeCellRuleFor's floor bands so the text lands on the matching row of the
        // block's three. For example, magnification 0.7 in the Y first-storey block gives row 11.
        const int floorRow = b.firstRow + (floorMag >= 1.0L ? 0 : floorMag >= 0.5L ? 1 : 2);
        const bool firstStorey = b.storey == ST_1F;
        std::string formula = rule.formula;
        // The formulas are written for X, so a Y block gets every Rex replaced by Rey.
        if (b.dir == DIR_Y)
            for (std::size_t at; (at = formula.find("Rex")) != std::string::npos;) formula.replace(at, 3, "Rey");
        // An onBlockLines rule prints its formula on the block's first row and its value on the
        // row below, whatever the floor. The other rules print both on the floor's own row.
        const int formulaRow = rule.onBlockLines ? b.firstRow : floorRow;
        const int valueRow = rule.onBlockLines ? b.firstRow + 1 : floorRow;
        // A zero first-storey dx falls back to the common dx. Only the (3.3-Rex)/6 rule gives
        // non-zero first-storey dx values.
        const int formulaDx = firstStorey && rule.firstStoreyFormulaDx ? rule.firstStoreyFormulaDx : rule.formulaDx;
        const int valueDx = firstStorey && rule.firstStoreyValueDx ? rule.firstStoreyValueDx : rule.valueDx;
        // A computed Fe is printed with two decimals; for example, 0.8749 prints as 0.87.
        const std::string value = *rule.value ? rule.value : FormatFloat("0.00", p.Score.FeFactor[sd]);
        // Both texts stand 60 layout units below their row line. The cell position and the offset
        // are converted separately and then added.
        SheetText(c, pos.T(Col(rule.formulaCol)) + pos.T(formulaDx), pos.T(Row(formulaRow)) + pos.T(60), formula,
                  10, TextBack::Clear);
        SheetText(c, pos.T(Col(rule.valueCol)) + pos.T(valueDx), pos.T(Row(valueRow)) + pos.T(60), value, 10,
                  TextBack::Clear);
    }
}

void DrawJudgementSheet(Canvas& c, const PagePos& pos, const Project& p, StrengthMethod method) {
    // Built once and shared by both methods. The second rules step, with 8 in place of 2, outlines
    // the bottom row between 2330 and 2570.
    static const std::vector<TableStep> rules = {
        R{2, Joined(HorizontalRules(Spaced(410, 240, 10), 260, 2240),
                    std::vector<std::array<int, 4>>{{260, 410, 260, 2570},
                                                    {740, 410, 740, 2570},
                                                    {1115, 650, 1115, 2330},
                                                    {1490, 410, 1490, 2330},
                                                    {1865, 650, 1865, 2330},
                                                    {2240, 410, 2240, 2570}})},
        R{8, {{260, 2330, 2240, 2330}, {260, 2570, 2240, 2570}, {260, 2330, 260, 2570}, {2240, 2330, 2240, 2570}}},
    };
    // A pointer to member selects the method's grid, so one layout serves both methods.
    const TextGrid ScoreResults::*grid = method == StrengthMethod::Art88 ? &ScoreResults::Art88ScoreGrid : &ScoreResults::FloorLoadScoreGrid;
    // A heading is row 0 of a single column. Column 0 stands at 300 and column n at 420 + 375 * n
    // (for example, 1 at 795 and 3 at 1545), shifted right by dx.
    const auto headerCell = [&](int col, int dx) { return G{grid, col, col, 0, 0, {{}, col == 0 ? 300 : 420 + 375 * col, 0}, {{420}}, 10, dx}; };
    std::vector<TableStep> steps = rules;
    steps.push_back(headerCell(0, 0));
    const int storeys = ShownCase(p).storeys;
    // A one-storey house shows headings 1 and 2 and adds a rule at 1115 in the header row, where
    // the shared rule starts only at 650. A two-storey house shows headings 1 and 3. Any other
    // storey count shows only heading 0.
    if (storeys == kOneStoreyHouse) {
        steps.push_back(headerCell(1, 100));
        steps.push_back(headerCell(2, 50));
        steps.push_back(R{8, {{1115, 410, 1115, 530}}});
    } else if (storeys == kTwoStoreyHouse) {
        steps.push_back(headerCell(1, 200));
        steps.push_back(headerCell(3, 200));
    }
    // Rows 1..8 of columns 0..4, at the same x places as the headings and a 240-unit pitch from
    // 660.
    steps.push_back(G{grid, 0, 4, 1, 8, {{300, 795, 1170, 1545, 1920}}, {{}, 660, 240}});
    steps.push_back(T{300, {1860, 45}, "=耐力*Fs*Fe", 8});
    // The two lines of the note stand under the row's heading, one line
    // height apart, as the fonts measure them.
    const int first = LineBelow(c, 10, 8), second = first + LineBelow(c, 8, 8);
    // first is one size-10 line below the row's text and second is a further size-8 line below
    // that; both come from the canvas's font metrics through LineBelow.
    steps.push_back(T{300, {2100, 0, first}, "(小数点3桁以下切捨て、", 8});
    steps.push_back(T{300, {2100, 0, second}, "小数点以下2桁表示)", 8});
    steps.push_back(T{300, {2340, 45}, "(各階各方向評点の最小値)", 8});
    DrawTableSteps(c, pos, p.Score, steps);
}

// Each Print function opens one sheet job with the score frame, draws the body on the job's canvas
// at the job's position, then ends the job.
void PrintStiffnessEccentricitySheet(PrintContext& context) {
    SheetJob job(context, ScoreSheetFrame(kHeaderZumorinPlan2, "剛性率・偏心率　シート（雪なし) ",
                                          "剛性率・偏心率　シート (積雪時)", 1400, "（計画名    ",
                                          "　　　　　 　邸　）", 2600));
    DrawStiffnessEccentricitySheet(job.canvas(), job.Pos(), context.project);
    job.End();
}

// The title follows both the method and the snow case. The plan name sits at 1000 and the page
// label at 2000, with PageDimension::Height passed.
void PrintRequiredStrengthSheet(PrintContext& context, StrengthMethod method) {
    const bool art88 = method == StrengthMethod::Art88;
    SheetJob job(context,
                 ScoreSheetFrame(kHeaderZumorinPlan2,
                                 art88 ? "必要耐力（令88条法・雪なし) " : "必要耐力（均し床荷重法・雪なし) ",
                                 art88 ? "必要耐力（令88条法・積雪時)" : "必要耐力（均し床荷重法・積雪時)", 1000,
                                 "（ 計画名    ", "　　　　   　邸　）", 2000, PageDimension::Height));
    DrawRequiredStrengthSheet(job.canvas(), job.Pos(), context.project, method);
    job.End();
}

// The Fe table is the only sheet here that is printed landscape, with PageDimension::Width passed.
void PrintFeTableSheet(PrintContext& context) {
    SheetJob job(context, ScoreSheetFrame(kHeaderZumorinPlan2, "偏心率と床仕様低減シート（雪なし) ",
                                          "偏心率と床仕様低減シート(積雪時)", 1300, "（　計画名    ", "　　邸　）",
                                          3000, PageDimension::Width, PageOrientation::Landscape));
    DrawFeTableSheet(job.canvas(), job.Pos(), context.project);
    job.End();
}

// The same as the required-strength sheet apart from the titles and the x 1300 of the plan name.
void PrintJudgementSheet(PrintContext& context, StrengthMethod method) {
    const bool art88 = method == StrengthMethod::Art88;
    SheetJob job(context, ScoreSheetFrame(kHeaderZumorinPlan2,
                                          art88 ? "耐震診断補強判定書（令88条法・雪なし) "
                                                : "耐震診断補強判定書（均し床荷重法・雪なし) ",
                                          art88 ? "耐震診断補強判定書（令88条法・積雪時)"
                                                : "耐震診断補強判定書（均し床荷重法・積雪時)",
                                          1300, "（　計画名    ", "　　邸　）", 2000, PageDimension::Height));
    DrawJudgementSheet(job.canvas(), job.Pos(), context.project, method);
    job.End();
}
