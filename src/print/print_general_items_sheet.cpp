/*
 * Prints the three-page general items sheet: titles, tick tables of candidate rows, floor areas,
 * grid, part weights, user elements and the policy memo, all placed on a lattice of column and row
 * positions. PrintGeneralItemsSheet opens one job, and after page 1 it switches to the later
 * header. For each page it rebuilds the lattice from the job's scale and the page size and passes
 * it to DrawGeneralItemsPage, which chooses the blocks by page number. The tick tables are
 * described as data (TickBlock) and read through per-item function pointers. Each block writes its
 * texts before it sets the rule pen and draws its rules.
 */
#include "print/print_general_items_sheet.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

#include "model/element_skeleton.h"
#include "model/general_items.h"
#include "model/project_data.h"
#include "plan/elements/plan_draw_common.h"
#include "platform/numbers.h"
#include "print/print_plan_page.h"

using plan_draw::Line;
using plan_draw::SetClearBrush;
using plan_draw::SetPen;

namespace {

// Page 1 is framed with this header; NewPage gives pages 2 and 3 the later one.
const SheetHeader kFirstPageHeader = kHeaderZumorinPlan2;
const SheetHeader kLaterPageHeader = kHeaderZumorinPlan3;
// PageTitles puts the project's plan name between this opening text and the closing text.
const char* const kPlanNameOpening = "（　計画名    ";
const char* const kPlanNameClosing = "　　　　　 　邸　）";
const char* const kPageLabel = "（　　　　　　　）";
// Written in column 18 for a row whose present flag is set, and in column 20 when reinforced is
// set.
const char* const kTick = "レ";

using ChoiceRows = std::array<ItemChoice, 2>;
// The overloads choose the section of GeneralItems by the enum type. RowsOf fixes the item at
// compile time, so that a plain function pointer can reach that item's pair of rows.
const ChoiceRows& SectionRows(const GeneralItems& g, BuildingItem item) { return g.building[item]; }
const ChoiceRows& SectionRows(const GeneralItems& g, SiteItem item) { return g.site[item]; }
const ChoiceRows& SectionRows(const GeneralItems& g, HeightItem item) { return g.heights[item]; }
const ChoiceRows& SectionRows(const GeneralItems& g, PolicyItem item) { return g.policy[item]; }
template <auto item>
const ChoiceRows& RowsOf(const GeneralItems& g) {
    return SectionRows(g, item);
}

// An item of one or two candidate rows (texts and 現況 / 補強後 ticks) from
// `firstRow` on.
struct TickItem {
    const char* label;
    int firstRow;
    const ChoiceRows& (*rows)(const GeneralItems&);
    // Either 1 or 2, and never more than the two entries a ChoiceRows holds.
    int rowCount;
};
// The single-row items of the site have one row, every other item two.
template <auto item>
TickItem Item(const char* label, int firstRow) {
    return {label, firstRow, &RowsOf<item>, std::is_same_v<decltype(item), SiteItem> ? 1 : 2};
}

struct TickBlock {
    int headingRow;  // 0: none
    const char* heading;
    bool columnHeadings;  // "現況" and "補強後" in the heading row, with its rule
    std::vector<TickItem> items;
    // The row of the block's last horizontal rule; the E(6) edge and the three column edges run
    // down to it.
    int closingRow;
};

const TickBlock kBuildingBlock{20, "該当項目にレ印記入", true,
                               {
                                   Item<BuildingItem::Storeys>("階　数", 21),
                                   Item<BuildingItem::Use>("用　途", 23),
                                   Item<BuildingItem::Basement>("地階・地下車庫", 25),
                               },
                               28};

const TickBlock kSpecificationsBlock{40, "仕様記入、該当項目にレ印記入", true,
                                     {
                                         Item<BuildingItem::FloorBase2F>("2階床下地仕様", 41),
                                         Item<BuildingItem::LowerRoofBase>("下屋下地仕様", 43),
                                         Item<BuildingItem::RoofBase>("屋根下地仕様", 45),
                                         Item<BuildingItem::Braces>("筋カイ仕様", 47),
                                         Item<BuildingItem::Joints2F>("2階柱頭柱脚", 49),
                                     },
                                     51};

// With headingRow 0 the heading texts are skipped. With columnHeadings false the column edges
// start at the first item's row.
const TickBlock kStructureBlock{0, "", false,
                                {
                                    Item<BuildingItem::Joints1F>("1階柱頭柱脚", 4),
                                    Item<BuildingItem::WeightClass>("建物仕様", 6),
                                    Item<BuildingItem::Foundation>("基礎仕様", 8),
                                    Item<SiteItem::Ground>("地　盤", 10),
                                    Item<SiteItem::Terrain>("地　形", 12),
                                    Item<SiteItem::SnowDepth>("積雪深", 14),
                                    Item<SiteItem::Zone>("地震地域係数", 16),
                                },
                                18};

// Nine two-row items fill rows 20 to 37 under a heading that has no column headings.
const TickBlock kHeightsBlock{19, "高さ関係 (単位長さm、勾配寸)", false,
                              {
                                  Item<HeightItem::Max>("最高の高さ", 20),
                                  Item<HeightItem::Eave>("軒高", 22),
                                  Item<HeightItem::Storey2F>("2F階高", 24),
                                  Item<HeightItem::Storey1F>("1F階高", 26),
                                  Item<HeightItem::Sill>("1F床高", 28),
                                  Item<HeightItem::GableSlope2F>("2階妻勾配(寸)", 30),
                                  Item<HeightItem::EaveOverhang2F>("2階屋根軒出", 32),
                                  Item<HeightItem::GableSlope1F>("1階妻勾配(寸)", 34),
                                  Item<HeightItem::EaveOverhang1F>("1階屋根軒出", 36),
                              },
                              38};

const TickBlock kProblemsBlock{22, "評点に反映しない問題点の改修  (該当項目にレ印記入)", true,
                               {
                                   Item<PolicyItem::GroundFailure>("地盤の破壊", 23),
                                   Item<PolicyItem::FoundationDamage>("基礎の破損", 25),
                                   Item<PolicyItem::DiaphragmDamage>("床面等の損傷", 27),
                                   Item<PolicyItem::BeamJoints>("横架材の接合", 29),
                                   Item<PolicyItem::TileFixing>("瓦等落下防止", 31),
                               },
                               33};

// In step with the rows of floorAreas, printed on rows 30 to 34 from kAreaFirstRow.
const char* const kAreaLabels[] = {"1階床面積", "2階床面積", "地階床面積", "延床面積", "建築面積"};
constexpr int kAreaFirstRow = 30;
// Each value is placed against the next column: SquareMetres puts "m" at X[col + 1].
constexpr int kPresentColumn = 16, kReinforcedColumn = 19;

// By WeightPart.
const char* const kPartWeightLabels[] = {"2階屋根", "2階外壁", "2階内壁", "2階床", "1階屋根", "1階外壁", "1階内壁"};

// Fifteen codes, one for each row from 6 to 20 of the user element block.
const char* const kUserElementCodes[] = {"U-1", "U-2", "U-3", "U-4", "U-5", "U-6", "U-7", "U-8",
                                         "U-9", "D1",  "D2",  "D3",  "D4",  "D5",  "D6"};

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
// A value too wide for its place starts further left, so that a space
// stays between it and "m".
void SquareMetres(Canvas& c, const GeneralItemsLattice& g, int col, int row, const std::string& value) {
    const int unitX = g.X[col + 1];
    // The value starts at the lesser of two x positions: 30 units left of X[col], or far enough
    // left of "m" to leave its reach plus one space. Example at scale 1: X[16] = 1719 and unitX =
    // X[17] = 1827; with a reach of 200 and a space of 5, the result is min(1689, 1622) = 1622.
    Text(c, std::min(g.X[col] - g.T(30), unitX - SheetTextReach(c, value, 10) - SheetTextWidth(c, " ", 10)), g.Y[row],
         value);
    Text(c, unitX, g.Y[row], "m");
    // The "2" is requested 30 units right of and 3 above "m"; SuperscriptAt also receives the "m"
    // and its size, and returns the point where the "2" is drawn.
    const QPoint at = SuperscriptAt(c, {unitX + g.T(30), g.Y[row] - g.T(3)}, "2", 6, {unitX, g.Y[row]}, "m", 10);
    SheetText(c, at.x(), at.y(), "2", 6, TextBack::Clear);
}

// A block of candidate rows with their ticks: all texts first, then the rules.
void DrawTickBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p, const TickBlock& b) {
    const auto& X = g.X;
    const auto& Y = g.Y;
    // h is 0 only for a block with no heading, and that block has columnHeadings false, so every
    // rule that uses h is skipped for it.
    const int h = b.headingRow;
    if (h > 0) {
        Text(c, X[3], Y[h], b.heading);
        if (b.columnHeadings) {
            Text(c, X[18], Y[h], "現況");
            // 60 layout units right of X[19] in every block, so that it keeps to
            // its column on every printer; never nearer to the rule in front of
            // it than half a space.
            Text(c, std::max(X[19] + g.T(60), g.F() + SheetTextWidth(c, " ", 10) / 2), Y[h], "補強後");
        }
    }
    for (const TickItem& item : b.items) {
        const int r = item.firstRow;
        Text(c, X[3], Y[r], item.label);
        // The item's function pointer picks its pair of rows out of the project's GeneralItems.
        const ChoiceRows& rows = item.rows(p.Items);
        for (int k = 0; k < item.rowCount; ++k) Text(c, X[6], Y[r + k], rows[k].text);
        for (int k = 0; k < item.rowCount; ++k) {
            if (rows[k].present) Text(c, X[18], Y[r + k], kTick);
            if (rows[k].reinforced) Text(c, X[20], Y[r + k], kTick);
        }
    }

    RulePen(c);
    // Each block must list at least one item, because front and back are read. last is the second
    // row of the final item even when that item has one row: in kStructureBlock, Zone at 16 makes
    // last 17, so rows 4 to 17 are ruled.
    const int first = b.items.front().firstRow, last = b.items.back().firstRow + 1;
    if (b.columnHeadings) HRule(c, g.R(h), g.E(18), X[21]);
    for (int k = first; k <= last; ++k) HRule(c, g.R(k), g.L(), X[21]);
    HRule(c, g.R(b.closingRow), g.E(6), X[21]);
    for (const TickItem& item : b.items) VRule(c, g.L(), g.R(item.firstRow), g.R(item.firstRow + 1));
    VRule(c, g.E(6), g.R(first), g.R(b.closingRow));
    const int top = b.columnHeadings ? g.R(h) : g.R(first);
    // The three column edges start at the heading's rule when the block has column headings, and
    // otherwise at the first item's row.
    for (int x : {g.E(18), g.F(), X[21]}) VRule(c, x, top, g.R(b.closingRow));
}

// Title (page 1 only), plan-name line and page label.
void PageTitles(Canvas& c, const GeneralItemsLattice& g, const Project& p, int page) {
    // Built for every page. Page 1 places it on row 4 beside the title; later pages place it on
    // row 2 from column 10.
    const std::string planName = kPlanNameOpening + p.Items.planName + kPlanNameClosing;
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
    const GeneralItems& items = p.Items;
    // The date is printed with its fields blank.
    Text(c, X[15], Y[6], "平成　    　年　    　月　    　日");
    Text(c, X[3], Y[7], "補強計画");
    Text(c, X[11], Y[7], "設計者住所");
    // An address or name stored as "0" is left off the sheet; any other value is written at column
    // 14.
    if (items.designerAddress != "0") Text(c, X[14], Y[7], items.designerAddress);
    Text(c, X[3], Y[8], "回数");
    Text(c, X[7], Y[8], items.planningCountText + "  回目");
    Text(c, X[11], Y[8], "氏名");
    if (items.designerName != "0") Text(c, X[14], Y[8], items.designerName);

    RulePen(c);
    // The two boxes are kept apart by a gap: the left box ends 60 units right of X[8], and the
    // right box starts 60 units left of X[11].
    const int leftEnd = X[8] + g.T(60), rightStart = X[11] - g.T(60);
    for (int y : {g.R(7), Y[9]}) {
        HRule(c, y, g.L(), leftEnd);
        HRule(c, y, rightStart, X[21]);
    }
    for (int x : {g.L(), X[5], leftEnd, rightStart, X[14] - g.T(60), X[21]}) VRule(c, x, g.R(7), Y[9]);
}

// The policy memo, lines 0..7, in a box with dotted separators.
void PolicyBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    const auto& memo = p.Items.policyMemo;
    Text(c, g.X[3], g.Y[10], "補強方針（現況の診断では未記入）");
    // At most eight memo lines are printed, on rows 11 to 18. Extra lines are dropped, and a
    // shorter memo leaves rows empty.
    for (int k = 0; k < 8 && k < static_cast<int>(memo.size()); ++k) Text(c, g.X[3], g.Y[11 + k], memo[k]);
    RulePen(c);
    c.Rectangle(g.L(), g.R(11), g.X[21], g.Y[19]);
    // The dotted pen is still set when the block returns. That does not matter, because the next
    // block writes its texts first and calls RulePen before drawing any rule.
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
    // These three edges bound the label, 現況 and 補強後 cells of the area rows.
    for (int x : {g.E(15), g.E(18), g.X[21]}) VRule(c, x, g.R(headingRow), g.R(bottom));
}

void FloorAreaBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    const auto& areas = p.Items.floorAreas;
    AreaHeading(c, g, 29, "数値記入");
    Text(c, g.X[3], g.Y[30], "床面積等");
    // For each area, entry 0 is the 現況 value and entry 1 the 補強後 value.
    for (int i = 0; i < 5; ++i) {
        const int r = kAreaFirstRow + i;
        Text(c, g.X[6], g.Y[r], kAreaLabels[i]);
        SquareMetres(c, g, kPresentColumn, r, areas[i][0]);
        SquareMetres(c, g, kReinforcedColumn, r, areas[i][1]);
    }
    RulePen(c);
    HRule(c, g.R(29), g.E(15), g.X[21]);
    for (int k : {30, 31}) HRule(c, g.R(k), g.L(), g.X[21]);
    // Rows 32 to 35 are ruled only from E(6), so the 床面積等 label cell spans several rows.
    for (int k = 32; k <= 35; ++k) HRule(c, g.R(k), g.E(6), g.X[21]);
    VRule(c, g.L(), g.R(30), g.R(31));
    VRule(c, g.E(6), g.R(30), g.R(35));
    AreaColumns(c, g, 29, 35);
}

// The floor area the plan adds or removes; the 現況 cells are struck out.
void ExtensionBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    AreaHeading(c, g, 36, "耐震補強計画で増減する床面積記入");
    Text(c, g.X[3], g.Y[37], "増築・減築");
    Text(c, g.X[6], g.Y[37], "増築");
    SquareMetres(c, g, kReinforcedColumn, 37, p.Items.extensionArea);
    Text(c, g.X[6], g.Y[38], "減築");
    SquareMetres(c, g, kReinforcedColumn, 38, p.Items.reductionArea);
    RulePen(c);
    HRule(c, g.R(36), g.E(15), g.X[21]);
    for (int k : {37, 38}) HRule(c, g.R(k), g.L(), g.X[21]);
    HRule(c, g.R(39), g.E(6), g.X[21]);
    VRule(c, g.L(), g.R(37), g.R(38));
    VRule(c, g.E(6), g.R(37), g.R(39));
    AreaColumns(c, g, 36, 39);
    // The 現況 cells of rows 37 and 38 hold no value; each gets one diagonal across it.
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
    // The grid module is written as an integer after "@".
    Text(c, g.X[6], g.Y[40], "@" + IntToStr(p.Items.gridModule));
    ValueTableRules(c, g, 40, 41, {g.L(), g.E(6), g.E(18)});

    Text(c, g.X[3], g.Y[42], "部位自重 （kN / 部位面積当たり）");
    int r = 43;
    // Seven weights on rows 43 to 49 in WeightPart order; the rules run down to row 50 to close
    // the last one.
    for (std::size_t k = 0; k < std::size(kPartWeightLabels); ++k) {
        Text(c, g.X[3], g.Y[r], kPartWeightLabels[k]);
        Text(c, g.X[6], g.Y[r], p.Items.partWeights.at(k).text);
        ++r;
    }
    ValueTableRules(c, g, 43, 50, {g.L(), g.E(6), g.E(18)});
}

// U-1 .. D6 with the base strength and stiffness their grid rows define (an
// input sheet: never what a run or the 要素骨格曲線 list last derived); the
// rules reach down to R(18), so D4 .. D6 stand below them.
void UserElementBlock(Canvas& c, const GeneralItemsLattice& g, const Project& p) {
    Text(c, g.X[3], g.Y[4], "ユーザー定義耐力・制震要素");
    Text(c, g.X[3], g.Y[5], "記号");
    Text(c, g.X[6], g.Y[5], "基準耐力");
    Text(c, g.X[12], g.Y[5], "基準剛性");
    for (int k = 0; k < 15; ++k) {
        const int y = g.Y[6 + k];
        Text(c, g.X[3], y, kUserElementCodes[k]);
        // A code whose grid rows define no base values prints only its code. Strength is formatted
        // with two decimals, and stiffness is written as it stands.
        if (const auto base = UserElementBaseValues(p.Items.userElements, k)) {
            Text(c, g.X[6], y, FormatFloat("0.00", base->strength));
            Text(c, g.X[12], y, base->stiffness);
        }
    }
    ValueTableRules(c, g, 6, 18, {g.L(), g.E(6), g.E(12), g.E(18)});
}

}  // namespace

// Truncates the scaled product, like PagePos::T, but with the lattice's own S.
int GeneralItemsLattice::T(long double c) const { return static_cast<int>(Trunc(S * c)); }

// Only the positions that fit on the page are filled; the rest stay as the lattice was
// constructed. Example at scale 1 and width 2300: lastX = Trunc(2300 / 107.48) = 21, so X[0] to
// X[21] are set, and X[21] = Trunc(2257.08) = 2257.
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
    // Any page number other than 1 to 3 draws only the page titles, in the later-page layout.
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
        // Rebuilt after NewPage, so each page uses the scale the job has for that page.
        const GeneralItemsLattice g =
            GeneralItemsLatticeFor(job.PageScale(), context.target.PageWidth(), context.target.PageHeight());
        DrawGeneralItemsPage(job.canvas(), g, context.project, page);
    }
    job.End();
}
