#pragma once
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
void BuildWallRows_1F(Project& project);
void BuildWallRows_2F(Project& project);
