#pragma once
// The results of the limit-strength method: what its steps write into the
// limit-strength pages of the score window. A fresh object is the state
// before any calculation. The values a run keeps for a later run live in
// KeptValues, not here.
struct LimitResults {
    bool operator==(const LimitResults&) const = default;
};
