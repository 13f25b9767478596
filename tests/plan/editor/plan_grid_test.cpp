// Snapping a mouse position onto the entry lattice of each scale and kind.
#include "plan/editor/plan_grid.h"

#include <gtest/gtest.h>

#include "plan/elements/element_lists.h"

namespace {

using SnapFn = std::int32_t (*)(std::int32_t);

struct SnapCase {
    const char* name;
    SnapFn snap;
    std::int32_t in, out;
};

// Worked by hand: the nearest lattice point, halves to the smaller one,
// clamped to the first and last point.
const SnapCase kSnapCases[] = {
    {"100X", SnapToGrid100_X, 0, 72},      {"100X", SnapToGrid100_X, 80, 72},
    {"100X", SnapToGrid100_X, 81, 72},     {"100X", SnapToGrid100_X, 82, 90},
    {"100X", SnapToGrid100_X, 99, 90},     {"100X", SnapToGrid100_X, 100, 108},
    {"100X", SnapToGrid100_X, 830, 828},   {"100X", SnapToGrid100_X, 820, 828},
    {"100X", SnapToGrid100_X, 819, 810},   {"100Y", SnapToGrid100_Y, -40, 36},
    {"100Y", SnapToGrid100_Y, 45, 36},     {"100Y", SnapToGrid100_Y, 46, 54},
    {"100Y", SnapToGrid100_Y, 1300, 1260}, {"200X", SnapToGrid200_X, 150, 144},
    {"200X", SnapToGrid200_X, 151, 156},   {"200X", SnapToGrid200_X, 0, 144},
    {"200X", SnapToGrid200_X, 1700, 1656}, {"200Y", SnapToGrid200_Y, 2515, 2520},
    {"200Y", SnapToGrid200_Y, 2600, 2520}, {"200Y", SnapToGrid200_Y, 78, 72},
    {"200Y", SnapToGrid200_Y, 79, 84},     {"R100X", SnapRectToGrid100_X, 0, 36},
    {"R100X", SnapRectToGrid100_X, 45, 36}, {"R100X", SnapRectToGrid100_X, 46, 54},
    {"R100X", SnapRectToGrid100_X, 900, 828}, {"R100Y", SnapRectToGrid100_Y, 1287, 1278},
    {"R100Y", SnapRectToGrid100_Y, 1288, 1296}, {"R100Y", SnapRectToGrid100_Y, 1300, 1296},
    {"R200X", SnapRectToGrid200_X, 78, 72}, {"R200X", SnapRectToGrid200_X, 79, 84},
    {"R200X", SnapRectToGrid200_X, 1800, 1656}, {"R200Y", SnapRectToGrid200_Y, 2590, 2592},
    {"R200Y", SnapRectToGrid200_Y, 2700, 2592}, {"R200Y", SnapRectToGrid200_Y, 10, 72},
};

TEST(Snap, ExamplesAndEdges) {
    for (const SnapCase& c : kSnapCases) EXPECT_EQ(c.snap(c.in), c.out) << c.name << " " << c.in;
}

struct Lattice {
    const char* name;
    SnapFn snap;
    std::int32_t low, high, step;
};

const Lattice kLattices[] = {
    {"100X", SnapToGrid100_X, 72, 828, 18},       {"100Y", SnapToGrid100_Y, 36, 1260, 18},
    {"200X", SnapToGrid200_X, 144, 1656, 12},     {"200Y", SnapToGrid200_Y, 72, 2520, 12},
    {"R100X", SnapRectToGrid100_X, 36, 828, 18},  {"R100Y", SnapRectToGrid100_Y, 36, 1296, 18},
    {"R200X", SnapRectToGrid200_X, 72, 1656, 12}, {"R200Y", SnapRectToGrid200_Y, 72, 2592, 12},
};

// For every input of the canvas and beyond: a lattice point within the
// bounds, no farther than half a step from an input inside them, a fixed
// point of the snap, and never smaller than the snap of a smaller input.
TEST(Snap, LatticePointWithinBoundsIdempotentAndMonotone) {
    for (const Lattice& l : kLattices) {
        std::int32_t previous = l.snap(-5000);
        for (std::int32_t v = -5000; v <= 5000; ++v) {
            const std::int32_t s = l.snap(v);
            ASSERT_GE(s, l.low) << l.name << " " << v;
            ASSERT_LE(s, l.high) << l.name << " " << v;
            ASSERT_EQ((s - l.low) % l.step, 0) << l.name << " " << v;
            if (v >= l.low && v <= l.high) {
                ASSERT_LE(std::abs(v - s), l.step / 2) << l.name << " " << v;
            }
            ASSERT_EQ(l.snap(s), s) << l.name << " " << v;
            ASSERT_GE(s, previous) << l.name << " " << v;
            previous = s;
        }
        EXPECT_EQ(l.snap(l.low), l.low) << l.name;
        EXPECT_EQ(l.snap(l.high), l.high) << l.name;
    }
}

// A snapped screen point is a plan point of the entry area: every 18 px at
// 100 %, every 6 px at 200 %, where plan x 78 (screen 156) is reachable.
TEST(Snap, SnappedScreenPointsConvertToPlanPointsOfTheArea) {
    for (std::int32_t v = 0; v <= 2900; ++v) {
        const std::int32_t x = ScreenToPlanX(SnapToGrid200_X(v), 200);
        const std::int32_t y = ScreenToPlanY(SnapToGrid200_Y(v), 200);
        ASSERT_TRUE(InElementArea(x, y)) << v;
        ASSERT_EQ((x - 72) % 6, 0) << v;
        ASSERT_EQ((y - 36) % 6, 0) << v;
        const std::int32_t rx = ScreenToPlanX(SnapRectToGrid200_X(v), 200);
        const std::int32_t ry = ScreenToPlanY(SnapRectToGrid200_Y(v), 200);
        ASSERT_TRUE(InRectArea(rx, ry)) << v;
        ASSERT_TRUE(InElementArea(ScreenToPlanX(SnapToGrid100_X(v), 100), ScreenToPlanY(SnapToGrid100_Y(v), 100)));
    }
    EXPECT_EQ(ScreenToPlanX(SnapToGrid200_X(157), 200), 78);
    EXPECT_EQ(ScreenToPlanY(SnapToGrid200_Y(2600), 200), 1260);
    EXPECT_EQ(ScreenToPlanX(SnapRectToGrid200_X(0), 200), 36);
    EXPECT_EQ(ScreenToPlanY(SnapRectToGrid200_Y(3000), 200), 1296);
}

}  // namespace
