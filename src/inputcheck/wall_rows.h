#pragma once
struct Project;

// Build the wall-row tables of each storey from the element lists, while the
// input check is requested. The first-storey builder first empties all four
// tables and rebuilds the element skeleton table; the passes it runs are in
// wall_rows_passes.h and its factor tables in wall_rows_factor_tables.h.
// A text that does not read as a number (a damping device without its
// strength) raises EConvertError and leaves the tables empty.
void BuildWallRows_1F(Project& project);
void BuildWallRows_2F(Project& project);
