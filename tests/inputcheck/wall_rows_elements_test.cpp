// Specifications, braces, clay walls, damping devices, second faces, short
// walls, foundations and bounded openings of first-storey rows.
#include <gtest/gtest.h>

#include "inputcheck/wall_rows.h"
#include "model/element_skeleton.h"
#include "wall_rows_test_support.h"

using namespace wall_rows_test;

namespace {

// Groups the four cells a face pass writes, as table text: SpecCodes, BaseStrength, BaseStiffness
// and a mark cell that differs by pass.
struct Values {
    std::string codes, strength, stiffness, mark;
};
Values ValuesOf(const WallRow& row, int markCell) {
    return {row[WallRow::SpecCodes], row[WallRow::BaseStrength], row[WallRow::BaseStiffness],
            row[markCell]};
}
// Compares field by field, so a failure names the cell that differs.
void ExpectValues(const WallRow& row, int markCell, const Values& want) {
    const Values got = ValuesOf(row, markCell);
    EXPECT_EQ(got.codes, want.codes);
    EXPECT_EQ(got.strength, want.strength);
    EXPECT_EQ(got.stiffness, want.stiffness);
    EXPECT_EQ(got.mark, want.mark);
}

struct FaceCase {
    const char* name;
    int wallKind;  // 1 exterior, 2 partition
    int x1, x2;    // the wall on line 360
    bool exteriorSpec;  // which list the specifications go into
    // Specifications are added in this order; when several contain the wall, the last one's values
    // are kept.
    std::vector<SegmentRecord> specs;
    Values want;  // codes, strength, stiffness and the list's mark
};

class FirstFaceTest : public ::testing::TestWithParam<FaceCase> {};

// Only the first-face pass runs, on rows from MakeSortedRows, with the family test and face table
// that belong to the chosen list.
TEST_P(FirstFaceTest, WritesCodesValuesAndMark) {
    const FaceCase& c = GetParam();
    auto p = NewProject();
    // Seeded in the general items so that the kind-7 case can show 5.07 written with one decimal
    // as "5.1".
    p->Items.userElementStrength[0] = 5.07L;  // U1
    p->Items.userElementStiffness[0] = 608;
    Add(p->WallLists[SD_1F_X], XSeg(360, c.x1, c.x2, c.wallKind));
    SegmentList50& specs = c.exteriorSpec ? p->ExteriorWallSpecLists[SD_1F_X]
                                          : p->PartitionWallSpecLists[SD_1F_X];
    for (const SegmentRecord& s : c.specs) Add(specs, s);
    const RowSet set = MakeSortedRows(*p, SD_1F_X);
    const int mark = c.exteriorSpec ? WallRow::ExteriorSpecMark : WallRow::PartitionSpecMark;

    ApplyFirstFaces(set, specs, c.exteriorSpec ? IsExteriorFamily : IsPartitionFamily,
                    c.exteriorSpec ? kExteriorFaces : kFinishFaces, mark, *p);

    ExpectValues(p->WallRows_1F_X[1], mark, c.want);
}

// A specification on line 360 from x1 to x2 with its first face.
SegmentRecord Spec(int x1, int x2, int kind) { return XSeg(360, x1, x2, kind, 0); }

// A specification that contains the wall writes its code and values with mark "1". One lying
// inside the wall writes only mark "2", even on a partition wall. One crossing an end leaves
// everything at "0", and so does a containing one on a wall of the other family. Kinds without
// strength write an empty code, "0.0", "0" and mark "1". P3 shows "2.9" from the partition list
// but "2.90" from the exterior list.
INSTANTIATE_TEST_SUITE_P(Cases, FirstFaceTest, ::testing::Values(
    FaceCase{"M1Contains", 1, 72, 144, true, {Spec(72, 216, 1)}, {"M1", "4.48", "538", "1"}},
    FaceCase{"ShorterSpecMarks2", 1, 72, 216, true, {Spec(108, 180, 1)}, {"0", "0", "0", "2"}},
    FaceCase{"ShorterSpecOnPartitionMarks2", 2, 72, 216, true, {Spec(108, 180, 1)},
             {"0", "0", "0", "2"}},
    FaceCase{"CrossingSpecDoesNothing", 1, 108, 216, true, {Spec(72, 144, 1)}, {"0", "0", "0", "0"}},
    FaceCase{"OtherFamilyGetsNothing", 2, 72, 144, true, {Spec(72, 216, 1)}, {"0", "0", "0", "0"}},
    FaceCase{"TheLastContainingOneWins", 1, 72, 144, true, {Spec(72, 216, 1), Spec(72, 144, 2)},
             {"S3", "1.49", "179", "1"}},
    FaceCase{"PartitionP1", 2, 72, 144, false, {Spec(72, 144, 8)}, {"P1", "4.99", "599", "1"}},
    FaceCase{"PartitionP3", 2, 72, 144, false, {Spec(72, 144, 10)}, {"P3", "2.9", "348", "1"}},
    FaceCase{"ExteriorP3", 1, 72, 144, true, {Spec(72, 144, 5)}, {"P3", "2.90", "348", "1"}},
    FaceCase{"UserElementWithOneDecimal", 1, 72, 144, true, {Spec(72, 144, 7)},
             {"U1", "5.1", "608", "1"}},
    FaceCase{"ExteriorWithoutStrength", 1, 72, 144, true, {Spec(72, 144, 6)}, {"", "0.0", "0", "1"}},
    FaceCase{"PartitionWithoutStrength", 2, 72, 144, false, {Spec(72, 144, 5)},
             {"", "0.0", "0", "1"}},
    FaceCase{"ExteriorU10", 1, 72, 144, true, {Spec(72, 144, 16)}, {"", "0.0", "0", "1"}},
    FaceCase{"PartitionU12", 2, 72, 144, false, {Spec(72, 144, 22)}, {"", "0.0", "0", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Braces, AddToTheFirstFaceOnlyWhenTheyMatchTheRow) {
    auto p = NewProject();
    SegmentList100& walls = p->WallLists[SD_1F_X];
    Add(walls, XSeg(360, 72, 144));   // 72 px under M1 with R2
    Add(walls, XSeg(540, 72, 90));    // 18 px with R2
    Add(walls, XSeg(720, 72, 144));   // one brace over this row and the next
    Add(walls, XSeg(720, 144, 216));
    Add(walls, XSeg(900, 72, 144));   // no specification, clay wall T1
    Add(p->ExteriorWallSpecLists[SD_1F_X], XSeg(360, 72, 144, 1, 0));
    Add(p->ExteriorWallSpecLists[SD_1F_X], XSeg(540, 72, 90, 1, 0));
    Add(p->BraceLists[SD_1F_X], XSeg(360, 72, 144, 2, 3));
    Add(p->BraceLists[SD_1F_X], XSeg(540, 72, 90, 2, 1));
    Add(p->BraceLists[SD_1F_X], XSeg(720, 72, 216, 4, 1));
    Add(p->ClayWallLists[SD_1F_X], XSeg(900, 72, 144, 1, 0));

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_X;
    // The brace adds 9.54 − 4.48 = 5.06 and 1145 − 538 = 607; its kind and fifth field go to
    // BraceKind and BraceGrade.
    ExpectValues(t[1], WallRow::BraceMark, {"M1R2", "9.54", "1145", "1"});
    EXPECT_EQ(t[1][WallRow::BraceKind], "2");
    EXPECT_EQ(t[1][WallRow::BraceGrade], "3");
    // Short rows take the code and the mark; short walls then lose their values.
    EXPECT_EQ(t[2][WallRow::SpecCodes], "M1R2");
    EXPECT_EQ(t[2][WallRow::BraceMark], "1");
    // The brace from 72 to 216 lies over two rows and is contained by neither, so both rows take
    // mark "2" with no values and no kind.
    ExpectValues(t[3], WallRow::BraceMark, {"0", "0", "0", "2"});
    ExpectValues(t[4], WallRow::BraceMark, {"0", "0", "0", "2"});
    EXPECT_EQ(t[3][WallRow::BraceKind], "0");
    // With no specification the code cell still holds "0", so T1 is appended to it.
    ExpectValues(t[5], WallRow::ClayWallMark, {"0T1", "2.11", "253", "1"});
}

// Only the first-face and brace passes run here, so short walls are not yet cleared: on an 18 px
// row the brace adds its code, but M1's 4.48 and 538 stay unchanged.
TEST(Braces, OnAShortRowAddNothing) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_Y], YSeg(288, 900, 882));  // 18 px
    Add(p->ExteriorWallSpecLists[SD_1F_Y], YSeg(288, 900, 882, 1, 0));
    Add(p->BraceLists[SD_1F_Y], YSeg(288, 900, 882, 2, 1));
    const RowSet set = MakeSortedRows(*p, SD_1F_Y);
    ApplyFirstFaces(set, p->ExteriorWallSpecLists[SD_1F_Y], IsExteriorFamily, kExteriorFaces,
                    WallRow::ExteriorSpecMark, *p);

    // The lambda maps a brace kind to its entry in kBraces, and ApplySpanElements calls it for
    // each brace.
    ApplySpanElements(set, p->BraceLists[SD_1F_Y], kBracePass,
                      [](int kind) { return LookUpSpanElement(kBraces, kind); });

    ExpectValues(p->WallRows_1F_Y[1], WallRow::BraceMark, {"M1R2", "4.48", "538", "1"});
}

// Brace kind 7 and clay-wall kind 0 find no entry, so no code or values are added. Both marks
// still read "1", and BraceKind keeps "7".
TEST(Braces, KindsOutsideTheTableAddNothing) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 144));
    Add(p->BraceLists[SD_1F_X], XSeg(360, 72, 144, 7, 1));
    Add(p->ClayWallLists[SD_1F_X], XSeg(360, 72, 144, 0, 0));

    BuildWallRows_1F(*p);

    ExpectValues(p->WallRows_1F_X[1], WallRow::BraceMark, {"0", "0.00", "0", "1"});
    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::BraceKind], "7");
    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::ClayWallMark], "1");
}

// Both modes use one Y wall with clay wall T2 and two devices. With damping, the values show that
// only one D1 is added.
TEST(DampingDevices, CountOnlyWithTheDampingEffect) {
    for (DampingMode mode : {DampingMode::Without, DampingMode::With}) {
        SCOPED_TRACE(int(mode));
        auto p = NewProject();
        p->Damping = mode;
        Add(p->WallLists[SD_1F_Y], YSeg(288, 900, 720));
        Add(p->ClayWallLists[SD_1F_Y], YSeg(288, 900, 720, 2, 0));
        Add(p->DamperLists[SD_1F_Y], YSeg(288, 900, 684, 1, 0));  // overlaps: "2"
        Add(p->DamperLists[SD_1F_Y], YSeg(288, 900, 720, 1, 0));

        BuildWallRows_1F(*p);

        const WallRow& row = p->WallRows_1F_Y[1];
        if (mode == DampingMode::Without) {
            // The default grid: D1 at 1/120 rad is 5.07 kN/m, stiffness 608.
            ExpectValues(row, WallRow::ClayWallMark, {"0T2", "2.82", "338", "1"});
            // Without damping, the D1 slot at index 9 of the general items is never loaded.
            EXPECT_EQ(p->Items.userElementStrength[9], 0.0L);
        } else {
            // Here 2.82 + 5.07 = 7.89 and 338 + 608 = 946.
            ExpectValues(row, WallRow::ClayWallMark, {"0T2D1", "7.89", "946", "1"});
            EXPECT_EQ(p->Items.userElementStrength[9], 5.07L);
            EXPECT_EQ(p->Items.userElementStiffness[9], 608);
        }
    }
}

// A user element on a wall's face, or a damping device on it, adds to the
// row the base stiffness the input sheets and the 要素骨格曲線 list print for
// it: 120 times its strength at 1/120, a user element's ties to the even unit,
// a device's away from zero. Worked by hand (2.0375 x 120 in long double is
// 244.49999999999999998612, which shows as 244.5 to 18 digits).
TEST(BearingElements, RowsTakeTheBaseStiffnessTheSheetsPrint) {
    const struct {
        int gridRow;  // 1..9 U-1..U-9, 10..15 D1..D6
        const char* at120;
        const char* stiffness;
    } cases[] = {
        {2, "2.0375", "244"}, {2, "1.2875", "154"}, {2, "0.0375", "4"}, {2, "5.07", "608"},
        {11, "2.0375", "245"}, {11, "0.0375", "5"}, {11, "5.07", "608"},
    };
    // Each case writes the strength at 1/120 into column 2 of its grid row, attaches that element
    // to the wall, and checks the row's BaseStiffness against UserElementBaseValues. For example,
    // 0.0375 × 120 = 4.5 becomes 4 for a user element and 5 for a device, and 1.2875 × 120 = 154.5
    // becomes 154.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gridRow) + " " + c.at120);
        auto p = NewProject();
        p->Damping = DampingMode::With;
        p->Items.userElements.Cells(2, c.gridRow) = c.at120;
        Add(p->WallLists[SD_1F_Y], YSeg(288, 900, 720));
        constexpr int kFirstUserFace = 7;  // U1 on the exterior face list
        // Grid rows 1..9 go on the exterior face list as kinds 7..15, so row 2 is kind 8. Rows
        // 10..15 go on the damper list as kinds 1..6.
        if (c.gridRow <= 9)
            Add(p->ExteriorWallSpecLists[SD_1F_Y], YSeg(288, 900, 720, kFirstUserFace + c.gridRow - 1, 0));
        else
            Add(p->DamperLists[SD_1F_Y], YSeg(288, 900, 720, c.gridRow - 9, 0));

        BuildWallRows_1F(*p);

        const std::string taken = p->WallRows_1F_Y[1][WallRow::BaseStiffness];
        EXPECT_EQ(taken, c.stiffness);
        // This grid index counts from 0, hence gridRow − 1.
        const auto printed = UserElementBaseValues(p->Items.userElements, c.gridRow - 1);
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->stiffness, taken);
    }
}

struct SecondFaceCase {
    const char* name;
    int grade;
    Values want;  // the exterior M1 row after its second face
};

class SecondFaceTest : public ::testing::TestWithParam<SecondFaceCase> {};

// An exterior wall (kind 1) and a partition wall (kind 2) lie under one exterior specification
// from 72 to 252. Its fifth field picks the second face, and only the exterior row takes it.
TEST_P(SecondFaceTest, AddsTheGradeFaceToRowsOfTheFamily) {
    const SecondFaceCase& c = GetParam();
    auto p = NewProject();
    // U1's values are seeded at index 0 for the grade-11 case.
    p->Items.userElementStrength[0] = 2.36L;
    p->Items.userElementStiffness[0] = 283;
    Add(p->WallLists[SD_1F_X], XSeg(540, 72, 144, 1));
    Add(p->WallLists[SD_1F_X], XSeg(540, 144, 216, 2));
    Add(p->ExteriorWallSpecLists[SD_1F_X], XSeg(540, 72, 252, 1, c.grade));
    const RowSet set = MakeSortedRows(*p, SD_1F_X);
    ApplyFirstFaces(set, p->ExteriorWallSpecLists[SD_1F_X], IsExteriorFamily, kExteriorFaces,
                    WallRow::ExteriorSpecMark, *p);

    ApplySecondFaces(set, p->ExteriorWallSpecLists[SD_1F_X], IsExteriorFamily, *p);

    ExpectValues(p->WallRows_1F_X[1], WallRow::ExteriorSpecMark, c.want);
    ExpectValues(p->WallRows_1F_X[2], WallRow::ExteriorSpecMark, {"0", "0", "0", "0"});
}

// Second faces add onto M1's 4.48 and 538: G1 adds 2.30 and 276, P1 adds 4.99 and 599, and U1 adds
// 2.4 and 283. Grade 0 and U11 add nothing.
INSTANTIATE_TEST_SUITE_P(Cases, SecondFaceTest, ::testing::Values(
    SecondFaceCase{"G1", 2, {"M1G1", "6.78", "814", "1"}},
    SecondFaceCase{"P1", 8, {"M1P1", "9.47", "1137", "1"}},
    SecondFaceCase{"U1", 11, {"M1U1", "6.88", "821", "1"}},  // 2.36 enters as 2.4
    SecondFaceCase{"None", 0, {"M1", "4.48", "538", "1"}},
    SecondFaceCase{"U11", 21, {"M1", "4.48", "538", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Walls under 24 px keep their codes, but their base strength and stiffness drop to "0". A 24 px
// wall keeps its values, and so does the 18 px opening row, which shows 4.48.
TEST(ShortWalls, LoseTheirValuesBelow24Pixels) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 90));     // 18 px wall
    Add(p->OpeningLists[SD_1F_X], XSeg(360, 90, 108, 1));  // 18 px window
    Add(p->WallLists[SD_1F_X], XSeg(540, 72, 96));     // 24 px wall
    Add(p->ExteriorWallSpecLists[SD_1F_X], XSeg(360, 72, 108, 1, 0));
    Add(p->ExteriorWallSpecLists[SD_1F_X], XSeg(540, 72, 96, 1, 0));

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_X;
    EXPECT_EQ(t[1][WallRow::BaseStrength], "0");
    EXPECT_EQ(t[1][WallRow::BaseStiffness], "0");
    EXPECT_EQ(t[2][WallRow::BaseStrength], "4.48");
    EXPECT_EQ(t[3][WallRow::BaseStrength], "4.48");
    EXPECT_EQ(t[3][WallRow::BaseStiffness], "538");
}

struct FoundationCase {
    const char* name;
    int rowX1, rowX2;
    std::vector<SegmentRecord> foundations;
    const char* foundationClass;
    const char* mark;
};

class FoundationTest : public ::testing::TestWithParam<FoundationCase> {};

TEST_P(FoundationTest, GivesClassAndMark) {
    const FoundationCase& c = GetParam();
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, c.rowX1, c.rowX2));
    for (const SegmentRecord& f : c.foundations) Add(p->FoundationLists[SD_1F_X], f);
    const RowSet set = MakeSortedRows(*p, SD_1F_X);

    ApplyFoundations(set, p->FoundationLists[SD_1F_X]);

    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::FoundationClass], c.foundationClass);
    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::FoundationMark], c.mark);
}

// A foundation that contains the row gives its class text and mark "1". One lying within the row
// gives mark "2" with no class. One that crosses the start, lies on another line or has class 4
// gives nothing. A later, shorter foundation sets the mark to "2" but leaves the class written by
// the earlier containing one.
INSTANTIATE_TEST_SUITE_P(Cases, FoundationTest, ::testing::Values(
    FoundationCase{"Contains", 108, 180, {XSeg(360, 108, 180, 2, 0)}, "基Ⅱ", "1"},
    FoundationCase{"LiesWithin", 72, 252, {XSeg(360, 108, 180, 2, 0)}, "0", "2"},
    FoundationCase{"CrossesTheStart", 72, 252, {XSeg(360, 36, 180, 2, 0)}, "0", "0"},
    FoundationCase{"OtherLine", 72, 252, {XSeg(540, 72, 252, 2, 0)}, "0", "0"},
    FoundationCase{"LaterShorterOneMarks2", 72, 252,
                   {XSeg(360, 72, 252, 1, 0), XSeg(360, 108, 180, 3, 0)}, "基Ⅰ", "2"},
    FoundationCase{"UnknownClassCountsAsNone", 72, 252, {XSeg(360, 72, 252, 4, 0)}, "0", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundedCase {
    const char* name;
    std::vector<SegmentRecord> walls, openings;  // X rows on line 360
    std::vector<const char*> marks;               // rows 1..count in table order
};

class BoundedOpeningTest : public ::testing::TestWithParam<BoundedCase> {};

// The expected marks cover every row on the line, walls included, in table order.
TEST_P(BoundedOpeningTest, MarksRunsThatAWallTouches) {
    const BoundedCase& c = GetParam();
    auto p = NewProject();
    for (const SegmentRecord& s : c.walls) Add(p->WallLists[SD_1F_X], s);
    for (const SegmentRecord& s : c.openings) Add(p->OpeningLists[SD_1F_X], s);
    const RowSet set = MakeSortedRows(*p, SD_1F_X);

    MarkBoundedOpenings(set, true);

    for (int r = 1; r <= int(c.marks.size()); ++r)
        EXPECT_EQ(p->WallRows_1F_X[r][WallRow::BoundedOpeningMark], c.marks[r - 1]) << "row " << r;
}

// A run of openings that touches a wall at either end is marked "3" as far as it reaches. An
// opening of kind 6 stops the run, so it and those beyond it stay "0". Without a wall on the same
// line, or with a gap before the wall, nothing is marked.
INSTANTIATE_TEST_SUITE_P(Cases, BoundedOpeningTest, ::testing::Values(
    BoundedCase{"WallThenRun", {XSeg(360, 72, 108)},
                {XSeg(360, 108, 144, 1), XSeg(360, 144, 180, 2), XSeg(360, 180, 216, 3)},
                {"0", "3", "3", "3"}},
    BoundedCase{"FullOpeningEndsTheRun", {XSeg(360, 72, 108)},
                {XSeg(360, 108, 144, 1), XSeg(360, 144, 180, 6), XSeg(360, 180, 216, 3)},
                {"0", "3", "0", "0"}},
    BoundedCase{"RunThenWall", {XSeg(360, 144, 216)},
                {XSeg(360, 72, 108, 1), XSeg(360, 108, 144, 4)}, {"3", "3", "0"}},
    BoundedCase{"NoWall", {}, {XSeg(360, 72, 108, 1), XSeg(360, 108, 144, 4)}, {"0", "0"}},
    BoundedCase{"WallOnAnotherLine", {XSeg(540, 144, 216)},
                {XSeg(360, 72, 108, 1), XSeg(360, 108, 144, 4)}, {"0", "0", "0"}},
    BoundedCase{"GapBeforeTheWall", {XSeg(360, 180, 216)},
                {XSeg(360, 72, 108, 1), XSeg(360, 108, 144, 4)}, {"0", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// On this Y line the wall from 540 to 468 ends where the opening from 468 to 432 starts, so row 2
// is the opening and the wall bounds it.
TEST(BoundedOpenings, YRowsFollowDownThePlan) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_Y], YSeg(288, 540, 468));
    Add(p->OpeningLists[SD_1F_Y], YSeg(288, 468, 432, 1));
    const RowSet set = MakeSortedRows(*p, SD_1F_Y);

    MarkBoundedOpenings(set, true);

    EXPECT_EQ(p->WallRows_1F_Y[2][WallRow::BoundedOpeningMark], "3");
}

TEST(BoundedOpenings, TheSecondStoreyAsksForTheWallToFollow) {
    // Rows laid out by hand: a window followed in the table by a wall that
    // ends where the window starts.
    for (bool eitherEnd : {true, false}) {
        auto p = NewProject();
        WallRowTable& t = p->WallRows_1F_X;
        const char* rows[2][4] = {{"108", "360", "144", "外マド"}, {"72", "360", "108", "外無"}};
        // Row 1 is the window from 108 to 144 and row 2 is the wall from 72 to 108. Y1 and Y2 both
        // hold the line, 360.
        for (int r = 1; r <= 2; ++r) {
            t[r][WallRow::X1] = rows[r - 1][0];
            t[r][WallRow::Y1] = t[r][WallRow::Y2] = rows[r - 1][1];
            t[r][WallRow::X2] = rows[r - 1][2];
            t[r][WallRow::ElementKind] = rows[r - 1][3];
        }
        p->WallRowCount_1F_X = 2;

        MarkBoundedOpenings(RowsOf(*p, SD_1F_X), eitherEnd);

        // With true, a wall that comes later in the table but before the window along the line
        // still bounds it; with false, it does not.
        EXPECT_EQ(t[1][WallRow::BoundedOpeningMark], eitherEnd ? "3" : "0");
    }
}

// Rows sort by line, so the 468 wall (252 to 324) is row 1 and the 540 wall (72 to 288) is row 2.
// The rectangle spans x 72..288 and y 396..540: row 2 and the Y wall have both ends on its edges,
// while row 1's end at 324 lies outside it. Kinds 1 and 3 mark "2.0"; kind 2 marks "0".
TEST(UnderUpperFloor, MarksRowsWithBothEndsInAFloorOrVoidRectangle) {
    for (int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        auto p = NewProject(2);
        Add(p->WallLists[SD_1F_X], XSeg(540, 72, 288));
        Add(p->WallLists[SD_1F_X], XSeg(468, 252, 324));
        Add(p->WallLists[SD_1F_Y], YSeg(288, 540, 396));
        Add(RectsOf(*p, RL_Gravity, ST_1F), RectRecord{72, 540, 288, 396, 0, 0, kind});

        BuildWallRows_1F(*p);

        const char* inside = kind == 2 ? "0" : "2.0";
        EXPECT_EQ(p->WallRows_1F_X[2][WallRow::UnderUpperFloorMark], inside);  // on the edge
        EXPECT_EQ(p->WallRows_1F_X[1][WallRow::UnderUpperFloorMark], "0");
        EXPECT_EQ(p->WallRows_1F_Y[1][WallRow::UnderUpperFloorMark], inside);
    }
}

}  // namespace

namespace {

// A user element and a damping device at the largest base strength the
// general items take (100000 kN/m, stiffness 12,000,000), on both faces of the
// longest wall the plan holds (Y0 to Y34 at a module of 1 m: 34 m) with the
// strongest brace and clay wall: the row's sums, worked by hand, still fit.
TEST(BearingElements, ElementsAtTheStrengthBoundFitTheLongestWall) {
    auto p = wall_rows_test::NewProject(1, 1000);
    p->Damping = DampingMode::With;
    p->Items.userElements.Cells(2, 1) = "100000";   // U-1
    p->Items.userElements.Cells(2, 10) = "100000";  // D1
    using wall_rows_test::Add;
    using wall_rows_test::YSeg;
    // At the 1 m module the wall from 1260 to 36 spans 1224 px, which is 34 steps of 36, hence
    // WallLength "34.00".
    Add(p->WallLists[SD_1F_Y], YSeg(72, 1260, 36));
    // Fifth field 11 is the U1 second face, as in the second-face cases, so U-1's 100000 counts
    // twice.
    Add(p->ExteriorWallSpecLists[SD_1F_Y], YSeg(72, 1260, 36, 7, 11));  // U1 outside and inside
    Add(p->BraceLists[SD_1F_Y], YSeg(72, 1260, 36, 6, 1));              // R6
    Add(p->ClayWallLists[SD_1F_Y], YSeg(72, 1260, 36, 4, 1));           // T4
    Add(p->DamperLists[SD_1F_Y], YSeg(72, 1260, 36, 1, 1));             // D1
    Add(p->FoundationLists[SD_1F_Y], YSeg(72, 1260, 36, 1, 1));
    wall_rows_test::AddColumn(*p, 72, 1260, 3);
    wall_rows_test::AddColumn(*p, 72, 36, 3);

    BuildWallRows_1F(*p);

    const WallRow& row = p->WallRows_1F_Y[1];
    // 100000.0 + 11.62 + 4.25 + 100000 + 100000; 3 x 12,000,000 + 1394 + 510.
    EXPECT_EQ(row[WallRow::SpecCodes], "U1R6T4D1U1");
    EXPECT_EQ(row[WallRow::BaseStrength], "300015.87");
    EXPECT_EQ(row[WallRow::BaseStiffness], "36001904");
    EXPECT_EQ(row[WallRow::WallLength], "34.00");
    EXPECT_EQ(row[WallRow::MinFactor], "1.0");
    // 34.00 x 300015.87 and 34.00 x 36,001,904.
    EXPECT_EQ(row[WallRow::WallStrength], "10200539.58");
    EXPECT_EQ(row[WallRow::WallStiffness], "1224064736");
    // With only one row in the table, the stiffness total equals that row's wall stiffness;
    // 1,224,064,736 is below 2,147,483,647.
    EXPECT_EQ(row[WallRow::StiffnessTotal], "1224064736");
}

}  // namespace
