#pragma once
// The calculation driver behind " 計算開始" of the input-check window: it
// decides from the choices on the window which calculation branch runs and in
// which order its steps run, then runs that plan through a StepRunner. The
// window only reads its radio buttons and carries out the few
// window effects through CalculationHost.
#include <optional>
#include <string>
#include <vector>

#include "model/run_modes.h"
#include "model/step_runner.h"

struct Project;

enum class ResultKind { None, Score, Detail, NValue };      // "評点計算" / "耐力剛性詳細" / "診断用N値"
enum class DampingChoice { None, Without, With };           // "制震なし" / "制震効果"
enum class ResultForm { Score, WallTally, NValue };

// The calculation a click runs, from the choices and the storey count.
enum class CalculationBranch {
    None,                  // a choice is missing: nothing runs
    ScoreOneStoreyDamped,  // "評点計算" with "制震効果", one storey
    ScoreOneStorey,        // "評点計算" with "制震なし", one storey
    ScoreTwoStoreyDamped,  // "評点計算" with "制震効果", two storeys
    ScoreTwoStorey,        // "評点計算" with "制震なし", two storeys
    Detail,                // "耐力剛性詳細"
    NValue,                // "診断用N値"
};

struct DriverChoices {
    std::optional<SnowCase> snow;   // none until a snow case is chosen
    ResultKind kind = ResultKind::None;
    DampingChoice damping = DampingChoice::None;
};

// The N-value window's hardware plans, by the window's page index.
enum class NValuePage { HardwarePlan1F = 1, HardwarePlan2F = 2 };

struct DriverAction {
    enum class Kind {
        RunStep,          // step
        RunCheck,         // check
        StopOnFault,      // end the branch here when a check above found a fault
        SetSnowGridEnabled,  // on: Score.SnowLoadGrid enabled
        SetDampingMode,   // damping
        SetNValueReady,
        SetTabVisible,    // page; on: visible
        ShowForm,         // form
        CenterDetailForm,
        SetCaption,       // form, caption
        TakeRunCase,      // the checks passed: the results held are the run's from here on, none before it
        RefreshForm,      // form: results of a window the run does not show changed
    };
    Kind kind = Kind::RunStep;
    StepId step{};
    CheckKind check = CheckKind::InputCompleteness;
    std::string caption;
    NValuePage page = NValuePage::HardwarePlan1F;
    DampingMode damping = DampingMode::Pending;
    bool on = false;
    ResultForm form = ResultForm::Score;
};

struct DriverPlan {
    bool hideOnly = false;               // a fault was found: just close the window
    std::vector<std::string> memoLines;  // missing-choice lines
    CalculationBranch branch = CalculationBranch::None;
    // The case the branch calculates: the snow choice, the damping devices
    // only for a score run with "制震効果", and the storey count.
    RunCase runCase;
    std::vector<DriverAction> actions;   // the branch; the branch end follows them
};

// The branch for the state at the click, as a list of actions. Once its
// checks pass a run empties every result held before its steps write
// theirs, and a run that does not show the score window names its case in
// that window's caption, so no window or sheet shows a number of an earlier
// run beside the last run's, and a run reads the same whatever run came
// before.
DriverPlan PlanCalculation(int storeyCount, bool inputErrorFlag, const DriverChoices& choices);

// The caption a result form gets for a branch ("評点算定（雪なし・制震なし）" ...).
std::string ResultCaption(ResultKind kind, DampingChoice damping, SnowCase snow);

// The window effects of a run.
// The result windows' part of the checks and of a run. The main window
// carries it out; without windows it does nothing.
class ResultWindows {
public:
    virtual ~ResultWindows() = default;
    // Before a check runs: the checks hide the detail window.
    virtual void HideDetailForm() {}
    // The score window's snow grid was enabled or disabled.
    virtual void SetSnowGridEnabled(bool) {}
    virtual void SetNValueTabVisible(NValuePage, bool) {}
    virtual void ShowResultForm(ResultForm) {}
    virtual void CenterDetailForm() {}
    virtual void SetResultCaption(ResultForm, const std::string&) {}
    // The run changed what a window it does not bring up shows.
    virtual void RefreshResultForm(ResultForm) {}
    // The results held were emptied: every result window shows them empty
    // under its first caption until a run names it again.
    virtual void ResultsEmptied() {}
    // The run ended: the windows name the case of the results it leaves.
    virtual void RunEnded() {}
};

// The input-check window's part of a run.
class CalculationHost {
public:
    virtual ~CalculationHost() = default;
    virtual void AppendMemo(const std::string& line) = 0;
    // A check found a fault: verdict line, choices and " 計算開始" disabled.
    virtual void ShowFaultVerdict() = 0;
    // Hides the input-check window (its hide handler runs).
    virtual void HideInputCheckWindow() = 0;
    virtual ResultWindows& Results() = 0;
};

// " 計算開始" clicked: plans and runs the calculation for the current choices.
// The choices become the project's snow case and damping mode only for a run
// that starts; a run the checks refuse leaves the project as it was. A step
// that fails ends the run: the project is as before it but every result
// struct is fresh, the result windows show them empty, and the error goes on
// to the caller.
void RunCalculationDriver(Project& project, const DriverChoices& choices,
                          const StepRunner& steps, CalculationHost& host);
