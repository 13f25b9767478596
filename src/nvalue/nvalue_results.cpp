/*
 * Fresh results hold the text "0" in every result-row cell.
 */
#include "nvalue/nvalue_results.h"

NValueResults::NValueResults() {
    for (auto& rows : NValueRows.items)
        for (auto& row : rows.items) row.Fill("0");
}
