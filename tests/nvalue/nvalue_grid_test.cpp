// The result grid and line lists, and what a run leaves of the run before.
#include <vector>

#include "nvalue/nvalue_grid.h"
#include "nvalue_test_support.h"

namespace {

// Records 1..count of a storey and direction, on line 360 at x 72, 108, ...,
// each result row naming itself in string 1 and holding "v" in strings 8-12.
void FakeRows(NValueResults& n, StoreyNo storey, Direction dir, int count,
              const std::string& tag) {
    StoreyDirNValue sd = NValueTablesOf(n, storey, dir);
    sd.rowCount = count;
    for (int r = 1; r <= count; ++r) {
        // A nonzero column line marks the record as present; the two-storey test sets it to 0 to
        // get an empty grid row in its place.
        sd.columns[r][column_field::Line] = 360;
        // Every string 1-19 is first set to "v", so any grid cell copied from the row reads "v"
        // unless the line name or joint set next replaces it.
        for (int s = 1; s <= 19; ++s) sd.rows[r][s] = "v";
        sd.rows[r][result_text::Line] = tag + std::to_string(r);
        // Joint type 3 keeps the hardware cell filled; the first test sets one record to 1 to
        // blank it.
        sd.rows[r][result_text::Joint] = "3";
    }
}

TEST_F(NValueTest, OneStoreyGridHasTwoBlocksWithoutTheUpperColumns) {
    NValueResults& n = project->NValue;
    FakeRows(n, ST_1F, DIR_X, 3, "x");
    FakeRows(n, ST_1F, DIR_Y, 2, "y");
    n.NValueRows[SD_1F_X][2][result_text::Joint] = "1";
    FillNValueGrid(n, 1);
    const TextGrid& g = n.ResultGrid;
    // 1 title row, 3 X rows, a blank separator and 2 Y rows: 1 + 3 + 1 + 2 = 7.
    ASSERT_EQ(g.RowCount(), 7);
    EXPECT_EQ(g.ColCount(), 14);
    EXPECT_EQ(g.FixedRows(), 1);
    const std::vector<std::string> titles{"通", "階", "位置", "Pw1", "補正", "B1", "Pw2（補正値込）",
                                          "    B2", "     a", "     b", "    W", "1.96xL)x2.7",
                                          "To", "告示金物"};
    for (int c = 0; c < 14; ++c) EXPECT_EQ(g.Cells(c, 0), titles[std::size_t(c)]);
    const std::vector<std::string> firstColumn{"x1", "x2", "x3", "", "y1", "y2"};
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(g.Cells(0, r), firstColumn[std::size_t(r - 1)]) << r;
    // Columns 6-10 (Pw2 to W) hold the upper-storey values, which a one-storey grid leaves blank
    // although the row strings are "v".
    for (int c = 6; c <= 10; ++c) EXPECT_EQ(g.Cells(c, 1), "") << c;
    EXPECT_EQ(g.Cells(5, 1), "v");
    EXPECT_EQ(g.Cells(13, 1), "v");
    EXPECT_EQ(g.Cells(13, 2), "");  // joint type 1: no hardware name
}

TEST_F(NValueTest, TwoStoreyGridShowsTheUpperColumnsOfLowerRowsOnly) {
    NValueResults& n = project->NValue;
    FakeRows(n, ST_2F, DIR_X, 2, "a");
    FakeRows(n, ST_1F, DIR_X, 3, "b");
    FakeRows(n, ST_2F, DIR_Y, 1, "c");
    FakeRows(n, ST_1F, DIR_Y, 2, "d");
    n.NValueColumns[SD_1F_X][2][column_field::Line] = 0;  // an empty record keeps its row empty
    FillNValueGrid(n, 2);
    const TextGrid& g = n.ResultGrid;
    // Blocks run 2F X, 1F X, 2F Y, 1F Y with a blank row after each but the last: 1 + 2 + 1 + 3 +
    // 1 + 1 + 1 + 2 = 12.
    ASSERT_EQ(g.RowCount(), 12);
    const std::vector<std::string> firstColumn{"a1", "a2", "", "b1", "", "b3", "", "c1", "", "d1", "d2"};
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(g.Cells(0, r), firstColumn[std::size_t(r - 1)]) << r;
    // Rows 1 and 8 are second-storey rows, so their upper columns stay blank; rows 4 and 11 are
    // first-storey rows and show them.
    EXPECT_EQ(g.Cells(6, 1), "");
    EXPECT_EQ(g.Cells(6, 4), "v");
    EXPECT_EQ(g.Cells(10, 11), "v");
    EXPECT_EQ(g.Cells(6, 8), "");
}

TEST_F(NValueTest, GridIsLeftAloneForAnotherStoreyCount) {
    project->NValue.ResultGrid = TextGrid(2, 2);
    project->NValue.ResultGrid.Cells(1, 1) = "kept";
    // Only storey counts 1 and 2 lay out a grid; 3 leaves the previous grid as it was.
    FillNValueGrid(project->NValue, 3);
    EXPECT_EQ(project->NValue.ResultGrid.Cells(1, 1), "kept");
}

// ---- Whole runs ------------------------------------------------------------------------

class NValueRuns : public NValueTest {
protected:
    // Two storeys, lines Y0 and Y2 and X0 and X6, "告示" columns, two
    // gravity rectangles a storey.
    void AddLargerPlan() {
        project->StoreyCount = 2;
        for (StoreyNo storey : {ST_1F, ST_2F}) {
            // The expected names put 36 px to a module: y 1260 is Y0, 1188 is Y2, x 72 is X0 and
            // 288 is X6.
            AddRow(storey, {72, 1188, 216, 1188, "外無", "2.00"});
            AddRow(storey, {72, 1260, 216, 1260, "外無", "3.00"});
            AddRow(storey, {72, 1260, 72, 1188, "外無", "1.00"});
            AddRow(storey, {288, 1260, 288, 1188, "外無", "1.00"});
            AddGravityRect(storey, 72, 1260, 216, 1188);
            AddGravityRect(storey, 216, 1260, 288, 1224);
        }
        for (int x : {72, 216, 288})
            for (int y : {1260, 1188}) AddColumn(ST_1F, x, y, 3);
    }
    // The grid and line lists read the results of both directions, so they follow both CalcNValue
    // calls.
    void RunBothDirections() {
        CalcNValue(*project, DIR_X);
        CalcNValue(*project, DIR_Y);
        FillNValueGrid(project->NValue, project->StoreyCount);
        FillFrameLineLists(project->NValue);
    }
};

TEST_F(NValueRuns, ListsNameEveryLineOnceInModuleOrder) {
    AddLargerPlan();
    RunBothDirections();
    // Y0 (y 1260) precedes Y2 (y 1188), and each line is named once though walls lie on it in both
    // storeys.
    EXPECT_EQ(project->NValue.XFrameLineNames, (std::vector<std::string>{"Y0.00通", "Y2.00通"}));
    EXPECT_EQ(project->NValue.YFrameLineNames, (std::vector<std::string>{"X0.00通", "X6.00通"}));
    // The coordinates are read from index 1, one per named line; the slot after the two lines is
    // 0.
    EXPECT_EQ(project->NValue.FrameLineCoords[DIR_X][1], 1260);
    EXPECT_EQ(project->NValue.FrameLineCoords[DIR_X][2], 1188);
    EXPECT_EQ(project->NValue.FrameLineCoords[DIR_X][3], 0);
}

TEST_F(NValueRuns, ASmallerPlanLeavesNothingOfTheLargerOne) {
    AddLargerPlan();
    RunBothDirections();
    // These make sure the larger run filled entries the smaller run must clear, so the checks
    // below test something.
    ASSERT_NE(project->NValue.HardwareClass[SD_1F_Y][3], HardwareClassEntry{});
    ASSERT_NE(project->NValue.OutlineCorners[ST_2F][5], OutlineCorner{});

    // The same project, now one storey with one wall and no rectangles.
    SetUp();
    // One X wall on y 1260 and no Y walls: only Y0 is named and the second-storey counts are 0.
    AddRow(ST_1F, {72, 1260, 144, 1260, "外無", "1.00"});
    RunBothDirections();
    const NValueResults& n = project->NValue;
    for (int sd = SD_1F_X; sd <= SD_2F_Y; ++sd)
        for (int k = 1; k <= kNValueRecords; ++k) EXPECT_EQ(n.HardwareClass[sd][k], HardwareClassEntry{});
    for (StoreyNo storey : {ST_1F, ST_2F})
        for (int k = 1; k <= kOutlineCornerCapacity; ++k) EXPECT_EQ(n.OutlineCorners[storey][k], OutlineCorner{});
    EXPECT_EQ(n.XFrameLineNames, std::vector<std::string>{"Y0.00通"});
    EXPECT_TRUE(n.YFrameLineNames.empty());
    EXPECT_EQ(n.NValueRowCount[SD_2F_X], 0);
    EXPECT_EQ(n.NValueRowCount[SD_2F_Y], 0);
    // The wall's two ends give two records; the grid is the title, these two rows and the
    // separator.
    EXPECT_EQ(n.NValueRowCount[SD_1F_X], 2);
    EXPECT_EQ(n.ResultGrid.RowCount(), 2 + 2);
}

TEST_F(NValueRuns, MoreThanAHundredWallRowsGiveAResultForEveryColumn) {
    // 150 Y rows on 75 lines: a wall and a window each, every column "告示".
    for (int k = 0; k < 75; ++k) {
        const int x = 72 + 6 * k;
        AddRow(ST_1F, {x, 1260, x, 1224, "外無", "2.00"});
        AddRow(ST_1F, {x, 1224, x, 1188, "外マド", "0.50"});
        // Columns go in line by line at y 1260, 1224, 1188 until the list is full, so the last
        // lines have none.
        for (int y : {1260, 1224, 1188})  // as many as the column list holds
            if (project->ColumnLists[ST_1F].Count < ColumnList::kCapacity) AddColumn(ST_1F, x, y, 3);
    }
    RunBothDirections();
    const NValueResults& n = project->NValue;
    // 75 lines x 3 points = 225 records.
    ASSERT_EQ(n.NValueRowCount[SD_1F_Y], 225);
    for (int r = 1; r <= 225; ++r) {
        SCOPED_TRACE(r);
        const auto& row = n.NValueRows[SD_1F_Y][r];
        EXPECT_EQ(row[result_text::Line], GridName('X', 72 + 6 * ((r - 1) / 3)));
        EXPECT_EQ(row[result_text::Storey], "1階");
        EXPECT_NE(row[result_text::To], "0");
    }
    // The first line: (0.5 x 2 - 1.176) x 2.7 = -0.4752; (1.5 x 0.5 - 1.176) x 2.7 = -1.1502;
    // (0.5 x 0.5 - 1.176) x 2.7 = -2.5002.
    EXPECT_EQ(n.NValueRows[SD_1F_Y][1][result_text::To], "-0.48");
    EXPECT_EQ(n.NValueRows[SD_1F_Y][2][result_text::To], "-1.15");
    EXPECT_EQ(n.NValueRows[SD_1F_Y][3][result_text::To], "-2.50");
    EXPECT_EQ(n.HardwareClass[SD_1F_Y][199], (HardwareClassEntry{72 + 6 * 66, 1260, 1}));
    EXPECT_EQ(n.HardwareClass[SD_1F_Y][201], HardwareClassEntry{});  // no column in the list
    EXPECT_EQ(n.ResultGrid.RowCount(), 225 + 2);
    // An empty X block, the separator, then every Y row.
    EXPECT_EQ(n.ResultGrid.Cells(0, 1), "");
    EXPECT_EQ(n.ResultGrid.Cells(0, 2), "X0.00");
    // Row 226 is the last Y record, the last line's third point; every line is alike, so its To
    // equals the first line's third.
    EXPECT_EQ(n.ResultGrid.Cells(12, 226), "-2.50");
    // Each of the 75 Y lines is named once.
    EXPECT_EQ(n.YFrameLineNames.size(), 75u);
}

}  // namespace
