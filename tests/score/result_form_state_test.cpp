#include "score/result_form_state.h"

#include <gtest/gtest.h>

namespace {

using Pages = std::array<bool, 4>;  // TabSheet53..56
constexpr std::array<const char*, 4> kNoSnow = {"必要耐力・床均し荷重（雪なし）", "必要耐力・令88法（雪なし）",
                                                "剛性率・床倍率（雪なし）", "保有耐力評点（雪なし）"};
constexpr std::array<const char*, 4> kSnow = {"必要耐力・床均し荷重（積雪時）", "必要耐力・令88法（積雪時）",
                                              "剛性率・床倍率（積雪時）", "保有耐力評点（積雪時）"};
constexpr std::array<const char*, 4> kDesign = {"床均し荷重法", "令８８条法", "剛性率・床倍率", "保有評点"};

// The score window as it comes up and is then activated, from its design state.
TEST(ScoreWindowState, ShowThenActivateByStoreysDampingAndSnow) {
    struct Case {
        int storeys, damping, snow;
        bool secondStorey;
        Pages afterShow, afterActivate;
        std::array<bool, 4> buttons;
        std::array<bool, 10> edits;
        std::array<const char*, 4> captions;
    };
    const std::array<bool, 4> allButtons{true, true, true, true};
    const std::array<bool, 10> allEdits{true, true, true, true, true, true, true, true, true, true};
    const Case cases[] = {
        {1, 1, 0, false, {1, 0, 0, 0}, {1, 0, 0, 0}, allButtons, allEdits, kNoSnow},
        {1, 2, 1, false, {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, kSnow},
        {1, 0, 0, false, {1, 0, 0, 0}, {1, 0, 0, 0}, allButtons, allEdits, kNoSnow},
        {2, 1, 1, true, {0, 1, 0, 0}, {0, 1, 0, 0}, allButtons, allEdits, kSnow},
        {2, 2, 0, true, {0, 1, 0, 1}, {0, 0, 0, 1}, allButtons, allEdits, kNoSnow},
        {2, 0, 1, true, {0, 1, 0, 0}, {0, 1, 0, 0}, allButtons, allEdits, kSnow},
        // A snow mode without a rule keeps the designed captions.
        {2, 1, 2, true, {0, 1, 0, 0}, {0, 1, 0, 0}, allButtons, allEdits, kDesign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storeys << " storeys, damping " << c.damping << ", snow " << c.snow);
        ScoreWindowState s;
        ApplyScoreWindowShow(s, c.storeys, c.damping);
        EXPECT_EQ(s.ResponsePages, c.afterShow);
        ApplyScoreWindowActivate(s, c.storeys, c.damping, c.snow);
        EXPECT_EQ(s.SecondStoreyPages, c.secondStorey);
        EXPECT_EQ(s.ResponsePages, c.afterActivate);
        EXPECT_EQ(s.ButtonEnabled, c.buttons);
        EXPECT_EQ(s.EditEnabled, c.edits);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.Captions[i], c.captions[i]) << i;
    }
}

// Only a one-storey run with a damping mode sets the enabled state; a later
// two-storey activation leaves it as it stands.
TEST(ScoreWindowState, TwoStoreysKeepTheEnabledStateOfTheLastOneStoreyRun) {
    ScoreWindowState s;
    ApplyScoreWindowActivate(s, 1, 2, 0);
    ApplyScoreWindowActivate(s, 2, 1, 0);
    EXPECT_EQ(s.ButtonEnabled, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_FALSE(s.EditEnabled[0]);
    EXPECT_TRUE(s.SecondStoreyPages);
    ApplyScoreWindowActivate(s, 1, 1, 0);
    EXPECT_EQ(s.ButtonEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(s.EditEnabled[3]);
    EXPECT_TRUE(s.EditEnabled[4]);  // damping mode 1 leaves Edit5..8 as they were
}

TEST(ScoreWindowState, WheelScrollsAQuarterOfTheDeltaTowardZero) {
    EXPECT_EQ(WheelScrollPixels(120), 30);
    EXPECT_EQ(WheelScrollPixels(-120), -30);
    EXPECT_EQ(WheelScrollPixels(3), 0);
    EXPECT_EQ(WheelScrollPixels(-7), -1);
}

TEST(WallTallyPageCaptions, SnowCaptionsAreTheNoSnowOnesWithTheSnowCase) {
    using C = std::array<std::string, 2>;
    EXPECT_EQ(WallTallyPageCaptions(0, 0), (C{"1階耐力剛性（雪なし・制震なし）", "2階耐力剛性（雪なし・制震なし）"}));
    EXPECT_EQ(WallTallyPageCaptions(0, 1), (C{"1階耐力剛性（雪なし・制震なし）", "2階耐力剛性（雪なし・制震なし）"}));
    EXPECT_EQ(WallTallyPageCaptions(0, 2), (C{"1階耐力剛性（雪なし・制震あり）", "2階耐力剛性（雪なし・制震あり）"}));
    EXPECT_EQ(WallTallyPageCaptions(1, 1), (C{"1階耐力剛性（積雪時・制震なし）", "2階耐力剛性（積雪時・制震なし）"}));
    EXPECT_EQ(WallTallyPageCaptions(1, 2), (C{"1階耐力剛性（積雪時・制震あり）", "2階耐力剛性（積雪時・制震あり）"}));
    EXPECT_EQ(WallTallyPageCaptions(2, 1), std::nullopt);
}

}  // namespace
