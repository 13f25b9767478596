// A complete one-storey project file (tests/data/check_complete.zm2): a
// square house of four modules, x 72..216 by y 1260..1116, exterior walls all
// round under M1 on a class I foundation, a column at each corner, one
// rectangle in each layer the check counts, every general item entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "inputcheck/input_check.h"
#include "inputcheck/wall_rows.h"
#include "plan/editor/plan_editor.h"

namespace {

// As the input-check command runs it: the general items are stored first.
std::vector<std::string> CheckedMemo(Project& p) {
    EXPECT_TRUE(StoreGeneralItems(p));
    p.InputCheckRequested = true;
    BuildWallRows_1F(p);
    std::vector<std::string> memo;
    CheckInputCompleteness(p, memo);
    return memo;
}

TEST(InputCheckFile, CompleteProjectAndAMissingColumn) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ASSERT_EQ(OpenProjectFile(*p, std::string(ZM_TEST_DATA_DIR) + "/check_complete.zm2", ResetGeneralItemsForm), "");
    EXPECT_EQ(CheckedMemo(*p), std::vector<std::string>{});
    EXPECT_FALSE(p->InputErrorFlag);

    // Without the column at (216, 1260) the X wall that ends there and the Y
    // wall that starts there stand on one column.
    ColumnList& columns = p->ColumnLists[ST_1F];
    ASSERT_EQ(columns[2].x, 216);
    ASSERT_EQ(columns[2].y, 1260);
    columns[2] = columns[columns.Count];
    columns[columns.Count--] = {};
    EXPECT_EQ(CheckedMemo(*p), (std::vector<std::string>{
                                   "1階　Y0.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！",
                                   "1階　X4.0通 Y0.0を始点とするY方向壁・窓と柱が不一致です！",
                               }));
    EXPECT_TRUE(p->InputErrorFlag);
}

// Walls stacked on one place give the same faults again and again; the memo
// lists each once, in the order found.
TEST(InputCheckFile, StackedWallsGiveEachFaultOnce) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ASSERT_EQ(OpenProjectFile(*p, std::string(ZM_TEST_DATA_DIR) + "/check_complete.zm2", ResetGeneralItemsForm), "");
    auto& walls = p->WallLists[SD_1F_X];
    ASSERT_EQ(walls[1].x1, 72);
    ASSERT_EQ(walls[1].y1, 1260);
    for (int copy = 0; copy < 20; ++copy) walls[++walls.Count] = walls[1];
    const std::vector<std::string> memo = CheckedMemo(*p);
    ASSERT_FALSE(memo.empty());
    EXPECT_EQ(memo[0], "1階　Y0.0通 X0.0を始点とするX方向壁が同じ通りの壁と重なっています");
    for (const std::string& line : memo) EXPECT_EQ(std::count(memo.begin(), memo.end(), line), 1) << line;
    EXPECT_TRUE(p->InputErrorFlag);
}

// The editor keeps a wall whole when an opening is drawn over part of it
// (walls and openings are lists of their own). The wall rows would count the
// wall behind the opening as well, so the check names the piece they share.
TEST(InputCheckFile, AnOpeningDrawnOverPartOfAWallIsNamed) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ASSERT_EQ(OpenProjectFile(*p, std::string(ZM_TEST_DATA_DIR) + "/check_complete.zm2", ResetGeneralItemsForm), "");
    const SegmentList100 walls = p->WallLists[SD_1F_X];
    PlanEditor editor;
    editor.state.CurrentSheet = PlanSheet::ColumnsAndWalls1F;
    editor.state.PlanScale = 100;
    editor.tools = ToolClickState(PlanTool::Opening);
    editor.MouseDown(*p, PlanMouseButton::Left, 108, 1260);
    editor.MouseMove(180, 1260, true);
    editor.MouseUp(*p, PlanMouseButton::Left, 180, 1260);
    ASSERT_EQ(p->OpeningLists[SD_1F_X].Count, 1);
    ASSERT_EQ(p->WallLists[SD_1F_X], walls);

    const std::vector<std::string> memo = CheckedMemo(*p);
    EXPECT_NE(std::find(memo.begin(), memo.end(), "1階　Y0.0通 X1.0-X3.0でX方向の壁と開口が重なっています"), memo.end())
        << ::testing::PrintToString(memo);
    EXPECT_TRUE(p->InputErrorFlag);
}

}  // namespace
