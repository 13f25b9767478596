/*
 * Every subsystem's calculation steps are bound into one registry, so the program and the test
 * driver run calculations through the same bindings.
 */
#include "app/all_steps.h"

#include "model/calculation_steps.h"
#include "inputcheck/input_check_steps.h"
#include "limit/limit_steps.h"
#include "nvalue/nvalue_steps.h"
#include "score/eccentricity_steps.h"
#include "score/score_steps.h"

void RegisterAllSteps(StepRegistry& registry) {
    RegisterInputCheckSteps(registry);
    RegisterScoreSteps(registry);
    RegisterEccentricitySteps(registry);
    RegisterLimitSteps(registry);
    RegisterNValueSteps(registry);
}
