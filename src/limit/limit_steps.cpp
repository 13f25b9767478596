#include "limit/limit_steps.h"

#include "inputcheck/calculation_steps.h"

void RegisterLimitSteps(StepRegistry&) {}
