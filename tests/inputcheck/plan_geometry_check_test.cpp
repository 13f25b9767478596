// Plan geometry the editor never makes: rectangles without width or height
// or over one another, segments without length, overlapping segments of one
// list, a wall and an opening on one piece of a line. Positions are
// worked out from the plan pixels: x = 72 + 36 X, y = 1260 - 36 Y.
#include "inputcheck/plan_geometry_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../model/general_items_fixture.h"

namespace {

template <typename List>
void Put(List& list, std::initializer_list<SegmentRecord> records) {
    list.Count = 0;
    for (const SegmentRecord& r : records) list[++list.Count] = r;
}

struct GeometryCase {
    const char* name;
    int storeys;
    std::function<void(Project&)> edit;
    std::vector<std::string> lines;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class Geometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, GivesOneLinePerElement) {
    const GeometryCase& c = GetParam();
    auto p = NewGeneralItemsProject();
    p->StoreyCount = c.storeys;
    c.edit(*p);
    EXPECT_EQ(PlanGeometryFaults(*p), c.lines);
}

const GeometryCase kCases[] = {
    {"NothingEntered", 2, [](Project&) {}, {}},
    {"WallsOfAPlan", 2,
     [](Project& p) {
         Put(p.WallLists[SD_1F_X], {{72, 1260, 288, 1260, 1, 1, 0}, {288, 1260, 432, 1260, 1, 1, 0}});
         Put(p.WallLists[SD_1F_Y], {{72, 1260, 72, 1044, 1, 1, 0}, {288, 1260, 288, 1152, 1, 1, 0}});
     },
     {}},
    {"ZeroLengthXWallOffTheGrid", 2,
     [](Project& p) { Put(p.WallLists[SD_1F_X], {{90, 1242, 90, 1242, 1, 1, 0}}); },
     {"1階　Y0.5通 X0.5を始点とするX方向壁に長さがありません"}},
    {"ZeroLengthYOpening", 1,
     [](Project& p) { Put(p.OpeningLists[SD_1F_Y], {{144, 1152, 144, 1152, 1, 1, 0}}); },
     {"1階　X2.0通 Y3.0を始点とするY方向開口に長さがありません"}},
    {"OverlappingYWalls", 1,
     [](Project& p) {
         Put(p.WallLists[SD_1F_Y], {{288, 1260, 288, 1152, 1, 1, 0}, {288, 1188, 288, 1080, 1, 1, 0}});
     },
     {"1階　X6.0通 Y2.0を始点とするY方向壁が同じ通りの壁と重なっています"}},
    {"YWallsTouchingEndToEnd", 1,
     [](Project& p) {
         Put(p.WallLists[SD_1F_Y], {{288, 1260, 288, 1152, 1, 1, 0}, {288, 1152, 288, 1080, 1, 1, 0}});
     },
     {}},
    {"SameSpanOnTwoLines", 1,
     [](Project& p) {
         Put(p.BraceLists[SD_1F_X], {{72, 1260, 144, 1260, 1, 1, 0}, {72, 1224, 144, 1224, 1, 1, 0}});
     },
     {}},
    // Kind and grade play no part: the editor cuts every record of the list.
    {"OneWallInsideAnotherOfOtherKind", 2,
     [](Project& p) {
         Put(p.ExteriorWallSpecLists[SD_2F_X], {{72, 1260, 288, 1260, 1, 1, 0}, {144, 1260, 216, 1260, 2, 3, 0}});
     },
     {"2階　Y0.0通 X2.0を始点とするX方向外周壁が同じ通りの外周壁と重なっています"}},
    // Each overlapping pair once, named by the later record.
    {"ThreeFoundationsOnOneSpan", 1,
     [](Project& p) {
         Put(p.FoundationLists[SD_1F_X],
             {{72, 1260, 144, 1260, 1, 1, 0}, {72, 1260, 144, 1260, 1, 1, 0}, {72, 1260, 144, 1260, 1, 1, 0}});
     },
     {"1階　Y0.0通 X0.0を始点とするX方向基礎が同じ通りの基礎と重なっています",
      "1階　Y0.0通 X0.0を始点とするX方向基礎が同じ通りの基礎と重なっています"}},
    // Begun on the margin below the lowest grid line: stored with y 0.
    {"GableWallBegunBelowTheLowestGridLine", 2,
     [](Project& p) {
         Put(p.GableWallLists[SD_2F_Y], {{72, 0, 72, 1152, 1, 1, 0}, {72, 0, 72, 1188, 1, 2, 0}});
         Put(p.GableWallLists[SD_1F_X], {{72, 0, 144, 0, 1, 1, 0}});
     },
     {}},
    {"DampersAndClayWallsOfTheUpperStoreyOfAOneStoreyHouse", 1,
     [](Project& p) {
         Put(p.DamperLists[SD_2F_X], {{72, 1260, 72, 1260, 1, 1, 0}});
         Put(p.ClayWallLists[SD_2F_Y], {{72, 1260, 72, 1260, 1, 1, 0}});
     },
     {}},
    {"DamperAndClayWallWithoutLength", 2,
     [](Project& p) {
         Put(p.DamperLists[SD_2F_X], {{108, 1224, 108, 1224, 1, 1, 0}});
         Put(p.ClayWallLists[SD_1F_Y], {{108, 1224, 108, 1224, 1, 1, 0}});
     },
     {"2階　Y1.0通 X1.0を始点とするX方向制震壁に長さがありません",
      "1階　X1.0通 Y1.0を始点とするY方向土壁に長さがありません"}},
    // The overlap is named from its start to its end along the line.
    {"WindowInsideAWall", 1,
     [](Project& p) {
         Put(p.WallLists[SD_1F_X], {{72, 1260, 288, 1260, 1, 1, 0}});
         Put(p.OpeningLists[SD_1F_X], {{144, 1260, 216, 1260, 1, 1, 0}});
     },
     {"1階　Y0.0通 X2.0-X4.0でX方向の壁と開口が重なっています"}},
    // Y elements run from their lower end (larger y) upwards.
    {"YOpeningAcrossTheEndOfAWallUpstairs", 2,
     [](Project& p) {
         Put(p.WallLists[SD_2F_Y], {{288, 1260, 288, 1152, 1, 1, 0}});
         Put(p.OpeningLists[SD_2F_Y], {{288, 1224, 288, 1080, 1, 1, 0}});
     },
     {"2階　X6.0通 Y1.0-Y3.0でY方向の壁と開口が重なっています"}},
    // Each wall under one opening has its line.
    {"OpeningOverTwoWalls", 1,
     [](Project& p) {
         Put(p.WallLists[SD_1F_X], {{72, 1224, 144, 1224, 1, 1, 0}, {162, 1224, 288, 1224, 1, 1, 0}});
         Put(p.OpeningLists[SD_1F_X], {{108, 1224, 180, 1224, 1, 1, 0}});
     },
     {"1階　Y1.0通 X1.0-X2.0でX方向の壁と開口が重なっています",
      "1階　Y1.0通 X2.5-X3.0でX方向の壁と開口が重なっています"}},
    {"OpeningsBesideWallsAndAcrossLines", 1,
     [](Project& p) {
         Put(p.WallLists[SD_1F_X], {{72, 1260, 144, 1260, 1, 1, 0}, {216, 1260, 288, 1260, 1, 1, 0}});
         Put(p.OpeningLists[SD_1F_X], {{144, 1260, 216, 1260, 1, 1, 0}, {72, 1224, 288, 1224, 1, 1, 0}});
         // A Y wall crossing the X window's line is another direction.
         Put(p.WallLists[SD_1F_Y], {{180, 1260, 180, 1152, 1, 1, 0}});
         // An opening upstairs over a wall downstairs is another storey.
         Put(p.OpeningLists[SD_2F_X], {{72, 1260, 144, 1260, 1, 1, 0}});
     },
     {}},
    {"RectanglesWithoutWidthOrHeight", 2,
     [](Project& p) {
         RectsOf(p, RL_Load, ST_1F).Count = 1;
         RectsOf(p, RL_Load, ST_1F)[1] = {72, 1260, 144, 1260, 4, 0, 0};
         RectsOf(p, RL_RequiredArea, ST_2F).Count = 2;
         RectsOf(p, RL_RequiredArea, ST_2F)[1] = {72, 1260, 288, 1080, 3, 0, 0};
         RectsOf(p, RL_RequiredArea, ST_2F)[2] = {216, 1260, 216, 1080, 3, 0, 0};
     },
     {"2階必要耐力面積矩形 X4,Y0-X4,Y5の幅または高さがありません",
      "1階積載荷重矩形 X0,Y0-X2,Y0の幅または高さがありません"}},
    // The editor refuses a rectangle over another of its layer but for loft
    // storage; the later one is named, where the rooms are counted twice.
    {"OverlappingRectanglesAreNamed", 2,
     [](Project& p) {
         RectsOf(p, RL_Gravity, ST_1F).Count = 2;
         RectsOf(p, RL_Gravity, ST_1F)[1] = {72, 1260, 288, 1080, 0, 0, GK_UpperFloor};
         RectsOf(p, RL_Gravity, ST_1F)[2] = {144, 1224, 216, 1152, 0, 0, GK_Balcony};
     },
     {"1階重心矩形 X2,Y1-X4,Y3が他の重心矩形と重なっています"}},
    // Underfloor storage lies inside a room's load, and a room beside it
    // shares an edge; a second storage over the first is named.
    {"StorageLoadsInARoomButNotOverEachOther", 1,
     [](Project& p) {
         RectList& loads = RectsOf(p, RL_Load, ST_1F);
         loads.Count = 4;
         loads[1] = {72, 1260, 288, 1080, 3, 0, 0};
         loads[2] = {72, 1260, 144, 1188, 4, 0, 0};
         loads[3] = {288, 1260, 360, 1080, 3, 0, 0};
         loads[4] = {108, 1224, 180, 1152, 4, 0, 0};
     },
     {"1階積載荷重矩形 X1,Y1-X3,Y3が他の積載荷重矩形と重なっています"}},
    {"LoftStorageOverARoomStays", 2,
     [](Project& p) {
         RectsOf(p, RL_Gravity, ST_1F).Count = 2;
         RectsOf(p, RL_Gravity, ST_1F)[1] = {72, 1260, 288, 1080, 0, 0, GK_UpperFloor};
         RectsOf(p, RL_Gravity, ST_1F)[2] = {144, 1224, 216, 1152, 0, 0, GK_LoftStorage};
     },
     {}},
    {"InvertedRectangleOffTheGrid", 1,
     [](Project& p) {
         RectsOf(p, RL_FloorSpec, ST_1F).Count = 1;
         RectsOf(p, RL_FloorSpec, ST_1F)[1] = {100, 1080, 72, 1260, 1, 12, 0};
     },
     {"1階床倍率矩形 X0.78,Y5-X0,Y0の幅または高さがありません"}},
};

INSTANTIATE_TEST_SUITE_P(Table, Geometry, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
