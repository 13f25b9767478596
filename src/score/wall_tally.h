#pragma once
// The wall tally of a storey for the detail window: one line per wall and
// opening of the storey's wall rows, X then Y, with its specification, factors,
// strength and stiffness, the line subtotals on the closing row and the
// direction totals on the direction's last row.
#include "model/project_data.h"

// Rewrites the storey's tally grid (WallTally.Tallies).
void FillWallTallyGrid(Project& project, StoreyNo storey);
