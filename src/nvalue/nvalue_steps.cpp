/*
 * Supplies the registration entry point for the N-value calculation steps.
 */
#include "nvalue/nvalue_steps.h"

#include "inputcheck/calculation_steps.h"

void RegisterNValueSteps(StepRegistry&) {}
