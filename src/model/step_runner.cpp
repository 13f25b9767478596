/*
 * Completeness checks with InputCheckRequested set first run the part unit-weight step, then the
 * part area step; every check then goes to Check.
 */
#include "model/step_runner.h"

#include "model/project_data.h"

void StepRunner::RunCheck(CheckKind check, Project& project, std::vector<std::string>& memo) const {
    if (check == CheckKind::InputCompleteness && project.InputCheckRequested) {
        Run({StepKind::CalcPartUnitWeights}, project);
        Run({StepKind::CalcPartAreas}, project);
    }
    Check(check, project, memo);
}
