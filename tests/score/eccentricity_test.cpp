// Centre of rigidity, torsional rigidity, centre of gravity and eccentricity
// ratios, the gravity-centre table and the dimension-line data.
#include <gtest/gtest.h>

#include <string>

#include "../model/general_items_fixture.h"
#include "platform/numbers.h"
#include "score/eccentricity.h"
#include "score/line_totals.h"
#include "score/score_common.h"
#include "score_test_support.h"

namespace {

// Stiffness (and strength, the same number) of the lines at the given plan
// coordinates, with their total.
void SetLines(Project& p, StoreyDir sd, std::initializer_list<std::pair<int, long double>> lines) {
    const Direction dir = DirectionOf(sd);
    const int total = dir == DIR_X ? kLineTotalX : kLineTotalY;
    for (const auto& [coordinate, k] : lines) {
        const int entry = FrameLineEntry(dir, coordinate);
        p.Score.LineStiffness[sd][entry] += k;
        p.Score.LineStiffness[sd][total] += k;
        p.Score.LineStrength[sd][entry] += k;
        p.Score.LineStrength[sd][total] += k;
    }
}

std::unique_ptr<Project> NewProject(int storeys, int gridModule) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = storeys;
    p->Items.gridModule = gridModule;
    CalcPlanExtents(*p);
    return p;
}

void RunStorey(Project& p, StoreyNo st) {
    CalcRigidityCentreSheet(p, st);
    CalcRigidityCentre(p, st);
    CalcTorsionalRigidity(p, st);
    CalcEccentricity(p, st);
}

std::string T2(long double v) { return FormatFloat("0.00", v); }

// Module 1000: Y walls of 100 on x = 72 and 432, X walls of 100 on y = 1260 and 900.
TEST(RigidityCentre, CentreTorsionAndRatiosOfASymmetricPlan) {
    auto p = NewProject(1, 1000);
    SetLines(*p, SD_1F_Y, {{72, 100}, {432, 100}});
    SetLines(*p, SD_1F_X, {{1260, 100}, {900, 100}});
    RunStorey(*p, ST_1F);
    const ScoreResults& f = p->Score;
    const RigidityLineValuesType& v = f.RigidityLineValues[ST_1F];
    EXPECT_EQ(v.YLineCoordinate[1], 0);
    EXPECT_EQ(v.YLineProduct[61], 1000);
    EXPECT_EQ(v.YLineProduct[kLineTotalY], 1000);
    EXPECT_EQ(v.YLineCoordinate[kLineTotalY], 10);  // the sum of the Y coordinates
    EXPECT_EQ(v.XLineCoordinate[kLineTotalX], 0);   // never set
    EXPECT_EQ(f.RigidityCentre[ST_1F], (PointF{5, 5}));
    EXPECT_EQ(f.RigidityCentrePx[ST_1F], (PointI{252, 1080}));

    const TorsionLineValuesType& t = f.TorsionLineValues[ST_1F];
    EXPECT_EQ(t.XLineDistance[174], 0);   // y = 1080 without stiffness still measured
    EXPECT_EQ(t.XLineTorsion[204], 2500);  // 100 x 5.00²
    EXPECT_EQ(t.XLineDistance[150], 4);    // y = 936: every X line gets its distance
    EXPECT_EQ(t.YLineDistance[2], 0);      // a Y line without stiffness does not
    EXPECT_EQ(t.XLineTorsion[kLineTotalX], 5000);
    EXPECT_EQ(t.YLineTorsion[kLineTotalY], 5000);

    // No weights: the centre of gravity stays at the origin.
    EXPECT_EQ(f.GravityCentre[ST_1F], (PointF{0, 0}));
    EXPECT_EQ(f.EccentricDistance[ST_1F], (PointF{5, 5}));
    EXPECT_EQ(T2(f.ElasticRadius[ST_1F].x), "7.07");  // √(10000 / 200)
    EXPECT_EQ(T2(f.EccentricityRatio[SD_1F_X]), "0.71");
    EXPECT_EQ(T2(f.EccentricityRatio[SD_1F_Y]), "0.71");
}

// Walls on the top axis y = 36 and the right axis x = 828 count in the
// moments and the torsion, and their labels stand at their own lines.
TEST(RigidityCentre, WallsOnTheTopAndRightAxesHaveMomentsAndLabels) {
    auto p = NewProject(1, 1000);
    SetLines(*p, SD_1F_Y, {{72, 100}, {828, 100}});
    SetLines(*p, SD_1F_X, {{36, 100}, {1260, 100}});
    RunStorey(*p, ST_1F);
    const ScoreResults& f = p->Score;
    EXPECT_EQ(f.RigidityCentre[ST_1F], (PointF{10.5L, 17}));
    EXPECT_EQ(f.RigidityCentrePx[ST_1F], (PointI{450, 648}));
    EXPECT_EQ(f.TorsionLineValues[ST_1F].XLineTorsion[kLineTotalX], 57800);  // 2 x 100 x 17²
    EXPECT_EQ(f.TorsionLineValues[ST_1F].YLineTorsion[kLineTotalY], 22050);  // 2 x 100 x 10.5²
    const RigiditySheetDataType& s = f.RigiditySheetData[ST_1F];
    EXPECT_EQ(s.XLinePositions[1], 342);
    EXPECT_EQ(s.XLineTexts[1], "34.00");
    EXPECT_EQ(s.YLinePositions[1], 828);
    EXPECT_EQ(s.YLineTexts[1], "21.00");
    EXPECT_EQ(s.YLinePositions[2], 0);
    EXPECT_EQ(s.YLineTexts[2], "0");
}

TEST(RigidityCentre, ADirectionWithoutStiffnessLeavesTheCentreAtZero) {
    auto p = NewProject(1, 910);
    SetLines(*p, SD_1F_Y, {{72, 100}, {432, 100}});
    RunStorey(*p, ST_1F);
    EXPECT_EQ(p->Score.RigidityCentre[ST_1F], (PointF{0, 0}));
    EXPECT_EQ(p->Score.RigidityCentrePx[ST_1F], (PointI{0, 0}));
    EXPECT_EQ(p->Score.RigidityLineValues[ST_1F].YLineProduct[kLineTotalY], 910);  // 100 x r2(360 x 0.91 / 36)
    // Distances from the origin all the same: x = 432 lies 9.10 m from x = 72.
    EXPECT_EQ(T2(p->Score.TorsionLineValues[ST_1F].YLineDistance[61]), "9.10");
    // No X stiffness: no radius in X, and no ratio.
    EXPECT_EQ(p->Score.ElasticRadius[ST_1F].x, 0);
    EXPECT_EQ(p->Score.EccentricityRatio[SD_1F_X], 0);
}

// The first storey rounds a Y torsion term to hundredths, the second to a
// whole number.
TEST(TorsionalRigidity, YTermsOfTheStoreys) {
    for (StoreyNo st : {ST_1F, ST_2F}) {
        auto p = NewProject(2, 1000);
        const StoreyDir y = StoreyDirOf(st, DIR_Y);
        SetLines(*p, y, {{72, 3}, {828, 3}});
        p->Score.RigidityCentre[st] = {1.3L, 0};  // 1.30 m right of x = 72
        CalcTorsionalRigidity(*p, st);
        const TorsionLineValuesType& t = p->Score.TorsionLineValues[st];
        EXPECT_EQ(T2(t.YLineDistance[1]), "1.30");
        EXPECT_EQ(T2(t.YLineTorsion[1]), st == ST_1F ? "5.07" : "5.00");
        // x = 828 lies 19.70 m away: 3 x 388.09 = 1164.27.
        EXPECT_EQ(T2(t.YLineTorsion[kRightAxisLineY]), st == ST_1F ? "1164.27" : "1164.00");
        EXPECT_EQ(T2(t.YLineTorsion[kLineTotalY]), st == ST_1F ? "1169.34" : "1169.00");
    }
}

TEST(Eccentricity, RectangleAreasByModule) {
    // A 2 x 3 module rectangle (72 x 108 units).
    const struct {
        int module;
        const char* area;
        const char* xText;
        const char* yText;
    } cases[] = {{1000, "6.00", "1.00", "1.50"}, {910, "4.97", "0.91", "1.37"}};
    for (const auto& c : cases) {
        auto p = NewProject(1, c.module);
        SetRects(RectsOf(*p, RL_Gravity, ST_1F), {{72, 1260, 144, 1152, 0, 0, 3}});
        RunStorey(*p, ST_1F);
        const GravityRectTablesType& g = p->Score.GravityRectTables[ST_1F];
        EXPECT_EQ(T2(g.GravityRectAreas[1]), c.area) << c.module;
        EXPECT_EQ(g.GravityRectTextsX[1], c.xText) << c.module;
        EXPECT_EQ(g.GravityRectTextsY[1], c.yText) << c.module;
    }
}

// Two storeys, module 1000. First storey: kind 1 (3.5) from x 72 to 144,
// y 1260 to 1188 (4.00 m², centroid 1.00, 1.00), a kind 9 (no such kind)
// and a kind 6 (4.0) from x 36 to 72, y 1260 to 1224 (1.00 m², centroid
// -0.50, 0.50). Second storey: kind 4 (1.8), x 144 to 288, y 1260 to 1188
// (8.00 m², centroid 4.00, 1.00).
TEST(Eccentricity, TheFirstStoreyCentreTakesBothStoreysWeights) {
    auto p = NewProject(2, 1000);
    SetRects(RectsOf(*p, RL_Gravity, ST_1F),
             {{72, 1260, 144, 1188, 0, 0, 1}, {144, 1260, 216, 1188, 0, 0, 9}, {36, 1260, 72, 1224, 0, 0, 6}});
    SetRects(RectsOf(*p, RL_Gravity, ST_2F), {{144, 1260, 288, 1188, 0, 0, 4}});
    SetLines(*p, SD_1F_Y, {{72, 100}, {288, 100}});
    SetLines(*p, SD_1F_X, {{1260, 100}, {1188, 100}});
    RunStorey(*p, ST_2F);
    RunStorey(*p, ST_1F);
    const ScoreResults& f = p->Score;
    const GravityRectTablesType& g1 = f.GravityRectTables[ST_1F];
    // A kind outside 1..7 weighs nothing, whatever the rectangle before it weighed.
    EXPECT_EQ(g1.GravityRectMomentsX[2], 0);
    EXPECT_EQ(T2(g1.GravityRectMomentsX[3]), "-2.00");
    // ΣA·w = 14 + 0 + 4 = 18; moments X 14 - 2 = 12, Y 14 + 2 = 16.
    EXPECT_EQ(T2(g1.GravityRectAreas[21]), "18.00");
    EXPECT_EQ(T2(g1.GravityRectMomentsX[21]), "12.00");
    // With the second storey: 18 + 14.4 = 32.4; X 12 + 57.6 = 69.6; Y 16 + 14.4 = 30.4.
    EXPECT_EQ(T2(g1.GravityRectAreas[22]), "32.40");
    EXPECT_EQ(T2(g1.GravityRectMomentsX[22]), "69.60");
    EXPECT_EQ(T2(g1.GravityRectMomentsY[22]), "30.40");
    EXPECT_EQ(f.GravityCentre[ST_1F], (PointF{2.15L, 0.94L}));  // 69.6 / 32.4 = 2.148, 30.4 / 32.4 = 0.938
    EXPECT_EQ(f.GravityCentre[ST_2F], (PointF{4, 1}));
    // Centre of rigidity 3.00, 1.00: ex = 0.85, ey = 0.06.
    EXPECT_EQ(f.EccentricDistance[ST_1F], (PointF{0.85L, 0.06L}));

    // The table: kind text, coefficient, and a column of results.
    const TextGrid& t = f.GravityCentreGrids[ST_1F];
    FillGravityCentreTable(*p, ST_1F);
    EXPECT_EQ(t.ColCount(), 5);
    EXPECT_EQ(Row(t, 0), (std::vector<std::string>{"No", "A1-1", "A1-2", "A1-3", ""}));
    EXPECT_EQ(Row(t, 1), (std::vector<std::string>{"屋根・床", "2F床", "", "非重屋根", ""}));
    EXPECT_EQ(Row(t, 2), (std::vector<std::string>{"重み係", "3.5", "0.0", "4.0", ""}));
    EXPECT_EQ(Row(t, 4), (std::vector<std::string>{"図心(X)", "1.00", "3.00", "-0.50", ""}));
    EXPECT_EQ(Row(t, 5), (std::vector<std::string>{"面*係*(X)", "14.00", "", "-2.00", ""}));
    EXPECT_EQ(t.Cells(1, 12), "32.40");
    EXPECT_EQ(t.Cells(1, 15), "2.15");
    EXPECT_EQ(t.Cells(1, 16), "0.94");
    // The mark: (72 + 2.15 x 36, 1566 - 0.94 x 36) = (149.4, 1532.16).
    EXPECT_EQ(f.GravityCentrePx[ST_1F], (PointI{149, 1532}));

    // The second storey's own table: its area total is not rounded, its
    // rows 12 to 14 stay empty.
    FillGravityCentreTable(*p, ST_2F);
    EXPECT_EQ(f.GravityCentreGrids[ST_2F].Cells(0, 12), "");
    EXPECT_EQ(f.GravityCentreGrids[ST_2F].Cells(0, 15), "2階重心(Xg)");
    EXPECT_EQ(f.GravityCentreGrids[ST_2F].Cells(1, 9), "14.40");
}

// The first storey rounds its weighted area total, the second does not:
// 4.97 m² x 1.8 = 8.946.
TEST(Eccentricity, OnlyTheFirstStoreyRoundsItsAreaTotal) {
    auto p = NewProject(2, 910);
    SetRects(RectsOf(*p, RL_Gravity, ST_1F), {{72, 1260, 144, 1152, 0, 0, 4}});
    SetRects(RectsOf(*p, RL_Gravity, ST_2F), {{72, 1260, 144, 1152, 0, 0, 4}});
    RunStorey(*p, ST_2F);
    RunStorey(*p, ST_1F);
    EXPECT_EQ(p->Score.GravityRectTables[ST_2F].GravityRectAreas[21], StrToFloat("4.97") * 1.8L);
    EXPECT_EQ(p->Score.GravityRectTables[ST_1F].GravityRectAreas[21], StrToFloat("8.95"));
    EXPECT_EQ(T2(p->Score.GravityRectTables[ST_1F].GravityRectAreas[22]), "17.90");  // r2(8.95 + 8.946)
}

TEST(Eccentricity, AOneStoreyHouseTakesNoUpperWeights) {
    auto p = NewProject(2, 1000);
    SetRects(RectsOf(*p, RL_Gravity, ST_1F), {{72, 1260, 144, 1188, 0, 0, 1}});
    SetRects(RectsOf(*p, RL_Gravity, ST_2F), {{144, 1260, 288, 1188, 0, 0, 4}});
    RunStorey(*p, ST_2F);
    p->StoreyCount = 1;
    RunStorey(*p, ST_1F);
    EXPECT_EQ(p->Score.GravityCentre[ST_1F], (PointF{1, 1}));
    EXPECT_EQ(T2(p->Score.GravityRectTables[ST_1F].GravityRectAreas[22]), "14.00");
    // Its second storey keeps no result.
    FillGravityCentreTable(*p, ST_2F);
    EXPECT_EQ(p->Score.GravityRectTables[ST_2F], GravityRectTablesType{});
    EXPECT_EQ(p->Score.GravityCentre[ST_2F], (PointF{0, 0}));
    EXPECT_EQ(p->Score.GravityCentreGrids[ST_2F], ScoreResults().GravityCentreGrids[ST_2F]);
}

// The radius divides by the stiffness total: strength without stiffness
// gives no radius (and no number that is not one).
TEST(Eccentricity, TheRadiusNeedsStiffnessNotStrength) {
    auto p = NewProject(1, 1000);
    SetLines(*p, SD_1F_Y, {{72, 100}, {432, 100}});
    SetLines(*p, SD_1F_X, {{1260, 100}, {900, 100}});
    p->Score.LineStiffness[SD_1F_X].Fill(0);
    RunStorey(*p, ST_1F);
    EXPECT_EQ(p->Score.ElasticRadius[ST_1F].x, 0);
    EXPECT_EQ(p->Score.EccentricityRatio[SD_1F_X], 0);
    // No centre: Y distances from x = 72, KR = 100 x 10.00² over 200.
    EXPECT_EQ(T2(p->Score.ElasticRadius[ST_1F].y), "7.07");
}

TEST(GravityCentreTable, ASecondRunWithFewerRectanglesLeavesNoOldNumbers) {
    auto p = NewProject(1, 1000);
    SetLines(*p, SD_1F_Y, {{72, 100}, {432, 100}});
    SetLines(*p, SD_1F_X, {{1260, 100}, {900, 100}});
    SetRects(RectsOf(*p, RL_Gravity, ST_1F), {{108, 1260, 180, 1188, 0, 0, 5}, {180, 1260, 252, 1188, 0, 0, 7}});
    RunStorey(*p, ST_1F);
    FillGravityCentreTable(*p, ST_1F);
    // Now one rectangle whose centre lies on axis X0 (x 36 to 108).
    SetRects(RectsOf(*p, RL_Gravity, ST_1F), {{36, 1260, 108, 1188, 0, 0, 2}});
    RunStorey(*p, ST_1F);
    FillGravityCentreTable(*p, ST_1F);
    const TextGrid& t = p->Score.GravityCentreGrids[ST_1F];
    EXPECT_EQ(t.ColCount(), 3);
    EXPECT_EQ(Row(t, 4), (std::vector<std::string>{"図心(X)", "", ""}));
    EXPECT_EQ(Row(t, 5), (std::vector<std::string>{"面*係*(X)", "", ""}));
    EXPECT_EQ(Row(t, 6), (std::vector<std::string>{"図心(Y)", "1.00", ""}));
    EXPECT_EQ(Row(t, 1), (std::vector<std::string>{"屋根・床", "バルコニ", ""}));
}

TEST(GravityCentreTable, NoMarkWithoutStrengthInBothDirections) {
    auto p = NewProject(1, 1000);
    SetLines(*p, SD_1F_Y, {{72, 100}});
    SetRects(RectsOf(*p, RL_Gravity, ST_1F), {{72, 1260, 144, 1188, 0, 0, 1}});
    RunStorey(*p, ST_1F);
    FillGravityCentreTable(*p, ST_1F);
    EXPECT_EQ(p->Score.GravityCentrePx[ST_1F], (PointI{0, 0}));
    EXPECT_EQ(p->Score.GravityCentreGrids[ST_1F].Cells(1, 15), "1.00");
}

TEST(PlanExtents, ColumnsOfOneAndTwoStoreys) {
    auto p = NewProject(1, 1000);
    ColumnList& c1 = p->ColumnLists[ST_1F];
    c1.Count = 3;
    c1[1].x = 180, c1[1].y = 540;
    c1[2].x = 720, c1[2].y = 1224;
    c1[3].x = 0, c1[3].y = -36;  // no position
    CalcPlanExtents(*p);
    const ScoreResults& f = p->Score;
    EXPECT_EQ(f.PlanExtentMaxX, 720);
    EXPECT_EQ(f.PlanExtentMinY, 540);
    EXPECT_EQ(f.PlanExtentMaxX_1F, 0);
    EXPECT_EQ(f.EccPlanOriginY, 1566);

    p->StoreyCount = 2;
    CalcPlanExtents(*p);
    EXPECT_EQ(f.PlanExtentMaxX_2F, 72);  // no second-storey columns
    EXPECT_EQ(f.PlanExtentMinY_2F, 1566);
    EXPECT_EQ(f.PlanExtentMaxX, 720);
    EXPECT_EQ(f.PlanExtentMinY, 540);
    ColumnList& c2 = p->ColumnLists[ST_2F];
    c2.Count = 1;
    c2[1].x = 288, c2[1].y = 360;
    CalcPlanExtents(*p);
    EXPECT_EQ(f.PlanExtentMinY, 360);
    EXPECT_EQ(f.PlanExtentMaxX, 720);
}

// Wall rows of a storey and direction: (line coordinate, strength subtotal).
void AddWallRows(Project& p, StoreyDir sd, std::initializer_list<std::pair<int, const char*>> rows) {
    std::int32_t& count = WallRowCountOf(p, sd);
    for (const auto& [coordinate, subtotal] : rows) {
        WallRow& r = WallRowsOf(p, sd)[++count];
        for (int c = WallRow::kFirstCell; c <= WallRow::kLastCell; ++c) r[c] = "0";
        const bool x = DirectionOf(sd) == DIR_X;
        r[WallRow::X1] = std::to_string(x ? 72 : coordinate);
        r[WallRow::Y1] = std::to_string(x ? coordinate : 1260);
        r[WallRow::LineStrengthSubtotal] = subtotal;
    }
}

// Torsion dimension lines: every wall row closing a line with strength, up
// to the last row in use; labels where the plan draws the line.
TEST(TorsionSheet, LinesFromEveryRowWithTheirLabels) {
    auto p = NewProject(1, 1000);
    SetLines(*p, SD_1F_Y, {{72, 100}, {432, 100}});
    SetLines(*p, SD_1F_X, {{1260, 100}, {900, 100}});
    // 101 openings on x = 432 before its closing row: row 102 closes the line.
    for (int i = 0; i < 101; ++i) AddWallRows(*p, SD_1F_Y, {{432, "0"}});
    AddWallRows(*p, SD_1F_Y, {{432, "10.00"}});
    AddWallRows(*p, SD_1F_X, {{900, "10.00"}, {1260, "10.00"}});
    ColumnList& c = p->ColumnLists[ST_1F];
    c.Count = 2;
    c[1].x = 432, c[1].y = 900;
    c[2].x = 72, c[2].y = 1260;
    CalcPlanExtents(*p);
    p->Score.TorsionSheetData[ST_1F].YLineTexts[5] = "9.99";  // from an earlier run
    RunStorey(*p, ST_1F);
    const TorsionSheetDataType& s = p->Score.TorsionSheetData[ST_1F];
    // Y: x = 432 lies 5.00 m right of the centre x = 252; row 900 + 306 - 36 = 1170.
    EXPECT_EQ(s.YLinePositions[0], 432);
    EXPECT_EQ(s.YLineTexts[0], "5.00");
    EXPECT_EQ(s.YDimensionRows[0], 1170);
    EXPECT_EQ(s.YLabelX[0], 334);  // (432 + 252) / 2 - 8
    EXPECT_EQ(s.YLabelY[0], 1157);
    EXPECT_EQ(s.YLinePositions[1], 0);
    EXPECT_EQ(s.YLineTexts[5], "");
    // X: y = 900 (1206 on the plan) and 1260 (1566), each 5.00 m from y = 1080;
    // columns 432 + 36 = 468 and 486.
    EXPECT_EQ(s.XLinePositions[0], 1206);
    EXPECT_EQ(s.XLinePositions[1], 1566);
    EXPECT_EQ(s.XLineTexts[1], "5.00");
    EXPECT_EQ(s.XDimensionColumns[1], 486);
    EXPECT_EQ(s.XLabelX[1], 473);
    EXPECT_EQ(s.XLabelY[1], 1482);  // (1566 + 1080 + 306) / 2 + 6
}

// A grid module the general items do not offer stops the run with the
// score method's message instead of dividing by 0.
TEST(EccentricityChain, AnUnknownGridModuleStopsTheRun) {
    auto p = NewProject(1, 0);
    SetLines(*p, SD_1F_Y, {{72, 100}, {432, 100}});
    SetLines(*p, SD_1F_X, {{1260, 100}, {900, 100}});
    EXPECT_THROW(CalcRigidityCentreSheet(*p, ST_1F), ScoreInputError);
    EXPECT_THROW(CalcRigidityCentre(*p, ST_1F), ScoreInputError);
    EXPECT_THROW(CalcEccentricity(*p, ST_1F), ScoreInputError);
}

TEST(EccentricityChain, RunningTwiceGivesTheSameResults) {
    auto p = NewProject(2, 910);
    SetLines(*p, SD_1F_Y, {{72, 157}, {432, 311}, {828, 95}});
    SetLines(*p, SD_1F_X, {{36, 210}, {1260, 333}, {900, 120}});
    SetLines(*p, SD_2F_Y, {{72, 97}, {288, 145}});
    SetLines(*p, SD_2F_X, {{1260, 201}, {1080, 77}});
    SetRects(RectsOf(*p, RL_Gravity, ST_1F), {{72, 1260, 432, 900, 0, 0, 1}, {36, 1260, 72, 1188, 0, 0, 2}});
    SetRects(RectsOf(*p, RL_Gravity, ST_2F), {{72, 1260, 288, 1080, 0, 0, 5}});
    auto run = [&p] {
        for (StoreyNo st : {ST_2F, ST_1F}) RunStorey(*p, st);
        for (StoreyNo st : {ST_2F, ST_1F}) FillGravityCentreTable(*p, st);
    };
    run();
    const ScoreResults first = p->Score;
    run();
    EXPECT_TRUE(p->Score == first);
}

}  // namespace
