/*
 * Describes every step kind with its name and whether it varies by storey and by direction, and
 * uses that table to name steps, list every well-formed step and refuse ill-formed bindings.
 * StepRegistry maps each step id to a run and an optional print callback, and each check kind to a
 * check callback. Run falls back, in order, to the skip handler, to a silent no-op for the part
 * unit weights and part areas, and finally to StepNotBuilt. RunCheck runs those two part steps
 * before the completeness check so that it sees them current.
 */
#include "model/calculation_steps.h"


#include "model/project_data.h"
#include "platform/numbers.h"

namespace {

// storey: the kind has a 1F and a 2F variant; dir: it has an X and a Y variant.
struct KindInfo {
    StepKind kind;
    const char* name;
    bool storey;
    bool dir;
};

using K = StepKind;
// Row order is the order AllSteps lists the steps in. A kind with no row here makes InfoOf, and
// with it every function below, throw logic_error.
constexpr KindInfo kKinds[] = {
    {K::BuildWallRows, "BuildWallRows", true, false},
    {K::ClearRequiredStrengthGrids, "ClearRequiredStrengthGrids", false, false},
    {K::FillWallTallyGrid, "FillWallTallyGrid", true, false},
    {K::CalcRequiredAreas, "CalcRequiredAreas", false, false},
    {K::FillRequiredAreaGrid, "FillRequiredAreaGrid", false, false},
    {K::FillSnowGrid, "FillSnowGrid", false, false},
    {K::CalcRequiredStrength_FloorLoad, "CalcRequiredStrength_FloorLoad", false, false},
    {K::FillRflGrid, "FillRflGrid", false, false},
    {K::FillRequiredAreaRectGrid, "FillRequiredAreaRectGrid", false, false},
    {K::FillRequiredStrengthGrid, "FillRequiredStrengthGrid", false, false},
    {K::FillShapeFactorGrid, "FillShapeFactorGrid", false, false},
    {K::BuildFloorMagnificationRows, "BuildFloorMagnificationRows", false, false},
    {K::CalcAverageFloorMagnification, "CalcAverageFloorMagnification", false, false},
    {K::SumWallsPerLine, "SumWallsPerLine", true, true},
    {K::CalcPlanExtents, "CalcPlanExtents", false, false},
    {K::CalcPartUnitWeights, "CalcPartUnitWeights", false, false},
    {K::CalcPartAreas, "CalcPartAreas", false, false},
    {K::CalcSelfWeights_Art88, "CalcSelfWeights_Art88", false, false},
    {K::CalcPeriodRt, "CalcPeriodRt", false, false},
    {K::CalcSeismicForce_Art88, "CalcSeismicForce_Art88", false, false},
    {K::CalcRigidityCentreSheet, "CalcRigidityCentreSheet", true, false},
    {K::CalcRigidityCentre, "CalcRigidityCentre", true, false},
    {K::CalcTorsionalRigidity, "CalcTorsionalRigidity", true, false},
    {K::CalcEccentricity, "CalcEccentricity", true, false},
    {K::CalcStiffnessRatioFs, "CalcStiffnessRatioFs", false, false},
    {K::CalcStoreyStrengths, "CalcStoreyStrengths", false, false},
    {K::FillGravityCentreTable, "FillGravityCentreTable", true, false},
    {K::CalcFeTable, "CalcFeTable", false, false},
    {K::CalcScoreTable_FloorLoad, "CalcScoreTable_FloorLoad", false, false},
    {K::CalcScoreTable_Art88, "CalcScoreTable_Art88", false, false},
    {K::CalcFrameSkeletonCurves, "CalcFrameSkeletonCurves", true, false},
    {K::CalcStoreyLoadDeformation, "CalcStoreyLoadDeformation", true, false},
    {K::CalcLimitResponse_OneStorey, "CalcLimitResponse_OneStorey", false, true},
    {K::CalcLimitResponse_TwoStorey, "CalcLimitResponse_TwoStorey", false, true},
    {K::CalcDampedResponse_OneStorey, "CalcDampedResponse_OneStorey", false, true},
    {K::CalcDampedResponse_TwoStorey, "CalcDampedResponse_TwoStorey", false, true},
    {K::CalcNValue, "CalcNValue", false, true},
    {K::FillNValueGrid, "FillNValueGrid", false, false},
};

// Linear search over the table; the kinds are few.
const KindInfo& InfoOf(StepKind kind) {
    for (const auto& info : kKinds)
        if (info.kind == kind) return info;
    throw std::logic_error("unknown calculation step kind");
}

bool IsWellFormed(const StepId& s) {
    const KindInfo& info = InfoOf(s.kind);
    // A kind without storeys must keep the StepId default ST_1F, so {CalcPeriodRt, ST_2F} is
    // ill-formed while {CalcEccentricity, ST_2F} is fine.
    const bool storeyOk = info.storey ? (s.storey == ST_1F || s.storey == ST_2F) : s.storey == ST_1F;
    // Likewise a kind without directions must keep DIR_X.
    const bool dirOk = info.dir || s.dir == DIR_X;
    return storeyOk && dirOk;
}

// Steps that do nothing until bound: the completeness check runs them first
// and relies on nothing they write.
bool RunsEmptyUntilBound(const StepId& s) {
    return s.kind == StepKind::CalcPartUnitWeights || s.kind == StepKind::CalcPartAreas;
}

}  // namespace

bool TakesStorey(StepKind kind) { return InfoOf(kind).storey; }
bool TakesDirection(StepKind kind) { return InfoOf(kind).dir; }

std::string StepName(const StepId& s) {
    const KindInfo& info = InfoOf(s.kind);
    std::string name = info.name;
    // Only the parameters the kind takes reach the name, so a stray parameter of an ill-formed id
    // is not shown.
    if (info.storey) name += std::string("_") + StoreySuffix(s.storey);
    if (info.dir) name += std::string("_") + DirectionSuffix(s.dir);
    return name;
}

const std::vector<StepId>& AllSteps() {
    // Built once, on the first call. Storey is the outer loop and direction the inner, so
    // SumWallsPerLine gives 1F X, 1F Y, 2F X, 2F Y. The 38 kinds yield 55 steps: 23 single, 9
    // storey kinds twice, 5 direction kinds twice and SumWallsPerLine four times.
    static const std::vector<StepId> all = [] {
        std::vector<StepId> steps;
        for (const auto& info : kKinds)
            for (StoreyNo storey : {ST_1F, ST_2F}) {
                // Parameters the kind does not take stay at ST_1F and DIR_X, so every listed step
                // passes IsWellFormed.
                if (!info.storey && storey != ST_1F) continue;
                for (Direction dir : {DIR_X, DIR_Y}) {
                    if (!info.dir && dir != DIR_X) continue;
                    steps.push_back({info.kind, storey, dir});
                }
            }
        return steps;
    }();
    return all;
}

std::string CheckName(CheckKind check) {
    // Any value other than InputCompleteness names the damper check.
    return check == CheckKind::InputCompleteness ? "CheckInputCompleteness" : "CheckDamperInput";
}

StepNotBuilt::StepNotBuilt(const std::string& name) : std::runtime_error("not built yet: " + name) {}

void ResultSink::Real(const std::string& name, long double value) {
    Value(name, FormatFloat("0.00", value));
}

void StepRegistry::Bind(const StepId& step, Step run, Printer print) {
    // Binding is the only place ill-formed ids are refused; Run and Print merely find no entry for
    // them.
    if (!IsWellFormed(step)) throw std::logic_error("no such calculation step: " + StepName(step));
    // Binding a step again replaces its run and printer.
    steps_[step] = {std::move(run), std::move(print)};
}

void StepRegistry::BindCheck(CheckKind check, Check run) { checks_[check] = std::move(run); }

bool StepRegistry::IsBound(const StepId& step) const { return steps_.count(step) > 0; }

// The skip handler, once set, also receives the two part steps, which otherwise return silently
// when unbound.
void StepRegistry::Run(const StepId& step, Project& project) const {
    auto it = steps_.find(step);
    if (it != steps_.end()) {
        it->second.run(project);
        return;
    }
    if (skip_) {
        skip_(step);
        return;
    }
    if (RunsEmptyUntilBound(step)) return;
    throw StepNotBuilt(StepName(step));
}

void StepRegistry::RunCheck(CheckKind check, Project& project, std::vector<std::string>& memo) const {
    auto it = checks_.find(check);
    // An unbound check throws before the part steps run.
    if (it == checks_.end()) throw StepNotBuilt(CheckName(check));
    // The part steps go through Run, so while unbound they do nothing, or reach the skip handler.
    if (check == CheckKind::InputCompleteness && project.InputCheckRequested == 1) {
        Run({StepKind::CalcPartUnitWeights}, project);
        Run({StepKind::CalcPartAreas}, project);
    }
    it->second(project, memo);
}

void StepRegistry::Print(const StepId& step, const Project& project, ResultSink& sink) const {
    auto it = steps_.find(step);
    // A bound step without a printer and an unbound step both print nothing.
    if (it != steps_.end() && it->second.print) it->second.print(project, sink);
}

// Passing an empty function restores the throwing for unbound steps, because Run tests skip_ for
// emptiness.
void StepRegistry::SkipUnbound(std::function<void(const StepId&)> skip) { skip_ = std::move(skip); }
