#pragma once
// The program's step registry for window tests: every step a subsystem binds
// as the program binds it, every step not built yet doing nothing, so a
// calculation runs through to its result window.
#include "model/project_data.h"
#include "app/all_steps.h"
#include "model/calculation_steps.h"

inline void RegisterAllStepsRunningEmpty(StepRegistry& registry) {
    RegisterAllSteps(registry);
    for (const StepId& step : AllSteps())
        if (!registry.IsBound(step)) registry.Bind(step, [](Project&) {});
}

// For window tests on projects that hold no plan: every step does nothing,
// so a calculation reaches its result window whatever the project holds.
inline void RegisterAllStepsDoingNothing(StepRegistry& registry) {
    RegisterAllSteps(registry);
    for (const StepId& step : AllSteps()) registry.Bind(step, [](Project&) {});
}
