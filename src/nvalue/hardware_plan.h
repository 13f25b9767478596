#pragma once
// The joint-hardware plan of a storey at 100 % plan scale (drawing
// coordinates are plan pixels): the grid with its axis labels, dots, title
// and legend, then the storey's walls and, at every column with a hardware
// entry, a square with the label of its hardware class.
#include "model/storey_dir.h"

class Canvas;
struct Project;

// The grid, labels, title and legend. `scrollPosition` is the vertical
// position of the plan's scroll box: a second row of X labels follows the
// visible top.
void DrawHardwarePlanFrame(Canvas& c, StoreyNo storey, int scrollPosition);
// The walls of the storey, as the N values were computed from them, and the
// entries of its X and Y hardware tables.
void DrawHardwarePlan(Canvas& c, const Project& p, StoreyNo storey);
