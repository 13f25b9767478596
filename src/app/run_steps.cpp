/*
 * Maps each calculation step and each input check to the function that does its work. RunStep
 * first rejects a step whose parameters do not fit its kind. It then picks the function by kind
 * and passes it the storey, the direction or the score grid it fills. RunInputCheck does the same
 * for the two checks. The N-value grid step alone makes several calls, because it also stamps what
 * its results were computed from.
 */
#include "app/run_steps.h"

#include <stdexcept>

#include "inputcheck/input_check.h"
#include "inputcheck/wall_rows.h"
#include "limit/damped_response.h"
#include "limit/limit_response.h"
#include "limit/skeleton_curves.h"
#include "limit/storey_curves.h"
#include "model/project_data.h"
#include "nvalue/nvalue_calc.h"
#include "nvalue/nvalue_grid.h"
#include "nvalue/nvalue_inputs.h"
#include "score/art88.h"
#include "score/eccentricity.h"
#include "score/floor_magnification.h"
#include "score/line_totals.h"
#include "score/part_weights.h"
#include "score/required_strength.h"
#include "score/score_tables.h"
#include "score/wall_tally.h"

// No default: the compiler names a kind without a case.
void RunStep(const StepId& step, Project& p) {
    // This is checked before the switch, so no case has to guard against a storey or direction its
    // function does not take.
    if (!IsWellFormed(step)) throw std::logic_error("no such calculation step: " + StepName(step));
    // The storey and direction are read once for the cases that take them, and score shortens the
    // grid names the cases pass.
    const StoreyNo st = step.storey;
    const Direction dir = step.dir;
    ScoreResults& score = p.Score;
    using K = StepKind;
    switch (step.kind) {
        // Any storey that is not ST_1F takes the second-storey builder.
        case K::BuildWallRows: return st == ST_1F ? BuildWallRows_1F(p) : BuildWallRows_2F(p);
        case K::ClearRequiredStrengthGrids:
            // Empties, in one step, the four grids that the FillRequiredAreaGrid, FillRflGrid,
            // FillRequiredAreaRectGrid and FillRequiredStrengthGrid cases write.
            return ClearRequiredStrengthGrids(p, score.RequiredAreaRectGrid, score.ShapeFactorSideGrid,
                                              score.FloorLoadFactorGrid, score.RequiredStrengthByFloorLoadGrid);
        case K::FillWallTallyGrid: return FillWallTallyGrid(p, st);
        case K::CalcRequiredAreas: return CalcRequiredAreas(p);
        // FillRequiredAreaGrid writes into ShapeFactorSideGrid, while FillShapeFactorGrid below
        // writes the separate ShapeFactorGrid.
        case K::FillRequiredAreaGrid: return FillRequiredAreaGrid(p, score.ShapeFactorSideGrid);
        case K::FillSnowGrid: return FillSnowGrid(p, score.SnowLoadGrid);
        case K::CalcRequiredStrength_FloorLoad: return CalcRequiredStrength_FloorLoad(p);
        case K::FillRflGrid: return FillRflGrid(p, score.FloorLoadFactorGrid);
        case K::FillRequiredAreaRectGrid: return FillRequiredAreaRectGrid(p, score.RequiredAreaRectGrid);
        case K::FillRequiredStrengthGrid: return FillRequiredStrengthGrid(p, score.RequiredStrengthByFloorLoadGrid);
        case K::FillShapeFactorGrid: return FillShapeFactorGrid(p, score.ShapeFactorGrid);
        case K::BuildFloorMagnificationRows: return BuildFloorMagnificationRows(p);
        case K::CalcAverageFloorMagnification:
            return CalcAverageFloorMagnification(p, score.AverageFloorMagnificationGrid);
        case K::SumWallsPerLine: return SumWallsPerLine(p, st, dir);
        case K::CalcPlanExtents: return CalcPlanExtents(p);
        case K::CalcPartUnitWeights: return CalcPartUnitWeights(p);
        case K::CalcPartAreas: return CalcPartAreas(p);
        case K::CalcSelfWeights_Art88: return CalcSelfWeights_Art88(p, score.SelfWeightGrid);
        case K::CalcPeriodRt: return CalcPeriodRt(p, score.PeriodRtGrid);
        case K::CalcSeismicForce_Art88: return CalcSeismicForce_Art88(p, score.RequiredStrengthByArt88Grid);
        case K::CalcRigidityCentreSheet: return CalcRigidityCentreSheet(p, st);
        case K::CalcRigidityCentre: return CalcRigidityCentre(p, st);
        case K::CalcTorsionalRigidity: return CalcTorsionalRigidity(p, st);
        case K::CalcEccentricity: return CalcEccentricity(p, st);
        case K::CalcStiffnessRatioFs: return CalcStiffnessRatioFs(p);
        case K::CalcStoreyStrengths: return CalcStoreyStrengths(p);
        case K::FillGravityCentreTable: return FillGravityCentreTable(p, st);
        case K::CalcFeTable: return CalcFeTable(p);
        // Both score-table kinds call the same function and differ only in the ScoreMethod passed.
        case K::CalcScoreTable_FloorLoad: return CalcScoreTable(p, ScoreMethod::FloorLoad);
        case K::CalcScoreTable_Art88: return CalcScoreTable(p, ScoreMethod::Art88);
        case K::CalcFrameSkeletonCurves: return CalcFrameSkeletonCurves(p, st);
        case K::CalcStoreyLoadDeformation: return CalcStoreyLoadDeformation(p, st);
        // The limit and damped response steps take a direction but no storey; the one- and
        // two-storey variants are separate kinds.
        case K::CalcLimitResponse_OneStorey: return CalcLimitResponse_OneStorey(p, dir);
        case K::CalcLimitResponse_TwoStorey: return CalcLimitResponse_TwoStorey(p, dir);
        case K::CalcDampedResponse_OneStorey: return CalcDampedResponse_OneStorey(p, dir);
        case K::CalcDampedResponse_TwoStorey: return CalcDampedResponse_TwoStorey(p, dir);
        case K::CalcNValue: return CalcNValue(p, dir);
        case K::FillNValueGrid:
            // The line lists are refilled with the grid, so both show the
            // run's lines; the grid is the run's last step, so the results
            // now belong to the inputs at hand.
            FillNValueGrid(p.NValue, p.StoreyCount);
            FillFrameLineLists(p.NValue);
            // The stamp is written only after both fills, so a fill that throws leaves the
            // previous stamp in place.
            p.NValue.ComputedFrom = NValueInputsOf(p);
            p.NValue.CalculatedWalls = ResultPlanOf(p).WallLists;
            return;
    }
}

// Each check appends its findings to memo, which the caller owns; a kind with no case here does
// nothing.
void RunInputCheck(CheckKind check, Project& project, std::vector<std::string>& memo) {
    switch (check) {
        case CheckKind::InputCompleteness: return CheckInputCompleteness(project, memo);
        case CheckKind::DamperInput: return CheckDamperInput(project, memo);
    }
}
