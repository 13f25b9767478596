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

struct StoreyCase {
    const char* name;
    std::vector<std::pair<int, int>> ticksAndItems;  // tick, item of its box
    int storeys;
};

TEST(StoreGeneralItems, StoreyTickOrder) {
    const StoreyCase cases[] = {
        {"reinforced wins", {{2, 1}, {3, 0}}, 2},
        {"row 2 wins", {{1, 0}, {3, 1}}, 2},
        {"reinforced row 1 over present row 2", {{3, 1}, {2, 0}}, 1},
        {"no tick keeps", {}, 2},
    };
    for (const StoreyCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = NewGeneralItemsProject();
        for (auto [tick, item] : c.ticksAndItems) {
            p->ItemControls.ComboBox(tick <= 2 ? 1 : 2).SelectItem(item);
            SetCheckBox(*p, tick, true);
        }
        if (c.storeys == 1) p->ItemControls.ComboBox(61).SetText("0.95");
        ASSERT_TRUE(StoreGeneralItems(*p));
        EXPECT_EQ(p->StoreyCount, c.storeys);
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

TEST(StoreGeneralItems, SingleRowItemsAndUntickedKeep) {
    auto p = NewGeneralItemsProject();
    GeneralItemsModel& m = p->ItemControls;
    m.ComboBox(23).SelectItem(2);
    SetCheckBox(*p, 46, true);
    m.ComboBox(36).SelectItem(2);
    SetCheckBox(*p, 71, true);
    m.ComboBox(35).SelectItem(1);
    SetCheckBox(*p, 70, true);
    m.ComboBox(56).SelectItem(1);
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->Items.groundFactorCg, 1.5L);
    EXPECT_EQ(p->Items.zoneFactorZ, 0.8L);
    EXPECT_EQ(p->Items.snowLoadAddition, 0.26L);
    EXPECT_EQ(p->Items.snowDepth, 100);
    EXPECT_EQ(p->Items.soilClass, 2);
    // Unticked: the values stay; the blank zone matches nothing.
    SetCheckBox(*p, 70, false);
    m.ComboBox(35).SelectItem(0);
    m.ComboBox(36).SelectItem(4);
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->Items.snowDepth, 100);
    EXPECT_EQ(p->Items.zoneFactorZ, 0.8L);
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
        SetCheckBox(*p, 70, true);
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
