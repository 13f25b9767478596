#pragma once
// Skeleton curves of the frame lines: every wall row of a storey split into
// its bearing elements, each element's strength at the five drift angles from
// the element skeleton table, summed per frame line; shown in grid 61 (first
// storey) or 62 (second storey).
#include "app/storey_dir.h"

struct Project;

// Rebuilds the frame tables, counters and grid of the storey. A storey the
// house does not have is built as a storey without walls, so its grid never
// shows a storey of an earlier plan; for a one-storey house the first storey's
// call also does so for the second storey.
void CalcFrameSkeletonCurves(Project& project, StoreyNo storey);
