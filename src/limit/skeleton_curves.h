#pragma once
// Skeleton curves of the frame lines: every wall row of a storey split into
// its bearing elements, each element's strength at the five drift angles from
// the element skeleton table, summed per frame line; shown in
// Limit.SkeletonCurves of the storey.
#include <vector>

#include "model/storey_dir.h"
#include "model/results/limit_results.h"

struct Project;

// Rebuilds the frame tables, counters and grid of the storey. A storey the
// house does not have is built as a storey without walls, so its grid never
// shows a storey of an earlier plan; for a one-storey house the first storey's
// call also does so for the second storey.
void CalcFrameSkeletonCurves(Project& project, StoreyNo storey);

// Element rows 1..counter by frame line (cell 1), highest first: an exchange
// of every row i with every later row j whose line is higher, which fixes the
// order within a line. Gives the frame lines in their new order (entries
// 1..counter).
std::vector<long double> SortElementRowsByFrameLine(FrameElementTable& elements, int counter);
