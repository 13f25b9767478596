#pragma once
// The colours that mark a verdict, for the result windows and the printed
// sheets alike: lime for a score or ratio of 1.0 and more, yellow below.
#include <QColor>

#include <optional>

class TextGrid;

QColor VerdictColour(long double ratio);

// The superstructure score cell of the score grids (FloorLoadScoreGrid, Art88ScoreGrid):
// row 8, column 2 for one storey and column 4 for two. Any other cell, an
// empty score cell or one whose text is no number has no colour of its own.
std::optional<QColor> ScoreCellColour(const TextGrid& grid, int col, int row, int storeyCount);
