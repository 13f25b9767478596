#pragma once
// The 25 weight parts of the Art. 88 method: their labels, unit weights
// (kN/m²) and areas (m²).
#include <array>

struct Project;

constexpr int kWeightPartCount = 25;
// Label of part 1..25 as the self-weight grid shows it.
const char* WeightPartLabel(int part);

// Unit weights from the general items, roof angles and the snow case. A part
// weight that cannot be read gives its parts 0 (the input check reports it).
void CalcPartUnitWeights(Project& project);
// Areas from the roof, floor and load rectangles, the walls, gable walls,
// heights and eave overhangs.
void CalcPartAreas(Project& project);
