#pragma once
// Page positions of the printed sheets. A sheet is drawn in layout units and
// mapped to device pixels by its PageScale, which comes from the page size
// through a table of bands. All products are taken in long double.
#include <array>

struct PageScaleBand {
    int lower, upper;  // both excluded
    long double scale;
};

// Tried in order; the first band holding the dimension strictly inside wins.
extern const std::array<PageScaleBand, 12> PageScaleBands;

// The scale for a page dimension D in device pixels: the band's value, or
// D / 3360 when no band holds D.
long double PageScaleFor(int dimension);

// Plan-to-page offsets of the plan sheets, in layout units.
inline constexpr long double kPlanOffsetX = 56.38L;
inline constexpr long double kPlanOffsetY = 449.69L;
inline constexpr long double kPlanLabelOffsetY = 449.692L;   // label points of some sheets
inline constexpr long double kFoundationPlanOffsetY = 446.69L;  // foundation and 1F framing plans
// One grid module of 36 plan pixels on the page, in layout units.
inline constexpr long double kPageGridModule = 102.46L;

struct PagePos {
    long double PageScale = 1.0L;

    // A layout constant: Trunc(PageScale * c). A sum of constants is
    // truncated term by term: T(a) + T(b).
    int T(long double c) const;
    // An offset that is rounded instead: Round(PageScale * c), halves to even
    // (so R(-c) == -R(c)).
    int R(long double c) const;
    // A plan coordinate p (plan pixels): Round((p * 2.846 + offset) * PageScale),
    // halves to even.
    int PlanPoint(int p, long double offset) const;
    // Grid line i: Trunc((i * 102.46 + base) * PageScale).
    int GridLine(int i, long double base) const;
};
