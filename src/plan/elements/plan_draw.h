#pragma once
// Drawing of the plan elements on the plan canvas. Every function reads the
// project and draws; none writes anything. `scale` is the display scale in
// per cent: at 100 plan coordinates are drawn as they are, at 200 doubled
// (only coordinates double: pen widths, offsets and fonts stay as at 100 %
// unless an element draws otherwise); any other scale draws nothing.
//
// Every drawer sets the pen (mode copy), brush and font it uses before each
// stroke, so none depends on what was drawn before it.
#include "model/project_data.h"
#include "plan/elements/element_lists.h"
#include "plan/elements/segment_kind.h"

class Canvas;

// One record of a segment list. The storey matters only where the two
// storeys draw differently (second-storey full openings in X at 200 %).
void DrawWallSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r);
void DrawOpeningSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r);
void DrawExteriorWallSpecSegment(Canvas& c, int scale, StoreyNo storey, Direction dir,
                                 const SegmentRecord& r);
void DrawPartitionWallSpecSegment(Canvas& c, int scale, StoreyNo storey, Direction dir,
                                  const SegmentRecord& r);
void DrawBraceSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r);
void DrawClayWallSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r);
void DrawDamperSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r);
void DrawFoundationSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r);
void DrawGableWallSegment(Canvas& c, int scale, StoreyNo storey, Direction dir, const SegmentRecord& r);

// Entries 1 to count of the kind's list of the storey and direction, as
// stored; the count is read once. Foundations exist on the first storey
// only; a storey other than the two draws nothing.
void DrawSegments(Canvas& c, const Project& p, int scale, SegmentKind kind, StoreyNo storey,
                  Direction dir);

// The point lists of a storey: columns with their joint-type label, room
// names, and (first storey only) footing stones.
void DrawColumns(Canvas& c, const Project& p, int scale, StoreyNo storey);
void DrawRoomNames(Canvas& c, const Project& p, int scale, StoreyNo storey);
void DrawFootingStones(Canvas& c, const Project& p, int scale);

// The rectangles of a layer: inside frames of width 4 filled with the
// button-face colour, each with its label.
void DrawRects(Canvas& c, const Project& p, int scale, RectLayer layer, StoreyNo storey);

// The storey's walls, openings and columns as a grey and silver outline
// beneath a sheet's own elements. The second-storey outline is drawn only
// while a second-storey sheet is shown.
void DrawReferenceOutline(Canvas& c, const Project& p, int scale, StoreyNo storey, PlanSheet sheet);

// Everything of a plan sheet that is drawn after the grid, in the sheet's
// order; None draws nothing.
void DrawPlanSheet(Canvas& c, const Project& p, PlanSheet sheet, int scale);
