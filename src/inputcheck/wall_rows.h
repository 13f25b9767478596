#pragma once
#include "model/storey_dir.h"
#include "model/wall_row_table.h"

struct Project;

// Build the wall-row tables of each storey from the element lists, while the
// input check is requested. The first-storey builder first empties all four
// tables and rebuilds the element skeleton table; the passes it runs are in
// wall_rows_passes.h and its factor tables in wall_rows_factor_tables.h.
// The second-storey builder runs the same passes with its own factor tables;
// it empties its own two tables first and builds them only for a house of
// more than one storey.
// A text that does not read as a number (a damping device without its
// strength) raises EConvertError and leaves the tables empty.
//
// Both leave a storey's rows as they are when they were built from inputs
// equal to the present ones (WallRowsCurrent), and take back the rows of the
// build before when those were (Project::WallRowsSetAside): a run that builds
// the rows again and again (input check, the branch, a run with and without
// devices) builds each set of inputs once. The first-storey builder still
// rebuilds the element skeleton table every time. Call them in pairs as the
// input-check command and the driver do (first storey, then second; the
// first alone for a house of one storey): the first-storey builder empties
// the second-storey tables only when it builds, or for a house of one storey.
void BuildWallRows_1F(Project& project);
void BuildWallRows_2F(Project& project);
