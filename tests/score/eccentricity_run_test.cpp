// Whole runs of the score chain on the eccentricity fixture
// (tests/data/eccentricity_two_storey.zm2): repeated runs, and a one-storey
// run after a two-storey run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document_commands.h"
#include "app/general_items_model.h"
#include "app/project_data.h"
#include "app/project_file.h"
#include "app/project_reset.h"
#include "inputcheck/all_steps.h"
#include "inputcheck/calculation_steps.h"
#include "inputcheck/input_check_controller.h"
#include "score_test_support.h"

namespace {

struct EccentricityRun {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    StepRegistry steps;
    ResultWindows noWindows;
    std::unique_ptr<InputCheckController> check;

    EccentricityRun() {
        ResetProjectData(*project);
        ResetGeneralItemsForm(*project);
        EXPECT_EQ(OpenProject(*project, std::string(ZM_TEST_DATA_DIR) + "/eccentricity_two_storey.zm2",
                              ResetGeneralItemsForm),
                  "");
        EXPECT_TRUE(StoreGeneralItems(*project));
        RegisterAllSteps(steps);
        steps.SkipUnbound([](const StepId&) {});
        check = std::make_unique<InputCheckController>(*project, steps, noWindows, [this] { check->Close(); });
    }

    bool Run() {
        StartInputCheck(*project);
        check->Open();
        if (!check->Choose(Choice::NoSnow) || !check->Choose(Choice::Score) || !check->Choose(Choice::Undamped))
            return false;
        check->Calculate();
        return project->InputCheckRequested == 0;
    }
    void TakeAsOneStorey() {
        project->Ippan.SetCheckBoxState(1, true);
        project->Ippan.ComboBox(1).SelectItem(0);
        ASSERT_TRUE(StoreGeneralItems(*project));
        ASSERT_EQ(project->StoreyCount, 1);
    }
};

TEST(EccentricityRuns, ASecondRunGivesTheSameResults) {
    EccentricityRun r;
    ASSERT_TRUE(r.Run());
    ASSERT_GT(r.project->Fes.StoreyDirResult[SD_2F_X], 0);
    const FesResults first = r.project->Fes;
    ASSERT_TRUE(r.Run());
    EXPECT_TRUE(r.project->Fes == first);
}

// The same plan taken for a one-storey house, after a two-storey run and
// fresh: the same results, none for a second storey.
TEST(EccentricityRuns, AOneStoreyRunAfterATwoStoreyRunKeepsNoSecondStorey) {
    EccentricityRun after;
    ASSERT_TRUE(after.Run());
    after.TakeAsOneStorey();
    ASSERT_TRUE(after.Run());
    const FesResults& f = after.project->Fes;
    EXPECT_EQ(f.StoreyDirResult[SD_2F_X], 0);
    EXPECT_EQ(f.StoreyDirResult[SD_2F_Y], 0);
    EXPECT_EQ(f.EccentricityRatio[SD_2F_X], 0);
    EXPECT_EQ(f.FeFactor[SD_2F_Y], 1);
    EXPECT_EQ(f.Score[SD_2F_X], 0);
    EXPECT_EQ(f.GravityCentre[ST_2F], (PointF{}));
    EXPECT_EQ(f.RigidityCentrePx[ST_2F], (PointI{}));
    for (int row : {1, 2, 3, 7, 8, 9})
        EXPECT_EQ(Row(f.StringGrid3, row)[1] + Row(f.StringGrid3, row)[5], "") << row;

    EccentricityRun fresh;
    fresh.TakeAsOneStorey();
    ASSERT_TRUE(fresh.Run());
    const FesResults& g = fresh.project->Fes;
    EXPECT_EQ(f.GravityCentre, g.GravityCentre);
    EXPECT_EQ(f.GravityRectTables, g.GravityRectTables);
    EXPECT_EQ(f.StringGrid13, g.StringGrid13);
    EXPECT_EQ(f.StringGrid23, g.StringGrid23);
    for (const TextGrid FesResults::*grid :
         {&FesResults::StringGrid1, &FesResults::StringGrid2, &FesResults::StringGrid3, &FesResults::StringGrid5})
        EXPECT_EQ(f.*grid, g.*grid);
}

}  // namespace
