#include "model/element_skeleton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "general_items_fixture.h"
#include "platform/messages.h"
#include "platform/numbers.h"

namespace {

struct FixedRow {
    int row;
    const char* label;
    const char* values[5];
    const char* stiffness;
};

// Labels and curves as the guideline gives them; the stiffness is the
// strength at 1/120 times 120, rounded half up by hand.
const FixedRow kFixedRows[] = {
    {1, "T1(土壁厚5cm未満)", {"1.78", "2.11", "2.50", "2.49", "2.45"}, "253"},
    {2, "T2(土壁厚5cm以上7cm未満)", {"2.38", "2.82", "3.35", "3.34", "3.28"}, "338"},
    {3, "T3(土壁厚7cm以上9cm未満)", {"3.17", "3.76", "4.47", "4.45", "4.37"}, "451"},
    {4, "T4(土壁厚9cm以上)", {"3.58", "4.25", "5.05", "5.03", "4.94"}, "510"},
    {5, "R1(片30x90釘接合)", {"2.11", "2.53", "2.92", "2.78", "1.56"}, "304"},
    {6, "R2(たすき30x90釘接合)", {"4.22", "5.06", "5.84", "5.56", "3.12"}, "607"},
    {7, "R3(片45x90釘接合)", {"2.57", "3.02", "3.50", "3.30", "2.44"}, "362"},
    {8, "R4(たすき45x90釘接合)", {"5.14", "6.04", "7.00", "6.60", "4.88"}, "725"},
    {9, "R5(片45x90BP-2)", {"4.65", "5.81", "7.21", "3.52", "2.17"}, "697"},
    {10, "R6(たすき45x90BP-2)", {"9.30", "11.62", "14.42", "7.04", "4.34"}, "1394"},
    {11, "M1(木ズリラスモル)", {"4.06", "4.48", "4.82", "3.18", "2.22"}, "538"},
    {12, "S3(サイディング)", {"1.28", "1.49", "1.80", "1.63", "1.43"}, "179"},
    {13, "P1(構造用合板大壁直貼)", {"4.26", "4.99", "6.58", "7.61", "6.95"}, "599"},
    {14, "P2(真壁受材)", {"5.10", "6.51", "9.26", "9.14", "5.51"}, "781"},
    {15, "P3(川の字準耐)", {"2.38", "2.90", "4.09", "4.62", "4.28"}, "348"},
    {16, "L1(真壁ﾗｽﾎﾞｰﾄﾞ)", {"0.52", "0.60", "0.88", "1.33", "2.13"}, "72"},
    {17, "G1(石膏ボード大壁直貼)", {"2.15", "2.30", "2.48", "2.42", "1.52"}, "276"},
    {18, "G2(真壁貫仕様)", {"1.38", "1.62", "2.26", "2.88", "3.09"}, "194"},
    {19, "G3(非耐力大壁)", {"1.91", "2.07", "2.15", "2.00", "1.45"}, "248"},
};

std::vector<std::string> Row(const Project& p, int row, int lastCol = 8) {
    std::vector<std::string> cells;
    for (int c = 0; c <= lastCol; ++c) cells.push_back(p.ElementSkeletonTable.Cells(c, row));
    return cells;
}

TEST(ElementSkeletonTable, FixedRowsCarryTheirCurvesAndDerivedColumns) {
    auto p = NewGeneralItemsProject();
    BuildElementSkeletonTable(*p);
    const std::vector<std::string> header = {"0", "1/200", "1/120", "1/60", "1/30", "1/15"};
    EXPECT_EQ(Row(*p, 0, 5), header);
    for (const FixedRow& f : kFixedRows) {
        SCOPED_TRACE(f.label);
        const std::vector<std::string> expected = {f.label,     f.values[0], f.values[1], f.values[2], f.values[3],
                                                   f.values[4], "0",         f.values[1], f.stiffness};
        EXPECT_EQ(Row(*p, f.row), expected);
    }
}

TEST(ElementSkeletonTable, DefaultGridGivesUserRowsAndDevices) {
    auto p = NewGeneralItemsProject();
    BuildElementSkeletonTable(*p);
    for (int row = 20; row <= 28; ++row) {
        const std::string label = "U-" + std::to_string(row - 19);
        const std::vector<std::string> expected = {label,    "000.00", "000.00", "000.00", "000.00",
                                                   "000.00", "000.00", "000.00", "0"};
        EXPECT_EQ(Row(*p, row), expected);
    }
    // The devices read the grid even before the form was ever left
    // (5.07 x 120 = 608.4, 10.14 x 120 = 1216.8).
    EXPECT_EQ(Row(*p, 29), (std::vector<std::string>{"D1", "000.00", "5.07", "7.87", "11.41", "14.24", "0.0", "5.07",
                                                      "608"}));
    EXPECT_EQ(Row(*p, 30), (std::vector<std::string>{"D2", "000.00", "10.14", "15.74", "22.82", "28.48", "0.0",
                                                      "10.14", "1217"}));
    EXPECT_EQ(Row(*p, 31), (std::vector<std::string>{"D3", "000.00", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0"}));
    EXPECT_EQ(Row(*p, 34)[0], "D6");
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(p->Items.userElementStrength[k], 0);
        EXPECT_EQ(p->Items.userElementStiffness[k], 0);
    }
    // Rows past the devices and the spare columns are not written.
    EXPECT_EQ(p->ElementSkeletonTable.Cells(1, 35), "0");
    EXPECT_EQ(p->ElementSkeletonTable.Cells(9, 5), "0");
}

TEST(ElementSkeletonTable, UserElementBaseValues) {
    auto p = NewGeneralItemsProject();
    TextGrid& grid = p->Items.userElements;
    grid.Cells(2, 1) = "2.5";     // U-1: 300
    grid.Cells(2, 2) = "0.1875";  // U-2: 22.5 (exact in binary), to even: 22 in the list as in the runs
    grid.Cells(2, 3) = "0.0625";  // U-3: 7.5 -> 8 both ways
    grid.Cells(6, 9) = "1.1";     // the unlabelled column travels along
    BuildElementSkeletonTable(*p);
    EXPECT_EQ(p->ElementSkeletonTable.Cells(7, 20), "2.5");
    EXPECT_EQ(p->ElementSkeletonTable.Cells(8, 20), "300");
    EXPECT_EQ(p->Items.userElementStrength[0], 2.5L);
    EXPECT_EQ(p->Items.userElementStiffness[0], 300);
    EXPECT_EQ(p->ElementSkeletonTable.Cells(8, 21), "22");
    EXPECT_EQ(p->Items.userElementStiffness[1], 22);
    EXPECT_EQ(p->ElementSkeletonTable.Cells(8, 22), "8");
    EXPECT_EQ(p->Items.userElementStiffness[2], 8);
    EXPECT_EQ(p->ElementSkeletonTable.Cells(6, 28), "1.1");
}

// What the input sheets print of a row: its strength at 1/120 and 120 times
// it, read from the grid alone, to the unit the runs take: a user element's
// ties go to the even unit, a device's away from zero (the wall rows read its
// stiffness back from the table). The list shows the same, and for U-1 .. U-9
// so do the base values the wall rows take.
// Worked by hand, and checked in 80-bit long double with a short script:
// 0.0375 x 120 = 4.5 exactly; 1.2875 x 120 = 154.5 exactly; 2.0375 is not
// exact in binary and x 120 gives 244.49999999999999998612 (18 digits:
// 244.500000000000000, so half away from zero makes it 245).
TEST(ElementSkeletonTable, BaseValuesAsTheGridDefinesThem) {
    const struct {
        int row;  // grid row: 1..9 U-1..U-9, 10..15 D1..D6
        const char* text;  // at 1/120; nullptr: the new project's own
        std::optional<long double> strength;
        const char* stiffness;
    } cases[] = {
        {1, nullptr, 0.0L, "0"},          {10, nullptr, 5.07L, "608"},  // 608.4
        {11, nullptr, 10.14L, "1217"},    // 1216.8
        {1, "2.50", 2.5L, "300"},         {2, "0.0375", 0.0375L, "4"},
        {2, "2.0375", 2.0375L, "244"},    {9, "1.2875", 1.2875L, "154"},
        {12, "0.0375", 0.0375L, "5"},     {13, "2.0375", 2.0375L, "245"},
        {9, "1.25", 1.25L, "150"},        {13, "3.3", 3.3L, "396"},
        {15, "-1.5", -1.5L, "-180"},      {14, "100000", 100000.0L, "12000000"},
        {3, "abc", std::nullopt, ""},     {12, "", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.text ? std::string(" ") + c.text : std::string()));
        auto p = NewGeneralItemsProject();
        if (c.text) p->Items.userElements.Cells(2, c.row) = c.text;
        // Whatever an earlier build or run left there is not read.
        p->Items.userElementStrength.Fill(9.99L);
        p->Items.userElementStiffness.Fill(1199);
        const auto base = UserElementBaseValues(p->Items.userElements, c.row - 1);
        ASSERT_EQ(base.has_value(), c.strength.has_value());
        if (!base) continue;
        EXPECT_EQ(base->strength, *c.strength);
        EXPECT_EQ(base->stiffness, c.stiffness);
        // The 要素骨格曲線 list shows the same stiffness.
        BuildElementSkeletonTable(*p);
        EXPECT_EQ(p->ElementSkeletonTable.Cells(8, c.row + 19), c.stiffness);
        if (c.row <= 9) {
            EXPECT_EQ(IntToStr(p->Items.userElementStiffness[c.row - 1]), c.stiffness);
        }
    }
}

TEST(ElementSkeletonTable, DeviceEditsShowAtOnce) {
    auto p = NewGeneralItemsProject();
    p->Items.userElements.Cells(2, 10) = "6.00";  // D1 at 1/120
    p->Items.userElements.Cells(5, 10) = "15.0";  // D1 at 1/15
    BuildElementSkeletonTable(*p);
    EXPECT_EQ(p->ElementSkeletonTable.Cells(2, 29), "6.00");
    EXPECT_EQ(p->ElementSkeletonTable.Cells(5, 29), "15.0");
    EXPECT_EQ(p->ElementSkeletonTable.Cells(8, 29), "720");
}

TEST(ElementSkeletonTable, BaseStrengthThatIsNoNumberChangesNothing) {
    auto p = NewGeneralItemsProject();
    p->Items.userElements.Cells(2, 1) = "2.5";
    BuildElementSkeletonTable(*p);
    const SkeletonTable before = p->ElementSkeletonTable;
    for (const char* bad : {"abc", ""}) {
        SCOPED_TRACE(bad);
        p->Items.userElements.Cells(2, 1) = "3.0";
        p->Items.userElements.Cells(2, 5) = bad;  // U-5
        EXPECT_THROW(BuildElementSkeletonTable(*p), EConvertError);
        EXPECT_EQ(p->ElementSkeletonTable, before);
        EXPECT_EQ(p->Items.userElementStrength[0], 2.5L);
        EXPECT_EQ(p->Items.userElementStiffness[0], 300);
    }
    p->Items.userElements.Cells(2, 5) = "1e30";  // no stiffness holds it
    EXPECT_THROW(BuildElementSkeletonTable(*p), EConvertError);
    EXPECT_EQ(p->ElementSkeletonTable, before);
}

// With one of each element on a row, 100000 kN/m is the largest base
// strength whose stiffness (12,000,000) a row of the longest line still holds.
TEST(ElementSkeletonTable, OverLargeBaseStrengthIsRefusedAsEnteredAndAsBuilt) {
    struct Case {
        int row;  // grid row: 1..9 U-1..U-9, 10..15 D1..D6
        const char* text;
        bool refused;
    };
    const Case cases[] = {{1, "100000", false},    {1, "100000.01", true}, {9, "-100000.5", true},
                          {11, "-100000", false},  {15, "2e5", true},      {12, "17895698", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto p = NewGeneralItemsProject();
        BuildElementSkeletonTable(*p);
        const SkeletonTable before = p->ElementSkeletonTable;
        const std::string message = std::string("'") + c.text + "' は大きすぎて基準剛性にできません";
        const std::string cellBefore = p->ItemControls.UserElementGrid.Cells(2, c.row);
        try {
            SetUserGridCell(p->ItemControls, 2, c.row, c.text);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(p->ItemControls.UserElementGrid.Cells(2, c.row), c.text);
        } catch (const EConvertError& e) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(e.what(), message);
            EXPECT_EQ(p->ItemControls.UserElementGrid.Cells(2, c.row), cellBefore);
        }
        // A value that came in another way (a file of an older make) stops the build.
        p->Items.userElements.Cells(2, c.row) = c.text;
        if (c.refused) {
            EXPECT_THROW(BuildElementSkeletonTable(*p), EConvertError);
            EXPECT_EQ(p->ElementSkeletonTable, before);
        } else {
            BuildElementSkeletonTable(*p);
            EXPECT_EQ(p->ElementSkeletonTable.Cells(8, c.row + 19), c.row == 1 ? "12000000" : "-12000000");
        }
    }
    // Only the base strength makes a stiffness; the other angles are not bounded.
    auto p = NewGeneralItemsProject();
    SetUserGridCell(p->ItemControls, 3, 1, "200000");
    EXPECT_EQ(p->ItemControls.UserElementGrid.Cells(3, 1), "200000");
}

// The 要素骨格曲線 page shows the chosen element as the user-element grid
// holds it: its five strengths, its base strength (at 1/120) and the base
// stiffness a run takes of it, worked above (a user element's tie to the
// even unit, a device's away from zero). A base strength a run refuses
// gives no stiffness; a cell of the built-in device takes no text; with no
// element chosen the edits keep the new project's texts.
TEST(SkeletonPage, ShowsTheChosenElementAsTheGridHoldsIt) {
    const struct {
        const char* name;
        int item;  // of the list: 19 U-1 .. 27 U-9, 28 D1 .. 33 D6; -1 none
        int col, row;  // the grid cell changed
        const char* text;
        std::vector<std::string> shown;  // 1/200 .. 1/15, 基準耐力, 基準剛性
    } cases[] = {
        {"U1", 19, 2, 1, "2.0375", {"000.00", "2.0375", "000.00", "000.00", "000.00", "2.0375", "244"}},
        {"U1Tie", 19, 2, 1, "0.0375", {"000.00", "0.0375", "000.00", "000.00", "000.00", "0.0375", "4"}},
        {"U9Slope", 27, 4, 9, "7.5", {"000.00", "000.00", "000.00", "7.5", "000.00", "000.00", "0"}},
        {"D2", 29, 2, 11, "2.0375", {"000.00", "2.0375", "15.74", "22.82", "28.48", "2.0375", "245"}},
        {"D1BuiltIn", 28, 2, 10, "6.00", {"000.00", "5.07", "7.87", "11.41", "14.24", "5.07", "608"}},
        {"U2NoNumber", 20, 2, 2, "abc", {"000.00", "abc", "000.00", "000.00", "000.00", "abc", ""}},
        {"U2Empty", 20, 2, 2, "", {"000.00", "", "000.00", "000.00", "000.00", "", ""}},
        {"R1", 4, 2, 5, "2.0375", {"2.11", "2.53", "2.92", "2.78", "1.56", "2.53", "304"}},
        {"NoneChosen", -1, 2, 1, "2.0375", {"000.0", "000.0", "000.0", "000.0", "000.0", "000.0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedRecordingMessages messages;
        auto p = NewGeneralItemsProject();
        GeneralItemsModel& m = p->ItemControls;
        ChooseSkeletonElement(m, c.item);
        SetUserGridCell(m, c.col, c.row, c.text);
        ShowChosenSkeletonElement(m);
        std::vector<std::string> shown;
        for (int n = kFirstSkeletonEdit; n < kFirstSkeletonEdit + 7; ++n) shown.push_back(m.Edit(n));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(messages.Texts().size(), c.row == 10 ? 1u : 0u);
    }
    // A value of a file of an older make, over-large: no stiffness a run takes.
    auto p = NewGeneralItemsProject();
    p->ItemControls.UserElementGrid.Cells(2, 3) = "1e30";
    ChooseSkeletonElement(p->ItemControls, 21);
    EXPECT_EQ(p->ItemControls.Edit(kFirstSkeletonEdit + 5), "1e30");
    EXPECT_EQ(p->ItemControls.Edit(kFirstSkeletonEdit + 6), "");
}

TEST(ElementSkeletonTable, ListItems) {
    const auto& items = SkeletonListItems();
    ASSERT_EQ(items.size(), 34u);
    EXPECT_EQ(items[0], "T1(土壁厚5cm未満)");
    EXPECT_EQ(items[4], "R1(片30x90釘接合)");
    EXPECT_EQ(items[18], "G3(非耐力大壁)");
    EXPECT_EQ(items[19], "U-1");
    EXPECT_EQ(items[27], "U-9");
    EXPECT_EQ(items[28], "D1 ルクダン(K型Br)");
    EXPECT_EQ(items[33], "D6");
}

}  // namespace
