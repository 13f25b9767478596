#include "print/print_menu.h"
#include "print/print_plan_sheets.h"
#include "print/print_score_sheets.h"

// Each sheet adds its routine here as it is built.
void RegisterPrintRoutines(PrintRoutineRegistry& registry) {
    RegisterPlanSheetRoutines(registry);
    // The score method's sheets.
    RegisterScoreSheetRoutines(registry);
}
