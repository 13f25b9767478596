#include "print/print_menu.h"

// Each sheet adds its routine here as it is built.
void RegisterPrintRoutines(PrintRoutineRegistry& registry) { (void)registry; }
