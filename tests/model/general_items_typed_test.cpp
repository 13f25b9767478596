// The typed general items: which control each one is taken from, and when.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "general_items_fixture.h"
#include "model/general_items.h"
#include "platform/messages.h"

namespace {

// One row of the table: the name becomes the test's suffix, set changes the window's controls as
// the user would, and taken tells whether the typed items already show that change.
struct ControlCase {
    const char* name;
    std::function<void(Project&)> set;  // one control, as the user sets it
    // Each predicate must be false on a new project, so it has to test a value the new project
    // does not already hold.
    std::function<bool(const GeneralItems&)> taken;
};

// Control numbers are the window's own ids; rows with two set calls check that a combo and a tick
// land in the same typed item.
const ControlCase kControlCases[] = {
    {"WeightClassSecondRowText", [](Project& p) { UserSetComboText(p, 20, "重い"); },
     [](const GeneralItems& g) { return g.building[BuildingItem::WeightClass][1].text == "重い"; }},
    {"WeightClassFirstRowPresentTick", [](Project& p) { p.ItemControls.SetCheckBoxState(37, true); },
     [](const GeneralItems& g) {
         const auto& rows = g.building[BuildingItem::WeightClass];
         // The tick on box 37 marks only presence on the first row: reinforced stays false and the
         // second row stays unticked.
         return rows[0].present && !rows[0].reinforced && !rows[1].Ticked();
     }},
    {"FoundationSecondRowReinforcedTick", [](Project& p) { p.ItemControls.SetCheckBoxState(44, true); },
     [](const GeneralItems& g) { return g.building[BuildingItem::Foundation][1].reinforced; }},
    {"GroundItemAndTick",
     [](Project& p) {
         p.ItemControls.ComboBox(23).SelectItem(2);
         p.ItemControls.SetCheckBoxState(46, true);
     },
     [](const GeneralItems& g) {
         // Combo 23 item 2 and box 46 both land in row 0 of the ground item, and the reinforced
         // tick must not also set present.
         const ItemChoice& ground = g.site[SiteItem::Ground][0];
         return ground.text == "非常に悪い(Cg=1.5)" && ground.reinforced && !ground.present;
     }},
    {"Soil", [](Project& p) { p.ItemControls.ComboBox(56).SelectItem(2); },
     [](const GeneralItems& g) { return g.site[SiteItem::Soil][0].text == "3種"; }},
    {"TerrainReinforcedTick", [](Project& p) { p.ItemControls.SetCheckBoxState(48, true); },
     [](const GeneralItems& g) { return g.site[SiteItem::Terrain][0].reinforced; }},
    {"SnowDepth",
     [](Project& p) {
         // Item 6 of combo 35 is taken as 1.5m; the open test below picks item 3, which comes back
         // as 1.2m.
         p.ItemControls.ComboBox(35).SelectItem(6);
         p.ItemControls.SetCheckBoxState(69, true);
     },
     [](const GeneralItems& g) { return g.site[SiteItem::SnowDepth][0].text == "1.5m" && g.site[SiteItem::SnowDepth][0].present; }},
    {"ZoneReinforcedTick", [](Project& p) { p.ItemControls.SetCheckBoxState(72, true); },
     [](const GeneralItems& g) { return g.site[SiteItem::Zone][0].reinforced; }},
    {"Grid", [](Project& p) { p.ItemControls.ComboBox(37).SelectItem(3); },
     [](const GeneralItems& g) { return g.gridText == "@1000"; }},
    {"HighestPointSecondRow",
     [](Project& p) {
         // Typed text rather than a list item: the store keeps it as text, and box 76 ticks the
         // same second row.
         p.ItemControls.ComboBox(39).SetText("7.5");
         p.ItemControls.SetCheckBoxState(76, true);
     },
     [](const GeneralItems& g) {
         const auto& rows = g.heights[HeightItem::Max];
         // Only the second row is filled, so the first row must stay unticked.
         return rows[1].text == "7.5" && rows[1].reinforced && !rows[0].Ticked();
     }},
    {"LastHeightSecondRowReinforcedTick", [](Project& p) { p.ItemControls.SetCheckBoxState(108, true); },
     [](const GeneralItems& g) { return g.heights[HeightItem::EaveOverhang1F][1].reinforced; }},
    {"LastPolicySecondRow",
     [](Project& p) {
         p.ItemControls.ComboBox(34).SelectItem(2);
         p.ItemControls.SetCheckBoxState(68, true);
     },
     [](const GeneralItems& g) {
         const auto& rows = g.policy[PolicyItem::TileFixing];
         return rows[1].text == "留め付け補強を行う" && rows[1].reinforced;
     }},
    {"PartWeightTyped", [](Project& p) { p.ItemControls.ComboBox(63).SetText("0.75"); },
     [](const GeneralItems& g) {
         // The store keeps both the text and its parsed number; the number is compared to the same
         // long double literal, so the parse must give exactly that value.
         return g[WeightPart::InnerWall1F].text == "0.75" && g[WeightPart::InnerWall1F].number == 0.75L;
     }},
    // The store checks only the weights of the storeys the house has; the
    // first-storey roof of a two-storey house is taken as it is.
    {"PartWeightNoNumber", [](Project& p) { p.ItemControls.ComboBox(61).SetText("0,9"); },
     [](const GeneralItems& g) {
         // A comma does not parse as a number, so the text is kept, number stays empty and
         // ValueOrZero falls back to 0.
         return g[WeightPart::Roof1F].text == "0,9" && !g[WeightPart::Roof1F].number &&
                g[WeightPart::Roof1F].ValueOrZero() == 0;
     }},
    {"UserElementCell", [](Project& p) { p.ItemControls.UserElementGrid.Cells(2, 10) = "6.00"; },
     [](const GeneralItems& g) { return g.userElements.Cells(2, 10) == "6.00" && g.userElements.Cells(0, 11) == "D2"; }},
    {"PolicyMemo", [](Project& p) { SetMemoLines(p, {"方針1", "方針2"}); },
     [](const GeneralItems& g) { return g.policyMemo == std::vector<std::string>{"方針1", "方針2"}; }},
};

// Parameterised over kControlCases, so each row runs as its own test.
class TypedItemOfControl : public ::testing::TestWithParam<ControlCase> {};

// Set in the window, the item is taken when the items are stored, not before.
TEST_P(TypedItemOfControl, IsTakenByTheStore) {
    const ControlCase& c = GetParam();
    auto p = NewGeneralItemsProject();
    // Stops the row if the new project already shows the value, since the later check would then
    // prove nothing.
    ASSERT_FALSE(c.taken(p->Items));
    c.set(*p);
    // Setting a control alone changes nothing in Items; only StoreGeneralItems writes the typed
    // items.
    EXPECT_FALSE(c.taken(p->Items));
    ScopedRecordingMessages messages;
    // A refused store would leave the value untaken, so the store must succeed for every row.
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_TRUE(c.taken(p->Items));
}

// Each instance is named after its row, so a failure names the control case; the names must stay
// unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(Table, TypedItemOfControl, ::testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The texts kept as stored: an empty planning count is "-1" after a store and
// "0" after a save; an empty name, address or designer is "0".
TEST(TypedItems, StoredTextsOfTheEdits) {
    auto p = NewGeneralItemsProject();
    ScopedRecordingMessages messages;
    SetEditText(*p, 1, "");
    p->ItemControls.Edit(2) = "";
    p->ItemControls.Edit(3) = "東京都";
    ASSERT_TRUE(StoreGeneralItems(*p));
    // After a store, an empty planning count reads as -1 in both its text and its number.
    EXPECT_EQ(p->Items.planningCountText, "-1");
    EXPECT_EQ(p->Items.planningCount, -1);
    EXPECT_EQ(p->Items.planName, "");
    // An empty plan name stays empty and is marked as not given, unlike the designer name, which
    // becomes 0.
    EXPECT_FALSE(p->Items.planNameGiven);
    EXPECT_EQ(p->Items.designerAddress, "東京都");
    EXPECT_EQ(p->Items.designerName, "0");
    // Packing for a save turns the -1 into 0 in both forms.
    PackGeneralItems(*p);
    EXPECT_EQ(p->Items.planningCountText, "0");
    EXPECT_EQ(p->Items.planningCount, 0);

    SetEditText(*p, 1, "2");
    p->ItemControls.Edit(2) = "0";  // reads as no name once stored
    SetEditText(*p, 12, "45.5");
    ASSERT_TRUE(StoreGeneralItems(*p));
    EXPECT_EQ(p->Items.planningCount, 2);
    EXPECT_FALSE(p->Items.planNameGiven);
    EXPECT_EQ(p->Items.floorAreas[1][0], "45.5");  // 2F, 現況
}

// A store that stops on a value leaves the typed items as they were.
TEST(TypedItems, ARefusedStoreTakesNothing) {
    auto p = NewGeneralItemsProject();
    ScopedRecordingMessages messages;
    ASSERT_TRUE(StoreGeneralItems(*p));
    // A copy of the items from a successful store, which the refused store must leave exactly as
    // they are.
    const GeneralItems before = p->Items;
    // A valid change made together with the empty weight; the refused store must not take even
    // this.
    p->ItemControls.ComboBox(37).SelectItem(2);
    p->ItemControls.ComboBox(58).SetText("");  // an empty part weight stops the store
    ASSERT_FALSE(StoreGeneralItems(*p));
    // Whole-struct equality, so no item is taken piecemeal before the store stops.
    EXPECT_EQ(p->Items, before);
}

// A saved project opens with the items it was saved with.
TEST(TypedItems, OpenGivesWhatTheSaveTook) {
    auto p = NewGeneralItemsProject();
    p->ItemControls.Edit(2) = "試験";
    p->ItemControls.ComboBox(35).SelectItem(3);
    p->ItemControls.SetCheckBoxState(70, true);
    p->ItemControls.ComboBox(61).SetText("0.85");
    p->ItemControls.UserElementGrid.Cells(2, 3) = "1.25";
    // Packs the items into GeneralItemTexts, the text form a save writes.
    PackGeneralItems(*p);

    auto q = NewGeneralItemsProject();
    // Only the texts cross over to q, so every item q ends with came back through the text form.
    q->GeneralItemTexts = p->GeneralItemTexts;
    UnpackGeneralItems(*q);
    const GeneralItems& saved = p->Items;
    const GeneralItems& opened = q->Items;
    EXPECT_EQ(opened.planningCountText, saved.planningCountText);
    EXPECT_EQ(opened.planName, saved.planName);
    EXPECT_EQ(opened.building, saved.building);
    EXPECT_EQ(opened.site, saved.site);
    EXPECT_EQ(opened.heights, saved.heights);
    EXPECT_EQ(opened.policy, saved.policy);
    EXPECT_EQ(opened.gridText, saved.gridText);
    EXPECT_EQ(opened.partWeights, saved.partWeights);
    EXPECT_EQ(opened.floorAreas, saved.floorAreas);
    EXPECT_EQ(opened.policyMemo, saved.policyMemo);
    EXPECT_EQ(opened.userElements, saved.userElements);
    // The snow depth picked by item 3 of combo 35, read back as its text.
    EXPECT_EQ(q->Items.site[SiteItem::SnowDepth][0].text, "1.2m");
    // The roof weight typed as 0.85 comes back parsed to the same long double.
    EXPECT_EQ(q->Items[WeightPart::Roof1F].number, 0.85L);
}

}  // namespace
