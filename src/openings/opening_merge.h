#pragma once
struct Project;

// Count contiguous window and door openings on a frame line as one opening.
void MergeOpeningRuns_1F_X(Project& project);
void MergeOpeningRuns_1F_Y(Project& project);
void MergeOpeningRuns_2F_X(Project& project);
void MergeOpeningRuns_2F_Y(Project& project);
