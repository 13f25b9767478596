#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "inputcheck/input_check.h"
#include "input_check_test_fixture.h"

namespace {

using Lines = std::vector<std::string>;

struct CheckCase {
    const char* name;
    int storeys;
    std::function<void(Project&)> change;
    Lines expected;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

ComboState& Box(Project& p, int n) { return p.ItemControls.ComboBox(n); }

// Replaces the list's rectangles (x1, y1, x2, y2 each).
void SetRects(RectList& list, std::initializer_list<RectRecord> rects) {
    list.Count = 0;
    for (const RectRecord& r : rects) list[++list.Count] = r;
}

const char* const kSoil = "Rt用地盤（1種2種3種）の入力がありません";

const CheckCase kCases[] = {
    {"CompleteTwoStoreys", 2, [](Project&) {}, {}},
    {"CompleteOneStorey", 1, [](Project&) {}, {}},
    {"NoStoreyCount", 2, [](Project& p) { p.StoreyCount = 0; }, {"階数の入力がありません"}},
    {"GeneralItemsInOrder", 2,
     [](Project& p) {
         p.GeneralItemTexts[0] = "-1";
         p.GeneralItemTexts[1] = "0";
         p.ItemControls.SetCheckBoxState(37, false);
         for (int box : {23, 24, 35, 36, 37, 56}) Box(p, box).SetText("");
         p.Items.soilClass = 0;
     },
     {"計画回数の入力がありません", "計画名の入力がありません", "建物仕様の入力がありません",
      "地盤の入力がありません", "地形の入力がありません", "積雪深の入力がありません",
      "地震地域係数の入力がありません", "グリッドの入力がありません", kSoil}},
    {"AnyBuildingSpecTickWill", 2,
     [](Project& p) {
         p.ItemControls.SetCheckBoxState(37, false);
         p.ItemControls.SetCheckBoxState(40, true);
     },
     {}},
    {"SoilClassOutOfRange", 2, [](Project& p) { p.Items.soilClass = 4; }, {kSoil}},
    // Found twice, listed once.
    {"OneStoreyZeroExteriorWeightOnce", 1, [](Project& p) { Box(p, 62).SetText("0"); },
     {"1階の外壁部位自重の入力がありません"}},
    {"OneStoreyEmptyInteriorWeight", 1, [](Project& p) { Box(p, 63).SetText(""); },
     {"1階の内外壁部位自重の入力がありません", "1階の内壁部位自重の入力がありません"}},
    {"OneStoreyZeroInteriorWeight", 1, [](Project& p) { Box(p, 63).SetText("0.0"); },
     {"1階の内壁部位自重の入力がありません"}},
    {"OneStoreyRoofWeight", 1, [](Project& p) { Box(p, 61).SetText(""); },
     {"1階の屋根部位自重の入力がありません"}},
    {"TwoStoreysWithoutALeanToSkipFirstStoreyRoof", 2, [](Project& p) { Box(p, 61).SetText(""); }, {}},
    {"OneStoreySkipsUpperWeights", 1, [](Project& p) { Box(p, 57).SetText(""); }, {}},
    {"TwoStoreyWeightsInOrder", 2,
     [](Project& p) {
         for (int box : {57, 58, 59, 60}) Box(p, box).SetText("");
         Box(p, 62).SetText("0");
     },
     {"2階の屋根部位自重の入力がありません", "2階の外壁部位自重の入力がありません",
      "2階の内壁部位自重の入力がありません", "2階床の部位自重の入力がありません",
      "1階の外壁部位自重の入力がありません"}},
    {"UnreadableWeightCountsAsEmpty", 2, [](Project& p) { Box(p, 59).SetText("1,2"); },
     {"2階の内壁部位自重の入力がありません"}},
    {"HeightsTwoStoreys", 2,
     [](Project& p) {
         for (int box : {38, 40, 42, 44, 46, 48, 50, 52, 54}) Box(p, box).SetText("");
         for (int tick : {73, 77, 81, 85, 89, 93, 97, 101, 105}) {
             p.ItemControls.SetCheckBoxState(tick, false);
             p.ItemControls.SetCheckBoxState(tick + 1, false);
         }
     },
     {"最高の高さの入力がありません", "最高の高さのチェックがありません", "軒高の入力がありません",
      "軒高のチェックがありません", "2階階高の入力がありません", "2階階高のチェックがありません",
      "1階階高の入力がありません", "1階階高のチェックがありません", "1階床高の入力がありません",
      "1階床高のチェックがありません", "2階妻壁勾配の入力がありません", "2階妻壁勾配のチェックがありません",
      "2階屋根軒の出、けらばの出の入力がありません", "2階屋根軒の出のチェックがありません"}},
    {"HeightsOneStorey", 1,
     [](Project& p) {
         for (int box : {42, 48, 50, 52, 54}) Box(p, box).SetText("");
         for (int tick : {101, 102, 105, 106}) p.ItemControls.SetCheckBoxState(tick, false);
     },
     {"1階妻壁勾配の入力がありません", "1階妻壁勾配のチェックがありません",
      "1階屋根軒の出、けらばの出の入力がありません", "1階屋根軒の出のチェックがありません"}},
    {"ReinforcedTickWillAndSecondRowIsNotRead", 2,
     [](Project& p) {
         p.ItemControls.SetCheckBoxState(73, false);
         p.ItemControls.SetCheckBoxState(74, true);
         Box(p, 39).SetText("");  // the second candidate row of the maximum height
     },
     {}},
    // A reinforcement plan whose heights are ticked 現況 only: each item the
    // house has and a calculation reads is named with its state, once the
    // rows are there at all; no calculation reads the sill height (土台天).
    {"ReinforcementPlanWithPresentHeightsOnly", 2,
     [](Project& p) {
         for (int box : {38, 40, 42, 44, 46, 48, 50, 52, 54}) p.ItemControls.SetCheckBoxState(2 * box - 2, false);
         Box(p, 44).SetText("");  // 1F階高: its own line
     },
     {"1階階高の入力がありません", "最高の高さ（補強後）の入力がありません", "軒高（補強後）の入力がありません",
      "2F階高（補強後）の入力がありません", "2階妻壁勾配（補強後）の入力がありません",
      "2階屋根軒の出（補強後）の入力がありません"}},
    {"OneStoreyReinforcementPlanWithPresentHeightsOnly", 1,
     [](Project& p) {
         for (int box : {38, 40, 42, 44, 46, 48, 50, 52, 54}) p.ItemControls.SetCheckBoxState(2 * box - 2, false);
     },
     {"最高の高さ（補強後）の入力がありません", "軒高（補強後）の入力がありません", "1F階高（補強後）の入力がありません",
      "１階妻壁勾配（補強後）の入力がありません", "１階屋根軒の出（補強後）の入力がありません"}},
    {"ReinforcementPlanWithASillTickedPresentOnly", 2, [](Project& p) { p.ItemControls.SetCheckBoxState(90, false); },
     {}},
    // The second row's 補強後 tick gives the value as well.
    {"ReinforcedHeightFromTheSecondRow", 2,
     [](Project& p) {
         p.ItemControls.SetCheckBoxState(74, false);
         p.ItemControls.SetCheckBoxState(76, true);
     },
     {}},
    // The second row gives both states their value, but the first row of
    // each item must be ticked all the same.
    {"EaveTickedInTheSecondRowAlone", 2,
     [](Project& p) {
         p.ItemControls.SetCheckBoxState(77, false);
         p.ItemControls.SetCheckBoxState(78, false);
         Box(p, 41).SelectItem(1);
         p.ItemControls.SetCheckBoxState(79, true);
         p.ItemControls.SetCheckBoxState(80, true);
     },
     {"軒高のチェックがありません"}},
    {"PresentStateNeedsNoReinforcedHeights", 2,
     [](Project& p) {
         p.GeneralItemTexts[0] = "0";
         p.ReinforcementPlan = false;
         for (int box : {38, 40, 42, 44, 46, 48, 50, 52, 54}) p.ItemControls.SetCheckBoxState(2 * box - 2, false);
     },
     {}},
    // Fixture: 最高の高さ 6.6, 軒高 5.5 in both states; the plan reads 補強後.
    {"EaveAboveTheHighestPointOfThePlan", 2, [](Project& p) { HeightValue(p, 1, true) = 6.7L; },
     {"軒高（補強後）の6.7mが最高の高さ（補強後）の6.6mを超えています"}},
    {"EaveAboveTheHighestPointOfThePresentState", 1,
     [](Project& p) {
         p.GeneralItemTexts[0] = "0";
         HeightValue(p, 0, false) = 6.4L;
         HeightValue(p, 1, false) = 15;
     },
     {"軒高（現況）の15mが最高の高さ（現況）の6.4mを超えています"}},
    {"EaveAtTheHighestPoint", 2, [](Project& p) { HeightValue(p, 1, true) = 6.6L; }, {}},
    // Texts typed where the store takes only an item of the list.
    {"TypedTextsThatAreNoItem", 2,
     [](Project& p) {
         Box(p, 19).SetText("軽い建物");
         Box(p, 23).SetText("普通");
         Box(p, 35).SetText("1.0");
         Box(p, 36).SetText("Z=0.6");
         Box(p, 37).SetText("@900");
         Box(p, 56).SetText(std::string("1種\0", 5));
     },
     {"建物仕様の「軽い建物」は選択肢にありません", "地盤の「普通」は選択肢にありません",
      "積雪深の「1.0」は選択肢にありません", "地震地域係数の「Z=0.6」は選択肢にありません",
      "グリッドの「@900」は選択肢にありません", "Rt用地盤の「1種\\0」は選択肢にありません"}},
    // The second row of 建物仕様 is read only while it is ticked.
    {"TypedTextInTheUntickedSecondBuildingRow", 2, [](Project& p) { Box(p, 20).SetText("軽い建物"); }, {}},
    {"TypedTextInTheTickedSecondBuildingRow", 2,
     [](Project& p) {
         Box(p, 20).SetText("軽い建物");
         p.ItemControls.SetCheckBoxState(40, true);
     },
     {"建物仕様の「軽い建物」は選択肢にありません"}},
    // So is a row of 階数: a typed count would leave the count of an earlier store.
    {"TypedStoreyCountInTheUntickedSecondRow", 2, [](Project& p) { Box(p, 2).SetText("3階建"); }, {}},
    {"TypedStoreyCountInTheTickedSecondRow", 2,
     [](Project& p) {
         Box(p, 2).SetText("3階建");
         p.ItemControls.SetCheckBoxState(3, true);
     },
     {"階数の「3階建」は選択肢にありません"}},
    // The zone's blank item gives no zone factor.
    {"BlankZone", 2, [](Project& p) { Box(p, 36).SelectItem(4); }, {"地震地域係数の入力がありません"}},
    {"CountsTwoStoreys", 2,
     [](Project& p) {
         for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) p.WallLists[sd].Count = 0;
         for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec})
             for (StoreyNo st : {ST_1F, ST_2F}) RectsOf(p, layer, st).Count = 0;
     },
     {"２階X方向壁の入力が不十分です", "２階Y方向壁の入力が不十分です", "１階X方向壁の入力が不十分です",
      "１階Y方向壁の入力が不十分です", "２階必要耐力面積矩形の入力が不十分です",
      "１階必要耐力面積矩形の入力が不十分です", "２階重心矩形の入力が不十分です", "１階重心矩形の入力が不十分です",
      "屋根床倍率矩形の入力が不十分です", "２階床倍率矩形の入力が不十分です"}},
    {"CountsOneStorey", 1,
     [](Project& p) {
         for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) p.WallLists[sd].Count = 0;
         for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec})
             for (StoreyNo st : {ST_1F, ST_2F}) RectsOf(p, layer, st).Count = 0;
     },
     {"１階X方向壁の入力が不十分です", "１階Y方向壁の入力が不十分です", "１階必要耐力面積矩形の入力が不十分です",
      "１階重心矩形の入力が不十分です", "屋根床倍率矩形の入力が不十分です"}},
    {"ColumnAtOneEndOnly", 2,
     [](Project& p) { AddRow(p, SD_2F_X, 162, 1152)[WallRow::ColumnEndMark] = "0.5"; },
     {"2階　Y3.0通 X2.5を始点とするX方向壁・窓と柱が不一致です！"}},
    {"SecondStoreyRowsAreNotReadForOneStorey", 1,
     [](Project& p) { AddRow(p, SD_2F_X, 162, 1152)[WallRow::ColumnEndMark] = "0.5"; }, {}},
    {"FullOpeningHasNoSpecification", 2,
     [](Project& p) {
         WallRow& r = AddRow(p, SD_1F_X, 72, 1260, "外全");
         r[WallRow::ExteriorSpecMark] = "0";
         r[WallRow::PartitionSpecMark] = "0";
     },
     {}},
    {"SpecificationsByKind", 2,
     [](Project& p) {
         AddRow(p, SD_1F_Y, 360, 1152, "外マド")[WallRow::ExteriorSpecMark] = "0";
         WallRow& partition = AddRow(p, SD_1F_Y, 360, 1116, "間戸");
         partition[WallRow::PartitionSpecMark] = "2";
         partition[WallRow::ExteriorSpecMark] = "0";  // not an exterior row
     },
     {"1階　X8.0通 Y3.0を始点とするY方向外周壁・窓の仕様入力忘れ！",
      "1階　X8.0通 Y4.0を始点とするY方向間仕切壁・窓とその仕様が不一致です！"}},
    {"ClayWallSeparatorByStorey", 2,
     [](Project& p) {
         AddRow(p, SD_2F_X, 90, 1242)[WallRow::ClayWallMark] = "2";
         AddRow(p, SD_1F_X, 90, 1242)[WallRow::ClayWallMark] = "2";
     },
     {"2階　Y0.5通 X0.5を始点とするX方向壁と土壁入力が不一致です！",
      "1階　Y0.5通- X0.5を始点とするX方向壁と土壁入力が不一致です！"}},
    {"FamiliesInOrderXBeforeY", 2,
     [](Project& p) {
         for (StoreyDir sd : {SD_1F_X, SD_1F_Y}) {
             WallRow& r = AddRow(p, sd, 72, 1260, "外戸");
             for (int cell : {WallRow::ColumnEndMark, WallRow::ExteriorSpecMark, WallRow::BraceMark,
                              WallRow::ClayWallMark, WallRow::FoundationMark})
                 r[cell] = "2";
         }
         p.WallRows_1F_Y[1][WallRow::FoundationMark] = "0";
         p.WallRows_1F_X[1][WallRow::BraceMark] = "0";  // no brace is no fault
     },
     {"1階　Y0.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！",
      "1階　X0.0通 Y0.0を始点とするY方向壁・窓と柱が不一致です！",
      "1階　Y0.0通 X0.0を始点とするX方向外周壁・窓とその仕様が不一致です！",
      "1階　X0.0通 Y0.0を始点とするY方向外周壁・窓とその仕様が不一致です！",
      "1階　X0.0通 Y0.0を始点とするY方向壁と筋カイ入力が不一致です！",
      "1階　Y0.0通- X0.0を始点とするX方向壁と土壁入力が不一致です！",
      "1階　X0.0通- Y0.0を始点とするY方向壁と土壁入力が不一致です！",
      "1階　Y0.0通 X0.0を始点とするX方向壁と基礎入力が不一致です！",
      "1階　X0.0通 Y0.0を始点とするY方向壁に基礎入力忘れ！"}},
    {"FoundationLinesAndIdeographicSpace", 2,
     [](Project& p) {
         AddRow(p, SD_1F_X, 108, 1224, "外マド")[WallRow::FoundationMark] = "0";
         AddRow(p, SD_1F_Y, 108, 1224)[WallRow::FoundationMark] = "2";
         AddRow(p, SD_2F_X, 108, 1224)[WallRow::FoundationMark] = "0";  // no foundations upstairs
     },
     {"1階　Y1.0通 X1.0を始点とするX方向壁に基礎入力忘れ！",
      "1階　X1.0通 Y1.0を始点とする　Y方向壁と基礎入力が不一致です！"}},
    {"SecondStoreyBeforeFirst", 2,
     [](Project& p) {
         AddRow(p, SD_1F_X, 72, 1260)[WallRow::ColumnEndMark] = "0";
         AddRow(p, SD_2F_Y, 72, 1260)[WallRow::BraceMark] = "2";
     },
     {"2階　X0.0通 Y0.0を始点とするY方向壁と筋カイ入力が不一致です！",
      "1階　Y0.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！"}},
    {"OneRectangleNeverReported", 2,
     [](Project& p) { SetRects(RectsOf(p, RL_FloorSpec, ST_1F), {{504, 504, 576, 432, 1, 12}}); }, {}},
    {"TwoApartRectanglesBothReported", 2,
     [](Project& p) { SetRects(RectsOf(p, RL_FloorSpec, ST_1F), {{72, 1260, 144, 1188, 1, 12}, {504, 504, 576, 432, 1, 12}}); },
     {"1階床倍率矩形 X0,Y0-X2,Y2が他の矩形と隣接していません",
      "1階床倍率矩形 X12,Y21-X14,Y23が他の矩形と隣接していません"}},
    {"TallerNeighbourTouches", 2,
     [](Project& p) { SetRects(RectsOf(p, RL_FloorSpec, ST_1F), {{72, 1188, 144, 1152, 1, 12}, {144, 1260, 216, 1080, 1, 12}}); }, {}},
    {"CornerOnCorner", 2,
     [](Project& p) { SetRects(RectsOf(p, RL_FloorSpec, ST_2F), {{72, 1260, 144, 1188, 8, 12}, {144, 1188, 216, 1116, 8, 12}}); }, {}},
    {"TwoGroupsAndALoneRectangle", 2,
     [](Project& p) {
         SetRects(RectsOf(p, RL_FloorSpec, ST_2F), {{504, 504, 576, 432, 8, 12},  // alone, listed first
                                        {72, 1260, 144, 1188, 8, 12},
                                        {720, 1260, 792, 1188, 8, 12},
                                        {144, 1260, 216, 1188, 8, 12},
                                        {720, 1188, 792, 1116, 8, 12},
                                        {90, 900, 126, 864, 8, 12}});  // alone, half-module corner
     },
     {"2階床倍率矩形 X12,Y21-X14,Y23が他の矩形と隣接していません",
      "2階床倍率矩形 X0.5,Y10-X1.5,Y11が他の矩形と隣接していません"}},
    // The second storey's rectangles are roofs: a floor specification or no
    // specification has no magnification there; a one-storey house is not asked.
    {"FloorSpecificationOnSecondStorey", 2,
     [](Project& p) {
         SetRects(RectsOf(p, RL_FloorSpec, ST_2F), {{72, 1260, 144, 1188, 5, 12}, {144, 1260, 216, 1188, 11, 21},
                                        {216, 1260, 288, 1188, 0, 12}});
     },
     {"2階床倍率矩形 X0,Y0-X2,Y2の仕様に2階の床倍率がありません",
      "2階床倍率矩形 X4,Y0-X6,Y2の仕様に2階の床倍率がありません"}},
    // A code outside the tables on the first storey (the editor never stores one).
    {"FirstStoreyCodesWithoutMagnification", 1,
     [](Project& p) {
         SetRects(RectsOf(p, RL_FloorSpec, ST_1F), {{72, 1260, 144, 1188, 1, 0}, {144, 1260, 216, 1188, 12, 12},
                                        {216, 1260, 288, 1188, 7, 21}});
     },
     {"1階床倍率矩形 X0,Y0-X2,Y2の仕様に1階の床倍率がありません",
      "1階床倍率矩形 X2,Y0-X4,Y2の仕様に1階の床倍率がありません"}},
    {"FloorSpecificationOnSecondStoreyOfOneStoreyHouse", 1,
     [](Project& p) { SetRects(RectsOf(p, RL_FloorSpec, ST_2F), {{72, 1260, 144, 1188, 5, 12}}); }, {}},
    // A count that is there but no whole number is not called missing.
    {"PlanningCountThatIsNoNumber", 2, [](Project& p) { p.GeneralItemTexts[0] = "1a"; },
     {"計画回数は0以上の整数で入力します"}},
    {"PlanningCountWithDecimals", 2, [](Project& p) { p.GeneralItemTexts[0] = "1.5"; },
     {"計画回数は0以上の整数で入力します"}},
    {"PlanningCountBelow0", 2, [](Project& p) { p.GeneralItemTexts[0] = "-2"; },
     {"計画回数は0以上の整数で入力します"}},
    {"PlanningCountEmpty", 2, [](Project& p) { p.GeneralItemTexts[0] = "-1"; }, {"計画回数の入力がありません"}},
    {"SecondStoreyRectanglesOfOneStoreyHouse", 1,
     [](Project& p) { SetRects(RectsOf(p, RL_FloorSpec, ST_2F), {{72, 1260, 144, 1188}, {504, 504, 576, 432}}); },
     {"2階床倍率矩形 X0,Y0-X2,Y2が他の矩形と隣接していません",
      "2階床倍率矩形 X12,Y21-X14,Y23が他の矩形と隣接していません"}},
    {"OtherStoreyCountIsNamedAndEndsAfterCounts", 2,
     [](Project& p) {
         p.StoreyCount = 3;
         AddRow(p, SD_1F_X, 72, 1260)[WallRow::ColumnEndMark] = "0";
         Box(p, 38).SetText("");
         SetRects(RectsOf(p, RL_FloorSpec, ST_1F), {{72, 1260, 144, 1188}, {504, 504, 576, 432}});
     },
     {"階数の「3」は平屋でも2階建でもありません", "最高の高さの入力がありません"}},
};

class Completeness : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Completeness, GivesTheFaultLinesInOrder) {
    const CheckCase& c = GetParam();
    auto p = CompleteProject(c.storeys);
    c.change(*p);
    TakeTypedItems(*p);  // as the store before every check
    p->InputErrorFlag = true;  // from an earlier run
    Lines memo = {kEarlierLine};
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, AfterEarlierLine(c.expected));
    EXPECT_EQ(p->InputErrorFlag, !c.expected.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, Completeness, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Completeness, DoesNothingUnlessRequested) {
    auto p = CompleteProject(2);
    p->InputCheckRequested = false;
    p->StoreyCount = 0;
    p->InputErrorFlag = true;
    Box(*p, 57).SelectItem(3);
    const auto texts = p->GeneralItemTexts;
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_TRUE(memo.empty());
    EXPECT_TRUE(p->InputErrorFlag);
    EXPECT_EQ(p->GeneralItemTexts, texts);
}

// The check reads the part weights as the window shows them when it runs
// (the items are taken before every check); the slots, which the store
// writes, stay as they are.
TEST(Completeness, ReadsThePartWeightsAndWritesNoSlot) {
    auto p = CompleteProject(2);
    Box(*p, 57).SelectItem(3);
    Box(*p, 58).SelectItem(0);  // the blank item
    Box(*p, 63).SetText("0.75");
    TakeTypedItems(*p);
    const auto texts = p->GeneralItemTexts;
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, (Lines{"2階の外壁部位自重の入力がありません"}));
    EXPECT_EQ(p->GeneralItemTexts, texts);
    // A change in the window is seen by the next check.
    Box(*p, 57).SelectItem(0);
    TakeTypedItems(*p);  // as before every check
    memo.clear();
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, (Lines{"2階の屋根部位自重の入力がありません", "2階の外壁部位自重の入力がありません"}));
    EXPECT_EQ(p->GeneralItemTexts, texts);
}

TEST(Completeness, RowCountBeyondTheTableIsHarmless) {
    auto p = CompleteProject(2);
    p->WallRowCount_1F_Y = 100000;
    Lines memo;
    EXPECT_NO_THROW(CheckInputCompleteness(*p, memo));
}

// A reinforcement plan turned into a diagnosis of the present state (計画回数
// 0) keeps its 補強後 ticks: each height the house has and a calculation
// reads whose row is ticked 補強後 only is named for the present state, which
// no row gives; the sill height (土台天) is read by none.
struct PresentStateHeightCase {
    int storeys;
    int box;           // the first row's combo box of the item
    const char* line;  // none for the sill height
};
void PrintTo(const PresentStateHeightCase& c, std::ostream* os) { *os << c.storeys << "F box " << c.box; }

class PresentStateHeights : public ::testing::TestWithParam<PresentStateHeightCase> {};

TEST_P(PresentStateHeights, ATickLeftInTheReinforcedColumnIsNamed) {
    const PresentStateHeightCase& c = GetParam();
    auto p = CompleteProject(c.storeys);
    p->GeneralItemTexts[0] = "0";
    p->ReinforcementPlan = false;
    p->ItemControls.SetCheckBoxState(2 * c.box - 3, false);  // 現況
    TakeTypedItems(*p);
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, c.line ? Lines{c.line} : Lines{});
    EXPECT_EQ(p->InputErrorFlag, c.line != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresentStateHeights,
    ::testing::Values(PresentStateHeightCase{2, 38, "最高の高さ（現況）の入力がありません"},
                      PresentStateHeightCase{2, 40, "軒高（現況）の入力がありません"},
                      PresentStateHeightCase{2, 42, "2F階高（現況）の入力がありません"},
                      PresentStateHeightCase{2, 44, "1F階高（現況）の入力がありません"},
                      PresentStateHeightCase{2, 46, nullptr},
                      PresentStateHeightCase{2, 48, "2階妻壁勾配（現況）の入力がありません"},
                      PresentStateHeightCase{2, 50, "2階屋根軒の出（現況）の入力がありません"},
                      PresentStateHeightCase{1, 38, "最高の高さ（現況）の入力がありません"},
                      PresentStateHeightCase{1, 40, "軒高（現況）の入力がありません"},
                      PresentStateHeightCase{1, 44, "1F階高（現況）の入力がありません"},
                      PresentStateHeightCase{1, 46, nullptr},
                      PresentStateHeightCase{1, 52, "１階妻壁勾配（現況）の入力がありません"},
                      PresentStateHeightCase{1, 54, "１階屋根軒の出（現況）の入力がありません"},
                      // A second-storey item of a one-storey house is not read.
                      PresentStateHeightCase{1, 48, nullptr}),
    [](const auto& info) {
        return std::to_string(info.param.storeys) + "StoreysBox" + std::to_string(info.param.box);
    });

// Both states are run where the planning count and the reinforcement flag
// differ: each names what it lacks.
TEST(PresentStateHeights, EachStateRunNamesItsOwnMissingHeights) {
    auto p = CompleteProject(2);
    p->GeneralItemTexts[0] = "0";
    p->ReinforcementPlan = true;
    p->ItemControls.SetCheckBoxState(73, false);  // 最高の高さ: 補強後 only
    p->ItemControls.SetCheckBoxState(78, false);  // 軒高: 現況 only
    TakeTypedItems(*p);
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, (Lines{"最高の高さ（現況）の入力がありません", "軒高（補強後）の入力がありません"}));
}

}  // namespace

namespace {

// 階数, 建物仕様, 地盤, 積雪深 and 地震地域係数 give one value for both
// states: a diagnosis of the present state reads the 現況 column alone, a
// plan the 補強後 column or, where none is ticked there, the 現況 column. A
// state run with no tick to read is named; 建物仕様 without any tick keeps
// its own line.
enum class TickLeft { InReinforcedColumn, Nowhere };
struct OneValueCase {
    const char* name;
    int presentTick;  // the fixture ticks it; its 補強後 tick is the next
    bool plan;
    TickLeft left;
    const char* line;  // none: the state run reads the item
};
void PrintTo(const OneValueCase& c, std::ostream* os) { *os << c.name; }

class OneValueItems : public ::testing::TestWithParam<OneValueCase> {};

TEST_P(OneValueItems, AStateRunWithoutItsTickIsNamed) {
    const OneValueCase& c = GetParam();
    auto p = CompleteProject(2);
    if (!c.plan) {
        p->GeneralItemTexts[0] = "0";
        p->ReinforcementPlan = false;
    }
    p->ItemControls.SetCheckBoxState(c.presentTick, false);
    p->ItemControls.SetCheckBoxState(c.presentTick + 1, c.left == TickLeft::InReinforcedColumn);
    TakeTypedItems(*p);
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, c.line ? Lines{c.line} : Lines{});
}

using L = TickLeft;
INSTANTIATE_TEST_SUITE_P(
    Table, OneValueItems,
    ::testing::Values(
        OneValueCase{"StoreysPresentTickedReinforcedOnly", 1, false, L::InReinforcedColumn, "階数（現況）のチェックがありません"},
        OneValueCase{"StoreysPresentUnticked", 1, false, L::Nowhere, "階数（現況）のチェックがありません"},
        OneValueCase{"StoreysPlanTickedReinforcedOnly", 1, true, L::InReinforcedColumn, nullptr},
        OneValueCase{"StoreysPlanUnticked", 1, true, L::Nowhere, "階数（補強後）のチェックがありません"},
        OneValueCase{"WeightClassPresentTickedReinforcedOnly", 37, false, L::InReinforcedColumn,
                     "建物仕様（現況）のチェックがありません"},
        OneValueCase{"WeightClassPresentUnticked", 37, false, L::Nowhere, "建物仕様の入力がありません"},
        OneValueCase{"WeightClassPlanTickedReinforcedOnly", 37, true, L::InReinforcedColumn, nullptr},
        OneValueCase{"WeightClassPlanUnticked", 37, true, L::Nowhere, "建物仕様の入力がありません"},
        OneValueCase{"GroundPresentTickedReinforcedOnly", 45, false, L::InReinforcedColumn, "地盤（現況）のチェックがありません"},
        OneValueCase{"GroundPresentUnticked", 45, false, L::Nowhere, "地盤（現況）のチェックがありません"},
        OneValueCase{"GroundPlanTickedReinforcedOnly", 45, true, L::InReinforcedColumn, nullptr},
        OneValueCase{"GroundPlanUnticked", 45, true, L::Nowhere, "地盤（補強後）のチェックがありません"},
        OneValueCase{"SnowPresentTickedReinforcedOnly", 69, false, L::InReinforcedColumn, "積雪深（現況）のチェックがありません"},
        OneValueCase{"SnowPlanUnticked", 69, true, L::Nowhere, "積雪深（補強後）のチェックがありません"},
        OneValueCase{"ZonePresentTickedReinforcedOnly", 71, false, L::InReinforcedColumn,
                     "地震地域係数（現況）のチェックがありません"},
        OneValueCase{"ZonePlanUnticked", 71, true, L::Nowhere, "地震地域係数（補強後）のチェックがありません"}),
    [](const auto& info) { return std::string(info.param.name); });

// A ticked row of 階数 left blank gives no storey count.
TEST(OneValueItems, ABlankTickedStoreyRowIsNamed) {
    auto p = CompleteProject(2);
    Box(*p, 1).SetText(" ");
    TakeTypedItems(*p);
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, Lines{"階数の入力がありません"});
}

// A two-storey house reads １階妻壁勾配 where its first storey has a
// lean-to roof (roof rectangles, floor specs 8..11, on the 1F list) or gable
// walls, and １階屋根軒の出 where it has the roof: a diagnosis of the present
// state with these ticked 補強後 only is named for them.
struct LowerRoofCase {
    const char* name;
    bool roof, gableWall;
    int box;  // the first row's combo box of the height
    const char* line;
};
void PrintTo(const LowerRoofCase& c, std::ostream* os) { *os << c.name; }

class LowerRoofHeights : public ::testing::TestWithParam<LowerRoofCase> {};

TEST_P(LowerRoofHeights, AreNamedWhereThePlanReadsThem) {
    const LowerRoofCase& c = GetParam();
    auto p = CompleteProject(2);
    p->GeneralItemTexts[0] = "0";
    p->ReinforcementPlan = false;
    p->ItemControls.SetCheckBoxState(2 * c.box - 3, false);  // 現況
    if (c.roof) {
        RectList& specs = RectsOf(*p, RL_FloorSpec, ST_1F);
        specs[2] = {kPlanMinX + 4 * kPlanGrid, kPlanMaxY, kPlanMinX + 6 * kPlanGrid, kPlanMaxY - 3 * kPlanGrid, 8, 12, 0};
        specs.Count = 2;
    }
    if (c.gableWall) {
        SegmentList50& gables = p->GableWallLists[SD_1F_X];
        gables[1] = {kPlanMinX, kPlanMaxY, kPlanMinX + 4 * kPlanGrid, kPlanMaxY, 1, 0, 0};
        gables.Count = 1;
    }
    TakeTypedItems(*p);
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, c.line ? Lines{c.line} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, LowerRoofHeights,
    ::testing::Values(LowerRoofCase{"SlopeUnderARoof", true, false, 52, "１階妻壁勾配（現況）の入力がありません"},
                      LowerRoofCase{"OverhangOfARoof", true, false, 54, "１階屋根軒の出（現況）の入力がありません"},
                      LowerRoofCase{"SlopeOfGableWalls", false, true, 52, "１階妻壁勾配（現況）の入力がありません"},
                      LowerRoofCase{"NoOverhangWithoutARoof", false, true, 54, nullptr},
                      LowerRoofCase{"NoSlopeWithoutALeanTo", false, false, 52, nullptr},
                      LowerRoofCase{"NoOverhangWithoutALeanTo", false, false, 54, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A two-storey house reads the 1階屋根 weight exactly where its first storey
// has roof rectangles (floor specs 8..11, the lean-to): there an empty, blank
// or zero weight is named as for a one-storey house, in the order the check
// examines the weights (the 2F ones, the lean-to's, the 1F walls).
struct LowerRoofWeightCase {
    const char* name;
    int storeys;
    int roofSpec;  // of a second 1F floor-spec rectangle; 0: none
    std::function<void(ComboState&)> weight;
    Lines expected;
};
void PrintTo(const LowerRoofWeightCase& c, std::ostream* os) { *os << c.name; }

class LowerRoofWeight : public ::testing::TestWithParam<LowerRoofWeightCase> {};

TEST_P(LowerRoofWeight, IsNamedWhereARunReadsIt) {
    const LowerRoofWeightCase& c = GetParam();
    auto p = CompleteProject(c.storeys);
    if (c.roofSpec != 0) {
        RectList& specs = RectsOf(*p, RL_FloorSpec, ST_1F);
        specs[2] = {kPlanMinX + 4 * kPlanGrid, kPlanMaxY, kPlanMinX + 6 * kPlanGrid, kPlanMaxY - 3 * kPlanGrid,
                    c.roofSpec, 12, 0};
        specs.Count = 2;
    }
    c.weight(Box(*p, 61));
    TakeTypedItems(*p);
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, c.expected);
}

const char* const kLowerRoofLine = "1階の屋根部位自重の入力がありません";
const auto kEmpty = [](ComboState& box) { box.SetText(""); };
const auto kZero = [](ComboState& box) { box.SetText("0"); };
const auto kFullWidthBlank = [](ComboState& box) { box.SetText("　"); };
const auto kBlankItem = [](ComboState& box) { box.SelectItem(0); };
const auto kNoItem = [](ComboState& box) { box.SelectItem(-1); };
const auto kItem = [](int item) { return [item](ComboState& box) { box.SelectItem(item); }; };

INSTANTIATE_TEST_SUITE_P(
    Table, LowerRoofWeight,
    ::testing::Values(
        LowerRoofWeightCase{"LeanToEmpty", 2, 8, kEmpty, {kLowerRoofLine}},
        LowerRoofWeightCase{"LeanToZero", 2, 8, kZero, {kLowerRoofLine}},
        LowerRoofWeightCase{"LeanToFullWidthBlank", 2, 8, kFullWidthBlank, {kLowerRoofLine}},
        LowerRoofWeightCase{"LeanToBlankItem", 2, 9, kBlankItem, {kLowerRoofLine}},
        LowerRoofWeightCase{"LeanToNoItem", 2, 11, kNoItem, {kLowerRoofLine}},
        LowerRoofWeightCase{"LeanToItem1", 2, 8, kItem(1), {}},
        LowerRoofWeightCase{"LeanToItem2", 2, 10, kItem(2), {}},
        LowerRoofWeightCase{"LeanToItem3", 2, 11, kItem(3), {}},
        LowerRoofWeightCase{"LeanToTyped", 2, 8, [](ComboState& box) { box.SetText("0.82"); }, {}},
        // Named once, as what it is.
        LowerRoofWeightCase{"LeanToNoNumber", 2, 8, [](ComboState& box) { box.SetText("x"); },
                            {"1階屋根の「x」は数値ではありません"}},
        // Floor specs 1..7 on the 1F list are floors, not roofs.
        LowerRoofWeightCase{"FloorSpec7IsNoLeanTo", 2, 7, kEmpty, {}},
        LowerRoofWeightCase{"NoLeanToEmpty", 2, 0, kEmpty, {}},
        LowerRoofWeightCase{"NoLeanToZero", 2, 0, kZero, {}},
        LowerRoofWeightCase{"NoLeanToBlankItem", 2, 0, kBlankItem, {}},
        LowerRoofWeightCase{"NoLeanToNoNumber", 2, 0, [](ComboState& box) { box.SetText("x"); },
                            {"1階屋根の「x」は数値ではありません"}},
        LowerRoofWeightCase{"OneStoreyEmpty", 1, 0, kEmpty, {kLowerRoofLine}},
        LowerRoofWeightCase{"OneStoreyZero", 1, 8, kZero, {kLowerRoofLine}},
        LowerRoofWeightCase{"OneStoreyBlankItem", 1, 8, kBlankItem, {kLowerRoofLine}},
        LowerRoofWeightCase{"OneStoreyItem3", 1, 8, kItem(3), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LowerRoofWeight, ComesAfterTheUpperWeightsAndBeforeTheFirstStoreyWalls) {
    auto p = CompleteProject(2);
    RectList& specs = RectsOf(*p, RL_FloorSpec, ST_1F);
    specs[1].spec = 8;  // the only 1F rectangle, a roof
    for (int box : {60, 61, 62}) Box(*p, box).SetText("");
    TakeTypedItems(*p);
    Lines memo;
    CheckInputCompleteness(*p, memo);
    EXPECT_EQ(memo, (Lines{"2階床の部位自重の入力がありません", kLowerRoofLine, "1階の外壁部位自重の入力がありません"}));
}

}  // namespace
