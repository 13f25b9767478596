/*
 * Draws sheet bodies given as data: runs of rules, fixed labels and blocks of grid cells, each
 * coordinate mapped through pos.T.
 */
#include "print/sheet_table.h"

#include <algorithm>

#include "plan/elements/plan_draw_common.h"
#include "platform/canvas.h"
#include "platform/text_grid.h"
#include "print/print_plan_page.h"

void DrawRules(Canvas& c, const PagePos& pos, std::span<const SheetRule> rules, int penWidth) {
    plan_draw::SetPen(c, clBlack, penWidth);
    plan_draw::SetClearBrush(c);
    // Rule i of a run is shifted by i * (dx, dy): with y1 100, dy 40 and count 3, the rules sit at
    // y 100, 140 and 180.
    for (const SheetRule& r : rules)
        for (int i = 0; i < r.count; ++i)
            plan_draw::Line(c, {pos.T(r.x1 + r.dx * i), pos.T(r.y1 + r.dy * i)},
                            {pos.T(r.x2 + r.dx * i), pos.T(r.y2 + r.dy * i)});
}

void DrawLabels(Canvas& c, const PagePos& pos, std::span<const SheetLabel> labels) {
    for (const SheetLabel& l : labels) SheetText(c, l.x.At(pos), l.y.At(pos), l.text, 10, TextBack::Clear);
}

void DrawCells(Canvas& c, const PagePos& pos, const TextGrid& grid, const CellBlock& block, int firstRow,
               int lastRow, int firstSlot) {
    // Upper bounds are clamped to the grid so absent columns and rows are skipped; firstCol and
    // firstRow are used as given.
    const int lastCol = std::min(block.lastCol, grid.ColCount() - 1);
    const int last = std::min(lastRow, grid.RowCount() - 1);
    // Grid row r goes to slot firstSlot + r - firstRow.
    for (int col = block.firstCol; col <= lastCol; ++col)
        for (int row = firstRow; row <= last; ++row)
            SheetText(c, pos.T(block.x0 + block.dx * col) + pos.T(block.xOffset),
                      pos.T(block.y0 + block.dy * (firstSlot + row - firstRow)), grid.Cells(col, row), 10,
                      TextBack::Clear);
}
