#pragma once
// The calculation steps of the limit-strength method, bound by kind, storey and
// direction, each with the printer of what it writes.
class StepRegistry;

void RegisterLimitSteps(StepRegistry& registry);
