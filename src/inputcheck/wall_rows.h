#pragma once
struct Project;

// Build the wall-row tables of each storey from the element lists.
void BuildWallRows_1F(Project& project);
void BuildWallRows_2F(Project& project);
