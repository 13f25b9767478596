#include "inputcheck/wall_rows.h"

void BuildWallRows_1F(Project&) {}
void BuildWallRows_2F(Project&) {}
