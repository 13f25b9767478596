// The sheets of a run with damping devices print what that run wrote: after a
// run without devices and a change of the plan, they are the sheets a run
// with devices alone gives on the changed plan; the response sheet of the
// building prints the rows the run with devices writes and leaves the rows
// and the storey checks of the pass without devices before it empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../app/calculation_run.h"
#include "model/general_items_pack.h"
#include "model/project_file.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "print/print_menu.h"
#include "print_test_support.h"

namespace {

// The last wall of the first storey in X taken away, as the editor does it.
void RemoveAWall(Project& p) {
    --p.WallLists[SD_1F_X].Count;
    ++p.PlanRevision;
}

// The texts a sheet prints below its frame (header line, title, plan-name
// line and page label), in drawing order.
std::vector<std::string> BodyTexts(const Project& p, const SheetId& sheet) {
    TextRecordingTarget target(300);
    CanvasRecording recording;
    PrintContext context{target, p, TestClock};
    context.recording = &recording;
    PrintSheet(sheet, context, "");
    std::vector<std::string> texts;
    for (const CanvasCall& call : recording.Calls)
        if (call.Op == "TextOut" && !call.Text.empty()) texts.push_back(call.Text);
    return std::vector<std::string>(texts.begin() + std::min<std::size_t>(4, texts.size()), texts.end());
}

std::vector<SheetId> DampedMenuSheets(const Project& p) {
    std::vector<SheetId> sheets;
    for (const PrintMenuItem& item : PrintMenuListsOf(p).tab1)
        if (item.text.starts_with("制震")) sheets.push_back(item.sheet);
    return sheets;
}

}  // namespace

class DampedResponseSheets : public ::testing::TestWithParam<const char*> {};

TEST_P(DampedResponseSheets, AreThoseOfTheRunWithDevicesAlone) {
    ScopedRecordingMessages messages;
    CalculationRun earlier(GetParam());
    ASSERT_TRUE(earlier.Run());
    RemoveAWall(*earlier.project);
    ASSERT_TRUE(earlier.RunDamped());

    // The damping command needs an input check first; the N values compute
    // nothing the response sheets print.
    CalculationRun alone(GetParam());
    RemoveAWall(*alone.project);
    ASSERT_TRUE(alone.RunNValue());
    ASSERT_TRUE(alone.RunDamped());

    PackGeneralItems(*earlier.project);
    PackGeneralItems(*alone.project);
    const std::vector<SheetId> sheets = DampedMenuSheets(*earlier.project);
    ASSERT_FALSE(sheets.empty());
    for (const SheetId& sheet : sheets)
        EXPECT_EQ(BodyTexts(*earlier.project, sheet), BodyTexts(*alone.project, sheet)) << int(sheet.kind);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DampedResponseSheets,
                         ::testing::Values("damping_one_storey.zm2", "damping_two_storey.zm2"));

// 制震補強-1 and -3: the names of all 31 quantities, the values of the 15 the
// run with devices writes, and no storey check.
TEST(DampedResponseSheets, TheBuildingSheetLeavesWhatTheRunDidNotWriteEmpty) {
    ScopedRecordingMessages messages;
    CalculationRun run("damping_two_storey.zm2");
    ASSERT_TRUE(run.Run());
    RemoveAWall(*run.project);
    ASSERT_TRUE(run.RunDamped());
    const LimitResults& L = run.project->Limit;
    for (Direction dir : {DIR_X, DIR_Y}) {
        const TextGrid& grid = L.TwoStoreyResponse[dir];
        ASSERT_EQ(grid.RowCount(), 32);
        std::vector<std::string> expected = {dir == DIR_X ? "X方向" : "Y方向"};
        for (int row = 0; row < 32; ++row) expected.push_back(grid.Cells(0, row));
        for (int col = 2; col <= 5; ++col)
            for (int row = 0; row <= 15; ++row) expected.push_back(grid.Cells(col, row));
        std::erase(expected, std::string());
        EXPECT_EQ(BodyTexts(*run.project, {.kind = SheetKind::ResponseTwoStorey, .dir = dir}), expected);
    }
}
