/*
 * Works out, then makes, the cuts a new segment element causes in the stored list of its own
 * direction. Each stored record is seen as a Span along its grid line. The case passes run in a
 * fixed order over a working copy and record one SegmentChange per match. Applying checks that the
 * revision is unchanged, writes each change after its box, packs both lists, and only then appends
 * the split-off parts.
 */
#include "plan/elements/segment_overlap.h"

#include "plan/elements/element_compaction.h"
#include "platform/messages.h"

namespace {

// A segment seen along its grid line: a1 at its start, a2 at its end, a1 < a2
// for a well-formed element. An X element runs along x; a Y element runs from
// the larger y to the smaller, so it is measured along -y.
struct Span {
    // line is the fixed coordinate: y for an X element, x for a Y element.
    std::int32_t line, a1, a2;
};

Span SpanOf(const SegmentRecord& r, Direction dir) {
    // Negating y makes a well-formed Y element ascend: y1 = 500, y2 = 200 gives a1 = -500 < a2 =
    // -200.
    return dir == DIR_X ? Span{r.y1, r.x1, r.x2} : Span{r.x1, -r.y1, -r.y2};
}

// Undoes SpanOf's negation, so a Y start a writes y1 = -a.
void SetStart(SegmentRecord& r, Direction dir, std::int32_t a) {
    if (dir == DIR_X) r.x1 = a;
    else r.y1 = -a;
}

void SetEnd(SegmentRecord& r, Direction dir, std::int32_t a) {
    if (dir == DIR_X) r.x2 = a;
    else r.y2 = -a;
}

// Each case names where the stored span s lies against the new span n; an end that only touches n
// matches no case, so it is not cut.
enum class Case { StartInside, EndInside, SameStart, SameEnd, Contains, Within };

// The cases in the order their passes run (and their boxes show) per direction.
constexpr std::array<Case, 6> kOrderX{Case::StartInside, Case::EndInside, Case::SameStart,
                                      Case::SameEnd, Case::Contains, Case::Within};
// For Y elements the first two passes are swapped, which changes the order of the boxes.
constexpr std::array<Case, 6> kOrderY{Case::EndInside, Case::StartInside, Case::SameStart,
                                      Case::SameEnd, Case::Contains, Case::Within};

bool Holds(Case c, const Span& s, const Span& n) {
    if (s.line != n.line) return false;
    switch (c) {
        case Case::StartInside: return s.a1 > n.a1 && s.a1 < n.a2 && s.a2 > n.a2;
        case Case::EndInside: return s.a1 < n.a1 && s.a2 > n.a1 && s.a2 < n.a2;
        case Case::SameStart: return s.a1 == n.a1 && s.a2 > n.a1 && s.a2 > n.a2;
        case Case::SameEnd: return s.a1 < n.a1 && s.a2 > n.a1 && s.a2 == n.a2;
        case Case::Contains: return s.a1 < n.a1 && s.a2 > n.a1 && s.a2 > n.a2;
        case Case::Within: return s.a1 >= n.a1 && s.a2 <= n.a2;
    }
    return false;
}

// The change a case makes to the stored record s (a working copy).
SegmentChange Change(Case c, std::int32_t record, SegmentRecord& s, Direction dir, const Span& n) {
    SegmentChange change{record, false, {}, std::nullopt, kOverlapCutMessage};
    switch (c) {
        case Case::StartInside:
        // The stored start moves to the new end: s 300..900 against n 100..500 becomes 500..900.
        case Case::SameStart: SetStart(s, dir, n.a2); break;
        case Case::EndInside:
        case Case::SameEnd: SetEnd(s, dir, n.a1); break;
        case Case::Contains: {
            // The split-off part copies kind and grade, with its seventh field zero; for s
            // 100..900 and n 300..500 it is 500..900 and s becomes 100..300.
            SegmentRecord beyond{s.x1, s.y1, s.x2, s.y2, s.kind, s.grade, 0};
            SetStart(beyond, dir, n.a2);
            change.addedPart = beyond;
            SetEnd(s, dir, n.a1);
            break;
        }
        case Case::Within:
            change.removed = true;
            change.message = kOverlapRemoveMessage;
            // A covered record is emptied in the working copy and gets the remove message instead.
            s = SegmentRecord{};
            break;
    }
    change.after = s;
    return change;
}

// The new element's direction, or none for a point or a slanting element.
std::optional<Direction> ElementDirection(const SegmentRecord& n) {
    if (n.y1 == n.y2 && n.x1 < n.x2) return DIR_X;
    if (n.x1 == n.x2 && n.y1 > n.y2) return DIR_Y;
    return std::nullopt;
}

void WriteSixFields(SegmentRecord& slot, const SegmentRecord& r) {
    // The seventh field is left as it is, so a slot keeps its mark through packing.
    slot.x1 = r.x1, slot.y1 = r.y1, slot.x2 = r.x2, slot.y2 = r.y2, slot.kind = r.kind, slot.grade = r.grade;
}

// Packing moves and empties the six element fields; a mark stays with its slot.
void PackList(auto& list, std::vector<bool> held) {
    CloseGaps(list, std::move(held), WriteSixFields, [](SegmentRecord& r) { WriteSixFields(r, {}); });
}

}  // namespace

std::optional<SegmentOverlapPlan> PlanSegmentOverlap(const Project& project, SegmentKind kind, StoreyNo storey,
                                                     const EditorGuard& guard,
                                                     const std::array<std::int32_t, 4>& currentSegment,
                                                     std::int32_t planScale) {
    // Without a drag, or with a tool that does not enter this kind, there is no plan at all.
    if (!guard.dragging || !ToolEnters(kind, guard.tool)) return std::nullopt;
    SegmentOverlapPlan plan;
    plan.kind = kind;
    plan.storey = storey;
    plan.revision = project.PlanRevision;
    plan.element = {ScreenToPlanX(currentSegment[0], planScale), ScreenToPlanY(currentSegment[1], planScale),
                    ScreenToPlanX(currentSegment[2], planScale), ScreenToPlanY(currentSegment[3], planScale)};
    const std::optional<Direction> dir = ElementDirection(plan.element);
    // A point or slanting element still picks a list (equal y gives X), so the plan carries that
    // list's capacity; ElementCanBeStored then refuses it.
    plan.direction = dir.value_or(plan.element.y1 == plan.element.y2 ? DIR_X : DIR_Y);
    WithSegmentLists(project, kind, storey, [&](const auto& xList, const auto& yList) {
        const auto& list = plan.direction == DIR_X ? xList : yList;
        plan.capacity = list.kCapacity;
        plan.countAfter = list.Count;
        // With no direction, nothing is cut and countAfter stays the current count.
        if (!dir) return;
        const Span n = SpanOf(plan.element, *dir);
        // Slots are numbered from 1, so index 0 of held and work is never used.
        const std::vector<bool> held = CountedSlots(list);
        std::vector<SegmentRecord> work(held.size());
        for (std::size_t i = 1; i < held.size(); ++i)
            if (held[i]) work[i] = list[int(i)];
        // Passes read the working copy, so a record cut by an earlier pass is tested in its cut
        // form by later ones.
        for (Case c : *dir == DIR_X ? kOrderX : kOrderY) {
            for (std::size_t i = 1; i < held.size(); ++i) {
                if (!held[i] || !Holds(c, SpanOf(work[i], *dir), n)) continue;
                SegmentChange change = Change(c, std::int32_t(i), work[i], *dir, n);
                // A removal counts −1, a split +1 and a cut 0: a count of 10 with one of each is
                // 10.
                plan.countAfter += change.removed ? -1 : change.addedPart ? 1 : 0;
                plan.changes.push_back(std::move(change));
            }
        }
    });
    return plan;
}

// The strict < leaves room for the new element itself.
bool ElementCanBeStored(const SegmentOverlapPlan& plan) {
    const SegmentRecord& n = plan.element;
    return ElementDirection(n) && InElementArea(n.x1, n.y1) && InElementArea(n.x2, n.y2) &&
           plan.countAfter < plan.capacity;
}

bool ApplySegmentOverlap(Project& project, const SegmentOverlapPlan& plan) {
    // A changed revision means the recorded slot numbers may no longer name the same records.
    if (plan.revision != project.PlanRevision || plan.countAfter > plan.capacity) return false;
    WithSegmentLists(project, plan.kind, plan.storey, [&](auto& xList, auto& yList) {
        auto& list = plan.direction == DIR_X ? xList : yList;
        ChangeLists(project, [&] {
            std::vector<bool> held = CountedSlots(list);
            for (const SegmentChange& change : plan.changes) {
                // Each box shows before its change is written.
                ShowMessage(change.message);
                WriteSixFields(list[change.record], change.after);
                if (change.removed) {
                    // The slot was already emptied by writing after; dropping it from held lets
                    // packing close the gap.
                    held[change.record] = false;
                    --list.Count;
                }
            }
            PackList(list, std::move(held));
            auto& other = plan.direction == DIR_X ? yList : xList;
            PackList(other, CountedSlots(other));
            for (const SegmentChange& change : plan.changes) {
                if (!change.addedPart) continue;
                // After packing, records fill slots 1..Count, so the first free slot is Count + 1.
                WriteSixFields(list[list.Count + 1], *change.addedPart);
                ++list.Count;
            }
        }, xList, yList);
    });
    return true;
}
