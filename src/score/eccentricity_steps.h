#pragma once
// The steps of the centres, the eccentricity, Fs, Fe and the score tables,
// bound by kind and storey, each with the printer of what it writes.
class StepRegistry;

void RegisterEccentricitySteps(StepRegistry& registry);
