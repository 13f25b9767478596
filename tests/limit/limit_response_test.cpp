// The responses of one- and two-storey houses and the storey check, from
// storey curves, weights and heights worked by hand.
#include "limit/limit_response.h"

#include <gtest/gtest.h>

#include "limit_test_support.h"
#include "limit/limit_numbers.h"
#include "platform/messages.h"

namespace {

// A grid row: its label and the texts of its five drift columns.
struct Row {
    // row is the grid row, label the expected text of column 0, and texts the expected columns 1
    // to 5 as GridRow joins them.
    int row;
    const char *label, *texts;
};
// Each row is checked for its label and its five texts; the label goes into the failure output so
// a wrong row is named.
template <std::size_t N>
void ExpectRows(const TextGrid& g, const Row (&rows)[N]) {
    for (const Row& r : rows) {
        EXPECT_EQ(g.Cells(0, r.row), r.label);
        EXPECT_EQ(GridRow(g, r.row), r.texts) << r.label;
    }
}

// One storey, soil class 2, Z 1.0, W 160 kN, H 2.80 m.
std::unique_ptr<Project> OneStorey(int soilClass, const DriftValues& q) {
    // The weight goes into cell (16, 4) of the part weight table and the height into the first
    // storey; both directions get the same curve, so X and Y results must agree.
    auto p = ResponseProject(1, soilClass);
    p->Score.PartWeightTable.Cells(16, 4) = 160.0L;
    p->Items.presentHeights.storey1F = 2.80L;
    for (Direction dir : {DIR_X, DIR_Y}) SetStoreyCurve(*p, ST_1F, dir, q);
    return p;
}
const DriftValues kOneStoreyQ = {18.40L, 27.60L, 39.10L, 44.80L, 41.20L};

// Drifts 1/200 to 1/15 fill columns 1 to 5 and the 20 quantities rows 1 to 20 under a heading row,
// hence 6 columns and 21 rows. The score is the 1/30 column's Qs over Qns, 44.80 / 81.09 = 0.552,
// cut to 0.55, below 1 so NG.
TEST(OneStoreyResponse, FillsTheGridScoreAndVerdict) {
    ScopedRecordingMessages messages;
    auto p = OneStorey(2, kOneStoreyQ);
    CalcLimitResponse_OneStorey(*p, DIR_X);
    const TextGrid& g = p->Limit.OneStoreyResponse[DIR_X];
    ASSERT_EQ(g.ColCount(), 6);
    ASSERT_EQ(g.RowCount(), 21);
    EXPECT_EQ(g.Cells(0, 0), "変形角");
    EXPECT_EQ(GridRow(g, 0), "1/200 1/120 1/60 1/30 1/15");
    const Row rows[] = {
        {1, "Mus有効質量", "16.32 16.32 16.32 16.32 16.32"},
        {2, "Δs代表変位", "0.01 0.02 0.05 0.09 0.19"},
        {3, "Qs安全限界耐力", "18.40 27.60 39.10 44.80 41.20"},
        {4, "Ks等価剛性", "1840 1380 782 498 217"},
        {5, "Ts等価周期", "0.59 0.68 0.91 1.14 1.72"},
        {6, "Qd損傷限界耐力", "27.60 27.60 27.60 27.60 27.60"},
        {7, "Δd損傷限界変位", "0.02 0.02 0.02 0.02 0.02"},
        {8, "Df塑性率", "1.00 1.00 1.51 2.38 5.45"},
        {9, "h減衰定数", "0.05 0.05 0.09 0.12 0.16"},
        {10, "Fh加速度低減率", "1.00 1.00 0.80 0.68 0.57"},
        {11, "Sos工学的基盤スペクトル", "8.00 7.50 5.64 4.50 2.97"},
        {12, "gv地盤種別数値", "2.03 2.03 2.03 2.03 2.03"},
        {13, "Tu", "0.86 0.86 0.86 0.86 0.86"},
        {14, "Gs表層の増幅率", "1.50 1.60 2.03 2.03 2.03"},
        {15, "p調整係数", "0.80 0.80 0.80 0.80 0.80"},
        {16, "q調整係数", "1.00 1.00 1.00 1.00 1.00"},
        {17, "Sas加速度応答スペクトル", "9.60 9.60 7.33 4.97 2.73"},
        {18, "Sds変位応答", "0.09 0.11 0.15 0.16 0.21"},
        {19, "Qnsせん断力応答", "156.62 156.62 119.59 81.09 44.54"},
        {20, "Rad", "33 25 18 17 14"},
    };
    ExpectRows(g, rows);
    EXPECT_EQ(p->Limit.OneStoreyScore[DIR_X].Score, "0.55");
    EXPECT_EQ(p->Limit.OneStoreyScore[DIR_X].Verdict, "NG");
    EXPECT_EQ(p->Limit.OneStoreyScore[DIR_X].Colour, JudgementColour::Yellow);
    EXPECT_EQ(p->Limit.OneStoreyScore[DIR_X].Button.Caption, "評点(X方向)");
    EXPECT_TRUE(messages.shown.empty());
}

// Soil class 1 shows -- for gv and Tu yet gives no message; as both directions share a curve,
// every row including the heading matches, and so do score and verdict.
TEST(OneStoreyResponse, BothDirectionsAlikeAndSoilClassOneWithoutGroundValues) {
    ScopedRecordingMessages messages;
    auto p = OneStorey(1, kOneStoreyQ);
    CalcLimitResponse_OneStorey(*p, DIR_X);
    CalcLimitResponse_OneStorey(*p, DIR_Y);
    const LimitResults& L = p->Limit;
    EXPECT_EQ(GridRow(L.OneStoreyResponse[DIR_X], 12), "-- -- -- -- --");
    EXPECT_EQ(GridRow(L.OneStoreyResponse[DIR_X], 13), "-- -- -- -- --");
    for (int r = 0; r < 21; ++r)
        EXPECT_EQ(GridRow(L.OneStoreyResponse[DIR_X], r), GridRow(L.OneStoreyResponse[DIR_Y], r)) << r;
    EXPECT_EQ(L.OneStoreyScore[DIR_Y].Button.Caption, "評点(Y方向)");
    EXPECT_EQ(L.OneStoreyScore[DIR_Y].Score, L.OneStoreyScore[DIR_X].Score);
    EXPECT_EQ(L.OneStoreyScore[DIR_Y].Verdict, L.OneStoreyScore[DIR_X].Verdict);
    // The ground values of class 1 are not missing values: no message.
    EXPECT_TRUE(messages.shown.empty());
}

// Only Y loses its strength: its Ks row shows 0 and Ts, Qns and the score become --, while X still
// scores 0.55, so one direction's gap leaves the other alone.
TEST(OneStoreyResponse, ADirectionWithoutStrengthShowsDashesAndOneMessage) {
    ScopedRecordingMessages messages;
    auto p = OneStorey(2, kOneStoreyQ);
    SetStoreyCurve(*p, ST_1F, DIR_Y, DriftValues{});
    CalcLimitResponse_OneStorey(*p, DIR_X);
    CalcLimitResponse_OneStorey(*p, DIR_Y);
    const LimitResults& L = p->Limit;
    EXPECT_EQ(GridRow(L.OneStoreyResponse[DIR_Y], 4), "0 0 0 0 0");
    EXPECT_EQ(GridRow(L.OneStoreyResponse[DIR_Y], 5), "-- -- -- -- --");
    EXPECT_EQ(GridRow(L.OneStoreyResponse[DIR_Y], 19), "-- -- -- -- --");
    EXPECT_EQ(L.OneStoreyScore[DIR_X].Score, "0.55");
    EXPECT_EQ(L.OneStoreyScore[DIR_Y].Score, "--");
    EXPECT_EQ(L.OneStoreyScore[DIR_Y].Verdict, "--");
    EXPECT_EQ(L.OneStoreyScore[DIR_Y].Colour, JudgementColour::White);
    // The run shows what its steps noted, once, at its end.
    ShowUndefinedCases(*p);
    // The one message lists Y only, since X was fully defined.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "1階Y方向の限界耐力計算に算定できない値があります（「--」で表示）。耐力・重量・高さの入力を確認してください。");
}

// With StoreyCount 2 the one-storey step writes nothing: the grid keeps no rows and the score
// stays empty.
TEST(OneStoreyResponse, ActsOnlyForOneStorey) {
    auto p = OneStorey(2, kOneStoreyQ);
    p->StoreyCount = 2;
    CalcLimitResponse_OneStorey(*p, DIR_X);
    EXPECT_EQ(p->Limit.OneStoreyResponse[DIR_X].RowCount(), 0);
    EXPECT_EQ(p->Limit.OneStoreyScore[DIR_X].Score, "");
}

// Soil class 2, Z 1.0, W1 180 kN, W2 95 kN, H1 2.88 m, H2 2.65 m, highest
// point 7.2 m, eaves 5.9 m.
std::unique_ptr<Project> TwoStorey(DampingMode damping) {
    // W1 goes into cell (25, 4) and W2 into (7, 4); both directions share the same two storey
    // curves.
    auto p = ResponseProject(2, 2);
    p->Damping = damping;
    p->Score.PartWeightTable.Cells(25, 4) = 180.0L;
    p->Score.PartWeightTable.Cells(7, 4) = 95.0L;
    p->Items.presentHeights.storey1F = 2.88L;
    p->Items.presentHeights.storey2F = 2.65L;
    p->Items.presentHeights.max = 7.2L;
    p->Items.presentHeights.eave = 5.9L;
    for (Direction dir : {DIR_X, DIR_Y}) {
        SetStoreyCurve(*p, ST_1F, dir, {40, 58, 82, 96, 90});
        SetStoreyCurve(*p, ST_2F, dir, {28, 40, 55, 62, 58});
    }
    return p;
}

// Initial displacements are H over the drift rounded to 0.001 m, and K is Q over them: 2.88 / 200
// = 0.0144 shows 0.014 and 40 / 0.014 = 2857; 2.65 / 200 gives 0.013 and 28 / 0.013 = 2154. y2 is
// y1 times the mode ratio: 0.096 × 1.66 = 0.159 at 1/30.
TEST(TwoStoreyResponse, FillsTheWorkedXGrid) {
    ScopedRecordingMessages messages;
    auto p = TwoStorey(DampingMode::Without);
    CalcLimitResponse_TwoStorey(*p, DIR_X);
    const TextGrid& g = p->Limit.TwoStoreyResponse[DIR_X];
    ASSERT_EQ(g.ColCount(), 6);
    ASSERT_EQ(g.RowCount(), 32);
    const Row rows[] = {
        {1, "Q1", "40.00 58.00 82.00 96.00 90.00"},
        {2, "Q2", "28.00 40.00 55.00 62.00 58.00"},
        {3, "初期δ1", "0.014 0.024 0.048 0.096 0.192"},
        {4, "初期δ2", "0.013 0.022 0.044 0.088 0.177"},
        {5, "初期K1", "2857 2417 1708 1000 469"},
        {6, "初期K2", "2154 1818 1250 705 328"},
        {7, "ω二乗", "84.17 71.17 49.99 29.01 13.58"},
        {8, "y2/y1変形モード", "1.61 1.61 1.63 1.66 1.67"},
        {9, "y1(m)", "0.014 0.024 0.048 0.096 0.192"},
        {10, "y2(m)", "0.023 0.039 0.078 0.159 0.321"},
        {11, "Mus有効質量(t)", "26.39 26.46 26.46 26.34 26.27"},
        {12, "Δs代表変位", "0.02 0.03 0.06 0.13 0.25"},
        {13, "Qs安全限界耐力", "40.00 58.00 82.00 96.00 90.00"},
        {14, "Ks等価剛性", "2000 1933 1367 738 360"},
        {15, "Ts安全限界固有周期", "0.72 0.73 0.87 1.19 1.70"},
        {16, "Qd損傷限界耐力", "58.00 58.00 58.00 58.00 58.00"},
        {17, "Δd損傷限界変位", "0.03 0.03 0.03 0.03 0.03"},
        {18, "Df塑性率", "1.00 1.00 1.41 2.62 5.37"},
        {19, "h 減衰定数", "0.05 0.05 0.08 0.13 0.16"},
        {20, "Fh加速度低減率", "1.00 1.00 0.83 0.66 0.57"},
        {21, "Hs代表高さ", "4.11 4.10 4.10 4.12 4.12"},
        {22, "Sos工学的基盤スペクトル", "7.10 6.97 5.86 4.32 3.02"},
        {23, "gv地盤種別数値", "2.03 2.03 2.03 2.03 2.03"},
        {24, "Tu", "0.86 0.86 0.86 0.86 0.86"},
        {25, "Gs表層の増幅率", "1.69 1.72 2.03 2.03 2.03"},
        {26, "p 調整係数", "0.85 0.85 0.85 0.85 0.85"},
        {27, "q 調整係数", "1.00 1.00 1.00 1.00 1.00"},
        {28, "Sas加速度応答スペクトル", "10.20 10.20 8.33 4.92 2.96"},
        {29, "Sds変位応答", "0.13 0.14 0.16 0.18 0.22"},
        {30, "Qnsせん断力応答", "269.18 269.89 220.41 129.59 77.76"},
        {31, "Rad", "31 29 25 23 19"},
    };
    ExpectRows(g, rows);
    const TwoStoreyKeptValuesType& kept = p->Kept.TwoStoreyKeptValues;
    // Without devices the run keeps the 1/30 and 1/120 displacements, but the 1/30 strength stays
    // 0.
    EXPECT_EQ(Shown("0.000", kept.TwoStoreyY1At30_X), "0.096");
    EXPECT_EQ(Shown("0.000", kept.TwoStoreyY2At30_X), "0.159");
    EXPECT_EQ(Shown("0.000", kept.TwoStoreyY2At120_X), "0.039");
    EXPECT_EQ(kept.TwoStoreyQ1At30_X, 0);
    EXPECT_TRUE(messages.shown.empty());

    // The storey check of the 1/30 drift.
    const TextGrid& check = p->Limit.TwoStoreyChecks[DIR_X];
    // A heading row, then the second storey in row 1 and the first in row 2. Qsi is each storey's
    // 1/30 strength and Pi adds the Psi above: 59.80 + 69.81 = 129.61. The score is Qsi / Pi cut:
    // 62 / 59.80 = 1.037 gives 1.03 OK, 96 / 129.61 = 0.741 gives 0.74 NG.
    ASSERT_EQ(check.ColCount(), 8);
    ASSERT_EQ(check.RowCount(), 3);
    const char* const table[3][8] = {{"階", "bsi", "Bsi", "Psi", "Pi", "Qsi", "評点", "評価"},
                                     {"2", "1.34", "1.07", "59.80", "59.80", "62.00", "1.03", "OK"},
                                     {"1", "0.82", "0.66", "69.81", "129.61", "96.00", "0.74", "NG"}};
    // Cells takes column then row, while the table is indexed by row first.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(check.Cells(c, r), table[r][c]) << c << ", " << r;
}

TEST(TwoStoreyResponse, TheYTwinKeepsMusUnroundedAndWritesTheMasses) {
    // X and Y run on separate projects, so neither sees what the other wrote.
    auto x = TwoStorey(DampingMode::Without);
    auto y = TwoStorey(DampingMode::Without);
    CalcLimitResponse_TwoStorey(*x, DIR_X);
    CalcLimitResponse_TwoStorey(*y, DIR_Y);
    const TextGrid& gx = x->Limit.TwoStoreyResponse[DIR_X];
    const TextGrid& gy = y->Limit.TwoStoreyResponse[DIR_Y];
    // The Y grid differs from X only in the p and q labels without a blank, Sas at 1/15 (2.95
    // against 2.96) and slightly lower Qns; all other rows, and Sas at the first four drifts,
    // match.
    EXPECT_EQ(GridRow(gy, 30), "269.17 269.88 220.40 129.57 77.51");
    EXPECT_EQ(gy.Cells(5, 28), "2.95");
    EXPECT_EQ(gy.Cells(0, 26), "p調整係数");
    EXPECT_EQ(gy.Cells(0, 27), "q調整係数");
    for (int r = 0; r < 32; ++r)
        if (r != 26 && r != 27 && r != 28 && r != 30) EXPECT_EQ(GridRow(gx, r), GridRow(gy, r)) << r;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(gx.Cells(k, 28), gy.Cells(k, 28)) << k;
    // Only the Y run writes the storey masses, and they fit W / 9.80665: 180 / 9.80665 = 18.355
    // shows 18.35, 95 / 9.80665 = 9.687 shows 9.69.
    EXPECT_EQ(y->Limit.TwoStoreyMassTexts[ST_1F], "18.35");
    EXPECT_EQ(y->Limit.TwoStoreyMassTexts[ST_2F], "9.69");
    EXPECT_EQ(x->Limit.TwoStoreyMassTexts[ST_1F], "");
    // The storey check: only the first storey's shear differs.
    const TextGrid& cy = y->Limit.TwoStoreyChecks[DIR_Y];
    // Psi and Pi of the first storey drop by 0.01, which leaves both scores as in X.
    EXPECT_EQ(cy.Cells(3, 2), "69.80");
    EXPECT_EQ(cy.Cells(4, 2), "129.60");
    EXPECT_EQ(cy.Cells(6, 2), "0.74");
    EXPECT_EQ(cy.Cells(6, 1), "1.03");
}

TEST(TwoStoreyResponse, WithDampingDevicesWritesQToTsAndKeepsTheStrengths) {
    auto p = TwoStorey(DampingMode::With);
    // What a run without devices showed below Ts and in the storey checks
    // is not of this run: it goes.
    p->Limit.TwoStoreyResponse[DIR_X] = TextGrid(6, 32, 1, 1);
    p->Limit.TwoStoreyResponse[DIR_X].Cells(3, 30) = "earlier";
    p->Limit.TwoStoreyChecks[DIR_X] = TextGrid(8, 3, 0, 1);
    p->Limit.TwoStoreyChecks[DIR_X].Cells(6, 1) = "1.03";
    // A kept 1/30 displacement set beforehand; the run with devices leaves it as it was.
    p->Kept.TwoStoreyKeptValues.TwoStoreyY1At30_X = 0.5L;
    CalcLimitResponse_TwoStorey(*p, DIR_X);
    CalcLimitResponse_TwoStorey(*p, DIR_Y);
    const LimitResults& L = p->Limit;
    // Rows up to Ts are still written and the labels stay, while rows 16 to 31 are emptied: five
    // empty cells joined by blanks give four spaces.
    EXPECT_EQ(GridRow(L.TwoStoreyResponse[DIR_X], 15), "0.72 0.73 0.87 1.19 1.70");
    EXPECT_EQ(L.TwoStoreyResponse[DIR_X].Cells(0, 30), "Qnsせん断力応答");
    for (int row = 16; row <= 31; ++row) EXPECT_EQ(GridRow(L.TwoStoreyResponse[DIR_X], row), "    ") << row;
    // The storey check is disabled and hidden for both directions, and its grid is cleared to no
    // rows.
    EXPECT_FALSE(L.TwoStoreyCheckStates[DIR_X].Enabled);
    EXPECT_FALSE(L.TwoStoreyCheckStates[DIR_X].Visible);
    EXPECT_FALSE(L.TwoStoreyCheckStates[DIR_Y].Visible);
    EXPECT_EQ(L.TwoStoreyChecks[DIR_X].RowCount(), 0);
    const TwoStoreyKeptValuesType& kept = p->Kept.TwoStoreyKeptValues;
    // With devices the 1/30 strengths of both storeys are kept for both directions, and the 1/120
    // y2 is still written.
    EXPECT_EQ(Shown("0.00", kept.TwoStoreyQ1At30_X), "96.00");
    EXPECT_EQ(Shown("0.00", kept.TwoStoreyQ2At30_X), "62.00");
    EXPECT_EQ(Shown("0.000", kept.TwoStoreyQ1At30_Y), "96.000");
    EXPECT_EQ(Shown("0.000", kept.TwoStoreyY2At120_X), "0.039");
    EXPECT_EQ(kept.TwoStoreyY1At30_X, 0.5L);
    EXPECT_EQ(L.TwoStoreyMassTexts[ST_1F], "18.35");
}

TEST(TwoStoreyResponse, ASecondStoreyWithoutStrengthShowsDashesAndTheMessage) {
    ScopedRecordingMessages messages;
    auto p = TwoStorey(DampingMode::Without);
    SetStoreyCurve(*p, ST_2F, DIR_X, DriftValues{});
    CalcLimitResponse_TwoStorey(*p, DIR_X);
    CalcLimitResponse_TwoStorey(*p, DIR_Y);
    const LimitResults& L = p->Limit;
    // Without a second-storey strength, K2 shows 0 and the mode ratio and everything after it are
    // --. The X storey check is undefined for both storeys, while Y still judges storey 2 OK.
    EXPECT_EQ(GridRow(L.TwoStoreyResponse[DIR_X], 6), "0 0 0 0 0");
    EXPECT_EQ(GridRow(L.TwoStoreyResponse[DIR_X], 8), "-- -- -- -- --");
    EXPECT_EQ(GridRow(L.TwoStoreyResponse[DIR_X], 30), "-- -- -- -- --");
    EXPECT_EQ(L.TwoStoreyChecks[DIR_X].Cells(6, 1), "--");
    EXPECT_EQ(L.TwoStoreyChecks[DIR_X].Cells(7, 2), "--");
    EXPECT_EQ(L.TwoStoreyChecks[DIR_Y].Cells(7, 1), "OK");
    // The run shows what its steps noted, once, at its end.
    ShowUndefinedCases(*p);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Unlike the one-storey text, this one names no storey before the direction.
    EXPECT_EQ(messages.shown[0].text,
              "X方向の限界耐力計算に算定できない値があります（「--」で表示）。耐力・重量・高さの入力を確認してください。");
}

TEST(StoreyCheck, CutsTheScoreAndJudgesIt) {
    // m1 = m2: alpha 0.5; hb 0 gives both coefficients 1.
    StoreyCheckInputs in{10, 10, 20, 1, 1, 1, 1, 1, 0, 0, 1.0L, 0};
    struct Case {
        long double qs1, qs2;
        const char *score1, *verdict1, *score2, *verdict2;
    };
    // P1 = 20 and P2 = 10 with these inputs.
    const Case cases[] = {{20.798L, 10.3999L, "1.03", "OK", "1.03", "OK"},
                          {19.998L, 9.9999L, "0.99", "NG", "0.99", "NG"},
                          {20.0L, 10.0L, "1.00", "OK", "1.00", "OK"}};
    // Scores are cut, not rounded: 20.798 / 20 = 1.0399 and 10.3999 / 10 = 1.03999 both show 1.03,
    // 19.998 / 20 = 0.9999 shows 0.99 and fails, and exactly 1 passes.
    for (const Case& c : cases) {
        in.Qs1 = c.qs1;
        in.Qs2 = c.qs2;
        TextGrid grid;
        EXPECT_TRUE(CalcStoreyScores_TwoStorey(grid, in));
        // With hb 0 the second storey's coefficient is 1.00, and Pi of the first storey is 20.
        EXPECT_EQ(grid.Cells(1, 1), "1.00");
        EXPECT_EQ(grid.Cells(4, 2), "20.00");
        EXPECT_EQ(grid.Cells(6, 2), c.score1);
        EXPECT_EQ(grid.Cells(7, 2), c.verdict1);
        EXPECT_EQ(grid.Cells(6, 1), c.score2);
        EXPECT_EQ(grid.Cells(7, 1), c.verdict2);
    }
    // A taller house moves shear to the upper storey; a zone factor of 0
    // demands nothing, which scores 0 and NG.
    in.hb = 6.0L;
    in.Z = 0;
    TextGrid grid;
    // A zero demand still counts as a defined result, so the call returns true.
    EXPECT_TRUE(CalcStoreyScores_TwoStorey(grid, in));
    // (sqrt(.5) - .25) * .36 * 20 / (1.54 * 10) = 0.21371...
    EXPECT_EQ(grid.Cells(1, 1), "1.21");
    EXPECT_EQ(grid.Cells(1, 2), "0.79");
    EXPECT_EQ(grid.Cells(6, 2), "0.00");
    EXPECT_EQ(grid.Cells(7, 2), "NG");
    // Without weights nothing can be distributed.
    in.m1 = in.m2 = 0;
    // The grid from the previous call is reused, so the -- texts show that the cells are
    // overwritten rather than left from before.
    EXPECT_FALSE(CalcStoreyScores_TwoStorey(grid, in));
    EXPECT_EQ(grid.Cells(1, 1), "--");
    EXPECT_EQ(grid.Cells(7, 1), "--");
}

}  // namespace
