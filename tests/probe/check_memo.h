#pragma once
// The memo of the input-check window as the input-check menu command leaves
// it, and with `damping` as the damping command leaves it after a
// calculation: fault lines, then the verdict.
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "app/run_steps.h"
#include "app/input_check_controller.h"

inline std::vector<std::string> InputCheckMemo(Project& p, bool damping) {
    // The command takes the focus from the general-items window, which takes
    // the general items into the model the check reads.
    StoreGeneralItems(p);
    StartInputCheck(p);
    if (damping) {
        // As after a calculation, the damping command rebuilds the rows with the devices.
        p.Damping = DampingMode::With;
        StartDampingCheck(p);
    }
    ProgramSteps steps;
    ResultWindows noWindows;
    InputCheckController check(p, steps, noWindows, [] {});
    check.Open();
    return check.Memo();
}
