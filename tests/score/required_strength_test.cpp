// Required-area rectangles, the shape factor and the required strength by the
// floor-average-load method, with the grids of the page "床均し荷重法".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../model/general_items_fixture.h"
#include "score_test_support.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"
#include "score/required_strength.h"
#include "score/score_common.h"

namespace {

// A plan rectangle of w x h plan pixels with its lower-left corner at (72, 1260).
RectRecord Rect(int w, int h, int kind) { return {72, 1260, 72 + w, 1260 - h, 0, 0, kind}; }

// Gathers fields 1 to 7 of row r. Cells takes the field first and the row second, so a whole row
// can be checked against one vector.
std::vector<std::string> AreaRow(const RequiredAreaRowTable& rows, int r) {
    std::vector<std::string> cells;
    for (int f = 1; f <= 7; ++f) cells.push_back(rows.Cells(f, r));
    return cells;
}

// Each grid's first argument matches the number of cells that Row returns for it: 7 for g51, 3 for
// g52 and g53, 4 for g54 and g55, 12 for g56. Filling can change the row count, as g51 shows when
// it grows from 3 rows to 6.
struct ScoreGrids {
    TextGrid g51{7, 3, 0, 1}, g52{3, 3, 0, 1}, g53{3, 2, 0, 1}, g54{4, 2, 0, 1}, g55{4, 4, 1, 1}, g56{12, 2, 0, 1};
};

// At module 910 one module is 36 plan pixels, so the 108 x 72 rectangle is 2.73 x 1.82 m. Kind 1
// counts all of it (4.9686 m², shown as 4.97). Kind 2 counts 0.4 of it (1.987 m², shown as 1.99).
TEST(RequiredAreas, FirstStoreyRectangleOfEachKind) {
    struct Case {
        int kind;
        const char* kindText;
        const char* area;
    };
    for (const Case& c : {Case{1, "2階床・下屋", "4.97"}, Case{2, "バルコ", "1.99"}}) {
        auto p = NewGeneralItemsProject();
        p->StoreyCount = 1;
        p->Items.gridModule = 910;
        SetRects(RectsOf(*p, RL_RequiredArea, ST_1F), {Rect(108, 72, c.kind)});
        CalcRequiredAreas(*p);
        // 1F field 6 of a one-storey house is "0".
        EXPECT_EQ(AreaRow(p->Score.RequiredAreaRows[ST_1F], 1),
                  (std::vector<std::string>{"(1)", "1.82", "2.73", c.kindText, c.area, c.area, "0"}));
        // AreaA1 carries the same value as the row, so the storey total here is the single
        // rectangle.
        EXPECT_EQ(FormatFloat("0.00", p->Score.AreaA1), c.area);
        EXPECT_EQ(p->Score.RequiredAreaRowCount[ST_1F], 1);
    }
}

// Kind 1 is a first-storey kind and kind 3 a second-storey kind. A rectangle on the other storey
// gets no kind text and 0.00 area, but it still takes a row number and its sides.
TEST(RequiredAreas, KindTheStoreyDoesNotOfferCountsNoArea) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 2;
    p->Items.gridModule = 1000;
    SetRects(RectsOf(*p, RL_RequiredArea, ST_2F), {Rect(72, 72, 1)});
    SetRects(RectsOf(*p, RL_RequiredArea, ST_1F), {Rect(72, 72, 1), Rect(72, 36, 3)});
    CalcRequiredAreas(*p);
    // Field 6 is the storey's running area. It reads 0 on 2F because nothing counted there.
    EXPECT_EQ(AreaRow(p->Score.RequiredAreaRows[ST_2F], 1),
              (std::vector<std::string>{"(1)", "2.00", "2.00", "", "0.00", "0", "2"}));
    // It reads 4 on the second 1F row, carried over from the 2 x 2 m first row.
    EXPECT_EQ(AreaRow(p->Score.RequiredAreaRows[ST_1F], 2),
              (std::vector<std::string>{"(2)", "1.00", "2.00", "", "0.00", "4", "2"}));
    // A1 is 4, not 6, which shows that the kind-3 rectangle on 1F adds nothing.
    EXPECT_EQ(p->Score.AreaA1, 4.0L);
}

// At 36 pixels per module, 146 px at module 985 is 3.9947 m, shown as 3.99 and under 4 m, so Cd is
// 1.3. 144 px at 1000 is exactly 4 m and already takes 1.15, and 216 px (6 m) already takes 1.0,
// so each edge belongs to the higher class. Whole values print without decimals.
TEST(RequiredAreas, ShapeFactorFollowsTheLargestShortSideOfTheSecondStorey) {
    struct Case {
        int module;
        std::vector<int> shortSides;  // plan pixels, long side 300
        const char* largest;
        long double cd;
    };
    const Case cases[] = {
        {985, {146}, "3.99", 1.3L},  {1000, {144}, "4", 1.15L},     {985, {219}, "5.99", 1.15L},
        {1000, {216}, "6", 1.0L},    {910, {144, 216}, "5.46", 1.15L},  // 3.64 and 5.46
        {910, {216, 144}, "5.46", 1.15L},
    };
    for (const Case& c : cases) {
        auto p = NewGeneralItemsProject();
        p->StoreyCount = 2;
        p->Items.gridModule = c.module;
        RectList& rects = RectsOf(*p, RL_RequiredArea, ST_2F);
        rects.Count = 0;
        for (int s : c.shortSides) rects[++rects.Count] = Rect(300, s, 3);
        // The first storey gets a rectangle of its own, so the second-storey short side is the
        // only thing that changes between cases.
        SetRects(RectsOf(*p, RL_RequiredArea, ST_1F), {Rect(360, 288, 1)});
        CalcRequiredAreas(*p);
        TextGrid g52(3, 3, 0, 1);
        FillRequiredAreaGrid(*p, g52);
        // Field 2 of the 1F row, as grid 52 shows it, holds the second storey's largest short
        // side.
        EXPECT_EQ(g52.Cells(2, 2), c.largest) << c.module;
        EXPECT_EQ(p->Score.ShapeFactorCd, c.cd) << c.largest;
        EXPECT_EQ(std::make_pair(g52.Col(), g52.Row()), std::make_pair(2, 2));
        // Grid 54 selects the class of the factor in use.
        TextGrid g54(4, 2, 0, 1);
        FillShapeFactorGrid(*p, g54);
        // Columns 1, 2 and 3 of grid 54 stand for Cd 1.3, 1.15 and 1.0, in the order of its
        // header.
        EXPECT_EQ(g54.Col(), c.cd == 1.3L ? 1 : c.cd == 1.15L ? 2 : 3) << c.largest;
        EXPECT_EQ(g54.Row(), 1);
    }
}

TEST(RequiredAreas, GridsOfTwoStoreysListSecondStoreyFirst) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 2;
    p->Items.gridModule = 1000;
    SetRects(RectsOf(*p, RL_RequiredArea, ST_2F), {Rect(144, 72, 3), Rect(72, 72, 3)});
    // A2 = 8 + 4 = 12. On 1F the balcony (kind 2) is 1 x 2 m and counts at 0.4, giving 0.80.
    SetRects(RectsOf(*p, RL_RequiredArea, ST_1F), {Rect(216, 144, 1), Rect(72, 36, 2), Rect(36, 36, 1)});
    CalcRequiredAreas(*p);
    ScoreGrids g;
    FillRequiredAreaGrid(*p, g.g52);
    FillRequiredAreaRectGrid(*p, g.g51);
    EXPECT_EQ(Row(g.g52, 0), (std::vector<std::string>{"　　階", "算定用面積(m2)", "形状係数用短辺長さ(m)"}));
    EXPECT_EQ(Row(g.g52, 1), (std::vector<std::string>{"　　2F", " A2 =12.00", ""}));
    // A1 = 24 + 0.4 x 2 x 1 = 24.8 + 1 = 25.8
    EXPECT_EQ(Row(g.g52, 2), (std::vector<std::string>{"　　1F", " A1 =25.80", "2"}));
    // The assert comes before any row read, so a short grid fails here rather than reading rows
    // that are not there.
    ASSERT_EQ(g.g51.RowCount(), 6);
    EXPECT_EQ(Row(g.g51, 0), (std::vector<std::string>{"　階", "矩形No", "短辺(m)", "長辺(m)", "種別", "矩形面積",
                                                       "面積計(m2)"}));
    // The running total appears only on each storey's last row, without trailing zeros ("12",
    // "25.8"). The rows above it leave that field empty.
    EXPECT_EQ(Row(g.g51, 1), (std::vector<std::string>{"2F", "(1)", "2.00", "4.00", "2階屋根", "8.00", ""}));
    EXPECT_EQ(Row(g.g51, 2), (std::vector<std::string>{"2F", "(2)", "2.00", "2.00", "2階屋根", "4.00", "12"}));
    EXPECT_EQ(Row(g.g51, 3), (std::vector<std::string>{"1F", "(1)", "4.00", "6.00", "2階床・下屋", "24.00", ""}));
    EXPECT_EQ(Row(g.g51, 4), (std::vector<std::string>{"1F", "(2)", "1.00", "2.00", "バルコ", "0.80", ""}));
    EXPECT_EQ(Row(g.g51, 5), (std::vector<std::string>{"1F", "(3)", "1.00", "1.00", "2階床・下屋", "1.00", "25.8"}));

    // The next run first empties that layout.
    ClearRequiredStrengthGrids(*p, g.g51, g.g52, g.g53, g.g55);
    // Clearing keeps the storey label of every row in grid 51 and empties the rest. Rows 1 and 2
    // were 2F; rows 3 to 5 were 1F.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(Row(g.g51, r), (std::vector<std::string>{r <= 2 ? "2F" : "1F", "", "", "", "", "", ""})) << r;
    EXPECT_EQ(Row(g.g52, 2), (std::vector<std::string>{"　　1F", "", ""}));
}

TEST(RequiredAreas, OneStoreyRunAfterTwoStoreysLeavesNoSecondStoreyRows) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 2;
    p->Items.gridModule = 1000;
    SetRects(RectsOf(*p, RL_RequiredArea, ST_2F), {Rect(144, 72, 3), Rect(72, 72, 3)});
    SetRects(RectsOf(*p, RL_RequiredArea, ST_1F), {Rect(216, 144, 1)});
    CalcRequiredAreas(*p);
    ScoreGrids g;
    FillRequiredAreaGrid(*p, g.g52);
    FillRequiredAreaRectGrid(*p, g.g51);

    // The order here is: change the storey count, clear the grids, then recalculate and refill.
    // The checks below show that nothing of the earlier second storey survives this sequence.
    p->StoreyCount = 1;
    ClearRequiredStrengthGrids(*p, g.g51, g.g52, g.g53, g.g55);
    CalcRequiredAreas(*p);
    FillRequiredAreaGrid(*p, g.g52);
    FillRequiredAreaRectGrid(*p, g.g51);
    EXPECT_EQ(p->Score.RequiredAreaRowCount[ST_2F], 0);
    EXPECT_EQ(p->Score.AreaA2, 0);
    EXPECT_EQ(p->Score.RequiredAreaRows[ST_2F].Cells(5, 1), "0");
    EXPECT_EQ(p->Score.ShapeFactorCd, 0);
    // Grid 51 shrinks to a header and the one 1F row. Its single row carries the total 24 at once.
    ASSERT_EQ(g.g51.RowCount(), 2);
    EXPECT_EQ(Row(g.g51, 1), (std::vector<std::string>{"1F", "(1)", "4.00", "6.00", "2階床・下屋", "24.00", "24"}));
    // One storey: the area without " A1 =", no short side.
    EXPECT_EQ(Row(g.g52, 1), (std::vector<std::string>{"　　2F", "", ""}));
    EXPECT_EQ(Row(g.g52, 2), (std::vector<std::string>{"　　1F", "24.00", ""}));
    // With one storey no short side is selected, so the selection rests on column 0 of the 1F row.
    EXPECT_EQ(std::make_pair(g.g52.Col(), g.g52.Row()), std::make_pair(0, 2));
}

// ---- Required strength --------------------------------------------------------

struct StrengthCase;
// GoogleTest finds PrintTo through the parameter type's namespace. A failing case then prints only
// its name.
void PrintTo(const StrengthCase& c, std::ostream* os);

struct StrengthCase {
    const char* name;
    int storeys, weightClass;
    long double a1, a2, cd, z;
    const char* snowDepth;  // nullptr: no snow case
    const char* rfl;
    const char* qk1;
    const char* qk2;
    const char* qr1;
    const char* qr2;
};

// Class 2: Rfl = 40/60 gives 0.67. QKfl1 is 0.4 + 0.6 x 0.67, rounded to 0.80, and QKfl2 is 1.3 +
// 0.07/0.67, rounded to 1.40. Qr1 = 0.92 x 0.80 x 60 = 44.16 and Qr2 = 0.40 x 1.40 x 40 = 22.40,
// so the rounded values are the ones that enter the products. Snow 1.5 m adds 0.39 to each
// bracket: 67.56 and 38.00.
const StrengthCase kStrengthCases[] = {
    {"Class2", 2, 2, 60, 40, 1.0L, 1.0L, nullptr, "0.67", "0.80", "1.40", "44.16", "22.40"},
    {"Class2Snow150", 2, 2, 60, 40, 1.0L, 1.0L, "1.5m", "0.67", "0.80", "1.40", "67.56", "38.00"},
    // Rfl below 0.1: QKfl2 2.0 in every class; class 3 at 0.10 by its formula.
    {"Class1Rfl009", 2, 1, 100, 9, 1.0L, 1.0L, nullptr, "0.09", "0.45", "2.00", "32.40", "5.04"},
    {"Class3Rfl009", 2, 3, 100, 9, 1.0L, 1.0L, nullptr, "0.09", "0.57", "2.00", "69.54", "11.52"},
    {"Class3Rfl010", 2, 3, 100, 10, 1.0L, 1.0L, nullptr, "0.10", "0.58", "2.56", "70.76", "16.38"},
    // Cd multiplies the first storey only.
    {"Class1Cd13", 2, 1, 50, 25, 1.3L, 1.0L, nullptr, "0.50", "0.70", "1.44", "32.76", "10.08"},
    {"OneStoreyClass1", 1, 1, 50, 0, 0, 0.9L, nullptr, "1.00", "1.00", "1.00", "12.60", "0.00"},
};

void PrintTo(const StrengthCase& c, std::ostream* os) { *os << c.name; }

class RequiredStrength : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(RequiredStrength, FollowsTheFormulasOfItsClass) {
    const StrengthCase& c = GetParam();
    auto p = NewGeneralItemsProject();
    p->StoreyCount = c.storeys;
    p->Items.buildingWeightClass = c.weightClass;
    p->Score.AreaA1 = c.a1;
    p->Score.AreaA2 = c.a2;
    p->Score.ShapeFactorCd = c.cd;
    p->Items.zoneFactorZ = c.z;
    p->Items.groundFactorCg = 1.0L;
    p->Score.FloorLoadQKfl2 = 1.0L;
    p->Snow = c.snowDepth ? SnowCase::Snow : SnowCase::NoSnow;
    if (c.snowDepth) {
        p->ItemControls.SetCheckBoxState(69, true);
        p->ItemControls.ComboBox(35).SetText(c.snowDepth);
        TakeTypedItems(*p);
    }
    CalcRequiredStrength_FloorLoad(*p);
    EXPECT_EQ(FormatFloat("0.00", p->Score.FloorLoadRfl), c.rfl);
    EXPECT_EQ(FormatFloat("0.00", p->Score.FloorLoadQKfl1), c.qk1);
    EXPECT_EQ(FormatFloat("0.00", p->Score.FloorLoadQKfl2), c.qk2);
    EXPECT_EQ(FormatFloat("0.00", p->Score.RequiredStrengthByFloorLoad[ST_1F]), c.qr1);
    EXPECT_EQ(FormatFloat("0.00", p->Score.RequiredStrengthByFloorLoad[ST_2F]), c.qr2);
}

INSTANTIATE_TEST_SUITE_P(Table, RequiredStrength, ::testing::ValuesIn(kStrengthCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Field 6 of the only 1F required-area row is set to 60, the same as A1, so grids that read the
// rows agree with the score values.
std::unique_ptr<Project> Class2Project(int storeys) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = storeys;
    p->Items.buildingWeightClass = 2;
    p->Score.AreaA1 = 60;
    p->Score.AreaA2 = storeys == 2 ? 40 : 0;
    p->Score.ShapeFactorCd = 1.0L;
    p->Items.zoneFactorZ = p->Items.groundFactorCg = 1.0L;
    p->Score.RequiredAreaRowCount[ST_1F] = 1;
    p->Score.RequiredAreaRows[ST_1F].Cells(6, 1) = "60";
    return p;
}

TEST(RequiredStrengthGrids, TwoStoreysClass2) {
    auto p = Class2Project(2);
    CalcRequiredStrength_FloorLoad(*p);
    ScoreGrids g;
    FillRflGrid(*p, g.g53);
    FillRequiredStrengthGrid(*p, g.g55);
    FillShapeFactorGrid(*p, g.g54);
    EXPECT_EQ(Row(g.g53, 0), (std::vector<std::string>{"Rfl (2階面積/１階面積)", "QKfl1 (0.4+0.6Rfl)",
                                                       "QKfl2 (1.3+0.07/Rfl)"}));
    EXPECT_EQ(Row(g.g53, 1), (std::vector<std::string>{"0.67", "0.80", "1.40"}));
    EXPECT_EQ(Row(g.g55, 0), (std::vector<std::string>{"　建物仕様", "２階建２Fの必要耐力", "２階建１Fの必要耐力",
                                                       "　　平屋の必要耐力"}));
    // The weight class picks the row of grid 55. Class 2 fills only the heavy-building row, with
    // its two-storey formulas and results.
    EXPECT_EQ(Row(g.g55, 1), (std::vector<std::string>{"　軽い建物", "", "", ""}));
    EXPECT_EQ(Row(g.g55, 2), (std::vector<std::string>{"　重い建物", "(0.40QKfl2+Ws)xA2xZxCg=22.40",
                                                       "(0.92QKfl1+Ws)xA1xCdxZxCg=44.16", ""}));
    EXPECT_EQ(Row(g.g55, 3), (std::vector<std::string>{"　非常に重い", "", "", ""}));
    EXPECT_EQ(Row(g.g54, 0),
              (std::vector<std::string>{"形状係数用短辺長さ", "　4m未満", " 4m以上6m未満", "　6m以上"}));
    EXPECT_EQ(Row(g.g54, 1), (std::vector<std::string>{"形状割増係数(Cd)", "    1.3", "    1.15", "    1.0"}));
}

TEST(RequiredStrengthGrids, VeryHeavyClassKeepsItsHeaderLabel) {
    auto p = Class2Project(2);
    // Class 3 switches the grid 53 headers to its own formulas, 0.53+0.47Rfl and 1.06+0.15/Rfl,
    // the ones the strength cases compute with.
    p->Items.buildingWeightClass = 3;
    CalcRequiredStrength_FloorLoad(*p);
    TextGrid g53(3, 2, 0, 1);
    FillRflGrid(*p, g53);
    EXPECT_EQ(Row(g53, 0), (std::vector<std::string>{"Rlf (2階面積/１階面積)", "QKfl1 (0.53+0.47Rfl)",
                                                     "QKfl2 (1.06+0.15/Rfl)"}));
}

TEST(RequiredStrengthGrids, OneStorey) {
    auto p = Class2Project(1);
    p->Items.buildingWeightClass = 1;
    CalcRequiredStrength_FloorLoad(*p);
    ScoreGrids g;
    FillRflGrid(*p, g.g53);
    FillShapeFactorGrid(*p, g.g54);
    FillRequiredStrengthGrid(*p, g.g55);
    // A one-storey house shows Rfl only, with no QKfl values.
    EXPECT_EQ(Row(g.g53, 1), (std::vector<std::string>{"1.00", "", ""}));
    EXPECT_EQ(Row(g.g54, 1), (std::vector<std::string>{"形状割増係数(Cd)", "", "", ""}));
    EXPECT_EQ(std::make_pair(g.g54.Col(), g.g54.Row()), std::make_pair(0, 1));
    // (0.28 x 60) = 16.80; class 1 selects the written cell.
    EXPECT_EQ(Row(g.g55, 1), (std::vector<std::string>{"　軽い建物", "", "", "(0.28+Ws)xA1xZxCg=16.80"}));
    // In class 1 the one-storey result sits in column 3 of row 1, and the selection moves to that
    // cell.
    EXPECT_EQ(std::make_pair(g.g55.Col(), g.g55.Row()), std::make_pair(3, 1));
}

TEST(RequiredStrengthGrids, SnowGridListsTheDepths) {
    auto p = Class2Project(2);
    p->Items.snowLoadAddition = 0.39L;
    TextGrid g56(12, 2, 0, 1);
    FillSnowGrid(*p, g56);
    EXPECT_EQ(Row(g56, 0), (std::vector<std::string>{"一般地", " 1m", " 1.1m", " 1.2m", " 1.3m", " 1.4m", " 1.5m",
                                                     " 1.6m", " 1.7m", " 1.8m", " 1.9m", ""}));
    // Each load equals 0.26 per metre of depth, rounded. For example, 1.1 m gives 0.286 (0.29) and
    // 1.9 m gives 0.494 (0.49).
    EXPECT_EQ(Row(g56, 1), (std::vector<std::string>{" 0.00", " 0.26", " 0.29", " 0.31", " 0.34", " 0.36", " 0.39",
                                                     " 0.42", " 0.44", " 0.47", " 0.49", ""}));
    // The selection lands on column 6, the 1.5 m cell whose 0.39 matches snowLoadAddition.
    EXPECT_EQ(std::make_pair(g56.Col(), g56.Row()), std::make_pair(6, 1));
}

TEST(SnowLoadOfRun, SiteValueStaysApartFromTheRun) {
    auto p = Class2Project(2);
    p->Items.snowLoadAddition = 0.39L;  // the general items' 1.5m
    p->Snow = SnowCase::NoSnow;
    CalcRequiredStrength_FloorLoad(*p);
    // Without snow Qr2 = 0.40 x 1.40 x 40 = 22.40, the same as the class 2 case, so the site
    // addition of 0.39 did not enter it.
    EXPECT_EQ(FormatFloat("0.00", p->Score.RequiredStrengthByFloorLoad[ST_2F]), "22.40");
    // The no-snow run leaves the site's snow addition, so the snow case stays offered.
    EXPECT_EQ(p->Items.snowLoadAddition, 0.39L);

    // Snow case without a tick: the site value.
    p->Snow = SnowCase::Snow;
    EXPECT_EQ(SnowLoadOfRun(*p), 0.39L);
    // With a tick, the depth chosen on the form.
    p->ItemControls.SetCheckBoxState(70, true);
    p->ItemControls.ComboBox(35).SetText("1.0m");
    TakeTypedItems(*p);
    // With check box 70 set, the run takes the 1.0 m depth from combo box 35 (0.26) over the
    // site's 0.39.
    EXPECT_EQ(SnowLoadOfRun(*p), 0.26L);
    CalcRequiredStrength_FloorLoad(*p);
    // Running with the form's depth still leaves the stored site value at 0.39.
    EXPECT_EQ(p->Items.snowLoadAddition, 0.39L);
}

TEST(RequiredStrength, NoFirstStoreyAreaStopsTheRun) {
    auto p = Class2Project(2);
    p->Score.AreaA1 = 0;
    // Qr1 is given a value before the run, so an earlier result is present when the run fails.
    p->Score.RequiredStrengthByFloorLoad[ST_1F] = 44.16L;
    try {
        CalcRequiredStrength_FloorLoad(*p);
        FAIL() << "no error";
    } catch (const ScoreInputError& e) {
        // The error text asks the user to check the area, weight and height input.
        EXPECT_STREQ(e.what(),
                     "必要耐力の計算に算定できない値があります。面積・重量・高さの入力を確認してください。");
    }
}

}  // namespace
