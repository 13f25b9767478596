// The plan editor without its window: the sheet list, the whole tool state
// after each sheet pick, tab click and tool click, zoom, wheel and the reset.
#include "plan/editor/plan_editor.h"

#include "model/project_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tool state the window shows, given by button and list-box numbers:
// `enabled` buttons, `down` (0: none), the opened list boxes in `colour` at
// their first item; everything else disabled, up, button-face, unchosen.
PlanToolState Expected(const std::vector<int>& enabled, int down, const std::vector<int>& lists,
                       ListColour colour) {
    // Entry i stands for the button numbered kToolButtonNumbers[i], so callers speak in button
    // numbers rather than array positions.
    PlanToolState s;
    for (int i = 0; i < kToolCount; ++i) {
        const int n = kToolButtonNumbers[i];
        s.enabled[i] = std::find(enabled.begin(), enabled.end(), n) != enabled.end();
        // Only the button whose number equals `down` is down; a `down` of 0 is used to mean every
        // button is up.
        s.down[i] = n == down;
    }
    for (int i = 0; i < kListBoxCount; ++i) {
        const bool open = std::find(lists.begin(), lists.end(), kToolListBoxNumbers[i]) != lists.end();
        s.listEnabled[i] = open;
        // A closed list box is button-face with item index -1; an opened one takes the given
        // colour at item 0.
        s.listColour[i] = open ? colour : ListColour::BtnFace;
        s.itemIndex[i] = open ? 0 : -1;
    }
    return s;
}

// One pick: the storey count and sheet picked, then the tab, enabled buttons, down button and
// opened lists expected afterwards, with opened lists always White.
struct SheetCase {
    int storeys;
    PlanSheet sheet;
    PlanTab tab;
    std::vector<int> enabled;
    int down;
    std::vector<int> lists;
    const char* radio;  // "keep", "set" (方向調査-未 on, 方向調査-済 off) or "clear" (方向調査-未 off)
};

using P = PlanTab;
using S = PlanSheet;
// The halves differ where the storey count matters: Dampers1F gives "clear" with one storey but
// "set" with two, and FloorSpecs1F presses nothing with one storey but presses 53 with two.
// Second-floor sheets use buttons 55, 57 and 59 where their first-floor sheets use 51, 56 and 58.
const std::vector<SheetCase> kSheetCases = {
    {1, S::ColumnsAndWalls1F, P::ColumnsAndWalls, {1, 2, 3, 4}, 0, {}, "keep"},
    {1, S::WallSpecs1F, P::WallSpecs, {5, 6}, 0, {}, "keep"},
    {1, S::Framing1F, P::Framing, {7, 8}, 0, {}, "set"},
    {1, S::Dampers1F, P::Dampers, {14}, 14, {14}, "clear"},
    {1, S::Foundations, P::Foundations, {9, 10}, 9, {12}, "keep"},
    {1, S::RequiredAreas1F, P::RequiredAreas, {51}, 51, {51}, "keep"},
    {1, S::GravityRects1F, P::GravityRects, {52}, 52, {52}, "keep"},
    {1, S::FloorSpecs1F, P::FloorSpecs, {53, 54}, 0, {}, "keep"},
    {1, S::Loads1F, P::Loads, {56}, 56, {58}, "keep"},
    {1, S::GableWalls1F, P::GableWalls, {58}, 58, {59}, "keep"},
    {2, S::ColumnsAndWalls1F, P::ColumnsAndWalls, {1, 2, 3, 4}, 0, {}, "keep"},
    {2, S::WallSpecs1F, P::WallSpecs, {5, 6}, 0, {}, "keep"},
    {2, S::Framing1F, P::Framing, {7, 8}, 0, {}, "set"},
    {2, S::Dampers1F, P::Dampers, {14}, 14, {14}, "set"},
    {2, S::Foundations, P::Foundations, {9, 10}, 9, {12}, "keep"},
    {2, S::RequiredAreas1F, P::RequiredAreas, {51}, 51, {51}, "keep"},
    {2, S::GravityRects1F, P::GravityRects, {52}, 52, {52}, "keep"},
    {2, S::FloorSpecs1F, P::FloorSpecs, {53, 54}, 53, {53, 54}, "keep"},
    {2, S::Loads1F, P::Loads, {56}, 56, {58}, "keep"},
    {2, S::GableWalls1F, P::GableWalls, {58}, 58, {59}, "keep"},
    {2, S::ColumnsAndWalls2F, P::ColumnsAndWalls, {1, 2, 3, 4}, 0, {}, "keep"},
    {2, S::WallSpecs2F, P::WallSpecs, {5, 6}, 0, {}, "keep"},
    {2, S::Framing2F, P::Framing, {7, 8}, 0, {}, "set"},
    {2, S::Dampers2F, P::Dampers, {14}, 14, {14}, "keep"},
    {2, S::RequiredAreas2F, P::RequiredAreas, {55}, 55, {57}, "keep"},
    {2, S::GravityRects2F, P::GravityRects, {52}, 52, {52}, "keep"},
    {2, S::FloorSpecs2F, P::FloorSpecs, {53, 54}, 54, {55, 56}, "keep"},
    {2, S::Loads2F, P::Loads, {57}, 57, {58}, "keep"},
    {2, S::GableWalls2F, P::GableWalls, {59}, 59, {59}, "keep"},
};

// An editor after creation and activation, with a legend shown, both radio
// buttons on (as no pick can leave them, so "keep" is seen) and a drag open.
PlanEditor Prepared(int storeys) {
    PlanEditor e;
    e.Created();
    e.Activated(storeys);
    e.legend = PlanTool::Wall;
    e.radio1 = e.radio2 = true;
    e.state.Dragging = true;
    return e;
}

TEST(PlanEditorSheets, EachPickGivesTheWholeToolStateOfItsSheet) {
    for (const SheetCase& c : kSheetCases) {
        SCOPED_TRACE("storeys " + std::to_string(c.storeys) + " sheet " + std::to_string(int(c.sheet)));
        PlanEditor e = Prepared(c.storeys);
        // The pick is given as a list position, so this also checks that SheetListPosition agrees
        // with how ChooseSheet reads the list.
        e.ChooseSheet(c.storeys, SheetListPosition(c.sheet));
        EXPECT_EQ(e.state.CurrentSheet, c.sheet);
        EXPECT_EQ(e.sheetIndex, SheetListPosition(c.sheet));
        EXPECT_EQ(e.page, c.tab);
        EXPECT_EQ(e.tools, Expected(c.enabled, c.down, c.lists, ListColour::White));
        const std::string radio = c.radio;
        // With both radios on beforehand, "keep" leaves both true, "set" turns only radio1 off and
        // "clear" turns only radio2 off.
        EXPECT_EQ(e.radio1, radio != "set");
        EXPECT_EQ(e.radio2, radio != "clear");
        // Two storeys clear the legend; one storey keeps what was drawn.
        EXPECT_EQ(e.legend.has_value(), c.storeys == 1);
        // A drag begun on the old sheet ends.
        EXPECT_FALSE(e.state.Dragging);
    }
}

// One storey lists ten sheets; two storeys list nineteen, the first ten (the foundation sheet at
// position 4 among them) followed by the nine second-floor sheets.
TEST(PlanEditorSheets, TheListHoldsTenOrNineteenSheets) {
    PlanEditor e;
    e.Activated(1);
    ASSERT_EQ(e.sheetItems.size(), 10u);
    EXPECT_EQ(e.sheetItems[0], "1階柱･壁伏図");
    EXPECT_EQ(e.sheetItems[4], "\u3000\u3000基礎伏図");
    EXPECT_EQ(e.sheetItems[9], "1階妻壁伏図");
    e.Activated(2);
    ASSERT_EQ(e.sheetItems.size(), 19u);
    // The foundation entry is indented with two ideographic spaces (U+3000) in the one-storey list
    // but with one ideographic space and one ASCII space in the two-storey list.
    EXPECT_EQ(e.sheetItems[4], "\u3000 基礎伏図");
    const std::vector<std::string> second{"2階柱･壁伏図",       "2階壁仕様伏図",       "2階軸組仕様伏図",
                                          "2階制震装置配置伏図", "2階必要耐力面積伏図", "2階重心矩形伏図",
                                          "2階平均床倍率伏図",   "2階積載荷重伏図",     "2階妻壁伏図"};
    EXPECT_EQ(std::vector<std::string>(e.sheetItems.begin() + 10, e.sheetItems.end()), second);
    // "･" is the half-width middle dot.
    EXPECT_NE(e.sheetItems[0].find("\uFF65"), std::string::npos);
}

// Activation lists the sheets and reselects the current one; nothing else.
TEST(PlanEditorSheets, ActivationReselectsTheCurrentSheetOnly) {
    using S = PlanSheet;
    // A sheet not in the list for the storey count (None, or a second-floor sheet with one storey)
    // gives index -1; others give their position, such as Dampers1F at 3 and GableWalls2F at 18.
    struct Case {
        int storeys;
        PlanSheet sheet;
        int index;
    } cases[] = {{1, S::None, -1},         {1, S::GableWalls1F, 9}, {1, S::ColumnsAndWalls2F, -1},
                 {2, S::GableWalls2F, 18}, {2, S::None, -1},        {2, S::Dampers1F, 3}};
    for (const Case& c : cases) {
        PlanEditor e;
        e.Created();
        e.state.CurrentSheet = c.sheet;
        e.state.Dragging = true;
        const PlanToolState tools = e.tools;
        e.Activated(c.storeys);
        EXPECT_EQ(e.sheetIndex, c.index) << c.storeys << " " << int(c.sheet);
        EXPECT_EQ(e.state.CurrentSheet, c.sheet);
        EXPECT_EQ(e.tools, tools);
        EXPECT_EQ(e.page, PlanTab::Dampers);
        EXPECT_TRUE(e.state.Dragging);
    }
    // A storey count other than 1 or 2 gives an empty list.
    PlanEditor odd;
    odd.Activated(3);
    EXPECT_TRUE(odd.sheetItems.empty());
}

TEST(PlanEditorSheets, CreationAndATabClick) {
    PlanEditor e;
    e.Created();
    // A new editor enables buttons 1 to 4 and 51 to 54, presses none, keeps every list closed in
    // button face and starts at scale 100.
    EXPECT_EQ(e.tools, Expected({1, 2, 3, 4, 51, 52, 53, 54}, 0, {}, ListColour::BtnFace));
    EXPECT_FALSE(e.state.Dragging);
    EXPECT_EQ(e.state.PlanScale, 100);

    e.ChooseSheet(2, 4);  // the foundation sheet
    e.state.Dragging = true;
    // A tab click disables every button, closes every list and ends the drag, but keeps the
    // current sheet and its list position.
    e.ToolPageChanged(PlanTab::FloorSpecs);
    EXPECT_EQ(e.tools, Expected({}, 0, {}, ListColour::BtnFace));
    EXPECT_EQ(e.page, PlanTab::FloorSpecs);
    EXPECT_EQ(e.state.CurrentSheet, PlanSheet::Foundations);
    EXPECT_EQ(e.sheetIndex, 4);
    EXPECT_FALSE(e.state.Dragging);
}

TEST(PlanEditorSheets, APickWithoutAnItemOnlyClearsTheLegend) {
    PlanEditor e = Prepared(2);
    e.ChooseSheet(2, 2);
    e.legend = PlanTool::Brace;
    const PlanToolState tools = e.tools;
    // Position -1 means no item: the tools and the sheet stay as the earlier pick of position 2
    // (Framing1F) left them, and only the legend is cleared.
    e.ChooseSheet(2, -1);
    EXPECT_EQ(e.tools, tools);
    EXPECT_EQ(e.state.CurrentSheet, PlanSheet::Framing1F);
    EXPECT_FALSE(e.legend);
}

// One click: the button, the buttons it leaves enabled, the lists it opens and their colour.
struct ToolCase {
    int button;
    std::vector<int> group;
    std::vector<int> lists;
    ListColour colour;
};

// Buttons 1 to 10 open their lists in the Window colour and button 14 and the 5x buttons in White;
// buttons 4 and 10 open no list.
const std::vector<ToolCase> kToolCases = {
    {1, {1, 2, 3, 4}, {1}, ListColour::Window},       {2, {1, 2, 3, 4}, {2, 3}, ListColour::Window},
    {3, {1, 2, 3, 4}, {4, 5}, ListColour::Window},    {4, {1, 2, 3, 4}, {}, ListColour::Window},
    {5, {5, 6}, {6, 7}, ListColour::Window},          {6, {5, 6}, {8, 9}, ListColour::Window},
    {7, {7, 8}, {10}, ListColour::Window},            {8, {7, 8}, {11}, ListColour::Window},
    {14, {14}, {14}, ListColour::White},              {9, {9, 10}, {12}, ListColour::Window},
    {10, {9, 10}, {}, ListColour::Window},            {51, {51}, {51}, ListColour::White},
    {55, {55}, {57}, ListColour::White},              {52, {52}, {52}, ListColour::White},
    {53, {53, 54}, {53, 54}, ListColour::White},      {54, {53, 54}, {55, 56}, ListColour::White},
    {56, {56}, {58}, ListColour::White},              {57, {57}, {58}, ListColour::White},
    {58, {58}, {59}, ListColour::White},              {59, {59}, {59}, ListColour::White},
};

// Assumes PlanTool values follow the order of kToolButtonNumbers from 1, so entry i maps to
// PlanTool(i + 1); an unknown button gives None.
PlanTool ToolOfButton(int button) {
    for (int i = 0; i < kToolCount; ++i)
        if (kToolButtonNumbers[i] == button) return PlanTool(i + 1);
    return PlanTool::None;
}

TEST(PlanEditorTools, EachClickArmsItsToolAndShowsItsLegend) {
    for (const ToolCase& c : kToolCases) {
        SCOPED_TRACE("SpeedButton" + std::to_string(c.button));
        const PlanTool tool = ToolOfButton(c.button);
        PlanEditor e = Prepared(2);
        e.ChooseSheet(2, 2);  // the framing sheet: the radio buttons of a tool click stay
        e.state.Dragging = true;
        // The press alone clears the legend; the click then sets it to the clicked tool.
        e.ToolPress();
        EXPECT_FALSE(e.legend);
        e.ToolClick(tool);
        EXPECT_EQ(e.tools, Expected(c.group, c.button, c.lists, c.colour));
        EXPECT_EQ(e.legend, tool);
        EXPECT_FALSE(e.radio1);
        EXPECT_TRUE(e.radio2);
        // Only the column tool ends a drag; the gable tools show their sheet on their tab.
        EXPECT_EQ(e.state.Dragging, c.button != 1);
        // Only buttons 58 and 59 move the sheet, to the first- or second-floor gable sheet, and
        // the page follows; the list position stays 2 in every case.
        const PlanSheet sheet = c.button == 58   ? PlanSheet::GableWalls1F
                                : c.button == 59 ? PlanSheet::GableWalls2F
                                                 : PlanSheet::Framing1F;
        EXPECT_EQ(e.state.CurrentSheet, sheet);
        EXPECT_EQ(e.page, sheet == PlanSheet::Framing1F ? PlanTab::Framing : PlanTab::GableWalls);
        EXPECT_EQ(e.sheetIndex, 2);
    }
}

// Clicking the armed tool again takes its list boxes back to the first item.
TEST(PlanEditorTools, ASecondClickResetsTheChoice) {
    PlanEditor e = Prepared(2);
    e.ToolClick(PlanTool::Wall);
    e.tools.itemIndex[ListBoxIndex(3)] = 2;
    // The second click on the armed tool keeps its button down rather than releasing it.
    e.ToolClick(PlanTool::Wall);
    EXPECT_EQ(e.tools.itemIndex[ListBoxIndex(3)], 0);
    EXPECT_TRUE(e.tools.down[ToolIndex(PlanTool::Wall)]);
}

TEST(PlanEditorView, ZoomSetsTheScaleAndEndsADrag) {
    PlanEditor e;
    e.state.Dragging = true;
    // Scales 200 and 100 each return the view size for that scale and end a drag; any other scale,
    // such as 150, returns nothing and leaves the scale as it was.
    EXPECT_EQ(e.Zoom(200), (PlanViewGeometry{1800, 2880, 2100}));
    EXPECT_EQ(e.state.PlanScale, 200);
    EXPECT_FALSE(e.state.Dragging);
    e.state.Dragging = true;
    EXPECT_EQ(e.Zoom(100), (PlanViewGeometry{900, 1440, 780}));
    EXPECT_EQ(e.state.PlanScale, 100);
    EXPECT_FALSE(e.state.Dragging);
    EXPECT_FALSE(e.Zoom(150));
    EXPECT_EQ(e.state.PlanScale, 100);
}

// The expected amount is -delta/6 at scale 100 and -delta/2 at 200, cut toward zero: -11 gives 1,
// 5 gives 0, and -3 at 200 gives 1. The scroll is horizontal only at scale 200 with an odd
// middle-click count; at 100 an odd count still scrolls vertically.
TEST(PlanEditorView, Wheel) {
    struct Case {
        int scale, middleClicks, delta;
        WheelScroll expected;
    } cases[] = {
        {100, 0, 5, {false, 0}},    {100, 0, -120, {false, 20}}, {100, 0, 120, {false, -20}},
        {100, 1, -240, {false, 40}}, {100, 0, -11, {false, 1}},  {100, 0, 11, {false, -1}},
        {200, 0, 120, {false, -60}}, {200, 0, -120, {false, 60}}, {200, 1, 120, {true, -60}},
        {200, 2, -120, {false, 60}}, {200, 3, -1, {true, 0}},    {200, 3, -3, {true, 1}},
    };
    for (const Case& c : cases) {
        PlanEditor e;
        e.state.PlanScale = c.scale;
        e.state.MiddleClickCount = c.middleClicks;
        EXPECT_EQ(e.Wheel(c.delta), c.expected) << c.scale << " " << c.middleClicks << " " << c.delta;
    }
}

TEST(PlanEditorView, MiddlePressesSwitchTheWheel) {
    PlanEditor e;
    auto project = std::make_unique<Project>();
    e.state.PlanScale = 200;
    // Each middle press counts up and asks for a plan repaint; a left press leaves the count, so
    // only middle presses flip the wheel between horizontal and vertical.
    EXPECT_EQ(e.MouseDown(*project, PlanMouseButton::Middle, 10, 10), PlanRepaint::Plan);
    EXPECT_TRUE(e.Wheel(120).horizontal);
    e.MouseDown(*project, PlanMouseButton::Left, 10, 10);
    EXPECT_TRUE(e.Wheel(120).horizontal);
    e.MouseDown(*project, PlanMouseButton::Middle, 10, 10);
    EXPECT_FALSE(e.Wheel(120).horizontal);
    EXPECT_EQ(e.state.MiddleClickCount, 2);
}

TEST(PlanEditorState, ANewProjectStartsTheEditorAfresh) {
    PlanEditor e;
    PlanEditorState& s = e.state;
    // Every field is set away from its reset value, so the checks below show which fields
    // ProjectReplaced resets and which it keeps.
    s = {PlanSheet::Foundations, 200, true, false, 3, {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10}, {11, 12}, "msg", "和室", true};
    e.tools = ToolClickState(PlanTool::FootingStone);
    e.legend = PlanTool::FootingStone;
    e.ProjectReplaced();
    EXPECT_EQ(s.CurrentSheet, PlanSheet::None);
    EXPECT_EQ(s.PlanScale, 100);
    EXPECT_FALSE(s.Dragging);
    EXPECT_FALSE(s.PressHeld);
    EXPECT_TRUE(s.AcceptNewElement);
    EXPECT_EQ(s.MiddleClickCount, 0);
    // The segment is zeroed, while the rubber band, message and room name survive as they do in
    // ResetForProject.
    EXPECT_EQ(s.CurrentSegment, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(s.RubberBand, (std::array<std::int32_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(s.MessageText, "msg");
    EXPECT_EQ(s.CurrentRoomName, "和室");
    // With the sheet back to None, nothing is painted.
    EXPECT_FALSE(e.SheetShown(2));
    // No tool down and no legend: the tools as the window was made.
    EXPECT_EQ(e.tools, ToolsAtCreation());
    EXPECT_EQ(e.DownTool(), PlanTool::None);
    EXPECT_FALSE(e.legend);
}

TEST(PlanEditorState, WhichSheetsArePainted) {
    using S = PlanSheet;
    // One past the last named sheet, to check that an out-of-range value is not painted.
    const PlanSheet pastTheLast = PlanSheet(int(S::GableWalls2F) + 1);
    struct Case {
        int storeys;
        PlanSheet sheet;
        int scale;
        bool shown;
    } cases[] = {{1, S::None, 100, false},        {1, S::ColumnsAndWalls1F, 100, true},
                 {1, S::GableWalls1F, 200, true},  {1, S::ColumnsAndWalls2F, 100, false},
                 {2, S::ColumnsAndWalls2F, 100, true}, {2, S::GableWalls2F, 200, true},
                 {2, pastTheLast, 100, false},     {2, S::Foundations, 150, false},
                 {3, S::Foundations, 100, false}};
    // A sheet is painted only when it is in the list for the storey count and the scale is 100 or
    // 200; scale 150 and three storeys paint nothing.
    for (const Case& c : cases) {
        PlanEditor e;
        e.state.CurrentSheet = c.sheet;
        e.state.PlanScale = c.scale;
        EXPECT_EQ(e.SheetShown(c.storeys), c.shown) << c.storeys << " " << int(c.sheet) << " " << c.scale;
    }
}

}  // namespace
