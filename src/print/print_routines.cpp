#include "print/print_general_items_sheet.h"
#include "print/print_hardware_plan.h"
#include "print/print_menu.h"
#include "print/print_nvalue_sheet.h"
#include "print/print_plan_sheets.h"
#include "print/print_score_sheets.h"
#include "print/print_wall_strength_sheet.h"

// Each sheet adds its routine here as it is built.
void RegisterPrintRoutines(PrintRoutineRegistry& registry) {
    RegisterPlanSheetRoutines(registry);
    // The N-value tab: the hardware plans and the frame-line sheets.
    registry.Register("PrintHardwarePlan_1F",
                      [](PrintContext& c, const std::string&) { PrintHardwarePlan(c, ST_1F); });
    registry.Register("PrintHardwarePlan_2F",
                      [](PrintContext& c, const std::string&) { PrintHardwarePlan(c, ST_2F); });
    registry.Register("PrintNValueSheet", PrintNValueSheet);

    // The wall strength sheets and the general-items sheet.
    registry.Register("PrintWallStrengthSheet_1F", [](PrintContext& context, const std::string&) {
        PrintWallStrengthSheet(context, ST_1F);
    });
    registry.Register("PrintWallStrengthSheet_2F", [](PrintContext& context, const std::string&) {
        PrintWallStrengthSheet(context, ST_2F);
    });
    registry.Register("PrintGeneralItemsSheet",
                      [](PrintContext& context, const std::string&) { PrintGeneralItemsSheet(context); });
    // The score method's sheets.
    RegisterScoreSheetRoutines(registry);
}
