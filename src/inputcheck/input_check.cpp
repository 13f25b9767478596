#include "inputcheck/input_check.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "model/general_items.h"
#include "model/general_items_model.h"
#include "model/plausible_ranges.h"
#include "model/project_data.h"
#include "inputcheck/plan_geometry_check.h"
#include "model/wall_row_table.h"
#include "platform/numbers.h"
#include "platform/text_excerpt.h"
#include "score/floor_magnification.h"

namespace {

// Appends fault lines and raises the flag with each. A fault found again (a
// stack of equal elements gives the same line many times) keeps its first line.
class FaultMemo {
public:
    FaultMemo(Project& project, std::vector<std::string>& memo) : project_(project), memo_(memo) {}
    void Add(const std::string& line) {
        if (std::find(memo_.begin(), memo_.end(), line) == memo_.end()) memo_.push_back(line);
        project_.InputErrorFlag = true;
    }

private:
    Project& project_;
    std::vector<std::string>& memo_;
};

// ---- General items ----------------------------------------------------------

// The states the calculations read (false: the present state): the planning
// count's (score method) and the reinforcement flag's (limit-strength
// method); usually one.
std::vector<bool> StatesInUse(const Project& p) {
    std::vector<bool> reinforced;
    if (const auto& count = p.Items.planningCount; count && *count >= 0) reinforced.push_back(*count > 0);
    const bool flag = p.ReinforcementPlan;
    if (reinforced.empty() || reinforced[0] != flag) reinforced.push_back(flag);
    return reinforced;
}

std::string StateSuffix(bool reinforced) { return reinforced ? "（補強後）" : "（現況）"; }


// Single-row items whose text must not be empty (the grid's is checked after them).
struct SiteNeeded {
    SiteItem item;
    const char* line;
};
const SiteNeeded kSiteItemsNeeded[] = {
    {SiteItem::Ground, "地盤の入力がありません"},
    {SiteItem::Terrain, "地形の入力がありません"},
    {SiteItem::SnowDepth, "積雪深の入力がありません"},
    {SiteItem::Zone, "地震地域係数の入力がありません"},
};
// The blank item of a list, or a text of blanks, is no entry either.
bool SiteEmpty(const GeneralItems& items, SiteItem item) { return IsBlank(items.site[item][0].text); }
const char* const kSoilClassLine = "Rt用地盤（1種2種3種）の入力がありません";
// A count that is there but selects neither the present state nor a plan.
const char* const kPlanningCountNotACountLine = "計画回数は0以上の整数で入力します";

// Items the store takes only as one of their box's items: a typed text that is
// none of them would leave the value of an earlier store in the calculation.
// Of the two candidate rows of 階数 and 建物仕様 the store reads those ticked;
// the text of an item of one row is asked for whatever its ticks.
struct ListedText {
    const char* name;
    int combo;
    const std::string& text;
    bool read = true;
};

void CheckListedTexts(const GeneralItems& items, FaultMemo& faults) {
    const auto& storeys = items.building[BuildingItem::Storeys];
    const auto& weightClass = items.building[BuildingItem::WeightClass];
    const ListedText texts[] = {
        {"階数", 1, storeys[0].text, storeys[0].Ticked()},
        {"階数", 2, storeys[1].text, storeys[1].Ticked()},
        {"建物仕様", 19, weightClass[0].text, weightClass[0].Ticked()},
        {"建物仕様", 20, weightClass[1].text, weightClass[1].Ticked()},
        {"地盤", 23, items.site[SiteItem::Ground][0].text},
        {"積雪深", 35, items.site[SiteItem::SnowDepth][0].text},
        {"地震地域係数", 36, items.site[SiteItem::Zone][0].text},
        {"グリッド", 37, items.gridText},
        {"Rt用地盤", 56, items.site[SiteItem::Soil][0].text},
    };
    for (const ListedText& t : texts) {
        const std::vector<std::string>& listed = ComboItems(t.combo);
        if (!t.read || IsBlank(t.text) || std::find(listed.begin(), listed.end(), t.text) != listed.end()) continue;
        faults.Add(std::string(t.name) + "の「" + Excerpt(t.text) + "」は選択肢にありません");
    }
}

void CheckGeneralItems(const Project& p, FaultMemo& faults) {
    // The window gives 平屋 or 2階建; any other count comes from a file, and
    // no storey-dependent check or calculation can take it.
    if (p.StoreyCount == kStoreyCountNotGiven)
        faults.Add("階数の入力がありません");
    else if (!IsStoreyCount(p.StoreyCount))
        faults.Add("階数の「" + IntToStr(p.StoreyCount) + "」は平屋でも2階建でもありません");
    const GeneralItems& items = p.Items;
    if (items.planningCountText == "-1")
        faults.Add("計画回数の入力がありません");
    else if (!items.planningCount || *items.planningCount < 0)
        faults.Add(kPlanningCountNotACountLine);
    if (!items.planNameGiven) faults.Add("計画名の入力がありません");
    // A ticked row is read: an empty one would be taken for the first item,
    // or give the storey count of an earlier store.
    const auto& storeys = items.building[BuildingItem::Storeys];
    if (std::any_of(storeys.begin(), storeys.end(),
                    [](const ItemChoice& row) { return row.Ticked() && IsBlank(row.text); }))
        faults.Add("階数の入力がありません");
    const auto& weightClass = items.building[BuildingItem::WeightClass];
    if (std::none_of(weightClass.begin(), weightClass.end(), [](const ItemChoice& row) { return row.Ticked(); }) ||
        std::any_of(weightClass.begin(), weightClass.end(),
                    [](const ItemChoice& row) { return row.Ticked() && IsBlank(row.text); }))
        faults.Add("建物仕様の入力がありません");
    for (const SiteNeeded& needed : kSiteItemsNeeded)
        if (SiteEmpty(items, needed.item)) faults.Add(needed.line);
    if (items.gridText.empty()) faults.Add("グリッドの入力がありません");
    if (p.Items.soilClass < 1 || p.Items.soilClass > 3) faults.Add(kSoilClassLine);
    if (SiteEmpty(items, SiteItem::Soil)) faults.Add(kSoilClassLine);
    CheckListedTexts(items, faults);
}

// Items of one value for both states: each state run reads them from the
// columns ListedItemOfState gives it. A state with no row ticked there would
// be computed from a new project's value or the other column's, so the item
// is named for it. 建物仕様 without any tick has its own line above.
void CheckOneValueItemsOfTheStatesRun(const Project& p, FaultMemo& faults) {
    struct OneValueItem {
        const char* name;
        const std::array<ItemChoice, 2>& rows;
        bool namedWithoutTicks = false;
    };
    const GeneralItems& items = p.Items;
    const OneValueItem checked[] = {
        {"階数", items.building[BuildingItem::Storeys]},
        {"建物仕様", items.building[BuildingItem::WeightClass], true},
        {"地盤", items.site[SiteItem::Ground]},
        {"積雪深", items.site[SiteItem::SnowDepth]},
        {"地震地域係数", items.site[SiteItem::Zone]},
    };
    for (bool reinforced : StatesInUse(p))
        for (const OneValueItem& item : checked) {
            if (TickedForState(item.rows, reinforced)) continue;
            if (item.namedWithoutTicks && !item.rows[0].Ticked() && !item.rows[1].Ticked()) continue;
            faults.Add(item.name + StateSuffix(reinforced) + "のチェックがありません");
        }
}

// ---- Part unit weights --------------------------------------------------------

// The first storey of a two-storey house has a roof of its own (a lean-to)
// where its floor-spec list holds roof rectangles (specs 8..11): they weigh
// with the 1階屋根 weight and by the 1F slope, and take the 1F overhang's
// eave band.
bool HasLowerRoof(const Project& p) {
    const auto floorSpecs = Used(RectsOf(p, RL_FloorSpec, ST_1F));
    return std::any_of(floorSpecs.begin(), floorSpecs.end(),
                       [](const RectRecord& r) { return r.spec >= 8 && r.spec <= 11; });
}

// The houses whose run reads a part weight.
enum class ReadBy { OneStorey, TwoStoreys, Both, TwoStoreysWithALowerRoof };

bool WeightRead(const Project& p, ReadBy houses) {
    switch (houses) {
        case ReadBy::OneStorey: return p.StoreyCount == kOneStoreyHouse;
        case ReadBy::TwoStoreys: return p.StoreyCount == kTwoStoreyHouse;
        case ReadBy::Both: return IsStoreyCount(p.StoreyCount);
        case ReadBy::TwoStoreysWithALowerRoof: return p.StoreyCount == kTwoStoreyHouse && HasLowerRoof(p);
    }
    return false;
}

struct PartWeightCheck {
    ReadBy houses;
    WeightPart part;
    const char* emptyLine;
    const char* zeroLine;
};
const PartWeightCheck kPartWeightChecks[] = {
    {ReadBy::OneStorey, WeightPart::Roof1F, "1階の屋根部位自重の入力がありません", "1階の屋根部位自重の入力がありません"},
    {ReadBy::OneStorey, WeightPart::OuterWall1F, "1階の外壁部位自重の入力がありません", "1階の外壁部位自重の入力がありません"},
    {ReadBy::OneStorey, WeightPart::InnerWall1F, "1階の内外壁部位自重の入力がありません", "1階の内壁部位自重の入力がありません"},
    {ReadBy::TwoStoreys, WeightPart::Roof2F, "2階の屋根部位自重の入力がありません", "2階の屋根部位自重の入力がありません"},
    {ReadBy::TwoStoreys, WeightPart::OuterWall2F, "2階の外壁部位自重の入力がありません", "2階の外壁部位自重の入力がありません"},
    {ReadBy::TwoStoreys, WeightPart::InnerWall2F, "2階の内壁部位自重の入力がありません", "2階の内壁部位自重の入力がありません"},
    {ReadBy::TwoStoreys, WeightPart::Floor2F, "2階床の部位自重の入力がありません", "2階床の部位自重の入力がありません"},
    {ReadBy::TwoStoreysWithALowerRoof, WeightPart::Roof1F, "1階の屋根部位自重の入力がありません", "1階の屋根部位自重の入力がありません"},
    {ReadBy::Both, WeightPart::OuterWall1F, "1階の外壁部位自重の入力がありません", "1階の外壁部位自重の入力がありません"},
    {ReadBy::Both, WeightPart::InnerWall1F, "1階の内壁部位自重の入力がありません", "1階の内壁部位自重の入力がありません"},
};

// The 1階屋根 box of a two-storey house: the transfer leaves it alone, so a
// text there that is no number is named here (it would weigh as nothing).
bool LowerRoofWeightNotANumber(const Project& p) {
    const PartWeight& lowerRoof = p.Items[WeightPart::Roof1F];
    return p.StoreyCount == kTwoStoreyHouse && !IsBlank(lowerRoof.text) && !lowerRoof.number;
}

void CheckPartWeights(const Project& p, FaultMemo& faults) {
    for (const PartWeightCheck& check : kPartWeightChecks) {
        if (!WeightRead(p, check.houses)) continue;
        // A text that is no number is as good as none; the lean-to's has a
        // line of its own below.
        const std::optional<long double>& weight = p.Items[check.part].number;
        if (!weight) {
            if (!(check.houses == ReadBy::TwoStoreysWithALowerRoof && LowerRoofWeightNotANumber(p)))
                faults.Add(check.emptyLine);
        } else if (*weight == 0) {
            faults.Add(check.zeroLine);
        }
    }
    if (LowerRoofWeightNotANumber(p)) {
        const PartWeight& lowerRoof = p.Items[WeightPart::Roof1F];
        faults.Add(std::string(PartWeightBoxes()[static_cast<std::size_t>(WeightPart::Roof1F)].caption) + "の「" +
                   Excerpt(lowerRoof.text) + "」は数値ではありません");
    }
}

// ---- Heights -------------------------------------------------------------------

// Only the first of the two candidate rows of each item is examined. One
// entry per item of HeightItems(), in its order.
struct HeightCheck {
    int storeys;  // 0: always
    const char* emptyLine;
    const char* untickedLine;
};
const HeightCheck kHeightChecks[] = {
    {0, "最高の高さの入力がありません", "最高の高さのチェックがありません"},
    {0, "軒高の入力がありません", "軒高のチェックがありません"},
    {2, "2階階高の入力がありません", "2階階高のチェックがありません"},
    {0, "1階階高の入力がありません", "1階階高のチェックがありません"},
    {0, "1階床高の入力がありません", "1階床高のチェックがありません"},
    {2, "2階妻壁勾配の入力がありません", "2階妻壁勾配のチェックがありません"},
    {2, "2階屋根軒の出、けらばの出の入力がありません", "2階屋根軒の出のチェックがありません"},
    {1, "1階妻壁勾配の入力がありません", "1階妻壁勾配のチェックがありません"},
    {1, "1階屋根軒の出、けらばの出の入力がありません", "1階屋根軒の出のチェックがありません"},
};

const ItemChoice& FirstHeightRow(const Project& p, int item) { return p.Items.heights.items.at(item)[0]; }

// The height check names the item: it has no value of its own to judge.
bool HeightReported(const Project& p, int item) {
    const HeightCheck& check = kHeightChecks[item];
    return (check.storeys == 0 || check.storeys == p.StoreyCount) &&
           (FirstHeightRow(p, item).text.empty() || !FirstHeightRow(p, item).Ticked());
}

// Some row of the item is ticked for the state.
bool HeightTicked(const Project& p, int item, bool reinforced) {
    const auto& rows = p.Items.heights.items.at(item);
    return std::any_of(rows.begin(), rows.end(), [&](const ItemChoice& row) { return row.Ticked(reinforced); });
}

std::string HeightName(int item, bool reinforced) { return HeightItems()[item].caption + StateSuffix(reinforced); }

void CheckHeights(const Project& p, FaultMemo& faults) {
    for (int item = 0; item < int(std::size(kHeightChecks)); ++item) {
        const HeightCheck& h = kHeightChecks[item];
        if (h.storeys != 0 && h.storeys != p.StoreyCount) continue;
        if (FirstHeightRow(p, item).text.empty()) faults.Add(h.emptyLine);
        if (!FirstHeightRow(p, item).Ticked()) faults.Add(h.untickedLine);
    }
}

// ---- Plausible values ------------------------------------------------------------

// Heights, slopes and overhangs the run reads. An item the height check
// already found empty or unticked has no value of its own to judge.
void CheckHeightRanges(Project& p, FaultMemo& faults) {
    for (int item = 0; item < int(HeightItems().size()); ++item) {
        const PlausibleRange* range = HeightRange(item);
        if (!range) continue;
        const HeightCheck& check = kHeightChecks[item];  // in the order of HeightItems()
        if (check.storeys == kTwoStoreyHouse && p.StoreyCount != kTwoStoreyHouse) continue;
        if (HeightReported(p, item)) continue;
        for (bool reinforced : StatesInUse(p)) {
            // A state no row is ticked for has no value of this item; the
            // check of the states run names it.
            if (!HeightTicked(p, item, reinforced)) continue;
            const long double value = HeightValue(p, item, reinforced);
            if (Within(*range, value)) continue;
            faults.Add(OutOfRangeLine(HeightName(item, reinforced), FloatToStr(value), *range));
        }
    }
    // The eaves lie below the highest point of the house.
    constexpr int kMax = static_cast<int>(HeightItem::Max), kEave = static_cast<int>(HeightItem::Eave);
    if (HeightReported(p, kMax) || HeightReported(p, kEave)) return;
    for (bool reinforced : StatesInUse(p)) {
        if (!HeightTicked(p, kMax, reinforced) || !HeightTicked(p, kEave, reinforced)) continue;
        const long double top = HeightValue(p, kMax, reinforced), eave = HeightValue(p, kEave, reinforced);
        if (eave <= top) continue;
        faults.Add(HeightName(kEave, reinforced) + "の" + FloatToStr(eave) + "mが" + HeightName(kMax, reinforced) +
                   "の" + FloatToStr(top) + "mを超えています");
    }
}

// The heights a lean-to reads; its gable walls rise by the 1F slope too.
bool LowerRoofReads(const Project& p, HeightItem item) {
    const bool roof = HasLowerRoof(p);
    const bool gableWalls = UsedCount(p.GableWallLists[SD_1F_X]) > 0 || UsedCount(p.GableWallLists[SD_1F_Y]) > 0;
    if (item == HeightItem::GableSlope1F) return roof || gableWalls;
    return item == HeightItem::EaveOverhang1F && roof;
}

// Each state a run computes (a diagnosis of the present state, a
// reinforcement plan) takes its heights from the rows ticked for it: an item
// the house needs and a calculation reads without such a row would be
// computed as none, so it is named instead.
void CheckHeightsOfTheStatesRun(const Project& p, FaultMemo& faults) {
    for (bool reinforced : StatesInUse(p))
        for (int item = 0; item < int(std::size(kHeightChecks)); ++item) {
            const HeightCheck& check = kHeightChecks[item];
            const bool needed = check.storeys == 0 || check.storeys == p.StoreyCount ||
                                (p.StoreyCount == kTwoStoreyHouse && LowerRoofReads(p, HeightItem(item)));
            if (!needed) continue;
            if (!CalculationsRead(HeightItem(item))) continue;
            if (HeightReported(p, item) || HeightTicked(p, item, reinforced)) continue;
            faults.Add(HeightName(item, reinforced) + "の入力がありません");
        }
}

// The part weights the run reads; an empty or zero one has its own line.
void CheckPartWeightRanges(const Project& p, FaultMemo& faults) {
    for (std::size_t k = 0; k < PartWeightBoxes().size(); ++k) {
        // A two-storey house reads every part: the 1階屋根 weight is its lean-to roof's.
        const bool upperStorey = k <= static_cast<std::size_t>(WeightPart::Floor2F);
        if (p.StoreyCount == kOneStoreyHouse && upperStorey) continue;
        const PartWeight& weight = p.Items.partWeights[k];
        if (!weight.number || *weight.number == 0 || Within(PartWeightRange(), *weight.number)) continue;
        faults.Add(OutOfRangeLine(PartWeightBoxes()[k].caption, weight.text, PartWeightRange()));
    }
}

// The user elements and damping devices of the general items: no strength is
// negative, and a device on the plan needs a strength at 1/120.
void CheckElementStrengthRanges(const Project& p, FaultMemo& faults) {
    std::array<bool, 7> placed{};
    for (StoreyNo st : {ST_1F, ST_2F}) {
        if (st == ST_2F && p.StoreyCount != kTwoStoreyHouse) continue;
        for (Direction dir : {DIR_X, DIR_Y}) {
            for (const SegmentRecord& device : Used(p.DamperLists[StoreyDirOf(st, dir)]))
                if (device.kind >= 1 && device.kind <= 6) placed[device.kind] = true;
        }
    }
    const TextGrid& grid = p.Items.userElements;
    constexpr int kFirstDeviceRow = 10, kStrengthAt120 = 2;
    for (int r = 1; r <= 15 && r < grid.RowCount(); ++r)
        for (int c = 1; c <= 5 && c < grid.ColCount(); ++c) {
            const bool placedDevice = r >= kFirstDeviceRow && placed[r - kFirstDeviceRow + 1] && c == kStrengthAt120;
            const PlausibleRange& range = placedDevice ? PlacedDeviceStrengthRange() : ElementStrengthRange();
            long double value = 0;
            // A text that does not read is refused when the general items are taken.
            if (!TryStrToFloat(grid.Cells(c, r), value) || Within(range, value)) continue;
            faults.Add(OutOfRangeLine(UserGridCellName(grid, c, r), grid.Cells(c, r), range));
        }
}

// ---- Element counts -------------------------------------------------------------

void CheckElementCounts(const Project& p, FaultMemo& faults) {
    struct CountCheck {
        std::int32_t count;
        int storeys;
        const char* line;
    };
    const CountCheck checks[] = {
        {p.WallLists[SD_2F_X].Count, 2, "２階X方向壁の入力が不十分です"},
        {p.WallLists[SD_2F_Y].Count, 2, "２階Y方向壁の入力が不十分です"},
        {p.WallLists[SD_1F_X].Count, 2, "１階X方向壁の入力が不十分です"},
        {p.WallLists[SD_1F_Y].Count, 2, "１階Y方向壁の入力が不十分です"},
        {p.WallLists[SD_1F_X].Count, 1, "１階X方向壁の入力が不十分です"},
        {p.WallLists[SD_1F_Y].Count, 1, "１階Y方向壁の入力が不十分です"},
        {RectsOf(p, RL_RequiredArea, ST_2F).Count, 2, "２階必要耐力面積矩形の入力が不十分です"},
        {RectsOf(p, RL_RequiredArea, ST_1F).Count, 2, "１階必要耐力面積矩形の入力が不十分です"},
        {RectsOf(p, RL_RequiredArea, ST_1F).Count, 1, "１階必要耐力面積矩形の入力が不十分です"},
        {RectsOf(p, RL_Gravity, ST_2F).Count, 2, "２階重心矩形の入力が不十分です"},
        {RectsOf(p, RL_Gravity, ST_1F).Count, 2, "１階重心矩形の入力が不十分です"},
        {RectsOf(p, RL_Gravity, ST_1F).Count, 1, "１階重心矩形の入力が不十分です"},
        {RectsOf(p, RL_FloorSpec, ST_2F).Count, 2, "屋根床倍率矩形の入力が不十分です"},
        {RectsOf(p, RL_FloorSpec, ST_1F).Count, 2, "２階床倍率矩形の入力が不十分です"},
        {RectsOf(p, RL_FloorSpec, ST_1F).Count, 1, "屋根床倍率矩形の入力が不十分です"},
    };
    for (const CountCheck& c : checks)
        if (c.count < 1 && p.StoreyCount == c.storeys) faults.Add(c.line);
}

// ---- Fit marks of the wall rows ----------------------------------------------------

enum class RowsExamined { InUse, Exterior, Partition };

bool Examined(const WallRow& row, RowsExamined which) {
    const std::string& kind = row[WallRow::ElementKind];
    switch (which) {
        case RowsExamined::InUse: return row[WallRow::X1] != "0";
        // Full openings take no specification.
        case RowsExamined::Exterior: return IsExteriorFamily(kind) && !IsFullOpening(kind);
        case RowsExamined::Partition: return IsPartitionFamily(kind) && !IsFullOpening(kind);
    }
    return false;
}

// A mark value that is a fault, with the line's tail for X and Y tables.
// `anyButValue` turns it round: every other value is the fault.
struct MarkFault {
    const char* value;
    bool anyButValue;
    const char* tailX;
    const char* tailY;
};
struct MarkFamily {
    RowsExamined rows;
    int cell;
    std::vector<MarkFault> faults;
};

const MarkFamily kColumns{RowsExamined::InUse, WallRow::ColumnEndMark,
    {{"1", true, "を始点とするX方向壁・窓と柱が不一致です！", "を始点とするY方向壁・窓と柱が不一致です！"}}};
const MarkFamily kExteriorSpecs{RowsExamined::Exterior, WallRow::ExteriorSpecMark,
    {{"2", false, "を始点とするX方向外周壁・窓とその仕様が不一致です！", "を始点とするY方向外周壁・窓とその仕様が不一致です！"},
     {"0", false, "を始点とするX方向外周壁・窓の仕様入力忘れ！", "を始点とするY方向外周壁・窓の仕様入力忘れ！"}}};
const MarkFamily kPartitionSpecs{RowsExamined::Partition, WallRow::PartitionSpecMark,
    {{"2", false, "を始点とするX方向間仕切壁・窓とその仕様が不一致です！", "を始点とするY方向間仕切壁・窓とその仕様が不一致です！"},
     {"0", false, "を始点とするX方向間仕切壁・窓の仕様入力忘れ！", "を始点とするY方向間仕切壁・窓の仕様入力忘れ！"}}};
const MarkFamily kBraces{RowsExamined::InUse, WallRow::BraceMark,
    {{"2", false, "を始点とするX方向壁と筋カイ入力が不一致です！", "を始点とするY方向壁と筋カイ入力が不一致です！"}}};
const MarkFamily kClayWalls{RowsExamined::InUse, WallRow::ClayWallMark,
    {{"2", false, "を始点とするX方向壁と土壁入力が不一致です！", "を始点とするY方向壁と土壁入力が不一致です！"}}};
const MarkFamily kFoundations{RowsExamined::InUse, WallRow::FoundationMark,
    {{"2", false, "を始点とするX方向壁と基礎入力が不一致です！", "を始点とする　Y方向壁と基礎入力が不一致です！"},
     {"0", false, "を始点とするX方向壁に基礎入力忘れ！", "を始点とするY方向壁に基礎入力忘れ！"}}};

void CheckMarks(Project& p, StoreyNo storey, Direction dir, const MarkFamily& family,
                const char* separator, FaultMemo& faults) {
    const StoreyDir sd = StoreyDirOf(storey, dir);
    const WallRowTable& rows = WallRowsOf(p, sd);
    const int count = std::min<std::int32_t>(WallRowCountOf(p, sd), WallRowTable::kLastRow);
    const std::string prefix = std::string(storey == ST_2F ? "2階　" : "1階　") + (dir == DIR_X ? "Y" : "X");
    for (int r = 1; r <= count; ++r) {
        const WallRow& row = rows[r];
        if (!Examined(row, family.rows)) continue;
        const std::string& mark = row[family.cell];
        for (const MarkFault& f : family.faults) {
            if ((mark == f.value) == f.anyButValue) continue;
            const long double x = StrToInt(row[WallRow::X1]), y = StrToInt(row[WallRow::Y1]);
            const long double line = dir == DIR_X ? YPosition(y) : XPosition(x);
            const long double start = dir == DIR_X ? XPosition(x) : YPosition(y);
            faults.Add(prefix + FormatFloat("0.0", line) + separator + (dir == DIR_X ? "X" : "Y") +
                       FormatFloat("0.0", start) + (dir == DIR_X ? f.tailX : f.tailY));
            break;
        }
    }
}

void CheckWallRows(Project& p, StoreyNo storey, FaultMemo& faults) {
    struct Loop {
        const MarkFamily& family;
        const char* separator;
    };
    std::vector<Loop> loops = {{kColumns, "通 "}, {kExteriorSpecs, "通 "}, {kPartitionSpecs, "通 "},
                               {kBraces, "通 "}, {kClayWalls, storey == ST_1F ? "通- " : "通 "}};
    if (storey == ST_1F) loops.push_back({kFoundations, "通 "});
    for (const Loop& loop : loops)
        for (Direction dir : {DIR_X, DIR_Y}) CheckMarks(p, storey, dir, loop.family, loop.separator, faults);
}

// ---- Floor-magnification rectangles ------------------------------------------------

// A corner of b lies on the edge of a that faces it (bounds closed).
bool CornerOnFacingEdge(const RectRecord& a, const RectRecord& b) {
    auto within = [](std::int32_t v, std::int32_t lo, std::int32_t hi) { return lo <= v && v <= hi; };
    const bool alongX = within(b.x1, a.x1, a.x2) || within(b.x2, a.x1, a.x2);
    const bool alongY = within(b.y1, a.y2, a.y1) || within(b.y2, a.y2, a.y1);
    return ((b.y2 == a.y1 || b.y1 == a.y2) && alongX) || ((b.x1 == a.x2 || b.x2 == a.x1) && alongY);
}

// Every rectangle of a list of two or more must touch another one; which one
// is tested against which does not matter.
void CheckRectAdjacency(const RectList& rects, const char* prefix, FaultMemo& faults) {
    const int n = UsedCount(rects);
    if (n < 2) return;
    std::array<bool, RectList::kCapacity + 1> touched{};
    for (int i : UsedNumbers(rects))
        for (int j = i + 1; j <= n; ++j)
            if (CornerOnFacingEdge(rects[i], rects[j]) || CornerOnFacingEdge(rects[j], rects[i]))
                touched[i] = touched[j] = true;
    for (int i : UsedNumbers(rects))
        if (!touched[i]) faults.Add(prefix + RectPositions(rects[i]) + "が他の矩形と隣接していません");
}

// Every floor-spec rectangle needs a magnification for its specification and
// its horizontal brace. The second storey's rectangles describe its roof, so
// a floor specification has none there.
void CheckFloorSpecCodes(const RectList& rects, int storey, FaultMemo& faults) {
    const std::string prefix = IntToStr(storey) + "階床倍率矩形 X";
    const std::string tail = "の仕様に" + IntToStr(storey) + "階の床倍率がありません";
    for (const RectRecord& r : Used(rects))
        if (!FloorSpecMagnification(storey, r.spec) || !BraceSpecMagnification(r.subSpec))
            faults.Add(prefix + RectPositions(r) + tail);
}

}  // namespace

void CheckInputCompleteness(Project& project, std::vector<std::string>& memo) {
    if (!project.InputCheckRequested) return;
    project.InputErrorFlag = false;
    FaultMemo faults(project, memo);
    CheckGeneralItems(project, faults);
    CheckOneValueItemsOfTheStatesRun(project, faults);
    CheckPartWeights(project, faults);
    CheckHeights(project, faults);
    CheckElementCounts(project, faults);
    if (!IsStoreyCount(project.StoreyCount)) return;
    CheckHeightsOfTheStatesRun(project, faults);
    CheckHeightRanges(project, faults);
    CheckPartWeightRanges(project, faults);
    CheckElementStrengthRanges(project, faults);
    for (const std::string& line : PlanGeometryFaults(project)) faults.Add(line);
    if (project.StoreyCount == kTwoStoreyHouse) CheckWallRows(project, ST_2F, faults);
    CheckWallRows(project, ST_1F, faults);
    CheckRectAdjacency(RectsOf(project, RL_FloorSpec, ST_1F), "1階床倍率矩形 X", faults);
    CheckRectAdjacency(RectsOf(project, RL_FloorSpec, ST_2F), "2階床倍率矩形 X", faults);
    CheckFloorSpecCodes(RectsOf(project, RL_FloorSpec, ST_1F), 1, faults);
    if (project.StoreyCount == kTwoStoreyHouse) CheckFloorSpecCodes(RectsOf(project, RL_FloorSpec, ST_2F), 2, faults);
}

namespace {

// Every record after the first whose device type differs from the first's.
void CheckOneDeviceType(const SegmentList50& dampers, Direction dir, FaultMemo& faults) {
    for (int i = 2; i <= UsedCount(dampers); ++i)
        if (dampers[i].kind != dampers[1].kind)
            faults.Add(dir == DIR_X ? "X方向で複数の制震装置を入力しています" : "Y方向で複数の制震装置を入力しています");
}

}  // namespace

void CheckDamperInput(Project& project, std::vector<std::string>& memo) {
    if (!project.InputCheckRequested) return;
    FaultMemo faults(project, memo);
    const auto& lists = project.DamperLists;
    auto none = [&](StoreyDir sd) { return lists[sd].Count < 1; };
    if (project.StoreyCount == kTwoStoreyHouse) {
        if (none(SD_2F_X) && none(SD_2F_Y) && none(SD_1F_X) && none(SD_1F_Y))
            faults.Add("制震装置の入力が不十分です");
        for (StoreyDir sd : {SD_2F_X, SD_2F_Y, SD_1F_X, SD_1F_Y})
            CheckOneDeviceType(lists[sd], sd == SD_2F_X || sd == SD_1F_X ? DIR_X : DIR_Y, faults);
    } else if (project.StoreyCount == kOneStoreyHouse) {
        if (none(SD_1F_X) && none(SD_1F_Y)) faults.Add("1階制震装置の入力が不十分です");
        CheckOneDeviceType(lists[SD_1F_X], DIR_X, faults);
        CheckOneDeviceType(lists[SD_1F_Y], DIR_Y, faults);
    }
}
