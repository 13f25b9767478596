// Wall input, column records with their pull-out differences Pw, outline
// corners and frame-line names.
#include <vector>

#include "nvalue_test_support.h"

namespace {

// Expected position, wall end and pull-out difference Pw of one column record. A wall end of 0
// marks a column that ends a wall with nothing following it on that line.
struct ExpectedRecord {
    long double position, wallEnd, pw;
};

// Records are numbered from 1, so case i is compared with record i + 1.
void ExpectRecords(const NValueColumnTable& columns, const std::vector<ExpectedRecord>& expected) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& r = columns[int(i) + 1];
        SCOPED_TRACE("record " + std::to_string(i + 1));
        EXPECT_EQ(r[column_field::Position], expected[i].position);
        EXPECT_EQ(r[column_field::WallEnd], expected[i].wallEnd);
        // Pw comes from subtracting decimal strengths, for example 2.00 − 0.66, so it is compared
        // with a tolerance instead of exactly.
        EXPECT_DOUBLE_EQ(double(r[column_field::Pw]), double(expected[i].pw));
    }
    EXPECT_EQ(columns[int(expected.size()) + 1][column_field::Line], 0) << "no further record";
}

// ---- Wall input ----------------------------------------------------------------

struct BraceCase {
    int braceKind, braceGrade;
    long double size, kind;
};

// Each case gives AddRow's brace kind and grade, and the brace size and kind expected in the wall
// input. Single braces keep kind 1 or 2 with size 30 or 45. Kinds 2, 4 and 6 become crossed sizes
// 3030 or 4545 with kind 3. Kind 5 keeps size 45 but also counts as kind 3. Kind 7 gives size 0
// with kind 1.
TEST_F(NValueTest, BraceTypesAreR1ToR6AndCrossedOnesCountAsKindThree) {
    const std::vector<BraceCase> cases{
        {0, 0, 0, 0},    {1, 1, 30, 1},   {2, 1, 3030, 3}, {3, 2, 45, 2},
        {4, 1, 4545, 3}, {5, 3, 45, 3},   {6, 2, 4545, 3}, {7, 1, 0, 1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case gets its own horizontal line, 36 below the previous one, so row i + 1 of the
        // wall input holds case i alone.
        const int y = 1260 - 36 * int(i);
        AddRow(ST_1F, {72, y, 144, y, "外無", "1.00", cases[i].braceKind, cases[i].braceGrade});
    }
    // All rows are horizontal (y1 equals y2), so only the X direction is converted.
    ConvertWallRows(*project, ST_1F, DIR_X);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("brace kind " + std::to_string(cases[i].braceKind));
        const auto& in = Of(ST_1F, DIR_X).wallInput[int(i) + 1];
        EXPECT_EQ(in[column_field::BraceSize], cases[i].size);
        EXPECT_EQ(in[column_field::BraceKind], cases[i].kind);
    }
}

// The first row is a vertical wall from 1260 down to 1152 with joints 3 and 1. The second row is
// unused and is added with its direction stated, because its zero coordinates cannot show one.
// Rows 3 to 150 fill the table up to the row count.
TEST_F(NValueTest, WallInputTakesEveryUsedRowUpToTheCount) {
    AddRow(ST_1F, {288, 1260, 288, 1152, "間マド", "0.66", 0, 0, 3, 1});
    AddRow(ST_1F, DIR_Y, {0, 0, 0, 0});  // a row not in use
    for (int r = 3; r <= 150; ++r) AddRow(ST_1F, {r * 4, 1000, r * 4, 900, "外戸", "0.50"});
    ConvertWallRows(*project, ST_1F, DIR_Y);
    const auto& in = Of(ST_1F, DIR_Y).wallInput;
    EXPECT_EQ(in[1][column_field::Line], 288);
    EXPECT_EQ(in[1][column_field::Storey], 1.0L);
    EXPECT_EQ(in[1][column_field::Position], 1260);
    EXPECT_EQ(in[1][column_field::WallEnd], 1152);
    // The element "間マド" converts to opening input 1, while "外戸" in the later rows converts to 2.
    EXPECT_EQ(in[1][column_field::OpeningInput], 1);
    EXPECT_EQ(in[1][column_field::Strength], 0.66L);
    EXPECT_EQ(in[1][column_field::StartJoint], 3);
    EXPECT_EQ(in[1][column_field::EndJoint], 1);
    EXPECT_EQ(in[2][column_field::Line], 0);
    EXPECT_EQ(in[3][column_field::Line], 12);
    EXPECT_EQ(in[150][column_field::Line], 600);
    EXPECT_EQ(in[150][column_field::OpeningInput], 2);
}

// ---- Column records and Pw ---------------------------------------------------------

struct LineCase {
    const char* name;
    std::vector<WallRowSpec> rows;
    std::vector<ExpectedRecord> records;
};

class ColumnRecordCases : public NValueTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ColumnRecordCases, RecordsAndPw) {
    // A case whose first row has equal y values is an X-direction line; otherwise it is a
    // Y-direction line.
    const Direction dir = GetParam().rows.front().y1 == GetParam().rows.front().y2 ? DIR_X : DIR_Y;
    for (const auto& row : GetParam().rows) AddRow(ST_1F, row);
    // The three steps run in this order because records are built from the converted input, and Pw
    // is then computed from those records.
    ConvertWallRows(*project, ST_1F, dir);
    BuildColumnRecords(*project, ST_1F, dir);
    ComputePullOutDifferences(*project, ST_1F, dir);
    ExpectRecords(Of(ST_1F, dir).columns, GetParam().records);
}

// Pw at a column is the difference between the strengths of the walls on either side. A column
// with only one wall takes that wall's strength. TwoWallsMeeting gives |2.00 − 3.50| = 1.5 at 144.
// WallAndWindow gives 2.00 − 0.66 = 1.34. In Gap each wall gets its own two columns.
// WallAfterGapContinued gives |3 − 1| = 2 at 252. On a Y line the positions run down from 1000
// through 928 to 856.
INSTANTIATE_TEST_SUITE_P(
    Lines, ColumnRecordCases,
    ::testing::Values(
        LineCase{"OneWall", {{72, 360, 144, 360, "外無", "2.50"}}, {{72, 144, 2.5L}, {144, 0, 2.5L}}},
        LineCase{"TwoWallsMeeting",
                 {{72, 360, 144, 360, "外無", "2.00"}, {144, 360, 216, 360, "外無", "3.50"}},
                 {{72, 144, 2}, {144, 216, 1.5L}, {216, 0, 3.5L}}},
        LineCase{"WallAndWindow",
                 {{72, 360, 144, 360, "外無", "2.00"}, {144, 360, 216, 360, "外マド", "0.66"}},
                 {{72, 144, 2}, {144, 216, 1.34L}, {216, 0, 0.66L}}},
        LineCase{"Gap",
                 {{72, 360, 144, 360, "外無", "2.00"}, {180, 360, 252, 360, "外無", "3.00"}},
                 {{72, 144, 2}, {144, 0, 2}, {180, 252, 3}, {252, 0, 3}}},
        LineCase{"WallAfterGapContinued",
                 {{72, 360, 144, 360, "外無", "2.00"}, {180, 360, 252, 360, "外無", "3.00"},
                  {252, 360, 324, 360, "外無", "1.00"}},
                 {{72, 144, 2}, {144, 0, 2}, {180, 252, 3}, {252, 324, 2}, {324, 0, 1}}},
        // An unused row between two walls of a line ends neither of them.
        LineCase{"UnusedRowInsideALine",
                 {{72, 360, 144, 360, "外無", "2.00"}, {0, 0, 0, 0},
                  {144, 360, 216, 360, "外無", "3.00"}},
                 {{72, 144, 2}, {144, 216, 1}, {216, 0, 3}}},
        // Lines ascend whatever order the rows come in.
        LineCase{"TwoLines",
                 {{72, 720, 144, 720, "外無", "1.00"}, {72, 360, 144, 360, "外無", "2.00"}},
                 {{72, 144, 2}, {144, 0, 2}, {72, 144, 1}, {144, 0, 1}}},
        LineCase{"YLineRunsDownward",
                 {{500, 1000, 500, 928, "外無", "2.00"}, {500, 928, 500, 856, "外無", "3.00"}},
                 {{1000, 928, 2}, {928, 856, 1}, {856, 0, 3}}}),
    [](const auto& info) { return info.param.name; });

// Two hundred one-wall lines, 6 apart, fill every input row. Each wall gives a start record and an
// end record, which fills all record slots.
TEST_F(NValueTest, TwoHundredSeparateWallsGiveFourHundredRecordsEachWithItsPw) {
    for (int k = 0; k < kNValueWallRows; ++k) {
        const int y = 1260 - 6 * k;
        AddRow(ST_1F, {72, y, 144, y, "外無", "1.50"});
    }
    ConvertWallRows(*project, ST_1F, DIR_X);
    BuildColumnRecords(*project, ST_1F, DIR_X);
    ComputePullOutDifferences(*project, ST_1F, DIR_X);
    const auto& columns = Of(ST_1F, DIR_X).columns;
    for (int n = 1; n <= kNValueRecords; ++n) {
        SCOPED_TRACE(n);
        // Records come out in ascending line order, two per line. With 200 rows the lowest line is
        // 1260 − 6 × 199 = 66, so records 1 and 2 are on 66, records 3 and 4 on 72, and so on.
        EXPECT_EQ(columns[n][column_field::Line], 1260 - 6 * (kNValueWallRows - 1) + 6 * ((n - 1) / 2));
        // Odd records are wall starts at 72; even records are wall ends at 144.
        EXPECT_EQ(columns[n][column_field::Position], n % 2 == 1 ? 72 : 144);
        EXPECT_EQ(columns[n][column_field::Pw], 1.5L);
    }
}

// ---- Outline corners -------------------------------------------------------------

struct RectSpec {
    int x1, y1, x2, y2, kind;
};
struct CornerCase {
    const char* name;
    std::vector<RectSpec> rects;
    std::vector<std::pair<int, int>> corners;
};

class OutlineCornerCases : public NValueTest, public ::testing::WithParamInterface<CornerCase> {};

// The corners are listed rectangle by rectangle. Every corner found carries 1 as its third field.
TEST_P(OutlineCornerCases, OuterCornersInRectangleOrder) {
    for (const auto& r : GetParam().rects) AddGravityRect(ST_1F, r.x1, r.y1, r.x2, r.y2, r.kind);
    FindOutlineCorners(*project, ST_1F);
    const auto& corners = project->NValue.OutlineCorners[ST_1F];
    const auto& expected = GetParam().corners;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(corners[int(i) + 1], (OutlineCorner{expected[i].first, expected[i].second, 1}));
    }
    // The slot after the last expected corner must be empty, so no extra corners were found.
    EXPECT_EQ(corners[int(expected.size()) + 1], OutlineCorner{});
}

// A single rectangle lists its corners as (x1, y1), (x2, y1), (x2, y2), (x1, y2). Corners that lie
// on another rectangle of kind 1, 4 or 5 drop out. Side by side, the four corners at x 360 vanish.
// In the L shape, (360, 72) and (360, 216) vanish. Kinds 2 and 7 neither add corners nor remove
// any.
INSTANTIATE_TEST_SUITE_P(
    Plans, OutlineCornerCases,
    ::testing::Values(
        CornerCase{"OneRectangle", {{72, 360, 360, 72, 1}}, {{72, 360}, {360, 360}, {360, 72}, {72, 72}}},
        CornerCase{"SideBySide",
                   {{72, 360, 360, 72, 1}, {360, 360, 648, 72, 4}},
                   {{72, 360}, {72, 72}, {648, 360}, {648, 72}}},
        CornerCase{"LShape",
                   {{72, 360, 360, 72, 1}, {360, 216, 648, 72, 5}},
                   {{72, 360}, {360, 360}, {72, 72}, {648, 216}, {648, 72}}},
        CornerCase{"BalconyAndAtticAddNothing",
                   {{72, 360, 360, 72, 1}, {360, 360, 432, 72, 2}, {72, 432, 360, 360, 7}},
                   {{72, 360}, {360, 360}, {360, 72}, {72, 72}}}),
    [](const auto& info) { return info.param.name; });

// Twenty 36-square rectangles are laid in two rows of ten: x steps by 72 and the second row is 144
// lower. The last rectangle (k = 19) lies at x 720, y 1116, so the 80th corner, its fourth (x1,
// y2), is (720, 1080).
TEST_F(NValueTest, TwentySeparateRectanglesGiveEightyCornersAndASmallerPlanLeavesNoneBehind) {
    for (int k = 0; k < 20; ++k) {
        const int x = 72 + 36 * (k % 10) * 2, y = 1260 - 72 * (k / 10) * 2;
        AddGravityRect(ST_1F, x, y, x + 36, y - 36);
    }
    FindOutlineCorners(*project, ST_1F);
    EXPECT_EQ(project->NValue.OutlineRectCount[ST_1F], 20);
    EXPECT_EQ(project->NValue.OutlineCorners[ST_1F][80], (OutlineCorner{72 + 36 * 18, 1260 - 144 - 36, 1}));

    // Clearing every gravity record and the count before adding one rectangle leaves a plan
    // smaller than the first run.
    RectsOf(*project, RL_Gravity, ST_1F).records.Fill({});
    RectsOf(*project, RL_Gravity, ST_1F).Count = 0;
    AddGravityRect(ST_1F, 72, 360, 360, 72);
    FindOutlineCorners(*project, ST_1F);
    EXPECT_EQ(project->NValue.OutlineCorners[ST_1F][4], (OutlineCorner{72, 72, 1}));
    // Slots 5 up to the capacity must be empty again, so FindOutlineCorners clears the corners
    // left by the earlier, larger run.
    for (int k = 5; k <= kOutlineCornerCapacity; ++k) EXPECT_EQ(project->NValue.OutlineCorners[ST_1F][k], OutlineCorner{}) << k;
}

TEST_F(NValueTest, ColumnsOnACornerAreMarkedInBothDirections) {
    AddGravityRect(ST_1F, 72, 360, 360, 72);
    AddRow(ST_1F, {72, 360, 144, 360, "外無", "1.00"});
    AddRow(ST_1F, {72, 360, 72, 288, "外無", "1.00"});
    AddRow(ST_1F, {72, 288, 72, 216, "外無", "1.00"});
    for (Direction dir : {DIR_X, DIR_Y}) {
        ConvertWallRows(*project, ST_1F, dir);
        BuildColumnRecords(*project, ST_1F, dir);
    }
    FindOutlineCorners(*project, ST_1F);
    // Marking needs both the column records built above and the outline corners, so it runs after
    // both.
    MarkCornerColumns(*project, ST_1F, DIR_X);
    MarkCornerColumns(*project, ST_1F, DIR_Y);
    EXPECT_EQ(Of(ST_1F, DIR_X).columns[1][column_field::Corner], 1);  // (72, 360)
    EXPECT_EQ(Of(ST_1F, DIR_X).columns[2][column_field::Corner], 0);  // (144, 360)
    EXPECT_EQ(Of(ST_1F, DIR_Y).columns[1][column_field::Corner], 1);  // (72, 360)
    EXPECT_EQ(Of(ST_1F, DIR_Y).columns[2][column_field::Corner], 0);  // (72, 288)
}

// ---- Frame lines ---------------------------------------------------------------------

TEST(GridNames, ModuleNumbersWithTwoDecimals) {
    // Module numbers are distances in units of 36. X counts from x 72, and Y counts from y 1260
    // downward. For example, y 1254 gives (1260 − 1254) / 36 = 0.1666…, printed as "Y0.17", and x
    // 828 gives (828 − 72) / 36 = 21.
    const std::vector<std::tuple<char, long double, std::string>> cases{
        {'Y', 1260, "Y0.00"}, {'Y', 36, "Y34.00"}, {'Y', 1242, "Y0.50"},
        {'Y', 1254, "Y0.17"}, {'X', 72, "X0.00"},  {'X', 828, "X21.00"},
    };
    for (const auto& [axis, coordinate, name] : cases) EXPECT_EQ(GridName(axis, coordinate), name);
}

// Three horizontal lines at y 36, 1242 and 1254, and one vertical line at x 828. The full
// calculation runs for both directions.
TEST_F(NValueTest, FrameLinesAreNamedInAscendingModuleNumber) {
    AddRow(ST_1F, {72, 36, 144, 36, "外無", "1.00"});
    AddRow(ST_1F, {72, 1242, 144, 1242, "外無", "1.00"});
    AddRow(ST_1F, {72, 1254, 144, 1254, "外無", "1.00"});
    AddRow(ST_1F, {828, 1260, 828, 1224, "外無", "1.00"});
    CalcNValue(*project, DIR_X);
    CalcNValue(*project, DIR_Y);
    const auto& names = project->NValue.FrameLineNames;
    // Y-line names start at index 300 in ascending module number (0.17, 0.50, 34.00), followed by
    // an empty slot. X-line names start at index 0.
    EXPECT_EQ(names[300], "Y0.17通");
    EXPECT_EQ(names[301], "Y0.50通");
    EXPECT_EQ(names[302], "Y34.00通");
    EXPECT_EQ(names[303], "");
    EXPECT_EQ(names[0], "X21.00通");
    EXPECT_EQ(names[1], "");
    // The rows go by ascending y.
    EXPECT_EQ(Row(ST_1F, DIR_X, 1)[result_text::Line], "Y34.00");
    EXPECT_EQ(Row(ST_1F, DIR_X, 3)[result_text::Line], "Y0.50");
}

// A second-storey wall at y 1152 runs from x 144 to 216, with strength 1.58 and joints 3 and 1.
// 1152 is (1260 − 1152) / 36 = 3 modules, so the line is "Y3.00". The positions 144 and 216 are
// "X2.00" and "X4.00".
TEST_F(NValueTest, UpperRowHeadsNameLineAndPositionAndTheOwnColumnsJoint) {
    project->StoreyCount = 2;
    AddRow(ST_2F, {144, 1152, 216, 1152, "外無", "1.58", 0, 0, 3, 1});
    ConvertWallRows(*project, ST_2F, DIR_X);
    BuildColumnRecords(*project, ST_2F, DIR_X);
    ComputePullOutDifferences(*project, ST_2F, DIR_X);
    WriteUpperRowHeads(*project, DIR_X);
    const auto& start = Row(ST_2F, DIR_X, 1);
    EXPECT_EQ(start[result_text::Line], "Y3.00");
    EXPECT_EQ(start[result_text::Blank], "");
    EXPECT_EQ(start[result_text::Storey], "2階");
    EXPECT_EQ(start[result_text::Position], "X2.00");
    EXPECT_EQ(start[result_text::Corner], "0");
    EXPECT_EQ(start[result_text::Pw1], "1.58");
    // The start record shows the wall's start joint (3), and the end record below shows its end
    // joint (1).
    EXPECT_EQ(start[result_text::Joint], "3");
    EXPECT_EQ(Row(ST_2F, DIR_X, 2)[result_text::Position], "X4.00");
    EXPECT_EQ(Row(ST_2F, DIR_X, 2)[result_text::Joint], "1");
    // A row with no record shows "0" as its line text.
    EXPECT_EQ(Row(ST_2F, DIR_X, 3)[result_text::Line], "0");
}

}  // namespace
