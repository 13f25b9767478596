/*
 * Drives the input-check window's state for one project. Open runs the completeness check, and the
 * damping-device check once a calculation has set the damping mode, then fills the memo, the
 * verdict and the choices offered. Choose records a pressed radio button into the driver choices.
 * Calculate either passes those choices to the calculation driver or, when the general items
 * changed since Open, retakes the items and restarts the check. Open must run first, because it
 * stores the cycle's damping mode and the items that Calculate compares against. Close returns the
 * project to the case of its held results.
 */
#include "app/input_check_controller.h"

#include "app/document_commands.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "model/snow_depths.h"

// By default, taking the items stores the general items and reports whether they were taken;
// TakeItemsWith can replace this.
InputCheckController::InputCheckController(Project& project, const StepRunner& steps,
                                           ResultWindows& results, std::function<void()> hideWindow)
    : project_(project), steps_(steps), results_(results), hideWindow_(std::move(hideWindow)),
      takeItems_([this] { return StoreGeneralItems(project_).taken; }) {}

// Each check's fault lines are appended in the order the step runner wrote them, after the lines
// already in the memo.
void InputCheckController::RunCheck(CheckKind check) {
    results_.HideDetailForm();
    std::vector<std::string> lines;
    steps_.RunCheck(check, project_, lines);
    for (const auto& line : lines) AppendMemo(line);
}

void InputCheckController::Open() {
    cycleDamping_ = project_.Damping;
    RunCheck(CheckKind::InputCompleteness);
    groupsEnabled_ = true;
    if (project_.Damping == DampingMode::Pending) {
        // Index i is radio button i + 1. With the mode pending, no-snow, score, detail, N value
        // and undamped are offered; with a mode set, only no-snow, score and damped are offered.
        choiceEnabled_ = {true, false, true, true, true, true, false};
    } else {
        // The device check may clear the flag first; the completeness
        // verdict stands.
        const bool fault = project_.InputErrorFlag;
        RunCheck(CheckKind::DamperInput);
        if (fault) project_.InputErrorFlag = true;
        choiceEnabled_ = {true, false, true, false, false, false, true};
    }
    // The snow button (index 1) is offered in either mode whenever the snow-load addition allows
    // it.
    if (SnowCaseOffered(project_.Items.snowLoadAddition)) choiceEnabled_[1] = true;

    if (project_.InputErrorFlag) {
        ShowFaultVerdict();
    } else {
        AppendMemo(kCleanVerdict);
        calculateEnabled_ = true;
        backEnabled_ = true;
    }
    // Calculate compares against this snapshot to notice items changed after the checks ran.
    checkedItems_ = ItemsNow();
}

void InputCheckController::OpenAgain() {
    memo_.clear();
    choices_ = {};
    Open();
}

void InputCheckController::Close() {
    // Choices no run took leave the case of the results held.
    ReturnToResultsCase(project_);
    memo_.clear();
    project_.InputErrorFlag = false;
    project_.InputCheckRequested = false;
    choices_ = {};
}

bool InputCheckController::Choose(Choice choice) {
    // The choice's number minus one gives its enabled index: for example, Damped (7) reads index
    // 6.
    if (!groupsEnabled_ || !choiceEnabled_[int(choice) - 1]) return false;
    auto replaceMemo = [this](const char* line) { memo_ = {line}; };
    switch (choice) {
        case Choice::NoSnow:
            choices_.snow = SnowCase::NoSnow;
            break;
        case Choice::Snow:
            choices_.snow = SnowCase::Snow;
            break;
        case Choice::Score:
            choices_.kind = ResultKind::Score;
            replaceMemo("評点算定を表示します！");
            break;
        case Choice::Detail:
            choices_.kind = ResultKind::Detail;
            replaceMemo("耐力剛性詳細を表示します！");
            break;
        case Choice::NValue:
            choices_.kind = ResultKind::NValue;
            replaceMemo("診断用N値計算を表示します！");
            break;
        case Choice::Undamped:
            choices_.damping = DampingChoice::Without;
            replaceMemo("制震装置なしで計算します！");
            calculateEnabled_ = backEnabled_ = true;
            break;
        case Choice::Damped:
            choices_.damping = DampingChoice::With;
            replaceMemo("制震補強効果を計算します！");
            calculateEnabled_ = backEnabled_ = true;
            break;
    }
    return true;
}

InputCheckController::ItemsSeen InputCheckController::ItemsNow() const {
    return {ItemsReadOf(project_), project_.StoreyCount};
}

bool InputCheckController::Calculate() {
    // Open typing is taken before the items are compared, so a cell still being edited counts
    // among the items seen.
    if (!takeTyping_()) {
        HideInputCheckWindow();
        return false;
    }
    if (ItemsNow() != checkedItems_) {
        if (!takeItems_()) {
            HideInputCheckWindow();
            return false;
        }
        // The renewed check uses the damping mode the cycle started in, not any mode set since
        // then.
        RenewCheck(project_, cycleDamping_);
        OpenAgain();
        return false;
    }
    RunCalculationDriver(project_, choices_, steps_, *this);
    return true;
}

void InputCheckController::AppendMemo(const std::string& line) { memo_.push_back(line); }

void InputCheckController::ShowFaultVerdict() {
    AppendMemo(kFaultVerdict);
    groupsEnabled_ = false;
    calculateEnabled_ = false;
    backEnabled_ = true;
}

void InputCheckController::HideInputCheckWindow() { hideWindow_(); }
