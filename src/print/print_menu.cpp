#include "print/print_menu.h"

#include <algorithm>
#include <stdexcept>

#include "print/sheet_frame.h"

namespace {

// The first tab of a calculated one-storey house without damping devices.
const std::vector<PrintMenuItem> kOneStoreyItems = {
    {"一般事項・補強方針", "PrintGeneralItemsSheet"},
    {"1階柱・壁伏図", "PrintWallColumnPlan_1F"},
    {"1階壁仕様伏図", "PrintWallSpecPlan_1F"},
    {"1階軸組要素伏図", "PrintFramingPlan_1F"},
    {"基礎伏図", "PrintFoundationPlan"},
    {"1階耐力剛性　  シート", "PrintWallStrengthSheet_1F"},
    {"1階平均床倍率  シート", "PrintFloorMagnificationSheet_1F"},
    {"1階必要耐力面積シート", "PrintRequiredAreaSheet_1F"},
    {"1階重心算定    シート", "PrintGravityCentreSheet_1F"},
    {"1階剛心算定  伏図", "PrintRigidityCentrePlan_1F"},
    {"1階ねじり剛性伏図", "PrintTorsionalStiffnessPlan_1F"},
    {"剛性率・偏心率シート", "PrintStiffnessEccentricitySheet"},
    {"必要耐力・均し床荷重法", "PrintRequiredStrength_FloorLoad"},
    {"必要耐力・令88条法", "PrintRequiredStrength_Art88"},
    {"偏心率と床仕様低減シート", "PrintFeTableSheet"},
    {"補強判定・均し床荷重", "PrintJudgementSheet_FloorLoad"},
    {"補強判定・令88条法", "PrintJudgementSheet_Art88"},
    {"1階骨格曲線", "PrintSkeletonCurves_1F"},
    {"1階荷重変形曲線", "PrintLoadDeformationCurves_1F"},
    {"応答計算(平屋X方向)", "PrintResponseOneStorey_X"},
    {"応答計算(平屋Y方向)", "PrintResponseOneStorey_Y"},
};

// A calculated two-storey house: the one-storey items 0..10, these, the
// one-storey items 11..16, then the curves and responses of both storeys.
const std::vector<PrintMenuItem> kSecondStoreyItems = {
    {"2階柱・壁伏図", "PrintWallColumnPlan_2F"},
    {"2階壁仕様伏図", "PrintWallSpecPlan_2F"},
    {"2階軸組要素伏図", "PrintFramingPlan_2F"},
    {"2階耐力剛性　  シート", "PrintWallStrengthSheet_2F"},
    {"2階平均床倍率  シート", "PrintFloorMagnificationSheet_2F"},
    {"2階必要耐力面積シート", "PrintRequiredAreaSheet_2F"},
    {"2階重心算定    シート", "PrintGravityCentreSheet_2F"},
    {"2階剛心算定  伏図", "PrintRigidityCentrePlan_2F"},
    {"2階ねじり剛性伏図", "PrintTorsionalStiffnessPlan_2F"},
};
const std::vector<PrintMenuItem> kTwoStoreyCurveItems = {
    {"1階骨格曲線", "PrintSkeletonCurves_1F"},
    {"2階骨格曲線", "PrintSkeletonCurves_2F"},
    {"1階荷重変形曲線", "PrintLoadDeformationCurves_1F"},
    {"2階荷重変形曲線", "PrintLoadDeformationCurves_2F"},
    {"応答計算(2階建X方向)", "PrintResponseTwoStorey_X"},
    {"応答計算(2階建Y方向)", "PrintResponseTwoStorey_Y"},
};

const PrintMenuItem kOneStoreyDampingItem = {"制震補強(平屋)", "PrintDampingResponseOneStorey"};

// The first and third items print the responses a run with damping devices
// computes before its damped ones, so that no offered item prints nothing.
const std::vector<PrintMenuItem> kTwoStoreyDampingItems = {
    {"制震補強-1(X方向)", "PrintResponseTwoStorey_X"},
    {"制震補強-2(X方向)", "PrintDampingResponseTwoStorey_X"},
    {"制震補強-3(Y方向)", "PrintResponseTwoStorey_Y"},
    {"制震補強-4(Y方向)", "PrintDampingResponseTwoStorey_Y"},
};

const PrintMenuItem kHardwarePlan_1F = {"1階告示金物伏図", "PrintHardwarePlan_1F"};
const PrintMenuItem kHardwarePlan_2F = {"2階告示金物伏図", "PrintHardwarePlan_2F"};
const char* const kNValueSheet = "PrintNValueSheet";

using Items = std::vector<PrintMenuItem>;

Items Slice(const Items& items, std::size_t from, std::size_t to) {
    return Items(items.begin() + from, items.begin() + to);
}

void Append(Items& to, const Items& items) { to.insert(to.end(), items.begin(), items.end()); }

Items TwoStoreyItems() {
    Items items = Slice(kOneStoreyItems, 0, 11);
    Append(items, kSecondStoreyItems);
    Append(items, Slice(kOneStoreyItems, 11, 17));
    Append(items, kTwoStoreyCurveItems);
    return items;
}

void AppendFrameLines(Items& to, const std::vector<std::string>& frameLines) {
    for (const std::string& name : frameLines) to.push_back({name + "軸組", kNValueSheet});
}

bool HasResult(const std::array<long double, 4>& r, int storey) {
    // X first; Y only when X has none.
    return r[2 * storey] > 0 || r[2 * storey + 1] > 0;
}

}  // namespace

int Calculated1F(const std::array<long double, 4>& storeyDirResult) {
    return HasResult(storeyDirResult, 0) ? 1 : 0;
}

int CalculatedStoreys(const std::array<long double, 4>& storeyDirResult) {
    return Calculated1F(storeyDirResult) + (HasResult(storeyDirResult, 1) ? 1 : 0);
}

PrintMenuLists BuildPrintMenuLists(int storeyCount,
                                   const std::array<long double, 4>& storeyDirResult,
                                   DampingMode damping, const std::vector<std::string>& frameLines) {
    PrintMenuLists lists;
    const bool damped = damping == DampingMode::With;
    if (storeyCount == kOneStoreyHouse) {
        const int calculated = Calculated1F(storeyDirResult);
        if (calculated == 0) {
            lists.checkButtonsEnabled = true;
            lists.tab1 = Slice(kOneStoreyItems, 0, 5);
        } else if (!damped) {
            lists.checkButtonsEnabled = true;
            lists.tab1 = kOneStoreyItems;
            lists.tab2 = {kHardwarePlan_1F};
            AppendFrameLines(lists.tab2, frameLines);
        } else {
            lists.checkButtonsEnabled = true;
            lists.tab1 = Slice(kOneStoreyItems, 0, 19);
            lists.tab1.push_back(kOneStoreyDampingItem);
            lists.tab2 = {kHardwarePlan_1F};
        }
    } else if (storeyCount == kTwoStoreyHouse) {
        const int calculated = CalculatedStoreys(storeyDirResult);
        if (calculated == 0) {
            lists.checkButtonsEnabled = true;
            // The plans: the one-storey items 0..4 and the second storey's three.
            lists.tab1 = Slice(kOneStoreyItems, 0, 5);
            Append(lists.tab1, Slice(kSecondStoreyItems, 0, 3));
        } else if (calculated == 2) {
            lists.checkButtonsEnabled = true;
            lists.tab1 = TwoStoreyItems();
            if (damped) {
                lists.tab1.resize(30);
                Append(lists.tab1, kTwoStoreyDampingItems);
            }
            lists.tab2 = {kHardwarePlan_1F, kHardwarePlan_2F};
            AppendFrameLines(lists.tab2, frameLines);
        }
    }
    return lists;
}

std::vector<std::string> FrameLineListNames(const Table<std::string, 0, 599>& frameLineNames) {
    std::vector<std::string> xFrames, yFrames;
    for (int i = 1; i <= 300; ++i) {
        if (!frameLineNames[299 + i].empty()) xFrames.push_back(frameLineNames[299 + i]);
        if (!frameLineNames[i - 1].empty()) yFrames.push_back(frameLineNames[i - 1]);
    }
    xFrames.insert(xFrames.end(), yFrames.begin(), yFrames.end());
    return xFrames;
}

std::pair<std::string, std::string> PrintMenuTabCaptions(SnowCase snow) {
    if (snow == SnowCase::NoSnow) return {"診断・補強（雪なし）", "診断用Ｎ値（雪なし）"};
    return {"診断・補強（積雪時）", "診断用Ｎ値（積雪時）"};
}

const std::vector<std::string>& PrintRoutineRegistry::RoutineNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        auto add = [&](const Items& items) {
            for (const PrintMenuItem& item : items)
                if (std::find(all.begin(), all.end(), item.routine) == all.end())
                    all.push_back(item.routine);
        };
        add(kOneStoreyItems);
        add(kSecondStoreyItems);
        add(kTwoStoreyCurveItems);
        add({kOneStoreyDampingItem});
        add(kTwoStoreyDampingItems);
        add({kHardwarePlan_1F, kHardwarePlan_2F, {"", kNValueSheet}});
        return all;
    }();
    return names;
}

void PrintRoutineRegistry::Register(const std::string& name, PrintRoutine routine) {
    const auto& names = RoutineNames();
    if (std::find(names.begin(), names.end(), name) == names.end())
        throw std::logic_error("unknown print routine: " + name);
    routines_[name] = std::move(routine);
}

bool PrintRoutineRegistry::IsBuilt(const std::string& name) const {
    return routines_.count(name) > 0;
}

void PrintRoutineRegistry::Run(const std::string& name, PrintContext& context,
                               const std::string& itemText) const {
    const auto it = routines_.find(name);
    if (it == routines_.end()) throw std::logic_error("print routine not built: " + name);
    it->second(context, itemText);
}

void PrintTickedItems(const std::vector<PrintMenuItem>& items, const std::vector<bool>& ticked,
                      const PrintRoutineRegistry& registry, PrintContext& context) {
    const int jobs = static_cast<int>(std::count(ticked.begin(), ticked.end(), true));
    if (jobs == 0) return;
    struct Run {
        PrintTarget& target;
        ~Run() { target.EndRun(); }
    } run{context.target};
    context.target.BeginRun(jobs);
    for (std::size_t i = 0; i < items.size() && i < ticked.size(); ++i)
        if (ticked[i]) registry.Run(items[i].routine, context, items[i].text);
}
