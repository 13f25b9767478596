/*
 * Fills the print routine registry with every sheet's named routine. The plan sheets and the score
 * sheets register through their own functions; the rest are registered here as closures that fix
 * the storey, the direction or the storey count, and they ignore the routine's string argument. A
 * name carries a storey or direction suffix wherever one sheet prints once per storey or per
 * direction.
 */
#include "print/print_general_items_sheet.h"
#include "print/print_hardware_plan.h"
#include "print/print_limit_sheets.h"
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
    // PrintNValueSheet is registered as it stands, so it receives the context and the string
    // argument itself.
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

    // The limit-strength sheets: skeleton and load-deformation curves per
    // storey, the responses without and with damping devices.
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        // The suffix is built once per storey and shared by both names. Each closure captures its
        // storey by value, so each registered routine keeps its own storey after the loop ends.
        const std::string suffix = std::string("_") + StoreySuffix(storey);
        registry.Register("PrintSkeletonCurves" + suffix, [storey](PrintContext& c, const std::string&) {
            PrintLimitGridSheet(c, LimitGridSheet::SkeletonCurves, storey);
        });
        registry.Register("PrintLoadDeformationCurves" + suffix, [storey](PrintContext& c, const std::string&) {
            PrintLimitGridSheet(c, LimitGridSheet::LoadDeformationCurves, storey);
        });
    }
    for (Direction dir : {DIR_X, DIR_Y}) {
        const std::string suffix = std::string("_") + DirectionSuffix(dir);
        // The response sheets' middle argument is the storey count, 1 or 2, so each direction gets
        // a one-storey and a two-storey routine.
        registry.Register("PrintResponseOneStorey" + suffix,
                          [dir](PrintContext& c, const std::string&) { PrintResponseSheet(c, 1, dir); });
        registry.Register("PrintResponseTwoStorey" + suffix,
                          [dir](PrintContext& c, const std::string&) { PrintResponseSheet(c, 2, dir); });
        registry.Register("PrintDampingResponseTwoStorey" + suffix,
                          [dir](PrintContext& c, const std::string&) { PrintDampingResponseSheet(c, 2, dir); });
    }
    // The one-storey damping response has a single name with no direction suffix, and it always
    // prints the X direction.
    registry.Register("PrintDampingResponseOneStorey",
                      [](PrintContext& c, const std::string&) { PrintDampingResponseSheet(c, 1, DIR_X); });
}
