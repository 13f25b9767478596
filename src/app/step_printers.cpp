/*
 * Finds the printer for a step by its kind in a fixed table, then runs it with the step, the
 * project and the sink. The table pairs each printable kind with one function, and a kind that is
 * not listed prints nothing. A printer receives the whole step, so it reads the storey or the
 * direction itself.
 */
#include "app/step_printers.h"

#include "limit/limit_printers.h"
#include "model/step_ids.h"
#include "nvalue/nvalue_printers.h"
#include "score/eccentricity_printers.h"
#include "score/score_printers.h"

namespace {

using K = StepKind;
using Printer = void (*)(const StepId& step, const Project& project, ResultSink& sink);

// One table entry: a step kind and the function that writes that kind's results to a sink.
struct PrinterRow {
    StepKind kind;
    Printer print;
};

// The table is searched front to back, so if a kind were listed twice only its first printer would
// run. The CalcEccentricity kind prints through PrintEccentricityResults.
constexpr PrinterRow kPrinters[] = {
    {K::CalcRequiredAreas, PrintRequiredAreas},
    {K::FillRequiredAreaGrid, PrintRequiredAreaGrid},
    {K::FillSnowGrid, PrintSnowGrid},
    {K::CalcRequiredStrength_FloorLoad, PrintRequiredStrength_FloorLoad},
    {K::FillRflGrid, PrintRflGrid},
    {K::FillRequiredAreaRectGrid, PrintRequiredAreaRectGrid},
    {K::FillRequiredStrengthGrid, PrintRequiredStrengthGrid},
    {K::FillShapeFactorGrid, PrintShapeFactorGrid},
    {K::BuildFloorMagnificationRows, PrintFloorMagnificationRows},
    {K::CalcAverageFloorMagnification, PrintAverageFloorMagnification},
    {K::SumWallsPerLine, PrintWallsPerLine},
    {K::CalcPlanExtents, PrintPlanExtents},
    {K::CalcSelfWeights_Art88, PrintSelfWeights_Art88},
    {K::CalcPeriodRt, PrintPeriodRt},
    {K::CalcSeismicForce_Art88, PrintSeismicForce_Art88},
    {K::CalcRigidityCentreSheet, PrintRigidityCentreSheet},
    {K::CalcRigidityCentre, PrintRigidityCentre},
    {K::CalcTorsionalRigidity, PrintTorsionalRigidity},
    {K::CalcEccentricity, PrintEccentricityResults},
    {K::CalcStiffnessRatioFs, PrintStiffnessRatioFs},
    {K::CalcStoreyStrengths, PrintStoreyStrengths},
    {K::FillGravityCentreTable, PrintGravityCentreTable},
    {K::CalcFeTable, PrintFeTable},
    {K::CalcScoreTable_FloorLoad, PrintScoreTable_FloorLoad},
    {K::CalcScoreTable_Art88, PrintScoreTable_Art88},
    {K::CalcFrameSkeletonCurves, PrintFrameSkeletonCurves},
    {K::CalcStoreyLoadDeformation, PrintStoreyLoadDeformation},
    {K::CalcLimitResponse_OneStorey, PrintLimitResponse_OneStorey},
    {K::CalcLimitResponse_TwoStorey, PrintLimitResponse_TwoStorey},
    {K::CalcDampedResponse_OneStorey, PrintDampedResponse_OneStorey},
    {K::CalcDampedResponse_TwoStorey, PrintDampedResponse_TwoStorey},
    {K::FillNValueGrid, PrintNValueGrid},
};

}  // namespace

// The step's kind is compared with each of the 32 rows in turn. The return stops at the first
// match, passing on the printer's void result.
void PrintStep(const StepId& step, const Project& project, ResultSink& sink) {
    for (const PrinterRow& row : kPrinters)
        if (row.kind == step.kind) return row.print(step, project, sink);
}
