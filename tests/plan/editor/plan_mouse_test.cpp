// The plan editor's mouse without its window: presses, moves and releases at
// canvas points, and what they store, refuse, cut and show.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../elements/plan_rules_support.h"
#include "plan/editor/plan_editor.h"
#include "platform/messages.h"

namespace {

using T = PlanTool;
using S = PlanSheet;
using Items = std::map<int, int>;  // list box number -> item chosen

// Builds an editor standing on one sheet with one tool pressed, as a click on that tool button
// would leave it. Each entry of items is keyed by the layout number of a list box, turned into a
// slot by ListBoxIndex, and overrides the item ToolClickState chose. Boxes not named keep that
// choice. Both survey buttons stay at the editor's defaults unless a test sets them.
PlanEditor EditorOn(PlanSheet sheet, PlanTool tool, int scale = 100, const Items& items = {}) {
    PlanEditor e;
    e.state.CurrentSheet = sheet;
    e.state.PlanScale = scale;
    e.tools = ToolClickState(tool);
    for (const auto& [number, item] : items) e.tools.itemIndex[ListBoxIndex(number)] = item;
    return e;
}

// One gesture: press at the first point, a move with the button held, and a release at the second
// point. When both points are equal this is a click, not a drag. With the wall tool on the first
// storey, a click arms a drag instead of storing anything.
void Drag(PlanEditor& e, Project& p, int x1, int y1, int x2, int y2) {
    e.MouseDown(p, PlanMouseButton::Left, x1, y1);
    e.MouseMove(x2, y2, true);
    e.MouseUp(p, PlanMouseButton::Left, x2, y2);
}

// Each test starts from an empty plan with only the storey count set. Whether the second storey's
// sheets do anything depends on this count.
std::unique_ptr<Project> ProjectOf(int storeys) {
    auto p = EmptyPlanProject();
    p->StoreyCount = storeys;
    return p;
}

// Records 1..count lie in the plan area and the slots beyond hold nothing.
template <typename List>
void ExpectSound(const List& list) {
    // ASSERT, not EXPECT, so a count outside 0..kCapacity stops the check at once instead of
    // producing one failure per slot.
    ASSERT_GE(list.Count, 0);
    ASSERT_LE(list.Count, List::kCapacity);
    // Records are numbered from 1, so the loop walks every slot 1..kCapacity, both the held
    // records and the free ones beyond them.
    for (int i = 1; i <= List::kCapacity; ++i) {
        const SegmentRecord& r = list[i];
        if (i <= list.Count) {
            EXPECT_TRUE(InElementArea(r.x1, r.y1) && InElementArea(r.x2, r.y2)) << i;
        } else {
            // A free slot must be all zero except mark. mark is copied from the record itself, so
            // its value is never checked.
            EXPECT_EQ((SegmentRecord{0, 0, 0, 0, 0, 0, r.mark}), r) << i;
        }
    }
}

// One drag with one tool, and the single list of one kind, storey and direction it should leave.
// The list for the other direction must stay empty.
struct SegmentCase {
    const char* what;
    int storeys;
    PlanSheet sheet;
    PlanTool tool;
    int scale;
    Items items;
    // Sets the two survey buttons: radio1 is on when this is true, and radio2 is its opposite.
    bool surveyed;
    // Columns put on the first storey before the drag, so that wall ends near one are pulled onto
    // it.
    std::vector<ColumnRecord> columns1F;
    int x1, y1, x2, y2;        // press and release, canvas pixels
    SegmentKind kind;
    StoreyNo storey;
    Direction dir;
    std::vector<SegmentRecord> expected;  // the list of that kind, storey and direction
    // Whether the editor is still dragging after the release, as it is after a click that arms a
    // drag.
    bool draggingAfter;
};

TEST(PlanMouseRelease, StoresSegmentsByTool) {
    const auto W = SegmentKind::Wall;
    // Worked trace: a press at 90,342 and a release at 396,360 store XSeg(90, 396, 342). The
    // direction and the fixed y come from the press, and the ends are ordered low to high. At 200
    // % canvas points are halved: 264,312 becomes 132,156. List items are stored one up, so items
    // {2,1},{3,2} give 2,3. Column pulling happens only on the first storey at 100 %, and for
    // openings only at the press.
    const std::vector<SegmentCase> cases = {
        {"wall, release's y unused", 1, S::ColumnsAndWalls1F, T::Wall, 100, {}, false, {}, 90, 342, 396, 360, W, ST_1F, DIR_X,
         {XSeg(90, 396, 342, 1, 1)}, false},
        {"wall drawn right to left", 1, S::ColumnsAndWalls1F, T::Wall, 100, {{2, 1}, {3, 2}}, false, {}, 396, 342, 90, 342, W, ST_1F,
         DIR_X, {XSeg(90, 396, 342, 2, 3)}, false},
        {"a tie runs in X", 2, S::ColumnsAndWalls1F, T::Wall, 100, {}, false, {}, 90, 90, 198, 198, W, ST_1F, DIR_X,
         {XSeg(90, 198, 90)}, false},
        {"Y wall drawn downwards", 2, S::ColumnsAndWalls1F, T::Wall, 100, {}, false, {}, 90, 90, 90, 306, W, ST_1F, DIR_Y,
         {YSeg(90, 306, 90)}, false},
        {"release pulled to a column", 1, S::ColumnsAndWalls1F, T::Wall, 100, {}, false, {{84, 342, 1}}, 396, 342, 90, 342, W, ST_1F,
         DIR_X, {XSeg(84, 396, 342)}, false},
        {"press pulled to a column", 1, S::ColumnsAndWalls1F, T::Wall, 100, {}, false, {{84, 342, 1}}, 90, 342, 396, 342, W, ST_1F,
         DIR_X, {XSeg(84, 396, 342)}, false},
        {"no pull at 200 %", 1, S::ColumnsAndWalls1F, T::Wall, 200, {}, false, {{84, 342, 1}}, 792, 684, 180, 684, W, ST_1F, DIR_X,
         {XSeg(90, 396, 342)}, false},
        {"opening release not pulled", 1, S::ColumnsAndWalls1F, T::Opening, 100, {}, false, {{84, 342, 1}}, 396, 342, 90, 342,
         SegmentKind::Opening, ST_1F, DIR_X, {XSeg(90, 396, 342)}, false},
        {"opening on the blank grade item", 1, S::ColumnsAndWalls1F, T::Opening, 100, {{4, 5}, {5, 3}}, false, {}, 90, 342, 396, 342,
         SegmentKind::Opening, ST_1F, DIR_X, {XSeg(90, 396, 342, 6, 1)}, false},
        {"opening graded 劣化", 1, S::ColumnsAndWalls1F, T::Opening, 100, {{5, 2}}, false, {}, 90, 342, 396, 342,
         SegmentKind::Opening, ST_1F, DIR_X, {XSeg(90, 396, 342, 1, 3)}, false},
        {"200 %: two steps stored", 1, S::Framing1F, T::ClayWall, 200, {{11, 3}}, false, {}, 264, 312, 288, 312,
         SegmentKind::ClayWall, ST_1F, DIR_X, {XSeg(132, 144, 156, 4, 0)}, false},
        {"200 %: one step too short, drag ended", 1, S::Framing1F, T::ClayWall, 200, {}, false, {}, 264, 312, 276, 312,
         SegmentKind::ClayWall, ST_1F, DIR_X, {}, false},
        {"second-storey brace in X: one step", 2, S::Framing2F, T::Brace, 200, {{10, 1}}, false, {}, 264, 312, 276, 312,
         SegmentKind::Brace, ST_2F, DIR_X, {XSeg(132, 138, 156, 2, 3)}, false},
        {"second-storey brace in Y: one step too short", 2, S::Framing2F, T::Brace, 200, {}, false, {}, 264, 312, 264, 300,
         SegmentKind::Brace, ST_2F, DIR_Y, {}, false},
        {"second-storey partition spec in Y: one step", 2, S::WallSpecs2F, T::PartitionWallSpec, 200, {{8, 4}, {9, 21}},
         false, {}, 264, 312, 264, 300, SegmentKind::PartitionWallSpec, ST_2F, DIR_Y, {YSeg(132, 156, 150, 5, 22)},
         false},
        {"exterior spec: click keeps the drag", 1, S::WallSpecs1F, T::ExteriorWallSpec, 100, {}, false, {}, 90, 342, 90, 342,
         SegmentKind::ExteriorWallSpec, ST_1F, DIR_X, {}, true},
        {"second-storey wall: click ends the drag", 2, S::ColumnsAndWalls2F, T::Wall, 100, {}, false, {}, 90, 342, 90, 342, W, ST_2F,
         DIR_X, {}, false},
        {"second-storey wall: no pull", 2, S::ColumnsAndWalls2F, T::Wall, 100, {}, false, {}, 90, 342, 396, 342, W, ST_2F, DIR_X,
         {XSeg(90, 396, 342)}, false},
        {"one storey: the second storey's wall sheet does nothing", 1, S::ColumnsAndWalls2F, T::Wall, 100, {}, false, {}, 90, 342, 396, 342, W, ST_2F,
         DIR_X, {}, false},
        {"foundation Ⅱ", 1, S::Foundations, T::Foundation, 100, {{12, 1}}, false, {}, 90, 342, 396, 342,
         SegmentKind::Foundation, ST_1F, DIR_X, {XSeg(90, 396, 342, 2, 0)}, false},
        {"foundation Ⅲ", 1, S::Foundations, T::Foundation, 100, {{12, 5}}, false, {}, 90, 342, 396, 342,
         SegmentKind::Foundation, ST_1F, DIR_X, {XSeg(90, 396, 342, 3, 0)}, false},
        {"damper", 2, S::Dampers2F, T::Damper, 100, {{14, 5}}, false, {}, 90, 342, 90, 90, SegmentKind::Damper, ST_2F, DIR_Y,
         {YSeg(90, 342, 90, 6, 0)}, false},
        {"gable right to left", 1, S::GableWalls1F, T::GableWall1F, 100, {{59, 1}}, false, {}, 396, 342, 90, 342,
         SegmentKind::GableWall, ST_1F, DIR_X, {XSeg(90, 396, 342, 2, 2)}, false},
        {"gable left to right", 2, S::GableWalls2F, T::GableWall2F, 100, {}, false, {}, 90, 342, 396, 342,
         SegmentKind::GableWall, ST_2F, DIR_X, {XSeg(90, 396, 342, 1, 1)}, false},
        {"gable upwards in Y", 1, S::GableWalls1F, T::GableWall1F, 100, {}, false, {}, 90, 342, 90, 90,
         SegmentKind::GableWall, ST_1F, DIR_Y, {YSeg(90, 342, 90, 1, 1)}, false},
        {"gable pressed at y 1296", 1, S::GableWalls1F, T::GableWall1F, 100, {}, false, {}, 90, 1296, 396, 1296,
         SegmentKind::GableWall, ST_1F, DIR_X, {}, false},
        {"gable pressed at x 36", 1, S::GableWalls1F, T::GableWall1F, 100, {}, false, {}, 36, 342, 396, 342,
         SegmentKind::GableWall, ST_1F, DIR_X, {}, false},
        {"R1 surveyed right to left", 1, S::Framing1F, T::Brace, 100, {{10, 0}}, true, {}, 396, 342, 90, 342,
         SegmentKind::Brace, ST_1F, DIR_X, {XSeg(90, 396, 342, 1, 2)}, false},
        {"R1 not surveyed", 1, S::Framing1F, T::Brace, 100, {{10, 0}}, false, {}, 396, 342, 90, 342, SegmentKind::Brace,
         ST_1F, DIR_X, {XSeg(90, 396, 342, 1, 3)}, false},
        {"R3 surveyed downwards", 1, S::Framing1F, T::Brace, 100, {{10, 2}}, true, {}, 90, 90, 90, 342, SegmentKind::Brace,
         ST_1F, DIR_Y, {YSeg(90, 342, 90, 3, 2)}, false},
        {"R5 surveyed left to right", 2, S::Framing2F, T::Brace, 100, {{10, 4}}, true, {}, 90, 342, 396, 342,
         SegmentKind::Brace, ST_2F, DIR_X, {XSeg(90, 396, 342, 5, 1)}, false},
        {"R5 surveyed right to left", 2, S::Framing2F, T::Brace, 100, {{10, 4}}, true, {}, 396, 342, 90, 342,
         SegmentKind::Brace, ST_2F, DIR_X, {XSeg(90, 396, 342, 5, 2)}, false},
        {"R4 surveyed", 1, S::Framing1F, T::Brace, 100, {{10, 3}}, true, {}, 90, 342, 396, 342, SegmentKind::Brace, ST_1F,
         DIR_X, {XSeg(90, 396, 342, 4, 3)}, false},
        {"R2 surveyed", 1, S::Framing1F, T::Brace, 100, {{10, 1}}, true, {}, 90, 342, 396, 342, SegmentKind::Brace, ST_1F,
         DIR_X, {XSeg(90, 396, 342, 2, 3)}, false},
    };
    // Every case gets its own project and message recorder, so a stored record or a box from one
    // case never leaks into the next.
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedRecordingMessages messages;
        auto p = ProjectOf(c.storeys);
        Fill(p->ColumnLists[ST_1F], c.columns1F);
        PlanEditor e = EditorOn(c.sheet, c.tool, c.scale, c.items);
        // Braces take their direction value from these buttons. For R1, surveyed right to left
        // stores 2, and not surveyed stores 3.
        e.radio1 = c.surveyed, e.radio2 = !c.surveyed;
        Drag(e, *p, c.x1, c.y1, c.x2, c.y2);
        // Hands over the X and Y lists of the case's kind and storey. The direction decides which
        // one must hold the expected records and which one must stay empty.
        WithSegmentLists(*p, c.kind, c.storey, [&](const auto& xList, const auto& yList) {
            const auto& list = c.dir == DIR_X ? xList : yList;
            const auto& other = c.dir == DIR_X ? yList : xList;
            EXPECT_EQ(Held(list), c.expected);
            EXPECT_EQ(other.Count, 0);
            ExpectSound(list);
        });
        EXPECT_EQ(e.state.Dragging, c.draggingAfter);
        // None of these cases reaches a limit or an overlap, so any message box here would be an
        // unexpected one.
        EXPECT_TRUE(messages.shown.empty());
    }
}

// Shows that the pulled point and the drawn band keep separate anchors from the same press.
TEST(PlanMousePress, DragStartKeepsTheBandAnchorUnpulled) {
    auto p = ProjectOf(1);
    Fill(p->ColumnLists[ST_1F], std::vector<ColumnRecord>{{84, 342, 1}});
    PlanEditor e = EditorOn(S::ColumnsAndWalls1F, T::Wall);
    // A press with the wall tool repaints the whole plan, not just the band.
    EXPECT_EQ(e.MouseDown(*p, PlanMouseButton::Left, 92, 345), PlanRepaint::Plan);
    // The stored start is pulled onto the column at 84,342, while the band below begins at the
    // snapped press 90,342. The band ends at the raw mouse point 92,345.
    EXPECT_EQ(e.state.DragStart, (std::array<std::int32_t, 2>{84, 342}));
    EXPECT_EQ(e.state.RubberBand, (std::array<std::int32_t, 4>{90, 342, 92, 345}));
    // While dragging, a move only repaints the band. Its far corner follows the mouse unsnapped.
    EXPECT_EQ(e.MouseMove(300, 350, true), PlanRepaint::Band);
    EXPECT_EQ(e.state.RubberBand, (std::array<std::int32_t, 4>{90, 342, 300, 350}));
    // Let go where pressed, the drag stays armed and the band follows the
    // free mouse; a second press starts nothing new.
    e.MouseUp(*p, PlanMouseButton::Left, 92, 345);
    // Passing false says the button is up. The armed band still follows the mouse.
    EXPECT_EQ(e.MouseMove(310, 350, false), PlanRepaint::Band);
    EXPECT_EQ(e.state.RubberBand, (std::array<std::int32_t, 4>{90, 342, 310, 350}));
    // Pressed far away at 500,500: neither the pulled start nor the band anchor moves.
    e.MouseDown(*p, PlanMouseButton::Left, 500, 500);
    EXPECT_EQ(e.state.DragStart, (std::array<std::int32_t, 2>{84, 342}));
    EXPECT_EQ(e.state.RubberBand[0], 90);
}

// What the editor hears of the mouse, one step of a gesture.
struct MouseStep {
    // Move is a move with the left button held, FreeMove one with it up, and Lost is a MouseLost
    // call telling the editor the mouse was taken away.
    enum What { Down, Move, FreeMove, Up, Lost } what;
    int x = 0, y = 0;
};

// A scripted gesture with the wall tool, and the X walls it should leave on the sheet's storey.
struct GestureRoad {
    const char* what;
    PlanSheet sheet;  // with the wall tool, on its storey in a house of two
    std::vector<MouseStep> steps;
    std::vector<SegmentRecord> stored;  // the walls along X
    bool draggingAfter;
};

// Only a left press and its release, both seen on the plan, store a wall: a
// press whose release went elsewhere (a box or a menu took it) starts
// nothing once the button is up at the next move or is pressed again, and a
// gesture the mouse was taken from stores nothing at its release.
TEST(PlanMouseGesture, OnlyAPressAndItsReleaseBothSeenStore) {
    using M = MouseStep;
    // Only "a drag" and the two roads where both clicks are seen whole store the wall 90..396 on y
    // 342. Every other road stores nothing.
    const GestureRoad roads[] = {
        {"a drag", S::ColumnsAndWalls2F, {{M::Down, 90, 342}, {M::Move, 396, 342}, {M::Up, 396, 342}},
         {XSeg(90, 396, 342)}, false},
        {"two clicks", S::ColumnsAndWalls1F,
         {{M::Down, 90, 342}, {M::Up, 90, 342}, {M::FreeMove, 300, 342}, {M::Down, 396, 342}, {M::Up, 396, 342}},
         {XSeg(90, 396, 342)}, false},
        {"the button up at the next move", S::ColumnsAndWalls2F, {{M::Down, 90, 342}, {M::FreeMove, 300, 342}}, {}, false},
        {"the button up at the next move, then a click", S::ColumnsAndWalls2F,
         {{M::Down, 90, 342}, {M::FreeMove, 300, 342}, {M::Down, 396, 342}, {M::Up, 396, 342}}, {}, false},
        {"pressed again, then let go", S::ColumnsAndWalls2F, {{M::Down, 90, 342}, {M::Down, 396, 342}, {M::Up, 396, 342}},
         {}, false},
        // The second press is a click of its own: the first of two.
        {"pressed again on the first storey", S::ColumnsAndWalls1F,
         {{M::Down, 90, 342}, {M::Down, 396, 342}, {M::Up, 396, 342}, {M::FreeMove, 500, 342}}, {}, true},
        {"the mouse taken while held", S::ColumnsAndWalls2F,
         {{M::Down, 90, 342}, {M::Move, 396, 342}, {M::Lost}, {M::Up, 396, 342}}, {}, false},
        {"the mouse taken between two clicks, each seen whole", S::ColumnsAndWalls1F,
         {{M::Down, 90, 342}, {M::Up, 90, 342}, {M::Lost}, {M::FreeMove, 300, 342}, {M::Down, 396, 342}, {M::Up, 396, 342}},
         {XSeg(90, 396, 342)}, false},
        {"a release with no press", S::ColumnsAndWalls1F, {{M::Up, 396, 342}}, {}, false},
    };
    // Every road runs on a two-storey project, so both storeys' wall sheets respond.
    for (const GestureRoad& road : roads) {
        SCOPED_TRACE(road.what);
        auto p = ProjectOf(2);
        PlanEditor e = EditorOn(road.sheet, T::Wall);
        for (const MouseStep& step : road.steps) {
            switch (step.what) {
                case M::Down: e.MouseDown(*p, PlanMouseButton::Left, step.x, step.y); break;
                case M::Move: e.MouseMove(step.x, step.y, true); break;
                case M::FreeMove: e.MouseMove(step.x, step.y, false); break;
                case M::Up: e.MouseUp(*p, PlanMouseButton::Left, step.x, step.y); break;
                case M::Lost: e.MouseLost(); break;
            }
        }
        // Reads the X wall list of whichever storey the road's sheet belongs to.
        EXPECT_EQ(Held(p->WallLists[StoreyOfSheet(road.sheet) == ST_1F ? SD_1F_X : SD_2F_X]), road.stored);
        EXPECT_EQ(e.state.Dragging, road.draggingAfter);
        // A band that is left starts at the last press, where the designer clicked.
        if (e.state.Dragging) EXPECT_EQ(e.state.RubberBand, (std::array<std::int32_t, 4>{396, 342, 500, 342}));
    }
}

// The first click arms the drag and stores nothing. The second click stores the wall from the
// first click to itself, 90..396 on y 342, and ends the drag.
TEST(PlanMouseRelease, TwoClicksEnterAWallAndAClayWallClickEndsItsDrag) {
    auto p = ProjectOf(1);
    PlanEditor e = EditorOn(S::ColumnsAndWalls1F, T::Wall);
    Drag(e, *p, 90, 342, 90, 342);
    EXPECT_TRUE(e.state.Dragging);
    EXPECT_EQ(p->WallLists[SD_1F_X].Count, 0);
    Drag(e, *p, 396, 342, 396, 342);
    EXPECT_EQ(Held(p->WallLists[SD_1F_X]), std::vector<SegmentRecord>{XSeg(90, 396, 342)});
    EXPECT_FALSE(e.state.Dragging);

    // A clay wall click does not arm a drag the way a wall click does.
    PlanEditor clay = EditorOn(S::Framing1F, T::ClayWall);
    Drag(clay, *p, 90, 342, 90, 342);
    EXPECT_FALSE(clay.state.Dragging);
}

// The text shown when one more wall is refused. It is compared exactly, so any change to it must
// be made here too.
const std::string kWallRefusal = "壁の入力制限100個を越えています。\r不要な壁を削除してください！";
// The text shown together with the store of the wall that fills the list.
const std::string kWallNotice =
    "壁の入力制限100個に達しました。\rこれ以上入力するのであれば、\r不要な壁を削除してください！";

// Walls 72..108 on y 36, 48, ... (n of them), none on y 342.
std::vector<SegmentRecord> ShortWalls(int n) {
    // For 99 walls the last one lies on y 36 + 12 × 98 = 1212, so y 1260 is always free for the
    // test's own drags.
    std::vector<SegmentRecord> walls;
    for (int i = 0; i < n; ++i) walls.push_back(XSeg(72, 108, 36 + 12 * i));
    return walls;
}

// Ninety-nine walls leave room for one more.
TEST(PlanMouseLimits, TheHundredthWallComesWithTheNoticeTheNextIsRefused) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(2);
    Fill(p->WallLists[SD_1F_X], ShortWalls(99));
    PlanEditor e = EditorOn(S::ColumnsAndWalls1F, T::Wall);
    Drag(e, *p, 90, 1260, 396, 1260);
    // The drag stores the 100th wall, and the notice comes with that store rather than with a
    // refusal.
    EXPECT_EQ(p->WallLists[SD_1F_X].Count, 100);
    EXPECT_EQ(p->WallLists[SD_1F_X][100], XSeg(90, 396, 1260));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kWallNotice});
    // The notice is also kept in the editor's state, not only shown in a box.
    EXPECT_EQ(e.state.MessageText, kWallNotice);

    // The list is full, so this wall is refused. The refusal also ends the drag.
    Drag(e, *p, 450, 1260, 828, 1260);
    EXPECT_EQ(p->WallLists[SD_1F_X].Count, 100);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kWallNotice, kWallRefusal}));
    EXPECT_FALSE(e.state.Dragging);
    ExpectSound(p->WallLists[SD_1F_X]);
    // The Y list has its own count.
    Drag(e, *p, 450, 1260, 450, 900);
    EXPECT_EQ(p->WallLists[SD_1F_Y].Count, 1);
}

// Records the count of a list as each box opens.
struct CountingMessages : RecordingMessages {
    // Points at the count under test. It must be set before any box opens, because ShowMessage
    // reads through it without a check.
    const std::int32_t* count = nullptr;
    std::vector<std::int32_t> countsShown;
    void ShowMessage(const std::string& text) override {
        // Takes the count at the moment the box opens, before the recorder keeps the text, so the
        // test learns whether the store came first.
        countsShown.push_back(*count);
        RecordingMessages::ShowMessage(text);
    }
};

// Room names and rectangles show their near-limit notice at different points of the store.
TEST(PlanMouseLimits, ARectangleIsStoredBeforeItsNoticeARoomNameAfterThePicker) {
    auto p = ProjectOf(2);
    CountingMessages messages;
    // Installs this recorder for the editor's boxes. It is removed again before the expectations,
    // while messages still exists.
    SetMessages(&messages);
    Fill(p->RoomNameLists[ST_2F], std::vector<RoomNameRecord>(49, RoomNameRecord{"90", "90", "洗面"}));
    messages.count = &p->RoomNameLists[ST_2F].Count;
    PlanEditor rooms = EditorOn(S::ColumnsAndWalls2F, T::RoomName);
    rooms.pickRoomName = [] { return std::optional<std::string>("玄関"); };
    // 49 names and a picker that always answers: the notice opens while the count is still 49,
    // then the picked name becomes the 50th.
    rooms.MouseDown(*p, PlanMouseButton::Left, 200, 300);
    EXPECT_EQ(p->RoomNameLists[ST_2F].Count, 50);

    // With 19 gravity rectangles, the drag below stores the 20th.
    Fill(RectsOf(*p, RL_Gravity, ST_2F), std::vector<RectRecord>(19, RectRecord{36, 90, 54, 54, 0, 0, 1}));
    messages.count = &RectsOf(*p, RL_Gravity, ST_2F).Count;
    PlanEditor rects = EditorOn(S::GravityRects2F, T::Gravity);
    std::vector<std::int32_t> countsRepainted;
    // Records the count each time the editor reports a stored plan, so the order of store, repaint
    // and notice can be checked.
    rects.planStored = [&] { countsRepainted.push_back(*messages.count); };
    Drag(rects, *p, 90, 198, 396, 396);
    SetMessages(nullptr);
    // The room-name notice comes before the picker, the rectangle's after the
    // store and a repaint.
    EXPECT_EQ(messages.countsShown, (std::vector<std::int32_t>{49, 20}));
    EXPECT_EQ(countsRepainted, std::vector<std::int32_t>{20});
    // Dragged from 90,198 to 396,396, the rectangle is kept as left 90, bottom 396, right 396, top
    // 198. The larger y comes second.
    EXPECT_EQ(RectsOf(*p, RL_Gravity, ST_2F)[20], (RectRecord{90, 396, 396, 198, 0, 0, 1}));
}

// The list is full here: 99 short walls plus 72..828 on y 1260.
TEST(PlanMouseLimits, ANewWallThatWouldSplitOneOfAFullListIsRefusedAndCutsNothing) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(1);
    std::vector<SegmentRecord> walls = ShortWalls(99);
    walls.push_back(XSeg(72, 828, 1260));
    Fill(p->WallLists[SD_1F_X], walls);
    PlanEditor e = EditorOn(S::ColumnsAndWalls1F, T::Wall);
    // 198..396 lies inside the stored 72..828. Cutting it out would leave two pieces plus the new
    // wall, one more than the list holds. The whole store is refused, so the stored wall is not
    // cut either.
    Drag(e, *p, 198, 1260, 396, 1260);
    EXPECT_EQ(Held(p->WallLists[SD_1F_X]), walls);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kWallRefusal});

    // One that removes a stored wall has room once it is gone.
    messages.shown.clear();
    // 54..828 covers all of 72..828. The overlap message shows, the old wall is removed, and the
    // new one takes its slot. It is stored as 72..828, not from the pressed 54. The list is full
    // again, so the notice follows.
    Drag(e, *p, 54, 1260, 828, 1260);
    EXPECT_EQ(p->WallLists[SD_1F_X].Count, 100);
    EXPECT_EQ(p->WallLists[SD_1F_X][100], XSeg(72, 828, 1260));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"入力が重複しています！\r既入力部分をカットします！", kWallNotice}));
    ExpectSound(p->WallLists[SD_1F_X]);
}

// Braces on the second storey hold 50, and the refusal text names braces and that limit.
TEST(PlanMouseLimits, SegmentTextsNameTheirKindAndCapacity) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(2);
    std::vector<SegmentRecord> braces;
    // Rows on y 36..624, so y 1260 overlaps none of them.
    for (int i = 0; i < 50; ++i) braces.push_back(XSeg(72, 108, 36 + 12 * i));
    Fill(p->BraceLists[SD_2F_X], braces);
    PlanEditor e = EditorOn(S::Framing2F, T::Brace);
    Drag(e, *p, 396, 1260, 600, 1260);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"筋カイの入力制限50個を越えています。\r不要な筋カイを削除してください！"});
    EXPECT_EQ(p->BraceLists[SD_2F_X].Count, 50);
}

std::vector<ColumnRecord> Columns(int n) {
    // Forty columns to a row, 18 apart. The 199th (i = 198) lands at 72 + 18 × 38 = 756, 36 + 18 ×
    // 4 = 108.
    std::vector<ColumnRecord> columns;
    for (int i = 0; i < n; ++i) columns.push_back({72 + 18 * (i % 40), 36 + 18 * (i / 40), 1});
    return columns;
}

// The limit for columns is 200: the 200th is stored with the notice, and the one after it is
// refused.
TEST(PlanMouseClicks, ColumnsUpToTwoHundredWithTheirMessages) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(2);
    Fill(p->ColumnLists[ST_2F], Columns(199));
    PlanEditor e = EditorOn(S::ColumnsAndWalls2F, T::Column, 100, {{1, 1}});
    // A column is stored on the press alone, and the press repaints the plan.
    EXPECT_EQ(e.MouseDown(*p, PlanMouseButton::Left, 700, 1200), PlanRepaint::Plan);
    EXPECT_EQ(p->ColumnLists[ST_2F].Count, 200);
    // The press at 700,1200 is stored as 702,1206. Item 1 of box 1 gives joint type 2.
    EXPECT_EQ(p->ColumnLists[ST_2F][200], (ColumnRecord{702, 1206, 2}));
    e.MouseDown(*p, PlanMouseButton::Left, 720, 1200);
    EXPECT_EQ(p->ColumnLists[ST_2F].Count, 200);
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "柱の入力制限200個に達しました。\rこれ以上入力するのであれば、\r不要な柱を削除してください！",
                  "柱の入力制限200個を越えました。\r不要な柱を削除してください！"}));
    // The second storey's sheet stored only there.
    EXPECT_EQ(p->ColumnLists[ST_1F].Count, 0);
}

// At 200 % the press 180,684 maps to 90,342, where a column already stands. Its position stays,
// its joint type becomes 3 from item 2, and the overwrite message shows.
TEST(PlanMouseClicks, AColumnOnAColumnTakesTheJointTypeOnly) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(1);
    Fill(p->ColumnLists[ST_1F], std::vector<ColumnRecord>{{90, 342, 1}});
    PlanEditor e = EditorOn(S::ColumnsAndWalls1F, T::Column, 200, {{1, 2}});
    e.MouseDown(*p, PlanMouseButton::Left, 180, 684);
    EXPECT_EQ(Held(p->ColumnLists[ST_1F]), (std::vector<ColumnRecord>{{90, 342, 3}}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"入力が重複しています。\r上書きします！"});
    // After the overwrite the editor still takes new elements.
    EXPECT_TRUE(e.state.AcceptNewElement);
}

TEST(PlanMouseClicks, FootingStonesOnePerPointUpToTwoHundred) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(1);
    PlanEditor e = EditorOn(S::Foundations, T::FootingStone);
    // Both 100,100 and 110,104 snap to 108,108. The second press is a duplicate, so one stone is
    // stored and no message shows for it.
    e.MouseDown(*p, PlanMouseButton::Left, 100, 100);
    e.MouseDown(*p, PlanMouseButton::Left, 110, 104);
    EXPECT_EQ(p->FootingStoneList.Count, 1);
    EXPECT_EQ(p->FootingStoneList[1].x1, 108);
    EXPECT_EQ(p->FootingStoneList[1].y1, 108);
    std::vector<SegmentRecord> stones;
    // Two hundred stones fill the list. The press at 800,1200 is then refused with the only
    // message of the test.
    for (int i = 0; i < 200; ++i) stones.push_back({72 + 18 * (i % 40), 36 + 18 * (i / 40)});
    Fill(p->FootingStoneList, stones);
    e.MouseDown(*p, PlanMouseButton::Left, 800, 1200);
    EXPECT_EQ(p->FootingStoneList.Count, 200);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{
                                    "束石の入力制限200個を越えました。\r不要な束石・玉石を削除してください！"});
}

// With no sheet shown (a project replaced), whatever tool is down, neither a
// click nor a drag stores anything.
TEST(PlanMouseClicks, NothingIsStoredWithNoSheetShown) {
    // Runs every tool button with no sheet shown, on a fresh project each time.
    for (int i = 0; i < kToolCount; ++i) {
        SCOPED_TRACE(kToolButtonNumbers[i]);
        auto p = ProjectOf(2);
        PlanEditor e = EditorOn(S::None, ToolAt(i));
        // The picker answers, so the room-name tool is stopped by the missing sheet and not by a
        // cancelled pick.
        e.pickRoomName = [] { return std::optional<std::string>("居間"); };
        // PlanRevision is expected to change with any store, so an equal revision after a click
        // and a drag shows nothing was stored.
        const std::uint64_t revision = p->PlanRevision;
        Drag(e, *p, 180, 684, 180, 684);
        Drag(e, *p, 90, 342, 396, 90);
        EXPECT_EQ(p->PlanRevision, revision);
        EXPECT_EQ(p->FootingStoneList.Count, 0);
    }
}

// Each click asks the picker once. A cancel (nullopt) stores nothing.
TEST(PlanMouseClicks, RoomNamesGoThroughThePicker) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(2);
    PlanEditor e = EditorOn(S::ColumnsAndWalls2F, T::RoomName);
    std::vector<std::optional<std::string>> answers{"ＬＤＫ", std::nullopt, "和６〜"};
    int asked = 0;
    // The answers are used in order, one per click.
    e.pickRoomName = [&] { return answers[asked++]; };
    e.MouseDown(*p, PlanMouseButton::Left, 200, 300);
    e.MouseDown(*p, PlanMouseButton::Left, 400, 300);
    e.MouseDown(*p, PlanMouseButton::Left, 600, 300);
    // The position is stored as text: 200,300 becomes "198","306" and 600,300 becomes "594","306".
    // The third name is stored with a different last character than the picker returned.
    EXPECT_EQ(Held(p->RoomNameLists[ST_2F]),
              (std::vector<RoomNameRecord>{{"198", "306", "ＬＤＫ"}, {"594", "306", "和６～"}}));
    EXPECT_TRUE(messages.shown.empty());

    // With 49 names the click shows the notice first; a cancel leaves 49.
    std::vector<RoomNameRecord> names(49, RoomNameRecord{"90", "90", "洗面"});
    Fill(p->RoomNameLists[ST_1F], names);
    PlanEditor first = EditorOn(S::ColumnsAndWalls1F, T::RoomName);
    // The picker checks that the notice is already on screen when it is asked, then cancels.
    first.pickRoomName = [&] {
        EXPECT_EQ(messages.shown.size(), 1u);
        return std::nullopt;
    };
    first.MouseDown(*p, PlanMouseButton::Left, 200, 300);
    EXPECT_EQ(p->RoomNameLists[ST_1F].Count, 49);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"室名の入力数が50個に達しました。\rこれ以上入力するのであれば、"
                                                         "\r不要な室名を削除してください！"});
}

// A right press deletes what lies at the snapped plan point, for the tool's own kind of element.
TEST(PlanMousePress, RightPressesDeleteAtTheSnappedPlanPoint) {
    auto p = ProjectOf(2);
    Fill(p->ColumnLists[ST_1F], std::vector<ColumnRecord>{{150, 300, 1}, {90, 90, 1}});
    PlanEditor e = EditorOn(S::ColumnsAndWalls1F, T::Column, 200);
    // At 200 % the press 302,597 falls to about 151,298 and snaps to 150,300. Only the column
    // there goes; the one at 90,90 stays.
    EXPECT_EQ(e.MouseDown(*p, PlanMouseButton::Right, 302, 597), PlanRepaint::Plan);
    EXPECT_EQ(Held(p->ColumnLists[ST_1F]), (std::vector<ColumnRecord>{{90, 90, 1}}));

    Fill(p->WallLists[SD_2F_Y], std::vector<SegmentRecord>{YSeg(90, 342, 90)});
    PlanEditor walls = EditorOn(S::ColumnsAndWalls2F, T::Wall);
    // The press 92,200 lies on the Y wall at x 90 between y 90 and 342, so that wall is removed.
    walls.MouseDown(*p, PlanMouseButton::Right, 92, 200);
    EXPECT_EQ(p->WallLists[SD_2F_Y].Count, 0);

    Fill(RectsOf(*p, RL_Gravity, ST_2F), std::vector<RectRecord>{{36, 342, 396, 90, 0, 0, 1}});
    PlanEditor rects = EditorOn(S::GravityRects2F, T::Gravity);
    // A point inside the rectangle 36..396 by 90..342 removes it.
    rects.MouseDown(*p, PlanMouseButton::Right, 40, 340);
    EXPECT_EQ(RectsOf(*p, RL_Gravity, ST_2F).Count, 0);
}

// One drag on a rectangle sheet, and the records it should leave in one layer of one storey.
struct RectCase {
    const char* what;
    int storeys;
    PlanSheet sheet;
    PlanTool tool;
    int scale;
    Items items;
    int x1, y1, x2, y2;
    RectLayer layer;
    StoreyNo storey;
    std::vector<RectRecord> expected;
};

TEST(PlanMouseRelease, StoresRectanglesByLayer) {
    // At 200 %, 180→192 covers one plan step of 6 and is too small, while 180→204 is two steps and
    // is stored as 90..102. Item 6 of box 52 stores 7. A first-storey gravity rectangle right of
    // 756 is refused, while the same drag on the second storey is stored.
    const std::vector<RectCase> cases = {
        {"1F required area, kind 2", 1, S::RequiredAreas1F, T::RequiredArea1F, 100, {{51, 1}}, 396, 90, 36, 342, RL_RequiredArea,
         ST_1F, {{36, 342, 396, 90, 0, 0, 2}}},
        {"one step at 100 %", 1, S::RequiredAreas1F, T::RequiredArea1F, 100, {}, 90, 90, 108, 108, RL_RequiredArea, ST_1F,
         {{90, 108, 108, 90, 0, 0, 1}}},
        {"one step at 200 % too small", 1, S::GravityRects1F, T::Gravity, 200, {}, 180, 180, 192, 192, RL_Gravity, ST_1F, {}},
        {"two steps at 200 %", 1, S::GravityRects1F, T::Gravity, 200, {{52, 6}}, 180, 180, 204, 204, RL_Gravity, ST_1F,
         {{90, 102, 102, 90, 0, 0, 7}}},
        {"1F gravity right of 756", 2, S::GravityRects1F, T::Gravity, 100, {}, 774, 90, 828, 342, RL_Gravity, ST_1F, {}},
        {"2F gravity right of 756", 2, S::GravityRects2F, T::Gravity, 100, {}, 774, 90, 828, 342, RL_Gravity, ST_2F,
         {{774, 342, 828, 90, 0, 0, 1}}},
        {"2F roof spec, second items", 2, S::FloorSpecs2F, T::RoofSpec, 100, {{55, 1}, {56, 1}}, 90, 90, 396, 342,
         RL_FloorSpec, ST_2F, {{90, 342, 396, 90, 9, 13, 0}}},
        {"1F floor spec", 1, S::FloorSpecs1F, T::FloorSpec, 100, {{53, 6}, {54, 9}}, 90, 90, 396, 342, RL_FloorSpec, ST_1F,
         {{90, 342, 396, 90, 7, 21, 0}}},
        {"1F load", 1, S::Loads1F, T::Load1F, 100, {{58, 9}}, 90, 90, 396, 342, RL_Load, ST_1F,
         {{90, 342, 396, 90, 10, 0, 0}}},
        {"2F required area", 2, S::RequiredAreas2F, T::RequiredArea2F, 100, {}, 90, 90, 396, 342, RL_RequiredArea, ST_2F,
         {{90, 342, 396, 90, 0, 0, 3}}},
        {"one storey: the second storey's load sheet does nothing", 1, S::Loads2F, T::Load2F, 100, {}, 90, 90, 396, 342, RL_Load, ST_2F, {}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedRecordingMessages messages;
        auto p = ProjectOf(c.storeys);
        PlanEditor e = EditorOn(c.sheet, c.tool, c.scale, c.items);
        Drag(e, *p, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Held(RectsOf(*p, c.layer, c.storey)), c.expected);
        // A rectangle release always ends the drag, stored or not.
        EXPECT_FALSE(e.state.Dragging);
        // No case here meets a limit or an overlap, so no box may open.
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST(PlanMouseRelease, AGravityRectangleOverAStoredOneIsRefusedUnlessLoftStorage) {
    ScopedRecordingMessages messages;
    auto p = ProjectOf(1);
    // The stored rectangle spans 90..396 by 90..342, and the drag 198..504 overlaps it.
    const RectRecord stored{90, 342, 396, 90, 0, 0, 1};
    Fill(RectsOf(*p, RL_Gravity, ST_1F), std::vector<RectRecord>{stored});
    PlanEditor e = EditorOn(S::GravityRects1F, T::Gravity);
    Drag(e, *p, 198, 198, 504, 504);
    EXPECT_EQ(Held(RectsOf(*p, RL_Gravity, ST_1F)), std::vector<RectRecord>{stored});
    // Refused with the overlap text; the stored rectangle stays alone.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"入力が重複しています！"});
    // With item 6 of box 52 chosen, the same overlapping drag is stored, with 7 as its last field.
    e.tools.itemIndex[ListBoxIndex(52)] = 6;
    Drag(e, *p, 198, 198, 504, 504);
    EXPECT_EQ(Held(RectsOf(*p, RL_Gravity, ST_1F)), (std::vector<RectRecord>{stored, {198, 504, 504, 198, 0, 0, 7}}));
}

TEST(PlanMouseLimits, RectangleTextsByLayer) {
    struct Case {
        PlanSheet sheet;
        PlanTool tool;
        RectLayer layer;
        StoreyNo storey;
        std::string notice, refusal;
    };
    // The shared second line of every notice in this test.
    const std::string more = "これ以上入力するのであれば、\r不要な矩形を削除してください！";
    const std::vector<Case> cases = {
        {S::RequiredAreas1F, T::RequiredArea1F, RL_RequiredArea, ST_1F, "１階必耐面矩形の入力数は20個までです。\r" + more,
         "1階必耐面矩形の入力数は20個を越えました。\r不要な必耐面矩形を削除してください！"},
        {S::GravityRects1F, T::Gravity, RL_Gravity, ST_1F, "１階重心矩形の入力数は20個までです。\r" + more,
         "1階重心矩形の入力数は20個を越えました。\r不要な矩形を削除してください！"},
        {S::FloorSpecs2F, T::FloorSpec, RL_FloorSpec, ST_2F, "2階屋根仕様矩形の入力数は20個までです。\r" + more,
         "2階屋根仕様矩形の入力数は20個を越えました。\r不要な矩形を削除してください！"},
        {S::Loads2F, T::Load2F, RL_Load, ST_2F, "2階積載矩形の入力数は20個までです。\r" + more,
         "2階積載矩形の入力数は20個を越えました。\r不要な矩形を削除してください！"},
    };
    // The same gesture runs on each layer, and the texts checked differ only in the layer and
    // storey they name.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sheet));
        ScopedRecordingMessages messages;
        auto p = ProjectOf(2);
        std::vector<RectRecord> rects;
        // Nineteen rectangles along y 54..90 (the last at x 684..702), clear of both drags below.
        for (int i = 0; i < 19; ++i) rects.push_back({36 + 36 * i, 90, 54 + 36 * i, 54, 0, 0, 1});
        Fill(RectsOf(*p, c.layer, c.storey), rects);
        PlanEditor e = EditorOn(c.sheet, c.tool);
        // The first drag stores the 20th rectangle and shows the notice. The second, on y
        // 594..792, overlaps nothing and is refused only for the limit.
        Drag(e, *p, 90, 198, 396, 396);
        Drag(e, *p, 90, 594, 396, 792);
        EXPECT_EQ(RectsOf(*p, c.layer, c.storey).Count, 20);
        EXPECT_EQ(messages.Texts(), (std::vector<std::string>{c.notice, c.refusal}));
    }
}

}  // namespace
