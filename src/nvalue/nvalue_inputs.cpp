#include "nvalue/nvalue_inputs.h"

#include "app/project_data.h"

NValueInputs NValueInputsOf(const Project& p) {
    NValueInputs in;
    in.planRevision = p.PlanRevision;
    in.snowMode = p.SnowMode;
    in.storeyCount = p.StoreyCount;
    in.snowDepth = p.SnowDepth;
    in.gridModule = p.GridModule;
    in.userElementStrength.assign(p.UserElementStrength.items.begin(), p.UserElementStrength.items.end());
    in.userElementStiffness.assign(p.UserElementStiffness.items.begin(), p.UserElementStiffness.items.end());
    in.generalItemTexts.assign(p.GeneralItemTexts.begin(), p.GeneralItemTexts.end());
    in.generalItems = p.Ippan;
    return in;
}
