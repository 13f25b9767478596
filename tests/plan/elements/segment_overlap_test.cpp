// The cut rules of a new segment element against the stored ones of its line.
#include "plan/elements/segment_overlap.h"

#include <gtest/gtest.h>

#include "plan/elements/element_store.h"
#include "plan_rules_support.h"
#include "platform/messages.h"

namespace {

using S = PlanSheet;

// One M1 box per stored element that is cut, one M2 box per stored element removed whole.
const std::string M1 = kOverlapCutMessage;
const std::string M2 = kOverlapRemoveMessage;
// A drag with the wall tool on the first-storey columns-and-walls sheet, which planning needs.
const EditorGuard kWallDrag{S::ColumnsAndWalls1F, true, PlanTool::Wall};

// Each case fills both first-storey wall lists, drags screen at scale, and expects the boxes, the
// record numbers the plan changes and the records held afterwards.
struct CutCase {
    const char* name;
    std::vector<SegmentRecord> storedX, storedY;
    std::array<std::int32_t, 4> screen;  // CurrentSegment
    std::int32_t scale;
    std::vector<std::string> boxes;
    std::vector<std::int32_t> changedRecords;  // in box order
    std::vector<SegmentRecord> afterX, afterY;
};

class SegmentCutTest : public ::testing::TestWithParam<CutCase> {};

// Planning must leave the lists and the screen as they were; only applying shows boxes and changes
// the lists.
TEST_P(SegmentCutTest, CutsTheStoredElementsOfTheLine) {
    const CutCase& c = GetParam();
    auto p = EmptyPlanProject();
    SegmentList100& xs = p->WallLists[SD_1F_X];
    SegmentList100& ys = p->WallLists[SD_1F_Y];
    Fill(xs, c.storedX);
    Fill(ys, c.storedY);
    // Copies taken before planning, to show that planning changes neither list.
    const SegmentList100 xBefore = xs, yBefore = ys;
    ScopedRecordingMessages boxes;

    const auto plan = PlanSegmentOverlap(*p, SegmentKind::Wall, ST_1F, kWallDrag, c.screen, c.scale);
    ASSERT_TRUE(plan);
    EXPECT_EQ(xs, xBefore);
    EXPECT_EQ(ys, yBefore);
    EXPECT_TRUE(boxes.Texts().empty());
    std::vector<std::int32_t> changed;
    // Record numbers in the order the plan lists its changes, which is the order the boxes come
    // in.
    for (const SegmentChange& ch : plan->changes) changed.push_back(ch.record);
    EXPECT_EQ(changed, c.changedRecords);

    ASSERT_TRUE(ApplySegmentOverlap(*p, *plan));
    EXPECT_EQ(boxes.Texts(), c.boxes);
    EXPECT_EQ(Held(xs), c.afterX);
    EXPECT_EQ(Held(ys), c.afterY);
    // The count predicted while planning must equal the count after applying, in the list of the
    // element's direction.
    EXPECT_EQ(plan->countAfter, plan->direction == DIR_X ? xs.Count : ys.Count);
    // Packing must clear every slot past the count; XSeg and YSeg give mark 0, so whole records
    // are compared.
    for (const SegmentList100* list : {&xs, &ys})
        for (int i = list->Count + 1; i <= 100; ++i) EXPECT_EQ((*list)[i], SegmentRecord{}) << i;
}

// AcrossThree traced: the new 216..576 on y 360 overlaps the end of 144..288 (cut to 144..216),
// the start of 504..648 (cut to 576..648) and all of 360..432 (removed), giving M1, M1, M2 for
// records 3, 1, 2; in TwoRemovedRestCloseUp the survivor moves up to slot 1; touching ends, other
// lines and crossing directions change nothing.
INSTANTIATE_TEST_SUITE_P(Wall1F, SegmentCutTest, ::testing::Values(
    CutCase{"AcrossThree", {XSeg(144, 288, 360), XSeg(360, 432, 360), XSeg(504, 648, 360)}, {},
            {216, 360, 576, 360}, 100, {M1, M1, M2}, {3, 1, 2},
            {XSeg(144, 216, 360), XSeg(576, 648, 360)}, {}},
    // Screen x at 200 %: (216 - 72) * 2 + 144 = 432, (576 - 72) * 2 + 144 = 1152; y (360 - 36) * 2 + 72 = 720.
    CutCase{"AcrossThreeAt200", {XSeg(144, 288, 360), XSeg(360, 432, 360), XSeg(504, 648, 360)}, {},
            {432, 720, 1152, 720}, 200, {M1, M1, M2}, {3, 1, 2},
            {XSeg(144, 216, 360), XSeg(576, 648, 360)}, {}},
    CutCase{"SplitKeepsBothParts", {XSeg(144, 504, 360, 2, 3)}, {}, {216, 360, 360, 360}, 100, {M1}, {1},
            {XSeg(144, 216, 360, 2, 3), XSeg(360, 504, 360, 2, 3)}, {}},
    CutCase{"SameStartLonger", {XSeg(144, 360, 360)}, {}, {144, 360, 216, 360}, 100, {M1}, {1},
            {XSeg(216, 360, 360)}, {}},
    CutCase{"SameEndLonger", {XSeg(144, 360, 360)}, {}, {216, 360, 360, 360}, 100, {M1}, {1},
            {XSeg(144, 216, 360)}, {}},
    CutCase{"EqualIsRemoved", {XSeg(144, 288, 360)}, {}, {144, 360, 288, 360}, 100, {M2}, {1}, {}, {}},
    CutCase{"TwoRemovedRestCloseUp", {XSeg(144, 216, 360), XSeg(252, 288, 360), XSeg(360, 432, 360)}, {},
            {144, 360, 324, 360}, 100, {M2, M2}, {1, 2}, {XSeg(360, 432, 360)}, {}},
    CutCase{"TouchingEndsStay", {XSeg(144, 216, 360), XSeg(360, 432, 360)}, {}, {216, 360, 360, 360}, 100, {},
            {}, {XSeg(144, 216, 360), XSeg(360, 432, 360)}, {}},
    CutCase{"OtherLineStays", {XSeg(144, 288, 396)}, {}, {216, 360, 576, 360}, 100, {}, {},
            {XSeg(144, 288, 396)}, {}},
    CutCase{"TJunctionStays", {}, {YSeg(216, 432, 288)}, {216, 360, 360, 360}, 100, {}, {}, {},
            {YSeg(216, 432, 288)}},
    CutCase{"YOverAnXStays", {XSeg(144, 288, 360)}, {}, {216, 432, 216, 288}, 100, {}, {},
            {XSeg(144, 288, 360)}, {}},
    CutCase{"EmptyList", {}, {}, {216, 360, 360, 360}, 100, {}, {}, {}, {}},
    // Y runs from the larger y down: the end-inside case comes first.
    CutCase{"YAcrossThree", {}, {YSeg(216, 720, 576), YSeg(216, 540, 468), YSeg(216, 432, 288)},
            {216, 612, 216, 396}, 100, {M1, M1, M2}, {1, 3, 2}, {},
            {YSeg(216, 720, 612), YSeg(216, 396, 288)}},
    CutCase{"YSplit", {}, {YSeg(216, 720, 288, 1, 2)}, {216, 612, 216, 396}, 100, {M1}, {1}, {},
            {YSeg(216, 720, 612, 1, 2), YSeg(216, 396, 288, 1, 2)}},
    CutCase{"YWithinEqualEndsIncluded", {}, {YSeg(216, 612, 504), YSeg(216, 468, 396)}, {216, 612, 216, 396}, 100,
            {M2, M2}, {1, 2}, {}, {}},
    CutCase{"YSameStartLongerAt200", {}, {YSeg(216, 612, 288)},
            // plan y 612 -> (612 - 36) * 2 + 72 = 1224, 396 -> 792; x 216 -> 432
            {432, 1224, 432, 792}, 200, {M1}, {1}, {}, {YSeg(216, 396, 288)}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plan needs a drag with the kind's own tool: a click, or a drag with the opening tool, yields
// no plan for a wall.
TEST(SegmentOverlap, GuardNeedsADragWithTheKindsTool) {
    auto p = EmptyPlanProject();
    Fill(p->WallLists[SD_1F_X], std::vector{XSeg(144, 288, 360)});
    const std::array<std::int32_t, 4> n{144, 360, 288, 360};
    EXPECT_FALSE(PlanSegmentOverlap(*p, SegmentKind::Wall, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Wall}, n, 100));
    EXPECT_FALSE(PlanSegmentOverlap(*p, SegmentKind::Wall, ST_1F, {S::ColumnsAndWalls1F, true, PlanTool::Opening}, n, 100));
    // Either gable-wall button serves the gable walls of either storey; the sheet is not looked at.
    EXPECT_TRUE(PlanSegmentOverlap(*p, SegmentKind::GableWall, ST_1F, {S::GableWalls2F, true, PlanTool::GableWall2F}, n, 100));
    // A foundation needs no sheet either; the drag with its tool is enough.
    EXPECT_TRUE(PlanSegmentOverlap(*p, SegmentKind::Foundation, ST_1F, {S::None, true, PlanTool::Foundation}, n, 100));
}

// The same record sits in the walls, openings and braces of both storeys; a 2F brace drag must
// remove only the 2F X brace.
TEST(SegmentOverlap, EachKindAndStoreyCutsOnlyItsOwnLists) {
    auto p = EmptyPlanProject();
    for (StoreyDir sd : {SD_1F_X, SD_2F_X}) {
        Fill(p->WallLists[sd], std::vector{XSeg(144, 288, 360)});
        Fill(p->OpeningLists[sd], std::vector{XSeg(144, 288, 360)});
        Fill(p->BraceLists[sd], std::vector{XSeg(144, 288, 360)});
    }
    ScopedRecordingMessages boxes;
    const auto plan =
        PlanSegmentOverlap(*p, SegmentKind::Brace, ST_2F, {S::Framing2F, true, PlanTool::Brace}, {144, 360, 288, 360}, 100);
    ASSERT_TRUE(plan && ApplySegmentOverlap(*p, *plan));
    // The new element equals the stored brace, so it is removed whole with a single M2 box.
    EXPECT_EQ(boxes.Texts(), std::vector{M2});
    EXPECT_EQ(p->BraceLists[SD_2F_X].Count, 0);
    EXPECT_EQ(p->BraceLists[SD_1F_X].Count, 1);
    EXPECT_EQ(p->WallLists[SD_2F_X].Count, 1);
    EXPECT_EQ(p->OpeningLists[SD_2F_X].Count, 1);
}

TEST(SegmentOverlap, PackingLeavesMarksInTheirSlots) {
    auto p = EmptyPlanProject();
    SegmentList100& xs = p->WallLists[SD_1F_X];
    Fill(xs, std::vector{XSeg(144, 216, 360), XSeg(288, 360, 360), XSeg(432, 504, 360)});
    // Marks 5, 6 and 7 show which slot each mark stays with once record 2, equal to the new
    // element, is removed.
    xs[1].mark = 5, xs[2].mark = 6, xs[3].mark = 7;
    ScopedRecordingMessages boxes;
    const auto plan = PlanSegmentOverlap(*p, SegmentKind::Wall, ST_1F, kWallDrag, {288, 360, 360, 360}, 100);
    ASSERT_TRUE(plan && ApplySegmentOverlap(*p, *plan));
    EXPECT_EQ(xs[1], (SegmentRecord{144, 360, 216, 360, 1, 1, 5}));
    // Record 3 moved up into slot 2 and carries slot 2's mark 6, not its own 7.
    EXPECT_EQ(xs[2], (SegmentRecord{432, 360, 504, 360, 1, 1, 6}));
    // The slot emptied by packing is cleared except for its mark.
    EXPECT_EQ(xs[3], (SegmentRecord{0, 0, 0, 0, 0, 0, 7}));
}

// An older file may hold a counted gable wall begun below the lowest grid
// line with y1 = 0; it is a record like any other and keeps its place.
TEST(SegmentOverlap, ACountedRecordOffTheAreaKeepsItsPlace) {
    // The stored record at x 216 has y1 0 below y2 1188, against the Y order; the new element at x
    // 432 is on another line, so nothing may be cut, moved or shown.
    auto p = EmptyPlanProject();
    SegmentList50& ys = p->GableWallLists[SD_1F_Y];
    Fill(ys, std::vector{YSeg(216, 0, 1188), YSeg(288, 720, 576)});
    ScopedRecordingMessages boxes;
    const auto plan = PlanSegmentOverlap(*p, SegmentKind::GableWall, ST_1F, {S::GableWalls1F, true, PlanTool::GableWall1F},
                                         {432, 720, 432, 576}, 100);
    ASSERT_TRUE(plan && ApplySegmentOverlap(*p, *plan));
    EXPECT_EQ(Held(ys), (std::vector{YSeg(216, 0, 1188), YSeg(288, 720, 576)}));
    EXPECT_TRUE(boxes.Texts().empty());
}

// A refused application shows no box and leaves the list as it was.
template <typename List>
void ExpectRefused(Project& p, const SegmentOverlapPlan& plan, const List& list) {
    // The copy is compared with the list after the refused application.
    const List before = list;
    ScopedRecordingMessages boxes;
    EXPECT_FALSE(ApplySegmentOverlap(p, plan));
    EXPECT_EQ(list, before);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(SegmentOverlap, ASplitCountsAgainstTheCapacity) {
    auto p = EmptyPlanProject();
    SegmentList50& xs = p->BraceLists[SD_1F_X];
    std::vector<SegmentRecord> full;
    // Fifty braces span 72..828 on y 36, 60, 84 and on; the new 144..216 on y 36 lies inside the
    // first, so the cut splits it and adds one record.
    for (int i = 0; i < 50; ++i) full.push_back(XSeg(72, 828, 36 + 24 * i));
    const std::array<std::int32_t, 4> inside{144, 36, 216, 36};
    const EditorGuard brace{S::Framing1F, true, PlanTool::Brace};

    Fill(xs, std::vector(full.begin(), full.begin() + 48));
    auto plan = PlanSegmentOverlap(*p, SegmentKind::Brace, ST_1F, brace, inside, 100);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->countAfter, 49);
    // 48 stored become 49 after the split, which leaves a slot for the new element in a list of
    // 50.
    EXPECT_TRUE(ElementCanBeStored(*plan));

    Fill(xs, std::vector(full.begin(), full.begin() + 49));
    plan = PlanSegmentOverlap(*p, SegmentKind::Brace, ST_1F, brace, inside, 100);
    EXPECT_EQ(plan->countAfter, 50);
    // 49 stored become 50 after the split alone, leaving no slot for the new element.
    EXPECT_FALSE(ElementCanBeStored(*plan));

    Fill(xs, full);
    plan = PlanSegmentOverlap(*p, SegmentKind::Brace, ST_1F, brace, inside, 100);
    EXPECT_EQ(plan->countAfter, 51);
    // With 50 stored the split would need slot 51, so applying is refused and the full list stays
    // as it was.
    ExpectRefused(*p, *plan, xs);
}

TEST(SegmentOverlap, AnElementOffTheAreaOrSlantingCannotBeStored) {
    auto p = EmptyPlanProject();
    Fill(p->GableWallLists[SD_1F_X], std::vector{XSeg(144, 288, 360)});
    const EditorGuard gable{S::GableWalls1F, true, PlanTool::GableWall1F};
    // A gable wall begun on the margin row below the lowest grid line.
    auto plan = PlanSegmentOverlap(*p, SegmentKind::GableWall, ST_1F, gable, {216, 1296, 216, 1188}, 100);
    ASSERT_TRUE(plan);
    // The plan exists, but the element cannot be stored.
    EXPECT_FALSE(ElementCanBeStored(*plan));
    // Neither an X nor a Y element: it cuts nothing.
    plan = PlanSegmentOverlap(*p, SegmentKind::GableWall, ST_1F, gable, {144, 360, 288, 324}, 100);
    ASSERT_TRUE(plan);
    // Ends that differ in both x and y form neither an X nor a Y element.
    EXPECT_TRUE(plan->changes.empty());
    EXPECT_FALSE(ElementCanBeStored(*plan));
}

TEST(SegmentOverlap, APlanMadeBeforeAnotherChangeIsRefused) {
    auto p = EmptyPlanProject();
    SegmentList100& xs = p->WallLists[SD_1F_X];
    Fill(xs, std::vector{XSeg(144, 288, 360)});
    const auto plan = PlanSegmentOverlap(*p, SegmentKind::Wall, ST_1F, kWallDrag, {144, 360, 288, 360}, 100);
    // The store in between makes the plan stale; applying it must change nothing, so the list
    // keeps the record stored last.
    ASSERT_EQ(StoreElement(*p, xs, XSeg(432, 504, 360)), StoreResult::Stored);
    ExpectRefused(*p, *plan, xs);
}

TEST(SegmentOverlap, OnlyARealChangeAdvancesTheRevision) {
    auto p = EmptyPlanProject();
    Fill(p->WallLists[SD_1F_X], std::vector{XSeg(144, 288, 360)});
    ScopedRecordingMessages boxes;
    const std::uint64_t start = p->PlanRevision;
    // 288..360 touches the stored 144..288 only at 288, so nothing changes and the revision stays.
    auto plan = PlanSegmentOverlap(*p, SegmentKind::Wall, ST_1F, kWallDrag, {288, 360, 360, 360}, 100);
    ASSERT_TRUE(plan && ApplySegmentOverlap(*p, *plan));
    EXPECT_EQ(p->PlanRevision, start);
    // 216..360 cuts the stored record to 144..216, a real change, which advances the revision by
    // exactly 1.
    plan = PlanSegmentOverlap(*p, SegmentKind::Wall, ST_1F, kWallDrag, {216, 360, 360, 360}, 100);
    ASSERT_TRUE(plan && ApplySegmentOverlap(*p, *plan));
    EXPECT_EQ(p->PlanRevision, start + 1);
}

}  // namespace
