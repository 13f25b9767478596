// Floor magnification of the floor-spec rectangles and the storey averages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../model/general_items_fixture.h"
#include "score_test_support.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"
#include "score/floor_magnification.h"
#include "score/score_common.h"

namespace {

// w x h grid modules with its lower-left corner at (72, y1).
RectRecord Rect(int y1, int w, int h, int spec, int brace) {
    // Each grid module is 36 plan units and the far corner lies 36·h below y1, so Rect(1260, 4, 6,
    // …) spans x 72 to 216 and y 1260 to 1044, and the next rectangle can start at 1044.
    return {72, y1, 72 + 36 * w, y1 - 36 * h, spec, brace, 0};
}

TEST(FloorMagnification, TwoRectanglesOfOneStorey) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 1;
    p->Items.gridModule = 910;
    SetRects(RectsOf(*p, RL_FloorSpec, ST_1F), {Rect(1260, 4, 6, 9, 15), Rect(1044, 2, 4, 6, 15)});
    // The rows have to be built before the average reads them. With module 910, 4 x 6 modules make
    // 3.64 x 5.46 m, which is 19.87 m², and at 0.50 that gives 9.94.
    BuildFloorMagnificationRows(*p);
    TextGrid g4(10, 4, 0, 1);
    CalcAverageFloorMagnification(*p, g4);
    // There is a header row, then one row per rectangle. The sums and the average fill only the
    // storey's last row: 26.49 m², 17.36, and 17.36 / 26.49 rounds to 0.66.
    ASSERT_EQ(g4.RowCount(), 3);
    EXPECT_EQ(Row(g4, 0), (std::vector<std::string>{"階", "矩形No", "短辺(m)", "長辺(m)", "床倍率", "矩形面積",
                                                    "面積x倍率", "面積計", "面倍計", "平均床倍率"}));
    EXPECT_EQ(Row(g4, 1), (std::vector<std::string>{"1F", "(1)", "3.64", "5.46", "0.50", "19.87", "9.94", "", "", ""}));
    EXPECT_EQ(Row(g4, 2),
              (std::vector<std::string>{"1F", "(2)", "1.82", "3.64", "1.12", "6.62", "7.42", "26.49", "17.36", "0.66"}));
    // The stored average is the rounded table value. A one-storey house leaves the second storey
    // at 0.
    EXPECT_EQ(p->Score.AverageFloorMagnification[ST_1F], 0.66L);
    EXPECT_EQ(p->Score.AverageFloorMagnification[ST_2F], 0);
    EXPECT_EQ(p->Score.FloorMagRowCount[ST_1F], 2);
}

TEST(FloorMagnification, TwoStoreysListTheSecondFirst) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 2;
    p->Items.gridModule = 1000;
    // 6 + 21: 1.92; a square; a stairwell adds area only; sums without trailing zeros.
    SetRects(RectsOf(*p, RL_FloorSpec, ST_1F), {Rect(1260, 5, 4, 6, 21), Rect(1116, 2, 5, 4, 15)});
    SetRects(RectsOf(*p, RL_FloorSpec, ST_2F), {Rect(1260, 5, 5, 11, 12)});
    BuildFloorMagnificationRows(*p);
    TextGrid g4(10, 4, 0, 1);
    CalcAverageFloorMagnification(*p, g4);
    // There is one row for the second storey, listed first, and two for the first storey.
    ASSERT_EQ(g4.RowCount(), 4);
    // 0.70 + 0.15 = 0.85 on 25 m²
    EXPECT_EQ(Row(g4, 1),
              (std::vector<std::string>{"2F", "(1)", "5.00", "5.00", "0.85", "25.00", "21.25", "25", "21.25", "0.85"}));
    // Five modules of 1000 make 5.00 m, so 4.00 x 5.00 gives 20 m², and at 1.92 that is 38.40.
    EXPECT_EQ(Row(g4, 2), (std::vector<std::string>{"1F", "(1)", "4.00", "5.00", "1.92", "20.00", "38.40", "", "", ""}));
    // 38.4 / 30 = 1.28
    EXPECT_EQ(Row(g4, 3),
              (std::vector<std::string>{"1F", "(2)", "2.00", "5.00", "0.00", "10.00", "0.00", "30", "38.4", "1.28"}));
}

TEST(FloorMagnification, OneStoreyRunLeavesNoSecondStoreyRows) {
    auto p = NewGeneralItemsProject();
    p->Items.gridModule = 1000;
    p->StoreyCount = 2;
    SetRects(RectsOf(*p, RL_FloorSpec, ST_1F), {Rect(1260, 5, 4, 6, 21)});
    SetRects(RectsOf(*p, RL_FloorSpec, ST_2F), {Rect(1260, 5, 5, 11, 12)});
    BuildFloorMagnificationRows(*p);
    p->StoreyCount = 1;
    // The list of a storey the house no longer has may hold anything.
    RectsOf(*p, RL_FloorSpec, ST_2F)[1].spec = 3;
    BuildFloorMagnificationRows(*p);
    // Rebuilding after the switch to one storey empties the second storey, and its cells go back
    // to "0". This happens even though its list now holds a different spec.
    EXPECT_EQ(p->Score.FloorMagRowCount[ST_2F], 0);
    EXPECT_EQ(p->Score.FloorMagRows[ST_2F].Cells(1, 1), "0");
}

TEST(FloorMagnification, CodesWithoutMagnification) {
    // A code pair with a magnification returns its text, and any other pair returns nullptr.
    EXPECT_STREQ(FloorSpecMagnification(1, 7), "1.4");
    EXPECT_STREQ(FloorSpecMagnification(2, 8), "0.10");
    EXPECT_EQ(FloorSpecMagnification(2, 7), nullptr);
    EXPECT_EQ(FloorSpecMagnification(1, 12), nullptr);
    EXPECT_EQ(BraceSpecMagnification(11), nullptr);
    EXPECT_STREQ(BraceSpecMagnification(21), "0.80");

    // A rectangle the input check would have reported never gets a stale or
    // empty magnification: the run stops.
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 2;
    p->Items.gridModule = 1000;
    SetRects(RectsOf(*p, RL_FloorSpec, ST_1F), {Rect(1260, 5, 4, 6, 21)});
    SetRects(RectsOf(*p, RL_FloorSpec, ST_2F), {Rect(1260, 5, 5, 6, 12)});
    // The second-storey rectangle's codes (6, 12) give no magnification, so the build throws
    // ScoreInputError and writes no row for it.
    EXPECT_THROW(BuildFloorMagnificationRows(*p), ScoreInputError);
}

}  // namespace
