#include "nvalue/nvalue_inputs.h"

#include "model/project_data.h"
#include "model/wall_row_table.h"

NValueInputs NValueInputsOf(const Project& p) {
    NValueInputs in;
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        WallRowInputs& rows = in.wallRows[storey];
        rows = WallRowInputsOf(p, storey);
        rows.checkRequested = true;
        rows.damped = false;
    }
    in.generalItemTexts.assign(p.GeneralItemTexts.begin(), p.GeneralItemTexts.end());
    in.generalItems = p.Items;
    return in;
}
