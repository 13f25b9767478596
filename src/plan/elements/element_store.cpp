/*
 * Every StoreElement overload funnels into Append. Append checks the area test, then the list's
 * room, then writes slot count + 1 through a field writer and raises both the count and the plan
 * revision. The writers decide which fields a slot receives, so segments, footing stones and
 * columns keep their other fields.
 */
#include "plan/elements/element_store.h"

#include "plan/elements/element_lists.h"
#include "platform/numbers.h"

namespace {

template <typename List, typename Record, typename Write>
StoreResult Append(Project& project, List& list, const Record& record, bool fits, Write write) {
    // The range check comes before the fullness check, so a point off the area reports OutOfRange
    // even when the list is full.
    if (!fits) return StoreResult::OutOfRange;
    // A negative count is treated as full, so the slot written is always one of 1..capacity.
    if (list.Count < 0 || list.Count >= List::kCapacity) return StoreResult::ListFull;
    write(list[list.Count + 1], record);
    ++list.Count;
    ++project.PlanRevision;
    return StoreResult::Stored;
}

template <typename List>
StoreResult StoreSegment(Project& project, List& list, const SegmentRecord& r) {
    return Append(project, list, r, InElementArea(r.x1, r.y1) && InElementArea(r.x2, r.y2),
                  [](SegmentRecord& slot, const SegmentRecord& s) {
                      slot.x1 = s.x1, slot.y1 = s.y1, slot.x2 = s.x2, slot.y2 = s.y2;
                      slot.kind = s.kind, slot.grade = s.grade;
                  });
}

bool ReadsAsElementPoint(const std::string& x, const std::string& y) {
    std::int32_t px = 0, py = 0;
    // A text that does not read as an integer fails here, so such a name is never stored.
    return TryStrToInt(x, px) && TryStrToInt(y, py) && InElementArea(px, py);
}

}  // namespace

StoreResult StoreElement(Project& project, SegmentList100& list, const SegmentRecord& record) {
    return StoreSegment(project, list, record);
}

StoreResult StoreElement(Project& project, SegmentList50& list, const SegmentRecord& record) {
    return StoreSegment(project, list, record);
}

StoreResult StoreElement(Project& project, FootingStoneListType& list, const SegmentRecord& stone) {
    return Append(project, list, stone, InElementArea(stone.x1, stone.y1),
                  [](SegmentRecord& slot, const SegmentRecord& s) { slot.x1 = s.x1, slot.y1 = s.y1; });
}

StoreResult StoreElement(Project& project, ColumnList& list, const ColumnRecord& record) {
    return Append(project, list, record, InElementArea(record.x, record.y),
                  [](ColumnRecord& slot, const ColumnRecord& c) {
                      slot.x = c.x, slot.y = c.y, slot.jointType = c.jointType;
                  });
}

StoreResult StoreElement(Project& project, RoomNameList& list, const RoomNameRecord& record) {
    return Append(project, list, record, ReadsAsElementPoint(record.x, record.y),
                  [](RoomNameRecord& slot, const RoomNameRecord& r) { slot = r; });
}

StoreResult StoreElement(Project& project, RectList& list, const RectRecord& record) {
    // Both corners are checked against the wider rectangle area, not the element area.
    return Append(project, list, record, InRectArea(record.x1, record.y1) && InRectArea(record.x2, record.y2),
                  [](RectRecord& slot, const RectRecord& r) { slot = r; });
}
