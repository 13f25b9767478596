#pragma once
// What the plan canvas draws of a sheet over the grid: its outline and its
// element lists at the display scale.
#include "app/project_data.h"

class Canvas;

void DrawSheetElements(Canvas& canvas, const Project& project, int sheet, int planScale);
