#pragma once
// The results of the limit-strength method: what its steps write into the
// limit-strength pages of the score window (TForm_Fes), its grids 61 to 82,
// the texts of its edits 1 to 10 and the captions and enabled state of its
// buttons 1 to 4. A fresh object is the state before any calculation; each
// step sizes the grids it fills. The values a run keeps for a later run live
// in KeptValues, not here.
#include <string>

#include "app/indexed_table.h"
#include "platform/text_grid.h"

struct LimitButton {
    std::string Caption;
    bool Enabled = false;
    bool operator==(const LimitButton&) const = default;
};

struct LimitResults {
    TextGrid StringGrid61, StringGrid62;  // skeleton curves of the frame lines, 1F and 2F
    TextGrid StringGrid63, StringGrid64;  // storey load-deformation curves, 1F and 2F
    TextGrid StringGrid65, StringGrid66;  // one-storey response, X and Y
    TextGrid StringGrid67, StringGrid68, StringGrid69, StringGrid70;  // two-storey response
    TextGrid StringGrid71, StringGrid72, StringGrid73, StringGrid74;  // one storey with devices
    TextGrid StringGrid75, StringGrid76, StringGrid77, StringGrid78;  // two storeys with devices, X
    TextGrid StringGrid79, StringGrid80, StringGrid81, StringGrid82;  // two storeys with devices, Y
    Table<std::string, 1, 10> EditText{};  // Edit1..Edit10
    Table<LimitButton, 1, 4> Button{};     // Button1..Button4

    bool operator==(const LimitResults&) const = default;
};
