/*
 * Colours a score grid's superstructure cell by its number: lime from 1.0 up, yellow below, and no
 * colour for any other cell.
 */
#include "score/score_cell_colour.h"

#include "model/run_modes.h"
#include "platform/canvas.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"

QColor VerdictColour(long double ratio) { return ratio >= 1.0L ? clLime : clYellow; }

std::optional<QColor> ScoreCellColour(const TextGrid& grid, int col, int row, int storeyCount) {
    const int scoreCol = storeyCount == kOneStoreyHouse ? 2 : 4;
    // A grid too small to reach that cell is not read and gets no colour.
    if (col != scoreCol || row != 8 || col >= grid.ColCount() || row >= grid.RowCount()) return std::nullopt;
    const std::string& text = grid.Cells(col, row);
    long double score = 0;
    if (text.empty() || !TryStrToFloat(text, score)) return std::nullopt;
    return VerdictColour(score);
}
