// Unit weights and areas of the 25 weight parts.
#include <gtest/gtest.h>

#include <string>

#include "../model/general_items_fixture.h"
#include "score_test_support.h"
#include "platform/numbers.h"
#include "score/part_weights.h"

namespace {

// A two-storey present-state project whose part-weight boxes show their
// defaults (roofs 0.70, exterior walls 1.00, interior walls 0.35, floor 0.60).
std::unique_ptr<Project> WeightProject(int storeys) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = storeys;
    p->Items.gridModule = 1000;
    StorePlanningCount(*p, "0");
    return p;
}

struct RoofCase {
    const char* name;
    long double slope;
    int item;           // item of the roof box, -1: typed
    const char* typed;  // text typed when item is -1
    const char* weight;
};

const RoofCase kRoofCases[] = {
    {"Flat", 0, 2, "", "0.95"},
    {"Slope4Item1", 4, 1, "", "0.75"},   // 0.7 / cos(atan 0.4) = 0.7539
    {"Slope5Item2", 5, 2, "", "1.06"},   // 0.95 / cos(atan 0.5) = 1.0621
    {"Slope6Item3", 6, 3, "", "1.75"},   // 1.5 / cos(atan 0.6) = 1.7493
    {"Slope3Item2", 3, 2, "", "0.99"},   // 0.95 / cos(atan 0.3) = 0.9918
    {"TypedSlope4", 4, -1, "0.8", "0.86"},
    // The items past the first three count with their own value.
    {"Item4Flat", 0, 4, "", "0.80"},
    {"Item6Slope4", 4, 6, "", "1.72"},   // 1.6 / cos(atan 0.4) = 1.7232
    // A typed text that is no number, or the blank item: no weight.
    {"TypedNoNumber", 4, -1, "0,8", "0.00"},
    {"BlankItem", 4, 0, "", "0.00"},
};

class RoofUnitWeight : public ::testing::TestWithParam<RoofCase> {};

TEST_P(RoofUnitWeight, IsTheBoxValueOverTheCosineRounded) {
    const RoofCase& c = GetParam();
    for (int storeys : {1, 2}) {
        auto p = WeightProject(storeys);
        p->Items.presentHeights.gableSlope2F = p->Items.presentHeights.gableSlope1F = c.slope;
        for (int box : {57, 61}) {
            ComboState& combo = p->ItemControls.ComboBox(box);
            combo.SelectItem(c.item);
            if (c.item < 0) combo.SetText(c.typed);
        }
        TakeTypedItems(*p);
        CalcPartUnitWeights(*p);
        EXPECT_EQ(FormatFloat("0.00", p->Score.PartUnitWeights[14]), c.weight) << storeys;
        if (storeys == 2) {
            EXPECT_EQ(FormatFloat("0.00", p->Score.PartUnitWeights[1]), c.weight);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoofUnitWeight, ::testing::ValuesIn(kRoofCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PartUnitWeights, TwoStoreysFromTheBoxesAndConstants) {
    auto p = WeightProject(2);
    p->ItemControls.ComboBox(58).SelectItem(3);    // "0.7", an item past the coded ones
    p->ItemControls.ComboBox(59).SetText("0.725");  // typed
    p->ItemControls.ComboBox(60).SelectItem(2);    // "0.80"
    p->ItemControls.ComboBox(62).SelectItem(4);    // "1.1"
    p->ItemControls.ComboBox(63).SelectItem(3);    // "0.55"
    TakeTypedItems(*p);
    CalcPartUnitWeights(*p);
    const auto& w = p->Score.PartUnitWeights;
    for (int part : {2, 4, 8}) EXPECT_EQ(w[part], 0.7L) << part;
    for (int part : {3, 5, 9}) EXPECT_EQ(w[part], 0.725L) << part;
    EXPECT_EQ(w[6], 0.4L);
    EXPECT_EQ(w[15], 0.8L);
    for (int part : {10, 12}) EXPECT_EQ(w[part], 1.1L) << part;
    for (int part : {11, 13}) EXPECT_EQ(w[part], 0.55L) << part;
    const long double live[] = {0.3L, 0.6L, 0.4L, 0.8L, 1.1L, 1.3L, 1.6L, 2.1L, 4.9L};
    for (int part = 17; part <= 25; ++part) EXPECT_EQ(w[part], live[part - 17]) << part;
    EXPECT_EQ(w[7], 0);  // no snow case
    EXPECT_EQ(w[16], 0);
}

TEST(PartUnitWeights, OneStoreyIgnoresTheSecondStoreyBoxes) {
    auto p = WeightProject(1);
    p->Snow = SnowCase::Snow;
    p->Items.snowDepth = 100;
    p->ItemControls.ComboBox(60).SelectItem(2);
    TakeTypedItems(*p);
    CalcPartUnitWeights(*p);
    const auto& w = p->Score.PartUnitWeights;
    for (int part : {1, 2, 3, 4, 5, 6, 8, 9}) EXPECT_EQ(w[part], 0) << part;
    EXPECT_EQ(w[15], 0.6L);
    EXPECT_EQ(w[19], 0.4L);
    // The second-storey snow load is still there.
    EXPECT_EQ(FormatFloat("0.000000", w[7]), "1.050000");
}

struct SnowLoadCase {
    const char* name;
    long double slope;
    int depth;
    const char* planningCount;
    const char* load;  // "0.000000"
};

const SnowLoadCase kSnowCases[] = {
    {"Flat100", 0, 100, "0", "1.050000"},
    {"Slope5", 5, 100, "0", "0.920025"},  // sqrt(cos(1.5 atan 0.5)) x 1.05, unrounded
    {"Slope17", 17, 100, "0", "0.115918"},
    // cos(1.5θ) <= 0: the roof holds no snow.
    {"Slope18", 18, 100, "0", "0.000000"},
    {"Slope20", 20, 190, "0", "0.000000"},
    // No planning count (or one that is no number): no slope, factor 1.
    {"NoPlanningCount", 5, 100, "-1", "1.050000"},
    {"PlanningCountNoNumber", 5, 100, "x", "1.050000"},
};

class SnowUnitWeight : public ::testing::TestWithParam<SnowLoadCase> {};

TEST_P(SnowUnitWeight, FollowsTheRoofAngle) {
    const SnowLoadCase& c = GetParam();
    auto p = WeightProject(2);
    StorePlanningCount(*p, c.planningCount);
    p->Snow = SnowCase::Snow;
    p->Items.snowDepth = c.depth;
    p->Items.presentHeights.gableSlope2F = p->Items.presentHeights.gableSlope1F = c.slope;
    CalcPartUnitWeights(*p);
    EXPECT_EQ(FormatFloat("0.000000", p->Score.PartUnitWeights[7]), c.load);
    EXPECT_EQ(FormatFloat("0.000000", p->Score.PartUnitWeights[16]), c.load);
    p->Snow = SnowCase::NoSnow;
    CalcPartUnitWeights(*p);
    EXPECT_EQ(p->Score.PartUnitWeights[7], 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SnowUnitWeight, ::testing::ValuesIn(kSnowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PartUnitWeights, ReinforcementPlanTakesItsSlopes) {
    auto p = WeightProject(2);
    StorePlanningCount(*p, "2");
    p->Items.presentHeights.gableSlope2F = 0;
    p->Items.reinforcedHeights.gableSlope2F = 4;
    CalcPartUnitWeights(*p);
    EXPECT_EQ(FormatFloat("0.00", p->Score.PartUnitWeights[1]), "0.75");
}

// ---- Areas --------------------------------------------------------------------

RectRecord Rect(int x1, int y1, int w, int h, int spec) { return {x1, y1, x1 + w, y1 - h, spec, 12, 0}; }

std::string Area(const Project& p, int part) { return FormatFloat("0.0000", p.Score.PartAreas[part]); }

TEST(PartAreas, RoofWithEaveBand) {
    struct Case {
        const char* name;
        int module;
        std::vector<RectRecord> roofs;
        long double overhang;
        const char* area;
    };
    const Case cases[] = {
        // 48 + (28 + 2) x 0.5
        {"EightBySix", 1000, {Rect(72, 1260, 288, 216, 9)}, 0.5L, "63.0000"},
        // 48 x 0.8281 + (28 x 0.91 + 2) x 0.5 = 39.7488 + 13.74
        {"EightBySix910", 910, {Rect(72, 1260, 288, 216, 9)}, 0.5L, "53.4888"},
        // A 4 x 3 roof against the right edge over 3 modules: P = 28 + 14 - 6 = 36;
        // 48 + 12 + (36 + 2) x 0.5
        {"SharedEdge", 1000, {Rect(72, 1260, 288, 216, 9), Rect(360, 1260, 144, 108, 8)}, 0.5L, "79.0000"},
        // Meeting at a corner only: P = 28 + 14; 48 + 12 + (42 + 2) x 0.5
        {"CornerOnly", 1000, {Rect(72, 1260, 288, 216, 9), Rect(360, 1044, 144, 108, 8)}, 0.5L, "82.0000"},
        // Floor rectangles of the list are no roof: only the 2 x 2 roof counts.
        {"FloorFirstInList", 1000, {Rect(72, 1260, 288, 216, 5), Rect(504, 1260, 72, 72, 10)}, 0.5L, "9.0000"},
        // No roof rectangle: no eave band either.
        {"NoRoof", 1000, {Rect(72, 1260, 288, 216, 5)}, 0.5L, "0.0000"},
    };
    for (const Case& c : cases) {
        auto p = WeightProject(2);
        p->Items.gridModule = c.module;
        p->Items.presentHeights.eaveOverhang2F = c.overhang;
        RectList& rects = RectsOf(*p, RL_FloorSpec, ST_2F);
        rects.Count = 0;
        for (const RectRecord& r : c.roofs) rects[++rects.Count] = r;
        CalcPartAreas(*p);
        EXPECT_EQ(Area(*p, 1), c.area) << c.name;
        EXPECT_EQ(Area(*p, 7), c.area) << c.name;
    }
}

TEST(PartAreas, FirstStoreyRoofHasNoEaveAlongTheFloorAbove) {
    auto p = WeightProject(2);
    p->Items.presentHeights.eaveOverhang1F = 0.5L;
    // A 4 x 2 roof whose upper edge lies on the lower edge of a floor.
    SetRects(RectsOf(*p, RL_FloorSpec, ST_1F), {Rect(72, 1188, 144, 72, 6), Rect(72, 1260, 144, 72, 10)});
    CalcPartAreas(*p);
    // 8 + (8 + 2) x 0.5; the floor counts as part 15.
    EXPECT_EQ(Area(*p, 14), "13.0000");
    EXPECT_EQ(Area(*p, 16), "13.0000");
    EXPECT_EQ(Area(*p, 15), "8.0000");
}

TEST(PartAreas, GableWallsWallsAndLoads) {
    auto p = WeightProject(2);
    p->Items.presentHeights.gableSlope2F = 4;
    p->Items.presentHeights.gableSlope1F = 4;
    p->Items.presentHeights.storey2F = 2.7L;
    p->Items.presentHeights.storey1F = 2.9L;
    auto& g = p->GableWallLists;
    g[SD_2F_X].Count = 2;
    g[SD_2F_X][1] = {72, 1260, 288, 1260, 1, 0, 0};  // symmetric, 6 modules: 1.2 m high, 3.6 m²
    g[SD_2F_X][2] = {72, 1044, 288, 1044, 4, 0, 0};  // interior half gable: 2.4 m high, 7.2 m²
    g[SD_1F_Y].Count = 1;
    g[SD_1F_Y][1] = {72, 1260, 72, 1044, 2, 0, 0};   // half gable: 7.2 m²
    // 2F: exterior walls 20 modules and openings 4 (kinds 1 and 2), a full opening of 2.
    auto& w = p->WallLists[SD_2F_X];
    w.Count = 2;
    w[1] = {72, 1260, 432, 1260, 1, 0, 0};
    w[2] = {72, 1044, 432, 1044, 1, 0, 0};
    auto& o = p->OpeningLists[SD_2F_Y];
    o.Count = 3;
    o[1] = {72, 1260, 72, 1188, 1, 0, 0};
    o[2] = {72, 1188, 72, 1116, 2, 0, 0};
    o[3] = {72, 1116, 72, 1044, 6, 0, 0};
    // 1F: a partition of 3 modules with a partition door of 1.
    auto& w1 = p->WallLists[SD_1F_Y];
    w1.Count = 1;
    w1[1] = {144, 1260, 144, 1152, 2, 0, 0};
    auto& o1 = p->OpeningLists[SD_1F_X];
    o1.Count = 1;
    o1[1] = {72, 1152, 108, 1152, 4, 0, 0};
    SetRects(RectsOf(*p, RL_Load, ST_2F), {Rect(72, 1260, 72, 72, 4)});
    SetRects(RectsOf(*p, RL_Load, ST_1F), {Rect(72, 1260, 72, 72, 2), Rect(72, 1260, 72, 36, 3), Rect(72, 1260, 36, 36, 4),
                               Rect(72, 1260, 36, 36, 10), Rect(72, 1260, 36, 36, 1)});
    CalcPartAreas(*p);
    EXPECT_EQ(Area(*p, 2), "3.6000");
    EXPECT_EQ(Area(*p, 3), "7.2000");
    EXPECT_EQ(Area(*p, 12), "7.2000");
    EXPECT_EQ(Area(*p, 13), "0.0000");
    // (20 + 4) x 2.7 / 2
    EXPECT_EQ(Area(*p, 4), "32.4000");
    EXPECT_EQ(Area(*p, 8), "32.4000");
    EXPECT_EQ(Area(*p, 5), "0.0000");
    // (3 + 1) x 2.9 / 2
    EXPECT_EQ(Area(*p, 11), "5.8000");
    EXPECT_EQ(Area(*p, 10), "0.0000");
    EXPECT_EQ(Area(*p, 6), "4.0000");
    EXPECT_EQ(Area(*p, 17), "4.0000");
    EXPECT_EQ(Area(*p, 18), "2.0000");
    EXPECT_EQ(Area(*p, 19), "1.0000");
    EXPECT_EQ(Area(*p, 25), "1.0000");

    // One storey: the live loads but the attic storage count nothing.
    p->StoreyCount = 1;
    CalcPartAreas(*p);
    for (int part : {15, 17, 18, 20, 21, 22, 23, 24, 25}) EXPECT_EQ(Area(*p, part), "0.0000") << part;
    EXPECT_EQ(Area(*p, 19), "1.0000");

    // No planning count: no height, no gable, no eave.
    p->StoreyCount = 2;
    StorePlanningCount(*p, "-1");
    p->Items.presentHeights.eaveOverhang2F = 0.5L;
    SetRects(RectsOf(*p, RL_FloorSpec, ST_2F), {Rect(72, 1260, 72, 72, 8)});
    CalcPartAreas(*p);
    for (int part : {2, 3, 4, 5, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(Area(*p, part), "0.0000") << part;
    EXPECT_EQ(Area(*p, 1), "4.0000");
}

}  // namespace
