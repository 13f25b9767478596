#pragma once
// What each calculation step wrote, handed to a ResultSink, so that a test
// driver can show the results of a run without any window.
struct Project;
struct StepId;
class ResultSink;

// Nothing for a step whose kind has no printer (the builders, the part
// weights and areas, the steps whose results a later step prints).
void PrintStep(const StepId& step, const Project& project, ResultSink& sink);
