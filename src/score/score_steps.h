#pragma once
// The calculation steps of the score method, bound by kind, storey and
// direction, each with the printer of what it writes.
class StepRegistry;

void RegisterScoreSteps(StepRegistry& registry);
