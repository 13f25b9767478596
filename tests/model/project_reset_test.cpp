/*
 * Checks which parts of a Project the two reset functions clear and which they leave alone.
 * UsedProject fills every list slot and result field that a reset might touch, on all three
 * storeys, with non-default values. Each test then calls ResetProjectData or ClearThirdStoreyLists
 * and compares fields either to default-constructed values or to the values planted. Every test
 * builds its own project, so a reset in one test cannot reach another.
 */
#include "model/project_reset.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/project_data.h"

namespace {

// Non-default records planted in the lists. Any slot still equal to one of these after a reset is
// a slot that reset left alone.
const SegmentRecord kSegment{72, 1260, 144, 1260, 2, 3, 1};
const ColumnRecord kColumn{72, 1260, 3, 4, 5, 6};
const RectRecord kRect{36, 1296, 828, 36, 1, 2, 3};

// A project after editing, a calculation and opening a file with third-storey data.
std::unique_ptr<Project> UsedProject() {
    // The project is built on the heap and handed back as a unique_ptr, so each caller owns a
    // separate filled copy.
    auto p = std::make_unique<Project>();
    Project& q = *p;
    // Runs through the third-storey directions as well. This gives the keep test data that
    // ResetProjectData must leave in place.
    for (int sd = SD_1F_X; sd <= SD_3F_Y; ++sd) {
        for (auto* family : {&q.WallLists, &q.OpeningLists}) {
            (*family)[sd].Count = 80;
            (*family)[sd][0] = kSegment;
            (*family)[sd][100] = kSegment;
        }
        // Slot 50 is the last slot of a 50-record list. Comparing the whole list to
        // SegmentList50{} later proves that reset clears every slot, not just the ones up to
        // Count.
        for (auto* family : {&q.ExteriorWallSpecLists, &q.PartitionWallSpecLists, &q.BraceLists,
                             &q.ClayWallLists, &q.DamperLists, &q.GableWallLists}) {
            (*family)[sd].Count = 50;
            (*family)[sd][50] = kSegment;
        }
    }
    // Only the first-storey directions have foundation lists filled. The count of 3 stays below
    // the filled slot 50, so a reset that cleared only up to Count would leave slot 50 set.
    for (int sd : {SD_1F_X, SD_1F_Y}) {
        q.FoundationLists[sd].Count = 3;
        q.FoundationLists[sd][50] = kSegment;
    }
    // Slot 200 is filled to match the count, so the footing list is full.
    q.FootingStoneList.Count = 200;
    q.FootingStoneList[200] = kSegment;
    // All three storeys get columns, room names and rectangles. The tests expect ST_1F and ST_2F
    // cleared and ST_3F kept.
    for (int st = ST_1F; st <= ST_3F; ++st) {
        q.ColumnLists[st].Count = 200;
        q.ColumnLists[st][200] = kColumn;
        q.RoomNameLists[st].Count = 2;
        q.RoomNameLists[st][50] = {"100", "200", "居間"};
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load}) {
            RectsOf(q, layer, StoreyNo(st)).Count = 20;
            RectsOf(q, layer, StoreyNo(st))[20] = kRect;
        }
    }
    // Deliberately not the reset value, which the first test expects to be 2.
    q.StoreyCount = 1;
    q.Snow = SnowCase::Snow;
    q.Damping = DampingMode::With;
    // Sets all four flags true. Reset is expected to clear the first two and keep NValueReady and
    // ReinforcementPlan.
    q.InputErrorFlag = q.InputCheckRequested = q.NValueReady = q.ReinforcementPlan = true;
    q.Items.buildingWeightClass = 3;
    q.Items.snowDepth = 150;
    q.ProjectFileName = "/plans/a.zm2";
    // These general items are expected to survive reset unchanged, unlike buildingWeightClass and
    // snowDepth above.
    q.Items.gridModule = 985;
    q.Items.groundFactorCg = 1.5L;
    q.Items.soilClass = 2;
    q.Items.snowLoadAddition = 0.39L;
    q.Items.zoneFactorZ = 0.8L;
    q.Items.reinforcedHeights.eaveOverhang1F = 0.6L;
    q.Items.userElementStrength[14] = 7.5L;
    q.Items.userElementStiffness[14] = 900;
    q.GeneralItemTexts.fill("x");
    q.ElementCountTexts.fill("7");
    q.ElementTableTexts.fill("9");
    // The 1F X wall rows and their count are expected to survive reset.
    q.WallRows_1F_X[5][WallRow::X1] = "144";
    q.WallRowCount_1F_X = 5;
    q.ElementSkeletonTable.Fill("2.11");
    // Reset sets FloorLoadRfl and FloorLoadQKfl2 to 1.0 but leaves FloorLoadQKfl1 at 2.5, so all
    // three start at 2.5 to show the difference.
    q.Score.FloorLoadRfl = q.Score.FloorLoadQKfl2 = q.Score.FloorLoadQKfl1 = 2.5L;
    q.Score.AreaA1 = q.Score.AreaA2 = 40;
    q.Score.PossessedStrength.Fill(12);
    q.Score.GravityCentre[ST_2F] = {1, 2};
    q.Score.RigidityCentrePx[ST_1F] = {3, 4};
    q.Score.ElasticRadius[ST_2F] = {5, 6};
    q.Score.EccentricityRatio[SD_2F_Y] = 0.3L;
    q.Score.FeFactor[SD_1F_Y] = q.Score.FsFactor[SD_2F_X] = 0.8L;
    q.Score.EccentricityFactorInv.Fill(1);
    q.Score.StiffnessRatioValues.Fill(1);
    q.Score.PartUnitWeights.Fill(1);
    q.Score.PartAreas.Fill(1);
    q.Score.PartWeightTable.Fill(1);
    // Fill also writes entry 0. The tests expect reset to clear only entries from 1 up (1..208 for
    // SD_1F_X, 1..128 for SD_2F_Y) and leave entry 0 at 4.
    q.Score.LineStrength[SD_1F_X].Fill(4);
    q.Score.LineStrength[SD_2F_Y].Fill(4);
    q.Score.LineStiffness[SD_1F_X].Fill(4);
    q.Score.RequiredAreaRows[ST_2F].Fill("1.00");
    q.Score.FloorMagRows[ST_1F].Fill("1.00");
    q.Score.RequiredAreaRowCount[ST_1F] = q.Score.FloorMagRowCount[ST_2F] = 20;
    q.Score.ShapeFactorCd = 1.3L;
    q.Score.AverageFloorMagnification[ST_1F] = 1.1L;
    q.Score.StoreyDirScore.Fill(1.2L);
    q.Score.ScoreText = "1.20";
    q.Kept.StoreyQ120[SD_2F_Y] = 30;
    // Ten distinct values, so the keep test can tell exactly which positions were zeroed: the
    // fifth and the last four.
    q.Kept.TwoStoreyKeptValues = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    q.NValue.OutlineRectCount[ST_2F] = 2;
    q.NValue.OutlineCorners[ST_1F][40] = {1, 2, 1};
    q.NValue.NValueWallInput[SD_2F_Y][100][15] = 1;
    q.NValue.NValueColumns[SD_1F_Y][200][15] = 1;
    q.NValue.HardwareClass[SD_2F_X][100] = {1, 2, 3};
    q.NValue.NValueLinkTable[DIR_Y][200][30] = 1;
    q.NValue.NValueUpperTable[DIR_X][200][30] = 1;
    q.NValue.FrameLineCoords[DIR_Y][300] = 828;
    q.NValue.NValueRows[SD_2F_Y][100][19] = "12.3";
    q.NValue.NValueRowCount[SD_1F_X] = 9;
    // Fills every name. Reset is expected to empty indices 0..23 and 300..323, while 24, 299, 324
    // and 599 keep this text.
    q.NValue.FrameLineNames.Fill("X1.00通");
    // The four numbers are cleared by reset. The two texts "d" and "t" are expected to stay.
    q.Score.TorsionPlanMarks[ST_2F] = {1, 2, 3, 4, "d", "t"};
    return p;
}

TEST(ResetProjectData, ResetsTheFirstAndSecondStoreyAndTheListedResults) {
    auto p = UsedProject();
    ResetProjectData(*p);
    const Project& q = *p;

    // After reset the storey count reads 2, not the 1 set in UsedProject.
    EXPECT_EQ(q.StoreyCount, 2);
    EXPECT_EQ(q.Snow, SnowCase::NoSnow);
    EXPECT_EQ(q.Damping, DampingMode::Pending);
    EXPECT_FALSE(q.InputErrorFlag);
    EXPECT_FALSE(q.InputCheckRequested);
    EXPECT_EQ(q.Items.buildingWeightClass, 0);
    EXPECT_EQ(q.Items.snowDepth, 0);
    EXPECT_EQ(q.ProjectFileName, "");

    // Stops at SD_2F_Y, because third-storey lists are kept by ResetProjectData.
    for (int sd = SD_1F_X; sd <= SD_2F_Y; ++sd) {
        EXPECT_EQ(q.WallLists[sd], SegmentList100{}) << sd;
        EXPECT_EQ(q.OpeningLists[sd], SegmentList100{}) << sd;
        for (auto* family : {&q.ExteriorWallSpecLists, &q.PartitionWallSpecLists, &q.BraceLists,
                             &q.ClayWallLists, &q.DamperLists, &q.GableWallLists})
            EXPECT_EQ((*family)[sd], SegmentList50{}) << sd;
    }
    EXPECT_EQ(q.FoundationLists[SD_1F_X], SegmentList50{});
    EXPECT_EQ(q.FoundationLists[SD_1F_Y], SegmentList50{});
    EXPECT_EQ(q.FootingStoneList, FootingStoneListType{});
    for (StoreyNo st : {ST_1F, ST_2F}) {
        EXPECT_EQ(q.ColumnLists[st], ColumnList{});
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
            EXPECT_EQ(RectsOf(*p, layer, st), RectList{});
        EXPECT_EQ(q.RoomNameLists[st].Count, 0);
        // Reset leaves first- and second-storey room names holding the text "0" in slots 1..50.
        // ClearThirdStoreyLists instead returns a default RoomNameList, whose texts are empty.
        for (int r = 1; r <= 50; ++r) EXPECT_EQ(q.RoomNameLists[st][r], (RoomNameRecord{"0", "0", "0"}));
    }
    // Reset writes "0" into these texts rather than emptying them.
    for (const auto& t : q.GeneralItemTexts) EXPECT_EQ(t, "0");
    for (const auto& t : q.ElementCountTexts) EXPECT_EQ(t, "0");
    // Every cell of columns 0..10 and rows 0..40 must read "0".
    for (int c = 0; c <= 10; ++c)
        for (int r = 0; r <= 40; ++r) EXPECT_EQ(q.ElementSkeletonTable.Cells(c, r), "0");

    EXPECT_EQ(q.Score.FloorLoadRfl, 1.0L);
    EXPECT_EQ(q.Score.FloorLoadQKfl2, 1.0L);
    EXPECT_EQ(q.Score.AreaA1 + q.Score.AreaA2, 0);
    EXPECT_EQ(q.Score.PossessedStrength, (Table<long double, SD_1F_X, SD_2F_Y>{}));
    EXPECT_EQ(q.Score.GravityCentre[ST_2F], PointF{});
    EXPECT_EQ(q.Score.RigidityCentrePx[ST_1F], PointI{});
    EXPECT_EQ(q.Score.ElasticRadius[ST_2F], PointF{});
    EXPECT_EQ(q.Score.EccentricityRatio[SD_2F_Y], 0);
    EXPECT_EQ(q.Score.FeFactor[SD_1F_Y], 0);
    EXPECT_EQ(q.Score.FsFactor[SD_2F_X], 0);
    EXPECT_EQ(q.Score.EccentricityFactorInv, (Table<long double, 0, 3>{}));
    EXPECT_EQ(q.Score.StiffnessRatioValues, (Table<long double, 0, 9>{}));
    EXPECT_EQ(q.Score.PartUnitWeights, (Table<long double, 1, 25>{}));
    EXPECT_EQ(q.Score.PartAreas, (Table<long double, 1, 25>{}));
    EXPECT_EQ(q.Score.PartWeightTable, (CellTable<long double, 1, 25, 1, 10>{}));
    // Line strengths are cleared up to 208 entries in SD_1F_X but only 128 in SD_2F_Y.
    for (int i = 1; i <= 208; ++i) EXPECT_EQ(q.Score.LineStrength[SD_1F_X][i], 0) << i;
    for (int i = 1; i <= 128; ++i) EXPECT_EQ(q.Score.LineStrength[SD_2F_Y][i], 0) << i;
    EXPECT_EQ(q.Score.RequiredAreaRowCount[ST_1F], 0);
    EXPECT_EQ(q.Score.FloorMagRowCount[ST_2F], 0);
    EXPECT_EQ(q.Score.RequiredAreaRows[ST_2F].Cells(7, 20), "0");
    EXPECT_EQ(q.Score.FloorMagRows[ST_1F].Cells(8, 20), "0");
    EXPECT_EQ(q.Kept.StoreyQ120[SD_2F_Y], 0);
    EXPECT_EQ(q.NValue.OutlineRectCount[ST_2F], 0);
    EXPECT_EQ(q.NValue.OutlineCorners[ST_1F][40], OutlineCorner{});
    EXPECT_EQ(q.NValue.NValueWallInput[SD_2F_Y][100][15], 0);
    EXPECT_EQ(q.NValue.NValueColumns[SD_1F_Y][200][15], 0);
    EXPECT_EQ(q.NValue.HardwareClass[SD_2F_X][100], HardwareClassEntry{});
    EXPECT_EQ(q.NValue.NValueLinkTable[DIR_Y][200][30], 0);
    EXPECT_EQ(q.NValue.NValueUpperTable[DIR_X][200][30], 0);
    EXPECT_EQ(q.NValue.FrameLineCoords[DIR_Y][300], 0);
    EXPECT_EQ(q.NValue.NValueRows[SD_2F_Y][100][19], "0");
    EXPECT_EQ(q.NValue.NValueRows[SD_1F_X][1][1], "0");
    // The first and last index of each cleared block (0..23 and 300..323) must be empty.
    for (int i : {0, 23, 300, 323}) EXPECT_EQ(q.NValue.FrameLineNames[i], "") << i;
    EXPECT_EQ(q.Score.TorsionPlanMarks[ST_2F], (TorsionMarks{0, 0, 0, 0, "d", "t"}));  // texts stay
}

TEST(ResetProjectData, KeepsWhatTheGeneralItemsSetTheThirdStoreyAndUnlistedResults) {
    auto p = UsedProject();
    ResetProjectData(*p);
    const Project& q = *p;

    // Values that came from the general items are kept, although buildingWeightClass and snowDepth
    // from the same struct are reset.
    EXPECT_EQ(q.Items.gridModule, 985);
    EXPECT_EQ(q.Items.groundFactorCg, 1.5L);
    EXPECT_EQ(q.Items.soilClass, 2);
    EXPECT_EQ(q.Items.snowLoadAddition, 0.39L);
    EXPECT_EQ(q.Items.zoneFactorZ, 0.8L);
    EXPECT_EQ(q.Items.reinforcedHeights.eaveOverhang1F, 0.6L);
    EXPECT_EQ(q.Items.userElementStrength[14], 7.5L);
    EXPECT_EQ(q.Items.userElementStiffness[14], 900);
    EXPECT_TRUE(q.ReinforcementPlan);
    EXPECT_TRUE(q.NValueReady);

    // The third storey keeps everything, including slots beyond Count, such as wall slot 100 with
    // a count of 80.
    for (int sd : {SD_3F_X, SD_3F_Y}) {
        EXPECT_EQ(q.WallLists[sd].Count, 80);
        EXPECT_EQ(q.WallLists[sd][100], kSegment);
        EXPECT_EQ(q.GableWallLists[sd][50], kSegment);
    }
    EXPECT_EQ(q.ColumnLists[ST_3F][200], kColumn);
    EXPECT_EQ(q.RoomNameLists[ST_3F][50], (RoomNameRecord{"100", "200", "居間"}));
    EXPECT_EQ(RectsOf(q, RL_Load, ST_3F)[20], kRect);
    EXPECT_EQ(RectsOf(q, RL_Load, ST_3F).Count, 20);
    // ElementTableTexts is not reset, unlike GeneralItemTexts and ElementCountTexts.
    EXPECT_EQ(q.ElementTableTexts[28736], "9");

    EXPECT_EQ(q.WallRows_1F_X[5][WallRow::X1], "144");
    EXPECT_EQ(q.WallRowCount_1F_X, 5);
    EXPECT_EQ(q.NValue.NValueRowCount[SD_1F_X], 9);
    EXPECT_EQ(q.Score.LineStiffness[SD_1F_X][100], 4);
    EXPECT_EQ(q.Score.LineStrength[SD_1F_X][0], 4);  // entry 0 is not cleared
    EXPECT_EQ(q.Score.LineStrength[SD_2F_Y][0], 4);
    EXPECT_EQ(q.Score.FloorLoadQKfl1, 2.5L);
    EXPECT_EQ(q.Score.ShapeFactorCd, 1.3L);
    EXPECT_EQ(q.Score.AverageFloorMagnification[ST_1F], 1.1L);
    EXPECT_EQ(q.Score.StoreyDirScore[SD_2F_Y], 1.2L);
    EXPECT_EQ(q.Score.ScoreText, "1.20");
    // Of the two-storey kept values only y2 at 1/120 in X and the four strengths go.
    EXPECT_EQ(q.Kept.TwoStoreyKeptValues, (TwoStoreyKeptValuesType{1, 2, 3, 4, 0, 6, 0, 0, 0, 0}));
    // These indices sit just outside the cleared blocks 0..23 and 300..323, so they keep their
    // text.
    for (int i : {24, 299, 324, 599}) EXPECT_EQ(q.NValue.FrameLineNames[i], "X1.00通") << i;
}

// What reset sets in the results is also what a fresh result struct holds,
// so start-up, New and Open agree.
TEST(ResetProjectData, LeavesTheResultsOfAFreshProjectFresh) {
    // A default project has no planted data, so this test compares reset against
    // default-constructed results.
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    // ScoreResults{} must already hold FloorLoadRfl 1.0 and "0" cells, because reset writes those
    // values and the whole struct still compares equal.
    EXPECT_TRUE(p->Score == ScoreResults{});
    EXPECT_EQ(p->Score.FloorLoadRfl, 1.0L);
    EXPECT_EQ(p->Score.RequiredAreaRows[ST_2F].Cells(1, 1), "0");
    EXPECT_TRUE(p->NValue == NValueResults{});
    EXPECT_EQ(p->NValue.NValueRows[SD_2F_Y][100][19], "0");
    EXPECT_TRUE(p->Kept == KeptValues{});
}

// The opposite split to ResetProjectData: third-storey lists are emptied and lower-storey lists
// are kept.
TEST(ClearThirdStoreyLists, EmptiesOnlyTheThirdStorey) {
    auto p = UsedProject();
    ClearThirdStoreyLists(*p);
    for (int sd : {SD_3F_X, SD_3F_Y}) {
        EXPECT_EQ(p->WallLists[sd], SegmentList100{});
        EXPECT_EQ(p->DamperLists[sd], SegmentList50{});
        EXPECT_EQ(p->GableWallLists[sd], SegmentList50{});
    }
    EXPECT_EQ(p->ColumnLists[ST_3F], ColumnList{});
    EXPECT_EQ(p->RoomNameLists[ST_3F], RoomNameList{});  // texts empty, as at start-up
    EXPECT_EQ(RectsOf(*p, RL_RequiredArea, ST_3F), RectList{});
    EXPECT_EQ(RectsOf(*p, RL_Load, ST_3F), RectList{});
    // Spot checks on the first and second storeys, including the foundation list, show that they
    // are untouched.
    EXPECT_EQ(p->WallLists[SD_2F_Y][100], kSegment);
    EXPECT_EQ(p->ColumnLists[ST_2F][200], kColumn);
    EXPECT_EQ(p->FoundationLists[SD_1F_X][50], kSegment);
}

}  // namespace
