#pragma once
// Storing a new element: it becomes record count + 1 of its list.
#include "model/project_data.h"

enum class StoreResult { Stored, ListFull, OutOfRange };

// Appends the record as record count + 1, raises the count and advances the
// plan revision. A full list or a point outside the list's area (elements x
// 72..828 by y 36..1260, both ends of a segment; rectangles 36..828 by
// 36..1296, all four edges; room names by their x and y texts, which must read
// as integers) stores nothing and says why; the editor shows its limit
// messages. Only the fields the list uses are written: a segment's mark, a
// footing stone's other fields and a column's three further integers stay with
// their slot.
StoreResult StoreElement(Project& project, SegmentList100& list, const SegmentRecord& record);
StoreResult StoreElement(Project& project, SegmentList50& list, const SegmentRecord& record);
StoreResult StoreElement(Project& project, FootingStoneListType& list, const SegmentRecord& stone);
StoreResult StoreElement(Project& project, ColumnList& list, const ColumnRecord& record);
StoreResult StoreElement(Project& project, RoomNameList& list, const RoomNameRecord& record);
StoreResult StoreElement(Project& project, RectList& list, const RectRecord& record);
