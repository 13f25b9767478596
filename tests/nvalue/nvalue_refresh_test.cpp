// The N values again on the plan as it stands, as the N-value window asks for
// them after a run: the same values the N-value run gives on that plan, a
// refusal with the input check's lines where the plan fails it, and nothing
// at all while what the results were computed from is unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../app/calculation_run.h"
#include "inputcheck/wall_rows.h"
#include "model/general_items_model.h"
#include "nvalue/nvalue_calc.h"
#include "nvalue/nvalue_refresh.h"

namespace {

using Outcome = NValueRefresh::Outcome;

// The results but for the record of what they were computed from.
bool SameValues(const NValueResults& a, const NValueResults& b) {
    auto copy = std::make_unique<NValueResults>(a);
    copy->ComputedFrom = b.ComputedFrom;
    return *copy == b;
}

// A fixture after its N-value run, with the wall-row builds counted.
struct NValueRefreshTest : ::testing::Test {
    std::unique_ptr<CalculationRun> run;
    std::unique_ptr<NValueResults> first;
    int builds = 0;

    void Calculate(const std::string& fixture, const std::function<void(Project&)>& before = {}) {
        run = std::make_unique<CalculationRun>(fixture);
        builds = 0;
        if (before) before(P());
        ASSERT_TRUE(run->RunNValue());
        first = std::make_unique<NValueResults>(P().NValue);
        for (StoreyNo storey : {ST_1F, ST_2F})
            run->steps.Override({StepKind::BuildWallRows, storey}, [this, storey](Project& p) {
                ++builds;
                storey == ST_1F ? BuildWallRows_1F(p) : BuildWallRows_2F(p);
            });
    }
    Project& P() { return *run->project; }
    NValueRefresh Refresh() { return RefreshNValues(P(), run->steps); }
};

void SetJointType(Project& p, StoreyNo storey, int x, int y, int jointType) {
    ColumnList& columns = p.ColumnLists[storey];
    for (int i = 1; i <= columns.Count; ++i)
        if (columns[i].x == x && columns[i].y == y) columns[i].jointType = jointType;
    ++p.PlanRevision;
}

TEST_F(NValueRefreshTest, NothingChangedRunsNothingAndChangesNothing) {
    for (const char* fixture : {"nvalue_one_storey.zm2", "nvalue_two_storey.zm2"}) {
        SCOPED_TRACE(fixture);
        Calculate(fixture);
        for (int i = 0; i < 3; ++i) {
            // A file text alone is no input: packing for a save or for the
            // print window writes some (the part weights of the other storey
            // count) by rules of its own.
            P().GeneralItemTexts[217] = std::to_string(i);
            EXPECT_FALSE(NValuesOutOfDate(P()));
            EXPECT_EQ(Refresh().outcome, Outcome::Unchanged);
            EXPECT_EQ(builds, 0);
            EXPECT_TRUE(P().NValue == *first);
        }
    }
    // Before the first run (or after New, Open or a failed run) nothing is
    // computed, whatever changed.
    P().NValueReady = false;
    ++P().PlanRevision;
    EXPECT_EQ(Refresh().outcome, Outcome::Unchanged);
    EXPECT_EQ(builds, 0);
    EXPECT_FALSE(NValuesOutOfDate(P()));
}

// Each input the N values are computed from: a change computes them again,
// once; where the change alters nothing the values stay those of the run.
TEST_F(NValueRefreshTest, EachInputChangedComputesOnce) {
    struct Case {
        const char* what;
        std::function<void(Project&)> change;
    };
    const std::vector<Case> cases = {
        {"plan revision", [](Project& p) { ++p.PlanRevision; }},
        {"snow depth", [](Project& p) { p.Items.snowDepth += 50; }},
        {"general item shown in its window", [](Project& p) { p.ItemControls.Edit(3) += "x"; }},
        {"general item taken from its window", [](Project& p) { p.Items.planName += "x"; }},
        {"general item stored", [](Project& p) { p.Items.zoneFactorZ = 0.7L; }},
        {"user element", [](Project& p) { p.ItemControls.UserElementGrid.Cells(2, 1) = "1.00"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculate("nvalue_two_storey.zm2");
        c.change(P());
        EXPECT_TRUE(NValuesOutOfDate(P()));
        EXPECT_EQ(Refresh().outcome, Outcome::Recalculated);
        EXPECT_EQ(builds, 2);
        EXPECT_TRUE(SameValues(P().NValue, *first));
        EXPECT_EQ(Refresh().outcome, Outcome::Unchanged);
        EXPECT_EQ(builds, 2);
    }
}

// The snow choice: the long-term load of every row turns to the snow case.
TEST_F(NValueRefreshTest, TheSnowChoiceComputesTheSnowCase) {
    Calculate("nvalue_two_storey.zm2");
    P().Snow = SnowCase::Snow;
    EXPECT_EQ(Refresh().outcome, Outcome::Recalculated);
    // The second storey's corner column at X0-Y4: 1.96 x (0.4 + 0.0056 d).
    EXPECT_EQ(P().NValue.NValueRows[SD_2F_X][1][result_text::LoadTerm], "1.96x(0.4+0.0056d)");
    EXPECT_EQ(P().NValue.ResultGrid.Cells(11, 1), "1.96x(0.4+0.0056d)");
}

// General items that no longer give the case of the run (another storey
// count, or 積雪時 no longer offered after a run for snow) leave the values
// as the run made them, out of date; the items given back find them current.
TEST_F(NValueRefreshTest, ItemsThatNoLongerGiveTheRunsCaseKeepItsValues) {
    const struct {
        const char* what;
        bool snow;
        std::function<void(Project&)> change, back;
    } cases[] = {
        {"storey count", false, [](Project& p) { p.StoreyCount = kOneStoreyHouse; },
         [](Project& p) { p.StoreyCount = kTwoStoreyHouse; }},
        {"snow depth 一般地", true,
         [](Project& p) {
             p.Items.snowLoadAddition = 0;
             p.Items.snowDepth = 0;
         },
         [](Project& p) {
             p.Items.snowLoadAddition = 0.39L;
             p.Items.snowDepth = 150;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The snow depth of this fixture is 1.5 m.
        Calculate("score_two_storey.zm2");
        if (c.snow) {
            StartInputCheck(P());
            ASSERT_TRUE(run->Cycle({Choice::Snow, Choice::NValue}));
            first = std::make_unique<NValueResults>(P().NValue);
            builds = 0;
        }
        c.change(P());
        EXPECT_TRUE(NValuesOutOfDate(P()));
        EXPECT_FALSE(NValuesToRecompute(P()));
        EXPECT_EQ(Refresh().outcome, Outcome::Unchanged);
        EXPECT_EQ(builds, 0);
        EXPECT_TRUE(P().NValue == *first);
        c.back(P());
        EXPECT_FALSE(NValuesOutOfDate(P()));
    }
}

// A change of the plan gives what a run on the changed plan gives.
TEST_F(NValueRefreshTest, AChangedPlanGivesTheValuesOfARunOnIt) {
    auto change = [](Project& p) { SetJointType(p, ST_1F, 72, 1116, 3); };
    Calculate("nvalue_two_storey.zm2", change);
    const auto ranOnChangedPlan = std::make_unique<NValueResults>(P().NValue);
    Calculate("nvalue_two_storey.zm2");
    change(P());
    EXPECT_EQ(Refresh().outcome, Outcome::Recalculated);
    EXPECT_TRUE(SameValues(P().NValue, *ranOnChangedPlan));
    EXPECT_FALSE(SameValues(P().NValue, *first));
}

// After a score run with devices the damping mode is With, under which the builders
// put the devices on the walls; the N-value run never does.
TEST_F(NValueRefreshTest, RowsAreBuiltWithoutDevicesAsTheRunBuildsThem) {
    Calculate("damping_wall_one_storey.zm2");
    {
        // What the values would be on rows with the devices.
        auto withDevices = std::make_unique<Project>(P());
        withDevices->Damping = DampingMode::With;
        withDevices->InputCheckRequested = true;
        BuildWallRows_1F(*withDevices);
        for (Direction dir : {DIR_X, DIR_Y}) CalcNValue(*withDevices, dir);
        ASSERT_FALSE(withDevices->NValue.NValueRows == first->NValueRows);
    }
    P().Damping = DampingMode::With;
    ++P().PlanRevision;
    EXPECT_EQ(Refresh().outcome, Outcome::Recalculated);
    EXPECT_TRUE(SameValues(P().NValue, *first));
    EXPECT_EQ(P().Damping, DampingMode::With);
}

// The column at X2-Y4 ends the first storey's X wall from X0 and starts the
// window from X2: without it the check refuses both rows.
TEST_F(NValueRefreshTest, APlanTheCheckRefusesEmptiesTheResultsAndKeepsTheState) {
    Calculate("nvalue_two_storey.zm2");
    Project& p = P();
    ColumnList& columns = p.ColumnLists[ST_1F];
    for (int i = 1; i <= columns.Count; ++i)
        if (columns[i].x == 144 && columns[i].y == 1116) columns[i] = columns[columns.Count--];
    ++p.PlanRevision;
    // As the damped score run and the closed input-check window leave them,
    // with part weights the check would compute anew.
    p.Damping = DampingMode::With;
    p.InputCheckRequested = false;
    p.InputErrorFlag = false;
    p.Score.PartUnitWeights[1] = 123;
    p.Score.PartAreas[1] = 456;

    const NValueRefresh refresh = Refresh();
    EXPECT_EQ(refresh.outcome, Outcome::Refused);
    EXPECT_EQ(refresh.faults, (std::vector<std::string>{"1階　Y4.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！",
                                                         "1階　Y4.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！"}));
    EXPECT_TRUE(SameValues(p.NValue, *std::make_unique<NValueResults>()));
    EXPECT_TRUE(p.NValueReady);
    EXPECT_EQ(p.Damping, DampingMode::With);
    EXPECT_FALSE(p.InputCheckRequested);
    EXPECT_FALSE(p.InputErrorFlag);
    EXPECT_EQ(p.Score.PartUnitWeights[1], 123);
    EXPECT_EQ(p.Score.PartAreas[1], 456);
    // Refused once: nothing is computed or said again until the plan changes.
    EXPECT_EQ(Refresh().outcome, Outcome::Unchanged);
    EXPECT_EQ(builds, 2);

    EXPECT_EQ(NValueFaultMessage(refresh.faults),
              "入力に不備があるため診断用Ｎ値を計算できません！\n"
              "1階　Y4.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！\n"
              "1階　Y4.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！");
}

// Made a reinforcement plan whose heights are ticked 現況 only, the plan is
// one the check refuses: the window is emptied as for any refused plan.
TEST_F(NValueRefreshTest, AReinforcementPlanWithoutItsHeightsIsRefused) {
    Calculate("nvalue_one_storey.zm2");
    SetEditText(P(), 1, "1");
    ASSERT_TRUE(StoreGeneralItems(P()));
    ++P().PlanRevision;
    const NValueRefresh refresh = Refresh();
    EXPECT_EQ(refresh.outcome, Outcome::Refused);
    EXPECT_NE(std::find(refresh.faults.begin(), refresh.faults.end(), "1F階高（補強後）の入力がありません"),
              refresh.faults.end());
    EXPECT_TRUE(SameValues(P().NValue, *std::make_unique<NValueResults>()));
}

// A step that fails leaves no half-made results and no changed flags.
TEST_F(NValueRefreshTest, AFailingStepLeavesTheResultsEmpty) {
    Calculate("nvalue_two_storey.zm2");
    run->steps.Override({StepKind::CalcNValue, ST_1F, DIR_Y}, [](Project&) { throw std::runtime_error("no"); });
    ++P().PlanRevision;
    P().InputCheckRequested = false;
    EXPECT_THROW(Refresh(), std::runtime_error);
    EXPECT_TRUE(SameValues(P().NValue, *std::make_unique<NValueResults>()));
    EXPECT_FALSE(P().InputCheckRequested);
    EXPECT_FALSE(P().InputErrorFlag);
}

}  // namespace
