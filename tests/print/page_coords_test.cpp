/*
 * Checks PageScaleFor's bands, and PagePos's conversions of layout, plan and grid values, against
 * hand-worked numbers.
 */
#include "print/page_coords.h"

#include <gtest/gtest.h>

// Inside a band the scale is the band's own value; outside every band it is dimension / 3360. Band
// bounds are excluded: 2641 to 2759 give 0.8, while 2640 and 2760 fall back to the ratio. Likewise
// 3300 and 3500 lie on either side of the band that holds 3307 and 3400.
TEST(PageScale, BandsWithBoundsExcludedElseDimensionOver3360) {
    const struct {
        int dimension;
        long double scale;
    } cases[] = {
        {2640, 2640.0L / 3360.0L},  // on a bound: no band
        {2641, 0.8L},
        {2700, 0.8L},
        {2759, 0.8L},
        {2760, 2760.0L / 3360.0L},
        {3300, 3300.0L / 3360.0L},
        {3307, 1.0L},  // A4 width at 400 dpi
        {3400, 1.0L},
        {3500, 3500.0L / 3360.0L},
        {4000, 1.2L},
        {4700, 1.4L},
        {4960, 4960.0L / 3360.0L},  // A4 width at 600 dpi lies in no band
        {5400, 1.6L},
        {6000, 1.8L},
        {6700, 2.0L},
        {8000, 2.4L},
        {10800, 3.2L},
        {13500, 4.0L},
        {16000, 4.8L},
        {27000, 8.0L},
        {1680, 0.5L},
    };
    for (const auto& c : cases) EXPECT_EQ(PageScaleFor(c.dimension), c.scale) << c.dimension;
}

// Values worked by hand for PageScale 4960 / 3360 (A4 width at 600 dpi).
TEST(PagePos, LayoutPlanAndGridPositions) {
    // The scale is left unbanded, so every result carries the raw ratio of about 1.47619.
    const PagePos pos{4960.0L / 3360.0L};
    EXPECT_EQ(pos.T(190), 280);    // 280.476
    EXPECT_EQ(pos.T(20), 29);      // 29.52
    EXPECT_EQ(pos.T(1400), 2066);  // 2066.67: truncated, not rounded
    // PlanPoint rounds, unlike T: 385.717 gives 386 and 3561.853 gives 3562.
    EXPECT_EQ(pos.PlanPoint(72, kPlanOffsetX), 386);              // 385.717
    EXPECT_EQ(pos.PlanPoint(828, kPlanOffsetX), 3562);            // 3561.853
    EXPECT_EQ(pos.PlanPoint(1260, kPlanOffsetY), 5957);           // 5957.388
    EXPECT_EQ(pos.PlanPoint(1260, kFoundationPlanOffsetY), 5953); // 5952.960
    EXPECT_EQ(pos.PlanPoint(36, kPlanOffsetY), 815);              // 815.073
    // GridLine truncates, as T does: 383.81 gives 383.
    EXPECT_EQ(pos.GridLine(0, 260), 383);    // 383.81
    EXPECT_EQ(pos.GridLine(21, 260), 3560);  // 3560.07
    EXPECT_EQ(pos.GridLine(34, 550), 5954);  // 5954.42
}
