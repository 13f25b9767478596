// The responses with damping devices of one- and two-storey houses, from
// devices, storey curves, kept values, weights and heights worked by hand.
#include "limit/damped_response.h"
#include "limit/limit_response.h"

#include <gtest/gtest.h>

#include "limit_test_support.h"
#include "platform/messages.h"

namespace {

// The column-1 texts of a grid, rows first..last, joined by blanks.
std::string Column(const TextGrid& g, int first, int last) {
    std::string text;
    for (int r = first; r <= last; ++r) text += (r > first ? " " : "") + g.Cells(1, r);
    return text;
}

// Column count, row count, fixed columns, fixed rows.
std::string Shape(const TextGrid& g) {
    return std::to_string(g.ColCount()) + " " + std::to_string(g.RowCount()) + " " + std::to_string(g.FixedCols()) +
           " " + std::to_string(g.FixedRows());
}

// `count` devices of type t on a list, with the strengths of one device at
// 1/120 and 1/30 rad in the element table.
void AddDevices(Project& p, StoreyDir list, int t, int count, const char* q120, const char* q30) {
    SegmentList50& devices = p.DamperLists[list];
    for (int i = 0; i < count; ++i) devices[++devices.Count].kind = t;
    p.ElementSkeletonTable.Cells(2, 28 + t) = q120;
    p.ElementSkeletonTable.Cells(4, 28 + t) = q30;
    p.ElementSkeletonTable.Cells(6, 28 + t) = "0.33";  // the user's own column, never read
}

// One storey, soil class 2, Z 1.0, W 160 kN, H 2.80 m, Qs 64.80 kN, kept
// strengths 44.80 kN and 27.60 kN, three devices of 9.00 / 11.00 kN.
std::unique_ptr<Project> OneStoreyWithDevices(long double H = 2.80L) {
    auto p = ResponseProject(1, 2);
    p->Damping = DampingMode::With;
    p->Score.PartWeightTable.Cells(16, 4) = 160.0L;
    p->Items.presentHeights.storey1F = H;
    for (Direction dir : {DIR_X, DIR_Y}) {
        SetStoreyCurve(*p, ST_1F, dir, {30.0L, 40.0L, 55.0L, 64.80L, 60.0L});
        p->Kept.StoreyQ30[StoreyDirOf(ST_1F, dir)] = 44.80L;
        p->Kept.StoreyQ120[StoreyDirOf(ST_1F, dir)] = 27.60L;
        AddDevices(*p, StoreyDirOf(ST_1F, dir), 1, 3, "9.00", "11.00");
    }
    return p;
}

TEST(DampedOneStorey, WorkedExampleFillsBothGridsScoreAndVerdict) {
    ScopedRecordingMessages messages;
    auto p = OneStoreyWithDevices();
    p->Limit.OneStoreyScore[DIR_X].Score = "0.95";
    p->Limit.OneStoreyScore[DIR_X].Verdict = "NG";
    p->Limit.OneStoreyScore[DIR_X].Colour = JudgementColour::Yellow;
    p->Limit.DampedOneStoreyScore[DIR_X].Button = {"評点（X方向）", false};
    const SkeletonTable table = p->ElementSkeletonTable;
    CalcDampedResponse_OneStorey(*p, DIR_X);
    const LimitResults& L = p->Limit;
    const TextGrid& dev = L.DampedOneStoreyDevices[DIR_X];
    EXPECT_EQ(Shape(dev), "2 4 1 1");
    EXPECT_EQ(dev.Cells(1, 0), "耐力or減衰");
    EXPECT_EQ(dev.Cells(0, 1), "Qj （制震の耐力)");
    EXPECT_EQ(dev.Cells(0, 2), "kj （制震の剛性)");
    EXPECT_EQ(dev.Cells(0, 3), "hej (制震の減衰)");
    EXPECT_EQ(Column(dev, 1, 3), "33.00 450 0.12");

    const TextGrid& g = L.DampedOneStoreyResponse[DIR_X];
    EXPECT_EQ(Shape(g), "2 22 1 0");
    EXPECT_EQ(Column(g, 0, 21),
              "1380 16.32 0.09 97.80 498 1.14 2.02 2.58 0.10 0.11 0.16 0.58 4.50 2.03 0.86 2.03 0.80 1.00 4.26 "
              "0.14 69.50 20");
    EXPECT_EQ(g.Cells(0, 0), "K_120 剛性120Rad時");
    EXPECT_EQ(g.Cells(0, 2), "Δ代表変位s");
    EXPECT_EQ(g.Cells(0, 3), "Qs+Qj 耐力+制震");
    EXPECT_EQ(g.Cells(0, 10), "h 減衰定数");
    EXPECT_EQ(g.Cells(0, 15), "G表層の増幅率");
    EXPECT_EQ(g.Cells(0, 16), "p 調整係数");

    EXPECT_EQ(L.DampedOneStoreyScore[DIR_X].Score, "1.40");
    EXPECT_EQ(L.DampedOneStoreyScore[DIR_X].Verdict, "OK");
    EXPECT_EQ(L.DampedOneStoreyScore[DIR_X].Colour, JudgementColour::Lime);
    EXPECT_EQ(L.DampedOneStoreyScore[DIR_X].Button.Caption, "評点(X方向)");
    EXPECT_FALSE(L.DampedOneStoreyScore[DIR_X].Button.Enabled);
    // The score without devices is emptied.
    EXPECT_EQ(L.OneStoreyScore[DIR_X].Score, "");
    EXPECT_EQ(L.OneStoreyScore[DIR_X].Verdict, "");
    EXPECT_EQ(L.OneStoreyScore[DIR_X].Colour, JudgementColour::White);
    // The damping of a device type stays in the procedure.
    EXPECT_EQ(p->ElementSkeletonTable, table);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(DampedOneStorey, YIsTheSameProcedureOnItsOwnControls) {
    auto p = OneStoreyWithDevices();
    CalcDampedResponse_OneStorey(*p, DIR_X);
    CalcDampedResponse_OneStorey(*p, DIR_Y);
    const LimitResults& L = p->Limit;
    EXPECT_EQ(L.DampedOneStoreyResponse[DIR_Y], L.DampedOneStoreyResponse[DIR_X]);
    EXPECT_EQ(L.DampedOneStoreyDevices[DIR_Y], L.DampedOneStoreyDevices[DIR_X]);
    EXPECT_EQ(L.DampedOneStoreyScore[DIR_Y].Score, "1.40");
    EXPECT_EQ(L.DampedOneStoreyScore[DIR_Y].Verdict, "OK");
    EXPECT_EQ(L.DampedOneStoreyScore[DIR_Y].Colour, JudgementColour::Lime);
    EXPECT_EQ(L.DampedOneStoreyScore[DIR_Y].Button.Caption, "評点(Y方向)");
}

// Per height: the displacement texts Δ and Δ120 and what they give.
TEST(DampedOneStorey, DisplacementsAreRoundedToTwoDecimals) {
    struct Case {
        long double H;
        const char *delta, *kj;
    };
    // 2.70: 0.09 and 0.0225 -> 0.02, kj 9 / 0.02; 3.00: 0.10 and 0.025 -> 0.03,
    // kj 9 / 0.03; 0.60: 0.02 and 0.005 -> 0.01, kj 9 / 0.01.
    for (const Case& c : {Case{2.70L, "0.09", "450"}, Case{3.00L, "0.10", "300"}, Case{0.60L, "0.02", "900"}}) {
        auto p = OneStoreyWithDevices(c.H);
        CalcDampedResponse_OneStorey(*p, DIR_X);
        EXPECT_EQ(p->Limit.DampedOneStoreyResponse[DIR_X].Cells(1, 2), c.delta) << c.H;
        EXPECT_EQ(p->Limit.DampedOneStoreyDevices[DIR_X].Cells(1, 2), c.kj) << c.H;
    }
}

TEST(DampedOneStorey, AHighDampingIsCappedAtPointThree) {
    auto p = OneStoreyWithDevices();
    // A storey curve below zero at 1/30 weighs the devices up: heq 0.10 and
    // hej 0.12 give he = (-30 x 0.10 + 33 x 0.12) / 3 = 0.32, h 0.37 -> 0.30,
    // Fh = 1.5 / 4 = 0.375.
    SetStoreyCurve(*p, ST_1F, DIR_X, {-10.0L, -20.0L, -25.0L, -30.0L, -30.0L});
    CalcDampedResponse_OneStorey(*p, DIR_X);
    EXPECT_EQ(Column(p->Limit.DampedOneStoreyResponse[DIR_X], 8, 11), "0.10 0.32 0.30 0.38");
}

// A count past the list's 50 records (no file holds one: opening refuses it)
// reads the 50 records: 50 x 11.00 kN; kj = 9.00 / 0.02 = 450, hej 0.12 as
// in the worked example.
TEST(DampedOneStorey, ADeviceCountPastTheListReadsTheWholeList) {
    auto p = ResponseProject(1, 2);
    AddDevices(*p, SD_1F_X, 1, 50, "9.00", "11.00");
    p->DamperLists[SD_1F_X].Count = 60;
    const DeviceValues v = CalcDeviceValues(*p, SD_1F_X, 2.80L);
    EXPECT_TRUE(v.any);
    EXPECT_NEAR(double(v.Qj), 550.0, 1e-9);
    EXPECT_NEAR(double(v.kj), 450.0, 1e-9);
    EXPECT_NEAR(double(v.hej), 0.12, 1e-9);
    p->DamperLists[SD_1F_X].Count = -1;
    EXPECT_FALSE(CalcDeviceValues(*p, SD_1F_X, 2.80L).any);
}

TEST(DampedOneStorey, AStoreyLowerThanSixtyCentimetresShowsDashesAndTheMessage) {
    ScopedRecordingMessages messages;
    auto p = OneStoreyWithDevices(0.50L);
    CalcDampedResponse_OneStorey(*p, DIR_X);
    CalcDampedResponse_OneStorey(*p, DIR_Y);
    EXPECT_EQ(p->Limit.DampedOneStoreyDevices[DIR_X].Cells(1, 2), "--");
    // The run shows what its steps noted, once, at its end.
    ShowUndefinedCases(*p);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("1階X方向の限界耐力計算に算定できない値があります"), std::string::npos);
}

// Two storeys, soil class 2, Z 1.0; H 2.88 m and 2.65 m, highest point
// 7.50 m, eave 6.10 m; weights 180 kN and 95 kN; four devices of type 1 below,
// two above, 7.87 / 14.24 kN; kept y2 0.150 m and 0.041 m, Qs 98.40 / 70.80 kN.
std::unique_ptr<Project> TwoStoreysWithDevices() {
    auto p = ResponseProject(2, 2);
    p->Damping = DampingMode::With;
    p->Items.presentHeights.storey1F = 2.88L;
    p->Items.presentHeights.storey2F = 2.65L;
    p->Items.presentHeights.max = 7.50L;
    p->Items.presentHeights.eave = 6.10L;
    p->Score.PartWeightTable.Cells(25, 4) = 180.0L;
    p->Score.PartWeightTable.Cells(7, 4) = 95.0L;
    for (Direction dir : {DIR_X, DIR_Y}) {
        SetStoreyCurve(*p, ST_1F, dir, {40.10L, 60.20L, 85.30L, 98.40L, 92.10L});
        SetStoreyCurve(*p, ST_2F, dir, {30.20L, 45.31L, 62.10L, 70.80L, 66.40L});
        AddDevices(*p, StoreyDirOf(ST_1F, dir), 1, 4, "7.87", "14.24");
        AddDevices(*p, StoreyDirOf(ST_2F, dir), 1, 2, "7.87", "14.24");
    }
    TwoStoreyKeptValuesType& k = p->Kept.TwoStoreyKeptValues;
    k.TwoStoreyY2At30_X = k.TwoStoreyY2At30_Y = 0.150L;
    k.TwoStoreyY2At120_X = k.TwoStoreyY2At120_Y = 0.041L;
    k.TwoStoreyQ1At30_X = k.TwoStoreyQ1At30_Y = 98.40L;
    k.TwoStoreyQ2At30_X = k.TwoStoreyQ2At30_Y = 70.80L;
    return p;
}

std::string Row(const TextGrid& g, int row) {
    std::string text;
    for (int c = 0; c < g.ColCount(); ++c) text += (c > 0 ? " " : "") + g.Cells(c, row);
    return text;
}

TEST(DampedTwoStorey, WorkedExampleFillsTheFourGrids) {
    ScopedRecordingMessages messages;
    auto p = TwoStoreysWithDevices();
    const SkeletonTable table = p->ElementSkeletonTable;
    CalcDampedResponse_TwoStorey(*p, DIR_X);
    const LimitResults& L = p->Limit;
    const TextGrid& dev = L.DampedTwoStoreyDevices[DIR_X];
    EXPECT_EQ(Shape(dev), "2 7 1 1");
    EXPECT_EQ(dev.Cells(0, 1), "Qj1(1階制震耐力)");
    EXPECT_EQ(dev.Cells(0, 6), "hej2(2階制震減衰)");
    EXPECT_EQ(Column(dev, 1, 6), "56.96 394 0.10 28.48 394 0.10");

    const TextGrid& b = L.UndampedBuildingDamping[DIR_X];
    EXPECT_EQ(Shape(b), "2 16 1 0");
    EXPECT_EQ(b.Cells(0, 0), "1階Q1_120");
    EXPECT_EQ(b.Cells(0, 14), "ΔW2");
    EXPECT_EQ(Column(b, 0, 15),
              "60.20 0.020 3010 98.40 0.100 4.92 6.62 0.11 45.31 0.040 1133 70.80 0.150 5.31 6.20 0.09");

    const TextGrid& g = L.DampedTwoStoreyResponse[DIR_X];
    EXPECT_EQ(Shape(g), "2 34 1 1");
    EXPECT_EQ(Row(g, 0), "変形角 1/30");
    EXPECT_EQ(g.Cells(0, 9), "ω二乗");
    EXPECT_EQ(g.Cells(0, 19), "h 減衰定数");
    EXPECT_EQ(g.Cells(0, 28), "p 調整係数");
    EXPECT_EQ(Column(g, 1, 33),
              "155.36 99.28 0.096 0.088 285 265 18.35 9.69 8.73 1.47 0.096 0.141 27.04 0.12 820 1.14 0.11 0.09 "
              "0.15 0.60 0.10 0.10 4.04 4.49 2.03 0.86 2.03 0.85 1.00 4.62 0.15 124.92 27");

    const TextGrid& check = L.DampedTwoStoreyChecks[DIR_X];
    EXPECT_EQ(Row(check, 0), "階 bsi Bsi Psi Pi Qsi 評点 評価");
    EXPECT_EQ(Row(check, 1), "2 1.34 1.10 57.94 57.94 70.80 1.22 OK");
    EXPECT_EQ(Row(check, 2), "1 0.82 0.67 66.89 124.84 98.40 0.78 NG");
    EXPECT_EQ(p->ElementSkeletonTable, table);
    EXPECT_TRUE(messages.Texts().empty());

    CalcDampedResponse_TwoStorey(*p, DIR_Y);
    EXPECT_EQ(L.DampedTwoStoreyResponse[DIR_Y], L.DampedTwoStoreyResponse[DIR_X]);
    EXPECT_EQ(L.UndampedBuildingDamping[DIR_Y], L.UndampedBuildingDamping[DIR_X]);
    EXPECT_EQ(L.DampedTwoStoreyDevices[DIR_Y], L.DampedTwoStoreyDevices[DIR_X]);
    EXPECT_EQ(L.DampedTwoStoreyChecks[DIR_Y], L.DampedTwoStoreyChecks[DIR_X]);
}

TEST(DampedTwoStorey, ASecondStoreyWithoutDevicesKeepsItsOwnStiffness) {
    auto p = TwoStoreysWithDevices();
    p->DamperLists[SD_2F_X].Count = 0;
    CalcDampedResponse_TwoStorey(*p, DIR_X);
    const TextGrid& g = p->Limit.DampedTwoStoreyResponse[DIR_X];
    // K2 = R(70.80 / 0.088, "0") = 805; K'1 as before.
    EXPECT_EQ(Column(g, 5, 6), "285 805");
    EXPECT_EQ(Column(p->Limit.DampedTwoStoreyDevices[DIR_X], 4, 6), "0.00 0 0.00");
    EXPECT_NE(g.Cells(1, 10), "--");
}

TEST(DampedTwoStorey, ZeroMassesShowDashesAndTheMessage) {
    ScopedRecordingMessages messages;
    auto p = TwoStoreysWithDevices();
    p->Score.PartWeightTable.Cells(7, 4) = 0;
    CalcDampedResponse_TwoStorey(*p, DIR_X);
    CalcDampedResponse_TwoStorey(*p, DIR_Y);
    EXPECT_EQ(p->Limit.DampedTwoStoreyResponse[DIR_X].Cells(1, 9), "--");
    // The run shows what its steps noted, once, at its end.
    ShowUndefinedCases(*p);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("X方向の限界耐力計算に算定できない値があります"), std::string::npos);
}

}  // namespace
