#include "model/general_items_pack.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/element_skeleton.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "general_items_fixture.h"
#include "platform/messages.h"
#include "platform/numbers.h"

namespace {

using Texts = std::array<std::string, kGeneralItemCount>;

// Opens `texts` as a file's general items into a new project.
std::unique_ptr<Project> Open(const Texts& texts) {
    auto p = NewGeneralItemsProject();
    p->GeneralItemTexts = texts;
    UnpackGeneralItems(*p);
    return p;
}

TEST(PackGeneralItems, NewProject) {
    auto p = NewGeneralItemsProject();
    PackGeneralItems(*p);
    const Texts& t = p->GeneralItemTexts;
    EXPECT_EQ(t[0], "0");
    EXPECT_EQ(t[1], "0");  // empty plan name
    EXPECT_EQ(t[4], "0");
    EXPECT_EQ(t[12], "001.00");
    EXPECT_EQ(t[22], "000.00");
    EXPECT_EQ(t[24], "2階建");
    EXPECT_EQ(t[25], "平屋");
    EXPECT_EQ(t[46], "0");
    EXPECT_EQ(t[58], "0");
    EXPECT_EQ(t[132], "2");
    EXPECT_EQ(t[137], "0");
    EXPECT_EQ(t[156], "1種");
    EXPECT_EQ((std::vector<std::string>(t.begin() + 213, t.begin() + 220)),
              (std::vector<std::string>{"1", "2", "1", "1", "1", "2", "1"}));
    EXPECT_EQ(t[220], "000.00");  // U-1 at 1/200
    EXPECT_EQ(t[229], "000.00");  // D1 at 1/200
    EXPECT_EQ(t[244], "5.07");    // D1 at 1/120
    EXPECT_EQ(t[289], "14.24");   // D1 at 1/15
    EXPECT_EQ(t[304], "0.0");     // D1, unlabelled column
    EXPECT_EQ(t[309], "000.00");
    EXPECT_EQ(t[349], "0");
    EXPECT_EQ(p->Items.soilClass, 1);
}

// Every item set, with texts that no unpacking rule changes.
void FillEveryItem(Project& p) {
    GeneralItemsModel& m = p.ItemControls;
    SetEditText(p, 1, "2");
    SetEditText(p, 2, "計画A");
    SetEditText(p, 3, "東京都");
    SetEditText(p, 4, "設計 太郎");
    SetEditText(p, 5, "12.50");
    SetEditText(p, 6, "3.00");
    for (int n : {11, 12, 13, 14, 15, 21, 22, 23, 24, 25}) SetEditText(p, n, std::to_string(n) + ".5");
    SetMemoLines(p, {"一行目", "二行目", "三行目"});
    for (int n = 1; n <= 56; ++n) m.ComboBox(n).SelectItem(static_cast<int>(m.ComboBox(n).Items().size()) - 1);
    m.ComboBox(3).SetText("寮");  // a typed text
    for (int n = 1; n <= 108; n += 3) SetCheckBox(p, n, true);
    m.ComboBox(57).SetText("1");  // typed, reads like an item number
    m.ComboBox(58).SelectItem(4);  // a later item
    m.ComboBox(59).SelectItem(2);
    m.ComboBox(60).SetText("0.75");
    m.ComboBox(61).SelectItem(3);
    m.ComboBox(62).SetText("2");
    m.ComboBox(63).SelectItem(0);
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 15; ++r)
            if (r != 10 || c == 6) m.UserElementGrid.Cells(c, r) = std::to_string(c) + "." + std::to_string(r);
    p.StoreyCount = 1;
}

TEST(PackGeneralItems, SaveOpenSaveGivesTheSameTexts) {
    auto p = NewGeneralItemsProject();
    FillEveryItem(*p);
    PackGeneralItems(*p);
    const Texts saved = p->GeneralItemTexts;
    EXPECT_EQ(saved[213], "1.0");
    EXPECT_EQ(saved[218], "2.0");
    EXPECT_EQ(saved[214], "1.1");

    ScopedRecordingMessages messages;
    auto reopened = Open(saved);
    EXPECT_TRUE(messages.Texts().empty());
    PackGeneralItems(*reopened);
    EXPECT_EQ(reopened->GeneralItemTexts, saved);
    EXPECT_EQ(reopened->StoreyCount, 1);
    EXPECT_EQ(reopened->Items.gridModule, 1000);
    EXPECT_EQ(reopened->ItemControls.ComboBox(57).Text(), "1.0");
    EXPECT_EQ(reopened->ItemControls.Planning, PlanningState::Reinforcement);
    EXPECT_TRUE(reopened->ReinforcementPlan);
    EXPECT_EQ(reopened->ItemControls.PolicyMemo, p->ItemControls.PolicyMemo);
    for (int n = 1; n <= 108; ++n) EXPECT_EQ(reopened->ItemControls.CheckBox(n), p->ItemControls.CheckBox(n)) << n;
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PackGeneralItems, FileSavedOpenedAndSavedAgainIsTheSame) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ResetGeneralItemsForm(*p);
    FillEveryItem(*p);
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string first = dir.filePath("general_items_a.zm2").toStdString();
    const std::string second = dir.filePath("general_items_b.zm2").toStdString();
    ASSERT_EQ(SaveProjectFile(*p, first), "");

    auto q = std::make_unique<Project>();
    ResetProjectData(*q);
    ResetGeneralItemsForm(*q);
    ScopedRecordingMessages messages;
    ASSERT_EQ(OpenProjectFile(*q, first, [](Project& image) { ResetGeneralItemsForm(image); }), "");
    EXPECT_TRUE(messages.Texts().empty());
    ASSERT_EQ(SaveProjectFile(*q, second), "");
    EXPECT_EQ(FileBytes(first), FileBytes(second));
    EXPECT_EQ(q->ItemControls.Edit(2), "計画A");
}

TEST(UnpackGeneralItems, DamperD1KeepsItsColumns) {
    auto p = NewGeneralItemsProject();
    PackGeneralItems(*p);
    auto reopened = Open(p->GeneralItemTexts);
    const TextGrid& grid = reopened->ItemControls.UserElementGrid;
    EXPECT_EQ(grid.Cells(0, 10), "D1 ルクダン(K型Br)");
    EXPECT_EQ(grid.Cells(1, 10), "000.00");
    EXPECT_EQ(grid.Cells(2, 10), "5.07");
    EXPECT_EQ(grid.Cells(5, 10), "14.24");
    // Also a file whose D1 row was edited gets the built-in curve back.
    Texts edited = p->GeneralItemTexts;
    edited[244] = "9.99";
    edited[304] = "1.5";
    auto fromEdited = Open(edited);
    EXPECT_EQ(fromEdited->ItemControls.UserElementGrid.Cells(2, 10), "5.07");
    EXPECT_EQ(fromEdited->ItemControls.UserElementGrid.Cells(6, 10), "1.5");
    BuildElementSkeletonTable(*fromEdited);
    EXPECT_EQ(fromEdited->ElementSkeletonTable.Cells(7, 29), "5.07");
    // A file saved after an open of the older layout holds the curve one
    // column to the left; it opens with the row of a new project.
    Texts shifted = p->GeneralItemTexts;
    const char* oldRow[] = {"5.07", "7.87", "11.41", "14.24", "14.24"};
    for (int c = 1; c <= 5; ++c) shifted[229 + 15 * (c - 1)] = oldRow[c - 1];
    auto fromShifted = Open(shifted);
    const char* newRow[] = {"000.00", "5.07", "7.87", "11.41", "14.24", "0.0"};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(fromShifted->ItemControls.UserElementGrid.Cells(c, 10), newRow[c - 1]) << c;
}

// What a project saved now and opened again holds in the user-element grid
// is what the window shows: every cell the window takes is typed (a text of
// its own each), the curve of the built-in device D1 takes none.
TEST(UnpackGeneralItems, EveryUserGridCellOpensAsShown) {
    auto p = NewGeneralItemsProject();
    ScopedRecordingMessages messages;
    TextGrid& grid = p->ItemControls.UserElementGrid;
    int refused = 0;
    for (int c = 1; c <= 6; ++c)
        for (int r = 1; r <= 15; ++r) {
            const std::string before = grid.Cells(c, r), typed = std::to_string(c) + "." + std::to_string(r);
            messages.shown.clear();
            SetUserGridCell(p->ItemControls, c, r, typed);
            const bool builtIn = r == 10 && c <= 5;
            EXPECT_EQ(grid.Cells(c, r), builtIn ? before : typed) << c << "," << r;
            EXPECT_EQ(messages.Texts(), builtIn ? std::vector<std::string>{kBuiltInDeviceRefusal}
                                                : std::vector<std::string>{})
                << c << "," << r;
            refused += builtIn;
        }
    EXPECT_EQ(refused, 5);
    PackGeneralItems(*p);
    EXPECT_EQ(Open(p->GeneralItemTexts)->ItemControls.UserElementGrid, grid);
}

TEST(UnpackGeneralItems, NormalisedTexts) {
    auto p = NewGeneralItemsProject();
    PackGeneralItems(*p);
    Texts t = p->GeneralItemTexts;
    t[4] = "a";
    t[5] = "0";
    t[6] = "b";
    t[12] = "0";
    t[14] = "0";
    t[46] = "-1";
    t[137] = "-1";
    t[213] = "1";  // an item number from an older file
    auto reopened = Open(t);
    const GeneralItemsModel& m = reopened->ItemControls;
    EXPECT_EQ(m.PolicyMemo, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(m.Edit(11), "000.00");
    EXPECT_EQ(m.Edit(13), "000.00");
    // The area edit stores its text where the text changed.
    EXPECT_EQ(reopened->GeneralItemTexts[12], "000.00");
    EXPECT_EQ(reopened->GeneralItemTexts[14], "0");
    // No item chosen: the box is empty, as the window left it without its text.
    for (int box : {23, 37}) {
        EXPECT_EQ(m.ComboBox(box).ItemIndex(), -1) << box;
        EXPECT_EQ(m.ComboBox(box).Text(), "") << box;
    }
    EXPECT_EQ(reopened->Items.gridModule, 910);
    EXPECT_EQ(m.ComboBox(57).Text(), "0.70");
}

// The memo's slots 4..11 hold "0" for an empty line and for no line: a "0"
// before a line of text is an empty line, the "0"s after the last are none.
// A line that reads "0" cannot be told from an empty one.
struct MemoCase {
    const char* name;
    std::vector<std::string> typed, reopened;
};

TEST(UnpackGeneralItems, MemoKeepsItsBlankLinesWhereTextFollows) {
    using Lines = std::vector<std::string>;
    const MemoCase cases[] = {
        {"BlankThirdLine", {"一", "二", "", "四"}, {"一", "二", "", "四"}},
        {"BlankFirstLines", {"", "", "三"}, {"", "", "三"}},
        {"EightLines", {"1", "", "", "", "", "", "", "8"}, {"1", "", "", "", "", "", "", "8"}},
        {"BlankLastLines", {"一", "", ""}, {"一"}},
        {"OnlyBlankLines", {"", ""}, {}},
        {"ZeroTypedBetweenLines", {"一", "0", "三"}, {"一", "", "三"}},
        {"ZeroTypedLast", {"一", "0"}, {"一"}},
    };
    for (const MemoCase& c : cases) {
        auto p = NewGeneralItemsProject();
        SetEditText(*p, 1, "1");  // a plan, whose memo is open
        SetMemoLines(*p, c.typed);
        PackGeneralItems(*p);
        const Texts saved = p->GeneralItemTexts;
        auto reopened = Open(saved);
        EXPECT_EQ(reopened->ItemControls.PolicyMemo, c.reopened) << c.name;
        EXPECT_EQ(reopened->Items.policyMemo, c.reopened) << c.name;
        PackGeneralItems(*reopened);
        EXPECT_EQ(reopened->GeneralItemTexts, saved) << c.name;
    }
    // The slots of a blank third line.
    auto p = NewGeneralItemsProject();
    SetMemoLines(*p, {"一", "二", "", "四"});
    PackGeneralItems(*p);
    EXPECT_EQ(Lines(p->GeneralItemTexts.begin() + 4, p->GeneralItemTexts.begin() + 12),
              (Lines{"一", "二", "0", "四", "0", "0", "0", "0"}));
}

// Each state the window can leave 地盤 and グリッド in (an item, a typed text,
// an empty box) and each tick is saved as a text that opens to that state.
TEST(UnpackGeneralItems, WhatTheWindowWritesOpensAsItWas) {
    for (int box : {23, 37}) {
        const int items = static_cast<int>(ComboItems(box).size());
        for (int item = -2; item < items; ++item) {
            auto p = NewGeneralItemsProject();
            ComboState& combo = p->ItemControls.ComboBox(box);
            if (item >= 0) combo.SelectItem(item);
            else combo.SetText(item == -1 ? "typed" : "");
            PackGeneralItems(*p);
            EXPECT_FALSE(FindUnwrittenSlot(p->GeneralItemTexts)) << box << " " << item;
            auto reopened = Open(p->GeneralItemTexts);
            const ComboState& shown = reopened->ItemControls.ComboBox(box);
            EXPECT_EQ(shown.ItemIndex(), std::max(item, -1)) << box << " " << item;
            if (item < 0) {
                EXPECT_EQ(shown.Text(), "") << box;
            }
        }
    }
    for (bool ticked : {false, true}) {
        auto p = NewGeneralItemsProject();
        for (int n = 1; n <= 108; ++n) p->ItemControls.SetCheckBoxState(n, ticked);
        PackGeneralItems(*p);
        EXPECT_FALSE(FindUnwrittenSlot(p->GeneralItemTexts));
        auto reopened = Open(p->GeneralItemTexts);
        for (int n = 1; n <= 108; ++n) EXPECT_EQ(reopened->ItemControls.CheckBox(n), ticked) << n;
    }
}

// A text the window never writes stops the opening before any control
// changes, naming the item.
TEST(UnpackGeneralItems, TextTheWindowNeverWritesChangesNoControl) {
    const std::pair<int, std::string> cases[] = {
        {46, "3"}, {46, "-2"}, {46, " 0"}, {137, "4"}, {137, "+1"}, {58, "2"}, {129, ""}, {177, "-1"}, {212, "on"}};
    for (const auto& [slot, text] : cases) {
        auto p = NewGeneralItemsProject();
        PackGeneralItems(*p);
        Texts t = p->GeneralItemTexts;
        t[1] = "計画B";
        t[slot] = text;
        const UnwrittenSlot unwritten = FindUnwrittenSlot(t);
        EXPECT_EQ(unwritten.slot, slot) << text;
        auto q = NewGeneralItemsProject();
        q->GeneralItemTexts = t;
        EXPECT_THROW(UnpackGeneralItems(*q), EConvertError) << slot;
        EXPECT_EQ(q->ItemControls.Edit(2), "") << slot;
    }
}

TEST(UnpackGeneralItems, IntegerSlotThatDoesNotReadChangesNoControl) {
    for (int slot : {132, 137}) {
        auto p = NewGeneralItemsProject();
        PackGeneralItems(*p);
        Texts t = p->GeneralItemTexts;
        t[1] = "計画B";
        t[slot] = "";
        auto q = NewGeneralItemsProject();
        q->GeneralItemTexts = t;
        EXPECT_THROW(UnpackGeneralItems(*q), EConvertError);
        EXPECT_EQ(q->ItemControls.Edit(2), "");
    }
}

}  // namespace

namespace {

struct StateChange {
    const char* name;
    void (*change)(GeneralItemsModel&);
    bool storesOtherItems;
};

void PrintTo(const StateChange& c, std::ostream* os) { *os << c.name; }

const StateChange kStateChanges[] = {
    // What the window shows besides its items.
    {"SkeletonElementAndItsValues",
     [](GeneralItemsModel& m) {
         m.SkeletonListIndex = 5;
         for (int n = kFirstSkeletonEdit; n < kFirstSkeletonEdit + 7; ++n) m.Edit(n) = "1.23";
     },
     false},
    {"UserElementCurrentCell", [](GeneralItemsModel& m) { m.UserElementGrid.Select(2, 3); }, false},
    {"PartWeightCurrentCell", [](GeneralItemsModel& m) { m.PartWeightGrid.Select(1, 4); }, false},
    // Items: also those the file keeps only by their item number, or as "0".
    {"UserElementCell", [](GeneralItemsModel& m) { m.UserElementGrid.Cells(2, 3) = "1.5"; }, true},
    {"TypedGround", [](GeneralItemsModel& m) { m.ComboBox(23).SetText("xyz"); }, true},
    {"TypedGrid", [](GeneralItemsModel& m) { m.ComboBox(37).SetText("@900"); }, true},
    {"PlanNameZero", [](GeneralItemsModel& m) { m.Edit(kPlanNameEdit) = "0"; }, true},
    {"TypedRoofWeight", [](GeneralItemsModel& m) { m.ComboBox(57).SetText("0.71"); }, true},
    {"Tick", [](GeneralItemsModel& m) { m.SetCheckBoxState(90, true); }, true},
};

class ItemsAsStoredAfter : public ::testing::TestWithParam<StateChange> {};

// The items storing would write change with an item and only with an item.
TEST_P(ItemsAsStoredAfter, ChangeWithTheItemsOnly) {
    auto p = NewGeneralItemsProject();
    GeneralItemsModel& m = p->ItemControls;
    m.ComboBox(23).SetText("abc");
    m.ComboBox(37).SetText("@800");
    const StoredItems before = ItemsAsStored(m);
    GetParam().change(m);
    EXPECT_EQ(ItemsAsStored(m) != before, GetParam().storesOtherItems);
}

INSTANTIATE_TEST_SUITE_P(Table, ItemsAsStoredAfter, ::testing::ValuesIn(kStateChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
