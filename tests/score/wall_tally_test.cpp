#include "score/wall_tally.h"

#include <gtest/gtest.h>

#include <memory>

#include "score_test_support.h"

namespace {

// A wall row with its end point, kind, codes and the subtotals and totals.
void SetRow(Project& p, StoreyDir sd, int r, int x1, int y1, const char* kind, const char* codes,
            const char* strengthSub = "0", const char* stiffnessSub = "0", const char* total = "0") {
    WallRow& w = WallRowsOf(p, sd)[r];
    w[WallRow::X1] = std::to_string(x1);
    w[WallRow::Y1] = std::to_string(y1);
    w[WallRow::ElementKind] = kind;
    w[WallRow::SpecCodes] = codes;
    w[WallRow::WallLength] = "0.91";
    w[WallRow::WallStrength] = "1.78";
    w[WallRow::LineStrengthSubtotal] = strengthSub;
    w[WallRow::LineStiffnessSubtotal] = stiffnessSub;
    w[WallRow::StrengthTotal] = total;
    w[WallRow::StiffnessTotal] = total[0] == '0' ? "0" : "999";
}

// 3 X rows (one frame line of three walls, the last closing it) and 2 Y rows.
TEST(WallTally, XLinesThenABlankRowThenYLinesWithSubtotalsAndTotals) {
    auto p = std::make_unique<Project>();
    SetRow(*p, SD_1F_X, 1, 180, 1152, "外壁", "M1");
    SetRow(*p, SD_1F_X, 2, 252, 1152, "外全", "S3");
    SetRow(*p, SD_1F_X, 3, 288, 1152, "外マド", "P1", "5.34", "712", "5.34");
    SetRow(*p, SD_1F_Y, 1, 72, 1260, "内壁", "L1", "1.78", "237");
    SetRow(*p, SD_1F_Y, 2, 360, 1224, "間全", "G1", "3.00", "400", "4.78");
    p->WallRowCount_1F_X = 3;
    p->WallRowCount_1F_Y = 2;
    FillWallTallyGrid(*p, ST_1F);
    const TextGrid& g = p->WallTally.Tallies[ST_1F];
    ASSERT_EQ(g.RowCount(), 7);
    ASSERT_EQ(g.ColCount(), 25);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.Cells(0, 0), "方向");
    EXPECT_EQ(g.Cells(24, 0), "剛計");
    // (1260 - 1152) / 36 = 3, (180 - 72) / 36 = 3.
    EXPECT_EQ(Row(g, 1)[0] + Row(g, 1)[1] + Row(g, 1)[2] + Row(g, 1)[3], "XY3.00X3.00");
    EXPECT_EQ(g.Cells(3, 2), "X5.00");
    EXPECT_EQ(g.Cells(5, 1), "M1");
    EXPECT_EQ(g.Cells(5, 2), "");  // a full opening shows no specification
    EXPECT_EQ(g.Cells(5, 3), "P1");
    EXPECT_EQ(g.Cells(19, 1), "1.78");
    // Subtotals only on the closing row, the totals on the direction's last row.
    EXPECT_EQ(g.Cells(21, 1) + g.Cells(22, 1) + g.Cells(21, 2), "");
    EXPECT_EQ(g.Cells(21, 3), "5.34");
    EXPECT_EQ(g.Cells(22, 3), "712");
    EXPECT_EQ(g.Cells(23, 3), "5.34");
    EXPECT_EQ(g.Cells(24, 3), "999");
    EXPECT_EQ(g.Cells(23, 1), "");
    for (int c = 0; c < 25; ++c) EXPECT_EQ(g.Cells(c, 4), "") << c;
    // Y lines: column 2 the line by x, column 3 the start by y; (360 - 72) / 36 = 8, (1260 - 1224) / 36 = 1.
    EXPECT_EQ(g.Cells(0, 5) + g.Cells(2, 5) + g.Cells(3, 5), "YX0.00Y0.00");
    EXPECT_EQ(g.Cells(2, 6) + g.Cells(3, 6), "X8.00Y1.00");
    EXPECT_EQ(g.Cells(23, 5), "");
    EXPECT_EQ(g.Cells(23, 6), "4.78");
}

// An empty table row stays an empty line; a storey without rows has the
// titles and one empty row, and a fill leaves nothing of an earlier one.
TEST(WallTally, EmptyRowsAndAStoreyWithoutRows) {
    auto p = std::make_unique<Project>();
    SetRow(*p, SD_2F_X, 1, 180, 1152, "外壁", "M1", "1.78", "237", "1.78");
    WallRowsOf(*p, SD_2F_X)[2][WallRow::X1] = "0";  // a row that holds no element
    WallRowsOf(*p, SD_2F_X)[2][WallRow::StrengthTotal] = "0";
    p->WallRowCount_2F_X = 2;
    FillWallTallyGrid(*p, ST_2F);
    ASSERT_EQ(p->WallTally.Tallies[ST_2F].RowCount(), 4);
    EXPECT_EQ(p->WallTally.Tallies[ST_2F].Cells(0, 2), "");
    EXPECT_EQ(p->WallTally.Tallies[ST_2F].Cells(23, 2), "0");  // totals of the last row as the table holds them

    p->WallRowCount_2F_X = 0;
    FillWallTallyGrid(*p, ST_2F);
    const TextGrid& g = p->WallTally.Tallies[ST_2F];
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cells(2, 0), "通");
    for (int c = 0; c < 25; ++c) EXPECT_EQ(g.Cells(c, 1), "") << c;
}

}  // namespace
