#pragma once
#include <memory>

#include <string>

#include "model/general_items_model.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"

// A project in the state of a new project: the texts that the project reset
// sets to "0", then the general-items defaults.
inline std::unique_ptr<Project> NewGeneralItemsProject() {
    auto p = std::make_unique<Project>();
    p->GeneralItemTexts.fill("0");
    p->ElementSkeletonTable.Fill("0");
    p->StoreyCount = 2;
    ResetGeneralItemsForm(*p);
    return p;
}

// The planning count as a store leaves it: its slot text, and the typed
// general items taken again (with whatever the controls show).
inline void StorePlanningCount(Project& p, const std::string& text) {
    p.GeneralItemTexts[0] = text;
    TakeTypedItems(p);
}
