#pragma once
// The plan canvas at each display scale, and how the wheel scrolls it.
#include <cstdint>
#include <optional>

// Canvas size (the scroll ranges equal it) and the vertical position that a
// zoom or the showing of the window sets.
struct PlanViewGeometry {
    int width, height;
    int vertPosition;
    bool operator==(const PlanViewGeometry&) const = default;
};
// 900 x 1440 scrolled to 780 at 100 %, 1800 x 2880 scrolled to 2100 at
// 200 %; nothing at another scale.
std::optional<PlanViewGeometry> PlanGeometryOf(int planScale);

// One wheel turn of `delta` (120 a notch, positive away from the user): the
// scroll bar that moves and by how much its position changes. 20 px a notch
// at 100 %, 60 px at 200 %, sideways at 200 % while the middle-button count
// is odd; the fraction of a step is dropped toward zero.
struct WheelScroll {
    bool horizontal = false;
    int change = 0;  // added to the position
    bool operator==(const WheelScroll&) const = default;
};
WheelScroll WheelScrollOf(int delta, int planScale, std::int32_t middleClickCount);
