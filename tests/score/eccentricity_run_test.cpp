// Whole runs of the score chain on the eccentricity fixture
// (tests/data/eccentricity_two_storey.zm2): repeated runs, and a one-storey
// run after a two-storey run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../app/calculation_run.h"
#include "score_test_support.h"

namespace {

struct EccentricityRun : CalculationRun {
    EccentricityRun() : CalculationRun("eccentricity_two_storey.zm2") {}
};

TEST(EccentricityRuns, ASecondRunGivesTheSameResults) {
    EccentricityRun r;
    ASSERT_TRUE(r.Run());
    ASSERT_GT(r.project->Score.PossessedStrength[SD_2F_X], 0);
    const ScoreResults first = r.project->Score;
    ASSERT_TRUE(r.Run());
    EXPECT_TRUE(r.project->Score == first);
}

// The same plan taken for a one-storey house, after a two-storey run and
// fresh: the same results, none for a second storey.
TEST(EccentricityRuns, AOneStoreyRunAfterATwoStoreyRunKeepsNoSecondStorey) {
    EccentricityRun after;
    ASSERT_TRUE(after.Run());
    after.TakeAsOneStorey();
    ASSERT_TRUE(after.Run());
    const ScoreResults& f = after.project->Score;
    EXPECT_EQ(f.PossessedStrength[SD_2F_X], 0);
    EXPECT_EQ(f.PossessedStrength[SD_2F_Y], 0);
    EXPECT_EQ(f.EccentricityRatio[SD_2F_X], 0);
    EXPECT_EQ(f.FeFactor[SD_2F_Y], 1);
    EXPECT_EQ(f.StoreyDirScore[SD_2F_X], 0);
    EXPECT_EQ(f.GravityCentre[ST_2F], (PointF{}));
    EXPECT_EQ(f.RigidityCentrePx[ST_2F], (PointI{}));
    for (int row : {1, 2, 3, 7, 8, 9})
        EXPECT_EQ(Row(f.FeTableGrid, row)[1] + Row(f.FeTableGrid, row)[5], "") << row;

    EccentricityRun fresh;
    fresh.TakeAsOneStorey();
    ASSERT_TRUE(fresh.Run());
    const ScoreResults& g = fresh.project->Score;
    EXPECT_EQ(f.GravityCentre, g.GravityCentre);
    EXPECT_EQ(f.GravityRectTables, g.GravityRectTables);
    EXPECT_EQ(f.GravityCentreGrids[ST_1F], g.GravityCentreGrids[ST_1F]);
    EXPECT_EQ(f.GravityCentreGrids[ST_2F], g.GravityCentreGrids[ST_2F]);
    for (const TextGrid ScoreResults::*grid :
         {&ScoreResults::FloorLoadScoreGrid, &ScoreResults::StiffnessRatioGrid, &ScoreResults::FeTableGrid, &ScoreResults::Art88ScoreGrid})
        EXPECT_EQ(f.*grid, g.*grid);
}

}  // namespace
