/*
 * Builds the tool panel's state (which tool buttons are enabled, which one is pressed, and which
 * list boxes are open) for each plan sheet and each tool click, along with the sheet list's texts,
 * tabs and radio setting. Every state is built by Armed on top of ToolsReleased, so anything a row
 * does not name stays off, grey and unselected. SheetRows is indexed by SheetListPosition and the
 * tool rows by ToolIndex, so each table's order must follow that numbering. A sheet, tool or list
 * box number with no row throws std::invalid_argument.
 */
#include "plan/editor/plan_tools.h"

#include <algorithm>
#include <stdexcept>

namespace {

using T = PlanTool;

// One sheet's panel setup. The tools listed are enabled, and `pressed` is the tool held down on
// entry; None leaves every button up.
struct SheetRow {
    const char* text;
    PlanTab tab;
    std::vector<PlanTool> tools;
    PlanTool pressed;
    std::vector<int> lists;  // list box numbers
    // Whether entering the sheet sets, keeps or clears the radio selection; SheetRadio may
    // override it.
    RadioSetting radio;
};

// The sheets in list order. The first storey's damper and floor sheets differ
// in a one-storey house (see SheetToolState and SheetRadio).
const std::vector<SheetRow>& SheetRows() {
    // Built once on first use. The row position must equal SheetListPosition of its sheet, because
    // RowOf indexes by that position. The second storey's required-area sheet opens list 57 where
    // the first storey's opens 51.
    static const std::vector<SheetRow> rows = {
        {"1階柱･壁伏図", PlanTab::ColumnsAndWalls, {T::Column, T::Wall, T::Opening, T::RoomName}, T::None, {}, RadioSetting::Keep},
        {"1階壁仕様伏図", PlanTab::WallSpecs, {T::ExteriorWallSpec, T::PartitionWallSpec}, T::None, {}, RadioSetting::Keep},
        {"1階軸組仕様伏図", PlanTab::Framing, {T::Brace, T::ClayWall}, T::None, {}, RadioSetting::Set},
        {"1階制震装置配置伏図", PlanTab::Dampers, {T::Damper}, T::Damper, {14}, RadioSetting::Set},
        {"　 基礎伏図", PlanTab::Foundations, {T::Foundation, T::FootingStone}, T::Foundation, {12}, RadioSetting::Keep},
        {"1階必要耐力面積伏図", PlanTab::RequiredAreas, {T::RequiredArea1F}, T::RequiredArea1F, {51}, RadioSetting::Keep},
        {"1階重心矩形伏図", PlanTab::GravityRects, {T::Gravity}, T::Gravity, {52}, RadioSetting::Keep},
        {"1階平均床倍率伏図", PlanTab::FloorSpecs, {T::FloorSpec, T::RoofSpec}, T::FloorSpec, {53, 54}, RadioSetting::Keep},
        {"1階積載荷重伏図", PlanTab::Loads, {T::Load1F}, T::Load1F, {58}, RadioSetting::Keep},
        {"1階妻壁伏図", PlanTab::GableWalls, {T::GableWall1F}, T::GableWall1F, {59}, RadioSetting::Keep},
        {"2階柱･壁伏図", PlanTab::ColumnsAndWalls, {T::Column, T::Wall, T::Opening, T::RoomName}, T::None, {}, RadioSetting::Keep},
        {"2階壁仕様伏図", PlanTab::WallSpecs, {T::ExteriorWallSpec, T::PartitionWallSpec}, T::None, {}, RadioSetting::Keep},
        {"2階軸組仕様伏図", PlanTab::Framing, {T::Brace, T::ClayWall}, T::None, {}, RadioSetting::Set},
        {"2階制震装置配置伏図", PlanTab::Dampers, {T::Damper}, T::Damper, {14}, RadioSetting::Keep},
        {"2階必要耐力面積伏図", PlanTab::RequiredAreas, {T::RequiredArea2F}, T::RequiredArea2F, {57}, RadioSetting::Keep},
        {"2階重心矩形伏図", PlanTab::GravityRects, {T::Gravity}, T::Gravity, {52}, RadioSetting::Keep},
        {"2階平均床倍率伏図", PlanTab::FloorSpecs, {T::FloorSpec, T::RoofSpec}, T::RoofSpec, {55, 56}, RadioSetting::Keep},
        {"2階積載荷重伏図", PlanTab::Loads, {T::Load2F}, T::Load2F, {58}, RadioSetting::Keep},
        {"2階妻壁伏図", PlanTab::GableWalls, {T::GableWall2F}, T::GableWall2F, {59}, RadioSetting::Keep},
    };
    return rows;
}

// Any sheet whose list position falls outside the table throws, rather than reading past the end.
const SheetRow& RowOf(PlanSheet sheet) {
    const int position = SheetListPosition(sheet);
    if (position < 0 || position >= int(SheetRows().size())) throw std::invalid_argument("no such plan sheet");
    return SheetRows()[position];
}

// Replaces the foundation sheet's list text in a one-storey house; SheetListItems makes the
// switch.
constexpr const char* kFoundationSheetOneStorey = "　　基礎伏図";

// The panel state one tool click produces, indexed by ToolIndex in ToolRowOf.
struct ToolRow {
    std::vector<PlanTool> group;  // the buttons its click enables
    std::vector<int> lists;       // list box numbers it opens
    ListColour colour;
    // Only the gable wall tools carry a sheet here; ToolSheet returns None for every other tool.
    PlanSheet sheet;              // the sheet it shows itself, or None
};

// Rows follow ToolIndex order, so adding a tool means adding its row at the matching position. The
// segment tools open their lists in window colour, while the rectangle, load, damper and gable
// tools use white.
const ToolRow& ToolRowOf(PlanTool tool) {
    const auto W = ListColour::Window, Wh = ListColour::White;
    const auto none = PlanSheet::None;
    const std::vector<PlanTool> columnsAndWalls{T::Column, T::Wall, T::Opening, T::RoomName};
    static const std::vector<ToolRow> rows = {
        {columnsAndWalls, {1}, W, none},
        {columnsAndWalls, {2, 3}, W, none},
        {columnsAndWalls, {4, 5}, W, none},
        {columnsAndWalls, {}, W, none},
        {{T::ExteriorWallSpec, T::PartitionWallSpec}, {6, 7}, W, none},
        {{T::ExteriorWallSpec, T::PartitionWallSpec}, {8, 9}, W, none},
        {{T::Brace, T::ClayWall}, {10}, W, none},
        {{T::Brace, T::ClayWall}, {11}, W, none},
        {{T::Foundation, T::FootingStone}, {12}, W, none},
        {{T::Foundation, T::FootingStone}, {}, W, none},
        {{T::Damper}, {14}, Wh, none},
        {{T::RequiredArea1F}, {51}, Wh, none},
        {{T::Gravity}, {52}, Wh, none},
        {{T::FloorSpec, T::RoofSpec}, {53, 54}, Wh, none},
        {{T::FloorSpec, T::RoofSpec}, {55, 56}, Wh, none},
        {{T::RequiredArea2F}, {57}, Wh, none},
        {{T::Load1F}, {58}, Wh, none},
        {{T::Load2F}, {58}, Wh, none},
        {{T::GableWall1F}, {59}, Wh, PlanSheet::GableWalls1F},
        {{T::GableWall2F}, {59}, Wh, PlanSheet::GableWalls2F},
    };
    // None has no ToolIndex row, so it is refused before indexing.
    if (tool == T::None) throw std::invalid_argument("no tool");
    return rows[ToolIndex(tool)];
}

// Starts from the released state, then enables each tool of `enabled` and presses `pressed` unless
// it is None. Each named list box is enabled, coloured and set to item 0, so a freshly armed list
// reads its first item.
PlanToolState Armed(const std::vector<PlanTool>& enabled, PlanTool pressed, const std::vector<int>& lists,
                    ListColour colour) {
    PlanToolState s = ToolsReleased();
    for (PlanTool t : enabled) s.enabled[ToolIndex(t)] = true;
    if (pressed != T::None) s.down[ToolIndex(pressed)] = true;
    for (int number : lists) {
        const int i = ListBoxIndex(number);
        s.listEnabled[i] = true;
        s.listColour[i] = colour;
        s.itemIndex[i] = 0;
    }
    return s;
}

}  // namespace

// A list box number is not an index: its index is its position in kToolListBoxNumbers. A number
// not in that array throws.
int ListBoxIndex(int number) {
    const auto it = std::find(kToolListBoxNumbers.begin(), kToolListBoxNumbers.end(), number);
    if (it == kToolListBoxNumbers.end()) throw std::invalid_argument("no such tool list box");
    return int(it - kToolListBoxNumbers.begin());
}

// Item index -1 marks a list with nothing chosen; PlanEditor::ChosenItem reads that as item 0.
PlanToolState ToolsReleased() {
    PlanToolState s;
    s.listColour.fill(ListColour::BtnFace);
    s.itemIndex.fill(-1);
    return s;
}

// Enables the column-and-wall tools and the first storey's rectangle tools with none pressed and
// no list open, so the colour passed is never used.
PlanToolState ToolsAtCreation() {
    return Armed({T::Column, T::Wall, T::Opening, T::RoomName, T::RequiredArea1F, T::Gravity, T::FloorSpec,
                  T::RoofSpec},
                 T::None, {}, ListColour::BtnFace);
}

// Every sheet from list position 0 through the last sheet the storey count allows, in list order.
std::vector<PlanSheet> SheetsOf(int storeyCount) {
    std::vector<PlanSheet> sheets;
    for (int position = 0; position <= SheetListPosition(LastSheetFor(storeyCount)); ++position)
        sheets.push_back(SheetAtListPosition(position));
    return sheets;
}

std::vector<std::string> SheetListItems(int storeyCount) {
    std::vector<std::string> items;
    for (PlanSheet sheet : SheetsOf(storeyCount))
        items.push_back(sheet == PlanSheet::Foundations && storeyCount == kOneStoreyHouse ? kFoundationSheetOneStorey
                                                                                         : RowOf(sheet).text);
    return items;
}

PlanTab SheetTab(PlanSheet sheet) { return RowOf(sheet).tab; }

// Opened lists turn white and go back to their first item each time the sheet is entered.
PlanToolState SheetToolState(PlanSheet sheet, int storeyCount) {
    const SheetRow& row = RowOf(sheet);
    // A one-storey house's floor sheet offers both floor tools but arms none.
    if (sheet == PlanSheet::FloorSpecs1F && storeyCount == kOneStoreyHouse)
        return Armed(row.tools, T::None, {}, ListColour::White);
    return Armed(row.tools, row.pressed, row.lists, ListColour::White);
}

RadioSetting SheetRadio(PlanSheet sheet, int storeyCount) {
    if (sheet == PlanSheet::Dampers1F && storeyCount == kOneStoreyHouse) return RadioSetting::Clear;
    return RowOf(sheet).radio;
}

// The clicked tool is pressed among its group, and its lists open in the row's colour with their
// first item chosen.
PlanToolState ToolClickState(PlanTool tool) {
    const ToolRow& row = ToolRowOf(tool);
    return Armed(row.group, tool, row.lists, row.colour);
}

PlanSheet ToolSheet(PlanTool tool) { return ToolRowOf(tool).sheet; }
