#pragma once
// The sheets of the plan editor and its tools as data: which tab, tools and
// list boxes each sheet offers, and what a click on each tool button arms.
// The window shows a PlanToolState; these functions give the whole of it.
#include <array>
#include <string>
#include <vector>

#include "plan/elements/element_lists.h"

// The layout numbers of the twenty tool buttons, in the order of PlanTool
// after None.
constexpr int kToolCount = 20;
inline constexpr std::array<int, kToolCount> kToolButtonNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                                14, 51, 52, 53, 54, 55, 56, 57, 58, 59};
constexpr int ToolIndex(PlanTool tool) { return int(tool) - 1; }
constexpr PlanTool ToolAt(int index) { return PlanTool(index + 1); }

// The twenty-two list boxes of the tools, by their layout numbers (number 13
// is the sheet list, which belongs to no tool).
constexpr int kListBoxCount = 22;
inline constexpr std::array<int, kListBoxCount> kToolListBoxNumbers{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                                    12, 14, 51, 52, 53, 54, 55, 56, 57, 58, 59};
// Index into kToolListBoxNumbers of the list box with that layout number.
int ListBoxIndex(int number);

// clBtnFace for a closed list box, clWindow or clWhite for an opened one.
enum class ListColour { BtnFace, Window, White };

// The tab pages of the tool tabs, in page order.
enum class PlanTab { ColumnsAndWalls, WallSpecs, Framing, Dampers, Foundations,
                     RequiredAreas, GravityRects, FloorSpecs, Loads, GableWalls };
constexpr int kTabCount = 10;

struct PlanToolState {
    std::array<bool, kToolCount> enabled{}, down{};
    std::array<bool, kListBoxCount> listEnabled{};
    std::array<ListColour, kListBoxCount> listColour{};
    std::array<int, kListBoxCount> itemIndex{};  // -1: nothing chosen
    bool operator==(const PlanToolState&) const = default;
};

// What a sheet pick does to the brace radio button "方向調査-未"; setting it
// clears "方向調査-済".
enum class RadioSetting { Keep, Set, Clear };

// Every tool up and disabled, every list box closed: the state a direct tab
// click leaves.
PlanToolState ToolsReleased();
// The state the window starts with: the column-and-wall tools and the
// rectangle tools of the first storey enabled, none down.
PlanToolState ToolsAtCreation();

// The sheets of the sheet list: the first storey's for one storey, both
// storeys' for two; another storey count gives none.
std::vector<PlanSheet> SheetsOf(int storeyCount);
// The items of the sheet list (the foundation sheet's text differs between
// one and two storeys).
std::vector<std::string> SheetListItems(int storeyCount);
// A sheet as picked in a house of storeyCount storeys: its tab, its
// tools with the one it presses, its list boxes opened white at their first
// item, and what it does to the radio buttons.
PlanTab SheetTab(PlanSheet sheet);
PlanToolState SheetToolState(PlanSheet sheet, int storeyCount);
RadioSetting SheetRadio(PlanSheet sheet, int storeyCount);

// A click on a tool button: its group enabled, itself down, its list boxes
// opened at their first item in its colour, all others closed.
PlanToolState ToolClickState(PlanTool tool);
// The gable-wall tools also show their own storey's gable-wall sheet on
// their tab; other tools give None.
PlanSheet ToolSheet(PlanTool tool);
