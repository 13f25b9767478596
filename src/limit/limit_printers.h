#pragma once
// The printers of what the limit-strength method's steps write, one per step
// kind, for the probe's table of printers.
struct Project;
struct StepId;
class ResultSink;

void PrintFrameSkeletonCurves(const StepId& step, const Project& project, ResultSink& sink);
void PrintStoreyLoadDeformation(const StepId& step, const Project& project, ResultSink& sink);
void PrintLimitResponse_OneStorey(const StepId& step, const Project& project, ResultSink& sink);
void PrintLimitResponse_TwoStorey(const StepId& step, const Project& project, ResultSink& sink);
void PrintDampedResponse_OneStorey(const StepId& step, const Project& project, ResultSink& sink);
void PrintDampedResponse_TwoStorey(const StepId& step, const Project& project, ResultSink& sink);
