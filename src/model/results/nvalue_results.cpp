/*
 * Gives a fresh NValueResults its "0" result texts, and lets the steps reach or clear the five
 * tables of one storey and direction through references.
 */
#include "model/results/nvalue_results.h"

NValueResults::NValueResults() {
    for (auto& rows : NValueRows.items)
        for (auto& row : rows.items) row.Fill("0");
}

StoreyDirNValue NValueTablesOf(NValueResults& n, StoreyNo storey, Direction dir) {
    const StoreyDir sd = StoreyDirOf(storey, dir);
    // The references alias n, so writes through them change n, and n must outlive the returned
    // struct.
    return {n.NValueWallInput[sd], n.NValueColumns[sd], n.NValueRows[sd], n.HardwareClass[sd],
            n.NValueRowCount[sd]};
}

void ClearStoreyDir(const StoreyDirNValue& sd) {
    sd.wallInput.Fill({});
    for (auto& record : sd.columns.items) record.Fill(0);
    for (auto& row : sd.rows.items) row.Fill("0");
    sd.hardware.Fill({});
    sd.rowCount = 0;
}
