#include <gtest/gtest.h>

#include "general_items_fixture.h"
#include "platform/messages.h"
#include "platform/numbers.h"

namespace {

TEST(StoreGeneralItems, LeavingTheWindowGivesTheModelValues) {
    auto p = NewGeneralItemsProject();
    GeneralItemsModel& m = p->ItemControls;
    UserSelectComboItem(*p, 19, 1);  // 重い建物
    SetCheckBox(*p, 1, true);        // 2階建 (row 1 default)
    SetCheckBox(*p, 37, true);
    m.ComboBox(35).SelectItem(6);  // 1.5m
    SetCheckBox(*p, 69, true);
    UserSelectComboItem(*p, 37, 2);  // @985
    ScopedRecordingMessages messages;
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->StoreyCount, 2);
    EXPECT_EQ(p->Items.buildingWeightClass, 2);
    EXPECT_EQ(p->Items.snowLoadAddition, 0.39L);
    EXPECT_EQ(p->Items.snowDepth, 150);
    EXPECT_EQ(p->Items.gridModule, 985);
    EXPECT_EQ(p->Items.soilClass, 1);  // from the box, which shows 1種 after a reset
    for (int n = 57; n <= 63; ++n) {
        static const char* preset[] = {"0.95", "1.00", "0.95", "0.60", "0.95", "1.00", "0.35"};
        EXPECT_EQ(m.ComboBox(n).Text(), preset[n - 57]);
    }
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(p->GeneralItemTexts[132], "2");
    EXPECT_EQ(p->GeneralItemTexts[137], "2");
    EXPECT_EQ(p->GeneralItemTexts[130], "1.5m");
    EXPECT_EQ(p->GeneralItemTexts[57 + 69], "1");
    EXPECT_EQ(p->GeneralItemTexts[213], "2");  // item numbers of the stored weights
    EXPECT_EQ(p->GeneralItemTexts[216], "1");
    EXPECT_EQ(p->GeneralItemTexts[244], "5.07");
    EXPECT_EQ(p->GeneralItemTexts[349], "0");
}

// 階数 and 建物仕様 give one value for both states: a diagnosis of the
// present state reads the 現況 column alone, a plan the 補強後 column or,
// where none is ticked there, the 現況 column; row 2 over row 1. Row 1
// 軽い建物 ticked 現況 and row 2 非常に重い建物 ticked 補強後: the diagnosis
// computes with 軽い (1), the plan with 非常に重い (3). Without a tick 建物仕様
// has no class (0), as in a new project, and 階数 the count as it stands;
// the check names either.
struct OneValueCase {
    const char* name;
    bool storeys;                                    // 階数, else 建物仕様
    std::vector<std::pair<int, int>> ticksAndItems;  // tick (1..4 of the item), item of its row's box
    int present, plan;                               // the value taken in either state
};

TEST(StoreGeneralItems, OneValueOfTheStateRun) {
    const OneValueCase cases[] = {
        {"storeys: the present state reads 現況 alone", true, {{2, 1}, {3, 0}}, 1, 2},
        {"storeys: row 2 wins", true, {{1, 0}, {3, 1}}, 2, 2},
        {"storeys: a plan reads 補強後 first", true, {{3, 1}, {2, 0}}, 2, 1},
        {"storeys: a plan reads 現況 where 補強後 has no tick", true, {{1, 0}}, 1, 1},
        {"storeys: no tick", true, {}, 2, 2},
        {"weight class: columns differ", false, {{1, 0}, {4, 2}}, 1, 3},
        {"weight class: row 2 wins within 現況", false, {{1, 2}, {3, 0}}, 1, 1},
        {"weight class: no tick", false, {}, 0, 0},
    };
    for (const OneValueCase& c : cases)
        for (const char* count : {"0", "1"}) {
            SCOPED_TRACE(std::string(c.name) + ", 計画回数 " + count);
            auto p = NewGeneralItemsProject();
            SetEditText(*p, kPlanningCountEdit, count);
            const int firstBox = c.storeys ? 1 : 19, firstTick = c.storeys ? 1 : 37;
            for (auto [tick, item] : c.ticksAndItems) {
                p->ItemControls.ComboBox(firstBox + (tick - 1) / 2).SelectItem(item);
                p->ItemControls.SetCheckBoxState(firstTick + tick - 1, true);
            }
            p->ItemControls.ComboBox(61).SetText("0.95");
            ASSERT_TRUE(StoreGeneralItems(*p));
            const int expected = count == std::string("0") ? c.present : c.plan;
            EXPECT_EQ(c.storeys ? p->StoreyCount : p->Items.buildingWeightClass, expected);
            if (c.storeys) EXPECT_EQ(p->GeneralItemTexts[132], std::to_string(expected));
        }
}

TEST(StoreGeneralItems, HeightsPerState) {
    auto p = NewGeneralItemsProject();
    GeneralItemsModel& m = p->ItemControls;
    m.ComboBox(38).SetText("6.6");
    m.ComboBox(39).SetText("7.0");
    SetCheckBox(*p, 73, true);
    SetCheckBox(*p, 75, true);
    m.ComboBox(48).SetText("4.5");
    SetCheckBox(*p, 96, true);  // 2階妻壁勾配 row 2 補強後
    m.ComboBox(55).SetText("0.45");
    SetCheckBox(*p, 107, true);
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->Items.presentHeights.max, StrToFloat("7.0"));
    EXPECT_EQ(p->Items.reinforcedHeights.max, 0);
    EXPECT_EQ(p->Items.reinforcedHeights.gableSlope2F, StrToFloat("2.0"));
    EXPECT_EQ(p->Items.presentHeights.gableSlope2F, 0);
    EXPECT_EQ(p->Items.presentHeights.eaveOverhang1F, StrToFloat("0.45"));
}

TEST(StoreGeneralItems, SingleRowItemsOfTheStateRunAndNothingKept) {
    auto p = NewGeneralItemsProject();
    GeneralItemsModel& m = p->ItemControls;
    SetEditText(*p, kPlanningCountEdit, "1");  // a plan: 補強後 ticks are read
    m.ComboBox(23).SelectItem(2);
    SetCheckBox(*p, 46, true);
    m.ComboBox(36).SelectItem(2);
    SetCheckBox(*p, 71, true);
    m.ComboBox(35).SelectItem(1);
    SetCheckBox(*p, 70, true);
    m.ComboBox(56).SelectItem(1);
    m.ComboBox(54).SetText("0.45");
    SetCheckBox(*p, 106, true);  // １階屋根軒の出 補強後
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->Items.groundFactorCg, 1.5L);
    EXPECT_EQ(p->Items.zoneFactorZ, 0.8L);
    EXPECT_EQ(p->Items.snowLoadAddition, 0.26L);
    EXPECT_EQ(p->Items.snowDepth, 100);
    EXPECT_EQ(p->Items.soilClass, 2);
    EXPECT_EQ(p->Items.reinforcedHeights.eaveOverhang1F, StrToFloat("0.45"));
    // Unticked, or read by no state run (a diagnosis reads no 補強後 tick):
    // the values of a new project, as opening the project saved then gives.
    SetCheckBox(*p, 70, false);
    SetCheckBox(*p, 106, false);
    m.ComboBox(36).SelectItem(4);  // blank: matches no zone
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->Items.snowDepth, 0);
    EXPECT_EQ(p->Items.snowLoadAddition, 0);
    EXPECT_EQ(p->Items.zoneFactorZ, 1.0L);
    EXPECT_EQ(p->Items.reinforcedHeights.eaveOverhang1F, 0);
    EXPECT_EQ(p->Items.groundFactorCg, 1.5L);
    SetEditText(*p, kPlanningCountEdit, "0");
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->Items.groundFactorCg, 1.0L);
}

// 0.26 per metre of snow, to two decimals (worked by hand: 1.1 m gives 0.286).
TEST(StoreGeneralItems, SnowTable) {
    const struct {
        const char* text;
        const char* addition;
        int depth;
    } rows[] = {
        {"一般地", "0", 0},     {"1.0m", "0.26", 100}, {"1.1m", "0.29", 110}, {"1.2m", "0.31", 120},
        {"1.3m", "0.34", 130}, {"1.4m", "0.36", 140}, {"1.5m", "0.39", 150}, {"1.6m", "0.42", 160},
        {"1.7m", "0.44", 170}, {"1.8m", "0.47", 180}, {"1.9m", "0.49", 190},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        auto p = NewGeneralItemsProject();
        p->Items.snowDepth = -1;
        p->ItemControls.ComboBox(35).SetText(row.text);
        SetCheckBox(*p, 69, true);
        ASSERT_TRUE(StoreGeneralItems(*p));
        EXPECT_EQ(p->Items.snowLoadAddition, StrToFloat(row.addition));
        EXPECT_EQ(p->Items.snowDepth, row.depth);
    }
}

TEST(StoreGeneralItems, SlotRulesOfTheTransfer) {
    auto p = NewGeneralItemsProject();
    SetEditText(*p, 1, "");
    SetMemoLines(*p, {"a", "", "c"});
    p->GeneralItemTexts[133] = "kept";
    ASSERT_TRUE(StoreGeneralItems(*p));
    const auto& t = p->GeneralItemTexts;
    EXPECT_EQ(t[0], "-1");
    EXPECT_EQ(t[1], "0");
    EXPECT_EQ((std::vector<std::string>(t.begin() + 4, t.begin() + 12)),
              (std::vector<std::string>{"a", "", "c", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(t[133], "kept");
}

TEST(StoreGeneralItems, EmptyPartWeightStopsWithItsMessageOnly) {
    auto p = NewGeneralItemsProject();
    GeneralItemsModel& m = p->ItemControls;
    m.ComboBox(60).SelectItem(0);
    SetCheckBox(*p, 1, true);
    m.ComboBox(1).SelectItem(0);  // the form now shows one storey ...
    m.ComboBox(61).SelectItem(0);  // ... whose roof weight is empty
    m.ComboBox(37).SelectItem(3);
    const auto textsBefore = p->GeneralItemTexts;
    ScopedRecordingMessages messages;
    EXPECT_FALSE(StoreGeneralItems(*p));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"1階の屋根部位自重の入力がありません"});
    EXPECT_EQ(p->GeneralItemTexts, textsBefore);
    EXPECT_EQ(p->StoreyCount, 2);
    EXPECT_EQ(p->Items.gridModule, 910);
}

TEST(StoreGeneralItems, TwoStoreyEmptyFloorWeight) {
    auto p = NewGeneralItemsProject();
    p->ItemControls.ComboBox(60).SelectItem(0);
    ScopedRecordingMessages messages;
    EXPECT_FALSE(StoreGeneralItems(*p));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"2階床の部位自重の入力がありません"});
}

// Blanks show nothing: the box is named as an empty one, not quoted.
TEST(StoreGeneralItems, BlankPartWeightIsAnEmptyOne) {
    for (const char* blank : {" ", "\u3000", " \u3000 "}) {
        auto p = NewGeneralItemsProject();
        p->ItemControls.ComboBox(60).SetText(blank);
        ScopedRecordingMessages messages;
        EXPECT_FALSE(StoreGeneralItems(*p));
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"2階床の部位自重の入力がありません"}) << blank;
    }
}

TEST(StoreGeneralItems, ZeroWeightIsReportedAndTaken) {
    auto p = NewGeneralItemsProject();
    SetCheckBox(*p, 1, true);
    p->ItemControls.ComboBox(1).SelectItem(0);
    p->ItemControls.ComboBox(61).SetText("0");
    p->GeneralItemTexts[217] = "old";
    ScopedRecordingMessages messages;
    EXPECT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"1階の屋根部位自重の入力がありません"});
    EXPECT_EQ(p->StoreyCount, 1);
    EXPECT_EQ(p->GeneralItemTexts[132], "1");
    EXPECT_EQ(p->GeneralItemTexts[217], "old");  // a typed weight is not an item number
}

// A text that is no number stops the transfer with one message naming the
// item, says where it is and changes nothing.
struct UnreadableCase {
    const char* name;
    void (*enter)(Project&);
    const char* message;
    int comboBox, gridCol, gridRow;
    int edit = 0;
};

const UnreadableCase kUnreadableCases[] = {
    {"TickedHeightBlank",
     [](Project& p) {
         p.ItemControls.ComboBox(46).SelectItem(8);  // " "
         SetCheckBox(p, 89, true);
     },
     "土台天（現況）の「\\x20」は数値ではありません", 46, 0, 0},
    {"SecondRowReinforcedHeight",
     [](Project& p) {
         p.ItemControls.ComboBox(39).SetText("7,0");
         SetCheckBox(p, 76, true);
     },
     "最高の高さ（補強後）の「7,0」は数値ではありません", 39, 0, 0},
    {"PartWeight", [](Project& p) { p.ItemControls.ComboBox(62).SetText("abc"); }, "1階外壁の「abc」は数値ではありません", 62, 0,
     0},
    {"UserElementCell", [](Project& p) { p.ItemControls.UserElementGrid.Cells(3, 2) = "1..2"; },
     "U-2（1/60）の「1..2」は数値ではありません", 0, 3, 2},
    {"EmptyDamperCell", [](Project& p) { p.ItemControls.UserElementGrid.Cells(5, 10) = ""; },
     "D1 ルクダン(K型Br)（1/15）の「」は数値ではありません", 0, 5, 10},
    // The text is quoted visibly, so a NUL does not cut the message.
    {"PartWeightWithANul", [](Project& p) { p.ItemControls.ComboBox(62).SetText(std::string("1.2\0abc", 7)); },
     "1階外壁の「1.2\\0abc」は数値ではありません", 62, 0, 0},
    // Saved, it would reopen as a diagnosis of the present state.
    {"PlanningCountOfLetters", [](Project& p) { p.ItemControls.Edit(1) = "abc"; },
     "計画回数の「abc」は0以上の整数ではありません", 0, 0, 0, 1},
    {"PlanningCountWithDecimals", [](Project& p) { p.ItemControls.Edit(1) = "1.5"; },
     "計画回数の「1.5」は0以上の整数ではありません", 0, 0, 0, 1},
    {"NegativePlanningCount", [](Project& p) { p.ItemControls.Edit(1) = "-1"; },
     "計画回数の「-1」は0以上の整数ではありません", 0, 0, 0, 1},
};

TEST(StoreGeneralItems, UnreadableValuesChangeNothing) {
    for (const UnreadableCase& c : kUnreadableCases) {
        SCOPED_TRACE(c.name);
        auto p = NewGeneralItemsProject();
        GeneralItemsModel& m = p->ItemControls;
        m.ComboBox(35).SelectItem(6);
        SetCheckBox(*p, 69, true);
        SetCheckBox(*p, 1, true);
        m.ComboBox(1).SelectItem(0);  // 平屋, not taken either
        c.enter(*p);
        const auto textsBefore = p->GeneralItemTexts;
        ScopedRecordingMessages messages;
        const TransferResult result = StoreGeneralItems(*p);
        EXPECT_FALSE(result.taken);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(result.comboBox, c.comboBox);
        EXPECT_EQ(result.gridCol, c.gridCol);
        EXPECT_EQ(result.gridRow, c.gridRow);
        EXPECT_EQ(result.edit, c.edit);
        EXPECT_EQ(p->GeneralItemTexts, textsBefore);
        EXPECT_EQ(p->Items.snowDepth, 0);
        EXPECT_EQ(p->StoreyCount, 2);
    }
}

// An empty count is stored as none; the input check asks for it.
TEST(StoreGeneralItems, PlanningCountsThatAreTaken) {
    for (const char* count : {"", "0", "12"}) {
        auto p = NewGeneralItemsProject();
        p->ItemControls.Edit(1) = count;
        ScopedRecordingMessages messages;
        EXPECT_TRUE(StoreGeneralItems(*p)) << count;
        EXPECT_TRUE(messages.Texts().empty()) << count;
    }
}

TEST(StoreGeneralItems, TextsNobodyReadsAsNumbersAreTaken) {
    auto p = NewGeneralItemsProject();
    p->ItemControls.ComboBox(38).SetText("abc");  // an unticked height
    p->ItemControls.UserElementGrid.Cells(6, 3) = "x";  // the column without an angle
    ScopedRecordingMessages messages;
    EXPECT_TRUE(StoreGeneralItems(*p));
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(p->GeneralItemTexts[219 + 15 * 5 + 3], "x");
}

}  // namespace
