// The second-storey builder as a whole: its gate and its own clearing, the
// list and row order (every row, X rows keeping their build marks), the
// column ends and the bearing elements of its rows.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "inputcheck/wall_rows.h"
#include "platform/numbers.h"
#include "wall_rows_test_support.h"

using namespace wall_rows_test;

namespace {

// Fills the tables with leftovers a fresh build would not keep: a line cell in X row 150, spec
// codes in Y row 3, and counts of 150 and 3. Each test can then tell whether the builder overwrote
// or cleared them.
void PutStaleRows(Project& p) {
    p.WallRows_2F_X[150][WallRow::X1] = "72";
    p.WallRows_2F_Y[3][WallRow::SpecCodes] = "M1";
    p.WallRowCount_2F_X = 150;
    p.WallRowCount_2F_Y = 3;
}

// Each instantiated case fails one side of the gate. One has a single storey with the check on.
// The other has two storeys with the check off.
struct GateCase {
    const char* name;
    int storeys;
    bool inputCheck;
};

class Gate2FTest : public ::testing::TestWithParam<GateCase> {};

// Whatever the tables held before, the builder leaves them empty when it
// builds nothing.
TEST_P(Gate2FTest, BuildsNothingAndLeavesItsTablesEmpty) {
    // Both tables and both counts must end equal to `EmptyTable()` and zero, not just keep their
    // leftovers.
    const GateCase& c = GetParam();
    auto p = NewProject(c.storeys);
    p->InputCheckRequested = c.inputCheck;
    Add(p->WallLists[SD_2F_X], XSeg(360, 72, 144));
    Add(p->WallLists[SD_2F_X], XSeg(180, 72, 144));
    PutStaleRows(*p);

    BuildWallRows_2F(*p);

    const auto empty = EmptyTable();
    EXPECT_EQ(p->WallRows_2F_X, *empty);
    EXPECT_EQ(p->WallRows_2F_Y, *empty);
    EXPECT_EQ(p->WallRowCount_2F_X, 0);
    EXPECT_EQ(p->WallRowCount_2F_Y, 0);
    // The gated builder leaves the element lists in entry order.
    EXPECT_EQ(p->WallLists[SD_2F_X][1].y1, 360);  // not sorted
}

INSTANTIATE_TEST_SUITE_P(Cases, Gate2FTest,
                         ::testing::Values(GateCase{"OneStoreyHouse", 1, 1},
                                           GateCase{"NoInputCheck", 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike the gated builder, the builder that runs writes its own cleared form here, not
// `EmptyTable()`.
TEST(BuildWallRows2F, AStoreyWithoutElementsHasNoRows) {
    auto p = NewProject(2);
    PutStaleRows(*p);

    BuildWallRows_2F(*p);

    EXPECT_EQ(p->WallRowCount_2F_X, 0);
    EXPECT_EQ(p->WallRowCount_2F_Y, 0);
    // Walks every row from 0 to `kLastRow` and every cell of both tables.
    for (const WallRowTable* t : {&p->WallRows_2F_X, &p->WallRows_2F_Y})
        for (int r = 0; r <= WallRowTable::kLastRow; ++r)
            for (int c = WallRow::kFirstCell; c <= WallRow::kLastCell; ++c) {
                std::string want = "0";
                // The wall-build mark is "1" in rows 0 to 100, row 0 included, and "0" past row
                // 100.
                if (c == WallRow::FromWallMark && r <= 100) want = "1";
                if (c == WallRow::StrengthTotal && r == 0) want = "0.00";  // totals of no rows
                ASSERT_EQ((*t)[r][c], want) << "row " << r << " cell " << c;
            }
}

// Five rows come from three walls and two openings. The expected order is y 180 before y 360, then
// x within each line: wall 72, opening 144, wall 72, opening 144, wall 216.
TEST(BuildWallRows2F, OrdersRowsByLineThenStartAndTheListsByLine) {
    auto p = NewProject(2);
    SegmentList100& walls = p->WallLists[SD_2F_X];
    Add(walls, XSeg(360, 216, 288));  // right one first
    Add(walls, XSeg(180, 72, 144));
    Add(walls, XSeg(360, 72, 144));
    Add(p->OpeningLists[SD_2F_X], XSeg(360, 144, 216, 1));
    Add(p->OpeningLists[SD_2F_X], XSeg(180, 144, 216, 2));

    BuildWallRows_2F(*p);

    const WallRowTable& t = p->WallRows_2F_X;
    ASSERT_EQ(p->WallRowCount_2F_X, 5);
    const char* order[] = {"72,180", "144,180", "72,360", "144,360", "216,360"};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(Start(t, r), order[r - 1]) << r;
    EXPECT_EQ(t[2][WallRow::ElementKind], "外戸");
    EXPECT_EQ(t[4][WallRow::ElementKind], "外マド");
    // The lists by line, in entry order on a line.
    EXPECT_EQ(walls[1].y1, 180);
    EXPECT_EQ(walls[2].x1, 216);
    EXPECT_EQ(walls[3].x1, 72);
    EXPECT_EQ(p->OpeningLists[SD_2F_X][1].y1, 180);
    // X rows leave their build marks where they were built: the opening rows
    // were rows 4 and 5.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(t[r][WallRow::FromWallMark], "1") << r;
        // After the sort, the opening rows sit at 2 and 4, yet the opening mark stays on rows 4
        // and 5. That is where the three wall rows and then the two opening rows were first
        // written.
        EXPECT_EQ(t[r][WallRow::FromOpeningMark], r >= 4 ? "1" : "0") << r;
    }
}

TEST(BuildWallRows2F, YRowsRunDownTheirLineAndTakeTheirMarksAlong) {
    auto p = NewProject(2);
    Add(p->WallLists[SD_2F_Y], YSeg(288, 1080, 1008));
    Add(p->WallLists[SD_2F_Y], YSeg(72, 1260, 1152));
    Add(p->OpeningLists[SD_2F_Y], YSeg(288, 1152, 1080, 3));

    BuildWallRows_2F(*p);

    const WallRowTable& t = p->WallRows_2F_Y;
    ASSERT_EQ(p->WallRowCount_2F_Y, 3);
    EXPECT_EQ(Start(t, 1), "72,1260");
    EXPECT_EQ(Start(t, 2), "288,1152");
    EXPECT_EQ(Start(t, 3), "288,1080");
    EXPECT_EQ(t[2][WallRow::ElementKind], "間マド");
    // In Y, the opening mark follows its row: it sits on row 2, where the kind-3 opening ended up
    // after sorting. This differs from X.
    EXPECT_EQ(t[2][WallRow::FromOpeningMark], "1");
    EXPECT_EQ(t[3][WallRow::FromOpeningMark], "0");
    for (int r = 1; r <= 3; ++r) {
        // Every row, wall or opening, carries the same foundation class and mark here.
        EXPECT_EQ(t[r][WallRow::FoundationClass], "基Ⅰ") << r;
        EXPECT_EQ(t[r][WallRow::FoundationMark], "1.0") << r;
    }
}

// More than 100 rows: every row takes part in the sort, and a Y direction
// past row 128 still fits its table.
TEST(BuildWallRows2F, SortsEveryRowOfAFullStorey) {
    // The same plan is built in each direction, so both the X and Y sort paths handle 150 rows.
    for (Direction dir : {DIR_X, DIR_Y}) {
        SCOPED_TRACE(dir == DIR_X ? "X" : "Y");
        auto p = NewProject(2);
        const StoreyDir sd = StoreyDirOf(ST_2F, dir);
        // 75 walls and 75 openings, one a line, lines entered from the far end.
        for (int i = 0; i < 75; ++i) {
            const int line = dir == DIR_X ? 1260 - 12 * i : 828 - 10 * i;
            const int wallLine = line, openingLine = line - (dir == DIR_X ? 6 : 5);
            Add(p->WallLists[sd], dir == DIR_X ? XSeg(wallLine, 72, 144) : YSeg(wallLine, 1260, 1188));
            Add(p->OpeningLists[sd],
                dir == DIR_X ? XSeg(openingLine, 72, 144, 1) : YSeg(openingLine, 1260, 1188, 1));
        }

        BuildWallRows_2F(*p);

        const WallRowTable& t = WallRowsOf(*p, sd);
        ASSERT_EQ(WallRowCountOf(*p, sd), 150);
        const int lineCell = dir == DIR_X ? WallRow::Y1 : WallRow::X1;
        // Strictly increasing line cells prove that all 150 rows were sorted, not only the first
        // 100 or 128.
        for (int r = 1; r < 150; ++r)
            ASSERT_LT(StrToInt(t[r][lineCell]), StrToInt(t[r + 1][lineCell])) << r;
        // Each row is its own line and closes it.
        for (int r = 1; r <= 150; ++r) ASSERT_EQ(t[r][WallRow::LineStrengthSubtotal], "0.00") << r;
    }
}

// With damping on, the Y damper of kind 1 reads the blanked D1 strength cell. That blank makes the
// conversion throw `EConvertError`.
TEST(BuildWallRows2F, AFailedBuildLeavesNoHalfBuiltTable) {
    auto p = NewProject(2);
    p->Damping = DampingMode::With;
    p->ElementSkeletonTable.Cells(7, 29) = "";  // D1 without its strength
    Add(p->WallLists[SD_2F_X], XSeg(360, 72, 144));
    Add(p->WallLists[SD_2F_Y], YSeg(72, 1260, 1188));
    Add(p->DamperLists[SD_2F_Y], YSeg(72, 1260, 1188, 1, 0));

    EXPECT_THROW(BuildWallRows_2F(*p), EConvertError);

    // The X table has a wall that would make a row on its own. After the throw it is still equal
    // to `EmptyTable()` with a count of zero.
    const auto empty = EmptyTable();
    EXPECT_EQ(p->WallRows_2F_X, *empty);
    EXPECT_EQ(p->WallRowCount_2F_X, 0);
}

struct ColumnCase {
    const char* name;
    // A joint code of 0 means no column is added at that end.
    int startJoint, endJoint;  // 0: no column there
    const char* hardware;      // JointHardware before the factor pass
    const char* mark;
};

class Columns2FTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(Columns2FTest, RecordBothEndsAndTheSmallerJointType) {
    const ColumnCase& c = GetParam();
    auto p = NewProject(2);
    Add(p->WallLists[SD_2F_X], XSeg(360, 72, 144));
    Add(p->WallLists[SD_2F_Y], YSeg(288, 900, 720));
    if (c.startJoint) {
        AddColumn(*p, 72, 360, c.startJoint, ST_2F);
        AddColumn(*p, 288, 900, c.startJoint, ST_2F);
    }
    if (c.endJoint) {
        AddColumn(*p, 144, 360, c.endJoint, ST_2F);
        AddColumn(*p, 288, 720, c.endJoint, ST_2F);
    }

    BuildWallRows_2F(*p);

    // The factor pass turns the code into its label.
    const std::map<std::string, std::string> labels{{"0", "0"}, {"1", "釘"}, {"2", "VP"}, {"3", "告"}};
    // `labels.at` throws if the row's hardware code is not 0 to 3. The cases show the pattern.
    // With both columns present, the smaller code is kept (3 and 1 give 1). With only an end
    // column, hardware and mark are "0". With only a start column, the start's code is kept with
    // mark "0.5".
    for (StoreyDir sd : {SD_2F_X, SD_2F_Y}) {
        SCOPED_TRACE(sd == SD_2F_X ? "X" : "Y");
        const WallRow& row = WallRowsOf(*p, sd)[1];
        EXPECT_EQ(row[WallRow::JointHardware], labels.at(c.hardware));
        // A missing column is recorded as "0" at that end.
        EXPECT_EQ(row[WallRow::StartColumnJoint], IntToStr(c.startJoint));
        EXPECT_EQ(row[WallRow::EndColumnJoint], IntToStr(c.endJoint));
        EXPECT_EQ(row[WallRow::ColumnEndMark], c.mark);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Columns2FTest, ::testing::Values(
    ColumnCase{"KokujiThenNailed", 3, 1, "1", "1"},
    ColumnCase{"NailedThenVP", 1, 2, "1", "1"},
    ColumnCase{"OnlyAtTheEnd", 0, 2, "0", "0"},
    ColumnCase{"OnlyAtTheStart", 2, 0, "2", "0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Bearing elements --------------------------------------------------------

struct ElementCase {
    const char* name;
    std::function<void(Project&)> plan;  // X line 360 of the second storey
    // `row` is the X-table row under test, and `markCell` is which of that row's mark cells is
    // checked.
    int row;
    int markCell;
    const char* codes;
    const char* strength;  // BaseStrength as the whole builder leaves it
    const char* stiffness;
    const char* mark;
    // By default the damping mode is left Pending; device cases set it.
    DampingMode damping = DampingMode::Pending;
};

class Elements2FTest : public ::testing::TestWithParam<ElementCase> {};

TEST_P(Elements2FTest, GiveCodesValuesAndMarks) {
    const ElementCase& c = GetParam();
    auto p = NewProject(2);
    p->Damping = c.damping;
    // These are D1's strength in row 7 and stiffness in row 8 of column 29. With clay wall T1 at
    // 2.11/253, the damped case sums to 7.18 and 861.
    p->ElementSkeletonTable.Cells(7, 29) = "5.07";  // D1
    p->ElementSkeletonTable.Cells(8, 29) = "608";
    c.plan(*p);

    BuildWallRows_2F(*p);

    const WallRow& row = p->WallRows_2F_X[c.row];
    EXPECT_EQ(row[WallRow::SpecCodes], c.codes);
    EXPECT_EQ(row[WallRow::BaseStrength], c.strength);
    EXPECT_EQ(row[WallRow::BaseStiffness], c.stiffness);
    EXPECT_EQ(row[c.markCell], c.mark);
}

// These helpers reach the second-storey X lists. Walls and openings hold up to 100 records, and
// the other lists up to 50.
SegmentList100& Walls(Project& p) { return p.WallLists[SD_2F_X]; }
SegmentList100& Openings(Project& p) { return p.OpeningLists[SD_2F_X]; }
SegmentList50& Exterior(Project& p) { return p.ExteriorWallSpecLists[SD_2F_X]; }
SegmentList50& Partition(Project& p) { return p.PartitionWallSpecLists[SD_2F_X]; }
SegmentList50& Braces(Project& p) { return p.BraceLists[SD_2F_X]; }
SegmentList50& Clay(Project& p) { return p.ClayWallLists[SD_2F_X]; }
SegmentList50& Dampers(Project& p) { return p.DamperLists[SD_2F_X]; }
// An element on line 360; specification grades are second faces (0: none).
SegmentRecord On(int x1, int x2, int kind, int grade = 0) { return XSeg(360, x1, x2, kind, grade); }

// These are the mark cells that `ElementCase::markCell` picks among.
constexpr int kExt = WallRow::ExteriorSpecMark, kPart = WallRow::PartitionSpecMark,
              kBrace = WallRow::BraceMark, kClay = WallRow::ClayWallMark;

// Every specification also passes its second face (none here), which writes
// the strength in the "0.00" form.
INSTANTIATE_TEST_SUITE_P(Cases, Elements2FTest, ::testing::Values(
    ElementCase{"M1OverAWall", [](Project& p) {
        // One exterior specification from 72 to 216 spans a wall and the window beside it. Both
        // rows take M1 with 4.48 and 538.
        Add(Walls(p), On(72, 144, 1)); Add(Openings(p), On(144, 216, 1));
        Add(Exterior(p), On(72, 216, 1)); }, 1, kExt, "M1", "4.48", "538", "1"},
    ElementCase{"M1OverTheWindowBesideIt", [](Project& p) {
        Add(Walls(p), On(72, 144, 1)); Add(Openings(p), On(144, 216, 1));
        Add(Exterior(p), On(72, 216, 1)); }, 2, kExt, "M1", "4.48", "538", "1"},
    ElementCase{"ExteriorOverAPartitionWall", [](Project& p) {
        // An exterior specification over a whole partition-wall row gives "0" everywhere. One
        // lying inside a partition wall gives mark "2".
        Add(Walls(p), On(72, 144, 2)); Add(Exterior(p), On(72, 144, 1, 2)); },
        1, kExt, "0", "0", "0", "0"},
    ElementCase{"ExteriorInsideAPartitionWall", [](Project& p) {
        Add(Walls(p), On(72, 216, 2)); Add(Exterior(p), On(108, 180, 1)); },
        1, kExt, "0", "0", "0", "2"},
    ElementCase{"NoStrength", [](Project& p) {
        // Exterior kind 6 gives empty codes and strength "0.00", yet mark "1".
        Add(Walls(p), On(72, 144, 1)); Add(Exterior(p), On(72, 144, 6)); },
        1, kExt, "", "0.00", "0", "1"},
    ElementCase{"PartitionP1", [](Project& p) {
        Add(Walls(p), On(72, 144, 2)); Add(Partition(p), On(72, 144, 8)); },
        1, kPart, "P1", "4.99", "599", "1"},
    ElementCase{"PartitionP3", [](Project& p) {
        Add(Walls(p), On(72, 144, 2)); Add(Partition(p), On(72, 144, 10)); },
        1, kPart, "P3", "2.90", "348", "1"},
    ElementCase{"ExteriorP3WithG1", [](Project& p) {
        // P3's 2.90 plus G1's 2.3 gives 5.20. The stiffnesses 348 and 276 give 624.
        Add(Walls(p), On(72, 144, 1)); Add(Exterior(p), On(72, 144, 5, 2)); },
        1, kExt, "P3G1", "5.20", "624", "1"},
    ElementCase{"M1WithBraceR1", [](Project& p) {
        Add(Walls(p), On(72, 144, 1)); Add(Exterior(p), On(72, 144, 1));
        // M1's 4.48 plus R1's 2.53 gives 7.01, and 538 plus 304 gives 842.
        Add(Braces(p), On(72, 144, 1, 2)); }, 1, kBrace, "M1R1", "7.01", "842", "1"},
    // Under 36 px a brace adds only its code; under 24 px the wall loses all.
    ElementCase{"BraceOnA30PixelWall", [](Project& p) {
        Add(Walls(p), On(72, 102, 1)); Add(Exterior(p), On(72, 102, 1));
        // At 30 px the code becomes M1R1, but the values stay M1's 4.48 and 538. At 18 px the same
        // code carries "0" and "0".
        Add(Braces(p), On(72, 102, 1)); }, 1, kBrace, "M1R1", "4.48", "538", "1"},
    ElementCase{"BraceOnAn18PixelWall", [](Project& p) {
        Add(Walls(p), On(72, 90, 1)); Add(Exterior(p), On(72, 90, 1));
        Add(Braces(p), On(72, 90, 1)); }, 1, kBrace, "M1R1", "0", "0", "1"},
    ElementCase{"BraceAcrossTwoWalls", [](Project& p) {
        // A brace spanning two wall rows leaves row 2 with code "0" and mark "2".
        Add(Walls(p), On(72, 144, 1)); Add(Walls(p), On(144, 216, 1));
        Add(Braces(p), On(72, 216, 1)); }, 2, kBrace, "0", "0", "0", "2"},
    ElementCase{"BraceWithoutSpecification", [](Project& p) {
        // With no specification, the first-face code is "0" and R1 alone gives 2.53 and 304.
        Add(Walls(p), On(72, 144, 1)); Add(Braces(p), On(72, 144, 1)); },
        1, kBrace, "0R1", "2.53", "304", "1"},
    ElementCase{"G1WithClayWallT3", [](Project& p) {
        Add(Walls(p), On(72, 144, 2)); Add(Partition(p), On(72, 144, 2));
        Add(Clay(p), On(72, 144, 3)); }, 1, kClay, "G1T3", "6.06", "727", "1"},
    // Kinds without values add nothing, and never what the record looked up
    // before them gave.
    ElementCase{"ExteriorU10AfterM1", [](Project& p) {
        Add(Walls(p), On(72, 144, 1)); Add(Walls(p), On(144, 216, 1));
        // Row 2 must not inherit M1 from row 1's record. Kind 16 gives empty codes and "0.00".
        Add(Exterior(p), On(72, 144, 1)); Add(Exterior(p), On(144, 216, 16)); },
        2, kExt, "", "0.00", "0", "1"},
    ElementCase{"PartitionU12AfterG1", [](Project& p) {
        Add(Walls(p), On(72, 144, 2)); Add(Walls(p), On(144, 216, 2));
        Add(Partition(p), On(72, 144, 2)); Add(Partition(p), On(144, 216, 22)); },
        2, kPart, "", "0.00", "0", "1"},
    ElementCase{"SecondFaceU10", [](Project& p) {
        // Second face 20 adds nothing, so M1's values stand alone.
        Add(Walls(p), On(72, 144, 1)); Add(Exterior(p), On(72, 144, 1, 20)); },
        1, kExt, "M1", "4.48", "538", "1"},
    ElementCase{"BraceKind7", [](Project& p) {
        // Brace kind 7, clay wall kind 5 and device kind 7 each give code "0" and "0.00" but keep
        // mark "1".
        Add(Walls(p), On(72, 144, 1)); Add(Braces(p), On(72, 144, 7)); },
        1, kBrace, "0", "0.00", "0", "1"},
    ElementCase{"ClayWallKind5", [](Project& p) {
        Add(Walls(p), On(72, 144, 1)); Add(Clay(p), On(72, 144, 5)); },
        1, kClay, "0", "0.00", "0", "1"},
    ElementCase{"DeviceKind7", [](Project& p) {
        Add(Walls(p), On(72, 144, 1)); Add(Dampers(p), On(72, 144, 7)); },
        1, kClay, "0", "0.00", "0", "1", DampingMode::With},
    // A device counts only with the damping effect, and its mark replaces the
    // clay wall's.
    ElementCase{"DeviceWithoutDampingEffect", [](Project& p) {
        Add(Walls(p), On(72, 144, 1)); Add(Clay(p), On(72, 144, 1));
        // The second damper, from 72 to 180, runs past the wall's end. With damping off, only T1's
        // 2.11 and 253 count.
        Add(Dampers(p), On(72, 144, 1)); Add(Dampers(p), On(72, 180, 1)); },
        1, kClay, "0T1", "2.11", "253", "1", DampingMode::Without},
    ElementCase{"DeviceWithDampingEffect", [](Project& p) {
        Add(Walls(p), On(72, 144, 1)); Add(Clay(p), On(72, 144, 1));
        Add(Dampers(p), On(72, 144, 1)); Add(Dampers(p), On(72, 180, 1)); },
        1, kClay, "0T1D1", "7.18", "861", "2", DampingMode::With}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildWallRows2F, ABraceRecordsItsKindAndGradeAndADeviceItsValues) {
    auto p = NewProject(2);
    p->Damping = DampingMode::With;
    p->ElementSkeletonTable.Cells(7, 30) = "6.10";  // D2
    p->ElementSkeletonTable.Cells(8, 30) = "732";
    Add(Walls(*p), On(72, 144, 1));
    Add(Braces(*p), On(72, 144, 4, 2));
    Add(p->WallLists[SD_2F_Y], YSeg(72, 1260, 1188));
    Add(p->DamperLists[SD_2F_Y], YSeg(72, 1260, 1188, 2, 0));

    BuildWallRows_2F(*p);

    EXPECT_EQ(p->WallRows_2F_X[1][WallRow::BraceKind], "4");
    EXPECT_EQ(p->WallRows_2F_X[1][WallRow::BraceGrade], "2");
    EXPECT_EQ(p->WallRows_2F_Y[1][WallRow::SpecCodes], "0D2");
    EXPECT_EQ(p->WallRows_2F_Y[1][WallRow::BaseStrength], "6.10");
    EXPECT_EQ(p->Items.userElementStrength[10], 6.10L);
    EXPECT_EQ(p->Items.userElementStiffness[10], 732);
}

}  // namespace
