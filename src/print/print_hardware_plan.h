#pragma once
// The joint-hardware plan of a storey: its walls and, at every column with a
// notified joint, a square with the hardware class the N-value check gave it
// in X (above left) and in Y (below right), with the legend of the classes.
#include <array>
#include <string>

#include "model/storey_dir.h"

class Canvas;
struct PagePos;
struct PrintContext;
struct Project;

// How a hardware class shows on the plan and in its legend.
struct HardwareClassMark {
    std::string planLabel, legendCode, legendText;
    std::string legendSecondLine;  // on the legend row below, or empty
    int legendRow;                 // row of the legend lattice
    bool leader;                   // a leader line before the code
};
// Classes 1 .. 15 in order.
extern const std::array<HardwareClassMark, 15> kHardwareClassMarks;

// The sheet's body below the frame, on a page at `pos`.
void DrawHardwarePlan(Canvas& c, const PagePos& pos, const Project& project, StoreyNo storey);

// One print job: the frame and the body of the storey's plan.
void PrintHardwarePlan(PrintContext& context, StoreyNo storey);
