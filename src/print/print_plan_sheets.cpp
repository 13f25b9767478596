/*
 * Registers the plan sheets' routines by name. Each per-storey sheet gets one name per storey,
 * with the storey fixed in the registered closure, and the foundation plan gets a single name.
 * Every routine ignores the string argument it is handed.
 */
#include "print/print_plan_sheets.h"

#include "print/print_menu.h"

void RegisterPlanSheetRoutines(PrintRoutineRegistry& registry) {
    const auto byStorey = [&](const char* name, void (*print)(PrintContext&, StoreyNo), StoreyNo storey) {
        registry.Register(name, [print, storey](PrintContext& context, const std::string&) {
            print(context, storey);
        });
    };
    byStorey("PrintWallColumnPlan_1F", PrintWallColumnPlan, ST_1F);
    byStorey("PrintWallColumnPlan_2F", PrintWallColumnPlan, ST_2F);
    byStorey("PrintWallSpecPlan_1F", PrintWallSpecPlan, ST_1F);
    byStorey("PrintWallSpecPlan_2F", PrintWallSpecPlan, ST_2F);
    byStorey("PrintFramingPlan_1F", PrintFramingPlan, ST_1F);
    byStorey("PrintFramingPlan_2F", PrintFramingPlan, ST_2F);
    registry.Register("PrintFoundationPlan",
                      [](PrintContext& context, const std::string&) { PrintFoundationPlan(context); });
}
