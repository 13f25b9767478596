/*
 * Sets the page visibility, the enable flags and the captions of a ScoreWindowState from the
 * storey count, the damping mode and the snow case, without touching a window.
 * ApplyScoreWindowShow picks only the response pages, while ApplyScoreWindowActivate also sets the
 * storey pages, buttons, edits and captions.
 */
#include "score/result_form_state.h"

namespace {

// The response pages in ScoreWindowState::ResponsePages.
constexpr int kOneStorey = 0, kTwoStorey = 1, kOneStoreyDamped = 2, kTwoStoreyDamped = 3;

// Hides every response page, then shows the listed ones.
void ShowOnly(ScoreWindowState& s, std::initializer_list<int> pages) {
    s.ResponsePages.fill(false);
    for (int page : pages) s.ResponsePages[page] = true;
}

}  // namespace

void ApplyScoreWindowShow(ScoreWindowState& s, int storeyCount, DampingMode damping) {
    const bool one = storeyCount == kOneStoreyHouse;
    // With damping, a two-storey run shows its undamped page beside the damped one.
    if (damping == DampingMode::With)
        one ? ShowOnly(s, {kOneStoreyDamped}) : ShowOnly(s, {kTwoStorey, kTwoStoreyDamped});
    else
        ShowOnly(s, {one ? kOneStorey : kTwoStorey});
}

void ApplyScoreWindowActivate(ScoreWindowState& s, int storeyCount, DampingMode damping, SnowCase snow) {
    if (storeyCount == kOneStoreyHouse) {
        s.SecondStoreyPages = false;
        if (damping == DampingMode::Without) {
            s.ButtonEnabled[0] = s.ButtonEnabled[1] = true;
            for (int e = 0; e < 4; ++e) s.EditEnabled[e] = true;
        } else if (damping == DampingMode::With) {
            s.ButtonEnabled[0] = s.ButtonEnabled[1] = false;
            s.ButtonEnabled[2] = s.ButtonEnabled[3] = true;
            for (int e = 0; e < 4; ++e) s.EditEnabled[e] = false;
            for (int e = 4; e < 8; ++e) s.EditEnabled[e] = true;
        }
    } else if (storeyCount == kTwoStoreyHouse) {
        s.SecondStoreyPages = true;
    }
    // Pending damping leaves the response pages as they were.
    if (damping != DampingMode::Pending) {
        const bool one = storeyCount == kOneStoreyHouse;
        ShowOnly(s, {damping == DampingMode::Without ? (one ? kOneStorey : kTwoStorey)
                                                     : (one ? kOneStoreyDamped : kTwoStoreyDamped)});
    }
    // The captions are rewritten on every activation, whatever the storey count.
    const std::string snowCase = snow == SnowCase::NoSnow ? "（雪なし）" : "（積雪時）";
    s.Captions = {"必要耐力・床均し荷重" + snowCase, "必要耐力・令88法" + snowCase, "剛性率・床倍率" + snowCase,
                  "保有耐力評点" + snowCase};
}

std::array<std::string, 2> WallTallyPageCaptions(SnowCase snow, DampingMode damping) {
    const std::string tail = std::string(snow == SnowCase::NoSnow ? "（雪なし" : "（積雪時") +
                             (damping == DampingMode::With ? "・制震あり）" : "・制震なし）");
    return std::array<std::string, 2>{"1階耐力剛性" + tail, "2階耐力剛性" + tail};
}
