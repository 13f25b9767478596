/*
 * Maps a page dimension to a PageScale and turns layout values into device pixels with it. Each
 * product is taken in long double before it is truncated or rounded.
 */
#include "print/page_coords.h"

#include "platform/numbers.h"

const std::array<PageScaleBand, 12> PageScaleBands{{
    {2640, 2760, 0.8L},
    {3300, 3500, 1.0L},
    {3960, 4140, 1.2L},
    {4620, 4830, 1.4L},
    {5280, 5520, 1.6L},
    {5940, 6210, 1.8L},
    {6600, 6900, 2.0L},
    {7920, 8280, 2.4L},
    {10560, 11040, 3.2L},
    {13200, 13800, 4.0L},
    {15840, 16560, 4.8L},
    {26400, 27600, 8.0L},
}};

long double PageScaleFor(int dimension) {
    // Both bounds are excluded, so a dimension of exactly 3300 matches no band and takes 3300 /
    // 3360 ≈ 0.982.
    for (const PageScaleBand& band : PageScaleBands)
        if (dimension > band.lower && dimension < band.upper) return band.scale;
    return static_cast<long double>(dimension) / 3360.0L;
}

int PagePos::T(long double c) const { return static_cast<int>(Trunc(PageScale * c)); }

int PagePos::R(long double c) const { return static_cast<int>(Round(PageScale * c)); }

int PagePos::PlanPoint(int p, long double offset) const {
    return static_cast<int>(Round((p * 2.846L + offset) * PageScale));
}

int PagePos::GridLine(int i, long double base) const {
    return static_cast<int>(Trunc((i * kPageGridModule + base) * PageScale));
}
