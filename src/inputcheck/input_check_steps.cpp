/*
 * Binds the input-check subsystem's steps into the step registry: one wall-row builder per storey,
 * and the two input checks by check kind.
 */
#include "inputcheck/input_check_steps.h"

#include "model/calculation_steps.h"
#include "inputcheck/input_check.h"
#include "inputcheck/wall_rows.h"

void RegisterInputCheckSteps(StepRegistry& registry) {
    registry.Bind({StepKind::BuildWallRows, ST_1F}, BuildWallRows_1F);
    registry.Bind({StepKind::BuildWallRows, ST_2F}, BuildWallRows_2F);
    registry.BindCheck(CheckKind::InputCompleteness, CheckInputCompleteness);
    registry.BindCheck(CheckKind::DamperInput, CheckDamperInput);
}
