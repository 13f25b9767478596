#pragma once
// The framing elevation of one frame line, drawn from the stored column
// records: grid axes across the line, the three storey lines, and for each
// record on the line its column, wall head, panel, surveyed single-brace
// diagonal and Pw value. The second storey is the upper band, the first the
// lower band.
#include <string>

#include "model/results/nvalue_results.h"

class Canvas;

// `dir` is the direction of the frames: X for the lines of constant y (named
// "Y..通"), Y for the lines of constant x ("X..通"). `lineName` is the name
// as the line lists show it.
void DrawFramingElevation(Canvas& c, const NValueResults& n, Direction dir, const std::string& lineName);

// The paint-box x of a plan coordinate along a frame of the direction,
// 28 pixels a grid module: X frames put plan x 72 at 28, Y frames are
// mirrored so that plan y 1260 is at 28.
int ElevationX(Direction dir, long double planCoordinate);
