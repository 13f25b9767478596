/*
 * Right-click deletion shared by every element list. DeleteHits marks the counted slots, clears
 * and uncounts each hit, then CloseGaps shifts the survivors down. All of this runs inside
 * ChangeLists, so the plan revision rises only when a list really changed. Each public delete
 * first checks its sheet and tool against the EditorGuard, then passes in a hit test, a field
 * mover and a vacater that fit the fields its list uses.
 */
#include "plan/elements/element_delete.h"

#include "plan/elements/element_compaction.h"
#include "platform/numbers.h"

namespace {

// Clears every record 1..count that `hit` selects (through `vacate`, which
// also empties the slots the closing-up leaves), lowers the count by one for
// each and closes the gaps, moving records through `move`.
template <typename List, typename Hit, typename Move, typename Vacate>
void DeleteHits(Project& project, List& list, Hit hit, Move move, Vacate vacate) {
    ChangeLists(project, [&] {
        // held is taken from the count before any deletion, and the loop reads held rather than
        // list.Count, so lowering the count does not shorten the scan.
        std::vector<bool> held = CountedSlots(list);
        for (int i = 1; i < int(held.size()); ++i) {
            if (!held[i] || !hit(list[i])) continue;
            vacate(list[i]);
            held[i] = false;
            --list.Count;
        }
        CloseGaps(list, std::move(held), move, vacate);
    }, list);
}

// The value that each cleared or vacated segment slot takes.
void VacateSegment(SegmentRecord& r) { r = SegmentRecord{0, 0, 0, 0, 0, 0, 1}; }

template <typename T>
void Copy(T& to, const T& from) {
    to = from;
}

bool InWindow(const RoomNameRecord& r, std::int32_t px, std::int32_t py) {
    std::int32_t x = 0, y = 0;
    if (!TryStrToInt(r.x, x) || !TryStrToInt(r.y, y)) return false;
    // The differences are taken in long long so that far-off coordinates cannot overflow. For
    // example, a name at (100, 200) is hit by a click at (108, 192) but not by one at (109, 200).
    const long long dx = (long long)px - x, dy = (long long)py - y;
    return dx >= -8 && dx <= 8 && dy >= -8 && dy <= 8;
}

}  // namespace

bool DeleteSegmentsAt(Project& project, SegmentKind kind, StoreyNo storey, const EditorGuard& guard,
                      std::int32_t px, std::int32_t py) {
    if (!SegmentDeleteActs(kind, storey, guard)) return false;
    WithSegmentLists(project, kind, storey, [&](auto& xList, auto& yList) {
        // X-direction segments are hit when the click lies on their y line between x1 and x2. For
        // example, y1 = 300 with x 100..200 is hit at (150, 300).
        DeleteHits(project, xList, [&](const SegmentRecord& r) { return r.y1 == py && r.x1 <= px && px <= r.x2; },
                   Copy<SegmentRecord>, VacateSegment);
        // Y-direction segments are stored with y2 at or below y1, so the span test reads y2 first.
        DeleteHits(project, yList, [&](const SegmentRecord& r) { return r.x1 == px && r.y2 <= py && py <= r.y1; },
                   Copy<SegmentRecord>, VacateSegment);
    });
    return true;
}

bool DeleteColumnsAt(Project& project, StoreyNo storey, const EditorGuard& guard, std::int32_t px,
                     std::int32_t py) {
    if (guard.sheet != ColumnsAndWallsSheetOf(storey) || guard.tool != PlanTool::Column) return false;
    DeleteHits(project, project.ColumnLists[storey], [&](const ColumnRecord& c) { return c.x == px && c.y == py; },
               [](ColumnRecord& to, const ColumnRecord& from) {
                   to.x = from.x, to.y = from.y, to.jointType = from.jointType;
               },
               [](ColumnRecord& c) { c.x = c.y = c.jointType = 0; });
    return true;
}

bool DeleteFootingStonesAt(Project& project, const EditorGuard& guard, std::int32_t px, std::int32_t py) {
    if (guard.sheet != PlanSheet::Foundations || guard.tool != PlanTool::FootingStone) return false;
    DeleteHits(project, project.FootingStoneList, [&](const SegmentRecord& s) { return s.x1 == px && s.y1 == py; },
               [](SegmentRecord& to, const SegmentRecord& from) { to.x1 = from.x1, to.y1 = from.y1; },
               [](SegmentRecord& s) { s.x1 = s.y1 = 0; });
    return true;
}

bool DeleteRoomNamesAt(Project& project, StoreyNo storey, const EditorGuard& guard, std::int32_t px,
                       std::int32_t py) {
    if (guard.sheet != ColumnsAndWallsSheetOf(storey) || guard.tool != PlanTool::RoomName) return false;
    DeleteHits(project, project.RoomNameLists[storey], [&](const RoomNameRecord& r) { return InWindow(r, px, py); },
               Copy<RoomNameRecord>, [](RoomNameRecord& r) { r = {"0", "0", ""}; });
    return true;
}

bool DeleteRectsAt(Project& project, RectLayer layer, StoreyNo storey, const EditorGuard& guard,
                   std::int32_t px, std::int32_t py) {
    // A drag under way, or the wrong sheet or tool, leaves the layer untouched. The delete still
    // returns true.
    if (guard.dragging || !RectLayerActs(layer, storey, guard)) return true;
    // The required-area and gravity layers use no specification fields.
    const bool kindOnly = layer == RL_RequiredArea || layer == RL_Gravity;
    const auto move = [kindOnly](RectRecord& to, const RectRecord& from) {
        to.x1 = from.x1, to.y1 = from.y1, to.x2 = from.x2, to.y2 = from.y2, to.kind = from.kind;
        if (!kindOnly) to.spec = from.spec, to.subSpec = from.subSpec;
    };
    // Vacating moves the fields of a default RectRecord, so a kind-only layer clears only its
    // corners and kind and leaves the spec fields in the slot.
    DeleteHits(project, RectsOf(project, layer, storey),
               [&](const RectRecord& r) { return r.x1 <= px && px <= r.x2 && r.y2 <= py && py <= r.y1; }, move,
               [&](RectRecord& r) { move(r, RectRecord{}); });
    return true;
}
