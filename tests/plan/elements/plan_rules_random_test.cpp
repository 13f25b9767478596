// Random sequences of stores, cuts and deletes as the editor makes them keep
// every list in order: records 1..count within the area and well formed, the
// rest empty, no two elements of a line overlapping, no two rectangles
// sharing area.
#include <gtest/gtest.h>

#include <random>

#include "plan/elements/column_overwrite.h"
#include "plan/elements/element_delete.h"
#include "plan/elements/element_store.h"
#include "plan/elements/rect_overlap.h"
#include "plan/elements/segment_overlap.h"
#include "plan_rules_support.h"
#include "platform/messages.h"

namespace {

using S = PlanSheet;

struct Editor {
    Project& p;
    std::mt19937 rng;

    // Builds a new distribution on each call, so the values depend only on rng; both bounds are
    // included, so Pick(0, 1) gives 0 or 1.
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // Grid points of a crowded corner of the plan, so elements meet often.
    int X() { return 72 + 36 * Pick(0, 10); }
    // X gives the eleven values 72, 108, ..., 432 and Y the eleven values 36, 72, ..., 396;
    // Pick(0, 10) = 10 gives x 432 and y 396.
    int Y() { return 36 + 36 * Pick(0, 10); }

    // Plans the cuts of a new horizontal or vertical segment against its line, applies them, then
    // stores the element in the list of the plan's direction, as a drag in the editor would.
    void EnterSegment(SegmentKind kind, StoreyNo storey, PlanTool tool) {
        // Mostly short elements, so that the lists fill up; now and then a long one.
        const int length = 36 * (Pick(0, 5) == 0 ? Pick(4, 10) : Pick(1, 2));
        std::array<std::int32_t, 4> s{};
        if (Pick(0, 1) == 0) {
            const int a = X(), y = Y();
            s = {a, y, a + length, y};
        } else {
            const int a = Y(), x = X();
            // A vertical element is given from its larger y down to the smaller, the order
            // WellFormed demands of Y records (y1 > y2).
            s = {x, a + length, x, a};
        }
        // The guard is a drag with the kind's own tool and no sheet; at scale 100 screen points
        // are plan points, so s goes in as it is.
        const auto plan = PlanSegmentOverlap(p, kind, storey, {S::None, true, tool}, s, 100);
        ASSERT_TRUE(plan);
        // An element that cannot be stored skips the whole step, so no cut is applied without the
        // store that follows it.
        if (!ElementCanBeStored(*plan)) return;
        // Nothing changes the project between planning and applying, so the plan is not stale and
        // applying must succeed.
        ASSERT_TRUE(ApplySegmentOverlap(p, *plan));
        WithSegmentLists(p, kind, storey, [&](auto& xs, auto& ys) {
            SegmentRecord n = plan->element;
            n.kind = Pick(1, 2);
            // The cuts have just cleared the new element's span on its line, so the store must
            // succeed.
            ASSERT_EQ(StoreElement(p, plan->direction == DIR_X ? xs : ys, n), StoreResult::Stored);
        });
    }

    // The check gets a random value from 1 to 3, while the stored record always carries 1; the
    // store happens only when the check allows it.
    void EnterColumn() {
        const int x = X(), y = Y();
        if (CheckColumnOverwrite(p, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Column}, x, y, Pick(1, 3)))
            StoreElement(p, p.ColumnLists[ST_1F], ColumnRecord{x, y, 1});
    }

    void EnterRect() {
        const int a = X(), b = X(), c = Y(), d = Y();
        if (a == b || c == d) return;
        // Corners are put in the order the rectangle lists keep: left, upper (larger y), right,
        // lower; a = 216, b = 108, c = 144, d = 288 gives {108, 288, 216, 144}.
        const std::array<std::int32_t, 4> s{std::min(a, b), std::max(c, d), std::max(a, b), std::min(c, d)};
        if (CheckRectOverlap(p, RL_FloorSpec, ST_1F, {S::FloorSpecs1F, true, PlanTool::FloorSpec}, s, 100, 0))
            StoreElement(p, RectsOf(p, RL_FloorSpec, ST_1F), RectRecord{s[0], s[1], s[2], s[3], Pick(1, 7), 12, 0});
    }

    // Without deletes the lists fill up to their capacities.
    void Step(bool deletes) {
        // Walls take two of the eight values, so they are entered twice as often as braces,
        // columns or rectangles.
        const int op = Pick(0, 7);
        // A delete drawn in the filling phase makes the step do nothing rather than draw again.
        if (!deletes && (op == 3 || op == 5 || op == 7)) return;
        switch (op) {
            case 0: case 1: EnterSegment(SegmentKind::Wall, ST_1F, PlanTool::Wall); break;
            case 2: EnterSegment(SegmentKind::Brace, ST_2F, PlanTool::Brace); break;
            case 3:
                DeleteSegmentsAt(p, SegmentKind::Wall, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Wall}, X(), Y());
                DeleteSegmentsAt(p, SegmentKind::Brace, ST_2F, {S::Framing2F, false, PlanTool::Brace}, X(), Y());
                break;
            case 4: EnterColumn(); break;
            case 5: DeleteColumnsAt(p, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Column}, X(), Y()); break;
            case 6: EnterRect(); break;
            case 7: DeleteRectsAt(p, RL_FloorSpec, ST_1F, {S::FloorSpecs1F, false, PlanTool::FloorSpec}, X(), Y()); break;
        }
    }
};

bool WellFormed(const SegmentRecord& r, Direction dir) {
    const bool shape = dir == DIR_X ? r.y1 == r.y2 && r.x1 < r.x2 : r.x1 == r.x2 && r.y1 > r.y2;
    return shape && InElementArea(r.x1, r.y1) && InElementArea(r.x2, r.y2);
}

// Records overlap only on the same line with a shared span of positive length; 144..216 and
// 216..288 give max 216 and min 216, which is not less, so touching ends do not count.
bool Overlap(const SegmentRecord& a, const SegmentRecord& b, Direction dir) {
    if (dir == DIR_X) return a.y1 == b.y1 && std::max(a.x1, b.x1) < std::min(a.x2, b.x2);
    return a.x1 == b.x1 && std::max(a.y2, b.y2) < std::min(a.y1, b.y1);
}

template <typename List>
void ExpectOrderedSegments(const List& list, Direction dir) {
    ASSERT_GE(list.Count, 0);
    ASSERT_LE(list.Count, List::kCapacity);
    EXPECT_EQ(list[0], SegmentRecord{});
    for (int i = 1; i <= List::kCapacity; ++i) {
        SegmentRecord r = list[i];
        EXPECT_TRUE(r.mark == 0 || r.mark == 1) << i;
        if (i > list.Count) {
            // A mark may stay behind in a slot past the count, since packing leaves marks where
            // they are; the rest of the record must be cleared.
            r.mark = 0;
            EXPECT_EQ(r, SegmentRecord{}) << i;
            continue;
        }
        ASSERT_TRUE(WellFormed(r, dir)) << i;
        for (int j = 1; j < i; ++j) ASSERT_FALSE(Overlap(list[j], r, dir)) << j << " and " << i;
    }
}

// Checks just the lists the Editor touches: 1F walls, 2F braces, 1F columns and 1F
// floor-specification rectangles.
void ExpectOrderedLists(const Project& p) {
    ExpectOrderedSegments(p.WallLists[SD_1F_X], DIR_X);
    ExpectOrderedSegments(p.WallLists[SD_1F_Y], DIR_Y);
    ExpectOrderedSegments(p.BraceLists[SD_2F_X], DIR_X);
    ExpectOrderedSegments(p.BraceLists[SD_2F_Y], DIR_Y);

    const ColumnList& cols = p.ColumnLists[ST_1F];
    // Columns are checked only for lying in the area and for an empty tail, not for sharing a
    // point.
    for (int i = 1; i <= ColumnList::kCapacity; ++i) {
        if (i <= cols.Count)
            EXPECT_TRUE(InElementArea(cols[i].x, cols[i].y)) << i;
        else
            EXPECT_EQ(cols[i], ColumnRecord{}) << i;
    }

    const RectList& rects = RectsOf(p, RL_FloorSpec, ST_1F);
    for (int i = 1; i <= RectList::kCapacity; ++i) {
        const RectRecord& r = rects[i];
        if (i > rects.Count) {
            EXPECT_EQ(r, RectRecord{}) << i;
            continue;
        }
        EXPECT_TRUE(r.x1 < r.x2 && r.y1 > r.y2 && InRectArea(r.x1, r.y1) && InRectArea(r.x2, r.y2)) << i;
        for (int j = 1; j < i; ++j) EXPECT_EQ(RectOverlapCases(rects[j], r), 0u) << j << " and " << i;
    }
}

// Six seeds of 3000 steps: the first 2000 only enter, to drive lists to their capacities; the last
// 1000 also delete.
TEST(PlanRulesRandom, SequencesKeepTheListsInOrder) {
    ScopedRecordingMessages boxes;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        auto p = EmptyPlanProject();
        Editor editor{*p, std::mt19937(seed)};
        bool filled = false;
        for (int step = 0; step < 3000; ++step) {
            const std::uint64_t revision = p->PlanRevision;
            editor.Step(step >= 2000);
            // A broken list stops this seed at once, and the message names the seed and step to
            // replay.
            ASSERT_NO_FATAL_FAILURE(ExpectOrderedLists(*p)) << "seed " << seed << " step " << step;
            // A step may leave the revision or advance it, never lower it.
            ASSERT_GE(p->PlanRevision, revision);
            // Reaching 50 in either 2F brace list shows that a list was pushed to its capacity, so
            // the path where ElementCanBeStored refuses was taken.
            filled = filled || p->BraceLists[SD_2F_X].Count == 50 || p->BraceLists[SD_2F_Y].Count == 50;
        }
        EXPECT_TRUE(filled) << seed;
    }
}

}  // namespace
