// The governing factor, wall values, line subtotals and totals.
#include <gtest/gtest.h>

#include "wall_rows_test_support.h"

using namespace wall_rows_test;

namespace {

// Rows on the given lines (Y1 of X rows), each with the cells the last step
// reads.
struct RowInput {
    const char* line;
    const char* reducedStrength;
    const char* reducedStiffness;
    const char* jointFactor;
    const char* deteriorationFactor;
    const char* effectiveLength;
};

// Writes rows 1..n of the first-storey X table and sets its count to n; row 0 and the rows past n
// keep what NewProject's clearing left. The `line` text goes into Y1, which is the key the
// subtotals group rows by.
WallRowTable& Fill(Project& p, const std::vector<RowInput>& rows) {
    WallRowTable& t = p.WallRows_1F_X;
    int r = 0;
    for (const RowInput& in : rows) {
        WallRow& row = t[++r];
        row[WallRow::Y1] = in.line;
        row[WallRow::ReducedStrength] = in.reducedStrength;
        row[WallRow::ReducedStiffness] = in.reducedStiffness;
        row[WallRow::JointFactor] = in.jointFactor;
        row[WallRow::DeteriorationFactor] = in.deteriorationFactor;
        row[WallRow::EffectiveLength] = in.effectiveLength;
    }
    p.WallRowCount_1F_X = r;
    return t;
}

TEST(FinishWallRows, WorkedExample) {
    auto p = NewProject();
    // The minimum of 0.85 and 1.0 is 0.85, so 3.00 x 0.85 = 2.55 and 360 x 0.85 = 306. Times the
    // length 1.82, 2.55 gives 4.641, shown as 4.64, and 306 gives 556.92, shown as 557.
    WallRowTable& t = Fill(*p, {{"360", "3.00", "360", "0.85", "1.0", "1.82"}});

    FinishWallRows(RowsOf(*p, SD_1F_X));

    const WallRow& row = t[1];
    EXPECT_EQ(row[WallRow::MinFactor], "0.85");
    EXPECT_EQ(row[WallRow::ReducedMinStrength], "2.55");
    EXPECT_EQ(row[WallRow::ReducedMinStiffness], "306");
    EXPECT_EQ(row[WallRow::WallStrength], "4.64");
    EXPECT_EQ(row[WallRow::WallStiffness], "557");
    // A single row closes its line and carries the totals.
    EXPECT_EQ(row[WallRow::LineStrengthSubtotal], "4.64");
    EXPECT_EQ(row[WallRow::LineStiffnessSubtotal], "557");
    EXPECT_EQ(row[WallRow::StrengthTotal], "4.64");
    EXPECT_EQ(row[WallRow::StiffnessTotal], "557");
}

TEST(FinishWallRows, OnATieTheDeteriorationFactorGoverns) {
    auto p = NewProject();
    WallRowTable& t = Fill(*p, {{"360", "1.00", "100", "1.00", "1.0", "1.00"},
                                {"360", "1.00", "100", "0.7", "0.85", "1.00"},
                                {"360", "1.00", "100", "0", "1.0", "1.00"}});

    FinishWallRows(RowsOf(*p, SD_1F_X));

    // When both factors are equal, the cell shows the deterioration factor's text "1.0", not the
    // joint factor's "1.00".
    EXPECT_EQ(t[1][WallRow::MinFactor], "1.0");
    EXPECT_EQ(t[2][WallRow::MinFactor], "0.7");
    // A joint factor of 0 gives a minimum of 0, so the wall strength is 0.00.
    EXPECT_EQ(t[3][WallRow::MinFactor], "0");
    EXPECT_EQ(t[3][WallRow::WallStrength], "0.00");
}

TEST(FinishWallRows, SubtotalsCloseEachRunOfOneLine) {
    auto p = NewProject();
    // Each row's comment gives its wall strength and stiffness. For example, 1.25 x 0.7 = 0.875
    // shows as 0.88, and 150 x 0.7 = 105.
    WallRowTable& t = Fill(*p, {{"360", "2.00", "240", "1.0", "1.0", "1.00"},   // 2.00, 240
                                {"360", "1.50", "180", "1.0", "1.0", "2.00"},   // 3.00, 360
                                {"0", "1.00", "120", "1.0", "1.0", "1.00"},     // 1.00, 120
                                {"540", "1.25", "150", "1.0", "0.7", "1.00"},   // 0.88, 105
                                {"360", "1.00", "100", "1.0", "1.0", "1.00"}}); // 1.00, 100

    FinishWallRows(RowsOf(*p, SD_1F_X));

    // A line met again after another closes once more.
    const char* strength[] = {"0", "5.00", "0", "0.88", "1.00"};
    const char* stiffness[] = {"0", "600", "0", "105", "100"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(t[r][WallRow::LineStrengthSubtotal], strength[r - 1]) << r;
        EXPECT_EQ(t[r][WallRow::LineStiffnessSubtotal], stiffness[r - 1]) << r;
        if (r < 5) EXPECT_EQ(t[r][WallRow::StrengthTotal], "0");
    }
    // The row on no line still counts in the totals.
    EXPECT_EQ(t[5][WallRow::StrengthTotal], "7.88");
    EXPECT_EQ(t[5][WallRow::StiffnessTotal], "925");
}

TEST(FinishWallRows, AnEmptyTableGetsItsTotalsInRowZero) {
    auto p = NewProject();

    FinishWallRows(RowsOf(*p, SD_1F_X));

    // With a count of zero, the totals go to row 0, and row 1 keeps the cleared "0".
    EXPECT_EQ(p->WallRows_1F_X[0][WallRow::StrengthTotal], "0.00");
    EXPECT_EQ(p->WallRows_1F_X[0][WallRow::StiffnessTotal], "0");
    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::StrengthTotal], "0");
}

TEST(FinishWallRows, AFullTableClosesItsLastLineWithoutReadingPastIt) {
    auto p = NewProject();
    WallRowTable& t = p->WallRows_1F_Y;
    for (int r = 1; r <= WallRowTable::kLastRow; ++r) {
        t[r][WallRow::X1] = "288";
        t[r][WallRow::ReducedStrength] = "1.00";
        t[r][WallRow::ReducedStiffness] = "120";
        t[r][WallRow::JointFactor] = "1.0";
        t[r][WallRow::DeteriorationFactor] = "1.0";
        t[r][WallRow::EffectiveLength] = "0.50";
    }
    p->WallRowCount_1F_Y = WallRowTable::kLastRow;

    FinishWallRows(RowsOf(*p, SD_1F_Y));

    // 208 rows of 0.50 kN and 60.
    EXPECT_EQ(t[207][WallRow::LineStrengthSubtotal], "0");
    EXPECT_EQ(t[208][WallRow::LineStrengthSubtotal], "104.00");
    EXPECT_EQ(t[208][WallRow::LineStiffnessSubtotal], "12480");
    EXPECT_EQ(t[208][WallRow::StrengthTotal], "104.00");
}

}  // namespace
