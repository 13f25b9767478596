// Lengths, opening factors, the 3.0 m cap and the reduced values.
#include <gtest/gtest.h>

#include "inputcheck/wall_rows.h"
#include "wall_rows_test_support.h"

using namespace wall_rows_test;

namespace {

// A kind of 0 puts the segment in the wall list with kind 1; any other value goes into the opening
// list as the opening kind.
constexpr int kWall = 0;  // else the opening kind 1..6

// One segment: its grid module, kind, length in pixels and whether it is marked bounded, with the
// expected wall length, effective length and opening factor texts.
struct LengthCase {
    const char* name;
    int gridModule;
    int kind;
    int pixels;
    bool bounded;
    const char* wallLength;
    const char* effectiveLength;
    const char* openingFactor;
};

class LengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(LengthTest, WritesLengthsAndOpeningFactor) {
    const LengthCase& c = GetParam();
    auto p = NewProject(1, c.gridModule);
    // The segment lies on line y 360 from x 144. At grid 910, 36 pixels are one module of 0.91 m,
    // so 72 pixels give 1.82 and 18 give 0.455, printed 0.46.
    const SegmentRecord s = XSeg(360, 144, 144 + c.pixels, c.kind == kWall ? 1 : c.kind);
    Add(c.kind == kWall ? p->WallLists[SD_1F_X] : p->OpeningLists[SD_1F_X], s);
    const RowSet set = MakeSortedRows(*p, SD_1F_X);
    // The mark is written after the rows are built and before the pass. It changes the outcome: a
    // 144-pixel window without it keeps 3.64 m, effective 0.00 and factor 0.11, while with it the
    // window is capped to 3.00 with 0.13.
    if (c.bounded) p->WallRows_1F_X[1][WallRow::BoundedOpeningMark] = "3";

    ApplyLengthsAndOpeningFactors(set, c.gridModule);

    const WallRow& row = p->WallRows_1F_X[1];
    EXPECT_EQ(row[WallRow::WallLength], c.wallLength);
    EXPECT_EQ(row[WallRow::EffectiveLength], c.effectiveLength);
    EXPECT_EQ(row[WallRow::OpeningFactor], c.openingFactor);
}

// Walls are never capped: 180 pixels give 4.55. For bounded openings the factor halves as the
// length doubles: 0.44 to 0.22 for windows, 0.22 to 0.11 for doors.
INSTANTIATE_TEST_SUITE_P(Cases, LengthTest, ::testing::Values(
    LengthCase{"Wall72", 910, kWall, 72, false, "1.82", "1.82", "1.0"},
    LengthCase{"LongWallIsNotCapped", 910, kWall, 180, false, "4.55", "4.55", "1.0"},
    LengthCase{"Window36", 910, 1, 36, true, "0.91", "0.91", "0.44"},
    LengthCase{"Door36", 910, 2, 36, true, "0.91", "0.91", "0.22"},
    LengthCase{"Window72", 910, 3, 72, true, "1.82", "1.82", "0.22"},
    LengthCase{"Door72", 910, 4, 72, true, "1.82", "1.82", "0.11"},
    LengthCase{"Window108", 910, 1, 108, true, "2.73", "2.73", "0.15"},
    LengthCase{"Door108", 910, 2, 108, true, "2.73", "2.73", "0.07"},
    LengthCase{"WindowCapped", 910, 1, 144, true, "3.00", "3.00", "0.13"},
    LengthCase{"DoorCapped", 910, 2, 144, true, "3.00", "3.00", "0.07"},
    LengthCase{"DoorOfExactly3m", 1000, 2, 108, true, "3.00", "3.00", "0.07"},
    LengthCase{"UnboundedWindowNotCapped", 910, 1, 144, false, "3.64", "0.00", "0.11"},
    LengthCase{"FullOpening", 910, 6, 36, false, "0.91", "0.00", "0.0"},
    LengthCase{"ZeroLengthOpening", 910, 1, 0, false, "0.00", "0.00", "0"},
    LengthCase{"Grid985", 985, kWall, 72, false, "1.97", "1.97", "1.0"},
    LengthCase{"Grid985OneModuleTie", 985, kWall, 36, false, "0.99", "0.99", "1.0"},
    LengthCase{"Grid940", 940, kWall, 108, false, "2.82", "2.82", "1.0"},
    LengthCase{"Grid1000", 1000, kWall, 72, false, "2.00", "2.00", "1.0"},
    LengthCase{"HalfModuleTie", 910, kWall, 18, false, "0.46", "0.46", "1.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReducedValues, ComeFromTheOpeningFactor) {
    auto p = NewProject();
    Add(p->OpeningLists[SD_1F_X], XSeg(360, 72, 144, 1));   // bounded window
    Add(p->OpeningLists[SD_1F_X], XSeg(540, 72, 108, 6));   // full opening
    Add(p->OpeningLists[SD_1F_X], XSeg(720, 72, 72, 1));    // no length
    const RowSet set = MakeSortedRows(*p, SD_1F_X);
    WallRowTable& t = p->WallRows_1F_X;
    for (int r = 1; r <= 3; ++r) {
        t[r][WallRow::BaseStrength] = "4.48";
        t[r][WallRow::BaseStiffness] = "538";
    }
    // Only the window is bounded, which gives its 1.82 m the factor 0.22.
    t[1][WallRow::BoundedOpeningMark] = "3";
    ApplyLengthsAndOpeningFactors(set, 910);

    ApplyReducedValues(set);

    EXPECT_EQ(t[1][WallRow::ReducedStrength], "0.99");  // 4.48 x 0.22
    EXPECT_EQ(t[1][WallRow::ReducedStiffness], "118");  // 538 x 0.22
    EXPECT_EQ(t[2][WallRow::ReducedStrength], "0.00");
    EXPECT_EQ(t[2][WallRow::ReducedStiffness], "0");
    EXPECT_EQ(t[3][WallRow::ReducedStrength], "0.00");
    EXPECT_EQ(t[3][WallRow::ReducedStiffness], "0");
}

TEST(OpeningRuns, AreMergedBeforeTheValuesAreReduced) {
    auto p = NewProject();
    // A 0.91 m wall, then two 1.82 m windows meeting at x 180; the specification covers all three.
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 108));
    Add(p->OpeningLists[SD_1F_X], XSeg(360, 108, 180, 1));
    Add(p->OpeningLists[SD_1F_X], XSeg(360, 180, 252, 1));
    Add(p->ExteriorWallSpecLists[SD_1F_X], XSeg(360, 72, 252, 1, 0));

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_X;
    // 3.64 m of windows count as one opening of 3.0 m.
    EXPECT_EQ(t[2][WallRow::WallLength], "3.0");
    EXPECT_EQ(t[2][WallRow::OpeningFactor], "0.13");
    EXPECT_EQ(t[2][WallRow::EffectiveLength], "3.0");
    EXPECT_EQ(t[2][WallRow::ReducedStrength], "0.58");  // 4.48 x 0.13
    // The second window's row stays in the table, but with every length, factor and reduced value
    // zero.
    EXPECT_EQ(t[3][WallRow::WallLength], "0.0");
    EXPECT_EQ(t[3][WallRow::OpeningFactor], "0.0");
    EXPECT_EQ(t[3][WallRow::EffectiveLength], "0.0");
    EXPECT_EQ(t[3][WallRow::ReducedStrength], "0.00");
}

}  // namespace
