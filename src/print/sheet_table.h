#pragma once
// Sheet bodies given as data: runs of rules, fixed texts and blocks of grid
// cells, all in layout units mapped through the page's PageScale. A position
// written as a base and an offset is truncated term by term: T(base) + T(offset).
#include <span>
#include <string>

#include "print/page_coords.h"

class Canvas;
class TextGrid;

struct LayoutPos {
    int base = 0, offset = 0;
    int At(const PagePos& pos) const { return pos.T(base) + pos.T(offset); }
};

// `count` parallel rules from (x1, y1) to (x2, y2), each moved by (dx, dy)
// from the one before.
struct SheetRule {
    int x1, y1, x2, y2;
    int dx = 0, dy = 0, count = 1;
};

struct SheetLabel {
    LayoutPos x, y;
    std::string text;
};

// Columns firstCol..lastCol of a grid: cell (c, row) of the k-th row slot at
// x = T(x0 + dx * c) + T(xOffset), y = T(y0 + dy * k).
struct CellBlock {
    int firstCol, lastCol;
    int x0, dx, xOffset;
    int y0, dy;
};

// The rules, solid black at the pen width (not scaled).
void DrawRules(Canvas& c, const PagePos& pos, std::span<const SheetRule> rules, int penWidth);
// The texts in "MS Pゴシック" size 10, transparent; an empty text draws nothing.
void DrawLabels(Canvas& c, const PagePos& pos, std::span<const SheetLabel> labels);
// Grid rows firstRow..lastRow of the block's columns at row slots firstSlot,
// firstSlot + 1, ..., column by column, size 10. Columns and rows the grid
// does not have are left out.
void DrawCells(Canvas& c, const PagePos& pos, const TextGrid& grid, const CellBlock& block, int firstRow,
               int lastRow, int firstSlot);
