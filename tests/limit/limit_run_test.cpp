// Whole runs of the calculation chain on the eccentricity fixtures
// (tests/data/eccentricity_*_storey.zm2): what the limit-strength steps
// leave, repeated runs, a one-storey run after a two-storey run, and New.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "../app/calculation_run.h"
#include "limit/damped_response.h"
#include "limit/limit_response.h"
#include "platform/messages.h"

namespace {

using LimitRun = CalculationRun;

TEST(LimitRuns, ASecondRunGivesTheSameGridsAndKeptValues) {
    ScopedRecordingMessages messages;
    LimitRun r("eccentricity_two_storey.zm2");
    ASSERT_TRUE(r.Run());
    ASSERT_EQ(r.project->Limit.TwoStoreyResponse[DIR_X].RowCount(), 32);
    const LimitResults first = r.project->Limit;
    const KeptValues kept = r.project->Kept;
    ASSERT_TRUE(r.Run());
    EXPECT_TRUE(r.project->Limit == first);
    EXPECT_TRUE(r.project->Kept == kept);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(LimitRuns, AOneStoreyRunAfterATwoStoreyRunShowsNoSecondStorey) {
    LimitRun r("eccentricity_two_storey.zm2");
    ASSERT_TRUE(r.Run());
    ASSERT_GT(r.project->Limit.LoadDeformationCurves[ST_2F].RowCount(), 2);
    r.TakeAsOneStorey();
    ASSERT_TRUE(r.Run());
    const LimitResults& L = r.project->Limit;
    EXPECT_EQ(L.SkeletonCurves[ST_2F].RowCount(), 3);
    EXPECT_EQ(L.SkeletonCurves[ST_2F].Cells(0, 1), "");
    EXPECT_EQ(L.LoadDeformationCurves[ST_2F].RowCount(), 2);
    EXPECT_EQ(L.OneStoreyResponse[DIR_X].RowCount(), 21);
}

TEST(LimitRuns, NewClearsTheResultsAndEveryKeptValue) {
    LimitRun r("eccentricity_two_storey.zm2");
    ASSERT_TRUE(r.Run());
    Project& p = *r.project;
    // Values a run with damping devices would keep, too.
    p.Kept.TwoStoreyKeptValues.TwoStoreyQ1At30_Y = 5;
    ASSERT_NE(p.Kept.TwoStoreyKeptValues.TwoStoreyY1At30_X, 0);
    ASSERT_NE(p.Kept.StoreyQ30[SD_2F_Y], 0);
    NewProject(p);
    EXPECT_TRUE(p.Limit == *std::make_unique<LimitResults>());
    EXPECT_TRUE(p.Kept == KeptValues{});
}

// The responses of X and Y, and with devices those of the device steps,
// replaced to run without a zone factor (the score steps before them keep it:
// without it there is no required strength and the run stops there).
void ResponsesWithoutZoneFactor(FakeSteps& steps) {
    for (Direction dir : {DIR_X, DIR_Y}) {
        const std::pair<StepKind, void (*)(Project&, Direction)> responses[] = {
            {StepKind::CalcLimitResponse_OneStorey, CalcLimitResponse_OneStorey},
            {StepKind::CalcDampedResponse_OneStorey, CalcDampedResponse_OneStorey}};
        for (const auto& [kind, respond] : responses)
            // Captured by copy: clang 14 cannot capture a structured binding.
            steps.Override({kind, ST_1F, dir}, [respond = respond, dir](Project& p) {
                const long double z = p.Items.zoneFactorZ;
                p.Items.zoneFactorZ = 0;
                respond(p, dir);
                p.Items.zoneFactorZ = z;
            });
    }
}

const std::string kUndefinedXY =
    "1階X方向の限界耐力計算に算定できない値があります（「--」で表示）。耐力・重量・高さの入力を確認してください。\n"
    "1階Y方向の限界耐力計算に算定できない値があります（「--」で表示）。耐力・重量・高さの入力を確認してください。";

TEST(LimitRuns, WithoutAZoneFactorEveryDirectionIsReportedInOneMessage) {
    ScopedRecordingMessages messages;
    LimitRun r("eccentricity_one_storey.zm2");
    ResponsesWithoutZoneFactor(r.steps);
    ASSERT_TRUE(r.Run());
    const LimitResults& L = r.project->Limit;
    EXPECT_EQ(L.OneStoreyResponse[DIR_X].Cells(1, 17), "0.00");
    EXPECT_EQ(L.OneStoreyResponse[DIR_X].Cells(1, 20), "--");
    EXPECT_EQ(L.OneStoreyScore[DIR_X].Score, "--");
    EXPECT_EQ(L.OneStoreyScore[DIR_Y].Verdict, "--");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kUndefinedXY);
}

// A run with devices forms the responses three times (without devices, with
// them, and the devices' own); each direction is still listed once, in one
// message at the end of the run.
TEST(LimitRuns, ARunWithDevicesListsEachUndefinedCaseOnce) {
    ScopedRecordingMessages messages;
    LimitRun r("damping_one_storey.zm2");
    ASSERT_TRUE(r.Run());
    ASSERT_TRUE(messages.shown.empty());
    ResponsesWithoutZoneFactor(r.steps);
    ASSERT_TRUE(r.RunDamped());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kUndefinedXY);
    EXPECT_EQ(r.project->Limit.UndefinedCases.size(), 2u);
}

}  // namespace
