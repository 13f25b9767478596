#include "plan/editor/plan_view.h"

std::optional<PlanViewGeometry> PlanGeometryOf(int planScale) {
    if (planScale == 100) return PlanViewGeometry{900, 1440, 780};
    if (planScale == 200) return PlanViewGeometry{1800, 2880, 2100};
    return std::nullopt;
}

WheelScroll WheelScrollOf(int delta, int planScale, std::int32_t middleClickCount) {
    // Integer division cuts toward zero, as a truncated real quotient does.
    if (planScale == 100) return {false, -(delta / 6)};
    if (planScale == 200) return {middleClickCount % 2 == 1, -(delta / 2)};
    return {};
}
