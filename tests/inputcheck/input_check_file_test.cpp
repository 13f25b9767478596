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

}  // namespace
