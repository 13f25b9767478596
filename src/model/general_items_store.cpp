// Transfer of the general-items form into the model values.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/snow_depths.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/text_excerpt.h"

namespace {

struct PartWeightCheck {
    int storeys, combo;
    const char* message;
};
// The 1階屋根 weight is a one-storey item only; the 2階 weights two-storey only.
constexpr PartWeightCheck kPartWeightChecks[] = {
    {kOneStoreyHouse, 61, "1階の屋根部位自重の入力がありません"},
    {kOneStoreyHouse, 62, "1階の外壁部位自重の入力がありません"},
    {kOneStoreyHouse, 63, "1階の内壁部位自重の入力がありません"},
    {kTwoStoreyHouse, 57, "2階の屋根部位自重の入力がありません"},
    {kTwoStoreyHouse, 58, "2階の外壁部位自重の入力がありません"},
    {kTwoStoreyHouse, 59, "2階の内壁部位自重の入力がありません"},
    {kTwoStoreyHouse, 60, "2階床の部位自重の入力がありません"},
    {kTwoStoreyHouse, 62, "1階の外壁部位自重の入力がありません"},
    {kTwoStoreyHouse, 63, "1階の内壁部位自重の入力がありません"},
};

// By the items of the zone box ("Z=1.0" .. "Z=0.7"; its blank item has none).
constexpr long double kZones[] = {1.0L, 0.9L, 0.8L, 0.7L};
constexpr long double kGroundFactors[] = {1.0L, 1.0L, 1.5L};

// Position of `text` in `items` plus 1, or 0.
int MatchNumber(const std::string& text, const std::vector<std::string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i) + 1;
    return 0;
}

// The planning count chooses the state (the reinforcement flag where the
// count is empty: the check then names the count).
bool ReinforcedState(const Project& p) {
    std::int32_t count = 0;
    if (TryStrToInt(p.ItemControls.Edit(kPlanningCountEdit), count) && count >= 0) return count > 0;
    return p.ReinforcementPlan;
}

// The item of one value for both states that the state run reads from the
// items shown: its index in its box's list, none where the state has none.
std::optional<int> ItemOfState(const GeneralItems& shown, BuildingItem item, int combo, bool reinforced) {
    return ListedItemOfState(shown.building[item], ComboItems(combo), reinforced);
}
std::optional<int> ItemOfState(const GeneralItems& shown, SiteItem item, int combo, bool reinforced) {
    return ListedItemOfState(shown.site[item], ComboItems(combo), reinforced);
}

const PartWeightBox& BoxOf(int combo) {
    const auto& boxes = PartWeightBoxes();
    return *std::find_if(boxes.begin(), boxes.end(), [&](const PartWeightBox& b) { return b.combo == combo; });
}

// "<label>の「<text>」は数値ではありません": the box or cell is named, so the
// user finds the text at fault.
void ReportNotANumber(const std::string& label, const std::string& text) {
    ShowMessage(label + "の「" + Excerpt(text) + "」は数値ではありません");
}

// The planning count selects the present state (0) or a plan (1 and more);
// an empty one is stored as none.
TransferResult CheckPlanningCount(const GeneralItemsModel& m) {
    const std::string& text = m.Edit(1);
    std::int32_t count = 0;
    if (text.empty() || (TryStrToInt(text, count) && count >= 0)) return {};
    ShowMessage("計画回数の「" + Excerpt(text) + "」は0以上の整数ではありません");
    return {false, 0, 0, 0, 1};
}

// The part weights of the house: an empty (or blank) one or one that is no
// number stops the transfer with its message, a zero one is reported. Nothing
// is changed.
TransferResult CheckPartWeights(const GeneralItemsModel& m, std::int32_t storeys) {
    for (const PartWeightCheck& check : kPartWeightChecks) {
        if (check.storeys != storeys) continue;
        const std::string& text = m.ComboBox(check.combo).Text();
        long double weight = 0;
        if (TryStrToFloat(text, weight)) {
            if (weight == 0) ShowMessage(check.message);
            continue;
        }
        if (IsBlank(text))
            ShowMessage(check.message);
        else
            ReportNotANumber(BoxOf(check.combo).caption, text);
        return {false, check.combo};
    }
    return {};
}

// The strengths of the user elements and damping devices at the five drift
// angles are read as numbers by the calculations.
TransferResult CheckUserGrid(const TextGrid& grid) {
    for (int c = 1; c <= 5 && c < grid.ColCount(); ++c)
        for (int r = 1; r <= 15 && r < grid.RowCount(); ++r) {
            long double value = 0;
            if (TryStrToFloat(grid.Cells(c, r), value)) continue;
            ReportNotANumber(UserGridCellName(grid, c, r), grid.Cells(c, r));
            return {false, 0, c, r};
        }
    return {};
}

}  // namespace

std::int32_t StoreysAsStored(const Project& p) {
    const std::optional<int> item =
        ItemOfState(ItemsAsStored(p.ItemControls).items, BuildingItem::Storeys, 1, ReinforcedState(p));
    return item ? *item + 1 : p.StoreyCount;
}

TransferResult StoreGeneralItems(Project& p) {
    const GeneralItemsModel& m = p.ItemControls;
    // The storey count the form shows decides which weights are checked.
    const std::int32_t storeys = StoreysAsStored(p);
    if (TransferResult fault = CheckPlanningCount(m); !fault) return fault;
    if (TransferResult fault = CheckPartWeights(m, storeys); !fault) return fault;
    if (TransferResult fault = CheckUserGrid(m.UserElementGrid); !fault) return fault;

    // Nothing is kept from an earlier store: a height no row is ticked for
    // is as none, as in a project just opened.
    long double heights[9][2] = {};
    for (int item = 0; item < 9; ++item)
        for (const ItemRow& row : HeightItems()[item].rows)
            for (bool reinforced : {false, true}) {
                if (!m.CheckBox(reinforced ? row.reinforcedTick : row.presentTick)) continue;
                const std::string& text = m.ComboBox(row.combo).Text();
                if (!TryStrToFloat(text, heights[item][reinforced])) {
                    ReportNotANumber(std::string(HeightItems()[item].caption) + (reinforced ? "（補強後）" : "（現況）"),
                                     text);
                    return {false, row.combo};
                }
            }

    // Everything reads: take it over.
    WriteFormSlots(m, p.GeneralItemTexts, SlotRules::Transfer, storeys);
    TakeGridModule(p);
    for (const PartWeightCheck& check : kPartWeightChecks) {
        if (check.storeys != storeys) continue;
        const int item = m.ComboBox(check.combo).ItemIndex();
        const PartWeightBox& box = BoxOf(check.combo);
        if (item >= 1 && item <= box.numberedItems) p.GeneralItemTexts[box.slot] = IntToStr(item);
    }
    WriteUserGridSlots(m.UserElementGrid, p.GeneralItemTexts);
    FillSlots(p, 310, kGeneralItemCount - 1, "0");

    // The values of one item for both states are those of the state run, or
    // where it has none those of a new project (the check names the item).
    const GeneralItems shown = ItemsAsStored(m).items;
    const bool reinforced = ReinforcedState(p);
    const std::optional<int> weightClass = ItemOfState(shown, BuildingItem::WeightClass, 19, reinforced);
    p.Items.buildingWeightClass = weightClass ? *weightClass + 1 : 0;
    p.StoreyCount = storeys;
    const std::optional<int> ground = ItemOfState(shown, SiteItem::Ground, 23, reinforced);
    p.Items.groundFactorCg = ground ? kGroundFactors[*ground] : 1.0L;
    const ComboState& soil = m.ComboBox(56);
    p.Items.soilClass = soil.ItemIndex() + 1;
    if (const int match = MatchNumber(soil.Text(), soil.Items())) p.Items.soilClass = match;
    const std::optional<int> snow = ItemOfState(shown, SiteItem::SnowDepth, 35, reinforced);
    p.Items.snowLoadAddition = snow ? kSnowDepthRows[*snow].addition : 0;
    p.Items.snowDepth = snow ? kSnowDepthRows[*snow].depth : 0;
    const std::optional<int> zone = ItemOfState(shown, SiteItem::Zone, 36, reinforced);
    p.Items.zoneFactorZ = zone && *zone < int(std::size(kZones)) ? kZones[*zone] : 1.0L;
    for (int item = 0; item < 9; ++item)
        for (bool reinforced : {false, true}) HeightValue(p, item, reinforced) = heights[item][reinforced];
    TakeTypedItems(p);
    return {};
}
