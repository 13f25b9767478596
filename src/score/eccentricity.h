#pragma once
// Per storey: the centre of rigidity of the wall lines, their torsional
// rigidity, the centre of gravity of the weight rectangles and the
// eccentricity ratios, with the gravity-centre table and the data the
// eccentricity plans and sheets draw from (dimension lines, mark positions).
// Positions are measured from the grid point of axes X0 and Y0, plan point
// (72, 1260); the eccentricity plans show the plan 306 units lower.
#include <string>

#include "model/project_data.h"

constexpr int kEccPlanShift = 306;

// Weight coefficient of a weight-rectangle kind 1..7; 0 for any other kind.
long double GravityWeightCoefficient(std::int32_t kind);
// The kind's text in the gravity-centre table; empty for any other kind.
std::string GravityKindText(std::int32_t kind);

// The calculation origins and the column extents of the building and of
// each storey, which lay out the drawings beside the results, and the copy
// of the plan those drawings show.
void CalcPlanExtents(Project& project);
// Line coordinates and stiffness moments of the storey, the stiffness in its
// rounded form, and the dimension lines of the rigidity plan.
void CalcRigidityCentreSheet(Project& project, StoreyNo storey);
// The centre of rigidity from the moments and its plan position.
void CalcRigidityCentre(Project& project, StoreyNo storey);
// Distances of the lines from the centre of rigidity, stiffness x distance
// squared and their sums, and the dimension lines of the torsion plan.
void CalcTorsionalRigidity(Project& project, StoreyNo storey);
// Centre of gravity, eccentric distances, elastic radii and ratios. The first
// storey's centre takes the second storey's weights as its step left them.
void CalcEccentricity(Project& project, StoreyNo storey);
// The gravity-centre table of the storey and the position of its mark. For a
// one-storey house the second storey's call leaves no second-storey result.
void FillGravityCentreTable(Project& project, StoreyNo storey);
