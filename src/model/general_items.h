#pragma once
// The general items as the calculations, checks and sheets read them: named,
// typed values taken from the general-items window (and the file texts it
// writes) each time the items are stored, opened from a file, saved or reset
// (TakeTypedItems, general_items_pack.h). Nothing outside the window and its
// pack/store code reads a control of the window.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/indexed_table.h"
#include "platform/text_grid.h"

// One candidate row of an item as the designer left it: its text and its
// 現況 / 補強後 ticks (a row without ticks keeps both false).
struct ItemChoice {
    std::string text;
    bool present = false, reinforced = false;

    bool Ticked() const { return present || reinforced; }
    bool Ticked(bool reinforcedState) const { return reinforcedState ? reinforced : present; }
    bool operator==(const ItemChoice&) const = default;
};

// The item of one value for both states (階数, 建物仕様 and the single-row site
// items) that a state reads: a diagnosis of the present state its 現況 column
// alone; a reinforcement plan its 補強後 column or, where no row is ticked
// there, the 現況 column, which the plan leaves as it is. Within the column
// the last ticked row whose text is one of `listed` gives it (row 2 over row
// 1): its index in `listed`, none where no ticked row does.
inline bool ReadsReinforcedColumn(const std::array<ItemChoice, 2>& rows, bool reinforcedState) {
    return reinforcedState && (rows[0].reinforced || rows[1].reinforced);
}
inline bool TickedForState(const std::array<ItemChoice, 2>& rows, bool reinforcedState) {
    return rows[0].present || rows[1].present || ReadsReinforcedColumn(rows, reinforcedState);
}
inline std::optional<int> ListedItemOfState(const std::array<ItemChoice, 2>& rows,
                                            const std::vector<std::string>& listed, bool reinforcedState) {
    const bool column = ReadsReinforcedColumn(rows, reinforcedState);
    std::optional<int> item;
    for (const ItemChoice& row : rows) {
        if (!row.Ticked(column)) continue;
        for (std::size_t i = 0; i < listed.size(); ++i)
            if (listed[i] == row.text) item = static_cast<int>(i);
    }
    return item;
}

// The items of one page section, each with up to two candidate rows, indexed
// by the section's item enum (the order of its layout table in
// general_items_model.h).
template <class Item, std::size_t N>
struct ItemChoices {
    using Rows = std::array<ItemChoice, 2>;
    std::array<Rows, N> items{};

    Rows& operator[](Item item) { return items.at(static_cast<std::size_t>(item)); }
    const Rows& operator[](Item item) const { return items.at(static_cast<std::size_t>(item)); }
    bool operator==(const ItemChoices&) const = default;
};

// 一般事項, two rows each (GeneralPageItems()).
enum class BuildingItem { Storeys, Use, Basement, FloorBase2F, LowerRoofBase, RoofBase, Braces, Joints2F, Joints1F,
                          WeightClass, Foundation };
// The single-row items of 一般事項 (GeneralPageSingleItems()).
enum class SiteItem { Ground, Soil, Terrain, SnowDepth, Zone };
// 高さ情報 (HeightItems()); PlausibleRange and HeightValue number them alike.
enum class HeightItem { Max, Eave, Storey2F, Storey1F, Sill, GableSlope2F, EaveOverhang2F, GableSlope1F, EaveOverhang1F };
// The calculations read every height but the sill height (土台天), which only
// the general-items sheet prints.
constexpr bool CalculationsRead(HeightItem item) { return item != HeightItem::Sill; }
// 補強方針 (PolicyItems()).
enum class PolicyItem { GroundFailure, FoundationDamage, DiaphragmDamage, BeamJoints, TileFixing };
// Part unit weights, in the order of PartWeightBoxes().
enum class WeightPart { Roof2F, OuterWall2F, InnerWall2F, Floor2F, Roof1F, OuterWall1F, InnerWall1F };

struct PartWeight {
    std::string text;                   // as typed or the item's text
    std::optional<long double> number;  // the text as a number, none when it is no number

    long double ValueOrZero() const { return number.value_or(0); }
    bool operator==(const PartWeight&) const = default;
};

// The heights of one state (present or reinforced), in metres (slopes in 寸).
struct Heights {
    long double max = 0, eave = 0, storey2F = 0, storey1F = 0, sill = 0;
    long double gableSlope2F = 0, eaveOverhang2F = 0, gableSlope1F = 0, eaveOverhang1F = 0;
    bool operator==(const Heights&) const = default;
};

// The entries of the damping devices D1..D6 among the user elements.
inline constexpr int kFirstDeviceEntry = 9, kLastDeviceEntry = 14;

struct GeneralItems {
    // The planning count as stored: "-1" when the window left it empty, "0"
    // when a saved file did; printed "<text>  回目".
    std::string planningCountText;
    std::optional<std::int32_t> planningCount;  // that text as a whole number
    std::string planName;         // as typed (every sheet header prints it; may be empty)
    bool planNameGiven = false;   // the stored name is not "0", what an empty one is stored as
    std::string designerAddress;  // as stored, "0" when empty
    std::string designerName;     // as stored, "0" when empty

    ItemChoices<BuildingItem, 11> building;
    ItemChoices<SiteItem, 5> site;  // one row each
    ItemChoices<HeightItem, 9> heights;
    ItemChoices<PolicyItem, 5> policy;
    std::string gridText;
    std::array<PartWeight, 7> partWeights;  // by WeightPart

    // Floor areas 1F, 2F, BF, 延, 建築 (AreaRows()) × 現況 / 補強後, as stored.
    std::array<std::array<std::string, 2>, 5> floorAreas;
    std::string extensionArea, reductionArea;  // 増築 / 減築, as stored
    std::vector<std::string> policyMemo;       // one text per line
    // User elements U-1..U-9 and damping devices D1..D6 as typed, with the
    // labels in row and column 0.
    TextGrid userElements;

    // Values derived from the items for the calculations: the store sets
    // them (the reset and the open some of them), the element skeleton-table
    // build the user-element strengths; TakeTypedItems leaves them alone.
    std::int32_t gridModule = 0;  // mm: 910, 940, 985 or 1000
    std::int32_t buildingWeightClass = 0;
    long double groundFactorCg = 0;
    std::int32_t soilClass = 0;
    long double snowLoadAddition = 0;
    std::int32_t snowDepth = 0;  // cm
    long double zoneFactorZ = 0;
    Heights presentHeights, reinforcedHeights;  // by HeightItem, as HeightValue gives them
    // U1..U9 then D1..D6 (entries 0..14; the devices' from kFirstDeviceEntry),
    // the devices' as the last build with them put them there: what the runs
    // read. The input sheets print the grid's own (UserElementBaseValues).
    Table<long double, 0, 14> userElementStrength;
    Table<std::int32_t, 0, 14> userElementStiffness;

    const PartWeight& operator[](WeightPart part) const { return partWeights.at(static_cast<std::size_t>(part)); }
    bool operator==(const GeneralItems&) const = default;
};
