// Transfer of the general-items form into the model values.
#include <algorithm>
#include <string>

#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/snow_depths.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/text_excerpt.h"

namespace {

// Boxes that give one value for both states, matched in this tick order:
// row 1 現況, row 2 現況, row 1 補強後, row 2 補強後 (the last match wins).
struct TickedText {
    int tick, combo;
};
constexpr TickedText kStoreyTicks[] = {{1, 1}, {3, 2}, {2, 1}, {4, 2}};
constexpr TickedText kWeightClassTicks[] = {{37, 19}, {39, 20}, {38, 19}, {40, 20}};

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

constexpr std::pair<const char*, long double> kZones[] = {
    {"Z=1.0", 1.0L}, {"Z=0.9", 0.9L}, {"Z=0.8", 0.8L}, {"Z=0.7", 0.7L}};
constexpr long double kGroundFactors[] = {1.0L, 1.0L, 1.5L};

// Position of `text` in `items` plus 1, or 0.
int MatchNumber(const std::string& text, const std::vector<std::string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == text) return static_cast<int>(i) + 1;
    return 0;
}

std::int32_t TickedValue(const GeneralItemsModel& m, const TickedText (&order)[4], std::int32_t value) {
    for (const TickedText& t : order)
        if (m.CheckBox(t.tick)) {
            const ComboState& box = m.ComboBox(t.combo);
            if (const int match = MatchNumber(box.Text(), box.Items())) value = match;
        }
    return value;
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

std::int32_t StoreysAsStored(const GeneralItemsModel& controls, std::int32_t storeys) {
    return TickedValue(controls, kStoreyTicks, storeys);
}

TransferResult StoreGeneralItems(Project& p) {
    const GeneralItemsModel& m = p.ItemControls;
    // The storey count the form shows decides which weights are checked.
    const std::int32_t storeys = StoreysAsStored(m, p.StoreyCount);
    if (TransferResult fault = CheckPlanningCount(m); !fault) return fault;
    if (TransferResult fault = CheckPartWeights(m, storeys); !fault) return fault;
    if (TransferResult fault = CheckUserGrid(m.UserElementGrid); !fault) return fault;

    long double heights[9][2];
    for (int item = 0; item < 9; ++item)
        for (bool reinforced : {false, true}) heights[item][reinforced] = HeightValue(p, item, reinforced);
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

    p.Items.buildingWeightClass = TickedValue(m, kWeightClassTicks, p.Items.buildingWeightClass);
    p.StoreyCount = storeys;
    const int groundItem = m.ComboBox(23).ItemIndex();
    if ((m.CheckBox(45) || m.CheckBox(46)) && groundItem >= 0 && groundItem <= 2)
        p.Items.groundFactorCg = kGroundFactors[groundItem];
    const ComboState& soil = m.ComboBox(56);
    p.Items.soilClass = soil.ItemIndex() + 1;
    if (const int match = MatchNumber(soil.Text(), soil.Items())) p.Items.soilClass = match;
    if (m.CheckBox(69) || m.CheckBox(70))
        for (const SnowDepthRow& row : kSnowDepthRows)
            if (m.ComboBox(35).Text() == row.text) {
                p.Items.snowLoadAddition = row.addition;
                p.Items.snowDepth = row.depth;
            }
    if (m.CheckBox(71) || m.CheckBox(72))
        for (const auto& [text, z] : kZones)
            if (m.ComboBox(36).Text() == text) p.Items.zoneFactorZ = z;
    for (int item = 0; item < 9; ++item)
        for (bool reinforced : {false, true}) HeightValue(p, item, reinforced) = heights[item][reinforced];
    TakeTypedItems(p);
    return {};
}
