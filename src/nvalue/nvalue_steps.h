#pragma once
// The calculation steps of the N-value check, bound by kind, storey and
// direction, each with the printer of what it writes.
class StepRegistry;

void RegisterNValueSteps(StepRegistry& registry);
