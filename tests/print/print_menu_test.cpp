/*
 * Tests the print menu. BuildPrintMenuLists is given a storey count, four result values, a damping
 * mode and frame-line names, and each of its two tabs is compared, as (text, SheetId) pairs, with
 * lists assembled from the fixed fragments below by Slice and Join. Further tests cover the
 * frame-line names read from a table, the tab captions for each snow case, PrintMenuListsOf taking
 * the storey count of the recorded run over StoreyCount, and the job names PrintJobName builds for
 * the print server.
 */
#include "print/print_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "model/project_data.h"

namespace {

using K = SheetKind;
using Item = std::pair<std::string, SheetId>;  // item text, sheet
using Items = std::vector<Item>;
using D = DampingMode;

// The first tab of a calculated one-storey house without damping devices.
const Items kOneStorey = {
    {"一般事項・補強方針", {K::GeneralItems}},
    {"1階柱・壁伏図", {K::WallColumnPlan, ST_1F}},
    {"1階壁仕様伏図", {K::WallSpecPlan, ST_1F}},
    {"1階軸組要素伏図", {K::FramingPlan, ST_1F}},
    {"基礎伏図", {K::FoundationPlan}},
    {"1階耐力剛性　  シート", {K::WallStrength, ST_1F}},
    {"1階平均床倍率  シート", {K::FloorMagnification, ST_1F}},
    {"1階必要耐力面積シート", {K::RequiredArea, ST_1F}},
    {"1階重心算定    シート", {K::GravityCentre, ST_1F}},
    {"1階剛心算定  伏図", {K::RigidityCentrePlan, ST_1F}},
    {"1階ねじり剛性伏図", {K::TorsionalStiffnessPlan, ST_1F}},
    {"剛性率・偏心率シート", {K::StiffnessEccentricity}},
    {"必要耐力・均し床荷重法", {K::RequiredStrengthFloorLoad}},
    {"必要耐力・令88条法", {K::RequiredStrengthArt88}},
    {"偏心率と床仕様低減シート", {K::FeTable}},
    {"補強判定・均し床荷重", {K::JudgementFloorLoad}},
    {"補強判定・令88条法", {K::JudgementArt88}},
    {"1階骨格曲線", {K::SkeletonCurves, ST_1F}},
    {"1階荷重変形曲線", {K::LoadDeformationCurves, ST_1F}},
    {"応答計算(平屋X方向)", {.kind = K::ResponseOneStorey, .dir = DIR_X}},
    {"応答計算(平屋Y方向)", {.kind = K::ResponseOneStorey, .dir = DIR_Y}},
};

// Items 11 to 19 and 26 to 31 of a calculated two-storey house without
// damping devices; items 20 to 25 are the one-storey items 11 to 16.
const Items kSecondStorey = {
    {"2階柱・壁伏図", {K::WallColumnPlan, ST_2F}},
    {"2階壁仕様伏図", {K::WallSpecPlan, ST_2F}},
    {"2階軸組要素伏図", {K::FramingPlan, ST_2F}},
    {"2階耐力剛性　  シート", {K::WallStrength, ST_2F}},
    {"2階平均床倍率  シート", {K::FloorMagnification, ST_2F}},
    {"2階必要耐力面積シート", {K::RequiredArea, ST_2F}},
    {"2階重心算定    シート", {K::GravityCentre, ST_2F}},
    {"2階剛心算定  伏図", {K::RigidityCentrePlan, ST_2F}},
    {"2階ねじり剛性伏図", {K::TorsionalStiffnessPlan, ST_2F}},
};
// Within each curve kind the two storeys alternate, 1F before 2F, and the two response items close
// the tab.
const Items kTwoStoreyEnd = {
    {"1階骨格曲線", {K::SkeletonCurves, ST_1F}},
    {"2階骨格曲線", {K::SkeletonCurves, ST_2F}},
    {"1階荷重変形曲線", {K::LoadDeformationCurves, ST_1F}},
    {"2階荷重変形曲線", {K::LoadDeformationCurves, ST_2F}},
    {"応答計算(2階建X方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_X}},
    {"応答計算(2階建Y方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_Y}},
};

// Half-open range [from, to), so Slice(kOneStorey, 0, 5) gives the five items up to the foundation
// plan; to must not pass items.size().
Items Slice(const Items& items, std::size_t from, std::size_t to) {
    return Items(items.begin() + from, items.begin() + to);
}

// Concatenates in argument order; a braced item list such as {kHardware1F} becomes a one-item
// Items part.
Items Join(std::initializer_list<Items> parts) {
    Items all;
    for (const Items& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Reduces menu items to text and sheet so that EXPECT_EQ can compare them with the expected Items.
Items Pairs(const std::vector<PrintMenuItem>& items) {
    Items out;
    for (const PrintMenuItem& i : items) out.push_back({i.text, i.sheet});
    return out;
}

// Frame-line names given to BuildPrintMenuLists; kLineItems shows each one becoming a "…軸組"
// N-value item, in the same order.
const std::vector<std::string> kLines = {"Y0.00通", "Y9.50通", "X0.00通"};
const Items kLineItems = {{"Y0.00通軸組", {K::NValueSheet}},
                          {"Y9.50通軸組", {K::NValueSheet}},
                          {"X0.00通軸組", {K::NValueSheet}}};
const Item kHardware1F = {"1階告示金物伏図", {K::HardwarePlan, ST_1F}};
const Item kHardware2F = {"2階告示金物伏図", {K::HardwarePlan, ST_2F}};

}  // namespace

// Failure messages name a sheet by its numbers.
void PrintTo(const SheetId& sheet, std::ostream* out) {
    *out << "{kind " << int(sheet.kind) << ", storey " << sheet.storey << ", dir " << sheet.dir << "}";
}

TEST(PrintMenuLists, EveryCaseOfStoreysResultsAndDamping) {
    const Items uncalculated2F = Slice(kSecondStorey, 0, 3);
    // 11 first-storey items, 9 second-storey items, the 6 whole-house items 11 to 16 and the 6 end
    // items: 32, the count CountsOfTheFirstTab expects without devices.
    const Items twoStorey =
        Join({Slice(kOneStorey, 0, 11), kSecondStorey, Slice(kOneStorey, 11, 17), kTwoStoreyEnd});
    // With devices these four replace the last two items of twoStorey: 30 + 4 = 34 items.
    const Items twoStoreyDamping = {{"制震補強-1(X方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_X}},
                                    {"制震補強-2(X方向)", {.kind = K::DampingResponseTwoStorey, .dir = DIR_X}},
                                    {"制震補強-3(Y方向)", {.kind = K::ResponseTwoStorey, .dir = DIR_Y}},
                                    {"制震補強-4(Y方向)", {.kind = K::DampingResponseTwoStorey, .dir = DIR_Y}}};
    // Judging by the cases, a positive value in either of the first two results makes the first
    // storey calculated, and one in either of the last two the second; zero or negative counts as
    // uncalculated. A two-storey house with only one storey calculated gets two empty tabs and
    // disabled check buttons.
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
         Join({Slice(kOneStorey, 0, 19), {{"制震補強(平屋)", {K::DampingResponseOneStorey}}}}),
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
    // Each failure names its case, since every case is checked in the same loop.
    for (const Case& c : cases) {
        const PrintMenuLists lists = BuildPrintMenuLists(c.storeys, c.results, c.damping, kLines);
        EXPECT_EQ(Pairs(lists.tab1), c.tab1) << c.name;
        EXPECT_EQ(Pairs(lists.tab2), c.tab2) << c.name;
        EXPECT_EQ(lists.checkButtonsEnabled, c.buttons) << c.name;
    }
}

TEST(PrintMenuLists, CountsOfTheFirstTab) {
    // Frame lines are left empty because they only affect the second tab.
    auto count = [](int storeys, std::array<long double, 4> r, DampingMode damping) {
        return BuildPrintMenuLists(storeys, r, damping, {}).tab1.size();
    };
    EXPECT_EQ(count(1, {0, 0, 0, 0}, D::Pending), 5u);
    // Pending gives the same 21 items as Without; only With swaps the two one-storey responses for
    // the single damping item, giving 20.
    EXPECT_EQ(count(1, {1, 0, 0, 0}, D::Pending), 21u);
    EXPECT_EQ(count(1, {1, 0, 0, 0}, D::Without), 21u);
    EXPECT_EQ(count(1, {1, 0, 0, 0}, D::With), 20u);
    // 5 general items plus the 3 second-storey plans that are drawn before any calculation.
    EXPECT_EQ(count(2, {0, 0, 0, 0}, D::Without), 8u);
    EXPECT_EQ(count(2, {1, 0, 1, 0}, D::Without), 32u);
    EXPECT_EQ(count(2, {1, 0, 1, 0}, D::With), 34u);
    // Only the first storey is calculated, so the whole tab is empty.
    EXPECT_EQ(count(2, {0, 1, 0, 0}, D::Without), 0u);
}

// The table spans indexes 0 to 599. Here the X names are placed below 300 and the Y names from
// 300. The expected result lists Y names before X names, each in index order, and skips empty
// entries.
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

// The lists of a calculated house are those of the storey count its results
// were calculated for, whatever the general items say since; before any run,
// those of the general items.
TEST(PrintMenuLists, TheStoreyCountOfTheRunChoosesTheLists) {
    // storeyCount is the value in the general items, and runStoreys the storey count of the
    // recorded run, if there is one.
    const struct {
        int storeyCount;
        std::optional<int> runStoreys;
        bool secondStorey;  // the second storey's sheets are offered
    } cases[] = {
        {kOneStoreyHouse, kTwoStoreyHouse, true}, {kTwoStoreyHouse, kOneStoreyHouse, false},
        {kOneStoreyHouse, std::nullopt, false},   {kTwoStoreyHouse, std::nullopt, true},
    };
    for (const auto& c : cases) {
        auto p = std::make_unique<Project>();
        // Giving both storeys a result makes either storey count a calculated one. Without this, a
        // two-storey list with one storey missing would come out empty.
        for (StoreyDir sd : {SD_1F_X, SD_2F_X}) p->Score.PossessedStrength[sd] = 10;
        p->StoreyCount = c.storeyCount;
        // With no run, ResultsCase is left as the new Project has it.
        if (c.runStoreys) p->ResultsCase = RunCase{SnowCase::NoSnow, D::Without, *c.runStoreys};
        const std::vector<PrintMenuItem> tab1 = PrintMenuListsOf(*p).tab1;
        auto offers = [&](auto pred) { return std::any_of(tab1.begin(), tab1.end(), pred); };
        // This sheet appears in every calculated first tab, so it shows that the calculated lists
        // were chosen.
        EXPECT_TRUE(offers([](const PrintMenuItem& i) { return i.text == "剛性率・偏心率シート"; })) << c.storeyCount;
        // The test for a second storey is whether any item is a 2F sheet.
        EXPECT_EQ(offers([](const PrintMenuItem& i) { return i.sheet.storey == ST_2F; }), c.secondStorey)
            << c.storeyCount;
    }
}

// A job's name is one the print server takes as it stands: the item's
// padding made single spaces, the plan name in brackets with its control
// characters as blanks, and, where the whole would pass 255 bytes, the plan
// name cut at the end of a whole character and marked. (Worked by hand: the
// sheet's name and each bracket are 12, 3 and 3 bytes, a full-width
// character 3.)
TEST(PrintJobName, IsOneTheServerTakesAsItStands) {
    // Repeats text n times, so that long plan names can be built from full-width characters of 3
    // bytes each.
    const auto times = [](int n, const std::string& text) {
        std::string out;
        for (int i = 0; i < n; ++i) out += text;
        return out;
    };
    // item is the menu text, plan is the plan name, and name is the job name expected.
    const struct {
        const char* item;
        std::string plan, name;
    } cases[] = {
        {"基礎伏図", "二部邸", "基礎伏図（二部邸）"},
        {"基礎伏図", "", "基礎伏図"},
        {"1階耐力剛性　  シート", "邸", "1階耐力剛性 シート（邸）"},
        {"基礎伏図", "a\tb", "基礎伏図（a b）"},
        {"基礎伏図", "x\x7f\xc2\x85y\r", "基礎伏図（x  y ）"},
        // 12 + 3 + 237 + 3 = 255: as it stands.
        {"基礎伏図", times(79, "あ"), "基礎伏図（" + times(79, "あ") + "）"},
        // 258: 234 bytes of the plan name are kept, then "…".
        {"基礎伏図", times(80, "あ"), "基礎伏図（" + times(78, "あ") + "…）"},
        {"基礎伏図", times(32767, "あ"), "基礎伏図（" + times(78, "あ") + "…）"},
        // The 234th byte ends no character: the last whole one before it.
        {"基礎伏図", "a" + times(80, "あ"), "基礎伏図（a" + times(77, "あ") + "…）"},
    };
    // Besides the exact name, every case must stay within 255 bytes. The plan's size is shown on
    // failure, since the long names are unreadable.
    for (const auto& c : cases) {
        const std::string name = PrintJobName(c.item, c.plan);
        // In the "a" case, 1 + 77 × 3 = 232 bytes are kept, because the next character would end
        // at byte 235. The name is 253 bytes.
        EXPECT_EQ(name, c.name) << c.plan.size();
        EXPECT_LE(name.size(), 255u);
    }
}
