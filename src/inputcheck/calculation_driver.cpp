/*
 * Turns the choices of snow, result kind and damping into a flat list of actions, then runs that
 * list against a project. PlanCalculation picks one of six branches from storey count, kind and
 * damping and records steps, checks, stop points and form changes in order. RunCalculationDriver
 * carries them out through a StepRegistry, which maps step and check names to callables, and a
 * CalculationHost, which shows the results. The registry learns its valid step names by planning
 * every choice combination, so only names some plan uses can be bound. A check fault halts the run
 * at the next StopOnFault, and an exception clears the results written so far.
 */
#include "inputcheck/calculation_driver.h"

#include <algorithm>
#include <stdexcept>

#include "app/document_commands.h"
#include "app/project_data.h"
#include "inputcheck/input_check.h"
#include "inputcheck/wall_rows.h"

namespace {

using Kind = DriverAction::Kind;

// The same names serve as plan entries and as the registry's check keys, so the two must match.
const char* const kCheckCompleteness = "CheckInputCompleteness";
const char* const kCheckDamper = "CheckDamperInput";

// Appends actions to a vector it holds by reference, so it must not outlive the plan it fills.
class PlanBuilder {
public:
    explicit PlanBuilder(std::vector<DriverAction>& out) : out_(out) {}
    void Step(const char* name) { out_.push_back({Kind::RunStep, name}); }
    void Steps(std::initializer_list<const char*> names) {
        for (const char* n : names) Step(n);
    }
    void Check(const char* name) { out_.push_back({Kind::RunCheck, name}); }
    void StopOnFault() { out_.push_back({Kind::StopOnFault, {}}); }
    void Damping(int mode) { out_.push_back({Kind::SetDampingMode, {}, mode}); }
    // The flag travels in the integer field as 1 or 0, and the driver reads it back as value == 1.
    void SnowGrid(bool enabled) { out_.push_back({Kind::SetSnowGridEnabled, {}, enabled ? 1 : 0}); }
    void NValueReady() { out_.push_back({Kind::SetNValueReady, {}}); }
    // The tab index goes in the value field and its visibility in a field of its own.
    void Tab(int tab, bool visible) {
        DriverAction a{Kind::SetTabVisible, {}, tab};
        a.visible = visible;
        out_.push_back(a);
    }
    void Show(ResultForm form) {
        DriverAction a{Kind::ShowForm, {}};
        a.form = form;
        out_.push_back(a);
    }
    void CenterDetail() { out_.push_back({Kind::CenterDetailForm, {}}); }
    void Caption(ResultForm form, const std::string& text) {
        DriverAction a{Kind::SetCaption, text};
        a.form = form;
        out_.push_back(a);
    }

    // Rebuild the wall rows and check them before anything is calculated.
    void BuildAndCheck(bool bothStoreys, bool damped) {
        Step("BuildWallRows_1F");
        if (bothStoreys) Step("BuildWallRows_2F");
        Check(kCheckCompleteness);
        if (damped) Check(kCheckDamper);
        StopOnFault();
    }

    enum class SnowStep { Skip, Run };
    // The score chain; `storeys` 2 inserts the second-storey steps.
    void ScoreChain(int storeys, SnowStep snowStep, bool snow, bool dampAfterSnow) {
        Step("ClearRequiredStrengthGrids");
        Step("FillWallTallyGrid_1F");
        if (storeys == 2) Step("FillWallTallyGrid_2F");
        Steps({"CalcRequiredAreas", "FillRequiredAreaGrid"});
        if (snowStep == SnowStep::Run) {
            SnowGrid(snow);
            if (snow) Step("FillSnowGrid");
        }
        if (dampAfterSnow) Damping(2);
        Steps({"CalcRequiredStrength_FloorLoad", "FillRflGrid", "FillRequiredAreaRectGrid",
               "FillRequiredStrengthGrid", "FillShapeFactorGrid", "BuildFloorMagnificationRows",
               "CalcAverageFloorMagnification", "SumWallsPerLine_1F_X", "SumWallsPerLine_1F_Y"});
        if (storeys == 2) Steps({"SumWallsPerLine_2F_X", "SumWallsPerLine_2F_Y"});
        Steps({"CalcFesPlanExtents", "CalcPartUnitWeights", "CalcPartAreas", "CalcSelfWeights_Art88",
               "CalcPeriodRt", "CalcSeismicForce_Art88"});
        if (storeys == 2)
            Steps({"CalcRigidityCentreSheet_2F", "CalcRigidityCentre_2F", "CalcTorsionalRigidity_2F",
                   "CalcEccentricity_2F"});
        Steps({"CalcRigidityCentreSheet_1F", "CalcRigidityCentre_1F", "CalcTorsionalRigidity_1F",
               "CalcEccentricity_1F", "CalcStiffnessRatioFs", "CalcStoreyStrengths",
               "FillGravityCentreTable_2F", "FillGravityCentreTable_1F", "CalcFeTable",
               "CalcScoreTable_FloorLoad", "CalcScoreTable_Art88"});
    }

private:
    std::vector<DriverAction>& out_;
};

}  // namespace

// Example: Score, With, Snow gives "評点算定（積雪時・制震あり）". Detail with With still says 制震なし, because
// only Score counts damping. Any snow choice other than Snow reads 雪なし, and None returns an empty
// string.
std::string ResultCaption(ResultKind kind, DampingChoice damping, SnowChoice snow) {
    std::string title;
    switch (kind) {
        case ResultKind::Score: title = "評点算定"; break;
        case ResultKind::Detail: title = "耐力剛性詳細"; break;
        case ResultKind::NValue: title = "診断用Ｎ値"; break;
        case ResultKind::None: return {};
    }
    const bool damped = kind == ResultKind::Score && damping == DampingChoice::With;
    return title + "（" + (snow == SnowChoice::Snow ? "積雪時" : "雪なし") + "・" +
           (damped ? "制震あり" : "制震なし") + "）";
}

DriverPlan PlanCalculation(int storeyCount, bool inputErrorFlag, const DriverChoices& c) {
    DriverPlan plan;
    // A standing input error gives a plan that only hides the input-check window, with no memo
    // lines.
    if (inputErrorFlag) {
        plan.hideOnly = true;
        return plan;
    }
    // Both missing choices are reported before returning, so the designer sees every omission at
    // once.
    if (c.snow == SnowChoice::None) plan.memoLines.push_back("雪なし/積雪時の選択がありません");
    if (c.kind == ResultKind::None)
        plan.memoLines.push_back("評点/耐力剛性/診断用Ｎ値の選択がありません");
    if (c.snow == SnowChoice::None) return plan;

    const bool snow = c.snow == SnowChoice::Snow;
    const bool score = c.kind == ResultKind::Score;
    // Branches: 1 and 2 are one-storey Score with and without damping, 3 and 4 are the two-storey
    // ones, 5 is Detail and 6 is N value. A Score choice with another storey count or another
    // damping value, and a missing kind, leave branch 0 and an empty action list.
    if (score && storeyCount == 1 && c.damping == DampingChoice::With) plan.branch = 1;
    else if (score && storeyCount == 1 && c.damping == DampingChoice::Without) plan.branch = 2;
    else if (score && storeyCount == 2 && c.damping == DampingChoice::With) plan.branch = 3;
    else if (score && storeyCount == 2 && c.damping == DampingChoice::Without) plan.branch = 4;
    else if (c.kind == ResultKind::Detail) plan.branch = 5;
    else if (c.kind == ResultKind::NValue) plan.branch = 6;
    if (plan.branch == 0) return plan;

    PlanBuilder b(plan.actions);
    const std::string caption = ResultCaption(c.kind, c.damping, c.snow);
    using S = PlanBuilder::SnowStep;
    switch (plan.branch) {
        case 1:
            b.BuildAndCheck(false, true);
            // Only this branch sets damping mode 2 in mid-chain; the others set the mode after the
            // form is shown.
            b.ScoreChain(1, S::Run, snow, true);
            b.Steps({"CalcFrameSkeletonCurves_1F", "CalcStoreyLoadDeformation_1F",
                     "CalcLimitResponse_OneStorey_X", "CalcLimitResponse_OneStorey_Y",
                     "CalcDampedResponse_OneStorey_X", "CalcDampedResponse_OneStorey_Y"});
            b.Show(ResultForm::Fes);
            b.Caption(ResultForm::Fes, caption);
            break;
        case 2:
            b.BuildAndCheck(false, false);
            b.ScoreChain(1, S::Run, snow, false);
            b.Steps({"CalcFrameSkeletonCurves_1F", "CalcStoreyLoadDeformation_1F",
                     "CalcLimitResponse_OneStorey_X", "CalcLimitResponse_OneStorey_Y"});
            b.Show(ResultForm::Fes);
            b.Caption(ResultForm::Fes, caption);
            b.Damping(1);
            break;
        case 3:
        case 4: {
            const bool damped = plan.branch == 3;
            b.BuildAndCheck(true, damped);
            b.ScoreChain(2, S::Run, snow, false);
            b.Steps({"CalcFrameSkeletonCurves_1F", "CalcFrameSkeletonCurves_2F",
                     "CalcStoreyLoadDeformation_1F", "CalcStoreyLoadDeformation_2F",
                     "CalcLimitResponse_TwoStorey_X", "CalcLimitResponse_TwoStorey_Y"});
            if (damped) b.Steps({"CalcDampedResponse_TwoStorey_X", "CalcDampedResponse_TwoStorey_Y"});
            b.Show(ResultForm::Fes);
            b.Caption(ResultForm::Fes, caption);
            b.Damping(damped ? 2 : 1);
            break;
        }
        case 5:
            // Detail always builds and scores both storeys, whatever the storey count.
            b.BuildAndCheck(true, false);
            b.ScoreChain(2, S::Run, snow, false);
            b.Steps({"CalcFrameSkeletonCurves_1F", "CalcFrameSkeletonCurves_2F"});
            b.Show(ResultForm::Hyouji);
            b.CenterDetail();
            b.Caption(ResultForm::Hyouji, caption);
            b.Damping(1);
            break;
        case 6:
            // Rebuilt like the other branches, so the N values never use rows
            // built under another snow choice or an older plan.
            b.BuildAndCheck(true, false);
            // The N-value plan still rebuilds and checks the wall rows but leaves the snow grid
            // setting untouched.
            b.ScoreChain(2, S::Skip, snow, false);
            b.Steps({"CalcNValue_X", "CalcNValue_Y", "FillNValueGrid"});
            b.NValueReady();
            // One storey hides tab 2; two storeys show tabs 1 and 2.
            if (storeyCount == 1) {
                b.Tab(2, false);
            } else {
                b.Tab(1, true);
                b.Tab(2, true);
            }
            b.Show(ResultForm::Nchi);
            b.Caption(ResultForm::Nchi, caption);
            b.Damping(1);
            break;
    }
    return plan;
}

// Plans all 24 combinations (2 storey counts, 2 snow choices, 3 kinds, 2 damping choices) and
// collects each RunStep name once, in first-seen order. The static local computes the list a
// single time. Check names are not RunStep actions and are not in it.
const std::vector<std::string>& StepRegistry::StepNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (int storeys : {1, 2})
            for (bool snow : {false, true})
                for (auto kind : {ResultKind::Score, ResultKind::Detail, ResultKind::NValue})
                    for (auto damping : {DampingChoice::Without, DampingChoice::With}) {
                        DriverChoices c{snow ? SnowChoice::Snow : SnowChoice::NoSnow, kind, damping};
                        for (const auto& a : PlanCalculation(storeys, false, c).actions)
                            if (a.kind == Kind::RunStep &&
                                std::find(all.begin(), all.end(), a.name) == all.end())
                                all.push_back(a.name);
                    }
        return all;
    }();
    return names;
}

StepRegistry::StepRegistry() {
    // Every known step starts as a no-op, so a plan runs through even where no real step is bound.
    // Here only the wall-row builders and the two checks get real work.
    for (const auto& name : StepNames()) steps_[name] = [](Project&) {};
    steps_["BuildWallRows_1F"] = [](Project& p) { BuildWallRows_1F(p); };
    steps_["BuildWallRows_2F"] = [](Project& p) { BuildWallRows_2F(p); };
    checks_[kCheckCompleteness] = [](Project& p, std::vector<std::string>& m) {
        CheckInputCompleteness(p, m);
    };
    checks_[kCheckDamper] = [](Project& p, std::vector<std::string>& m) { CheckDamperInput(p, m); };
}

void StepRegistry::Register(const std::string& name, Step step) {
    auto it = steps_.find(name);
    // Binding only replaces an existing name; a misspelt name throws instead of adding a step that
    // no plan would call.
    if (it == steps_.end()) throw std::logic_error("unknown calculation step: " + name);
    it->second = std::move(step);
}

void StepRegistry::RegisterCheck(const std::string& name, Check check) {
    auto it = checks_.find(name);
    if (it == checks_.end()) throw std::logic_error("unknown input check: " + name);
    it->second = std::move(check);
}

void StepRegistry::Run(const std::string& name, Project& project) const {
    auto it = steps_.find(name);
    if (it == steps_.end()) throw std::logic_error("unknown calculation step: " + name);
    it->second(project);
}

void StepRegistry::RunCheck(const std::string& name, Project& project,
                            std::vector<std::string>& memo) const {
    auto it = checks_.find(name);
    if (it == checks_.end()) throw std::logic_error("unknown input check: " + name);
    // The completeness check works on part weights and areas that are current
    // with the general items.
    if (name == kCheckCompleteness && project.InputCheckRequested == 1) {
        Run("CalcPartUnitWeights", project);
        Run("CalcPartAreas", project);
    }
    it->second(project, memo);
}

void RunCalculationDriver(Project& project, const DriverChoices& choices,
                          const StepRegistry& registry, CalculationHost& host) {
    // The input-error flag left by the last run decides whether this run only hides the window.
    const DriverPlan plan = PlanCalculation(project.StoreyCount, project.InputErrorFlag == 1, choices);
    if (plan.hideOnly) {
        host.HideInputCheckWindow();
        return;
    }
    for (const auto& line : plan.memoLines) host.AppendMemo(line);
    // Branch 0 leaves the memo lines as the only output and the project flags unchanged.
    if (plan.branch == 0) return;

    bool faultFound = false;
    try {
        for (const auto& a : plan.actions) {
            switch (a.kind) {
                case Kind::RunStep: registry.Run(a.name, project); break;
                case Kind::RunCheck: {
                    // The detail form is hidden before each check.
                    host.HideDetailForm();
                    std::vector<std::string> lines;
                    registry.RunCheck(a.name, project, lines);
                    for (const auto& line : lines) host.AppendMemo(line);
                    // The device check may start by clearing the flag; a fault
                    // of either check counts.
                    faultFound = faultFound || project.InputErrorFlag == 1;
                    break;
                }
                case Kind::StopOnFault:
                    // On a fault the flag is set again, the verdict is shown, and the run returns
                    // with the input-check window still open and InputCheckRequested unchanged.
                    if (faultFound) {
                        project.InputErrorFlag = 1;
                        host.ShowFaultVerdict();
                        return;
                    }
                    break;
                case Kind::SetSnowGridEnabled: host.SetSnowGridEnabled(a.value == 1); break;
                case Kind::SetDampingMode: project.DampingMode = a.value; break;
                case Kind::SetNValueReady: project.NValueReady = 1; break;
                case Kind::SetTabVisible: host.SetNValueTabVisible(a.value, a.visible); break;
                case Kind::ShowForm: host.ShowResultForm(a.form); break;
                case Kind::CenterDetailForm: host.CenterDetailForm(); break;
                case Kind::SetCaption: host.SetResultCaption(a.form, a.name); break;
            }
        }
    } catch (...) {
        // What the run wrote so far must not pass for a result of this plan.
        ClearCalculationResults(project);
        throw;
    }
    // Only a completed plan hides the window and clears both flags, so the next run starts without
    // a standing error.
    host.HideInputCheckWindow();
    project.InputErrorFlag = 0;
    project.InputCheckRequested = 0;
}
