#pragma once
// The printers of what the steps of the centres, the eccentricity, Fs, Fe and
// the score tables write, one per step kind, for the probe's table of printers.
struct Project;
struct StepId;
class ResultSink;

void PrintPlanExtents(const StepId& step, const Project& project, ResultSink& sink);
void PrintRigidityCentreSheet(const StepId& step, const Project& project, ResultSink& sink);
void PrintRigidityCentre(const StepId& step, const Project& project, ResultSink& sink);
void PrintTorsionalRigidity(const StepId& step, const Project& project, ResultSink& sink);
void PrintEccentricityResults(const StepId& step, const Project& project, ResultSink& sink);
void PrintGravityCentreTable(const StepId& step, const Project& project, ResultSink& sink);
void PrintStiffnessRatioFs(const StepId& step, const Project& project, ResultSink& sink);
void PrintStoreyStrengths(const StepId& step, const Project& project, ResultSink& sink);
void PrintFeTable(const StepId& step, const Project& project, ResultSink& sink);
void PrintScoreTable_FloorLoad(const StepId& step, const Project& project, ResultSink& sink);
void PrintScoreTable_Art88(const StepId& step, const Project& project, ResultSink& sink);
