#pragma once
// The input-check subsystem's calculation steps: the wall-row builders of
// both storeys and the two input checks.
class StepRegistry;

void RegisterInputCheckSteps(StepRegistry& registry);
