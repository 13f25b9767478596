// Storing new elements, the column overwrite, and the plan revision.
#include "plan/elements/element_store.h"

#include <gtest/gtest.h>

#include "app/document_commands.h"
#include "plan/elements/column_overwrite.h"
#include "plan_rules_support.h"
#include "platform/messages.h"

namespace {

using S = PlanSheet;

// One wall is filled and slot 2's mark is set to 1 before storing. The new record, carrying mark
// 0, lands in slot 2.
TEST(StoreElement, AppendsAndAdvancesTheRevision) {
    auto p = EmptyPlanProject();
    SegmentList100& walls = p->WallLists[SD_1F_X];
    Fill(walls, std::vector{XSeg(72, 144, 36)});
    walls[2].mark = 1;
    const std::uint64_t start = p->PlanRevision;
    ASSERT_EQ(StoreElement(*p, walls, SegmentRecord{72, 1260, 828, 1260, 2, 3, 0}), StoreResult::Stored);
    EXPECT_EQ(walls.Count, 2);
    // The slot's mark stays: the store rules never write it.
    EXPECT_EQ(walls[2], (SegmentRecord{72, 1260, 828, 1260, 2, 3, 1}));
    // One store raises the revision by exactly one.
    EXPECT_EQ(p->PlanRevision, start + 1);
}

// Each refused store has one value just past its list's area. A gable wall with y1 1296, y2 0 or x
// 36 is refused, as are a column at x 864, a stone at y 1296, a name with an empty or non-integer
// text, and a rectangle with x 0 or y 1332.
TEST(StoreElement, RefusesPointsOutsideTheListsArea) {
    auto p = EmptyPlanProject();
    SegmentList50& gables = p->GableWallLists[SD_1F_Y];
    RectList& rects = RectsOf(*p, RL_Load, ST_2F);
    ColumnList& cols = p->ColumnLists[ST_2F];
    RoomNameList& names = p->RoomNameLists[ST_1F];
    FootingStoneListType& stones = p->FootingStoneList;
    const std::uint64_t start = p->PlanRevision;

    EXPECT_EQ(StoreElement(*p, gables, YSeg(216, 1296, 1188)), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, gables, YSeg(216, 1260, 0)), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, gables, YSeg(36, 1260, 1188)), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, cols, ColumnRecord{864, 144, 1}), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, stones, SegmentRecord{72, 1296}), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, names, RoomNameRecord{"300", "", "居間"}), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, names, RoomNameRecord{"3OO", "300", "居間"}), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, rects, RectRecord{0, 1296, 144, 1188}), StoreResult::OutOfRange);
    EXPECT_EQ(StoreElement(*p, rects, RectRecord{36, 1332, 144, 1188}), StoreResult::OutOfRange);
    // No refused store counts a record or changes the revision.
    EXPECT_EQ(p->PlanRevision, start);
    EXPECT_EQ(gables.Count + rects.Count + cols.Count + names.Count + stones.Count, 0);

    // The rectangle area reaches one module further left and down.
    EXPECT_EQ(StoreElement(*p, rects, RectRecord{36, 1296, 828, 36, 4}), StoreResult::Stored);
    // A room name at (828, 36) is accepted, and a stone at y 1260 is the last row its area allows.
    EXPECT_EQ(StoreElement(*p, names, RoomNameRecord{"828", "36", "居間"}), StoreResult::Stored);
    EXPECT_EQ(StoreElement(*p, stones, SegmentRecord{72, 1260}), StoreResult::Stored);
}

// Two hundred columns fill a 20 by 10 grid, with x from 72 to 756 and y from 36 to 360. Every
// position is distinct, and the 201st store is refused.
TEST(StoreElement, RefusesAFullList) {
    auto p = EmptyPlanProject();
    ColumnList& cols = p->ColumnLists[ST_1F];
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(StoreElement(*p, cols, ColumnRecord{72 + 36 * (i % 20), 36 + 36 * (i / 20), 1}),
                  StoreResult::Stored);
    // A full copy, so the refusal can be shown to leave every slot and the count as they were.
    const ColumnList before = cols;
    EXPECT_EQ(StoreElement(*p, cols, ColumnRecord{72, 1260, 1}), StoreResult::ListFull);
    EXPECT_EQ(cols, before);

    RectList& rects = RectsOf(*p, RL_Gravity, ST_1F);
    // Setting only the count to 20 makes the gravity list refuse a store that would otherwise fit
    // its area.
    rects.Count = 20;
    EXPECT_EQ(StoreElement(*p, rects, RectRecord{36, 1296, 828, 36, 0, 0, 1}), StoreResult::ListFull);
}

// Slot 1 is preset with further integers 4, 5, 6. The store writes x, y and joint type but keeps
// the slot's further integers, ignoring 7, 8, 9.
TEST(StoreElement, AColumnsFurtherIntegersStayWithTheSlot) {
    auto p = EmptyPlanProject();
    ColumnList& cols = p->ColumnLists[ST_1F];
    cols[1] = {0, 0, 0, 4, 5, 6};
    ASSERT_EQ(StoreElement(*p, cols, ColumnRecord{144, 144, 2, 7, 8, 9}), StoreResult::Stored);
    EXPECT_EQ(cols[1], (ColumnRecord{144, 144, 2, 4, 5, 6}));
}

// Columns at (288, 432) sit in slots 1 and 3. (306, 432) matches none, so the call returns true
// with no message and no revision change.
TEST(ColumnOverwrite, EveryColumnAtThePointTakesTheJointType) {
    auto p = EmptyPlanProject();
    ColumnList& cols = p->ColumnLists[ST_2F];
    Fill(cols, std::vector<ColumnRecord>{{288, 432, 1, 4, 5, 6}, {324, 432, 1}, {288, 432, 2}});
    const EditorGuard columns{S::ColumnsAndWalls2F, false, PlanTool::Column};
    // Collects the message texts raised while the test runs.
    ScopedRecordingMessages boxes;
    const std::uint64_t start = p->PlanRevision;

    EXPECT_TRUE(CheckColumnOverwrite(*p, ST_2F, columns, 306, 432, 3));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(p->PlanRevision, start);

    // Two columns at the point give two messages and a false return. Both take joint type 3, and
    // the revision rises by one.
    EXPECT_FALSE(CheckColumnOverwrite(*p, ST_2F, columns, 288, 432, 3));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, kColumnOverwriteMessage));
    EXPECT_EQ(Held(cols), (std::vector<ColumnRecord>{{288, 432, 3, 4, 5, 6}, {324, 432, 1}, {288, 432, 3}}));
    EXPECT_EQ(p->PlanRevision, start + 1);
    // The first-floor list stays a default list throughout.
    EXPECT_TRUE(p->ColumnLists[ST_1F] == ColumnList{});

    // Another tool: nothing is looked at.
    EXPECT_TRUE(CheckColumnOverwrite(*p, ST_2F, {S::ColumnsAndWalls2F, false, PlanTool::Wall}, 288, 432, 1));
    EXPECT_EQ(cols[1].jointType, 3);
}

// NewProject raises the revision. OpenProject returns an empty text on success and a non-empty one
// on failure, and only success raises the revision.
TEST(PlanRevision, NewAndOpenAdvanceIt) {
    auto p = EmptyPlanProject();
    std::uint64_t before = p->PlanRevision;
    NewProject(*p);
    EXPECT_GT(p->PlanRevision, before);
    before = p->PlanRevision;
    ASSERT_EQ(OpenProject(*p, std::string(ZM_TEST_DATA_DIR) + "/rows_one_storey.zm2", nullptr), "");
    EXPECT_GT(p->PlanRevision, before);
    // A refused file leaves the project, its revision included, as it was.
    before = p->PlanRevision;
    EXPECT_NE(OpenProject(*p, std::string(ZM_TEST_DATA_DIR) + "/no_such_file.zm2", nullptr), "");
    EXPECT_EQ(p->PlanRevision, before);
}

}  // namespace
