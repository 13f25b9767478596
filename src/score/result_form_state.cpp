#include "score/result_form_state.h"

namespace {

// Index of TabSheet53..56 in ScoreWindowState::ResponsePages.
constexpr int kOneStorey = 0, kTwoStorey = 1, kOneStoreyDamped = 2, kTwoStoreyDamped = 3;

void ShowOnly(ScoreWindowState& s, std::initializer_list<int> pages) {
    s.ResponsePages.fill(false);
    for (int page : pages) s.ResponsePages[page] = true;
}

}  // namespace

void ApplyScoreWindowShow(ScoreWindowState& s, int storeyCount, int dampingMode) {
    const bool one = storeyCount == 1;
    if (dampingMode == 2)
        one ? ShowOnly(s, {kOneStoreyDamped}) : ShowOnly(s, {kTwoStorey, kTwoStoreyDamped});
    else
        ShowOnly(s, {one ? kOneStorey : kTwoStorey});
}

void ApplyScoreWindowActivate(ScoreWindowState& s, int storeyCount, int dampingMode, int snowMode) {
    if (storeyCount == 1) {
        s.SecondStoreyPages = false;
        if (dampingMode == 1) {
            s.ButtonEnabled[0] = s.ButtonEnabled[1] = true;
            for (int e = 0; e < 4; ++e) s.EditEnabled[e] = true;
        } else if (dampingMode == 2) {
            s.ButtonEnabled[0] = s.ButtonEnabled[1] = false;
            s.ButtonEnabled[2] = s.ButtonEnabled[3] = true;
            for (int e = 0; e < 4; ++e) s.EditEnabled[e] = false;
            for (int e = 4; e < 8; ++e) s.EditEnabled[e] = true;
        }
    } else if (storeyCount == 2) {
        s.SecondStoreyPages = true;
    }
    if (dampingMode == 1 || dampingMode == 2) {
        const bool one = storeyCount == 1;
        ShowOnly(s, {dampingMode == 1 ? (one ? kOneStorey : kTwoStorey) : (one ? kOneStoreyDamped : kTwoStoreyDamped)});
    }
    if (snowMode == 0 || snowMode == 1) {
        const std::string snow = snowMode == 0 ? "（雪なし）" : "（積雪時）";
        s.Captions = {"必要耐力・床均し荷重" + snow, "必要耐力・令88法" + snow, "剛性率・床倍率" + snow,
                      "保有耐力評点" + snow};
    }
}

std::optional<std::array<std::string, 2>> WallTallyPageCaptions(int snowMode, int dampingMode) {
    if (snowMode != 0 && snowMode != 1) return std::nullopt;
    const std::string tail = std::string(snowMode == 0 ? "（雪なし" : "（積雪時") +
                             (dampingMode == 2 ? "・制震あり）" : "・制震なし）");
    return std::array<std::string, 2>{"1階耐力剛性" + tail, "2階耐力剛性" + tail};
}
