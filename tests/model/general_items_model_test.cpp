#include "model/general_items_model.h"

#include <gtest/gtest.h>

#include "general_items_fixture.h"
#include "platform/messages.h"

namespace {

std::vector<std::string> WeightTexts(const Project& p) {
    std::vector<std::string> texts;
    for (int n = 57; n <= 63; ++n) texts.push_back(p.ItemControls.ComboBox(n).Text());
    return texts;
}

TEST(GeneralItemsReset, DefaultsOfControlsAndValues) {
    auto p = NewGeneralItemsProject();
    const GeneralItemsModel& m = p->ItemControls;
    EXPECT_EQ(m.Edit(1), "0");
    EXPECT_EQ(m.Edit(2), "");
    EXPECT_EQ(m.Edit(5), "000.00");
    EXPECT_EQ(m.Edit(11), "001.00");
    EXPECT_EQ(m.Edit(25), "000.00");
    EXPECT_EQ(m.Edit(60), "000.0");
    EXPECT_EQ(m.Edit(61), "0");
    EXPECT_TRUE(m.PolicyMemo.empty());
    EXPECT_EQ(m.ComboBox(1).Text(), "2階建");
    EXPECT_EQ(m.ComboBox(2).Text(), "平屋");
    EXPECT_EQ(m.ComboBox(10).Text(), "火打5m2+矩勾配杉板9x180垂木転ばし@500N50@150");
    EXPECT_EQ(m.ComboBox(35).Text(), "一般地");
    EXPECT_EQ(m.ComboBox(37).Text(), "@910");
    EXPECT_EQ(m.ComboBox(55).Text(), "0.3");
    EXPECT_EQ(m.ComboBox(56).Text(), "1種");
    EXPECT_EQ(WeightTexts(*p), (std::vector<std::string>{"0.70", "1.00", "0.35", "0.60", "0.70", "1.00", "0.35"}));
    for (int n = 1; n <= 108; ++n) EXPECT_FALSE(m.CheckBox(n));
    EXPECT_EQ(m.Planning, PlanningState::Diagnosis);
    EXPECT_EQ(p->StoreyCount, 2);
    EXPECT_EQ(p->Items.gridModule, 910);
    EXPECT_EQ(p->Items.soilClass, 3);
    EXPECT_EQ(p->Items.groundFactorCg, 1.0L);
    EXPECT_EQ(p->Items.zoneFactorZ, 1.0L);
    EXPECT_EQ(p->GeneralItemTexts[12], "001.00");
    EXPECT_EQ(p->GeneralItemTexts[21], "000.00");
}

TEST(GeneralItemsLists, ItemTables) {
    GeneralItemsModel m;
    EXPECT_EQ(m.ComboBox(38).Items(),
              (std::vector<std::string>{"6.4", "6.6", "6.8", "7.0", "7.2", "7.4", "7.6", "7.8", "8.0", "8.2"}));
    EXPECT_EQ(m.ComboBox(44).Items().size(), 11u);
    EXPECT_EQ(m.ComboBox(45).Items().back(), " ");
    EXPECT_EQ(m.ComboBox(46).Items().size(), 9u);
    EXPECT_EQ(m.ComboBox(47).Items().size(), 8u);
    EXPECT_EQ(m.ComboBox(54).Items().back(), " ");
    EXPECT_EQ(m.ComboBox(12).Items().size(), 12u);
    EXPECT_EQ(m.ComboBox(12).Items().back(), "火打2.5m2+5寸勾合板厚9以上垂木転ばし@500N50@150");
    EXPECT_EQ(m.ComboBox(7).Items().size(), 18u);
    EXPECT_EQ(m.ComboBox(8).Items()[5], m.ComboBox(8).Items()[11]);
    // Ticks: the pair of a box, in the rows the transfer reads.
    EXPECT_EQ(GeneralPageItems()[9].rows[1].combo, 20);
    EXPECT_EQ(GeneralPageItems()[9].rows[1].presentTick, 39);
    EXPECT_EQ(GeneralPageItems()[9].rows[1].reinforcedTick, 40);
    EXPECT_EQ(HeightItems()[8].rows[1].combo, 55);
    EXPECT_EQ(HeightItems()[8].rows[1].reinforcedTick, 108);
    EXPECT_EQ(PolicyItems()[4].rows[1].reinforcedTick, 68);
}

TEST(ComboStateTest, TextSelectsTheMatchingItem) {
    GeneralItemsModel m;
    ComboState& box = m.ComboBox(8);
    box.SelectItem(11);  // same text as item 5: the choice stays
    box.SetText(box.Items()[11]);
    EXPECT_EQ(box.ItemIndex(), 11);
    box.SetText("typed");
    EXPECT_EQ(box.ItemIndex(), -1);
    box.SetText(box.Items()[2]);
    EXPECT_EQ(box.ItemIndex(), 2);
    box.SelectItem(99);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.Text(), "");
}

TEST(GeneralItemsEnter, Chains) {
    const std::pair<int, int> chain[] = {{2, 3}, {4, 11}, {15, 11}, {25, 21}, {6, 2}, {1, 2}, {5, 6}};
    for (auto [from, to] : chain) EXPECT_EQ(EnterTarget(from), to) << from;
    EXPECT_EQ(EnterTarget(55), 0);
}

struct PlanningCase {
    const char* text;
    PlanningState state;
    bool plan;
    bool message;
};

TEST(GeneralItemsPlanning, CountDecidesTheOpenColumn) {
    const PlanningCase cases[] = {
        {"0", PlanningState::Diagnosis, 0, false},       {"2", PlanningState::Reinforcement, 1, false},
        {"-1", PlanningState::Reinforcement, 1, false},  {"", PlanningState::Reinforcement, 1, true},
        {"a", PlanningState::Reinforcement, 1, true},    {"1.5", PlanningState::Reinforcement, 1, true},
        {"-", PlanningState::Reinforcement, 1, true},
    };
    for (const PlanningCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto p = NewGeneralItemsProject();
        SetEditText(*p, 1, "3");  // a reinforcement plan to start from
        ScopedRecordingMessages messages;
        SetEditText(*p, 1, c.text);
        EXPECT_EQ(p->ItemControls.Planning, c.state);
        EXPECT_EQ(p->ReinforcementPlan, c.plan);
        // The one message and no second error.
        EXPECT_EQ(messages.Texts(), c.message ? std::vector<std::string>{"半角整数を入力します"}
                                              : std::vector<std::string>{});
    }
}

TEST(GeneralItemsAreas, TextIsStoredAndChecked) {
    auto p = NewGeneralItemsProject();
    ScopedRecordingMessages messages;
    SetEditText(*p, 11, "");
    EXPECT_EQ(p->GeneralItemTexts[12], "");
    SetEditText(*p, 11, "12.5");
    EXPECT_EQ(p->GeneralItemTexts[12], "12.5");
    SetEditText(*p, 21, "x");  // 補強後 1F: the same message as its 現況 twin
    EXPECT_EQ(p->GeneralItemTexts[17], "x");
    ExitEdit(*p, 21);
    SetEditText(*p, 22, "y");
    SetEditText(*p, 15, "z");
    EXPECT_EQ(p->GeneralItemTexts[16], "z");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{
                                    "床面積の入力が正しくありません！", "床面積の入力が正しくありません！",
                                    "床面積の入力が正しくありません！", "２階の床面積が正しくありません！",
                                    "建築面積が正しくありません！"}));
}

TEST(GeneralItemsMemo, AtMostEightLines) {
    auto p = NewGeneralItemsProject();
    ScopedRecordingMessages messages;
    std::vector<std::string> lines;
    for (int i = 1; i <= 12; ++i) lines.push_back("line" + std::to_string(i));
    SetMemoLines(*p, lines);
    EXPECT_EQ(p->ItemControls.PolicyMemo, std::vector<std::string>(lines.begin(), lines.begin() + 8));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(4, "補強方針の入力は8行まで！"));
    EXPECT_FALSE(MemoRefusesEnter(p->ItemControls, p->ItemControls.PolicyMemo));
}

// The lines an Enter would give: the designer's text must stay within eight.
TEST(GeneralItemsMemo, EnterThatPushesTextBeyondTheEighthLineIsRefused) {
    using Lines = std::vector<std::string>;
    const Lines eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
    struct EnterCase {
        const char* name;
        Lines memo, after;
        bool refused;
    };
    const EnterCase cases[] = {
        {"MiddleOfAFullMemo", eight, {"1", "2", "", "3", "4", "5", "6", "7", "8"}, true},
        {"SplitsTheEighthLine", eight, {"1", "2", "3", "4", "5", "6", "7", "8", ""}, false},
        {"InsideTheEighthLine", {"1", "2", "3", "4", "5", "6", "7", "89"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, true},
        {"PushesAnEmptyEighthLine", {"1", "2", "3", "4", "5", "6", "7", ""}, {"", "1", "2", "3", "4", "5", "6", "7", ""}, false},
        {"SevenLines", {"1", "2", "3", "4", "5", "6", "7"}, {"1", "2", "3", "4", "5", "6", "7", ""}, false},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = NewGeneralItemsProject();
        SetMemoLines(*p, c.memo);
        ScopedRecordingMessages messages;
        EXPECT_EQ(MemoRefusesEnter(p->ItemControls, c.after), c.refused);
        EXPECT_EQ(messages.Texts(), c.refused ? Lines{"補強方針の入力は8行まで！"} : Lines{});
        EXPECT_EQ(p->ItemControls.PolicyMemo, c.memo);
    }
}

// Text put into the memo stays as far as the memo holds it: it is cut at the
// line break that would begin a ninth line, and each line it would have
// pushed beyond the eighth is refused once.
TEST(GeneralItemsMemo, APasteKeepsWhatFitsAndRefusesTheRest) {
    const std::string eight = "1\n2\n3\n4\n5\n6\n7\n8";
    const std::string twelve = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl";
    struct PasteCase {
        const char* name;
        std::string before, insert, after;
        std::optional<std::size_t> breaks;
        std::size_t messages;
    };
    const PasteCase cases[] = {
        // 12 lines: 11 breaks, 7 of them stay (lines a..h), 4 lines refused.
        {"TwelveLinesIntoAnEmptyMemo", "", twelve, "", 7, 4},
        // A final break starts no line: still 12 lines, the same 7 breaks.
        {"TwelveWholeLines", "", twelve + "\n", "", 7, 4},
        {"TwoLinesFit", "1\n", "x\ny\n", "2", 2, 0},
        // 2 + 8 = 10 lines: no break stays ("A" joins line 1), 2 refused.
        {"TwoLinesBeforeAFullMemo", "", "A\nB\n", eight, 0, 2},
        // Six lines and three more: 9 lines, two of the three breaks stay.
        {"ThreeLinesAfterTheSixth", "1\n2\n3\n4\n5\n6", "\nA\nB\nC", "", 2, 1},
        {"TextWithoutABreakInAFullMemo", "1\n2\n3\n4\n5\n6\n7\n8", "x\ty", "", 0, 0},
        // The caret on the empty line after the eighth: any text there is a ninth line.
        {"TextAfterTheEighthLine", eight + "\n", "x", "", std::nullopt, 1},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedRecordingMessages messages;
        EXPECT_EQ(MemoBreaksThatFit(c.before, c.insert, c.after), c.breaks);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(c.messages, "補強方針の入力は8行まで！"));
    }
}

// A line of the memo holds at most 32767 characters: a paste comes in cut
// where its line would grow longer, a key that would make one longer is
// refused, and a longer line given is cut; each says so once.
TEST(GeneralItemsMemo, ALineHoldsAtMostWhatItsBoxHolds) {
    const std::string full(kTextBoxCharacters, 'x'), nearlyFull(kTextBoxCharacters - 2, 'x');
    const std::string limitMessage = "補強方針の1行は32767文字まで！";
    struct PasteCase {
        const char* name;
        std::string before, insert, after, kept;
    };
    const PasteCase cases[] = {
        {"FitsWhole", "a\n", "bc\nd", "e", "bc\nd"},
        // "壁" is one character of the limit, three bytes of the text.
        {"IntoANearlyFullLine", nearlyFull, "壁壁壁", "", "壁壁"},
        {"BetweenTextOnBothSides", "1\n" + std::string(kTextBoxCharacters - 3, 'x'), "abc", "y\n2", "ab"},
        // Only the lines that join a line of the memo share its room.
        {"OverSeveralLines", nearlyFull, "abc\n" + full + "z\nq", "", "ab\n" + full + "\nq"},
        {"IntoAFullLine", full, "a", "", ""},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedRecordingMessages messages;
        EXPECT_TRUE(MemoTextThatFits(c.before, c.insert, c.after) == c.kept);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(c.kept == c.insert ? 0 : 1, limitMessage));
    }

    auto p = NewGeneralItemsProject();
    SetMemoLines(*p, {"a", full});
    ScopedRecordingMessages messages;
    EXPECT_TRUE(MemoRefusesEnter(p->ItemControls, {"a", full + "b"}));
    EXPECT_FALSE(MemoRefusesEnter(p->ItemControls, {"ab", full}));
    SetMemoLines(*p, {"a", full + "壁壁", "c"});
    EXPECT_TRUE(p->ItemControls.PolicyMemo == (std::vector<std::string>{"a", full, "c"}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, limitMessage));
}

TEST(GeneralItemsPresets, TwoStoreyHeavyOnRowOneReinforced) {
    auto p = NewGeneralItemsProject();
    SetCheckBox(*p, 38, true);
    UserSelectComboItem(*p, 19, 1);
    EXPECT_EQ(p->Items.buildingWeightClass, 2);
    EXPECT_EQ(WeightTexts(*p), (std::vector<std::string>{"0.95", "1.00", "0.95", "0.60", "0.95", "1.00", "0.35"}));
}

TEST(GeneralItemsPresets, RowTwoWins) {
    auto p = NewGeneralItemsProject();
    UserSelectComboItem(*p, 19, 0);
    UserSelectComboItem(*p, 20, 2);
    SetCheckBox(*p, 37, true);
    SetCheckBox(*p, 39, true);
    EXPECT_EQ(WeightTexts(*p), (std::vector<std::string>{"1.50", "1.00", "0.95", "0.60", "1.50", "1.00", "0.95"}));
    UserSetComboText(*p, 20, "typed");  // no class: row 2 presets nothing, row 1 remains
    EXPECT_EQ(p->Items.buildingWeightClass, 0);
    EXPECT_EQ(WeightTexts(*p), (std::vector<std::string>{"0.70", "1.00", "0.35", "0.60", "0.70", "1.00", "0.35"}));
}

TEST(GeneralItemsPresets, OneStoreyClearsTheUpperStorey) {
    auto p = NewGeneralItemsProject();
    p->StoreyCount = 1;
    SetCheckBox(*p, 37, true);
    EXPECT_EQ(WeightTexts(*p), (std::vector<std::string>{"", "", "", "", "0.70", "1.00", "0.35"}));
    EXPECT_EQ(p->ItemControls.ComboBox(57).ItemIndex(), -1);
}

TEST(GeneralItemsPresets, OneStoreyRefusesUpperWeights) {
    auto p = NewGeneralItemsProject();
    ScopedRecordingMessages messages;
    UserSelectComboItem(*p, 57, 2);  // two storeys: taken as chosen
    EXPECT_EQ(p->ItemControls.ComboBox(57).Text(), "0.95");
    p->StoreyCount = 1;
    UserSelectComboItem(*p, 57, 2);
    UserSetComboText(*p, 60, "0.8");
    EXPECT_EQ(p->ItemControls.ComboBox(57).Text(), "0");
    EXPECT_EQ(p->ItemControls.ComboBox(60).Text(), "0");
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"平屋のとき2階屋根は「０」入力", "平屋のとき2階床は「０」入力"}));
}

}  // namespace
