#pragma once
// Storey load-deformation curves: each frame line's skeleton curve corrected
// for torsion with its factor alpha, summed over the frame lines of the
// direction; shown in Limit.LoadDeformationCurves of the storey. A run
// without damping devices keeps the storey strengths at 1/120 and 1/30 rad.
#include <array>

#include "model/storey_dir.h"

struct Project;

// Rebuilds the frame-line and storey-curve tables, counters and grid of the
// storey. For a one-storey house the first storey's call also shows the
// second storey as a storey without frame lines.
void CalcStoreyLoadDeformation(Project& project, StoreyNo storey);

// The torsion-corrected strengths of a frame line with the skeleton
// strengths q (1/200 .. 1/15) and the sixth point q6, for a factor alpha read
// back from its "0.00" text (not 1, not 0).
std::array<long double, 5> TorsionCorrected(const std::array<long double, 5>& q, long double q6, long double alpha);

// Whether the last storey-curve row of the storey and direction is a curve
// (its frame-line cell reads as a number above -1).
bool HasStoreyCurve(const Project& project, StoreyNo storey, Direction dir);

// The storey strengths Q_1 .. Q_5 of a storey and direction: cells 8..12 of
// the last storey-curve row, zero without frame lines; "--" reads as undefined.
std::array<long double, 5> StoreyCurve(const Project& project, StoreyNo storey, Direction dir);
