#pragma once
// The results the detail window (WallTallyWindow) shows: the tally grids of the
// wall strength and stiffness of each storey. A fresh object is the state
// before any calculation: 25 columns, one heading row and five empty rows.
#include "model/indexed_table.h"
#include "model/storey_dir.h"
#include "platform/text_grid.h"

struct WallTallyResults {
    Table<TextGrid, ST_1F, ST_2F> Tallies{{{TextGrid{25, 6, 0, 1}, TextGrid{25, 6, 0, 1}}}};

    bool operator==(const WallTallyResults&) const = default;
};
