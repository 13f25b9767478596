/*
 * Declares one printer per step kind of the score method. Each reads results already held in the
 * Project and writes them to the sink; the const Project parameter leaves the project unchanged.
 */
#pragma once
// The printers of what the score method's steps write, one per step kind,
// for the probe's table of printers.
struct Project;
struct StepId;
class ResultSink;

// Prints both storeys' required-area rows, their counts, and the two areas AreaA2 and AreaA1.
void PrintRequiredAreas(const StepId& step, const Project& project, ResultSink& sink);
void PrintRequiredAreaGrid(const StepId& step, const Project& project, ResultSink& sink);
void PrintSnowGrid(const StepId& step, const Project& project, ResultSink& sink);
void PrintRequiredStrength_FloorLoad(const StepId& step, const Project& project, ResultSink& sink);
void PrintRflGrid(const StepId& step, const Project& project, ResultSink& sink);
void PrintRequiredAreaRectGrid(const StepId& step, const Project& project, ResultSink& sink);
void PrintRequiredStrengthGrid(const StepId& step, const Project& project, ResultSink& sink);
void PrintShapeFactorGrid(const StepId& step, const Project& project, ResultSink& sink);
void PrintFloorMagnificationRows(const StepId& step, const Project& project, ResultSink& sink);
void PrintAverageFloorMagnification(const StepId& step, const Project& project, ResultSink& sink);
// The only printer whose output depends on the step: the step's storey and direction choose the
// line table printed.
void PrintWallsPerLine(const StepId& step, const Project& project, ResultSink& sink);
void PrintSelfWeights_Art88(const StepId& step, const Project& project, ResultSink& sink);
void PrintPeriodRt(const StepId& step, const Project& project, ResultSink& sink);
void PrintSeismicForce_Art88(const StepId& step, const Project& project, ResultSink& sink);
