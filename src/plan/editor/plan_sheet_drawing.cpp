#include "plan/editor/plan_sheet_drawing.h"

// The element drawers of each sheet are not part of the tree yet; the grid
// alone is shown.
void DrawSheetElements(Canvas&, const Project&, int, int) {}
