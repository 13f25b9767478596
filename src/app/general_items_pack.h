#pragma once
struct Project;

// The 350 general-item texts of the project file <-> the general-items model.
// Called by PackProjectData / UnpackProjectData.
void PackGeneralItems(Project& project);
void UnpackGeneralItems(Project& project);
