#pragma once
// The plan editor's coordinate frame: how a mouse position on the plan canvas
// is pulled onto the entry lattice, and the grid drawn under every sheet.
//
// Screen coordinates are pixels of the plan canvas: equal to plan pixels at
// 100 %, twice the plan pixels at 200 %. At 100 % a point snaps to half
// modules (18 px), at 200 % to sixths of a module (12 screen px, 6 plan px).
#include <cstdint>

class Canvas;

// A lattice low + step·k between low and high, both on the lattice.
struct SnapLattice {
    std::int32_t low, high, step;
};

// The lattice point nearest to v, clamped to low..high; a value half-way
// between two points goes to the smaller one.
constexpr std::int32_t Snap(std::int32_t v, SnapLattice l) {
    if (v <= l.low) return l.low;
    if (v >= l.high) return l.high;
    const std::int32_t g = l.low + l.step * ((v - l.low) / l.step);
    return v - g <= l.step / 2 ? g : g + l.step;
}

// Points (elements, columns, stones, room names) lie on x 72..828 and
// y 36..1260 plan px; rectangles reach one module further left and down.
inline constexpr SnapLattice kPointLattice100_X{72, 828, 18}, kPointLattice100_Y{36, 1260, 18},
    kPointLattice200_X{144, 1656, 12}, kPointLattice200_Y{72, 2520, 12},
    kRectLattice100_X{36, 828, 18}, kRectLattice100_Y{36, 1296, 18},
    kRectLattice200_X{72, 1656, 12}, kRectLattice200_Y{72, 2592, 12};

constexpr std::int32_t SnapToGrid100_X(std::int32_t v) { return Snap(v, kPointLattice100_X); }
constexpr std::int32_t SnapToGrid100_Y(std::int32_t v) { return Snap(v, kPointLattice100_Y); }
constexpr std::int32_t SnapToGrid200_X(std::int32_t v) { return Snap(v, kPointLattice200_X); }
constexpr std::int32_t SnapToGrid200_Y(std::int32_t v) { return Snap(v, kPointLattice200_Y); }
constexpr std::int32_t SnapRectToGrid100_X(std::int32_t v) { return Snap(v, kRectLattice100_X); }
constexpr std::int32_t SnapRectToGrid100_Y(std::int32_t v) { return Snap(v, kRectLattice100_Y); }
constexpr std::int32_t SnapRectToGrid200_X(std::int32_t v) { return Snap(v, kRectLattice200_X); }
constexpr std::int32_t SnapRectToGrid200_Y(std::int32_t v) { return Snap(v, kRectLattice200_Y); }

// The grid of axes X0..X21 and Y0..Y34 with ticks, labels and the lattice
// dots, at 100 % or 200 % (another scale draws nothing). One row of X labels
// floats at the top of the visible part (vertical scroll position), and at
// 200 % the column of Y labels stays 702 px right of the visible left edge
// (horizontal scroll position). Lines use the pen mode the canvas holds.
void DrawPlanGrid(Canvas& canvas, int planScale, int horzScrollPos, int vertScrollPos);
