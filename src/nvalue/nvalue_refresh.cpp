#include "nvalue/nvalue_refresh.h"

#include <memory>

#include "model/project_data.h"
#include "model/snow_depths.h"
#include "model/step_runner.h"
#include "nvalue/nvalue_inputs.h"

namespace {

// What a refresh sets only for its own build and check.
class KeptCalculationState {
public:
    explicit KeptCalculationState(Project& p)
        : p_(p), requested_(p.InputCheckRequested), fault_(p.InputErrorFlag), damping_(p.Damping),
          unitWeights_(p.Score.PartUnitWeights), areas_(p.Score.PartAreas) {}
    ~KeptCalculationState() {
        p_.InputCheckRequested = requested_;
        p_.InputErrorFlag = fault_;
        p_.Damping = damping_;
        p_.Score.PartUnitWeights = unitWeights_;
        p_.Score.PartAreas = areas_;
    }
    KeptCalculationState(const KeptCalculationState&) = delete;
    KeptCalculationState& operator=(const KeptCalculationState&) = delete;

private:
    Project& p_;
    bool requested_, fault_;
    DampingMode damping_;
    decltype(ScoreResults::PartUnitWeights) unitWeights_;
    decltype(ScoreResults::PartAreas) areas_;
};

// As after a failed run, but still belonging to the inputs at hand, so that
// showing the window again repeats nothing until they change.
void EmptyResults(Project& p) {
    p.NValue = *std::make_unique<NValueResults>();
    p.NValue.ComputedFrom = NValueInputsOf(p);
}

// The wall rows of both storeys built and checked as the N-value run does
// it: the builders and the check act only during an input check, and the
// N-value run never builds with the damping devices.
bool BuildAndCheck(Project& p, const StepRunner& steps, std::vector<std::string>& faults) {
    KeptCalculationState kept(p);
    p.InputCheckRequested = true;
    p.Damping = DampingMode::Without;
    for (StoreyNo storey : {ST_1F, ST_2F}) steps.Run({StepKind::BuildWallRows, storey}, p);
    steps.RunCheck(CheckKind::InputCompleteness, p, faults);
    return !p.InputErrorFlag;
}

}  // namespace

bool NValuesOutOfDate(const Project& project) {
    return project.NValueReady && project.NValue.ComputedFrom != NValueInputsOf(project);
}

bool NValuesToRecompute(const Project& project) {
    const RunCase run = ShownCase(project);
    const bool caseGiven = run.storeys == project.StoreyCount &&
                           (run.snow == SnowCase::NoSnow || SnowCaseOffered(project.Items.snowLoadAddition));
    return caseGiven && NValuesOutOfDate(project);
}

NValueRefresh RefreshNValues(Project& project, const StepRunner& steps) {
    NValueRefresh refresh;
    if (!NValuesToRecompute(project)) return refresh;
    try {
        if (!BuildAndCheck(project, steps, refresh.faults)) {
            EmptyResults(project);
            refresh.outcome = NValueRefresh::Outcome::Refused;
            return refresh;
        }
        refresh.faults.clear();
        for (Direction dir : {DIR_X, DIR_Y}) steps.Run({StepKind::CalcNValue, ST_1F, dir}, project);
        steps.Run({StepKind::FillNValueGrid}, project);
    } catch (...) {
        EmptyResults(project);
        throw;
    }
    refresh.outcome = NValueRefresh::Outcome::Recalculated;
    return refresh;
}

std::string NValueFaultMessage(const std::vector<std::string>& faults) {
    std::string text = "入力に不備があるため診断用Ｎ値を計算できません！";
    for (const std::string& line : faults) text += "\n" + line;
    return text;
}
