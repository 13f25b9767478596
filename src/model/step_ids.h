#pragma once
// The calculation steps the driver runs, each identified by its kind and,
// where the kind has them, a storey and a direction, so that the storey and
// direction twins of a step are one function with parameters.
#include <string>
#include <vector>

#include "model/storey_dir.h"

enum class StepKind {
    BuildWallRows,  // storey
    ClearRequiredStrengthGrids,
    FillWallTallyGrid,  // storey
    CalcRequiredAreas,
    FillRequiredAreaGrid,
    FillSnowGrid,
    CalcRequiredStrength_FloorLoad,
    FillRflGrid,
    FillRequiredAreaRectGrid,
    FillRequiredStrengthGrid,
    FillShapeFactorGrid,
    BuildFloorMagnificationRows,
    CalcAverageFloorMagnification,
    SumWallsPerLine,  // storey and direction
    CalcPlanExtents,
    CalcPartUnitWeights,
    CalcPartAreas,
    CalcSelfWeights_Art88,
    CalcPeriodRt,
    CalcSeismicForce_Art88,
    CalcRigidityCentreSheet,  // storey
    CalcRigidityCentre,       // storey
    CalcTorsionalRigidity,    // storey
    CalcEccentricity,         // storey
    CalcStiffnessRatioFs,
    CalcStoreyStrengths,
    FillGravityCentreTable,  // storey
    CalcFeTable,
    CalcScoreTable_FloorLoad,
    CalcScoreTable_Art88,
    CalcFrameSkeletonCurves,       // storey
    CalcStoreyLoadDeformation,     // storey
    CalcLimitResponse_OneStorey,   // direction
    CalcLimitResponse_TwoStorey,   // direction
    CalcDampedResponse_OneStorey,  // direction
    CalcDampedResponse_TwoStorey,  // direction
    CalcNValue,                    // direction
    FillNValueGrid,
};

// A step: its kind, and the storey (1F or 2F) and direction where the kind
// takes them; a parameter the kind does not take stays at its default.
struct StepId {
    StepKind kind{};
    StoreyNo storey = ST_1F;
    Direction dir = DIR_X;
    auto operator<=>(const StepId&) const = default;
};

// Which parameters a kind takes.
bool TakesStorey(StepKind kind);
bool TakesDirection(StepKind kind);
// Whether the step has a storey (1F or 2F) only where its kind takes one and
// a direction other than X only where its kind takes one.
bool IsWellFormed(const StepId& step);

// The step's name: the kind's name with "_1F"/"_2F" and "_X"/"_Y" for its
// parameters ("SumWallsPerLine_2F_Y", "CalcNValue_X", "CalcPeriodRt").
std::string StepName(const StepId& step);

// Every step there is: each kind with each storey 1F, 2F and each direction
// it takes, in kind order.
const std::vector<StepId>& AllSteps();

// The two input checks the driver runs on freshly built wall rows.
enum class CheckKind { InputCompleteness, DamperInput };
std::string CheckName(CheckKind check);  // "CheckInputCompleteness", "CheckDamperInput"
