/*
 * Keeps one table of every step kind with its name and whether it takes a storey and a direction,
 * and every query looks the kind up there. Names, the well-formedness check and the list of all
 * steps all come from those two flags. A new kind therefore needs an entry in kKinds as well as in
 * StepKind, or InfoOf throws.
 */
#include "model/step_ids.h"

#include <stdexcept>

namespace {

// storey and dir say whether the kind runs per storey and per direction, and name is the base that
// StepName extends.
struct KindInfo {
    StepKind kind;
    const char* name;
    bool storey;
    bool dir;
};

using K = StepKind;
// AllSteps follows the order of this table, not the order of the enum.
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

// Searches the table linearly, and a kind with no entry raises std::logic_error instead of getting
// a default.
const KindInfo& InfoOf(StepKind kind) {
    for (const auto& info : kKinds)
        if (info.kind == kind) return info;
    throw std::logic_error("unknown calculation step kind");
}

}  // namespace

bool TakesStorey(StepKind kind) { return InfoOf(kind).storey; }
bool TakesDirection(StepKind kind) { return InfoOf(kind).dir; }

bool IsWellFormed(const StepId& s) {
    const KindInfo& info = InfoOf(s.kind);
    // A kind without a storey must keep the default ST_1F, and one with a storey accepts only 1F
    // or 2F.
    const bool storeyOk = info.storey ? (s.storey == ST_1F || s.storey == ST_2F) : s.storey == ST_1F;
    // A kind without a direction must keep DIR_X, and a kind that takes one accepts whichever is
    // given.
    const bool dirOk = info.dir || s.dir == DIR_X;
    return storeyOk && dirOk;
}

std::string StepName(const StepId& s) {
    const KindInfo& info = InfoOf(s.kind);
    std::string name = info.name;
    // The storey suffix comes before the direction suffix, so CalcRigidityCentre with 1F gives
    // "CalcRigidityCentre_1F".
    if (info.storey) name += std::string("_") + StoreySuffix(s.storey);
    if (info.dir) name += std::string("_") + DirectionSuffix(s.dir);
    return name;
}

const std::vector<StepId>& AllSteps() {
    // The lambda builds the list on the first call only, and later calls return the same vector.
    static const std::vector<StepId> all = [] {
        std::vector<StepId> steps;
        for (const auto& info : kKinds)
            for (StoreyNo storey : {ST_1F, ST_2F}) {
                // A kind yields one step per storey and direction it takes: SumWallsPerLine gives
                // four steps, CalcNValue two and CalcPeriodRt one.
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
    // Any check other than InputCompleteness gets the damper name.
    return check == CheckKind::InputCompleteness ? "CheckInputCompleteness" : "CheckDamperInput";
}
