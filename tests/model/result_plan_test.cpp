// The copy of the plan that results keep, and which plan the drawings
// beside them read.
#include <gtest/gtest.h>

#include <memory>

#include "model/project_data.h"

namespace {

// One wall, one opening and one rectangle of each kept layer on each storey.
std::unique_ptr<Project> PlanOnBothStoreys(int storeys) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = storeys;
    for (StoreyNo st : {ST_1F, ST_2F}) {
        const int y = st == ST_1F ? 1260 : 1116;
        SegmentList100& walls = p->WallLists[StoreyDirOf(st, DIR_X)];
        walls[++walls.Count] = {72, y, 180, y, WK_Exterior};
        SegmentList100& openings = p->OpeningLists[StoreyDirOf(st, DIR_Y)];
        openings[++openings.Count] = {72, y, 72, y - 72, OP_ExteriorWindow};
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec}) {
            RectList& rects = RectsOf(*p, layer, st);
            rects[++rects.Count] = {72, y, 180, y - 108, 0, 0, 1};
        }
    }
    return p;
}

}  // namespace

// A one-storey run keeps nothing of the second storey's lists, which it
// does not calculate; a two-storey run keeps both.
TEST(ResultPlan, KeepsTheStoreysTheStoreyCountCalculates) {
    for (int storeys : {kOneStoreyHouse, kTwoStoreyHouse}) {
        auto p = PlanOnBothStoreys(storeys);
        const ResultPlan kept = ResultPlanOf(*p);
        EXPECT_EQ(kept.WallLists[SD_1F_X], p->WallLists[SD_1F_X]) << storeys;
        EXPECT_EQ(kept.OpeningLists[SD_1F_Y], p->OpeningLists[SD_1F_Y]) << storeys;
        EXPECT_EQ(kept.RectLayers[RL_FloorSpec][ST_1F], RectsOf(*p, RL_FloorSpec, ST_1F)) << storeys;
        const bool second = storeys == kTwoStoreyHouse;
        EXPECT_EQ(kept.WallLists[SD_2F_X].Count, second ? 1 : 0) << storeys;
        EXPECT_EQ(kept.OpeningLists[SD_2F_Y].Count, second ? 1 : 0) << storeys;
        EXPECT_EQ(kept.RectLayers[RL_Gravity][ST_2F].Count, second ? 1 : 0) << storeys;
    }
}

// The drawings read the kept plan while results keep one, whatever the plan
// at hand has become; without one they read the plan at hand.
TEST(ResultPlan, DrawingsReadTheKeptPlanWhileThereIsOne) {
    auto p = PlanOnBothStoreys(kTwoStoreyHouse);
    EXPECT_EQ(&ResultWalls(*p, SD_1F_X), &p->WallLists[SD_1F_X]);
    EXPECT_EQ(&ResultRects(*p, RL_Gravity, ST_2F), &RectsOf(*p, RL_Gravity, ST_2F));
    EXPECT_EQ(&NValueWalls(*p, SD_2F_X), &p->WallLists[SD_2F_X]);

    p->Score.CalculatedPlan = ResultPlanOf(*p);
    p->NValue.CalculatedWalls = ResultPlanOf(*p).WallLists;
    p->WallLists[SD_1F_X].Count = 0;
    p->OpeningLists[SD_2F_Y].Count = 0;
    RectsOf(*p, RL_Gravity, ST_2F).Count = 0;
    EXPECT_EQ(ResultWalls(*p, SD_1F_X).Count, 1);
    EXPECT_EQ(ResultOpenings(*p, SD_2F_Y).Count, 1);
    EXPECT_EQ(ResultRects(*p, RL_Gravity, ST_2F).Count, 1);
    EXPECT_EQ(NValueWalls(*p, SD_1F_X).Count, 1);
}
