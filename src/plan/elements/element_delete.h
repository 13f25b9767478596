#pragma once
// Deleting with a right click: every element of the tool's kind and storey
// under the clicked point goes, and the list closes up in entry order. Each
// delete takes the point in plan coordinates and gives whether the plan is to
// be repainted. Only records 1..count are looked at, so a count never drops
// below the records it holds.
#include <cstdint>

#include "model/project_data.h"
#include "plan/elements/element_lists.h"

// Segments of both lists through the point, ends included. A cleared record
// and every slot the closing-up vacates get mark 1; a moved record keeps its
// mark. Acts (and repaints) only on the kind's sheet with its tool down.
bool DeleteSegmentsAt(Project& project, SegmentKind kind, StoreyNo storey, const EditorGuard& guard,
                      std::int32_t px, std::int32_t py);
// Columns exactly at the point (x, y and joint type; the three further
// integers stay with their slot). The storey's column and wall sheet with the
// column tool.
bool DeleteColumnsAt(Project& project, StoreyNo storey, const EditorGuard& guard, std::int32_t px,
                     std::int32_t py);
// First-storey footing stones exactly at the point (x1 and y1 only). The
// foundation sheet with the footing-stone tool.
bool DeleteFootingStonesAt(Project& project, const EditorGuard& guard, std::int32_t px, std::int32_t py);
// Room names within 8 plan pixels of the point either way; a name whose x or
// y text is not an integer is never hit. The storey's column and wall sheet
// with the room-name tool.
bool DeleteRoomNamesAt(Project& project, StoreyNo storey, const EditorGuard& guard, std::int32_t px,
                       std::int32_t py);
// Rectangles of the layer containing the point, edges included: acts only
// with no drag under way on the layer's sheet with its tool down, and always
// repaints. The required-area and gravity layers clear and move the fields
// they use (corners and kind), the others whole records.
bool DeleteRectsAt(Project& project, RectLayer layer, StoreyNo storey, const EditorGuard& guard,
                   std::int32_t px, std::int32_t py);
