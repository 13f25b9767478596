#pragma once
// The program's calculation steps and input checks: what each step and check
// calls, in one place.
#include <string>
#include <vector>

#include "model/step_runner.h"

struct Project;

// Runs one step. A step with a parameter its kind does not take is a
// programming error (std::logic_error).
void RunStep(const StepId& step, Project& project);
void RunInputCheck(CheckKind check, Project& project, std::vector<std::string>& memo);

// The runner the program and the test driver calculate with.
class ProgramSteps final : public StepRunner {
public:
    void Run(const StepId& step, Project& project) const override { RunStep(step, project); }

protected:
    void Check(CheckKind check, Project& project, std::vector<std::string>& memo) const override {
        RunInputCheck(check, project, memo);
    }
};
