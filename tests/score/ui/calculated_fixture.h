#pragma once
// A fixture project after the score chain, run as the calculation runs it
// (no snow, score, without damping devices).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "app/run_steps.h"
#include "app/input_check_controller.h"

inline std::unique_ptr<Project> Calculated(const char* fixture) {
    auto p = std::make_unique<Project>();
    ResetProjectData(*p);
    ResetGeneralItemsForm(*p);
    EXPECT_EQ(OpenProject(*p, std::string(ZM_TEST_DATA_DIR) + "/" + fixture, ResetGeneralItemsForm), "");
    EXPECT_TRUE(StoreGeneralItems(*p));
    ProgramSteps steps;
    ResultWindows noWindows;
    std::unique_ptr<InputCheckController> check;
    check = std::make_unique<InputCheckController>(*p, steps, noWindows, [&check] { check->Close(); });
    StartInputCheck(*p);
    check->Open();
    EXPECT_TRUE(check->Choose(Choice::NoSnow) && check->Choose(Choice::Score) && check->Choose(Choice::Undamped));
    check->Calculate();
    return p;
}
