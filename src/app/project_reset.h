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
