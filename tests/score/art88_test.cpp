// Self weights, period and storey shear by the Art. 88 method.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../model/general_items_fixture.h"
#include "score_test_support.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"
#include "score/art88.h"
#include "score/score_common.h"

namespace {

// Unit weight 1 and the given area for each listed part.
std::unique_ptr<Project> WeightsProject(int storeys, std::initializer_list<std::pair<int, long double>> parts) {
    // Planning count "0" selects the present heights, which SetHeight writes; a count of "1"
    // selects the reinforced ones. Parts left out of `parts` keep the fresh project's unit weight
    // and area.
    auto p = NewGeneralItemsProject();
    p->StoreyCount = storeys;
    StorePlanningCount(*p, "0");
    p->Items.presentHeights.storey1F = p->Items.presentHeights.storey2F = 2.8L;
    for (const auto& [part, area] : parts) {
        p->Score.PartUnitWeights[part] = 1.0L;
        p->Score.PartAreas[part] = area;
    }
    return p;
}

// The three steps in their order, each into its grid.
struct Art88Grids {
    // The order matters: the shear step reads the weights and Rt the first two steps stored in
    // p.Score.
    TextGrid g57, g58, g59;
    explicit Art88Grids(Project& p) {
        CalcSelfWeights_Art88(p, g57);
        CalcPeriodRt(p, g58);
        CalcSeismicForce_Art88(p, g59);
    }
};

// Max and eave equal, so h is this value; with 6.4 and 5.8 it is their mean, 6.1.
void SetHeight(Project& p, long double h) {
    p.Items.presentHeights.max = h;
    p.Items.presentHeights.eave = h;
}

// W2 = 100 (part 1), W1 = 150 (part 10), ΣW = 250, so α2 = 0.4; h 6 gives T = 0.03 x 6 = 0.18, and
// soil 2 gives Tc 0.60.
TEST(Art88, TwoStoreysW100And150) {
    auto p = WeightsProject(2, {{1, 100}, {10, 150}});
    SetHeight(*p, 6.0L);
    p->Items.soilClass = 2;
    p->Items.zoneFactorZ = p->Items.groundFactorCg = 1.0L;
    const Art88Grids grids(*p);
    const TextGrid &g58 = grids.g58, &g59 = grids.g59;
    EXPECT_EQ(Row(g58, 0), (std::vector<std::string>{"　h", "　T", "　Tc", "　Rt"}));
    EXPECT_EQ(Row(g58, 1), (std::vector<std::string>{"6.00", "0.18", "0.60", "1.00"}));
    EXPECT_EQ(Row(g59, 0), (std::vector<std::string>{"　階", "　Wi (kN)", " ΣWi", "　αi", "　Ai ", "　Z", "　Rt",
                                                     " 0.2Ci", "Cg(地盤)", " Qi (kN)"}));
    // α2 = 0.40, A2 = 1.276, C2 = R(0.2552) = 0.255, Q2 = 100 x 0.255
    EXPECT_EQ(Row(g59, 1), (std::vector<std::string>{"　2", "100.000", "100.000", "0.400", "1.276", "1.000", "1.000",
                                                     "0.255", "1.000", "25.500"}));
    EXPECT_EQ(Row(g59, 2), (std::vector<std::string>{"　1", "150.000", "250.000", "1.000", "1.000", "1.000", "1.000",
                                                     "0.200", "1.000", "50.000"}));
    // Qi is stored in row 10 of Art88Values, one column per storey.
    EXPECT_EQ(p->Score.Art88Values.Cells(10, 1), 25.5L);
    EXPECT_EQ(p->Score.Art88Values.Cells(10, 2), 50.0L);
    // PartWeightTable keeps the storey weights in column 4: W2 in row 7, W1 in row 25.
    EXPECT_EQ(p->Score.PartWeightTable.Cells(7, 4), 100.0L);
    EXPECT_EQ(p->Score.PartWeightTable.Cells(25, 4), 150.0L);
}

// T = 0.03h. With soil 1, Tc = 0.4, and both edge cases land on the formula boundaries: at T = 2Tc
// = 0.8, 1 - 0.2 x (0.8/0.4 - 1)² = 0.8 and 1.6 x 0.4 / 0.8 = 0.8.
TEST(Art88, PeriodAndRt) {
    struct Case {
        long double maxHeight, eaveHeight;
        int soil;
        const char* t;   // "0.000"
        const char* rt;  // shown "0.00"
        const char* rtFactor;  // "0.0000", unrounded
    };
    const Case cases[] = {
        {6.4L, 5.8L, 2, "0.183", "1.00", "1.0000"},  // h 6.1
        {20, 20, 1, "0.600", "0.95", "0.9500"},      // Tc <= T < 2Tc: 1 - 0.2 x 0.5²
        {40, 40, 1, "1.200", "0.53", "0.5333"},      // T >= 2Tc: 1.6 x 0.4 / 1.2
        {40.0L / 3.0L, 40.0L / 3.0L, 1, "0.400", "1.00", "1.0000"},   // T = Tc
        {80.0L / 3.0L, 80.0L / 3.0L, 1, "0.800", "0.80", "0.8000"},   // T = 2Tc
    };
    for (const Case& c : cases) {
        auto p = WeightsProject(2, {});
        p->Items.presentHeights.max = c.maxHeight;
        p->Items.presentHeights.eave = c.eaveHeight;
        p->Items.soilClass = c.soil;
        TextGrid g58;
        CalcPeriodRt(*p, g58);
        // T is stored unrounded, the grid shows Rt to two places, and RtFactor keeps it to four.
        EXPECT_EQ(FormatFloat("0.000", p->Score.RtValues.Cells(2, 1)), c.t);
        EXPECT_EQ(g58.Cells(3, 1), c.rt);
        EXPECT_EQ(FormatFloat("0.0000", p->Score.RtFactor), c.rtFactor);
    }
}

// h = (7 + 6) / 2 = 6.5, T = 0.195, shown 0.20; soil 1 gives Tc 0.40.
TEST(Art88, ReinforcementPlanTakesItsHeights) {
    auto p = WeightsProject(2, {});
    StorePlanningCount(*p, "1");
    p->Items.reinforcedHeights.max = 7.0L;
    p->Items.reinforcedHeights.eave = 6.0L;
    p->Items.soilClass = 1;
    TextGrid g58;
    CalcPeriodRt(*p, g58);
    EXPECT_EQ(Row(g58, 1), (std::vector<std::string>{"6.50", "0.20", "0.40", "1.00"}));
}

// Part 1's unit weight of 1 from WeightsProject is overridden to 0.75. Areas are shown to two
// places (20.00) while weights keep three (20.004).
TEST(Art88, SelfWeightGridWithoutSnowClosesEachStoreyWithItsTotal) {
    // 2F: roof 0.75 x 40 = 30, exterior 1.00 x 20.004 = 20.004; no snow (part 7).
    // 1F: walls, floor; part 25 has no weight.
    auto p = WeightsProject(2, {{4, 20.004L}, {10, 30}, {15, 50}});
    // 2F total: 30 + 20.004 = 50.004. 1F total: 30 + 0.6 x 50 = 60.
    p->Score.PartUnitWeights[1] = 0.75L;
    p->Score.PartAreas[1] = 40;
    p->Score.PartUnitWeights[15] = 0.6L;
    TextGrid g57;
    CalcSelfWeights_Art88(*p, g57);
    ASSERT_EQ(g57.RowCount(), 5);
    EXPECT_EQ(Row(g57, 0), (std::vector<std::string>{"　部位", "単位自重", "面積(㎡)", "部位自重", "　計 (Wi)"}));
    EXPECT_EQ(Row(g57, 1), (std::vector<std::string>{"屋根2F", "0.75", "40.00", "30.000", ""}));
    EXPECT_EQ(Row(g57, 2), (std::vector<std::string>{"外周壁(2F上)", "1.00", "20.00", "20.004", "50.004"}));
    EXPECT_EQ(Row(g57, 3), (std::vector<std::string>{"外周壁(1F上)", "1.00", "30.00", "30.000", ""}));
    EXPECT_EQ(Row(g57, 4), (std::vector<std::string>{"床", "0.60", "50.00", "30.000", "60.000"}));

    // With snow, part 7 closes the second storey.
    p->Score.PartUnitWeights[7] = 1.05L;
    p->Score.PartAreas[7] = 40;
    CalcSelfWeights_Art88(*p, g57);
    ASSERT_EQ(g57.RowCount(), 6);
    EXPECT_EQ(Row(g57, 2)[4], "");
    EXPECT_EQ(Row(g57, 3), (std::vector<std::string>{"積雪(2F)", "1.05", "40.00", "42.000", "92.004"}));
}

// Two storeys: W1 = 10 + 0.351 + 5 (attic storage, unit weight 1) = 15.351. One storey: 10 +
// 0.350525 = 10.350525, shown 0.351 and 10.351.
TEST(Art88, TwoStoreyPartWeightsAreRoundedOneStoreyOnesNot) {
    // 0.35 x 1.0015 = 0.350525 -> 0.351 for a two-storey house.
    for (int storeys : {2, 1}) {
        auto p = WeightsProject(storeys, {{10, 10}, {11, 1.0015L}, {19, 5}});
        p->Score.PartUnitWeights[11] = 0.35L;
        // Gives the second storey a weight, since W2 = 0 stops the run.
        if (storeys == 2) p->Score.PartUnitWeights[1] = p->Score.PartAreas[1] = 1;  // some W2
        TextGrid g57;
        CalcSelfWeights_Art88(*p, g57);
        if (storeys == 2) {
            EXPECT_EQ(p->Score.PartWeightTable.Cells(11, 3), 0.351L);
            EXPECT_EQ(FormatFloat("0.000", p->Score.PartWeightTable.Cells(25, 4)), "15.351");  // the attic storage counts
        } else {
            EXPECT_EQ(FormatFloat("0.000000", p->Score.PartWeightTable.Cells(11, 3)), "0.350525");
            // W: parts 1..16 only, the attic storage (19) never.
            EXPECT_EQ(FormatFloat("0.000000", p->Score.PartWeightTable.Cells(16, 4)), "10.350525");
            ASSERT_EQ(g57.RowCount(), 3);
            EXPECT_EQ(Row(g57, 2), (std::vector<std::string>{"間仕切壁(1F上)", "0.35", "1.00", "0.351", "10.351"}));
        }
    }
}

// Without a second storey its row stays blank and its Qi is 0. The header differs from the
// two-storey one in its spaces.
TEST(Art88, OneStoreyShear) {
    auto p = WeightsProject(1, {{10, 68}});
    SetHeight(*p, 3.9L);
    p->Items.soilClass = 1;
    p->Items.zoneFactorZ = 0.9L;
    p->Items.groundFactorCg = 1.0L;
    const Art88Grids grids(*p);
    const TextGrid& g59 = grids.g59;
    EXPECT_EQ(Row(g59, 0), (std::vector<std::string>{"　階", "　Wi (kN)", "　ΣWi (kN)", "　αi", "　Ai ", "　Z", "　Rt",
                                                     "　0.2Ci", "　Cg(地盤)", "　Qi (kN)"}));
    EXPECT_EQ(Row(g59, 1), (std::vector<std::string>{"　2", "", "", "", "", "", "", "", "", ""}));
    // C1 = 0.2 x 1 x 0.9 x 1 = 0.180, Q1 = 68 x 0.18 = 12.24
    EXPECT_EQ(Row(g59, 2), (std::vector<std::string>{"　1", "68.000", "68.000", "1.000", "1.000", "0.900", "1.000",
                                                     "0.180", "1.000", "12.240"}));
    EXPECT_EQ(p->Score.Art88Values.Cells(10, 1), 0);
}

TEST(Art88, ShearUsesRtUnrounded) {
    // h 40, soil 1: Rt = 0.5333..., shown 0.53; C1 = R(0.2 x 0.5333) = 0.107
    // (0.106 with the shown Rt), Q1 = 100 x 0.107.
    auto p = WeightsProject(1, {{10, 100}});
    SetHeight(*p, 40);
    p->Items.soilClass = 1;
    p->Items.zoneFactorZ = p->Items.groundFactorCg = 1.0L;
    const Art88Grids grids(*p);
    const TextGrid &g58 = grids.g58, &g59 = grids.g59;
    EXPECT_EQ(g58.Cells(3, 1), "0.53");
    // RtValues keeps the shown 0.53, while the shear grid's Rt column shows the unrounded 0.533.
    EXPECT_EQ(p->Score.RtValues.Cells(4, 1), 0.53L);
    EXPECT_EQ(g59.Cells(6, 2), "0.533");
    EXPECT_EQ(g59.Cells(7, 2), "0.107");
    EXPECT_EQ(g59.Cells(9, 2), "10.700");
}

// Rerunning as one storey clears W2 (row 7) and W1 (row 25); W in row 16 sums parts 1 to 16: 100 +
// 150 = 250.
TEST(Art88, OneStoreyRunAfterTwoStoreysKeepsNoSecondStoreyWeights) {
    auto p = WeightsProject(2, {{1, 100}, {10, 150}});
    TextGrid g57;
    CalcSelfWeights_Art88(*p, g57);
    p->StoreyCount = 1;
    CalcSelfWeights_Art88(*p, g57);
    EXPECT_EQ(p->Score.PartWeightTable.Cells(7, 4), 0);
    EXPECT_EQ(p->Score.PartWeightTable.Cells(25, 4), 0);
    // Here part 1 still has a unit weight, so it counts in W.
    EXPECT_EQ(p->Score.PartWeightTable.Cells(16, 4), 250.0L);
}

// Each stop must throw ScoreInputError with this one message. A run that returns fails the test,
// and any other exception escapes and fails it too.
TEST(Art88, ZeroWeightOrHeightStopsTheRun) {
    const std::string message = "必要耐力の計算に算定できない値があります。面積・重量・高さの入力を確認してください。";
    auto expectStop = [&](const std::function<void()>& run, const char* what) {
        try {
            run();
            ADD_FAILURE() << what << ": no error";
        } catch (const ScoreInputError& e) {
            EXPECT_EQ(e.what(), message) << what;
        }
    };
    TextGrid grid;
    {
        auto p = WeightsProject(2, {{10, 150}});  // no second-storey weight
        expectStop([&] { CalcSelfWeights_Art88(*p, grid); }, "W2 = 0");
    }
    {
        auto p = WeightsProject(1, {{19, 150}});  // only the attic storage, which never counts
        expectStop([&] { CalcSelfWeights_Art88(*p, grid); }, "W = 0");
    }
    {
        auto p = WeightsProject(2, {});
        SetHeight(*p, 0);
        expectStop([&] { CalcPeriodRt(*p, grid); }, "h = 0");
        // "-1" selects neither height set.
        StorePlanningCount(*p, "-1");  // no height set selected
        SetHeight(*p, 6);
        expectStop([&] { CalcPeriodRt(*p, grid); }, "no planning count");
    }
    {
        // α2 rounds to 0: 1/√α2 would not be finite.
        auto p = WeightsProject(2, {{1, 0.001L}, {10, 1000}});
        SetHeight(*p, 6);
        p->Items.soilClass = 2;
        TextGrid g57, g58;
        CalcSelfWeights_Art88(*p, g57);
        CalcPeriodRt(*p, g58);
        expectStop([&] { CalcSeismicForce_Art88(*p, grid); }, "α2 = 0");
    }
}

}  // namespace
