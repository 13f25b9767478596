#include "app/calculation_driver.h"

#include <memory>

#include "model/project_data.h"
#include "model/project_reset.h"
#include "limit/limit_response.h"
#include "nvalue/nvalue_inputs.h"

namespace {

using Kind = DriverAction::Kind;
using K = StepKind;

class PlanBuilder {
public:
    explicit PlanBuilder(std::vector<DriverAction>& out) : out_(out) {}
    void Step(StepId step) { Add(Kind::RunStep).step = step; }
    void Steps(std::initializer_list<StepKind> kinds) {
        for (StepKind k : kinds) Step({k});
    }
    // The steps of one storey, in the given order.
    void StoreySteps(StoreyNo storey, std::initializer_list<StepKind> kinds) {
        for (StepKind k : kinds) Step({k, storey});
    }
    // One kind for direction X, then Y.
    void BothDirections(StepKind kind, StoreyNo storey = ST_1F) {
        for (Direction dir : {DIR_X, DIR_Y}) Step({kind, storey, dir});
    }
    void Check(CheckKind check) { Add(Kind::RunCheck).check = check; }
    void StopOnFault() { Add(Kind::StopOnFault); }
    void Damping(DampingMode mode) { Add(Kind::SetDampingMode).damping = mode; }
    void SnowGrid(bool enabled) { Add(Kind::SetSnowGridEnabled).on = enabled; }
    void NValueReady() { Add(Kind::SetNValueReady); }
    void Tab(NValuePage page, bool visible) {
        DriverAction& a = Add(Kind::SetTabVisible);
        a.page = page;
        a.on = visible;
    }
    void Show(ResultForm form) { Add(Kind::ShowForm).form = form; }
    void CenterDetail() { Add(Kind::CenterDetailForm); }
    void Caption(ResultForm form, const std::string& text) {
        DriverAction& a = Add(Kind::SetCaption);
        a.form = form;
        a.caption = text;
    }

    // Rebuild the wall rows and check them before anything is calculated.
    // A run the checks pass starts from empty results: what it does not
    // write shows nothing of an earlier run.
    void BuildAndCheck(int storeys, bool damped) {
        BuildRows(storeys);
        Check(CheckKind::InputCompleteness);
        if (damped) Check(CheckKind::DamperInput);
        StopOnFault();
        Add(Kind::TakeRunCase);
    }

    // A run that writes the score window's results without showing it: the
    // window names the case it now holds, whatever run came before.
    void RenameScoreWindow(SnowCase snow) {
        Caption(ResultForm::Score, ResultCaption(ResultKind::Score, DampingChoice::Without, snow));
        Add(Kind::RefreshForm).form = ResultForm::Score;
    }

    void BuildRows(int storeys) {
        for (StoreyNo st : Storeys(storeys)) Step({K::BuildWallRows, st});
    }

    // The score chain; `storeys` 2 inserts the second-storey steps.
    void ScoreChain(int storeys, bool snow, bool dampAfterSnow) {
        Steps({K::ClearRequiredStrengthGrids});
        for (StoreyNo st : Storeys(storeys)) Step({K::FillWallTallyGrid, st});
        Steps({K::CalcRequiredAreas, K::FillRequiredAreaGrid});
        SnowGrid(snow);
        if (snow) Steps({K::FillSnowGrid});
        if (dampAfterSnow) Damping(DampingMode::With);
        Steps({K::CalcRequiredStrength_FloorLoad, K::FillRflGrid, K::FillRequiredAreaRectGrid,
               K::FillRequiredStrengthGrid, K::FillShapeFactorGrid, K::BuildFloorMagnificationRows,
               K::CalcAverageFloorMagnification});
        for (StoreyNo st : Storeys(storeys)) BothDirections(K::SumWallsPerLine, st);
        Steps({K::CalcPlanExtents, K::CalcPartUnitWeights, K::CalcPartAreas, K::CalcSelfWeights_Art88,
               K::CalcPeriodRt, K::CalcSeismicForce_Art88});
        // The upper storey first.
        if (storeys == kTwoStoreyHouse) StoreySteps(ST_2F, kRigidity);
        StoreySteps(ST_1F, kRigidity);
        Steps({K::CalcStiffnessRatioFs, K::CalcStoreyStrengths});
        StoreySteps(ST_2F, {K::FillGravityCentreTable});
        StoreySteps(ST_1F, {K::FillGravityCentreTable});
        Steps({K::CalcFeTable, K::CalcScoreTable_FloorLoad, K::CalcScoreTable_Art88});
    }

    // Skeleton curves of the frame lines, then the storey curves, per storey.
    void LimitCurves(int storeys) {
        for (StoreyNo st : Storeys(storeys)) Step({K::CalcFrameSkeletonCurves, st});
        for (StoreyNo st : Storeys(storeys)) Step({K::CalcStoreyLoadDeformation, st});
    }

private:
    DriverAction& Add(Kind kind) {
        DriverAction& a = out_.emplace_back();
        a.kind = kind;
        return a;
    }

    static constexpr std::initializer_list<StepKind> kRigidity = {
        K::CalcRigidityCentreSheet, K::CalcRigidityCentre, K::CalcTorsionalRigidity, K::CalcEccentricity};

    static std::vector<StoreyNo> Storeys(int storeys) {
        return storeys == kTwoStoreyHouse ? std::vector<StoreyNo>{ST_1F, ST_2F} : std::vector<StoreyNo>{ST_1F};
    }

    std::vector<DriverAction>& out_;
};

}  // namespace

std::string ResultCaption(ResultKind kind, DampingChoice damping, SnowCase snow) {
    std::string title;
    switch (kind) {
        case ResultKind::Score: title = "評点算定"; break;
        case ResultKind::Detail: title = "耐力剛性詳細"; break;
        case ResultKind::NValue: title = "診断用Ｎ値"; break;
        case ResultKind::None: return {};
    }
    const bool damped = kind == ResultKind::Score && damping == DampingChoice::With;
    return title + "（" + (snow == SnowCase::Snow ? "積雪時" : "雪なし") + "・" +
           (damped ? "制震あり" : "制震なし") + "）";
}

DriverPlan PlanCalculation(int storeyCount, bool inputErrorFlag, const DriverChoices& c) {
    DriverPlan plan;
    if (inputErrorFlag) {
        plan.hideOnly = true;
        return plan;
    }
    if (!c.snow) plan.memoLines.push_back("雪なし/積雪時の選択がありません");
    if (c.kind == ResultKind::None)
        plan.memoLines.push_back("評点/耐力剛性/診断用Ｎ値の選択がありません");
    if (!c.snow) return plan;

    const bool snow = *c.snow == SnowCase::Snow;
    const bool score = c.kind == ResultKind::Score;
    using B = CalculationBranch;
    const bool one = storeyCount == kOneStoreyHouse, two = storeyCount == kTwoStoreyHouse;
    if (score && one && c.damping == DampingChoice::With) plan.branch = B::ScoreOneStoreyDamped;
    else if (score && one && c.damping == DampingChoice::Without) plan.branch = B::ScoreOneStorey;
    else if (score && two && c.damping == DampingChoice::With) plan.branch = B::ScoreTwoStoreyDamped;
    else if (score && two && c.damping == DampingChoice::Without) plan.branch = B::ScoreTwoStorey;
    else if (c.kind == ResultKind::Detail) plan.branch = B::Detail;
    else if (c.kind == ResultKind::NValue) plan.branch = B::NValue;
    if (plan.branch == B::None) return plan;

    const bool damped = score && c.damping == DampingChoice::With;
    plan.runCase = {*c.snow, damped ? DampingMode::With : DampingMode::Without, storeyCount};
    PlanBuilder b(plan.actions);
    const std::string caption = ResultCaption(c.kind, c.damping, *c.snow);
    switch (plan.branch) {
        case B::None: break;
        case B::ScoreOneStoreyDamped:
        case B::ScoreOneStorey:
        case B::ScoreTwoStoreyDamped:
        case B::ScoreTwoStorey: {
            const int storeys = storeyCount;
            // A damped one-storey run turns the damping mode to With right
            // after the snow step; the other score runs set it at their end.
            const bool dampEarly = damped && storeys == kOneStoreyHouse;
            b.BuildAndCheck(storeys, damped);
            const StepKind response =
                storeys == kOneStoreyHouse ? K::CalcLimitResponse_OneStorey : K::CalcLimitResponse_TwoStorey;
            if (damped) {
                // The responses with devices read what a run without them
                // keeps; it runs first on the same plan and snow choice, so
                // they never take values of another plan or project.
                b.Damping(DampingMode::Without);
                b.BuildRows(storeys);
                b.ScoreChain(storeys, snow, false);
                b.LimitCurves(storeys);
                b.BothDirections(response);
                b.Damping(DampingMode::With);
                b.BuildRows(storeys);
            }
            b.ScoreChain(storeys, snow, dampEarly);
            b.LimitCurves(storeys);
            b.BothDirections(response);
            if (damped)
                b.BothDirections(storeys == kOneStoreyHouse ? K::CalcDampedResponse_OneStorey
                                              : K::CalcDampedResponse_TwoStorey);
            b.Show(ResultForm::Score);
            b.Caption(ResultForm::Score, caption);
            if (!dampEarly) b.Damping(damped ? DampingMode::With : DampingMode::Without);
            break;
        }
        case B::Detail:
            b.BuildAndCheck(kTwoStoreyHouse, false);
            b.ScoreChain(kTwoStoreyHouse, snow, false);
            b.Step({K::CalcFrameSkeletonCurves, ST_1F});
            b.Step({K::CalcFrameSkeletonCurves, ST_2F});
            b.RenameScoreWindow(*c.snow);
            b.Show(ResultForm::WallTally);
            b.CenterDetail();
            b.Caption(ResultForm::WallTally, caption);
            b.Damping(DampingMode::Without);
            break;
        case B::NValue:
            // Rebuilt like the other branches, so the N values never use rows
            // built under another snow choice or an older plan.
            b.BuildAndCheck(kTwoStoreyHouse, false);
            // With the snow step, so the snow grid its required-strength sheet
            // prints is of the case and the inputs at hand, as after a score run.
            b.ScoreChain(kTwoStoreyHouse, snow, false);
            b.BothDirections(K::CalcNValue);
            b.Steps({K::FillNValueGrid});
            b.RenameScoreWindow(*c.snow);
            b.NValueReady();
            if (storeyCount == kOneStoreyHouse) {
                b.Tab(NValuePage::HardwarePlan2F, false);
            } else {
                b.Tab(NValuePage::HardwarePlan1F, true);
                b.Tab(NValuePage::HardwarePlan2F, true);
            }
            b.Show(ResultForm::NValue);
            b.Caption(ResultForm::NValue, caption);
            b.Damping(DampingMode::Without);
            break;
    }
    return plan;
}

void RunCalculationDriver(Project& project, const DriverChoices& choices,
                          const StepRunner& steps, CalculationHost& host) {
    const DriverPlan plan = PlanCalculation(project.StoreyCount, project.InputErrorFlag, choices);
    if (plan.hideOnly) {
        host.HideInputCheckWindow();
        return;
    }
    for (const auto& line : plan.memoLines) host.AppendMemo(line);
    if (plan.branch == CalculationBranch::None) return;

    // The rows are built and checked for the choices. A run the checks refuse
    // takes nothing of what it wrote on the way (the case chosen, the rows,
    // the device values a build puts into the general items), nor does a run
    // a step ends, which then holds no results.
    const auto before = std::make_unique<Project>(project);
    project.Snow = *choices.snow;
    if (choices.damping != DampingChoice::None)
        project.Damping = choices.damping == DampingChoice::With ? DampingMode::With : DampingMode::Without;
    bool faultFound = false;
    project.Limit.UndefinedCases.clear();
    try {
        for (const auto& a : plan.actions) {
            switch (a.kind) {
                case Kind::RunStep: steps.Run(a.step, project); break;
                case Kind::RunCheck: {
                    host.Results().HideDetailForm();
                    std::vector<std::string> lines;
                    steps.RunCheck(a.check, project, lines);
                    for (const auto& line : lines) host.AppendMemo(line);
                    // The device check may start by clearing the flag; a fault
                    // of either check counts.
                    faultFound = faultFound || project.InputErrorFlag;
                    break;
                }
                case Kind::StopOnFault:
                    if (faultFound) {
                        project = *before;
                        project.InputErrorFlag = true;
                        host.ShowFaultVerdict();
                        return;
                    }
                    break;
                case Kind::SetSnowGridEnabled:
                    project.Score.SnowLoadGrid.SetEnabled(a.on);
                    host.Results().SetSnowGridEnabled(a.on);
                    break;
                case Kind::SetDampingMode: project.Damping = a.damping; break;
                case Kind::SetNValueReady: project.NValueReady = true; break;
                case Kind::SetTabVisible: host.Results().SetNValueTabVisible(a.page, a.on); break;
                case Kind::ShowForm: host.Results().ShowResultForm(a.form); break;
                case Kind::CenterDetailForm: host.Results().CenterDetailForm(); break;
                case Kind::SetCaption: host.Results().SetResultCaption(a.form, a.caption); break;
                case Kind::TakeRunCase:
                    ClearHeldResults(project);
                    project.ResultsCase = plan.runCase;
                    host.Results().ResultsEmptied();
                    break;
                case Kind::RefreshForm: host.Results().RefreshResultForm(a.form); break;
            }
        }
    } catch (...) {
        // What the run wrote so far must not pass for a result of this plan,
        // nor may the windows go on showing the results before it.
        project = *before;
        ClearCalculationResults(project);
        host.Results().ResultsEmptied();
        host.Results().HideDetailForm();
        throw;
    }
    // Every result held is the run's, of the inputs at hand.
    project.Score.ComputedFrom = NValueInputsOf(project);
    host.Results().RunEnded();
    ShowUndefinedCases(project);
    host.HideInputCheckWindow();
    project.InputErrorFlag = false;
    project.InputCheckRequested = false;
}
