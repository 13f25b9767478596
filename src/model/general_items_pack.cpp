#include "model/general_items_pack.h"

#include <string>

#include "model/project_data.h"
#include "platform/numbers.h"

namespace {

constexpr int kMemoFirstSlot = 4;
constexpr int kPresentTicksFirstSlot = 57;   // CheckBox n (1..72) in slot 57 + n
constexpr int kHeightTicksFirstSlot = 104;   // CheckBox n (73..108) in slot 104 + n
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

}  // namespace

int UserGridSlot(int col, int row) { return kUserGridFirstSlot - 1 + 15 * (col - 1) + row; }

void FillSlots(Project& p, int first, int last, const std::string& text) {
    for (int s = first; s <= last; ++s) p.GeneralItemTexts.at(s) = std::string(text);
}

void WriteFormSlots(Project& p, SlotRules rules, std::int32_t storeys) {
    const GeneralItemsModel& m = p.ItemControls;
    auto& t = p.GeneralItemTexts;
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
    for (int n = 1; n <= 72; ++n) t[kPresentTicksFirstSlot + n] = Tick(m.CheckBox(n));
    t[kStoreySlot] = IntToStr(storeys);
    t[kGridSlot] = IntToStr(m.ComboBox(37).ItemIndex());
    for (int n = 73; n <= 108; ++n) t[kHeightTicksFirstSlot + n] = Tick(m.CheckBox(n));
    if (file) {
        FillSlots(p, 133, 136, "0");
        FillSlots(p, 157, 176, "0");
    }
}

void TakeGridModule(Project& p) {
    static constexpr int kGridModules[] = {910, 940, 985, 1000};
    const int item = p.ItemControls.ComboBox(37).ItemIndex();
    if (item >= 0 && item <= 3) p.GridModule = kGridModules[item];
}

void WriteUserGridSlots(Project& p) {
    const TextGrid& grid = p.ItemControls.UserElementGrid;
    for (int c = 1; c < grid.ColCount(); ++c)
        for (int r = 1; r < grid.RowCount(); ++r) {
            const int slot = UserGridSlot(c, r);
            if (slot >= kUserGridFirstSlot && slot <= kUserGridLastSlot && r <= 15)
                p.GeneralItemTexts[slot] = grid.Cells(c, r);
        }
}

void PackGeneralItems(Project& p) {
    const GeneralItemsModel& m = p.ItemControls;
    WriteFormSlots(p, SlotRules::File, p.StoreyCount);
    p.SoilClass = m.ComboBox(56).ItemIndex() + 1;
    for (const PartWeightBox& box : PartWeightBoxes())
        p.GeneralItemTexts[box.slot] = PartWeightText(m.ComboBox(box.combo), box.numberedItems);
    WriteUserGridSlots(p);
    FillSlots(p, kUserGridLastSlot + 1, kGeneralItemCount - 1, "0");
}

void UnpackGeneralItems(Project& p) {
    const auto t = p.GeneralItemTexts;  // the handlers below write slots 12..21
    const std::int32_t storeys = StrToInt(t[kStoreySlot]);
    const std::int32_t gridItem = StrToInt(t[kGridSlot]);
    GeneralItemsModel& m = p.ItemControls;

    for (int n = 1; n <= 4; ++n) SetEditText(p, n, t[n - 1]);
    std::vector<std::string> memo;
    for (int i = 0; i < GeneralItemsModel::kMemoLines; ++i)
        if (t[kMemoFirstSlot + i] != "0") memo.push_back(t[kMemoFirstSlot + i]);
    SetMemoLines(p, memo);
    for (const AreaRow& row : AreaRows()) SetEditText(p, row.presentEdit, AreaText(t[AreaSlot(row.presentEdit)]));
    for (const AreaRow& row : AreaRows())
        SetEditText(p, row.reinforcedEdit, AreaText(t[AreaSlot(row.reinforcedEdit)]));
    SetEditText(p, 5, AreaText(t[22]));
    SetEditText(p, 6, AreaText(t[23]));

    for (const ComboRun& run : kTextRuns)
        for (int box = run.first; box <= run.last; ++box) m.ComboBox(box).SetText(t[run.slot + box - run.first]);
    for (int item = 0; item <= 2; ++item)
        if (t[kGroundSlot] == IntToStr(item)) m.ComboBox(23).SelectItem(item);
    for (int n = 1; n <= 72; ++n) SetCheckBox(p, n, t[kPresentTicksFirstSlot + n] == "1");

    p.StoreyCount = storeys;
    m.ComboBox(37).SelectItem(gridItem);
    TakeGridModule(p);
    for (int n = 73; n <= 108; ++n) SetCheckBox(p, n, t[kHeightTicksFirstSlot + n] == "1");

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
}
