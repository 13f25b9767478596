#pragma once
// Wall strength and stiffness per frame line of a storey and direction. The
// frame lines lie 6 plan pixels apart: X line j at plan y = 6j + 36 (j = 0 is
// the top axis y = 36, j = 204 the bottom axis y = 1260), Y line i at plan
// x = 6i + 66 (i = 1 the left axis x = 72, i = 126 at x = 822) and the right
// axis x = 828 at entry 128, beside the Y total at 127. The X total is at
// entry 205.
#include <vector>

#include "model/project_data.h"

constexpr int kLineTotalX = 205, kLineTotalY = 127;
constexpr int kRightAxisLineY = 128;

// Entry of the frame line at plan coordinate `coordinate` (y for the X
// direction, x for the Y direction), or -1 when none lies there.
int FrameLineEntry(Direction dir, int coordinate);
// Plan coordinate of the frame line at `entry`.
int FrameLineCoordinate(Direction dir, int entry);
// Every line entry of a direction, in increasing plan coordinate.
const std::vector<int>& FrameLineEntries(Direction dir);

// Rewrites LineStrength_<storey>_<dir> and LineStiffness_<storey>_<dir> from
// the line subtotals and totals of the wall-row table.
void SumWallsPerLine(Project& project, StoreyNo storey, Direction dir);
