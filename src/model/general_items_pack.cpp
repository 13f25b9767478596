#include "model/general_items_pack.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/general_items.h"
#include "model/project_data.h"
#include "platform/numbers.h"
#include "platform/text_excerpt.h"

// Where each general item lives: its control(s) on the window, its file
// slot(s), its typed field in GeneralItems.
//   planning count: edit 1, slot 0 ("-1" when stored empty), planningCountText / planningCount
//   plan name: edit 2, slot 1 ("0" when empty), planName / planNameGiven
//   designer's address and name: edits 3, 4, slots 2, 3, designerAddress / designerName
//   policy memo: slots 4..11, policyMemo
//   floor areas: edits 11..15 (現況), edits 21..25 (補強後), slots 12..21 (AreaSlot), floorAreas
//   増築, 減築: edits 5, 6, slots 22, 23, extensionArea / reductionArea
//   building items: combos 1..22 (two rows each), ticks 1..44, texts in slots 24..45, building
//   ground: combo 23, ticks 45/46, slot 46 = item index, site[Ground]
//   terrain: combo 24, ticks 47/48, slot 47, site[Terrain]
//   policy items: combos 25..34, ticks 49..68, slots 48..57, policy
//   snow depth: combo 35, ticks 69/70, slot 130, site[SnowDepth]
//   zone: combo 36, ticks 71/72, slot 131, site[Zone]
//   grid: combo 37, slot 137 = item index, gridText;  storeys: slot 132
//   heights: combos 38..55, ticks 73..108, slots 138..155, heights
//   soil (Rt): combo 56, slot 156, site[Soil]
//   part weights: combos 57..63, slots 213..219 (item number or text), partWeights
//   a tick n in slot 57 + n (n <= 72), 104 + n (n >= 73)
//   user elements and devices: the user-element grid, slots 220..309, userElements
// Which combo and ticks make each row of an item: the layout tables of
// general_items_model.h; the typed sections follow their order.

namespace {

constexpr int kMemoFirstSlot = 4;
constexpr int kPresentTicksFirstSlot = 57;   // CheckBox n (1..72) in slot 57 + n
constexpr int kHeightTicksFirstSlot = 104;   // CheckBox n (73..108) in slot 104 + n
constexpr int kLastPresentTick = 72;
constexpr int kStoreySlot = 132, kGridSlot = 137, kGroundSlot = 46;
constexpr int kUserGridFirstSlot = 220, kUserGridLastSlot = 309;

// Boxes restored by text: first box, last box, first slot.
struct ComboRun {
    int first, last, slot;
};
constexpr ComboRun kTextRuns[] = {{1, 22, 24}, {24, 34, 47}, {35, 36, 130}, {38, 56, 138}};

std::string OrZero(const std::string& text) { return text.empty() ? "0" : text; }
std::string Tick(bool ticked) { return ticked ? "1" : "0"; }

// Item number of a part weight, or its text. A typed text that reads like an
// item number gets a decimal point, so it reopens as the value typed.
std::string PartWeightText(const ComboState& box, int numberedItems) {
    if (box.ItemIndex() >= 1 && box.ItemIndex() <= numberedItems) return IntToStr(box.ItemIndex());
    for (int n = 1; n <= numberedItems; ++n)
        if (box.Text() == IntToStr(n)) return std::string(box.Text()).append(".0");
    return box.Text();
}

// The item a part-weight slot names, or 0 when it holds a text.
int PartWeightItem(const std::string& slot, int numberedItems) {
    for (int n = 1; n <= numberedItems; ++n)
        if (slot == IntToStr(n)) return n;
    return 0;
}

std::string AreaText(const std::string& slot) { return slot == "0" ? "000.00" : slot; }

// Boxes whose file slot holds the number of the item chosen, -1 for none (a
// typed text or an empty box).
struct ItemNumberSlot {
    int slot, combo;
};
constexpr ItemNumberSlot kItemNumberSlots[] = {{kGroundSlot, 23}, {kGridSlot, 37}};

// The tick a slot holds, 0 for none.
int TickOfSlot(int slot) {
    if (slot > kPresentTicksFirstSlot && slot <= kPresentTicksFirstSlot + kLastPresentTick)
        return slot - kPresentTicksFirstSlot;
    const int tick = slot - kHeightTicksFirstSlot;
    return tick > kLastPresentTick && tick <= GeneralItemsModel::kCheckBoxes ? tick : 0;
}

// The memo lines of slots 4..11: a "0" slot is an empty line where a line of
// text follows it, no line after the last one.
std::vector<std::string> MemoLinesOfSlots(const GeneralItemTextArray& t) {
    const auto first = t.begin() + kMemoFirstSlot;
    std::vector<std::string> memo(first, first + GeneralItemsModel::kMemoLines);
    while (!memo.empty() && memo.back() == "0") memo.pop_back();
    for (std::string& line : memo)
        if (line == "0") line.clear();
    return memo;
}

std::optional<long double> NumberOf(const std::string& text) {
    long double value = 0;
    if (!TryStrToFloat(text, value)) return std::nullopt;
    return value;
}

// The rows of one section from its layout table (a row without ticks has
// tick numbers 0).
template <class Item, std::size_t N>
void TakeChoices(const GeneralItemsModel& m, const std::vector<TwoRowItem>& layout, ItemChoices<Item, N>& typed) {
    if (layout.size() != N) throw std::logic_error("general items: layout and typed section differ");
    for (std::size_t i = 0; i < N; ++i) {
        auto& rows = typed.items[i];
        rows = {};
        for (std::size_t r = 0; r < layout[i].rows.size() && r < rows.size(); ++r) {
            const ItemRow& row = layout[i].rows[r];
            rows[r].text = m.ComboBox(row.combo).Text();
            rows[r].present = row.presentTick != 0 && m.CheckBox(row.presentTick);
            rows[r].reinforced = row.reinforcedTick != 0 && m.CheckBox(row.reinforcedTick);
        }
    }
}

// The item and row of the layout tables whose row `match` takes.
struct RowPlace {
    const TwoRowItem* item = nullptr;
    std::size_t row = 0;
};
template <class Match>
RowPlace FindRow(Match match) {
    for (const auto* items : {&GeneralPageItems(), &GeneralPageSingleItems(), &HeightItems(), &PolicyItems()})
        for (const TwoRowItem& item : *items)
            for (std::size_t r = 0; r < item.rows.size(); ++r)
                if (match(item.rows[r])) return {&item, r};
    return {};
}

// The caption of a row as the window labels it, with the row of a two-row
// item and the state of a tick: "用途（下段）", "地　　盤（現況）",
// "階  数（上段・補強後）".
std::string RowName(const RowPlace& place, const std::string& state = "") {
    std::string inside = place.item->rows.size() == 1 ? "" : place.row == 0 ? "上段" : "下段";
    if (!state.empty()) inside += (inside.empty() ? "" : "・") + state;
    return place.item->caption + (inside.empty() ? "" : "（" + inside + "）");
}

std::string ComboName(int box) {
    if (const RowPlace place = FindRow([box](const ItemRow& row) { return row.combo == box; }); place.item)
        return RowName(place);
    for (const PartWeightBox& weight : PartWeightBoxes())
        if (weight.combo == box) return weight.caption;
    return "グリッド";  // the one box outside the tables
}

std::string TickName(int tick) {
    for (const bool reinforced : {false, true}) {
        const RowPlace place =
            FindRow([&](const ItemRow& row) { return (reinforced ? row.reinforcedTick : row.presentTick) == tick; });
        if (place.item) return RowName(place, reinforced ? "補強後" : "現況") + "のチェック";
    }
    return {};
}

bool IsItemNumber(const std::string& text, int box) {
    for (int item = -1; item < static_cast<int>(ComboItems(box).size()); ++item)
        if (text == IntToStr(item)) return true;
    return false;
}

// The typed items from the controls and the texts written from them; the
// values derived from them stay as they are.
void TakeTypedItems(const GeneralItemsModel& m, const GeneralItemTextArray& t, GeneralItems& items) {
    items.planningCountText = t[0];
    std::int32_t count = 0;
    items.planningCount = TryStrToInt(t[0], count) ? std::optional<std::int32_t>(count) : std::nullopt;
    items.planName = m.Edit(2);
    items.planNameGiven = t[1] != "0";
    items.designerAddress = t[2];
    items.designerName = t[3];

    TakeChoices(m, GeneralPageItems(), items.building);
    TakeChoices(m, GeneralPageSingleItems(), items.site);
    TakeChoices(m, HeightItems(), items.heights);
    TakeChoices(m, PolicyItems(), items.policy);
    items.gridText = m.ComboBox(37).Text();
    for (std::size_t k = 0; k < PartWeightBoxes().size(); ++k) {
        const std::string& text = m.ComboBox(PartWeightBoxes()[k].combo).Text();
        items.partWeights[k] = {text, NumberOf(text)};
    }

    for (std::size_t i = 0; i < AreaRows().size(); ++i) {
        items.floorAreas[i][0] = t[AreaSlot(AreaRows()[i].presentEdit)];
        items.floorAreas[i][1] = t[AreaSlot(AreaRows()[i].reinforcedEdit)];
    }
    items.extensionArea = t[22];
    items.reductionArea = t[23];
    items.policyMemo = m.PolicyMemo;
    items.userElements = m.UserElementGrid;
    items.userElements.Select(-1, -1);  // the texts, not the cell the window stands on
}

}  // namespace

void TakeTypedItems(Project& p) { TakeTypedItems(p.ItemControls, p.GeneralItemTexts, p.Items); }

std::string GeneralItemName(const GeneralItemsModel& m, int slot) {
    if (slot >= 0 && slot <= 3) return TextEditCaption(slot + 1);
    if (slot >= kMemoFirstSlot && slot < kMemoFirstSlot + GeneralItemsModel::kMemoLines)
        return "補強方針の" + std::to_string(slot - kMemoFirstSlot + 1) + "行目";
    for (const AreaRow& row : AreaRows()) {
        if (slot == AreaSlot(row.presentEdit)) return std::string("床面積 ") + row.caption + "（現況）";
        if (slot == AreaSlot(row.reinforcedEdit)) return std::string("床面積 ") + row.caption + "（補強後）";
    }
    if (slot == 22) return TextEditCaption(5);
    if (slot == 23) return TextEditCaption(6);
    for (const ComboRun& run : kTextRuns)
        if (slot >= run.slot && slot <= run.slot + run.last - run.first) return ComboName(run.first + slot - run.slot);
    for (const ItemNumberSlot& box : kItemNumberSlots)
        if (slot == box.slot) return ComboName(box.combo);
    if (const int tick = TickOfSlot(slot)) return TickName(tick);
    for (const PartWeightBox& box : PartWeightBoxes())
        if (slot == box.slot) return box.caption;
    if (slot >= kUserGridFirstSlot && slot <= kUserGridLastSlot) {
        const int cell = slot - kUserGridFirstSlot;
        return UserGridCellName(m.UserElementGrid, cell / 15 + 1, cell % 15 + 1);
    }
    return {};
}

bool HeldByATextBox(const GeneralItemsModel& m, int slot) {
    const auto itemNumber = std::find_if(std::begin(kItemNumberSlots), std::end(kItemNumberSlots),
                                         [&](const ItemNumberSlot& box) { return box.slot == slot; });
    return TickOfSlot(slot) == 0 && itemNumber == std::end(kItemNumberSlots) && !GeneralItemName(m, slot).empty();
}

StoredItems ItemsAsStored(const GeneralItemsModel& controls) {
    StoredItems stored;
    WriteFormSlots(controls, stored.texts, SlotRules::Transfer, 0);
    TakeTypedItems(controls, stored.texts, stored.items);
    return stored;
}

ItemsRead ItemsReadOf(const Project& p) {
    ItemsRead read{ItemsAsStored(p.ItemControls), p.Items};
    read.stored.userElementStrength = {};
    read.stored.userElementStiffness = {};
    return read;
}

UnwrittenSlot FindUnwrittenSlot(const GeneralItemTextArray& t) {
    const auto quoted = [&t](int slot) { return "（「" + Excerpt(t[slot]) + "」）"; };
    for (int slot = 0; slot < kGeneralItemCount; ++slot) {
        if (const int tick = TickOfSlot(slot); tick && t[slot] != "0" && t[slot] != "1")
            return {slot, TickName(tick) + "の値ではありません" + quoted(slot)};
        for (const ItemNumberSlot& box : kItemNumberSlots)
            if (slot == box.slot && !IsItemNumber(t[slot], box.combo))
                return {slot, ComboName(box.combo) + "の選択肢の番号ではありません" + quoted(slot)};
    }
    return {};
}

int UserGridSlot(int col, int row) { return kUserGridFirstSlot - 1 + 15 * (col - 1) + row; }

void FillSlots(Project& p, int first, int last, const std::string& text) {
    for (int s = first; s <= last; ++s) p.GeneralItemTexts.at(s) = std::string(text);
}

void WriteFormSlots(const GeneralItemsModel& m, GeneralItemTextArray& t, SlotRules rules, std::int32_t storeys) {
    const bool file = rules == SlotRules::File;

    t[0] = m.Edit(1).empty() ? (file ? "0" : "-1") : m.Edit(1);
    for (int n = 2; n <= 4; ++n) t[n - 1] = OrZero(m.Edit(n));
    const auto& memo = m.PolicyMemo;
    if (file || memo.size() <= GeneralItemsModel::kMemoLines) {
        for (int i = 0; i < GeneralItemsModel::kMemoLines; ++i) {
            const bool present = i < static_cast<int>(memo.size());
            t[kMemoFirstSlot + i] = !present ? "0" : file ? OrZero(memo[i]) : memo[i];
        }
    }
    for (const AreaRow& row : AreaRows()) {
        t[AreaSlot(row.presentEdit)] = m.Edit(row.presentEdit);
        t[AreaSlot(row.reinforcedEdit)] = m.Edit(row.reinforcedEdit);
    }
    t[22] = OrZero(m.Edit(5));
    t[23] = OrZero(m.Edit(6));
    for (const ComboRun& run : kTextRuns)
        for (int box = run.first; box <= run.last; ++box) t[run.slot + box - run.first] = m.ComboBox(box).Text();
    t[kGroundSlot] = IntToStr(m.ComboBox(23).ItemIndex());
    for (int n = 1; n <= kLastPresentTick; ++n) t[kPresentTicksFirstSlot + n] = Tick(m.CheckBox(n));
    t[kStoreySlot] = IntToStr(storeys);
    t[kGridSlot] = IntToStr(m.ComboBox(37).ItemIndex());
    for (int n = kLastPresentTick + 1; n <= GeneralItemsModel::kCheckBoxes; ++n)
        t[kHeightTicksFirstSlot + n] = Tick(m.CheckBox(n));
    if (file) {
        std::fill(t.begin() + 133, t.begin() + 137, "0");
        std::fill(t.begin() + 157, t.begin() + 177, "0");
    }
}

void TakeGridModule(Project& p) {
    static constexpr int kGridModules[] = {910, 940, 985, 1000};
    const int item = p.ItemControls.ComboBox(37).ItemIndex();
    if (item >= 0 && item <= 3) p.Items.gridModule = kGridModules[item];
}

void WriteUserGridSlots(const TextGrid& grid, GeneralItemTextArray& t) {
    for (int c = 1; c < grid.ColCount(); ++c)
        for (int r = 1; r < grid.RowCount(); ++r) {
            const int slot = UserGridSlot(c, r);
            if (slot >= kUserGridFirstSlot && slot <= kUserGridLastSlot && r <= 15) t[slot] = grid.Cells(c, r);
        }
}

void WriteGeneralItemFileTexts(const GeneralItemsModel& m, std::int32_t storeys, GeneralItemTextArray& t) {
    WriteFormSlots(m, t, SlotRules::File, storeys);
    for (const PartWeightBox& box : PartWeightBoxes())
        t[box.slot] = PartWeightText(m.ComboBox(box.combo), box.numberedItems);
    WriteUserGridSlots(m.UserElementGrid, t);
    std::fill(t.begin() + kUserGridLastSlot + 1, t.end(), "0");
}

void PackGeneralItems(Project& p) {
    WriteGeneralItemFileTexts(p.ItemControls, p.StoreyCount, p.GeneralItemTexts);
    p.Items.soilClass = p.ItemControls.ComboBox(56).ItemIndex() + 1;
    TakeTypedItems(p);
}

void UnpackGeneralItems(Project& p) {
    const auto t = p.GeneralItemTexts;  // the handlers below write slots 12..21
    const std::int32_t storeys = StrToInt(t[kStoreySlot]);
    if (const UnwrittenSlot unwritten = FindUnwrittenSlot(t)) throw EConvertError(unwritten.reason);
    GeneralItemsModel& m = p.ItemControls;

    for (int n = 1; n <= 4; ++n) SetEditText(p, n, t[n - 1]);
    SetMemoLines(p, MemoLinesOfSlots(t));
    for (const AreaRow& row : AreaRows()) SetEditText(p, row.presentEdit, AreaText(t[AreaSlot(row.presentEdit)]));
    for (const AreaRow& row : AreaRows())
        SetEditText(p, row.reinforcedEdit, AreaText(t[AreaSlot(row.reinforcedEdit)]));
    SetEditText(p, 5, AreaText(t[22]));
    SetEditText(p, 6, AreaText(t[23]));

    for (const ComboRun& run : kTextRuns)
        for (int box = run.first; box <= run.last; ++box) m.ComboBox(box).SetText(t[run.slot + box - run.first]);
    for (int n = 1; n <= kLastPresentTick; ++n) SetCheckBox(p, n, t[kPresentTicksFirstSlot + n] == "1");

    p.StoreyCount = storeys;
    // No item (-1) leaves the box empty, as the typed text that was not kept.
    for (const ItemNumberSlot& box : kItemNumberSlots) m.ComboBox(box.combo).SelectItem(StrToInt(t[box.slot]));
    TakeGridModule(p);
    for (int n = kLastPresentTick + 1; n <= GeneralItemsModel::kCheckBoxes; ++n)
        SetCheckBox(p, n, t[kHeightTicksFirstSlot + n] == "1");

    // After the ticks, whose handlers preset these boxes.
    for (const PartWeightBox& box : PartWeightBoxes()) {
        ComboState& combo = m.ComboBox(box.combo);
        if (const int item = PartWeightItem(t[box.slot], box.numberedItems)) {
            combo.SelectItem(item);
        } else {
            combo.SelectItem(-1);
            combo.SetText(t[box.slot]);
        }
    }

    TextGrid& grid = m.UserElementGrid;
    for (int c = 1; c < grid.ColCount(); ++c)
        for (int r = 1; r < grid.RowCount() && r <= 15; ++r) grid.Cells(c, r) = t[UserGridSlot(c, r)];
    // The built-in device keeps its curve, in the columns a new project has
    // (also where a file holds it one column to the left).
    ResetDamperD1Row(m);
    TakeTypedItems(p);
}
