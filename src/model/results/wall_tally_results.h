#pragma once
// The results the detail window (WallTallyWindow) shows: the tally grids of the
// wall strength and stiffness of each storey. A fresh object is the state
// before any calculation: 25 columns, one heading row and five empty rows.
#include "platform/text_grid.h"

struct WallTallyResults {
    TextGrid StringGrid11{25, 6, 0, 1};  // first storey
    TextGrid StringGrid21{25, 6, 0, 1};  // second storey

    bool operator==(const WallTallyResults&) const = default;
};
