#pragma once
// Contiguous window and door openings on a frame line count as one opening:
// the first row of a run gets the run's width, capped at 3.0 m, and one
// opening factor for the whole run; the other rows of the run get "0.0".
//
// A long or mixed run is cut into disjoint pieces, greedily along the line:
// from the first opening left, a piece is the longest stretch of at most
// eight openings whose kind (window or door) changes at most once. So every
// opening counts in exactly one piece; a single opening left over keeps the
// values its builder gave it.
#include <cstdint>

#include "model/storey_dir.h"
#include "model/wall_row_table.h"

// Rows 1..count of one table; dir says which cells hold the line and the
// ends (X rows: line Y1, from X1 to X2; Y rows: line X1, from Y1 to Y2).
// Writes only WallLength, OpeningFactor and EffectiveLength. A grid module
// other than 910, 940, 985 and 1000 mm leaves the table as it is. Each
// builder calls it once per table, after the rows' own lengths and opening
// factors are written and before they are reduced.
void MergeOpeningRuns(WallRowTable& rows, std::int32_t count, Direction dir,
                      std::int32_t gridModule);

