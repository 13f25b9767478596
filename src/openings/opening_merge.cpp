#include "openings/opening_merge.h"

void MergeOpeningRuns_1F_X(Project&) {}
void MergeOpeningRuns_1F_Y(Project&) {}
void MergeOpeningRuns_2F_X(Project&) {}
void MergeOpeningRuns_2F_Y(Project&) {}
