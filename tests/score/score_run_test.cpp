// Whole runs of the score steps through the input-check logic on the
// hand-worked score fixture (tests/data/score_two_storey.zm2: a two-storey
// house on a 1.5 m snow-area site, L-shaped first-storey required areas, roofs
// on both storeys).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "app/run_steps.h"
#include "app/input_check_controller.h"
#include "platform/numbers.h"

namespace {

struct ScoreRun : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    ProgramSteps steps;
    ResultWindows noWindows;
    std::unique_ptr<InputCheckController> check;

    void SetUp() override {
        ResetProjectData(*project);
        ResetGeneralItemsForm(*project);
        ASSERT_EQ(OpenProject(*project, std::string(ZM_TEST_DATA_DIR) + "/score_two_storey.zm2",
                              ResetGeneralItemsForm),
                  "");
        ASSERT_TRUE(StoreGeneralItems(*project));
        check = std::make_unique<InputCheckController>(*project, steps, noWindows, [this] { check->Close(); });
    }

    // One cycle of the input-check window; false when it stayed open.
    bool Run(Choice snow) {
        StartInputCheck(*project);
        check->Open();
        if (!check->Choose(snow) || !check->Choose(Choice::Score) || !check->Choose(Choice::Undamped)) return false;
        check->Calculate();
        return !project->InputCheckRequested;
    }
    bool SnowOffered() {
        StartInputCheck(*project);
        check->Open();
        const bool offered = check->ChoiceEnabled()[int(Choice::Snow) - 1];
        check->Close();
        return offered;
    }
};

TEST_F(ScoreRun, ANoSnowRunLeavesTheSnowCaseOffered) {
    ASSERT_TRUE(SnowOffered());
    ASSERT_TRUE(Run(Choice::NoSnow));
    // 0.92 x 35.77 x 0.81 x 1.15
    EXPECT_EQ(FormatFloat("0.00", project->Score.RequiredStrengthByFloorLoad[ST_1F]), "30.65");
    EXPECT_EQ(project->Items.snowLoadAddition, 0.39L);
    EXPECT_TRUE(SnowOffered());
    ASSERT_TRUE(Run(Choice::Snow));
    // (0.92 x 35.77 x 0.81 + 35.77 x 0.39) x 1.15
    EXPECT_EQ(FormatFloat("0.00", project->Score.RequiredStrengthByFloorLoad[ST_1F]), "46.70");
    EXPECT_EQ(FormatFloat("0.00", project->Score.RunSnowLoad), "0.39");
}

TEST_F(ScoreRun, AOneStoreyRunAfterATwoStoreyRunShowsNoSecondStorey) {
    ASSERT_TRUE(Run(Choice::NoSnow));
    ASSERT_EQ(project->Score.RequiredAreaRowCount[ST_2F], 1);
    // The same plan, now taken for a one-storey house.
    project->ItemControls.SetCheckBoxState(1, true);
    project->ItemControls.ComboBox(1).SelectItem(0);
    ASSERT_TRUE(StoreGeneralItems(*project));
    ASSERT_EQ(project->StoreyCount, 1);
    ASSERT_TRUE(Run(Choice::NoSnow));
    const ScoreResults& f = project->Score;
    EXPECT_EQ(f.RequiredAreaRowCount[ST_2F], 0);
    EXPECT_EQ(f.AreaA2, 0);
    EXPECT_EQ(f.RequiredStrengthByFloorLoad[ST_2F], 0);
    EXPECT_EQ(f.FloorMagRowCount[ST_2F], 0);
    EXPECT_EQ(f.AverageFloorMagnification[ST_2F], 0);
    EXPECT_EQ(f.PartWeightTable.Cells(7, 4), 0);
    EXPECT_EQ(f.Art88Values.Cells(10, 1), 0);
    for (const TextGrid* grid : {&f.RequiredAreaRectGrid, &f.AverageFloorMagnificationGrid})
        for (int r = 1; r < grid->RowCount(); ++r) EXPECT_EQ(grid->Cells(0, r), "1F") << r;
    EXPECT_EQ(f.ShapeFactorSideGrid.Cells(1, 1), "");
}

}  // namespace

namespace {

// General items the completeness check cannot read are reported, not thrown
// out of the check.
TEST(ScoreCheck, UnreadableGeneralItemsAreReportedAsMissing) {
    auto project = std::make_unique<Project>();
    Project& p = *project;
    ResetProjectData(p);
    ResetGeneralItemsForm(p);
    ASSERT_EQ(OpenProject(p, std::string(ZM_TEST_DATA_DIR) + "/score_two_storey.zm2", ResetGeneralItemsForm), "");
    ASSERT_TRUE(StoreGeneralItems(p));
    ProgramSteps steps;
    // Texts the store refuses, as a file may hold them.
    p.GeneralItemTexts[0] = "1a";
    p.ItemControls.ComboBox(57).SetText("0.7.0");
    TakeTypedItems(p);
    StartInputCheck(p);
    std::vector<std::string> memo;
    ASSERT_NO_THROW(steps.RunCheck(CheckKind::InputCompleteness, p, memo));
    EXPECT_EQ(memo, (std::vector<std::string>{"計画回数は0以上の整数で入力します", "2階の屋根部位自重の入力がありません"}));
    EXPECT_EQ(p.Score.PartUnitWeights[1], 0);
}

}  // namespace
