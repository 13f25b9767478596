#pragma once
// The wall strength sheet of one storey: the tally grid of the detail results
// copied text for text onto landscape pages, a heading row and 52 body rows a
// page. Texts only, no rules.
#include "model/storey_dir.h"

class Canvas;
class TextGrid;
struct PagePos;
struct PrintContext;

inline constexpr int kWallStrengthRowsPerPage = 52;

// Pages the grid needs: one for up to 52 body rows (and for a grid without
// any), one more for each further 52; no row is left out.
int WallStrengthPageCount(const TextGrid& grid);

// Page `page` (1..) of the table: the heading row on line 0 and the page's
// body rows on lines 1..52.
void DrawWallStrengthPage(Canvas& c, const PagePos& pos, const TextGrid& grid, int page);

// PrintWallStrengthSheet_1F / _2F.
void PrintWallStrengthSheet(PrintContext& context, StoreyNo storey);
