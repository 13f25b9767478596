/*
 * Gathers the N-value inputs from the project: the wall-row inputs of both storeys with the check
 * requested and damping off, then the shown general items with their texts and the stored items.
 */
#include "nvalue/nvalue_inputs.h"

#include <utility>

#include "model/general_items_pack.h"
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
    ItemsRead read = ItemsReadOf(p);
    in.shownItemTexts.assign(read.shown.texts.begin(), read.shown.texts.end());
    in.shownItems = std::move(read.shown.items);
    in.generalItems = std::move(read.stored);
    return in;
}
