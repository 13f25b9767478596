#pragma once
struct Project;

// Fills ElementSkeletonTable and the user-element base values from the fixed
// curves and the user-element grid.
void BuildElementSkeletonTable(Project& project);
