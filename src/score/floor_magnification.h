#pragma once
// Floor magnification of every floor-spec rectangle and the area-weighted
// average floor magnification of each storey.
#include <string>

class TextGrid;
struct Project;

// The magnification text of a floor or roof specification on a storey
// (1: first storey, 2: second storey) and of a horizontal-brace
// specification; nullptr where the tables hold no value.
const char* FloorSpecMagnification(int storey, int spec);
const char* BraceSpecMagnification(int subSpec);

// FloorMagRows_2F (two storeys; emptied for one) and FloorMagRows_1F with
// their counts. A rectangle whose
// codes have no value stops the run (the input check reports it first).
void BuildFloorMagnificationRows(Project& project);
// Grid 4 and AverageFloorMagnification_1F/_2F.
void CalcAverageFloorMagnification(Project& project, TextGrid& grid4);
