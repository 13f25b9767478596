#pragma once
// The results the detail window (TForm_Hyouji) shows: the tally grids of the
// wall strength and stiffness of each storey. A fresh object is the state
// before any calculation.
#include "platform/text_grid.h"

struct HyoujiResults {
    TextGrid StringGrid11;  // first storey
    TextGrid StringGrid21;  // second storey

    bool operator==(const HyoujiResults&) const = default;
};
