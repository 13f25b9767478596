#include "print/print_general_items_sheet.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"

using plan_draw::Line;
using plan_draw::SetClearBrush;
using plan_draw::SetPen;

namespace {

const SheetHeader kFirstPageHeader = kHeaderZumorinPlan2;
const SheetHeader kLaterPageHeader = kHeaderZumorinPlan3;
const char* const kPlanNameOpening = "（　計画名    ";
const char* const kPlanNameClosing = "　　　　　 　邸　）";
const char* const kPageLabel = "（　　　　　　　）";
const char* const kTick = "レ";

// Where a candidate's text comes from: a GeneralItemTexts slot or the text
// of a box of the general items.
struct Source {
    enum Kind { None, Slot, Combo } kind = None;
    int n = 0;
};
constexpr Source Slot(int n) { return {Source::Slot, n}; }
constexpr Source Combo(int n) { return {Source::Combo, n}; }

// An item of one or two candidate rows from `firstRow` on; each row has a
// 現況 and a 補強後 tick, boxes firstTick, firstTick + 1 (first row) and
// firstTick + 2, firstTick + 3 (second row).
struct TickItem {
    const char* label;
    int firstRow;
    Source first, second;
    int firstTick;
    int Rows() const { return second.kind == Source::None ? 1 : 2; }
};

// The 補強後 heading stands 60 device pixels right of X[19], or 60 layout
// units (scaled) in the specifications block.
enum class AfterHeadingAt { DevicePixels60, Layout60 };

struct TickBlock {
    int headingRow;  // 0: none
    const char* heading;
    bool columnHeadings;  // "現況" and "補強後" in the heading row, with its rule
    AfterHeadingAt afterHeadingAt;
    std::vector<TickItem> items;
    int closingRow;
};

const TickBlock kBuildingBlock{20, "該当項目にレ印記入", true, AfterHeadingAt::DevicePixels60,
                               {
                                   {"階　数", 21, Slot(24), Slot(25), 1},
                                   {"用　途", 23, Slot(26), Slot(27), 5},
                                   {"地階・地下車庫", 25, Slot(28), Slot(29), 9},
                               },
                               28};

const TickBlock kSpecificationsBlock{40, "仕様記入、該当項目にレ印記入", true, AfterHeadingAt::Layout60,
                                     {
                                         {"2階床下地仕様", 41, Slot(30), Slot(31), 13},
                                         {"下屋下地仕様", 43, Slot(32), Slot(33), 17},
                                         {"屋根下地仕様", 45, Slot(34), Slot(35), 21},
                                         {"筋カイ仕様", 47, Slot(36), Slot(37), 25},
                                         {"2階柱頭柱脚", 49, Slot(38), Slot(39), 29},
                                     },
                                     51};

const TickBlock kStructureBlock{0, "", false, AfterHeadingAt::DevicePixels60,
                                {
                                    {"1階柱頭柱脚", 4, Slot(40), Slot(41), 33},
                                    {"建物仕様", 6, Slot(42), Slot(43), 37},
                                    {"基礎仕様", 8, Slot(44), Slot(45), 41},
                                    {"地　盤", 10, Combo(23), {}, 45},
                                    {"地　形", 12, Slot(47), {}, 47},
                                    {"積雪深", 14, Slot(130), {}, 69},
                                    {"地震地域係数", 16, Slot(131), {}, 71},
                                },
                                18};

const TickBlock kHeightsBlock{19, "高さ関係 (単位長さm、勾配寸)", false, AfterHeadingAt::DevicePixels60,
                              {
                                  {"最高の高さ", 20, Combo(38), Combo(39), 73},
                                  {"軒高", 22, Combo(40), Combo(41), 77},
                                  {"2F階高", 24, Combo(42), Combo(43), 81},
                                  {"1F階高", 26, Combo(44), Combo(45), 85},
                                  {"1F床高", 28, Combo(46), Combo(47), 89},
                                  {"2階妻勾配(寸)", 30, Combo(48), Combo(49), 93},
                                  {"2階屋根軒出", 32, Combo(50), Combo(51), 97},
                                  {"1階妻勾配(寸)", 34, Combo(52), Combo(53), 101},
                                  {"1階屋根軒出", 36, Combo(54), Combo(55), 105},
                              },
                              38};

const TickBlock kProblemsBlock{22, "評点に反映しない問題点の改修  (該当項目にレ印記入)", true,
                               AfterHeadingAt::DevicePixels60,
                               {
                                   {"地盤の破壊", 23, Slot(48), Slot(49), 49},
                                   {"基礎の破損", 25, Slot(50), Slot(51), 53},
                                   {"床面等の損傷", 27, Slot(52), Slot(53), 57},
                                   {"横架材の接合", 29, Slot(54), Slot(55), 61},
                                   {"瓦等落下防止", 31, Slot(56), Slot(57), 65},
                               },
                               33};

const char* const kAreaLabels[] = {"1階床面積", "2階床面積", "地階床面積", "延床面積", "建築面積"};
constexpr int kAreaFirstRow = 30, kPresentAreaSlot = 12, kReinforcedAreaSlot = 17;
constexpr int kPresentColumn = 16, kReinforcedColumn = 19;

const struct {
    const char* label;
    int combo;
} kPartWeights[] = {
    {"2階屋根", 57}, {"2階外壁", 58}, {"2階内壁", 59}, {"2階床", 60},
    {"1階屋根", 61}, {"1階外壁", 62}, {"1階内壁", 63},
};

const char* const kUserElementCodes[] = {"U-1", "U-2", "U-3", "U-4", "U-5", "U-6", "U-7", "U-8",
                                         "U-9", "D1",  "D2",  "D3",  "D4",  "D5",  "D6"};

std::string SourceText(const Project& p, Source s) {
    switch (s.kind) {
        case Source::Slot: return p.GeneralItemTexts[s.n];
        case Source::Combo: return p.ItemControls.ComboBox(s.n).Text();
        case Source::None: break;
    }
    return {};
}

// Body texts: "MS Pゴシック" 10, transparent, never clipped.
void Text(Canvas& c, int x, int y, const std::string& text) { SheetText(c, x, y, text, 10, TextBack::Clear); }

// Every rule: solid black, width 2.
void RulePen(Canvas& c) {
    SetPen(c, clBlack, 2);
    SetClearBrush(c);
}
void HRule(Canvas& c, int y, int x1, int x2) { Line(c, {x1, y}, {x2, y}); }
void VRule(Canvas& c, int x, int y1, int y2) { Line(c, {x, y1}, {x, y2}); }

// A floor area at the left of column `col` followed by "m" and a small "2".
void SquareMetres(Canvas& c, const GeneralItemsLattice& g, int col, int row, const std::string& value) {
    Text(c, g.X[col] - g.T(30), g.Y[row], value);
    Text(c, g.X[col + 1], g.Y[row], "m");
    SheetText(c, g.X[col + 1] + g.T(30), g.Y[row] - g.T(3), "2", 6, TextBack::Clear);
}

// A block of candidate rows with their ticks: all texts first, then the rules.
void DrawTickBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p, const TickBlock& b) {
    const auto& X = g.X;
    const auto& Y = g.Y;
    const int h = b.headingRow;
    if (h > 0) {
        Text(c, X[3], Y[h], b.heading);
        if (b.columnHeadings) {
            Text(c, X[18], Y[h], "現況");
            const int after = b.afterHeadingAt == AfterHeadingAt::Layout60 ? X[19] + g.T(60) : X[19] + 60;
            Text(c, after, Y[h], "補強後");
        }
    }
    for (const TickItem& item : b.items) {
        const int r = item.firstRow;
        Text(c, X[3], Y[r], item.label);
        Text(c, X[6], Y[r], SourceText(p, item.first));
        if (item.Rows() == 2) Text(c, X[6], Y[r + 1], SourceText(p, item.second));
        for (int k = 0; k < item.Rows(); ++k) {
            if (p.ItemControls.CheckBox(item.firstTick + 2 * k)) Text(c, X[18], Y[r + k], kTick);
            if (p.ItemControls.CheckBox(item.firstTick + 2 * k + 1)) Text(c, X[20], Y[r + k], kTick);
        }
    }

    RulePen(c);
    const int first = b.items.front().firstRow, last = b.items.back().firstRow + 1;
    if (b.columnHeadings) HRule(c, g.R(h), g.E(18), X[21]);
    for (int k = first; k <= last; ++k) HRule(c, g.R(k), g.L(), X[21]);
    HRule(c, g.R(b.closingRow), g.E(6), X[21]);
    for (const TickItem& item : b.items) VRule(c, g.L(), g.R(item.firstRow), g.R(item.firstRow + 1));
    VRule(c, g.E(6), g.R(first), g.R(b.closingRow));
    const int top = b.columnHeadings ? g.R(h) : g.R(first);
    for (int x : {g.E(18), g.F(), X[21]}) VRule(c, x, top, g.R(b.closingRow));
}

// Title (page 1 only), plan-name line and page label.
void PageTitles(Canvas& c, const GeneralItemsLattice& g, const Project& p, int page) {
    const std::string planName = kPlanNameOpening + p.ItemControls.Edit(2) + kPlanNameClosing;
    if (page == 1) {
        SheetText(c, g.X[3], g.Y[4], "一般事項・補強方針", 12, TextBack::Clear);
        Text(c, g.X[9], g.Y[4], planName);
        Text(c, g.X[19], g.Y[4], kPageLabel);
    } else {
        Text(c, g.X[10], g.Y[2], planName);
        Text(c, g.X[19], g.Y[2], kPageLabel);
    }
}

// Planning count, designer's address and name in two boxes, and the blank date.
void ReinforcementPlanBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    const auto& X = g.X;
    const auto& Y = g.Y;
    const auto& t = p.GeneralItemTexts;
    Text(c, X[15], Y[6], "平成　    　年　    　月　    　日");
    Text(c, X[3], Y[7], "補強計画");
    Text(c, X[11], Y[7], "設計者住所");
    if (t[2] != "0") Text(c, X[14], Y[7], t[2]);
    Text(c, X[3], Y[8], "回数");
    Text(c, X[7], Y[8], t[0] + "  回目");
    Text(c, X[11], Y[8], "氏名");
    if (t[3] != "0") Text(c, X[14], Y[8], t[3]);

    RulePen(c);
    const int leftEnd = X[8] + g.T(60), rightStart = X[11] - g.T(60);
    for (int y : {g.R(7), Y[9]}) {
        HRule(c, y, g.L(), leftEnd);
        HRule(c, y, rightStart, X[21]);
    }
    for (int x : {g.L(), X[5], leftEnd, rightStart, X[14] - g.T(60), X[21]}) VRule(c, x, g.R(7), Y[9]);
}

// The policy memo, lines 0..7, in a box with dotted separators.
void PolicyBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    const auto& memo = p.ItemControls.PolicyMemo;
    Text(c, g.X[3], g.Y[10], "補強方針（現況の診断では未記入）");
    for (int k = 0; k < 8 && k < static_cast<int>(memo.size()); ++k) Text(c, g.X[3], g.Y[11 + k], memo[k]);
    RulePen(c);
    c.Rectangle(g.L(), g.R(11), g.X[21], g.Y[19]);
    SetPen(c, clBlack, 1, PenStyle::Dot);
    for (int k = 12; k <= 18; ++k) HRule(c, g.R(k), g.L(), g.X[21]);
}

// The heading row of an area block: its text, "現況" and "補強後".
void AreaHeading(Canvas& c, const GeneralItemsLattice& g, int row, const char* heading) {
    Text(c, g.X[3], g.Y[row], heading);
    Text(c, g.X[kPresentColumn], g.Y[row], "現況");
    Text(c, g.X[kReinforcedColumn], g.Y[row], "補強後");
}

// The column edges of an area block, from the heading's rule down to `bottom`.
void AreaColumns(Canvas& c, const GeneralItemsLattice& g, int headingRow, int bottom) {
    for (int x : {g.E(15), g.E(18), g.X[21]}) VRule(c, x, g.R(headingRow), g.R(bottom));
}

void FloorAreaBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    const auto& t = p.GeneralItemTexts;
    AreaHeading(c, g, 29, "数値記入");
    Text(c, g.X[3], g.Y[30], "床面積等");
    for (int i = 0; i < 5; ++i) {
        const int r = kAreaFirstRow + i;
        Text(c, g.X[6], g.Y[r], kAreaLabels[i]);
        SquareMetres(c, g, kPresentColumn, r, t[kPresentAreaSlot + i]);
        SquareMetres(c, g, kReinforcedColumn, r, t[kReinforcedAreaSlot + i]);
    }
    RulePen(c);
    HRule(c, g.R(29), g.E(15), g.X[21]);
    for (int k : {30, 31}) HRule(c, g.R(k), g.L(), g.X[21]);
    for (int k = 32; k <= 35; ++k) HRule(c, g.R(k), g.E(6), g.X[21]);
    VRule(c, g.L(), g.R(30), g.R(31));
    VRule(c, g.E(6), g.R(30), g.R(35));
    AreaColumns(c, g, 29, 35);
}

// The floor area the plan adds or removes; the 現況 cells are struck out.
void ExtensionBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    const auto& t = p.GeneralItemTexts;
    AreaHeading(c, g, 36, "耐震補強計画で増減する床面積記入");
    Text(c, g.X[3], g.Y[37], "増築・減築");
    Text(c, g.X[6], g.Y[37], "増築");
    SquareMetres(c, g, kReinforcedColumn, 37, t[22]);
    Text(c, g.X[6], g.Y[38], "減築");
    SquareMetres(c, g, kReinforcedColumn, 38, t[23]);
    RulePen(c);
    HRule(c, g.R(36), g.E(15), g.X[21]);
    for (int k : {37, 38}) HRule(c, g.R(k), g.L(), g.X[21]);
    HRule(c, g.R(39), g.E(6), g.X[21]);
    VRule(c, g.L(), g.R(37), g.R(38));
    VRule(c, g.E(6), g.R(37), g.R(39));
    AreaColumns(c, g, 36, 39);
    Line(c, {g.E(15), g.R(38)}, {g.E(18), g.R(37)});
    Line(c, {g.E(15), g.R(39)}, {g.E(18), g.R(38)});
}

// Rules of a label-and-value table: rows first..last ruled from L to E(18),
// column edges at L, E(6) (and more) down from R(first) to R(last).
void ValueTableRules(Canvas& c, const GeneralItemsLattice& g, int first, int last, std::initializer_list<int> edges) {
    RulePen(c);
    for (int k = first; k <= last; ++k) HRule(c, g.R(k), g.L(), g.E(18));
    for (int x : edges) VRule(c, x, g.R(first), g.R(last));
}

void GridAndWeightsBlocks(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    Text(c, g.X[3], g.Y[40], "グリッド");
    Text(c, g.X[6], g.Y[40], "@" + IntToStr(p.GridModule));
    ValueTableRules(c, g, 40, 41, {g.L(), g.E(6), g.E(18)});

    Text(c, g.X[3], g.Y[42], "部位自重 （kN / 部位面積当たり）");
    int r = 43;
    for (const auto& w : kPartWeights) {
        Text(c, g.X[3], g.Y[r], w.label);
        Text(c, g.X[6], g.Y[r], p.ItemControls.ComboBox(w.combo).Text());
        ++r;
    }
    ValueTableRules(c, g, 43, 50, {g.L(), g.E(6), g.E(18)});
}

// U-1 .. D6 with their base strength and stiffness; the rules reach down to
// R(18), so D4 .. D6 stand below them.
void UserElementBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    Text(c, g.X[3], g.Y[4], "ユーザー定義耐力・制震要素");
    Text(c, g.X[3], g.Y[5], "記号");
    Text(c, g.X[6], g.Y[5], "基準耐力");
    Text(c, g.X[12], g.Y[5], "基準剛性");
    for (int k = 0; k < 15; ++k) {
        const int y = g.Y[6 + k];
        Text(c, g.X[3], y, kUserElementCodes[k]);
        Text(c, g.X[6], y, FormatFloat("0.00", p.UserElementStrength[k]));
        Text(c, g.X[12], y, FormatFloat("0", p.UserElementStiffness[k]));
    }
    ValueTableRules(c, g, 6, 18, {g.L(), g.E(6), g.E(12), g.E(18)});
}

}  // namespace

int GeneralItemsLattice::T(long double c) const { return static_cast<int>(Trunc(S * c)); }

GeneralItemsLattice GeneralItemsLatticeFor(long double pageScale, int pageWidth, int pageHeight) {
    GeneralItemsLattice g;
    g.S = pageScale;
    const long double column = 107.48L * pageScale, row = 60.0L * pageScale;
    const long long lastX = Trunc(pageWidth / column), lastY = Trunc(pageHeight / row);
    for (int i = 0; i < static_cast<int>(g.X.size()) && i <= lastX; ++i)
        g.X[i] = static_cast<int>(Trunc(i * 107.48L * pageScale));
    for (int j = 0; j < static_cast<int>(g.Y.size()) && j <= lastY; ++j)
        g.Y[j] = static_cast<int>(Trunc((60.0L * j) * pageScale));
    return g;
}

void DrawGeneralItemsPage(Canvas& c, const GeneralItemsLattice& g, const Project& p, int page) {
    PageTitles(c, g, p, page);
    switch (page) {
        case 1:
            ReinforcementPlanBlock(c, g, p);
            PolicyBlock(c, g, p);
            DrawTickBlock(c, g, p, kBuildingBlock);
            FloorAreaBlock(c, g, p);
            ExtensionBlock(c, g, p);
            DrawTickBlock(c, g, p, kSpecificationsBlock);
            break;
        case 2:
            DrawTickBlock(c, g, p, kStructureBlock);
            DrawTickBlock(c, g, p, kHeightsBlock);
            GridAndWeightsBlocks(c, g, p);
            break;
        case 3:
            UserElementBlock(c, g, p);
            DrawTickBlock(c, g, p, kProblemsBlock);
            break;
    }
}

void PrintGeneralItemsSheet(PrintContext& context) {
    SheetFrameParams frame;
    frame.orientation = PageOrientation::Portrait;
    frame.dimension = PageDimension::Height;
    frame.header = kFirstPageHeader;
    frame.frameTexts = false;
    SheetJob job(context, frame);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1) job.NewPage(kLaterPageHeader);
        const GeneralItemsLattice g =
            GeneralItemsLatticeFor(job.PageScale(), context.target.PageWidth(), context.target.PageHeight());
        DrawGeneralItemsPage(job.canvas(), g, context.project, page);
    }
    job.End();
}
