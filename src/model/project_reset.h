#pragma once
struct Project;

// Puts the project into the state of an empty two-storey project: no
// first- or second-storey elements, no results, default settings. Leaves the
// general-item model values, NValueReady, the third-storey lists, the file's
// table texts, the wall-row tables and the results it does not name as they
// are. Advances the plan revision. Runs at start-up, for New and before a
// file is opened.
void ResetProjectData(Project& project);

// Empties the third-storey lists to their start-up state (counts 0, fields 0,
// room-name texts empty), so that New does not carry a previous project's
// third-storey data into the next file.
void ClearThirdStoreyLists(Project& project);

// Forgets every result of the previous plan: the wall rows, NValueReady and
// every result struct become fresh and no case is held, so nothing of it can
// be shown or printed as current. The values kept between runs stay.
void ClearCalculationResults(Project& project);

// Forgets the results held, as a run its checks accept does before its
// steps write its own, so that no page or sheet shows a number of an earlier
// run beside them: every result struct becomes fresh, no N values are held,
// and the damping devices' values a build with them put into the general
// items go. The wall rows, the values kept between runs and the case stay.
void ClearHeldResults(Project& project);

// Puts the snow case and the damping mode back to those of the results held
// (before any run: no snow, damping pending), as after the input-check
// window's choices that no run took.
void ReturnToResultsCase(Project& project);

// Forgets also the values a run keeps for a later run (New and Open).
void ClearKeptValues(Project& project);
