#pragma once
// Binds every calculation step of every subsystem: the program and the test
// driver run the calculations through a registry filled here.
class StepRegistry;

void RegisterAllSteps(StepRegistry& registry);
