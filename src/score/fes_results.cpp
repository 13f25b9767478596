/*
 * Starts both storeys' required-area and floor-magnification rows filled with "0".
 */
#include "score/fes_results.h"

FesResults::FesResults() {
    for (auto* rows : {&RequiredAreaRows[ST_1F], &RequiredAreaRows[ST_2F]}) rows->Fill("0");
    for (auto* rows : {&FloorMagRows[ST_1F], &FloorMagRows[ST_2F]}) rows->Fill("0");
}
