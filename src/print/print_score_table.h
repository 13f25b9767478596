#pragma once
// A small engine for the ruled tables of the calculation sheets: groups of rules,
// fixed texts and blocks of result-grid cells, each given as data and drawn
// in order. Layout values are in layout units; a position may add a layout
// offset (truncated on its own) and a device offset (not scaled).
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "model/results/limit_results.h"
#include "model/results/score_results.h"

class Canvas;
struct PagePos;

struct TablePos {
    int at = 0, offset = 0, device = 0;
    TablePos(int at_ = 0, int offset_ = 0, int device_ = 0) : at(at_), offset(offset_), device(device_) {}
    // Trunc(S * at) + Trunc(S * offset) + device.
    int On(const PagePos& pos) const;
};

// Lines in black at a pen width (device pixels), brush clear.
struct TableRules {
    int penWidth = 2;
    std::vector<std::array<int, 4>> lines;  // x1, y1, x2, y2
};

struct TableText {
    TablePos x, y;
    std::string text;
    int size = 10;
    bool onWhite = false;  // else transparent
    // Raised where needed to keep its ink above the text drawn before it, and
    // moved right where needed to start after that text.
    bool superscript = false;
    // The layout x of the rule after the text (0: none): a text that with a
    // space after it would reach the rule takes the largest size that keeps
    // clear of it.
    int ruleAfter = 0;
};

// The place of the k-th column or row of a block: a list, or base + pitch * k
// (the whole expression scaled and then truncated).
struct TableAxis {
    std::vector<int> at;
    int base = 0, pitch = 0;
    int Of(int k) const { return at.empty() ? base + pitch * k : at[static_cast<std::size_t>(k)]; }
};

// A grid of a table of grids by storey or by direction, and the storey or
// direction; a table by direction has the type of one by storey.
static_assert(int(DIR_X) == int(ST_1F) && int(DIR_Y) == int(ST_2F));
template <typename Results>
struct GridInTable {
    const Table<TextGrid, ST_1F, ST_2F> Results::*table;
    int key;
};

// A result grid of the score method or of the limit-strength method.
using TableGrid = std::variant<const TextGrid ScoreResults::*, const TextGrid LimitResults::*,
                               GridInTable<ScoreResults>, GridInTable<LimitResults>>;

// Cells of a result grid, column by column and within a column row by row.
// Columns firstCol..lastCol and rows firstRow..lastRow, -1 meaning the grid's
// last; cells outside the grid are not printed. The k-th column of the block
// stands at x.Of(k) (offset by xOffset), the k-th row at y.Of(k).
struct TableCells {
    TableGrid grid;
    int firstCol, lastCol, firstRow, lastRow;
    TableAxis x, y;
    int size = 10;
    int xOffset = 0;
    // The layout width each cell has from its place to its column's rule:
    // the block's cells share the largest size up to `size` at which every
    // one and a space fit in it. 0: the size as it is.
    int room = 0;
};

using TableStep = std::variant<TableRules, TableText, TableCells>;

// The horizontal rules at y from x1 to x2, and the vertical ones at x from y1
// to y2, as one group's lines.
std::vector<std::array<int, 4>> HorizontalRules(std::span<const int> ys, int x1, int x2);
std::vector<std::array<int, 4>> VerticalRules(std::span<const int> xs, int y1, int y2);
// n equally spaced values from first.
std::vector<int> Spaced(int first, int pitch, int n);

// The steps in order; cells come from the results given, whose kind each
// block of cells must name.
void DrawTableSteps(Canvas& c, const PagePos& pos, const ScoreResults& fes, std::span<const TableStep> steps);
void DrawTableSteps(Canvas& c, const PagePos& pos, const LimitResults& limit, std::span<const TableStep> steps);
