#pragma once
// Plan geometry no calculation can take: what the editor never makes, and a
// wall and an opening on one piece of a line, which it does make (an opening
// drawn over a wall leaves the wall whole, and the wall rows would count
// both); and the grid positions the input check's memo names elements by.
#include <string>
#include <vector>

struct Project;
struct RectRecord;

// Plan units to grid positions counted from the plan's left and bottom edges.
long double XPosition(long double x);
long double YPosition(long double y);
// "X0,Y0-X4,Y3": the corners of a rectangle in grid positions, with at most
// two decimals ("X0.78" for a corner off the grid).
std::string RectPositions(const RectRecord& r);

// One line per rectangle without width or height in any layer, per segment
// element without length, per two elements of one list that overlap on their
// line and per wall and opening of one storey and direction that overlap,
// and per rectangle that shares area with an earlier one of its layer (a
// loft storage weight rectangle may lie over any, an underfloor storage load
// rectangle over a room's), over the
// storeys of the house (none for a storey count other than 1 or 2, which the
// completeness check names). Ends or edges merely touching are no overlap.
// A segment with a coordinate 0 lies off the plan (the editor's mark for an
// end beyond the grid, as on a gable wall begun below the lowest grid line)
// and is not judged.
std::vector<std::string> PlanGeometryFaults(const Project& project);
