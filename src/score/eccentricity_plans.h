#pragma once
// The eccentricity plans of a storey, drawn from what the calculation stored:
// the rigidity plan (walls, line coordinates and stiffness products, the
// dimension lines from the origin axes), the torsion plan (walls, distances
// from the centre of rigidity and stiffness x distance squared, the marks of
// both centres, the dimension lines from the centre of rigidity) and the
// gravity-centre plan (the weight rectangles with their centroid dimension
// lines). The plan is shown 306 units lower than on the input plan; its
// origin is (72, 1566). Only the score window draws these; the printed
// rigidity-centre and torsion sheets lay the same results out on their own
// (print/print_score_plans.cpp). Walls, openings and rectangles are those of
// the plan the results were calculated from (ResultWalls and its siblings),
// so a plan and its numbers belong together until the next run. Nothing here
// computes or writes result data.
#include "model/project_data.h"

class Canvas;

enum class EccPlan { Rigidity, Torsion, Gravity };

// Size of the paint box each plan is laid out for.
constexpr int kEccPlanHeight = 1640;
constexpr int EccPlanWidth(EccPlan plan) { return plan == EccPlan::Gravity ? 925 : 1260; }

// The blue module grid with its half-module points and, on the rigidity and
// torsion plans, the empty frames and headings of the two side tables. The
// same for both storeys; the table frames are filled with the brush in force.
void DrawEccPlanBackground(Canvas& canvas, EccPlan plan);
// The storey's walls (filled bars) and openings (lines with their ticks).
void DrawWallsOpenings(Canvas& canvas, const Project& project, StoreyNo storey);
// The side tables and dimension lines of the rigidity plan.
void DrawRigiditySideTables(Canvas& canvas, const Project& project, StoreyNo storey);
// The mark "剛" at the centre of rigidity, when the storey has one.
void DrawRigidityCentreMark(Canvas& canvas, const Project& project, StoreyNo storey);
// The side tables and dimension lines of the torsion plan.
void DrawTorsionSideTables(Canvas& canvas, const Project& project, StoreyNo storey);
// The mark "重" at the centre of gravity, when the storey has one.
void DrawGravityCentreMark(Canvas& canvas, const Project& project, StoreyNo storey);
// The weight rectangles with their labels and centroid dimension lines.
void DrawGravityRects(Canvas& canvas, const Project& project, StoreyNo storey);

// One whole plan as the score window shows it: background first, then the
// storey's drawing in the order the parts overlap.
void DrawEccPlan(Canvas& canvas, const Project& project, StoreyNo storey, EccPlan plan);
