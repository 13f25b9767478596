// The ranges of the general items: every value a new project offers lies
// inside its range, the bounds are taken, and every fixture passes.
#include "model/plausible_ranges.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "model/element_skeleton.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "general_items_fixture.h"
#include "platform/numbers.h"
#include "../probe/check_memo.h"

namespace {

TEST(PlausibleRanges, EveryHeightItemOfferedLiesInside) {
    auto p = NewGeneralItemsProject();
    // Walks every height item and the combo list of each of its rows; an item with no range is
    // skipped.
    for (int item = 0; item < int(HeightItems().size()); ++item) {
        const PlausibleRange* range = HeightRange(item);
        if (!range) continue;
        for (const ItemRow& row : HeightItems()[item].rows)
            for (const std::string& text : p->ItemControls.ComboBox(row.combo).Items()) {
                long double value = 0;
                if (!TryStrToFloat(text, value)) continue;  // the blank items
                // The caption and the text in the message name the entry that fails.
                EXPECT_TRUE(Within(*range, value)) << HeightItems()[item].caption << " " << text;
            }
    }
    EXPECT_EQ(HeightRange(4), nullptr);  // the sill height: no calculation reads it
}

TEST(PlausibleRanges, EveryPartWeightOfferedLiesInside) {
    auto p = NewGeneralItemsProject();
    // Both the offered entries and the text each box starts with must lie inside the part-weight
    // range.
    for (const PartWeightBox& box : PartWeightBoxes()) {
        const ComboState& combo = p->ItemControls.ComboBox(box.combo);
        for (const std::string& text : combo.Items())
            if (!text.empty()) EXPECT_TRUE(Within(PartWeightRange(), StrToFloat(text))) << box.caption << " " << text;
        EXPECT_TRUE(Within(PartWeightRange(), StrToFloat(combo.Text()))) << box.caption;
    }
}

TEST(PlausibleRanges, TheUserGridOfANewProjectLiesInside) {
    auto p = NewGeneralItemsProject();
    const TextGrid& grid = p->ItemControls.UserElementGrid;
    // Rows 1 to 15 and columns 1 to 5 of the user grid; each cell must parse to a strength inside
    // the element range.
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_TRUE(Within(ElementStrengthRange(), StrToFloat(grid.Cells(c, r)))) << r << "/" << c;
    // D1 and D2 can stand on the plan as they are.
    for (int r : {10, 11}) EXPECT_TRUE(Within(PlacedDeviceStrengthRange(), StrToFloat(grid.Cells(2, r)))) << r;
}

TEST(PlausibleRanges, BoundsAreTakenAndNoNumberIsInside) {
    const PlausibleRange& r = PartWeightRange();
    // Both bounds are inclusive: 0.1 and 3 pass, while values just past them fail.
    EXPECT_TRUE(Within(r, 0.1L));
    EXPECT_TRUE(Within(r, 3));
    EXPECT_FALSE(Within(r, 0.0999L));
    EXPECT_FALSE(Within(r, 3.0001L));
    // NaN and infinity count as outside the ranges tested here.
    EXPECT_FALSE(Within(r, std::numeric_limits<long double>::quiet_NaN()));
    EXPECT_FALSE(Within(ElementStrengthRange(), std::numeric_limits<long double>::infinity()));
    // Zero is a valid element strength but not a valid strength for a placed device.
    EXPECT_TRUE(Within(ElementStrengthRange(), 0));
    EXPECT_FALSE(Within(PlacedDeviceStrengthRange(), 0));
}

TEST(PlausibleRanges, TheLineQuotesALongTextShort) {
    // A short text is quoted whole, followed by the range and its unit.
    EXPECT_EQ(OutOfRangeLine("2階屋根", "1.5e4000", PartWeightRange()), "2階屋根の「1.5e4000」は範囲外です（0.1～3 kN/㎡）");
    const std::string digits(100, '9');
    // A 100-digit text is cut to its first 40 characters followed by an ellipsis.
    EXPECT_EQ(OutOfRangeLine("軒高（現況）", digits, *HeightRange(1)),
              "軒高（現況）の「" + digits.substr(0, 40) + "…」は範囲外です（2～16 m）");
}

// The fixtures hold houses: the check finds nothing out of range in them,
// but for the one made to hold a storey of 0.5 m.
TEST(PlausibleRanges, EveryFixtureLiesInside) {
    // Opens every .zm2 file in the test data folder and skips any other file.
    for (const auto& entry : std::filesystem::directory_iterator(ZM_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".zm2") continue;
        SCOPED_TRACE(entry.path().filename().string());
        auto p = std::make_unique<Project>();
        // The project is reset first, and the open gets ResetGeneralItemsForm as its prepare step.
        ResetProjectData(*p);
        ResetGeneralItemsForm(*p);
        ASSERT_EQ(OpenProject(*p, entry.path().string(), ResetGeneralItemsForm), "");
        std::vector<std::string> outside;
        // Only the check lines containing the out-of-range word are kept, so other findings of the
        // memo do not fail the test.
        for (const std::string& line : InputCheckMemo(*p, false))
            if (line.find("範囲外") != std::string::npos) outside.push_back(line);
        // The one fixture with a 0.5 m first-storey height yields exactly one line; every other
        // fixture yields none.
        if (entry.path().filename() == "damping_low_storey.zm2")
            EXPECT_EQ(outside, std::vector<std::string>{"1F階高（現況）の「0.5」は範囲外です（1.5～6 m）"});
        else
            EXPECT_EQ(outside, std::vector<std::string>{});
    }
}

}  // namespace
