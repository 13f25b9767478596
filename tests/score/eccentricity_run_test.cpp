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
