// Stiffness ratio and Fs, Fe, and the score tables.
#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "../model/general_items_fixture.h"
#include "platform/numbers.h"
#include "score/line_totals.h"
#include "score/reduction_factors.h"
#include "score/score_common.h"
#include "score/score_tables.h"
#include "score_test_support.h"

namespace {

// The two-decimal text the grids show, so that stored factors can be compared with cell texts.
std::string T2(long double v) { return FormatFloat("0.00", v); }

// Puts a storey-direction's total stiffness in the total slot of its own direction's line table,
// the slot these tests fill as the stiffness input.
void SetStiffness(Project& p, StoreyDir sd, long double k) {
    p.Score.LineStiffness[sd][DirectionOf(sd) == DIR_X ? kLineTotalX : kLineTotalY] = k;
}

// Two storeys, X: K and Qr of each storey give rs, the mean, Rs and the factors.
TEST(StiffnessRatio, TwoStoreyCases) {
    // Worked first case: drift Qr/K is 20/3000 = 1/150 and 20/1000 = 1/50. The mean of 150 and 50
    // is 100, so rs is 1.50 and 0.50, and rs 0.50 gives Fs 0.86 while rs 0.60 in the next case
    // still gives 1.00. A zero K or zero Qr leaves the drift empty and counts rs as 0: the mean is
    // (150 + 0) / 2 = 75 and Fs is 0.50. With both storeys zero, the mean is 0 and both factors
    // are 0.50.
    const struct {
        long double k1, qr1, k2, qr2;
        const char *drift1, *drift2, *mean, *rs1, *rs2, *fs1, *fs2;
    } cases[] = {
        {3000, 20, 1000, 20, "1/150", "1/50", "100", "1.50", "0.50", "1.00", "0.86"},
        {1400, 10, 600, 10, "1/140", "1/60", "100", "1.40", "0.60", "1.00", "1.00"},
        {3000, 20, 0, 20, "1/150", "", "75", "2.00", "0.00", "1.00", "0.50"},
        {3000, 20, 1000, 0, "1/150", "", "75", "2.00", "0.00", "1.00", "0.50"},
        {0, 20, 0, 20, "", "", "0", "0.00", "0.00", "0.50", "0.50"},
    };
    for (const auto& c : cases) {
        auto p = NewGeneralItemsProject();
        p->StoreyCount = 2;
        SetStiffness(*p, SD_1F_X, c.k1);
        SetStiffness(*p, SD_2F_X, c.k2);
        p->Score.RequiredStrengthByFloorLoad[ST_1F] = c.qr1;
        p->Score.RequiredStrengthByFloorLoad[ST_2F] = c.qr2;
        CalcStiffnessRatioFs(*p);
        const TextGrid& g = p->Score.StiffnessRatioGrid;
        const std::string at = std::to_string(int(c.k1)) + "/" + std::to_string(int(c.k2));
        // Column 1 holds the first storey and column 2 the second; rows 4, 6, 7 and 8 hold drift,
        // mean, Rs and Fs.
        EXPECT_EQ(g.Cells(1, 4), c.drift1) << at;
        EXPECT_EQ(g.Cells(2, 4), c.drift2) << at;
        EXPECT_EQ(g.Cells(1, 6), c.mean) << at;
        EXPECT_EQ(g.Cells(2, 6), c.mean) << at;
        EXPECT_EQ(g.Cells(1, 7), c.rs1) << at;
        EXPECT_EQ(g.Cells(2, 7), c.rs2) << at;
        EXPECT_EQ(g.Cells(1, 8), c.fs1) << at;
        EXPECT_EQ(g.Cells(2, 8), c.fs2) << at;
        // The stored factor must match the shown text, so the value used later is the rounded one.
        EXPECT_EQ(T2(p->Score.FsFactor[SD_1F_X]), c.fs1) << at;
        EXPECT_EQ(T2(p->Score.FsFactor[SD_2F_X]), c.fs2) << at;
    }
}

// One storey: nothing to compare with, so Fs is 1.00 in use as in the table,
// also where rs is 0.
TEST(StiffnessRatio, OneStoreyFactorsAreOne) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 1;
    SetStiffness(*p, SD_1F_X, 1500);
    SetStiffness(*p, SD_1F_Y, 0);
    p->Score.RequiredStrengthByFloorLoad[ST_1F] = 10;
    p->Score.FsFactor[SD_2F_X] = 0.86L;  // an earlier two-storey run
    CalcStiffnessRatioFs(*p);
    const ScoreResults& f = p->Score;
    EXPECT_EQ(f.FsFactor[SD_1F_X], 1);
    EXPECT_EQ(f.FsFactor[SD_1F_Y], 1);
    // A second-storey factor left by an earlier two-storey run is cleared to 0, not kept.
    EXPECT_EQ(f.FsFactor[SD_2F_X], 0);
    const TextGrid& g = f.StiffnessRatioGrid;
    // With one storey, X uses column 1 and Y column 3, and the second-storey columns stay empty. Y
    // with zero stiffness shows no drift and a mean of 0, yet Rs and Fs are 1.00.
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"方向", "X方向", "", "Y方向", ""}));
    EXPECT_EQ(Row(g, 4), (std::vector<std::string>{"層間変形角", "1/150", "", "", ""}));
    EXPECT_EQ(Row(g, 6), (std::vector<std::string>{"rsの1～2F平均", "150", "", "0", ""}));
    EXPECT_EQ(Row(g, 7), (std::vector<std::string>{"剛性率(Rs=rs/rs平均)", "1.00", "", "1.00", ""}));
    EXPECT_EQ(Row(g, 8), (std::vector<std::string>{"剛性率低減係数", "1.00", "", "1.00", ""}));
}

TEST(StoreyStrengths, OneStoreyLeavesNoSecondStoreyStrength) {
    auto p = NewGeneralItemsProject();
    p->Score.LineStrength[SD_1F_X][kLineTotalX] = 12.345L;
    p->Score.LineStrength[SD_2F_Y][kLineTotalY] = 8.5L;
    p->StoreyCount = 2;
    CalcStoreyStrengths(*p);
    EXPECT_EQ(T2(p->Score.PossessedStrength[SD_1F_X]), "12.35");
    EXPECT_EQ(p->Score.PossessedStrength[SD_2F_Y], 8.5L);
    // Dropping to one storey clears the second-storey strength that the two-storey call stored
    // unchanged.
    p->StoreyCount = 1;
    CalcStoreyStrengths(*p);
    EXPECT_EQ(p->Score.PossessedStrength[SD_2F_Y], 0);
}

TEST(Fe, ClassBounds) {
    // The lower bound of each class is inclusive. The floor class is 0 from 1.00, 1 from 0.50 to
    // 0.99 and 2 below 0.50. The eccentricity class is 1 below 0.15, then 2, 3 and 4 from 0.15,
    // 0.30 and 0.45, and 5 from 0.60.
    const struct {
        long double value;
        int floorClass, eccClass;
    } cases[] = {{1.00L, 0, 5}, {0.99L, 1, 5}, {0.50L, 1, 4}, {0.49L, 2, 4}, {0.14L, 2, 1},
                 {0.15L, 2, 2}, {0.30L, 2, 3},  {0.45L, 2, 4}, {0.60L, 1, 5}, {0.59L, 1, 4}};
    for (const auto& c : cases) {
        // Read from texts, as the values come.
        const long double v = StrToFloat(FormatFloat("0.00", c.value));
        EXPECT_EQ(FloorClassOf(v), c.floorClass) << T2(v);
        EXPECT_EQ(EccentricityClassOf(v), c.eccClass) << T2(v);
    }
    EXPECT_EQ(FeOf(0, StrToFloat("0.14")), 1.0L);
}

// Each case in the block of its storey and direction: the one filled cell.
TEST(Fe, TableCells) {
    // Each storey-direction has a block of three rows in the table: 2F X in rows 1-3, 1F X in 4-6,
    // 2F Y in 7-9 and 1F Y in 10-12. The row within the block is the floor class and the column is
    // the eccentricity class, so 1.20 and 0.20 give class 0 in column 2, the first row of 2F X.
    const struct {
        StoreyDir sd;
        long double magnification, ratio;
        int row, col;
        const char* text;
    } cases[] = {
        {SD_2F_X, 1.20L, 0.20L, 1, 2, "0.86"},  // 1 / (3.33 x 0.20 + 0.5)
        {SD_2F_X, 0.80L, 0.40L, 2, 3, "0.52"},  // 1.9 / (2 x 1.832)
        {SD_2F_X, 0.30L, 0.50L, 3, 4, "0.43"},  // 2.6 / 6
        {SD_2F_Y, 1.00L, 0.15L, 7, 2, "1.00"},  // 1 / 0.9995
        {SD_2F_Y, 0.50L, 0.30L, 8, 3, "0.67"},  // 2.0 / (2 x 1.499)
        {SD_2F_Y, 0.49L, 0.45L, 9, 4, "0.45"},  // 2.7 / 6
        {SD_1F_Y, 1.20L, 0.60L, 10, 5, "0.45"},
        {SD_1F_Y, 0.80L, 0.70L, 11, 5, "0.43"},  // 0.425
        {SD_1F_Y, 0.30L, 0.70L, 12, 5, "0.40"},
        {SD_1F_X, 1.20L, 0.40L, 4, 3, "0.53"},  // 2.9 / (3 x 1.832)
        {SD_1F_X, 0.50L, 0.14L, 5, 1, "1.00"},
    };
    for (const auto& c : cases) {
        auto p = NewGeneralItemsProject();
        p->StoreyCount = 2;
        p->Score.AverageFloorMagnification[StoreyOf(c.sd)] = StrToFloat(FormatFloat("0.00", c.magnification));
        p->Score.EccentricityRatio[c.sd] = StrToFloat(FormatFloat("0.00", c.ratio));
        CalcFeTable(*p);
        const TextGrid& g = p->Score.FeTableGrid;
        const std::string at = std::to_string(c.row) + "," + std::to_string(c.col);
        EXPECT_EQ(g.Cells(c.col, c.row), c.text) << at;
        EXPECT_EQ(T2(p->Score.FeFactor[c.sd]), c.text) << at;
        // Every other cell of the block stays empty.
        const int first = (c.row - 1) / 3 * 3 + 1;
        for (int r = first; r < first + 3; ++r)
            for (int col = 1; col <= 5; ++col)
                if (r != c.row || col != c.col) EXPECT_EQ(g.Cells(col, r), "") << at << " " << r << "," << col;
    }
}

TEST(Fe, OneStoreyHasNoSecondStoreyBlocks) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 1;
    p->Score.AverageFloorMagnification[ST_1F] = 1.5L;
    p->Score.EccentricityRatio[SD_2F_X] = 0.5L;  // an earlier two-storey run
    CalcFeTable(*p);
    const TextGrid& g = p->Score.FeTableGrid;
    EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"平均床倍率", "偏心率0.15未満", "0.15以上0.3未満",
                                                   "0.3以上0.45未満", "0.45以上0.6未満", "偏心率0.6以上"}));
    for (int r : {1, 2, 3, 7, 8, 9})
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.Cells(c, r), "") << r << "," << c;
    // Row labels in column 0 stay even where a second-storey block is emptied.
    EXPECT_EQ(Row(g, 3), (std::vector<std::string>{"0.5未満", "", "", "", "", ""}));
    // The first-storey X block holds 1.00 for magnification 1.5 (class 0) and a ratio of 0 (class
    // 1). The second-storey factors become 1 despite the ratio left from an earlier run.
    EXPECT_EQ(g.Cells(1, 4), "1.00");
    EXPECT_EQ(g.Cells(0, 5), "0.5以上1．0未満");
    EXPECT_EQ(p->Score.FeFactor[SD_2F_X], 1);
    EXPECT_EQ(p->Score.FeFactor[SD_2F_Y], 1);
}

// One storey and direction of a score table: possessed strength (the
// storey total), Fs, Fe and the required strength.
struct ScoreInput {
    // The strength is written both as the line total and as PossessedStrength; qr is the
    // floor-load required strength of the storey.
    long double strength, fs, fe, qr;
};

// Fills every input that CalcScoreTable is given here. Qr is stored per storey, so X and Y of one
// storey share the value written last. The Art. 88 required strength, twice Qr, goes in column 10,
// row 2 for the first storey and row 1 for the second.
void SetUpColumn(Project& p, StoreyDir sd, const ScoreInput& in) {
    ScoreResults& f = p.Score;
    f.LineStrength[sd][DirectionOf(sd) == DIR_X ? kLineTotalX : kLineTotalY] = in.strength;
    f.PossessedStrength[sd] = in.strength;
    f.FsFactor[sd] = in.fs;
    f.FeFactor[sd] = in.fe;
    f.RequiredStrengthByFloorLoad[StoreyOf(sd)] = in.qr;
    f.Art88Values.Cells(10, StoreyOf(sd) == ST_1F ? 2 : 1) = in.qr * 2;
}

// One storey, X and Y: Qu, the score and the superstructure score.
TEST(ScoreTable, RatiosAndScores) {
    // 99.6/100 = 0.996 shows as 1.00, while 99.4 gives 0.99. Fe 0.8749 is used as its shown 0.87,
    // giving Qu 100 x 0.87 = 87.00 and score 0.87. The Y column scores 3.00, so X always sets the
    // superstructure score.
    const struct {
        ScoreInput in;
        const char *qu, *score;
    } cases[] = {
        {{99.6L, 1, 1, 100}, "99.60", "1.00"},  // rounded to 1.00 before the floor
        {{99.4L, 1, 1, 100}, "99.40", "0.99"},
        {{100, 1, 0.8749L, 100}, "87.00", "0.87"},  // Fe 0.87 as shown
        {{53, 1, 1, 100}, "53.00", "0.53"},         // no hundredth lost in binary
        {{105, 1, 1, 100}, "105.00", "1.05"},
        {{210, 1, 1, 100}, "210.00", "2.10"},
        {{0, 1, 1, 100}, "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        auto p = NewGeneralItemsProject();
        p->StoreyCount = 1;
        SetUpColumn(*p, SD_1F_X, c.in);
        SetUpColumn(*p, SD_1F_Y, {300, 1, 1, 100});
        // The floor-load method fills FloorLoadScoreGrid: Qu in row 6, the score in row 7, and the
        // superstructure score in row 8, which sits in column 2 of the one-storey table.
        CalcScoreTable(*p, ScoreMethod::FloorLoad);
        const TextGrid& g = p->Score.FloorLoadScoreGrid;
        EXPECT_EQ(g.Cells(1, 6), c.qu) << c.qu;
        EXPECT_EQ(g.Cells(1, 7), c.score) << c.qu;
        EXPECT_EQ(T2(p->Score.StoreyDirScore[SD_1F_X]), c.score) << c.qu;
        EXPECT_EQ(g.Cells(2, 8), c.score) << c.qu;  // the lower of X and 3.00
        EXPECT_EQ(p->Score.ScoreText, c.score) << c.qu;
        // The one-storey table shows Fs 1 as 1.0, unlike the two-decimal Fs texts of the
        // two-storey table.
        EXPECT_EQ(g.Cells(1, 4), "1.0");
        EXPECT_EQ(Row(g, 0), (std::vector<std::string>{"方向", "X方向", "Y方向", "", ""}));
    }
}

// Two storeys: the floor-load table reduces the strengths, the Art. 88 table
// takes them as they are (its required strength is twice the floor-load one
// here).
TEST(ScoreTable, TwoStoreysBothTables) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 2;
    SetUpColumn(*p, SD_1F_X, {40, 1, 0.874L, 20});
    SetUpColumn(*p, SD_1F_Y, {30, 0.857L, 1, 20});
    SetUpColumn(*p, SD_2F_X, {20, 1, 1, 10});
    SetUpColumn(*p, SD_2F_Y, {10, 1, 1, 10});
    CalcScoreTable(*p, ScoreMethod::FloorLoad);
    const ScoreResults& f = p->Score;
    const TextGrid& g1 = f.FloorLoadScoreGrid;
    EXPECT_EQ(Row(g1, 1), (std::vector<std::string>{"階", "1階", "2階", "1階", "2階"}));
    EXPECT_EQ(Row(g1, 4), (std::vector<std::string>{"剛性率低減(Fs)", "1.00", "1.00", "0.86", "1.00"}));
    EXPECT_EQ(Row(g1, 5), (std::vector<std::string>{"偏心率・床仕様低減(Fe)", "0.87", "1.00", "1.00", "1.00"}));
    // 40 x 0.87 = 34.80; 30 x 0.86 = 25.80.
    EXPECT_EQ(Row(g1, 6), (std::vector<std::string>{"保有する耐力(kN)", "34.80", "20.00", "25.80", "10.00"}));
    // 34.80 / 20, 20 / 10, 25.80 / 20, 10 / 10; the lowest of X and Y is 1.00.
    EXPECT_EQ(Row(g1, 7), (std::vector<std::string>{"評点(保耐/必耐)", "1.74", "2.00", "1.29", "1.00"}));
    EXPECT_EQ(Row(g1, 8), (std::vector<std::string>{"上部構造評点", "", "", "", "1.00"}));
    // The run writes the reduced strength back into PossessedStrength and the shown factor back
    // into FsFactor.
    EXPECT_EQ(T2(f.PossessedStrength[SD_1F_X]), "34.80");
    EXPECT_EQ(f.FsFactor[SD_1F_Y], StrToFloat("0.86"));

    // The Art. 88 call runs on the same project after the floor-load one, so row 6 matches the
    // already reduced strengths. It divides by the 40 and 20 written by SetUpColumn: 34.80/40 =
    // 0.87, 20/20 = 1.00, 25.80/40 = 0.65 and 10/20 = 0.50.
    CalcScoreTable(*p, ScoreMethod::Art88);
    const TextGrid& g5 = f.Art88ScoreGrid;
    EXPECT_EQ(Row(g5, 6), Row(g1, 6));
    EXPECT_EQ(Row(g5, 2), (std::vector<std::string>{"必要耐力(kN)", "40.00", "20.00", "40.00", "20.00"}));
    EXPECT_EQ(Row(g5, 7), (std::vector<std::string>{"評点(保耐/必耐)", "0.87", "1.00", "0.65", "0.50"}));
    EXPECT_EQ(T2(f.PossessedStrength[SD_1F_Y]), "25.80");
}

// A storey without a required strength (0, negative or not a number) gives
// no score, in either table: the run stops naming it.
TEST(ScoreTable, ARequiredStrengthNotAbove0StopsTheRun) {
    // Each bad second-storey Qr is tried with both methods. Returning from CalcScoreTable counts
    // as a failure, and the ScoreInputError message must name the second storey's required
    // strength.
    for (const long double qr : {0.0L, -5.0L, std::numeric_limits<long double>::quiet_NaN()})
        for (ScoreMethod method : {ScoreMethod::FloorLoad, ScoreMethod::Art88}) {
            auto p = NewGeneralItemsProject();
            p->StoreyCount = 2;
            SetUpColumn(*p, SD_1F_X, {40, 1, 1, 20});
            SetUpColumn(*p, SD_1F_Y, {30, 1, 1, 20});
            SetUpColumn(*p, SD_2F_X, {20, 1, 1, qr});
            SetUpColumn(*p, SD_2F_Y, {10, 1, 1, qr});
            try {
                CalcScoreTable(*p, method);
                ADD_FAILURE() << "no stop at " << double(qr);
            } catch (const ScoreInputError& e) {
                EXPECT_NE(std::string(e.what()).find("算定できない値があります（2階の必要耐力 "), std::string::npos)
                    << e.what();
            }
        }
}

TEST(ScoreTable, TheSuperstructureScoreIsTheLowestOfFour) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 2;
    SetUpColumn(*p, SD_1F_X, {150, 1, 1, 100});
    SetUpColumn(*p, SD_1F_Y, {120, 1, 1, 100});
    SetUpColumn(*p, SD_2F_X, {45, 1, 1, 50});
    SetUpColumn(*p, SD_2F_Y, {60, 1, 1, 50});
    // The scores are 1.50, 1.20, 0.90 and 1.20. The X value is 0.90 from 45/50, the Y value is
    // 1.20, and the shown cell holds the lower 0.90.
    CalcScoreTable(*p, ScoreMethod::FloorLoad);
    EXPECT_EQ(T2(p->Score.SuperstructureScore[0]), "0.90");
    EXPECT_EQ(T2(p->Score.SuperstructureScore[1]), "1.20");
    EXPECT_EQ(p->Score.FloorLoadScoreGrid.Cells(4, 8), "0.90");
}

}  // namespace
