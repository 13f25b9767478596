#pragma once
// The printer of what the N-value steps write, for the probe's table of
// printers: the grid step prints the results of both directions.
struct Project;
struct StepId;
class ResultSink;

void PrintNValueGrid(const StepId& step, const Project& project, ResultSink& sink);
