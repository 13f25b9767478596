#pragma once
// A step runner for tests: the program's steps and checks, except those a
// test replaces with a fake of its own. Steps without a fake run as the
// program runs them, or, for window tests on projects that hold no plan, do
// nothing, so that a calculation reaches its result window whatever the
// project holds.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/run_steps.h"
#include "model/project_data.h"
#include "model/step_runner.h"

class FakeSteps : public StepRunner {
public:
    using Step = std::function<void(Project&)>;
    using CheckFake = std::function<void(Project&, std::vector<std::string>& memo)>;
    enum class Otherwise { RunTheProgramStep, DoNothing };

    explicit FakeSteps(Otherwise otherwise = Otherwise::RunTheProgramStep) : otherwise_(otherwise) {}

    // A fake for one step; a step with a parameter its kind does not take is
    // a fault of the test.
    void Override(const StepId& step, Step fake) {
        if (!IsWellFormed(step)) throw std::logic_error("no such calculation step: " + StepName(step));
        steps_[step] = std::move(fake);
    }
    void OverrideCheck(CheckKind check, CheckFake fake) { checks_[check] = std::move(fake); }

    void Run(const StepId& step, Project& project) const override {
        if (auto it = steps_.find(step); it != steps_.end()) return it->second(project);
        if (otherwise_ == Otherwise::RunTheProgramStep) RunStep(step, project);
    }

protected:
    void Check(CheckKind check, Project& project, std::vector<std::string>& memo) const override {
        if (auto it = checks_.find(check); it != checks_.end()) return it->second(project, memo);
        RunInputCheck(check, project, memo);
    }

private:
    Otherwise otherwise_;
    std::map<StepId, Step> steps_;
    std::map<CheckKind, CheckFake> checks_;
};
