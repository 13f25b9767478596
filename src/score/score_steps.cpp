#include "score/score_steps.h"

#include "inputcheck/calculation_steps.h"

void RegisterScoreSteps(StepRegistry&) {}
