#pragma once
// The limit-strength responses without damping devices: one mass per
// direction for a one-storey house (Limit.OneStoreyResponse with the score and
// verdict), two masses for a two-storey house (Limit.TwoStoreyResponse, the
// storey checks and the values kept for the runs with damping devices).
#include <string>

#include "model/storey_dir.h"

struct Project;
class TextGrid;

void CalcLimitResponse_OneStorey(Project& project, Direction dir);
void CalcLimitResponse_TwoStorey(Project& project, Direction dir);

// The values of the 1/30 drift a storey check takes, with the zone factor and
// the building height hb (m).
struct StoreyCheckInputs {
    long double m1 = 0, m2 = 0, Mus = 0, Sos = 0, Gs = 0, Fh = 0, p = 0, q = 0, Qs1 = 0, Qs2 = 0;
    long double Z = 0, hb = 0;
};
// Fills the storey check grid of a direction: the shear demanded of each
// storey, its score and verdict. Gives false when a value could not be
// formed (shown "--").
bool CalcStoreyScores_TwoStorey(TextGrid& grid, const StoreyCheckInputs& in);

// Writes grid cells, noting whether any value could not be formed.
struct CellWriter {
    TextGrid& grid;
    bool undefined = false;
    void Put(int col, int row, const char* pattern, long double value);
};

// The storey height (m) of the plan the run is for.
long double StoreyHeight(const Project& project, StoreyNo storey);

// The building height hb (m) a storey check takes: the mean of the highest
// point and the eave height of the plan the run is for.
long double BuildingHeight(const Project& project);

// Notes a direction whose response had values that could not be formed. A
// run with damping devices forms the responses more than once: each case is
// listed once, and the run shows its list in one message at its end.
void NoteUndefined(Project& project, bool oneStorey, Direction dir, bool undefined);
// The one message of a run's cases; nothing when there are none.
void ShowUndefinedCases(const Project& project);

// The message line of a direction whose response has values that could not
// be calculated.
std::string UndefinedCaseText(bool oneStorey, Direction dir);
