/*
 * Checks TextGrid, a table of text cells addressed as Cells(column, row) with counts of fixed
 * leading columns and rows, a selected cell and an enabled flag. The tests pin down how resizing,
 * clearing and selecting keep these parts consistent. An address outside the grid throws
 * std::out_of_range, the fixed counts shrink with the grid, and a selection that falls outside the
 * new size drops to -1, -1.
 */
#include "platform/text_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(TextGrid, CellsAreAddressedColumnFirst) {
    TextGrid grid(3, 2, 1, 1);
    grid.Cells(2, 0) = "c2r0";
    grid.Cells(0, 1) = "c0r1";
    EXPECT_EQ(grid.Cells(2, 0), "c2r0");
    EXPECT_EQ(grid.Cells(0, 1), "c0r1");
    EXPECT_EQ(grid.Cells(0, 0), "");
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
}

TEST(TextGrid, CellsOutsideTheGridThrow) {
    TextGrid grid(3, 2);
    const TextGrid& view = grid;
    // Each of the four edges is tried one past the end and one before zero, through both the
    // mutable and the const overload of Cells.
    for (auto [c, r] : {std::pair{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_THROW(grid.Cells(c, r), std::out_of_range) << c << "," << r;
        EXPECT_THROW(view.Cells(c, r), std::out_of_range) << c << "," << r;
    }
    // A default-constructed grid has no cells, so even 0, 0 throws.
    EXPECT_THROW(TextGrid().Cells(0, 0), std::out_of_range);
}

TEST(TextGrid, ResizingKeepsTheCellsThatStayInside) {
    TextGrid grid(2, 2, 1, 1);
    grid.Cells(0, 0) = "健全";
    grid.Cells(1, 1) = "劣化";
    grid.SetColCount(4);
    grid.SetRowCount(5);
    EXPECT_EQ(grid.Cells(0, 0), "健全");
    EXPECT_EQ(grid.Cells(1, 1), "劣化");
    EXPECT_EQ(grid.Cells(3, 4), "");
    grid.SetColCount(1);
    EXPECT_EQ(grid.Cells(0, 0), "健全");
    EXPECT_THROW(grid.Cells(1, 1), std::out_of_range);
    // Growing again brings back empty cells, not the old texts.
    grid.SetColCount(2);
    EXPECT_EQ(grid.Cells(1, 1), "");
}

TEST(TextGrid, FixedPartShrinksWithTheGridAndCannotExceedIt) {
    TextGrid grid(3, 3, 2, 2);
    grid.SetColCount(1);
    // The fixed counts are clamped to the new size: 2 fixed columns become 1 with one column, and
    // 2 fixed rows become 0 with no rows. Asking for more fixed columns than there are throws
    // instead of clamping.
    grid.SetRowCount(0);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_THROW(grid.SetFixed(2, 0), std::out_of_range);
    EXPECT_THROW(TextGrid(-1, 2), std::out_of_range);
}

TEST(TextGrid, ClearEmptiesTheCellsAndKeepsTheSize) {
    TextGrid grid(2, 3);
    grid.Cells(1, 2) = "0.00";
    grid.Clear();
    EXPECT_EQ(grid.Cells(1, 2), "");
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 3);
}

TEST(TextGrid, SelectedCellStaysInsideTheGrid) {
    TextGrid grid(4, 3, 0, 1);
    EXPECT_EQ(grid.Col(), -1);
    grid.Select(3, 2);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_THROW(grid.Select(4, 0), std::out_of_range);
    EXPECT_EQ(grid.Col(), 3);
    grid.SetRowCount(4);  // still inside
    EXPECT_EQ(grid.Row(), 2);
    grid.SetRowCount(2);  // the selected row went away
    EXPECT_EQ(grid.Col(), -1);
    EXPECT_EQ(grid.Row(), -1);
    grid.Select(1, 1);
    grid.Select(-1, -1);  // selects nothing
    EXPECT_EQ(grid.Col(), -1);
    EXPECT_EQ(grid.Row(), -1);
}

TEST(TextGrid, EnabledStateIsPartOfTheGrid) {
    TextGrid grid(1, 1);
    EXPECT_TRUE(grid.Enabled());
    grid.SetEnabled(false);
    EXPECT_FALSE(grid.Enabled());
    // Equality takes the enabled flag into account, so grids of the same size and contents differ
    // once one is disabled.
    EXPECT_FALSE(grid == TextGrid(1, 1));
}
