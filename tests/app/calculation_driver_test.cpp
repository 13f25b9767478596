/*
 * Tests RunCalculationDriver by recording its work. A RecordingHost logs window effects, and fake
 * steps log their own names into the same list. Each test then compares that ordered list with
 * expectations assembled from constant step lists. The parameterised branch cases cover each
 * result kind, storey count, snow case and damping choice. Further tests cover emptying the held
 * results, missing choices, check faults and steps that throw. Standalone tests check step naming,
 * well-formedness, real dispatch on a fixture file, the order around the completeness check and a
 * refused run after a changed present-state height.
 */
#include "app/calculation_driver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run_steps.h"
#include "model/project_data.h"
#include "calculation_run.h"
#include "step_test_support.h"

namespace {

// The window class names appear in the log lines the expectations are written in. "?" is returned
// only for a value outside the three enumerators.
const char* FormName(ResultForm f) {
    switch (f) {
        case ResultForm::Score: return "ScoreWindow";
        case ResultForm::WallTally: return "WallTallyWindow";
        case ResultForm::NValue: return "NValueWindow";
    }
    return "?";
}

// Gives the damping mode's name for the "show" log lines; "?" only for an out-of-range value.
const char* DampingName(DampingMode m) {
    switch (m) {
        case DampingMode::Pending: return "Pending";
        case DampingMode::Without: return "Without";
        case DampingMode::With: return "With";
    }
    return "?";
}

// Records every window effect, and every step the driver runs, in one log.
struct RecordingHost : CalculationHost, ResultWindows {
    // Holding the project by reference lets ShowResultForm and HideInputCheckWindow read and
    // change the live project during the run.
    explicit RecordingHost(Project& p) : project(p) {}
    Project& project;
    // A single ordered list for window effects and for step names, which the fixture's overrides
    // push, so tests can check their relative order.
    std::vector<std::string> log;
    // Receives the lines the checks report. HideInputCheckWindow clears it, so a finished run
    // leaves it empty.
    std::vector<std::string> memo;
    // Only HideInputCheckWindow clears it, so a test reads it to learn whether the run closed the
    // input check window.
    bool windowOpen = true;

    void AppendMemo(const std::string& line) override { memo.push_back(line); }
    void HideDetailForm() override { log.push_back("hide WallTallyWindow"); }
    void ShowFaultVerdict() override { log.push_back("verdict"); }
    void SetSnowGridEnabled(bool on) override { log.push_back(on ? "snow grid on" : "snow grid off"); }
    void SetNValueTabVisible(NValuePage page, bool visible) override {
        log.push_back("tab " + std::to_string(int(page)) + (visible ? " shown" : " hidden"));
    }
    void ShowResultForm(ResultForm f) override {
        // The result windows' own handlers read the damping mode as it is now.
        log.push_back(std::string("show ") + FormName(f) + " damping " + DampingName(project.Damping));
    }
    void CenterDetailForm() override { log.push_back("centre WallTallyWindow"); }
    void SetResultCaption(ResultForm f, const std::string& c) override {
        log.push_back(std::string("caption ") + FormName(f) + " " + c);
    }
    void RefreshResultForm(ResultForm f) override { log.push_back(std::string("refresh ") + FormName(f)); }
    // Counted rather than logged, so a test can require exactly one emptying per run whose checks
    // pass.
    void ResultsEmptied() override { ++emptied; }
    int emptied = 0;
    // Returning itself routes the driver's result-window calls into the same log as everything
    // else.
    ResultWindows& Results() override { return *this; }
    void HideInputCheckWindow() override {
        // What the window's hide handler does to the flags.
        windowOpen = false;
        // Clearing the memo here is why the branch tests can expect an empty memo after a
        // completed run.
        memo.clear();
        project.InputErrorFlag = false;
        project.InputCheckRequested = false;
        log.push_back("hide InputCheckWindow");
    }
};

// The host is declared after the project and holds a reference to *project. Members are
// initialised in declaration order, so this order must stay.
struct DriverFixture : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    RecordingHost host{*project};
    FakeSteps steps;
    std::vector<std::string> checkFaults;  // lines the fake completeness check reports
    std::vector<std::string> damperFaults;

    void SetUp() override {
        project->InputCheckRequested = true;
        // Every known step is replaced by a recorder that only logs its name. No real calculation
        // runs, and the log shows the exact step order.
        for (const StepId& step : AllSteps())
            steps.Override(step, [this, name = StepName(step)](Project&) { host.log.push_back(name); });
        // Each fake check reads its fault list through a pointer at call time, so a test can fill
        // checkFaults or damperFaults after SetUp and before Run.
        auto fakeCheck = [this](const char* name, std::vector<std::string>* faults) {
            return [this, name, faults](Project& p, std::vector<std::string>& memo) {
                host.log.push_back(name);
                p.InputErrorFlag = false;  // as the real checks begin
                // Each fault adds one memo line and sets the error flag, so an empty list leaves
                // the flag false.
                for (const auto& f : *faults) {
                    memo.push_back(f);
                    p.InputErrorFlag = true;
                }
            };
        };
        steps.OverrideCheck(CheckKind::InputCompleteness, fakeCheck("CheckInputCompleteness", &checkFaults));
        steps.OverrideCheck(CheckKind::DamperInput, fakeCheck("CheckDamperInput", &damperFaults));
    }

    // The damping mode is written only for With or Without. With DampingChoice::None, Run leaves
    // project->Damping as it already was.
    void Run(int storeys, SnowCase snow, DampingChoice damping, ResultKind kind) {
        project->StoreyCount = storeys;
        project->Snow = snow;
        if (damping == DampingChoice::Without) project->Damping = DampingMode::Without;
        if (damping == DampingChoice::With) project->Damping = DampingMode::With;
        RunCalculationDriver(*project, {snow, kind, damping}, steps, host);
    }
};

using Steps = std::vector<std::string>;

// Appends the parts in the order given, so expectations read like the run's timeline.
Steps Concat(std::initializer_list<Steps> parts) {
    Steps all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The score chains of one and of two storeys; "<snow>" stands where the
// branch puts its snow step.
const Steps kScoreChain1 = {
    "ClearRequiredStrengthGrids", "FillWallTallyGrid_1F", "CalcRequiredAreas", "FillRequiredAreaGrid",
    "<snow>", "CalcRequiredStrength_FloorLoad", "FillRflGrid", "FillRequiredAreaRectGrid",
    "FillRequiredStrengthGrid", "FillShapeFactorGrid", "BuildFloorMagnificationRows",
    "CalcAverageFloorMagnification", "SumWallsPerLine_1F_X", "SumWallsPerLine_1F_Y",
    "CalcPlanExtents", "CalcPartUnitWeights", "CalcPartAreas", "CalcSelfWeights_Art88",
    "CalcPeriodRt", "CalcSeismicForce_Art88", "CalcRigidityCentreSheet_1F", "CalcRigidityCentre_1F",
    "CalcTorsionalRigidity_1F", "CalcEccentricity_1F", "CalcStiffnessRatioFs", "CalcStoreyStrengths",
    "FillGravityCentreTable_2F", "FillGravityCentreTable_1F", "CalcFeTable",
    "CalcScoreTable_FloorLoad", "CalcScoreTable_Art88"};
// Adds the 2F wall-tally fill, the 2F line sums and the 2F rigidity and eccentricity steps. The 2F
// rigidity steps run before the 1F ones.
const Steps kScoreChain2 = {
    "ClearRequiredStrengthGrids", "FillWallTallyGrid_1F", "FillWallTallyGrid_2F", "CalcRequiredAreas",
    "FillRequiredAreaGrid", "<snow>", "CalcRequiredStrength_FloorLoad", "FillRflGrid",
    "FillRequiredAreaRectGrid", "FillRequiredStrengthGrid", "FillShapeFactorGrid",
    "BuildFloorMagnificationRows", "CalcAverageFloorMagnification", "SumWallsPerLine_1F_X",
    "SumWallsPerLine_1F_Y", "SumWallsPerLine_2F_X", "SumWallsPerLine_2F_Y", "CalcPlanExtents",
    "CalcPartUnitWeights", "CalcPartAreas", "CalcSelfWeights_Art88", "CalcPeriodRt",
    "CalcSeismicForce_Art88", "CalcRigidityCentreSheet_2F", "CalcRigidityCentre_2F",
    "CalcTorsionalRigidity_2F", "CalcEccentricity_2F", "CalcRigidityCentreSheet_1F",
    "CalcRigidityCentre_1F", "CalcTorsionalRigidity_1F", "CalcEccentricity_1F", "CalcStiffnessRatioFs",
    "CalcStoreyStrengths", "FillGravityCentreTable_2F", "FillGravityCentreTable_1F", "CalcFeTable",
    "CalcScoreTable_FloorLoad", "CalcScoreTable_Art88"};

// Replaces the "<snow>" placeholder with the given snow steps. kSnowOff inserts one log line and
// kSnowOn inserts two.
Steps ScoreChain(int storeys, const Steps& snow) {
    Steps chain;
    for (const auto& step : storeys == 1 ? kScoreChain1 : kScoreChain2) {
        if (step == "<snow>") chain.insert(chain.end(), snow.begin(), snow.end());
        else chain.push_back(step);
    }
    return chain;
}

const Steps kSnowOff = {"snow grid off"};
// The grid is enabled before it is filled, and the fill step runs only in the snow case.
const Steps kSnowOn = {"snow grid on", "FillSnowGrid"};
// A details or N-value run names its case in the score window's caption.
const Steps kNamesScoreWindow = {"caption ScoreWindow 評点算定（雪なし・制震なし）", "refresh ScoreWindow"};
// The same caption and refresh lines as kNamesScoreWindow, with the snow case named in the
// caption.
const Steps kNamesScoreWindowForSnow = {"caption ScoreWindow 評点算定（積雪時・制震なし）", "refresh ScoreWindow"};
const Steps kBuild1F = {"BuildWallRows_1F"};
const Steps kBuildBoth = {"BuildWallRows_1F", "BuildWallRows_2F"};
// The completeness check first brings the part weights and areas up to date.
const Steps kCheck = {"hide WallTallyWindow", "CalcPartUnitWeights", "CalcPartAreas", "CheckInputCompleteness"};
// The damper check follows a second hide of the detail window, and the part weights and areas are
// not refreshed again before it.
const Steps kCheckBoth = {"hide WallTallyWindow", "CalcPartUnitWeights", "CalcPartAreas",
                          "CheckInputCompleteness", "hide WallTallyWindow", "CheckDamperInput"};
// A completed run ends by closing the input check window, which also clears the memo and both
// flags.
const Steps kEnd = {"hide InputCheckWindow"};

struct BranchCase {
    const char* name;
    int storeys;
    SnowCase snow;
    DampingChoice damping;
    ResultKind kind;
    Steps log;
    // The mode the project holds once the run is over, which can differ from the choice passed in.
    DampingMode dampingAfter;
    bool nValueReady;
};

// A damped score run runs its branch twice. It builds, checks, builds again, runs the chain and
// limit steps, then builds a third time and repeats the chain and limit steps before the
// damped-response steps. A details or N-value run on a one-storey house still builds both storeys
// and runs the two-storey chain. Those runs end with Damping Without even when With was chosen.
std::vector<BranchCase> BranchCases() {
    using SC = SnowCase;
    using DC = DampingChoice;
    using RK = ResultKind;
    const Steps oneStoreyLimit = {"CalcFrameSkeletonCurves_1F", "CalcStoreyLoadDeformation_1F",
                                  "CalcLimitResponse_OneStorey_X", "CalcLimitResponse_OneStorey_Y"};
    const Steps oneStoreyDamped = {"CalcDampedResponse_OneStorey_X", "CalcDampedResponse_OneStorey_Y"};
    const Steps twoStoreyLimit = {"CalcFrameSkeletonCurves_1F", "CalcFrameSkeletonCurves_2F",
                                  "CalcStoreyLoadDeformation_1F", "CalcStoreyLoadDeformation_2F",
                                  "CalcLimitResponse_TwoStorey_X", "CalcLimitResponse_TwoStorey_Y"};
    const Steps twoStoreyDamped = {"CalcDampedResponse_TwoStorey_X", "CalcDampedResponse_TwoStorey_Y"};
    const Steps nValue = {"CalcNValue_X", "CalcNValue_Y", "FillNValueGrid"};
    const Steps skeletons = {"CalcFrameSkeletonCurves_1F", "CalcFrameSkeletonCurves_2F"};
    return {
        {"1: one storey, damped, no snow", 1, SC::NoSnow, DC::With, RK::Score,
         Concat({kBuild1F, kCheckBoth, kBuild1F, ScoreChain(1, kSnowOff), oneStoreyLimit, kBuild1F,
                 ScoreChain(1, kSnowOff), oneStoreyLimit, oneStoreyDamped,
                 {"show ScoreWindow damping With", "caption ScoreWindow 評点算定（雪なし・制震あり）"}, kEnd}),
         DampingMode::With, 0},
        {"1: one storey, damped, snow", 1, SC::Snow, DC::With, RK::Score,
         Concat({kBuild1F, kCheckBoth, kBuild1F, ScoreChain(1, kSnowOn), oneStoreyLimit, kBuild1F,
                 ScoreChain(1, kSnowOn), oneStoreyLimit, oneStoreyDamped,
                 {"show ScoreWindow damping With", "caption ScoreWindow 評点算定（積雪時・制震あり）"}, kEnd}),
         DampingMode::With, 0},
        {"2: one storey, undamped", 1, SC::NoSnow, DC::Without, RK::Score,
         Concat({kBuild1F, kCheck, ScoreChain(1, kSnowOff), oneStoreyLimit,
                 {"show ScoreWindow damping Without", "caption ScoreWindow 評点算定（雪なし・制震なし）"}, kEnd}),
         DampingMode::Without, 0},
        {"3: two storeys, damped, snow", 2, SC::Snow, DC::With, RK::Score,
         Concat({kBuildBoth, kCheckBoth, kBuildBoth, ScoreChain(2, kSnowOn), twoStoreyLimit, kBuildBoth,
                 ScoreChain(2, kSnowOn), twoStoreyLimit, twoStoreyDamped,
                 {"show ScoreWindow damping With", "caption ScoreWindow 評点算定（積雪時・制震あり）"}, kEnd}),
         DampingMode::With, 0},
        {"4: two storeys, undamped", 2, SC::NoSnow, DC::Without, RK::Score,
         Concat({kBuildBoth, kCheck, ScoreChain(2, kSnowOff), twoStoreyLimit,
                 {"show ScoreWindow damping Without", "caption ScoreWindow 評点算定（雪なし・制震なし）"}, kEnd}),
         DampingMode::Without, 0},
        {"5: details of a one-storey house, no damping choice", 1, SC::NoSnow, DC::None, RK::Detail,
         Concat({kBuildBoth, kCheck, ScoreChain(2, kSnowOff), skeletons, kNamesScoreWindow,
                 {"show WallTallyWindow damping Pending", "centre WallTallyWindow",
                  "caption WallTallyWindow 耐力剛性詳細（雪なし・制震なし）"},
                 kEnd}),
         DampingMode::Without, 0},
        {"5: details, damped choice, snow", 2, SC::Snow, DC::With, RK::Detail,
         Concat({kBuildBoth, kCheck, ScoreChain(2, kSnowOn), skeletons, kNamesScoreWindowForSnow,
                 {"show WallTallyWindow damping With", "centre WallTallyWindow",
                  "caption WallTallyWindow 耐力剛性詳細（積雪時・制震なし）"},
                 kEnd}),
         DampingMode::Without, 0},
        {"6: N values of a one-storey house", 1, SC::NoSnow, DC::None, RK::NValue,
         Concat({kBuildBoth, kCheck, ScoreChain(2, kSnowOff), nValue, kNamesScoreWindow,
                 {"tab 2 hidden", "show NValueWindow damping Pending",
                  "caption NValueWindow 診断用Ｎ値（雪なし・制震なし）"},
                 kEnd}),
         DampingMode::Without, 1},
        {"6: N values of a two-storey house, snow", 2, SC::Snow, DC::Without, RK::NValue,
         Concat({kBuildBoth, kCheck, ScoreChain(2, kSnowOn), nValue, kNamesScoreWindowForSnow,
                 {"tab 1 shown", "tab 2 shown", "show NValueWindow damping Without",
                  "caption NValueWindow 診断用Ｎ値（積雪時・制震なし）"},
                 kEnd}),
         DampingMode::Without, 1},
    };
}

class DriverBranchTest : public DriverFixture, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(DriverBranchTest, RunsTheBranchStepsInOrderAndEndsTheCycle) {
    const BranchCase& c = GetParam();
    Run(c.storeys, c.snow, c.damping, c.kind);
    // The whole log is compared, so any extra, missing or reordered step or window effect fails
    // the case.
    EXPECT_EQ(host.log, c.log);
    EXPECT_EQ(project->Damping, c.dampingAfter);
    EXPECT_EQ(project->NValueReady, c.nValueReady);
    // The snow grid takes part in the snow case only.
    EXPECT_EQ(project->Score.SnowLoadGrid.Enabled(), c.snow == SnowCase::Snow);
    // These four results all come from HideInputCheckWindow, so they confirm that the run reached
    // its end.
    EXPECT_FALSE(project->InputErrorFlag);
    EXPECT_FALSE(project->InputCheckRequested);
    EXPECT_FALSE(host.windowOpen);
    EXPECT_TRUE(host.memo.empty());
}

// Cases are named by index, because the descriptive names contain spaces and colons that gtest
// does not accept in parameter names.
INSTANTIATE_TEST_SUITE_P(Branches, DriverBranchTest, ::testing::ValuesIn(BranchCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A damped run first runs the same branch without devices (rows and curves
// without them), then rebuilds the rows with the devices.
TEST_F(DriverFixture, DampedRunsPassWithoutDevicesFirstThenWithThem) {
    // The project is not reset between the two passes. The overrides are installed again on each
    // pass, so the vectors start empty each time.
    for (int storeys : {1, 2}) {
        std::vector<DampingMode> seenAtRows, seenAtFloorLoad, seenAtCurves;
        // Overriding these steps replaces their logging recorders; this test reads only the
        // captured modes.
        steps.Override({StepKind::BuildWallRows, ST_1F}, [&](Project& p) { seenAtRows.push_back(p.Damping); });
        steps.Override({StepKind::CalcRequiredStrength_FloorLoad},
                       [&](Project& p) { seenAtFloorLoad.push_back(p.Damping); });
        steps.Override({StepKind::CalcStoreyLoadDeformation, ST_1F},
                       [&](Project& p) { seenAtCurves.push_back(p.Damping); });
        project->StoreyCount = storeys;
        project->Snow = SnowCase::Snow;
        project->Damping = DampingMode::With;
        RunCalculationDriver(*project, {SnowCase::Snow, ResultKind::Score, DampingChoice::With}, steps,
                             host);
        const auto with = DampingMode::With, without = DampingMode::Without;
        // Rows are built three times: first with the chosen mode before the checks, then Without
        // for the device-free pass, then With again.
        EXPECT_EQ(seenAtRows, (std::vector{with, without, with})) << storeys;
        EXPECT_EQ(seenAtFloorLoad, (std::vector{without, with})) << storeys;
        EXPECT_EQ(seenAtCurves, (std::vector{without, with})) << storeys;
        // After both passes the project is left in the chosen With mode.
        EXPECT_EQ(project->Damping, DampingMode::With);
    }
}

// The results held are those of the last run. Once its checks pass a run
// empties every result held (whatever run made it, of its own case too) and
// the windows show them empty, before its first step; a run the checks refuse
// leaves them. The runs that do not show the score window name their case in
// its caption and set the snow grid as the other runs do, whatever run came
// before.
TEST_F(DriverFixture, ARunTheChecksPassEmptiesEveryResultHeldBeforeItsSteps) {
    using SC = SnowCase;
    using DC = DampingChoice;
    using RK = ResultKind;
    // Each RunCase describes an earlier run whose results are held: its snow case, damping mode
    // and storey count.
    const RunCase noSnow{SC::NoSnow, DampingMode::Without, 2}, snow{SC::Snow, DampingMode::Without, 2},
        damped{SC::NoSnow, DampingMode::With, 2}, oneStorey{SC::NoSnow, DampingMode::Without, 1};
    // For each case, shown is the earlier run's case, or none for a first run. The remaining
    // fields give the new run's choices.
    const struct {
        const char* name;
        std::optional<RunCase> shown;
        SnowCase snow;
        DampingChoice damping;
        ResultKind kind;
        bool refused;  // the completeness check finds a fault
        Steps scoreWindow;  // what the run does to the score window beside its own steps
    } cases[] = {
        {"N values, snow after no snow", noSnow, SC::Snow, DC::None, RK::NValue, false,
         {"snow grid on", "FillSnowGrid", "caption ScoreWindow 評点算定（積雪時・制震なし）", "refresh ScoreWindow"}},
        {"N values, no snow after snow", snow, SC::NoSnow, DC::Without, RK::NValue, false,
         {"snow grid off", "caption ScoreWindow 評点算定（雪なし・制震なし）", "refresh ScoreWindow"}},
        {"details, snow after no snow", noSnow, SC::Snow, DC::None, RK::Detail, false,
         {"snow grid on", "FillSnowGrid", "caption ScoreWindow 評点算定（積雪時・制震なし）", "refresh ScoreWindow"}},
        {"score, no snow after snow", snow, SC::NoSnow, DC::Without, RK::Score, false,
         {"snow grid off", "show ScoreWindow damping Without", "caption ScoreWindow 評点算定（雪なし・制震なし）"}},
        {"damped score, no snow after snow", snow, SC::NoSnow, DC::With, RK::Score, false,
         {"snow grid off", "snow grid off", "show ScoreWindow damping With",
          "caption ScoreWindow 評点算定（雪なし・制震あり）"}},
        {"N values, same case", snow, SC::Snow, DC::None, RK::NValue, false,
         {"snow grid on", "FillSnowGrid", "caption ScoreWindow 評点算定（積雪時・制震なし）", "refresh ScoreWindow"}},
        {"details, same case", noSnow, SC::NoSnow, DC::None, RK::Detail, false,
         {"snow grid off", "caption ScoreWindow 評点算定（雪なし・制震なし）", "refresh ScoreWindow"}},
        {"score, same case", noSnow, SC::NoSnow, DC::Without, RK::Score, false,
         {"snow grid off", "show ScoreWindow damping Without", "caption ScoreWindow 評点算定（雪なし・制震なし）"}},
        {"score after one storey", oneStorey, SC::NoSnow, DC::Without, RK::Score, false,
         {"snow grid off", "show ScoreWindow damping Without", "caption ScoreWindow 評点算定（雪なし・制震なし）"}},
        {"N values, first run", std::nullopt, SC::Snow, DC::None, RK::NValue, false,
         {"snow grid on", "FillSnowGrid", "caption ScoreWindow 評点算定（積雪時・制震なし）", "refresh ScoreWindow"}},
        {"N values, first run without snow", std::nullopt, SC::NoSnow, DC::None, RK::NValue, false,
         {"snow grid off", "caption ScoreWindow 評点算定（雪なし・制震なし）", "refresh ScoreWindow"}},
        {"details after a damped run", damped, SC::NoSnow, DC::None, RK::Detail, false,
         {"snow grid off", "caption ScoreWindow 評点算定（雪なし・制震なし）", "refresh ScoreWindow"}},
        {"score without devices after a damped run", damped, SC::NoSnow, DC::Without, RK::Score, false,
         {"snow grid off", "show ScoreWindow damping Without", "caption ScoreWindow 評点算定（雪なし・制震なし）"}},
        {"damped score again", damped, SC::NoSnow, DC::With, RK::Score, false,
         {"snow grid off", "snow grid off", "show ScoreWindow damping With", "caption ScoreWindow 評点算定（雪なし・制震あり）"}},
        {"N values for the other case, refused", noSnow, SC::Snow, DC::None, RK::NValue, true, {}},
        {"score of the same case, refused", noSnow, SC::NoSnow, DC::Without, RK::Score, true, {}},
    };
    // The fixture is shared across all cases, so the log, the emptying count, the fault list and
    // the request flag are reset at the start of each case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.log.clear();
        host.emptied = 0;
        checkFaults.clear();
        // A single completeness fault is enough to refuse the run.
        if (c.refused) checkFaults = {"計画名の入力がありません"};
        project->InputCheckRequested = true;
        project->ResultsCase = c.shown;
        // Results of an earlier run in every result struct.
        project->NValueReady = true;
        project->NValue.ResultGrid = TextGrid(1, 1);
        project->Limit.SkeletonCurves[ST_1F] = TextGrid(1, 1);
        project->Limit.SkeletonCurves[ST_1F].Cells(0, 0) = "0.42";
        project->Score.SnowLoadGrid.Cells(1, 1) = " 0.26";
        project->Score.PossessedStrength[SD_2F_X] = 13.91L;
        project->WallTally.Tallies[ST_2F].Cells(1, 1) = "2.50";
        // A heap snapshot of the project before the run, used after a refused run to show that the
        // results were left as they were.
        const auto held = std::make_unique<Project>(*project);
        // Emptied before the first step of the chain, after the checks.
        bool emptyAtChain = false;
        // ClearRequiredStrengthGrids is the chain's first step. In a damped run the chain runs
        // twice, and once the flag is true the early return keeps the second pass, after the first
        // has written results, from resetting it.
        steps.Override({StepKind::ClearRequiredStrengthGrids}, [&](Project& p) {
            if (emptyAtChain) return;
            // The comparison is against default-constructed structs. Requiring emptied == 1 here
            // also shows the windows were told before the first step.
            emptyAtChain = p.Limit == *std::make_unique<LimitResults>() &&
                           p.Score == *std::make_unique<ScoreResults>() &&
                           p.NValue == *std::make_unique<NValueResults>() &&
                           p.WallTally == *std::make_unique<WallTallyResults>() && !p.NValueReady &&
                           host.emptied == 1;
        });
        Run(2, c.snow, c.damping, c.kind);

        EXPECT_EQ(emptyAtChain, !c.refused);
        EXPECT_EQ(host.emptied, c.refused ? 0 : 1);
        if (c.refused) {
            EXPECT_TRUE(project->Limit == held->Limit && project->Score == held->Score &&
                        project->NValue == held->NValue && project->WallTally == held->WallTally);
        }
        // Keeps only score-window and snow lines, the effects a run has on the score window beside
        // its own steps. A damped no-snow score run shows "snow grid off" twice because its chain
        // runs twice.
        Steps besideItsOwn;
        for (const std::string& line : host.log)
            if (line.find("ScoreWindow") != std::string::npos || line.rfind("snow grid", 0) == 0 ||
                line == "FillSnowGrid")
                besideItsOwn.push_back(line);
        EXPECT_EQ(besideItsOwn, c.scoreWindow);
        // Only a score run with the With choice counts as damped. Details and N-value runs record
        // Without whatever was chosen.
        const bool damped = c.kind == RK::Score && c.damping == DC::With;
        const RunCase ran{c.snow, damped ? DampingMode::With : DampingMode::Without, kTwoStoreyHouse};
        // ResultsCase moves to the new run only when its checks pass. A refused run keeps the
        // earlier value, including none.
        EXPECT_EQ(project->ResultsCase, c.refused ? c.shown : std::optional<RunCase>(ran));
        // The results the run writes belong to the inputs at hand.
        EXPECT_EQ(project->Score.ComputedFrom.has_value(), !c.refused);
        // Cleared so the next case starts without it and the has_value check stays meaningful.
        project->Score.ComputedFrom.reset();
    }
}

TEST_F(DriverFixture, AFaultFoundStopsTheWindowAtOnce) {
    // An error flag already set before the run makes the driver close the window at once, with no
    // build or check step. HideInputCheckWindow then empties the memo.
    project->InputErrorFlag = true;
    Run(2, SnowCase::NoSnow, DampingChoice::Without, ResultKind::Score);
    EXPECT_EQ(host.log, Steps{"hide InputCheckWindow"});
    EXPECT_TRUE(host.memo.empty());
}

TEST_F(DriverFixture, MissingChoicesAreListedAndNothingRuns) {
    struct Case {
        std::optional<SnowCase> snow;
        ResultKind kind;
        DampingChoice damping;
        Steps memo;
    };
    const Case cases[] = {
        {std::nullopt, ResultKind::None, DampingChoice::None,
         {"雪なし/積雪時の選択がありません", "評点/耐力剛性/診断用Ｎ値の選択がありません"}},
        {SnowCase::NoSnow, ResultKind::None, DampingChoice::Without,
         {"評点/耐力剛性/診断用Ｎ値の選択がありません"}},
        {std::nullopt, ResultKind::NValue, DampingChoice::None, {"雪なし/積雪時の選択がありません"}},
        // A score run needs a damping choice; without it nothing happens at all.
        {SnowCase::NoSnow, ResultKind::Score, DampingChoice::None, {}},
    };
    for (const auto& c : cases) {
        host.log.clear();
        // The memo is seeded with a line so the test can show that the listed omissions are
        // appended after it rather than replacing it.
        host.memo = {"評点算定を表示します！"};
        RunCalculationDriver(*project, {c.snow, c.kind, c.damping}, steps, host);
        Steps expected = Concat({{"評点算定を表示します！"}, c.memo});
        EXPECT_EQ(host.memo, expected);
        // Nothing is logged, the window stays open and the request flag stays set, so a run with
        // missing choices changes no state.
        EXPECT_TRUE(host.log.empty());
        EXPECT_TRUE(host.windowOpen);
        EXPECT_TRUE(project->InputCheckRequested);
    }
}

TEST_F(DriverFixture, AFaultOnTheRebuiltRowsStopsTheBranchBeforeAnyCalculation) {
    // Both checks run even after the first finds a fault. Their lines are appended in order, then
    // the verdict is shown and no calculation step follows.
    checkFaults = {"1階　Y0.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！"};
    damperFaults = {"X方向で複数の制震装置を入力しています"};
    host.memo = {"制震補強効果を計算します！"};
    Run(2, SnowCase::NoSnow, DampingChoice::With, ResultKind::Score);
    EXPECT_EQ(host.log, Concat({kBuildBoth, kCheckBoth, {"verdict"}}));
    EXPECT_EQ(host.memo, (Steps{"制震補強効果を計算します！", checkFaults[0], damperFaults[0]}));
    EXPECT_TRUE(host.windowOpen);
    EXPECT_TRUE(project->InputErrorFlag);
    EXPECT_TRUE(project->InputCheckRequested);
    // A refused damped run leaves the damping mode as the choice set it, and the window and error
    // flags stay up for the user.
    EXPECT_EQ(project->Damping, DampingMode::With);
}

// The fake damper check clears InputErrorFlag as it begins. The flag still being true at the end
// shows the driver keeps the first check's fault rather than reading only the last write.
TEST_F(DriverFixture, AFaultOfTheFirstCheckCountsEvenWhenTheSecondFindsNone) {
    checkFaults = {"計画名の入力がありません"};
    Run(1, SnowCase::NoSnow, DampingChoice::With, ResultKind::Score);
    EXPECT_EQ(host.log, Concat({kBuild1F, kCheckBoth, {"verdict"}}));
    EXPECT_TRUE(project->InputErrorFlag);
}

// An N-value run runs only the completeness check, with no device check, and a refusal leaves
// NValueReady false.
TEST_F(DriverFixture, NValueBranchChecksItsRebuiltRowsToo) {
    checkFaults = {"計画名の入力がありません"};
    Run(2, SnowCase::NoSnow, DampingChoice::None, ResultKind::NValue);
    EXPECT_EQ(host.log, Concat({kBuildBoth, kCheck, {"verdict"}}));
    EXPECT_FALSE(project->NValueReady);
}

TEST_F(DriverFixture, AFailingStepLeavesNoResultBehindAndIsReportedOnce) {
    project->NValueReady = true;
    // Wall-row state set before the run, while the builders are faked, so only the driver's
    // handling of the failure can reset it.
    project->WallRowCount_1F_X = 3;
    project->WallRows_1F_X.Cells(WallRow::X1, 1) = "72";
    steps.Override({StepKind::CalcPeriodRt}, [](Project&) { throw std::runtime_error("bad text"); });
    EXPECT_THROW(Run(2, SnowCase::NoSnow, DampingChoice::Without, ResultKind::Score),
                 std::runtime_error);
    // The failing step replaced its recorder: the run stopped right after the
    // step before it, and the detail window went with the results.
    ASSERT_GE(host.log.size(), 2u);
    // CalcSelfWeights_Art88 is the step before CalcPeriodRt in the chain, so the throw stops the
    // run right there. The hide of the detail window is the driver's reaction to the failure.
    EXPECT_EQ(Steps(host.log.end() - 2, host.log.end()), (Steps{"CalcSelfWeights_Art88", "hide WallTallyWindow"}));
    EXPECT_FALSE(project->NValueReady);
    EXPECT_EQ(project->WallRowCount_1F_X, 0);
    EXPECT_EQ(project->WallRows_1F_X.Cells(WallRow::X1, 1), "0");
    // The exception leaves the input check window open, because HideInputCheckWindow never runs.
    EXPECT_TRUE(host.windowOpen);
}

TEST_F(DriverFixture, AFailedRunLeavesFreshResultsAndKeepsTheKeptValues) {
    project->Score.ScoreText = "1.20";
    project->Score.FloorLoadScoreGrid = TextGrid(5, 9);
    project->WallTally.Tallies[ST_1F] = TextGrid(3, 3);
    project->Limit.OneStoreyScore[DIR_X].Button = {"評点（X方向）", true};
    project->NValue.NValueRowCount[SD_2F_Y] = 4;
    project->Kept.StoreyQ30[SD_1F_Y] = 12.5L;
    steps.Override({StepKind::CalcStoreyStrengths}, [](Project& p) {
        // The step writes a partial result before throwing, so the test also covers values written
        // during the failing run itself.
        p.Score.StoreyDirScore[SD_1F_X] = 0.8L;
        throw std::runtime_error("bad text");
    });
    EXPECT_THROW(Run(2, SnowCase::NoSnow, DampingChoice::Without, ResultKind::Score),
                 std::runtime_error);
    EXPECT_TRUE(project->Score == ScoreResults{});
    EXPECT_TRUE(project->WallTally == WallTallyResults{});
    EXPECT_TRUE(project->Limit == LimitResults{});
    EXPECT_TRUE(project->NValue == NValueResults{});
    // Kept values survive a failed run, while every result struct returns to its default.
    EXPECT_EQ(project->Kept.StoreyQ30[SD_1F_Y], 12.5L);
}

TEST(StepIdTest, EveryBranchStepIsAKnownStepAndEveryStepRunsInSomeBranch) {
    std::set<StepId> planned;
    // Plans every combination of storeys, snow case, kind and damping choice, and collects each
    // step the plans would run.
    for (int storeys : {1, 2})
        for (auto snow : {SnowCase::NoSnow, SnowCase::Snow})
            for (auto kind : {ResultKind::Score, ResultKind::Detail, ResultKind::NValue})
                for (auto damping : {DampingChoice::Without, DampingChoice::With})
                    for (const auto& a : PlanCalculation(storeys, false, {snow, kind, damping}).actions)
                        if (a.kind == DriverAction::Kind::RunStep) planned.insert(a.step);
    const std::set<StepId> known(AllSteps().begin(), AllSteps().end());
    EXPECT_EQ(planned, known);
    // 30 named steps of the score chain, its snow grid, the 7 two-storey
    // insertions, the 2 builders, 12 limit-strength and 3 N-value steps.
    EXPECT_EQ(AllSteps().size(), 30u + 1u + 7u + 2u + 12u + 3u);
    std::set<std::string> names;
    for (const StepId& step : AllSteps()) names.insert(StepName(step));
    EXPECT_EQ(names.size(), AllSteps().size());
}

TEST(StepIdTest, NamesAStepByItsKindStoreyAndDirection) {
    struct Case {
        StepId step;
        const char* name;
    };
    // The name is the kind followed by whatever storey and direction suffixes the kind uses.
    // CalcNValue, for example, is named with its direction but without its storey.
    const Case cases[] = {
        {{StepKind::CalcPeriodRt}, "CalcPeriodRt"},
        {{StepKind::FillWallTallyGrid, ST_2F}, "FillWallTallyGrid_2F"},
        {{StepKind::SumWallsPerLine, ST_2F, DIR_Y}, "SumWallsPerLine_2F_Y"},
        {{StepKind::CalcNValue, ST_1F, DIR_Y}, "CalcNValue_Y"},
        {{StepKind::CalcScoreTable_Art88}, "CalcScoreTable_Art88"},
    };
    for (const auto& c : cases) EXPECT_EQ(StepName(c.step), c.name);
}

TEST(StepIdTest, AStepWithAParameterItsKindDoesNotTakeIsNoStep) {
    auto project = std::make_unique<Project>();
    // Each step carries a parameter its kind does not take. Such a step is ill-formed, and running
    // it throws logic_error instead of doing anything.
    for (const StepId& step : {StepId{StepKind::CalcPeriodRt, ST_2F}, StepId{StepKind::FillWallTallyGrid, ST_3F},
                               StepId{StepKind::BuildWallRows, ST_1F, DIR_Y}}) {
        EXPECT_FALSE(IsWellFormed(step)) << StepName(step);
        EXPECT_THROW(RunStep(step, *project), std::logic_error) << StepName(step);
    }
    for (const StepId& step : AllSteps()) EXPECT_TRUE(IsWellFormed(step)) << StepName(step);
}

// Every step there is runs through the program's dispatch: on a one-storey
// fixture, in kind order (the order of a run), none of them fails, and none
// finds itself without a case.
TEST(RunStepTest, RunsEveryStepOfAOneStoreyFixture) {
    // Loads the one-storey fixture file, so every step runs on real data through the program's own
    // dispatch.
    CalculationRun run("score_one_storey.zm2");
    Project& p = *run.project;
    StartInputCheck(p);
    // The damping mode is decided before any step runs, so steps that read it find a case.
    p.Damping = DampingMode::Without;
    for (const StepId& step : AllSteps()) EXPECT_NO_THROW(RunStep(step, p)) << StepName(step);
    // Non-empty score text and 1F X N-value rows show that the steps wrote results, not only that
    // they did not throw.
    EXPECT_NE(p.Score.ScoreText, "");
    EXPECT_GT(p.NValue.NValueRowCount[SD_1F_X], 0);
}

// The completeness check brings the part weights and areas up to date
// first, whoever runs the steps; the device check does not.
TEST(StepRunnerTest, TheCompletenessCheckFirstRunsThePartWeightsAndAreas) {
    auto project = std::make_unique<Project>();
    // Steps and checks not overridden do nothing, so only the logged ones appear.
    FakeSteps steps(FakeSteps::Otherwise::DoNothing);
    std::vector<std::string> log;
    for (StepKind kind : {StepKind::CalcPartUnitWeights, StepKind::CalcPartAreas})
        steps.Override({kind}, [&log, kind](Project&) { log.push_back(StepName({kind})); });
    for (CheckKind check : {CheckKind::InputCompleteness, CheckKind::DamperInput})
        steps.OverrideCheck(check, [&log, check](Project&, std::vector<std::string>&) {
            log.push_back(CheckName(check));
        });
    std::vector<std::string> memo;
    // Both checks run twice, first with the request flag set and then cleared. The expected log
    // shows the part weights and areas refreshed only in the first round.
    for (bool requested : {true, false}) {
        project->InputCheckRequested = requested;
        for (CheckKind check : {CheckKind::InputCompleteness, CheckKind::DamperInput})
            steps.RunCheck(check, *project, memo);
    }
    EXPECT_EQ(log, (Steps{"CalcPartUnitWeights", "CalcPartAreas", "CheckInputCompleteness", "CheckDamperInput",
                          "CheckInputCompleteness", "CheckDamperInput"}));
}

// A diagnosis of the present state takes its heights from the rows ticked
// 現況. A run, then the highest point's tick moved to 補強後 and its text
// changed: the next run is refused with the item named, not computed from the
// 現況 value the earlier store left (the one-storey fixture: 最高の高さ 4.2
// ticked 現況).
TEST(PresentStateHeightsTest, ATickMovedAfterARunIsNamedNotComputedFromTheEarlierValue) {
    CalculationRun run("score_one_storey.zm2");
    // A first run on the fixture must succeed, so the refusal below comes from the changes made in
    // between.
    ASSERT_TRUE(run.Run());
    GeneralItemsModel& items = run.project->ItemControls;
    items.SetCheckBoxState(73, false);
    items.SetCheckBoxState(74, true);
    items.ComboBox(38).SetText("9.9");
    // Stores the changed controls into the project, so the next run checks the new ticks and text
    // rather than the controls alone.
    ASSERT_TRUE(StoreGeneralItems(*run.project));
    EXPECT_FALSE(run.Run());
    const std::vector<std::string>& memo = run.check->Memo();
    // The refused run names the missing present-state height in the memo instead of computing from
    // the value the earlier store left.
    EXPECT_NE(std::find(memo.begin(), memo.end(), "最高の高さ（現況）の入力がありません"), memo.end());
}

}  // namespace
