// Deletes at a clicked point and the closing-up of the lists.
#include "plan/elements/element_delete.h"

#include <gtest/gtest.h>

#include "plan_rules_support.h"

namespace {

using S = PlanSheet;

// One row of the segment table: the list kind and storey the delete is aimed at, the guard it runs
// under, the X and Y lists stored beforehand, the clicked plan point, the value DeleteSegmentsAt
// must return, and the lists it must leave.
struct SegmentDeleteCase {
    const char* name;
    SegmentKind kind;
    StoreyNo storey;
    EditorGuard guard;
    // XSeg(x1, x2, y) builds a horizontal record and YSeg(x, y1, y2) a vertical one, as the
    // close-up test below spells out field by field.
    std::vector<SegmentRecord> storedX, storedY;
    std::int32_t px, py;
    // Expected return of the delete. The OneGridStepBeside row shows it can be true although
    // nothing was removed.
    bool repaint;
    std::vector<SegmentRecord> afterX, afterY;
};

class SegmentDeleteTest : public ::testing::TestWithParam<SegmentDeleteCase> {};

// Fills the lists for the row's kind and storey, runs the delete at the row's point, then reads
// the same lists back. WithSegmentLists picks the lists, so no row names a list index.
TEST_P(SegmentDeleteTest, RemovesWhatLiesUnderThePoint) {
    const SegmentDeleteCase& c = GetParam();
    auto p = EmptyPlanProject();
    WithSegmentLists(*p, c.kind, c.storey, [&](auto& xs, auto& ys) {
        Fill(xs, c.storedX);
        Fill(ys, c.storedY);
    });
    // The return value is checked before the lists, so a row fails on the repaint flag even when
    // the lists come out right.
    EXPECT_EQ(DeleteSegmentsAt(*p, c.kind, c.storey, c.guard, c.px, c.py), c.repaint);
    WithSegmentLists(*p, c.kind, c.storey, [&](auto& xs, auto& ys) {
        EXPECT_EQ(Held(xs), c.afterX);
        EXPECT_EQ(Held(ys), c.afterY);
    });
}

// The guard shared by most wall rows: the first-floor columns-and-walls sheet with the wall tool.
const EditorGuard kWalls1F{S::ColumnsAndWalls1F, false, PlanTool::Wall};

// Traces: at (288, 360) only XSeg(216, 360, 360) spans x 288 on y 360. At (216, 360) both
// collinear walls end there and both go. The corner takes the X wall and YSeg(216, 360, 216), but
// not the Y wall at x 288. At y 378, 18 off the wall, nothing goes, yet the call still returns
// true. A wrong tool or a wrong storey returns false and leaves the lists. A first-floor
// gable-wall delete also runs under the second-floor gable sheet and tool.
INSTANTIATE_TEST_SUITE_P(Segments, SegmentDeleteTest, ::testing::Values(
    SegmentDeleteCase{"MiddleOfAnXWall", SegmentKind::Wall, ST_1F, kWalls1F,
                      {XSeg(144, 216, 360), XSeg(216, 360, 360), XSeg(144, 360, 396)}, {}, 288, 360, true,
                      {XSeg(144, 216, 360), XSeg(144, 360, 396)}, {}},
    SegmentDeleteCase{"CollinearWallsMeetingAtThePoint", SegmentKind::Wall, ST_1F, kWalls1F,
                      {XSeg(144, 216, 360), XSeg(216, 360, 360)}, {}, 216, 360, true, {}, {}},
    SegmentDeleteCase{"CornerTakesOneOfEachList", SegmentKind::Wall, ST_1F, kWalls1F, {XSeg(144, 216, 360)},
                      {YSeg(216, 360, 216), YSeg(288, 360, 216)}, 216, 360, true, {}, {YSeg(288, 360, 216)}},
    SegmentDeleteCase{"OneGridStepBeside", SegmentKind::Wall, ST_1F, kWalls1F, {XSeg(144, 360, 360)}, {}, 288,
                      378, true, {XSeg(144, 360, 360)}, {}},
    SegmentDeleteCase{"YWallEndsIncluded", SegmentKind::Opening, ST_2F, {S::ColumnsAndWalls2F, false, PlanTool::Opening}, {},
                      {YSeg(216, 720, 576), YSeg(216, 576, 432)}, 216, 720, true, {}, {YSeg(216, 576, 432)}},
    SegmentDeleteCase{"ToolUp", SegmentKind::Wall, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Opening}, {XSeg(144, 216, 360)}, {},
                      180, 360, false, {XSeg(144, 216, 360)}, {}},
    SegmentDeleteCase{"OtherSheet", SegmentKind::Wall, ST_2F, kWalls1F, {XSeg(144, 216, 360)}, {}, 180, 360,
                      false, {XSeg(144, 216, 360)}, {}},
    SegmentDeleteCase{"FoundationSheet", SegmentKind::Foundation, ST_1F, {S::Foundations, false, PlanTool::Foundation},
                      {XSeg(144, 216, 360)}, {}, 180, 360, true, {}, {}},
    // Either gable-wall delete acts on either gable-wall sheet.
    SegmentDeleteCase{"GableWallOnTheOtherSheet", SegmentKind::GableWall, ST_1F, {S::GableWalls2F, false, PlanTool::GableWall2F},
                      {XSeg(144, 216, 360)}, {}, 144, 360, true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Five X walls lie at y 36, 72, 108, 144 and 180, with marks 11 to 15. A click at (108, 72)
// removes only the second, and the rest close up with their marks.
TEST(DeleteSegments, ClosingUpKeepsMarksWithTheirRecords) {
    auto p = EmptyPlanProject();
    SegmentList100& xs = p->WallLists[SD_1F_X];
    Fill(xs, std::vector{XSeg(72, 144, 36), XSeg(72, 144, 72), XSeg(72, 144, 108), XSeg(72, 144, 144),
                         XSeg(72, 144, 180)});
    // Lists are read from slot 1 to Count, so slot i holds mark 10 + i.
    for (int i = 1; i <= 5; ++i) xs[i].mark = 10 + i;
    ASSERT_TRUE(DeleteSegmentsAt(*p, SegmentKind::Wall, ST_1F, kWalls1F, 108, 72));
    ASSERT_EQ(xs.Count, 4);
    // The slot each survivor held before the close-up.
    const int former[] = {1, 3, 4, 5};
    for (int i = 1; i <= 4; ++i) {
        const int y = 36 * former[i - 1];
        // For example, i = 2 reads former slot 3: y = 108 and mark 13.
        EXPECT_EQ(xs[i], (SegmentRecord{72, y, 144, y, 1, 1, 10 + former[i - 1]})) << i;
    }
    // Slot 5, which held mark 15 before the close-up, must now read like every slot up to 100:
    // zero coordinates and mark 1.
    for (int i = 5; i <= 100; ++i) EXPECT_EQ(xs[i], (SegmentRecord{0, 0, 0, 0, 0, 0, 1})) << i;
    // Slot 0 is outside the list's range and must stay a default record.
    EXPECT_EQ(xs[0], SegmentRecord{});
}

// Both storeys hold the same wall. A second-floor delete under the second-floor guard must empty
// only the second-floor X list.
TEST(DeleteSegments, TheSecondStoreyLeavesTheFirstAlone) {
    auto p = EmptyPlanProject();
    Fill(p->WallLists[SD_1F_X], std::vector{XSeg(144, 216, 360)});
    Fill(p->WallLists[SD_2F_X], std::vector{XSeg(144, 216, 360)});
    // The return value is ignored here; only the counts are checked.
    DeleteSegmentsAt(*p, SegmentKind::Wall, ST_2F, {S::ColumnsAndWalls2F, false, PlanTool::Wall}, 180, 360);
    EXPECT_EQ(p->WallLists[SD_2F_X].Count, 0);
    EXPECT_EQ(p->WallLists[SD_1F_X].Count, 1);
}

// An older file: a counted gable wall begun below the lowest grid line (y1 0)
// and a stale record past the count.
TEST(DeleteSegments, TheCountStaysWithTheRecordsHeld) {
    // Three Y records are filled, but only two are counted. The first starts at y 0.
    auto p = EmptyPlanProject();
    SegmentList50& ys = p->GableWallLists[SD_1F_Y];
    Fill(ys, std::vector{YSeg(216, 0, 1188), YSeg(288, 720, 576), YSeg(360, 720, 576)});
    // Leaves the third record stale past the count.
    ys.Count = 2;
    const EditorGuard gable{S::GableWalls1F, false, PlanTool::GableWall1F};

    // (360, 648) lies inside the stale YSeg(360, 720, 576). Because that record is past the count,
    // neither held record changes.
    DeleteSegmentsAt(*p, SegmentKind::GableWall, ST_1F, gable, 360, 648);
    EXPECT_EQ(Held(ys), (std::vector{YSeg(216, 0, 1188), YSeg(288, 720, 576)}));

    // (288, 648) hits the second record. Afterwards only the record starting at y 0 is held, so
    // the stale third record does not come back into the count.
    DeleteSegmentsAt(*p, SegmentKind::GableWall, ST_1F, gable, 288, 648);
    EXPECT_EQ(Held(ys), (std::vector{YSeg(216, 0, 1188)}));
}

// (306, 432) matches no column exactly. One column shares its x and another lies 18 away in x, so
// the call returns true and the count stays 4.
TEST(DeleteColumns, OnlyAtTheExactPoint) {
    auto p = EmptyPlanProject();
    ColumnList& cols = p->ColumnLists[ST_1F];
    // ColumnRecord fields run x, y, joint type, then three further integers. Only slot 1 sets the
    // further ones.
    Fill(cols, std::vector<ColumnRecord>{{288, 432, 2, 7, 8, 9}, {306, 396, 1}, {288, 432, 3}, {144, 144, 1}});
    const EditorGuard columns{S::ColumnsAndWalls1F, false, PlanTool::Column};
    ASSERT_TRUE(DeleteColumnsAt(*p, ST_1F, columns, 306, 432));
    EXPECT_EQ(cols.Count, 4);
    ASSERT_TRUE(DeleteColumnsAt(*p, ST_1F, columns, 288, 432));
    // Both columns at the point go; x, y and joint type move, the further integers stay with the slot.
    EXPECT_EQ(Held(cols), (std::vector<ColumnRecord>{{306, 396, 1, 7, 8, 9}, {144, 144, 1}}));
    // Former slot 3 held only zeros beyond its position, so after clearing it reads as a default
    // record.
    EXPECT_EQ(cols[3], ColumnRecord{});
    // A second-floor sheet or a wall tool makes the call return false and leaves both remaining
    // columns.
    EXPECT_FALSE(DeleteColumnsAt(*p, ST_1F, {S::ColumnsAndWalls2F, false, PlanTool::Column}, 306, 396));
    EXPECT_FALSE(DeleteColumnsAt(*p, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Wall}, 306, 396));
    EXPECT_EQ(cols.Count, 2);
}

// Under the columns-and-walls sheet the stone delete refuses. Under the foundations sheet the
// stone at (144, 144) goes.
TEST(DeleteFootingStones, ClearAndMovePositionsOnly) {
    auto p = EmptyPlanProject();
    FootingStoneListType& stones = p->FootingStoneList;
    Fill(stones, std::vector<SegmentRecord>{{144, 144, 0, 0, 0, 0, 0}, {216, 216, 0, 0, 4, 5, 6}});
    EXPECT_FALSE(DeleteFootingStonesAt(*p, {S::ColumnsAndWalls1F, false, PlanTool::FootingStone}, 144, 144));
    ASSERT_TRUE(DeleteFootingStonesAt(*p, {S::Foundations, false, PlanTool::FootingStone}, 144, 144));
    // The survivor moves into slot 1, but only its first four fields do, so slot 1 keeps its own
    // zero last three.
    EXPECT_EQ(Held(stones), (std::vector<SegmentRecord>{{216, 216, 0, 0, 0, 0, 0}}));
    // Slot 2 has its first four fields cleared and keeps 4, 5, 6.
    EXPECT_EQ(stones[2], (SegmentRecord{0, 0, 0, 0, 4, 5, 6}));
}

// Room names store their position as text. A click 12 off in x misses ("300", "396"), while a
// click 6 off on each axis hits it.
TEST(DeleteRoomNames, WithinEightPlanPixels) {
    auto p = EmptyPlanProject();
    RoomNameList& names = p->RoomNameLists[ST_2F];
    const EditorGuard rooms{S::ColumnsAndWalls2F, false, PlanTool::RoomName};
    Fill(names, std::vector<RoomNameRecord>{{"300", "396", "居間"}, {"144", "144", "和室"}});
    DeleteRoomNamesAt(*p, ST_2F, rooms, 312, 396);
    EXPECT_EQ(names.Count, 2);
    DeleteRoomNamesAt(*p, ST_2F, rooms, 306, 402);
    EXPECT_EQ(Held(names), (std::vector<RoomNameRecord>{{"144", "144", "和室"}}));
    // A vacated room-name slot reads "0", "0" and an empty name.
    EXPECT_EQ(names[2], (RoomNameRecord{"0", "0", ""}));

    // Refilling the list starts again from three names. (303, 393) lies within 3 on each axis of
    // both of the first two, so both go in one call.
    Fill(names, std::vector<RoomNameRecord>{{"300", "396", "居間"}, {"306", "390", "台所"}, {"400", "400", "寝室"}});
    DeleteRoomNamesAt(*p, ST_2F, rooms, 303, 393);
    EXPECT_EQ(Held(names), (std::vector<RoomNameRecord>{{"400", "400", "寝室"}}));
}

// "30x" and an empty y text take no part in the hit test and raise no exception. Only the third
// name, with integer texts at the point, is removed.
TEST(DeleteRoomNames, ATextThatIsNoIntegerIsNeverHit) {
    auto p = EmptyPlanProject();
    RoomNameList& names = p->RoomNameLists[ST_1F];
    Fill(names, std::vector<RoomNameRecord>{{"30x", "396", "居間"}, {"300", "", "台所"}, {"300", "396", "寝室"}});
    EXPECT_NO_THROW(DeleteRoomNamesAt(*p, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::RoomName}, 300, 396));
    EXPECT_EQ(Held(names), (std::vector<RoomNameRecord>{{"30x", "396", "居間"}, {"300", "", "台所"}}));
}

// RectRecord starts x1, y1, x2, y2. The left rectangle spans x 72 to 216 and y 252 to 396, and the
// right one x 216 to 360.
TEST(DeleteRects, EveryRectangleContainingThePoint) {
    auto p = EmptyPlanProject();
    RectList& rects = RectsOf(*p, RL_FloorSpec, ST_2F);
    const RectRecord left{72, 396, 216, 252, 3, 14, 0}, right{216, 396, 360, 252, 9, 15, 0},
        far{432, 1296, 828, 1152, 2, 12, 0};
    Fill(rects, std::vector{left, far, right});
    // A roof-spec tool on the floor-spec sheet. The next test shows that rectangle deletes do not
    // require the matching tool to report a repaint.
    const EditorGuard floors{S::FloorSpecs2F, false, PlanTool::RoofSpec};
    // The common edge of two neighbours.
    EXPECT_TRUE(DeleteRectsAt(*p, RL_FloorSpec, ST_2F, floors, 216, 324));
    EXPECT_EQ(Held(rects), std::vector{far});
    // On the floor-spec layer a vacated slot is cleared to a default record in full.
    EXPECT_EQ(rects[2], RectRecord{});
    // The far edges of the rectangle area belong to the rectangle.
    EXPECT_TRUE(DeleteRectsAt(*p, RL_FloorSpec, ST_2F, floors, 828, 1296));
    EXPECT_EQ(rects.Count, 0);
}

// Each guard in the loop differs from the matching one in exactly one way: the boolean set, the
// second-floor sheet, or the second-floor tool. Each call returns true but leaves the rectangle.
// Only the matching guard removes it.
TEST(DeleteRects, NeedsNoDragTheSheetAndTheToolButAlwaysRepaints) {
    auto p = EmptyPlanProject();
    const RectRecord r{72, 396, 216, 252, 0, 0, 2};
    Fill(RectsOf(*p, RL_RequiredArea, ST_1F), std::vector{r});
    for (const EditorGuard& g : {EditorGuard{S::RequiredAreas1F, true, PlanTool::RequiredArea1F}, EditorGuard{S::RequiredAreas2F, false, PlanTool::RequiredArea1F},
                                 EditorGuard{S::RequiredAreas1F, false, PlanTool::RequiredArea2F}}) {
        EXPECT_TRUE(DeleteRectsAt(*p, RL_RequiredArea, ST_1F, g, 144, 324));
        EXPECT_EQ(RectsOf(*p, RL_RequiredArea, ST_1F).Count, 1);
    }
    EXPECT_TRUE(DeleteRectsAt(*p, RL_RequiredArea, ST_1F, {S::RequiredAreas1F, false, PlanTool::RequiredArea1F}, 144, 324));
    EXPECT_EQ(RectsOf(*p, RL_RequiredArea, ST_1F).Count, 0);
}

// The required-area and gravity layers move corners and kind only.
TEST(DeleteRects, TheGravityLayerMovesCornersAndKind) {
    auto p = EmptyPlanProject();
    RectList& rects = RectsOf(*p, RL_Gravity, ST_1F);
    Fill(rects, std::vector<RectRecord>{{72, 396, 216, 252, 0, 0, 1}, {288, 396, 360, 252, 8, 9, 7}});
    DeleteRectsAt(*p, RL_Gravity, ST_1F, {S::GravityRects1F, false, PlanTool::Gravity}, 144, 324);
    // Slot 1 takes the second rectangle's corners and last field, 7, but keeps its own zero fifth
    // and sixth fields.
    EXPECT_EQ(rects[1], (RectRecord{288, 396, 360, 252, 0, 0, 7}));
    // Slot 2 loses corners and last field but keeps 8 and 9.
    EXPECT_EQ(rects[2], (RectRecord{0, 0, 0, 0, 8, 9, 0}));
}

// A delete that hits nothing leaves PlanRevision unchanged. One that removes a column raises it.
TEST(DeleteAt, AChangeAdvancesThePlanRevision) {
    auto p = EmptyPlanProject();
    Fill(p->ColumnLists[ST_1F], std::vector<ColumnRecord>{{144, 144, 1}});
    const std::uint64_t start = p->PlanRevision;
    DeleteColumnsAt(*p, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Column}, 216, 216);
    EXPECT_EQ(p->PlanRevision, start);
    DeleteColumnsAt(*p, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Column}, 144, 144);
    EXPECT_GT(p->PlanRevision, start);
}

}  // namespace

namespace {

// A right click at 200 % reaches the deletes in plan coordinates.
TEST(ScreenToPlan, HalvesAt200WithTiesToEven) {
    // At 200 % a screen coordinate is halved, and a half is rounded to the even neighbour.
    EXPECT_EQ(ScreenToPlanX(576, 200), 288);
    EXPECT_EQ(ScreenToPlanY(864, 200), 432);
    EXPECT_EQ(ScreenToPlanX(145, 200), 72);  // 0.5 -> 0
    EXPECT_EQ(ScreenToPlanX(147, 200), 74);  // 1.5 -> 2
    EXPECT_EQ(ScreenToPlanY(75, 200), 38);   // 1.5 -> 2
    // At 100 % the coordinate passes through unchanged.
    EXPECT_EQ(ScreenToPlanX(576, 100), 576);
    auto p = EmptyPlanProject();
    Fill(p->ColumnLists[ST_1F], std::vector<ColumnRecord>{{288, 432, 1}});
    // (576, 864) on screen becomes (288, 432) in the plan, exactly where the column sits, so it is
    // removed.
    DeleteColumnsAt(*p, ST_1F, {S::ColumnsAndWalls1F, false, PlanTool::Column}, ScreenToPlanX(576, 200), ScreenToPlanY(864, 200));
    EXPECT_EQ(p->ColumnLists[ST_1F].Count, 0);
}

}  // namespace
