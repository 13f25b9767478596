#include "print/print_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "model/project_data.h"

#include "print/sheet_frame.h"

namespace {

using Item = std::pair<std::string, std::string>;  // item text, print routine
using Items = std::vector<Item>;
using D = DampingMode;

// The first tab of a calculated one-storey house without damping devices.
const Items kOneStorey = {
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

// Items 11 to 19 and 26 to 31 of a calculated two-storey house without
// damping devices; items 20 to 25 are the one-storey items 11 to 16.
const Items kSecondStorey = {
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
const Items kTwoStoreyEnd = {
    {"1階骨格曲線", "PrintSkeletonCurves_1F"},
    {"2階骨格曲線", "PrintSkeletonCurves_2F"},
    {"1階荷重変形曲線", "PrintLoadDeformationCurves_1F"},
    {"2階荷重変形曲線", "PrintLoadDeformationCurves_2F"},
    {"応答計算(2階建X方向)", "PrintResponseTwoStorey_X"},
    {"応答計算(2階建Y方向)", "PrintResponseTwoStorey_Y"},
};

Items Slice(const Items& items, std::size_t from, std::size_t to) {
    return Items(items.begin() + from, items.begin() + to);
}

Items Join(std::initializer_list<Items> parts) {
    Items all;
    for (const Items& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Items Pairs(const std::vector<PrintMenuItem>& items) {
    Items out;
    for (const PrintMenuItem& i : items) out.push_back({i.text, i.routine});
    return out;
}

const std::vector<std::string> kLines = {"Y0.00通", "Y9.50通", "X0.00通"};
const Items kLineItems = {{"Y0.00通軸組", "PrintNValueSheet"},
                          {"Y9.50通軸組", "PrintNValueSheet"},
                          {"X0.00通軸組", "PrintNValueSheet"}};
const Item kHardware1F = {"1階告示金物伏図", "PrintHardwarePlan_1F"};
const Item kHardware2F = {"2階告示金物伏図", "PrintHardwarePlan_2F"};

}  // namespace

TEST(PrintMenuLists, EveryCaseOfStoreysResultsAndDamping) {
    const Items uncalculated2F = Slice(kSecondStorey, 0, 3);
    const Items twoStorey =
        Join({Slice(kOneStorey, 0, 11), kSecondStorey, Slice(kOneStorey, 11, 17), kTwoStoreyEnd});
    const Items twoStoreyDamping = {{"制震補強-1(X方向)", "PrintResponseTwoStorey_X"},
                                    {"制震補強-2(X方向)", "PrintDampingResponseTwoStorey_X"},
                                    {"制震補強-3(Y方向)", "PrintResponseTwoStorey_Y"},
                                    {"制震補強-4(Y方向)", "PrintDampingResponseTwoStorey_Y"}};
    const struct Case {
        const char* name;
        int storeys;
        std::array<long double, 4> results;
        DampingMode damping;
        Items tab1, tab2;
        bool buttons;
    } cases[] = {
        {"one storey uncalculated", 1, {0, 0, 0, 0}, D::Without, Slice(kOneStorey, 0, 5), {}, true},
        {"one storey, check pending", 1, {12.5L, 0, 0, 0}, D::Pending, kOneStorey,
         Join({{kHardware1F}, kLineItems}), true},
        {"one storey, Y only, without devices", 1, {0, 3, 0, 0}, D::Without, kOneStorey,
         Join({{kHardware1F}, kLineItems}), true},
        {"one storey, with devices", 1, {1, 1, 0, 0}, D::With,
         Join({Slice(kOneStorey, 0, 19), {{"制震補強(平屋)", "PrintDampingResponseOneStorey"}}}),
         {kHardware1F}, true},
        {"two storeys uncalculated", 2, {0, 0, 0, 0}, D::Pending,
         Join({Slice(kOneStorey, 0, 5), uncalculated2F}), {}, true},
        {"two storeys, without devices", 2, {1, 0, 0, 2}, D::Without, twoStorey,
         Join({{kHardware1F, kHardware2F}, kLineItems}), true},
        {"two storeys, with devices", 2, {1, 1, 1, 1}, D::With, Join({Slice(twoStorey, 0, 30), twoStoreyDamping}),
         Join({{kHardware1F, kHardware2F}, kLineItems}), true},
        {"two storeys, 1F only", 2, {1, 1, 0, 0}, D::Without, {}, {}, false},
        {"two storeys, 2F only", 2, {0, 0, 1, 1}, D::With, {}, {}, false},
        {"negative results count as uncalculated", 1, {-1, -2, 0, 0}, D::Without, Slice(kOneStorey, 0, 5), {},
         true},
    };
    for (const Case& c : cases) {
        const PrintMenuLists lists = BuildPrintMenuLists(c.storeys, c.results, c.damping, kLines);
        EXPECT_EQ(Pairs(lists.tab1), c.tab1) << c.name;
        EXPECT_EQ(Pairs(lists.tab2), c.tab2) << c.name;
        EXPECT_EQ(lists.checkButtonsEnabled, c.buttons) << c.name;
    }
}

TEST(PrintMenuLists, CountsOfTheFirstTab) {
    auto count = [](int storeys, std::array<long double, 4> r, DampingMode damping) {
        return BuildPrintMenuLists(storeys, r, damping, {}).tab1.size();
    };
    EXPECT_EQ(count(1, {0, 0, 0, 0}, D::Pending), 5u);
    EXPECT_EQ(count(1, {1, 0, 0, 0}, D::Pending), 21u);
    EXPECT_EQ(count(1, {1, 0, 0, 0}, D::Without), 21u);
    EXPECT_EQ(count(1, {1, 0, 0, 0}, D::With), 20u);
    EXPECT_EQ(count(2, {0, 0, 0, 0}, D::Without), 8u);
    EXPECT_EQ(count(2, {1, 0, 1, 0}, D::Without), 32u);
    EXPECT_EQ(count(2, {1, 0, 1, 0}, D::With), 34u);
    EXPECT_EQ(count(2, {0, 1, 0, 0}, D::Without), 0u);
}

TEST(PrintMenuLists, FrameLinesOfXFramesFirstThenYFramesWithoutGaps) {
    Table<std::string, 0, 599> names;
    names[0] = "X0.00通";
    names[5] = "X3.00通";  // gaps between entries are left out
    names[299] = "X99.00通";
    names[300] = "Y0.00通";
    names[301] = "Y0.50通";
    names[599] = "Y80.00通";
    EXPECT_EQ(FrameLineListNames(names),
              (std::vector<std::string>{"Y0.00通", "Y0.50通", "Y80.00通", "X0.00通", "X3.00通",
                                        "X99.00通"}));
}

TEST(PrintMenuLists, TabCaptionsBySnowCase) {
    using Captions = std::pair<std::string, std::string>;
    EXPECT_EQ(PrintMenuTabCaptions(SnowCase::NoSnow), (Captions{"診断・補強（雪なし）", "診断用Ｎ値（雪なし）"}));
    EXPECT_EQ(PrintMenuTabCaptions(SnowCase::Snow), (Captions{"診断・補強（積雪時）", "診断用Ｎ値（積雪時）"}));
}

TEST(PrintRoutineRegistry, UnknownNamesAndUnbuiltRoutinesFailLoudly) {
    PrintRoutineRegistry registry;
    EXPECT_THROW(registry.Register("PrintNothing", [](PrintContext&, const std::string&) {}),
                 std::logic_error);
    EXPECT_FALSE(registry.IsBuilt("PrintFeTableSheet"));
    ImageTarget target(72);
    const auto project = std::make_unique<Project>();
    PrintContext context{target, *project};
    try {
        registry.Run("PrintFeTableSheet", context, "");
        ADD_FAILURE() << "an unbuilt routine ran";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "print routine not built: PrintFeTableSheet");
    }
    std::string ran;
    registry.Register("PrintNValueSheet", [&](PrintContext&, const std::string& text) { ran = text; });
    EXPECT_TRUE(registry.IsBuilt("PrintNValueSheet"));
    registry.Run("PrintNValueSheet", context, "Y1.00通軸組");
    EXPECT_EQ(ran, "Y1.00通軸組");
}

TEST(PrintRoutineRegistry, KnowsEveryRoutineTheListsName) {
    const auto& names = PrintRoutineRegistry::RoutineNames();
    EXPECT_EQ(names.size(), 40u);
    for (const auto& lists : {BuildPrintMenuLists(2, {1, 1, 1, 1}, DampingMode::Without, kLines),
                              BuildPrintMenuLists(2, {1, 1, 1, 1}, DampingMode::With, kLines),
                              BuildPrintMenuLists(1, {1, 1, 1, 1}, DampingMode::With, kLines)})
        for (const auto* tab : {&lists.tab1, &lists.tab2})
            for (const PrintMenuItem& item : *tab)
                EXPECT_NE(std::find(names.begin(), names.end(), item.routine), names.end()) << item.routine;
}
