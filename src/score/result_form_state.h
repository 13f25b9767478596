#pragma once
// What the score window and the detail window show for the storey count,
// the damping mode and the snow case: which pages are visible, which
// limit-strength buttons and edits take input, and the page captions. Plain
// data, so the rules hold the same with or without a window.
#include <array>
#include <string>

#include "model/run_modes.h"

struct ScoreWindowState {
    // The second storey's eccentricity page (the first storey's always shows).
    bool SecondStoreyPages = true;
    // The limit-strength response pages: without damping devices one-storey
    // and two-storey, then with them one-storey and two-storey.
    std::array<bool, 4> ResponsePages{true, true, true, true};
    // The score buttons of the one-storey responses: without damping devices
    // X and Y, then with them X and Y.
    std::array<bool, 4> ButtonEnabled{true, true, true, true};
    // The score and verdict edits of each score button in turn, then the
    // masses m1 and m2 of the two-storey response with damping devices.
    std::array<bool, 10> EditEnabled{true, true, true, true, true, true, true, true, true, true};
    // The captions of the required-strength pages (floor load, Article 88),
    // then of the stiffness-ratio page and the score page.
    std::array<std::string, 4> Captions{"床均し荷重法", "令８８条法", "剛性率・床倍率", "保有評点"};
    bool operator==(const ScoreWindowState&) const = default;
};

// The window comes up: the response pages of the kind of run.
void ApplyScoreWindowShow(ScoreWindowState& state, int storeyCount, DampingMode damping);
// The window becomes the active one: the storey pages, one response page and
// the enabled buttons and edits of a one-storey run, the captions of the
// snow case. A state it has no rule for stays as it is.
void ApplyScoreWindowActivate(ScoreWindowState& state, int storeyCount, DampingMode damping, SnowCase snow);

// Pixels a wheel turn of `delta` scrolls the plans by (a notch of 120 gives 30).
constexpr int WheelScrollPixels(int delta) { return delta / 4; }

// The captions of the detail window's two pages (1F, 2F) for the snow case and
// damping mode.
std::array<std::string, 2> WallTallyPageCaptions(SnowCase snow, DampingMode damping);
