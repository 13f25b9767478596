// The first-storey builder as a whole: its gate, the list and row order, the
// column pass and the mends (full row sort, unknown user elements, no
// half-built table).
#include <gtest/gtest.h>

#include "inputcheck/wall_rows.h"
#include "platform/numbers.h"
#include "wall_rows_test_support.h"

using namespace wall_rows_test;

namespace {

// With InputCheckRequested false the builder still clears every table and count, including the 2F
// Y table seeded at row 5 with a count of 5, but builds no rows and leaves the wall lists in their
// entered order.
TEST(BuildWallRows1F, WithoutTheInputCheckLeavesEverythingEmpty) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 144));
    Add(p->WallLists[SD_1F_X], XSeg(180, 72, 144));
    p->WallRows_2F_Y[5][WallRow::X1] = "288";
    p->WallRowCount_2F_Y = 5;
    p->InputCheckRequested = false;

    BuildWallRows_1F(*p);

    const auto empty = EmptyTable();
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) {
        EXPECT_EQ(WallRowsOf(*p, sd), *empty);
        EXPECT_EQ(WallRowCountOf(*p, sd), 0);
    }
    EXPECT_EQ(p->WallLists[SD_1F_X][1].y1, 360);  // not sorted
}

// Only 1F X holds a wall, so 1F Y shows what an empty direction gets: "0" everywhere except
// FromWallMark "1" on rows 0..100 and StrengthTotal "0.00" on row 0. The seeded 2F X row and count
// are wiped too.
TEST(BuildWallRows1F, LeavesEmptyDirectionsAndTheSecondStoreyEmpty) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 144));
    p->WallRows_2F_X[3][WallRow::X1] = "72";
    p->WallRowCount_2F_X = 3;

    BuildWallRows_1F(*p);

    EXPECT_EQ(p->WallRowCount_1F_Y, 0);
    for (int r = 0; r <= WallRowTable::kLastRow; ++r)
        for (int c = WallRow::kFirstCell; c <= WallRow::kLastCell; ++c) {
            std::string want = "0";
            if (c == WallRow::FromWallMark && r <= 100) want = "1";
            if (c == WallRow::StrengthTotal && r == 0) want = "0.00";  // totals of no rows
            ASSERT_EQ(p->WallRows_1F_Y[r][c], want) << "row " << r << " cell " << c;
            ASSERT_EQ(p->WallRows_2F_X[r][c], "0");
        }
    EXPECT_EQ(p->WallRowCount_2F_X, 0);
    // Row 1 of 1F X is built from the wall, yet its column joint cells stay "0".
    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::StartColumnJoint], "0");
    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::EndColumnJoint], "0");
}

TEST(BuildWallRows1F, OrdersRowsByLineThenStartAndSortsTheListsByLine) {
    auto p = NewProject();
    SegmentList100& walls = p->WallLists[SD_1F_X];
    Add(walls, XSeg(360, 216, 288));
    Add(walls, XSeg(180, 144, 216));
    Add(walls, XSeg(360, 72, 144));
    Add(walls, XSeg(180, 72, 144));
    walls[1].mark = 7;

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_X;
    EXPECT_EQ(p->WallRowCount_1F_X, 4);
    EXPECT_EQ(Start(t, 1), "72,180");
    EXPECT_EQ(Start(t, 2), "144,180");
    EXPECT_EQ(Start(t, 3), "72,360");
    EXPECT_EQ(Start(t, 4), "216,360");
    // The list: by line, one line's walls in their former order; marks stay.
    EXPECT_EQ(walls[1].x1, 144);
    EXPECT_EQ(walls[2].x1, 72);
    EXPECT_EQ(walls[3].x1, 216);
    EXPECT_EQ(walls[4].x1, 72);
    EXPECT_EQ(walls[1].mark, 7);
    EXPECT_EQ(walls[3].mark, 0);
}

// The fourth argument is the kind, so each expected triple ties a slot back to its record; kind 4
// was entered last at (72, 180) yet comes first.
TEST(BuildWallRows1F, SortsTheOpeningListsByLineAndXOpeningsAlongTheirLine) {
    auto p = NewProject();
    SegmentList100& xs = p->OpeningLists[SD_1F_X];
    Add(xs, XSeg(360, 144, 216, 1));
    Add(xs, XSeg(180, 144, 216, 2));
    Add(xs, XSeg(360, 72, 144, 3));
    Add(xs, XSeg(180, 72, 144, 4));
    SegmentList100& ys = p->OpeningLists[SD_1F_Y];
    Add(ys, YSeg(288, 720, 540, 1));
    Add(ys, YSeg(144, 500, 400, 2));
    Add(ys, YSeg(288, 900, 720, 3));

    BuildWallRows_1F(*p);

    // X openings by line and then by x1, each record with its kind.
    const int xWant[4][3] = {{72, 180, 4}, {144, 180, 2}, {72, 360, 3}, {144, 360, 1}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(xs[i].x1, xWant[i - 1][0]) << i;
        EXPECT_EQ(xs[i].y1, xWant[i - 1][1]) << i;
        EXPECT_EQ(xs[i].kind, xWant[i - 1][2]) << i;
    }
    // Y openings by line only: one line's openings keep their order.
    EXPECT_EQ(ys[1].kind, 2);
    EXPECT_EQ(ys[2].kind, 1);
    EXPECT_EQ(ys[3].kind, 3);
}

TEST(BuildWallRows1F, YRowsRunUpTheirLine) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_Y], YSeg(288, 720, 540));
    Add(p->WallLists[SD_1F_Y], YSeg(288, 900, 720));
    Add(p->WallLists[SD_1F_Y], YSeg(144, 500, 400));

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_Y;
    EXPECT_EQ(Start(t, 1), "144,500");
    EXPECT_EQ(Start(t, 2), "288,900");
    EXPECT_EQ(Start(t, 3), "288,720");
}

TEST(BuildWallRows1F, AnOpeningBetweenTwoWallsSitsBetweenTheirRows) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, 216, 288));
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 144));
    Add(p->OpeningLists[SD_1F_X], XSeg(360, 144, 216, 2, 3));

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_X;
    EXPECT_EQ(t[2][WallRow::ElementKind], "外戸");
    EXPECT_EQ(t[2][WallRow::DeteriorationState], "劣化");
    EXPECT_EQ(t[2][WallRow::FromOpeningMark], "1");
    EXPECT_EQ(t[2][WallRow::BoundedOpeningMark], "3");
    EXPECT_EQ(t[3][WallRow::ElementKind], "外無");
    EXPECT_EQ(t[3][WallRow::FromOpeningMark], "0");
    // FromWallMark is written on rows 0..100 whatever they hold.
    EXPECT_EQ(t[0][WallRow::FromWallMark], "1");
    EXPECT_EQ(t[100][WallRow::FromWallMark], "1");
    EXPECT_EQ(t[101][WallRow::FromWallMark], "0");
}

TEST(BuildWallRows1F, SortsEveryRowSoEachLineClosesOnce) {
    // 12 lines, each with five walls and five openings alternating: 120 rows,
    // entered backwards.
    auto p = NewProject();
    // Lines and positions both count down, so only a sort of every row puts the 120 rows in order.
    // Walls take even k and openings odd k.
    for (int line = 11; line >= 0; --line)
        for (int k = 9; k >= 0; --k) {
            // Each segment is 36 long and starts where the previous one ends, so every opening
            // touches a wall on both sides.
            const SegmentRecord s = XSeg(180 + 36 * line, 72 + 36 * k, 108 + 36 * k, 1, 1);
            Add(k % 2 == 0 ? p->WallLists[SD_1F_X] : p->OpeningLists[SD_1F_X], s);
        }

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_X;
    ASSERT_EQ(p->WallRowCount_1F_X, 120);
    for (int r = 1; r <= 120; ++r) {
        const int line = (r - 1) / 10, k = (r - 1) % 10;
        SCOPED_TRACE(r);
        EXPECT_EQ(Start(t, r), IntToStr(72 + 36 * k) + "," + IntToStr(180 + 36 * line));
        // Only the tenth row of a line (k 9) carries the subtotal "0.00"; a line closed twice
        // would show it on an earlier row too.
        EXPECT_EQ(t[r][WallRow::LineStrengthSubtotal], k == 9 ? "0.00" : "0");
        if (k % 2 == 1) EXPECT_EQ(t[r][WallRow::BoundedOpeningMark], "3");
        // The wall pass's mark stays on rows 0..100, whatever the sort moved.
        EXPECT_EQ(t[r][WallRow::FromWallMark], r <= 100 ? "1" : "0");
    }
    // The grand total lands on the last row, 120, which is past the 100 rows that take
    // FromWallMark.
    EXPECT_EQ(t[120][WallRow::StrengthTotal], "0.00");
}

TEST(BuildWallRows1F, UnknownUserElementsCountAsTheEntryWithoutStrength) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 144));
    Add(p->WallLists[SD_1F_X], XSeg(360, 144, 216));
    Add(p->WallLists[SD_1F_X], XSeg(540, 72, 144));
    SegmentList50& specs = p->ExteriorWallSpecLists[SD_1F_X];
    Add(specs, XSeg(360, 72, 144, 1, 0));    // M1
    Add(specs, XSeg(360, 144, 216, 16, 0));  // U10: nothing of M1 carries over
    Add(specs, XSeg(540, 72, 144, 1, 20));   // M1 with a U11 inner face

    BuildWallRows_1F(*p);

    const WallRowTable& t = p->WallRows_1F_X;
    EXPECT_EQ(t[1][WallRow::SpecCodes], "M1");
    // The unknown element writes no code and no stiffness, yet it still sets the list's mark "1".
    EXPECT_EQ(t[2][WallRow::SpecCodes], "");
    EXPECT_EQ(t[2][WallRow::BaseStrength], "0.00");  // "0.0", reformatted by the second face
    EXPECT_EQ(t[2][WallRow::BaseStiffness], "0");
    EXPECT_EQ(t[2][WallRow::ExteriorSpecMark], "1");
    EXPECT_EQ(t[3][WallRow::SpecCodes], "M1");
    // The unknown second face adds nothing: M1's 4.48 and 538 are unchanged.
    EXPECT_EQ(t[3][WallRow::BaseStrength], "4.48");
    EXPECT_EQ(t[3][WallRow::BaseStiffness], "538");
}

// The device's strength is blanked in both the general items grid and the skeleton table, so the
// build throws EConvertError.
TEST(BuildWallRows1F, AFailedBuildLeavesNoHalfBuiltTable) {
    auto p = NewProject();
    p->Damping = DampingMode::With;
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 144));
    Add(p->WallLists[SD_1F_Y], YSeg(288, 900, 720));
    Add(p->DamperLists[SD_1F_Y], YSeg(288, 900, 720, 1, 0));
    // D1 without a strength: its base columns keep what they held.
    p->Items.userElements.Cells(2, 10) = "";
    p->ElementSkeletonTable.Cells(7, 29) = "";

    EXPECT_THROW(BuildWallRows_1F(*p), EConvertError);

    // After the throw every table reads as empty, even 1F X, whose only wall needs no device.
    EXPECT_EQ(p->WallRowCount_1F_X, 0);
    EXPECT_EQ(p->WallRows_1F_X[1][WallRow::X1], "0");
    EXPECT_EQ(p->WallRows_1F_Y[1][WallRow::X1], "0");
}

TEST(MarkColumnEnds, TakesTheSmallerJointTypeOfBothEnds) {
    auto p = NewProject();
    Add(p->WallLists[SD_1F_X], XSeg(360, 72, 144));   // columns at both ends
    Add(p->WallLists[SD_1F_X], XSeg(540, 72, 144));   // a column at the end only
    Add(p->WallLists[SD_1F_X], XSeg(720, 72, 144));   // at the start only
    AddColumn(*p, 72, 360, 1);
    // Row 1 therefore sees type 3 at its start and 2 at its end, and takes 2.
    AddColumn(*p, 72, 360, 3);  // a later column at the same point wins
    AddColumn(*p, 144, 360, 2);
    AddColumn(*p, 144, 540, 1);
    AddColumn(*p, 72, 720, 2);
    const RowSet set = RowsOf(*p, SD_1F_X);
    // MakeRows fills the table straight from the lists without the builder's sort; with one wall
    // per line, the entered order already holds.
    MakeRows(set, p->WallLists[SD_1F_X], p->OpeningLists[SD_1F_X]);

    MarkColumnEnds(set, p->ColumnLists[ST_1F], false);

    const WallRowTable& t = p->WallRows_1F_X;
    EXPECT_EQ(t[1][WallRow::JointHardware], "2");
    EXPECT_EQ(t[1][WallRow::ColumnEndMark], "1");
    EXPECT_EQ(t[2][WallRow::JointHardware], "0");
    EXPECT_EQ(t[2][WallRow::ColumnEndMark], "0");
    // Row 3 has a column only at its start: it takes that column's type 2 and the mark "0.5". Row
    // 2, with a column only at its end, stays "0" in both cells.
    EXPECT_EQ(t[3][WallRow::JointHardware], "2");
    EXPECT_EQ(t[3][WallRow::ColumnEndMark], "0.5");
    EXPECT_EQ(t[1][WallRow::StartColumnJoint], "0");  // first storey: not recorded
}

// On the Y wall from 900 down to 720, the start column has type 3 and the end column type 1.
// JointHardware takes the smaller, 1, and with true each end's type is also written to its own
// cell.
TEST(MarkColumnEnds, TheSecondStoreyRecordsBothEnds) {
    auto p = NewProject(2);
    Add(p->WallLists[SD_2F_Y], YSeg(288, 900, 720));
    AddColumn(*p, 288, 900, 3, ST_2F);
    AddColumn(*p, 288, 720, 1, ST_2F);
    const RowSet set = RowsOf(*p, SD_2F_Y);
    MakeRows(set, p->WallLists[SD_2F_Y], p->OpeningLists[SD_2F_Y]);

    MarkColumnEnds(set, p->ColumnLists[ST_2F], true);

    const WallRow& row = p->WallRows_2F_Y[1];
    EXPECT_EQ(row[WallRow::JointHardware], "1");
    EXPECT_EQ(row[WallRow::StartColumnJoint], "3");
    EXPECT_EQ(row[WallRow::EndColumnJoint], "1");
    EXPECT_EQ(row[WallRow::ColumnEndMark], "1");
}

}  // namespace
