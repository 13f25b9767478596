#pragma once
// What a new segment element does to the stored elements of its kind and
// storey that it overlaps on its grid line: it cuts them back, splits one that
// reaches past it on both sides, or removes one that it covers, each with a
// message box. Planning lists the changes without making them, so the editor
// can first see whether the new element will be stored at all.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "plan/elements/element_lists.h"

inline const std::string kOverlapCutMessage = "入力が重複しています。\r重複部分をカットします！";
inline const std::string kOverlapRemoveMessage = "入力が重複しています！\r既入力部分をカットします！";

// One stored record that the new element changes.
struct SegmentChange {
    std::int32_t record = 0;  // record number 1..count before the change
    bool removed = false;
    SegmentRecord after;      // the record as it reads after the change (when not removed)
    // The part of a split record beyond the new element; it is added at the
    // end of the list, with the kind and grade of the record.
    std::optional<SegmentRecord> addedPart;
    std::string message;
};

struct SegmentOverlapPlan {
    SegmentKind kind = SegmentKind::Wall;
    StoreyNo storey = ST_1F;
    Direction direction = DIR_X;  // the list of the new element
    SegmentRecord element;        // the new element in plan coordinates
    std::vector<SegmentChange> changes;  // in the order of their message boxes
    std::int32_t countAfter = 0;  // that list's count once the changes are made
    std::int32_t capacity = 0;
    std::uint64_t revision = 0;   // the plan revision the changes were worked out on
};

// Works out what the new element (CurrentSegment: x1, y1, x2, y2 in screen
// pixels at planScale, an X element with y1 = y2 and x1 < x2 or a Y element
// with x1 = x2 and y1 > y2) would change in the lists of its kind and storey.
// Changes nothing. Gives nothing unless a drag is under way with the kind's
// tool down. Kind and grade play no part: every record of the list is cut.
std::optional<SegmentOverlapPlan> PlanSegmentOverlap(const Project& project, SegmentKind kind, StoreyNo storey,
                                                     const EditorGuard& guard,
                                                     const std::array<std::int32_t, 4>& currentSegment,
                                                     std::int32_t planScale);

// Whether the editor can store the new element once the plan is applied: it
// is an X or a Y element within the element area, and its list has room after
// the changes. Otherwise the editor leaves the plan unapplied.
bool ElementCanBeStored(const SegmentOverlapPlan& plan);

// Makes the planned changes, each right after its message box, closes the
// gaps of both lists of the kind and storey, adds the parts beyond split
// records and advances the plan revision. Refuses (false, nothing changed, no
// box) a plan worked out on lists that have changed since, or whose added
// parts would not fit.
bool ApplySegmentOverlap(Project& project, const SegmentOverlapPlan& plan);
