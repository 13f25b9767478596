#pragma once
// A fixture project opened as the open command does, calculated as a user
// does it: the input-check command, then 雪なし, 評点計算, 制震なし and
// " 計算開始", with the program's steps (a test may replace some of them).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "app/input_check_controller.h"
#include "step_test_support.h"

struct CalculationRun {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    FakeSteps steps;
    ResultWindows noWindows;
    std::unique_ptr<InputCheckController> check;

    bool itemsTaken = false;  // the general items opened read

    // `fixture`: a file of tests/data, or with `path` a file anywhere.
    explicit CalculationRun(const std::string& fixture, bool path = false) {
        ResetProjectData(*project);
        ResetGeneralItemsForm(*project);
        const std::string file = path ? fixture : std::string(ZM_TEST_DATA_DIR) + "/" + fixture;
        EXPECT_EQ(OpenProject(*project, file, ResetGeneralItemsForm), "");
        itemsTaken = bool(StoreGeneralItems(*project));
        if (!path) EXPECT_TRUE(itemsTaken);
        check = std::make_unique<InputCheckController>(*project, steps, noWindows, [this] { check->Close(); });
    }

    // Gives false when the window refuses a choice or the checks stop the run.
    bool Run() {
        StartInputCheck(*project);
        return Cycle({Choice::NoSnow, Choice::Score, Choice::Undamped});
    }
    // The input-check command and the N values.
    bool RunNValue() {
        StartInputCheck(*project);
        return Cycle({Choice::NoSnow, Choice::NValue});
    }
    // The damping command, then a score run with 制震効果.
    bool RunDamped() { return StartDampingCheck(*project) && Cycle({Choice::NoSnow, Choice::Score, Choice::Damped}); }
    // One cycle of the input-check window: open it, choose, calculate.
    bool Cycle(std::initializer_list<Choice> choices) {
        check->Open();
        for (Choice c : choices)
            if (!check->Choose(c)) return false;
        check->Calculate();
        return !project->InputCheckRequested;
    }
    // The same plan taken for a one-storey house.
    void TakeAsOneStorey() {
        project->ItemControls.SetCheckBoxState(1, true);
        project->ItemControls.ComboBox(1).SelectItem(0);
        ASSERT_TRUE(StoreGeneralItems(*project));
        ASSERT_EQ(project->StoreyCount, 1);
    }
};
