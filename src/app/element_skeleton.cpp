/*
 * Defines the skeleton-table build with an empty body; the project stays unchanged.
 */
#include "app/element_skeleton.h"

void BuildElementSkeletonTable(Project&) {}
