/*
 * Checks the wall row tables kept in a Project for each storey and direction. Every table indexed
 * through WallRowsOf accepts row 200 and row 208 with columns 1 to 42, and any row, column or
 * storey-direction outside that range throws std::out_of_range. ClearWallRowTables writes "0" into
 * every cell of all four tables, row 0 included, and sets the row counts back to zero.
 */
#include "model/wall_row_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/project_data.h"

// The loop covers all four storey-direction tables, so any one of them that is smaller than 200
// rows fails here.
TEST(WallRowTable, HoldsAFullStoreyInEveryTable) {
    auto p = std::make_unique<Project>();
    // 100 walls and 100 openings of one direction occupy rows 1..200.
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) {
        WallRowTable& t = WallRowsOf(*p, sd);
        // Writing through the row index and reading back through Cells shows that both reach the
        // same cell; Cells takes the column first and the row second.
        t[200][WallRow::X1] = "828";
        EXPECT_EQ(t.Cells(WallRow::X1, 200), "828");
    }
}

// Row 0 is valid, row 209 and negative rows are not. Column 0 is refused, so columns run 1 to 42.
// Cells(43, 1) fails on its column, which comes first.
TEST(WallRowTable, RefusesRowsAndCellsOutsideTheTable) {
    auto p = std::make_unique<Project>();
    WallRowTable& t = p->WallRows_1F_Y;
    EXPECT_THROW(t[209], std::out_of_range);
    EXPECT_THROW(t[-1], std::out_of_range);
    EXPECT_THROW(t[1][0], std::out_of_range);
    EXPECT_THROW(t[1][43], std::out_of_range);
    EXPECT_THROW(t.Cells(43, 1), std::out_of_range);
    EXPECT_NO_THROW(t[208][42]);
    EXPECT_THROW(WallRowsOf(*p, SD_3F_X), std::out_of_range);
}

TEST(WallRowTable, ClearPutsZeroEverywhereAndCountsToZero) {
    auto p = std::make_unique<Project>();
    p->WallRows_2F_Y[150][WallRow::ElementKind] = "外無";
    p->WallRows_1F_X[0][WallRow::FromWallMark] = "1";
    p->WallRowCount_2F_Y = 150;
    p->WallRowCount_1F_X = 3;
    // The cells set beforehand sit in row 0 and row 150 of different tables, so clearing must
    // reach past the counted rows and into row 0.
    ClearWallRowTables(*p);
    EXPECT_EQ(p->WallRowCount_2F_Y, 0);
    EXPECT_EQ(p->WallRowCount_1F_X, 0);
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y})
        for (int r = 0; r <= WallRowTable::kLastRow; ++r)
            for (int c = 1; c <= 42; ++c) ASSERT_EQ(WallRowsOf(*p, sd)[r][c], "0");
}
