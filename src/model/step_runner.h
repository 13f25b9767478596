#pragma once
// What runs the calculation steps and the input checks: the program's steps,
// or in tests a stand-in that records or replaces some of them.
#include <string>
#include <vector>

#include "model/step_ids.h"

struct Project;

class StepRunner {
public:
    virtual ~StepRunner() = default;
    virtual void Run(const StepId& step, Project& project) const = 0;
    // The completeness check (while InputCheckRequested is set) first brings
    // the part unit weights and part areas up to date, whoever runs it.
    void RunCheck(CheckKind check, Project& project, std::vector<std::string>& memo) const;

protected:
    virtual void Check(CheckKind check, Project& project, std::vector<std::string>& memo) const = 0;
};
