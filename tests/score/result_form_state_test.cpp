/*
 * Checks the state functions behind the score result window. ApplyScoreWindowShow picks which of
 * the four response pages show. ApplyScoreWindowActivate then settles those pages, the
 * second-storey pages, the enabled buttons and edits and the four captions from the storey count,
 * damping mode and snow case. The table test runs show and then activate on a fresh
 * ScoreWindowState for each case, while the second test carries one state through several
 * activations to show that earlier runs leave their mark. WheelScrollPixels and
 * WallTallyPageCaptions are checked as plain functions of their arguments.
 */
#include "score/result_form_state.h"

#include <gtest/gtest.h>

namespace {

using Pages = std::array<bool, 4>;  // the four response pages
using D = DampingMode;
using S = SnowCase;
// The two caption sets that activation chooses between by snow case; they are compared entry by
// entry with ScoreWindowState::Captions.
constexpr std::array<const char*, 4> kNoSnow = {"必要耐力・床均し荷重（雪なし）", "必要耐力・令88法（雪なし）",
                                                "剛性率・床倍率（雪なし）", "保有耐力評点（雪なし）"};
constexpr std::array<const char*, 4> kSnow = {"必要耐力・床均し荷重（積雪時）", "必要耐力・令88法（積雪時）",
                                              "剛性率・床倍率（積雪時）", "保有耐力評点（積雪時）"};

// The score window as it comes up and is then activated, from its design state.
TEST(ScoreWindowState, ShowThenActivateByStoreysDampingAndSnow) {
    // One row of expectations: the inputs, the response pages after each of the two calls, and the
    // full enabled state and captions after activation.
    struct Case {
        int storeys;
        DampingMode damping;
        SnowCase snow;
        bool secondStorey;
        Pages afterShow, afterActivate;
        std::array<bool, 4> buttons;
        std::array<bool, 10> edits;
        std::array<const char*, 4> captions;
    };
    const std::array<bool, 4> allButtons{true, true, true, true};
    const std::array<bool, 10> allEdits{true, true, true, true, true, true, true, true, true, true};
    // Only the two-storey With row changes its pages between the calls: show turns on indices 1
    // and 3, and activate leaves only 3. The one-storey With row is the only one that disables
    // anything: the first two buttons and the first four edits.
    const Case cases[] = {
        {1, D::Without, S::NoSnow, false, {1, 0, 0, 0}, {1, 0, 0, 0}, allButtons, allEdits, kNoSnow},
        {1, D::With, S::Snow, false, {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, kSnow},
        {1, D::Pending, S::NoSnow, false, {1, 0, 0, 0}, {1, 0, 0, 0}, allButtons, allEdits, kNoSnow},
        {2, D::Without, S::Snow, true, {0, 1, 0, 0}, {0, 1, 0, 0}, allButtons, allEdits, kSnow},
        {2, D::With, S::NoSnow, true, {0, 1, 0, 1}, {0, 0, 0, 1}, allButtons, allEdits, kNoSnow},
        {2, D::Pending, S::Snow, true, {0, 1, 0, 0}, {0, 1, 0, 0}, allButtons, allEdits, kSnow},
        {2, D::Without, S::NoSnow, true, {0, 1, 0, 0}, {0, 1, 0, 0}, allButtons, allEdits, kNoSnow},
        // No storey count: the pages and captions still follow the run, the
        // storey pages keep their design state.
        {0, D::Pending, S::NoSnow, true, {0, 1, 0, 0}, {0, 1, 0, 0}, allButtons, allEdits, kNoSnow},
    };
    // Each case builds its own default state, so flags set by one case cannot carry into the next;
    // the trace prints the enums as integers to name the failing row.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.storeys << " storeys, damping " << int(c.damping) << ", snow "
                                        << int(c.snow));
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
    ApplyScoreWindowActivate(s, 1, D::With, S::NoSnow);
    // The two-storey activation sets SecondStoreyPages, but the enabled arrays still hold what the
    // one-storey With run left.
    ApplyScoreWindowActivate(s, 2, D::Without, S::NoSnow);
    EXPECT_EQ(s.ButtonEnabled, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_FALSE(s.EditEnabled[0]);
    EXPECT_TRUE(s.SecondStoreyPages);
    // A one-storey Without run turns the buttons and the first four edits back on; edit 4, already
    // on from the With run, stays on.
    ApplyScoreWindowActivate(s, 1, D::Without, S::NoSnow);
    EXPECT_EQ(s.ButtonEnabled, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(s.EditEnabled[3]);
    EXPECT_TRUE(s.EditEnabled[4]);  // a run without devices leaves the damped score edits as they were
}

// 120 to 30 and -7 to -1 show the delta divided by 4 and truncated toward zero, so a delta of 3
// scrolls nothing.
TEST(ScoreWindowState, WheelScrollsAQuarterOfTheDeltaTowardZero) {
    EXPECT_EQ(WheelScrollPixels(120), 30);
    EXPECT_EQ(WheelScrollPixels(-120), -30);
    EXPECT_EQ(WheelScrollPixels(3), 0);
    EXPECT_EQ(WheelScrollPixels(-7), -1);
}

// Pending damping gives the same captions as Without. Only With changes the damping part, and the
// snow case changes the snow part, on both storey pages.
TEST(WallTallyPageCaptions, SnowCaptionsAreTheNoSnowOnesWithTheSnowCase) {
    using C = std::array<std::string, 2>;
    EXPECT_EQ(WallTallyPageCaptions(S::NoSnow, D::Pending), (C{"1階耐力剛性（雪なし・制震なし）", "2階耐力剛性（雪なし・制震なし）"}));
    EXPECT_EQ(WallTallyPageCaptions(S::NoSnow, D::Without), (C{"1階耐力剛性（雪なし・制震なし）", "2階耐力剛性（雪なし・制震なし）"}));
    EXPECT_EQ(WallTallyPageCaptions(S::NoSnow, D::With), (C{"1階耐力剛性（雪なし・制震あり）", "2階耐力剛性（雪なし・制震あり）"}));
    EXPECT_EQ(WallTallyPageCaptions(S::Snow, D::Pending), (C{"1階耐力剛性（積雪時・制震なし）", "2階耐力剛性（積雪時・制震なし）"}));
    EXPECT_EQ(WallTallyPageCaptions(S::Snow, D::Without), (C{"1階耐力剛性（積雪時・制震なし）", "2階耐力剛性（積雪時・制震なし）"}));
    EXPECT_EQ(WallTallyPageCaptions(S::Snow, D::With), (C{"1階耐力剛性（積雪時・制震あり）", "2階耐力剛性（積雪時・制震あり）"}));
}

}  // namespace
