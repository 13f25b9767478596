#pragma once
// The result grid and the two frame-line lists of the N-value window, as data:
// the window shows them, printing reads them back.
#include "model/results/nvalue_results.h"

// ResultGrid: a title row, then the result rows of each storey and
// direction (2F X, 1F X, 2F Y, 1F Y; one storey: 1F X, 1F Y), one block after
// the other with an empty row between. Leaves the grid alone for a storey
// count other than 1 or 2.
void FillNValueGrid(NValueResults& t, int storeyCount);
// XFrameLineNames: names of the lines of constant y; YFrameLineNames: of constant x.
void FillFrameLineLists(NValueResults& t);
