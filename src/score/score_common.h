#pragma once
// Small helpers the score-method steps share: rounding through text, module
// factors, the planning count, and the failure that stops a run.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class TextGrid;
struct Project;

// A value a step cannot compute from the input (a weight, height or area of
// 0, or a result that is not a finite number). The driver's failure path
// shows the message and keeps no result of the run.
class ScoreInputError : public std::runtime_error {
public:
    ScoreInputError();
    // Names the value in the message: "（1階の必要耐力 0）".
    explicit ScoreInputError(const std::string& what);
};

// The value formatted with `pattern` and read back: the text is what later
// steps use.
long double RoundText(long double value, std::string_view pattern);
// FormatFloat that refuses a value that is not finite.
std::string FormatChecked(std::string_view pattern, long double value);
// Throws ScoreInputError unless the value is finite.
long double Finite(long double value);
// Throws ScoreInputError naming `what` and the value unless it is finite and
// above 0: a strength, weight, area, height or period of 0 gives no result.
long double Positive(long double value, const std::string& what);

// Square metres per module square (0.8281 ... for 910 ...); 0 for a grid
// module the general items do not offer.
long double ModuleSquareMetres(std::int32_t gridModule);

// The heights (m), gable slopes (寸) and eave overhangs (m) that the planning
// count selects: the present state (count 0) or the reinforcement plan (count
// above 0); all 0 for any other count or a text that is not a count.
struct SelectedHeights {
    bool selected = false;
    long double maxHeight = 0, eaveHeight = 0;
    long double storey2F = 0, storey1F = 0;
    long double slope2F = 0, slope1F = 0;
    long double overhang2F = 0, overhang1F = 0;
};
SelectedHeights HeightsOf(const Project& project);

// Empties the cells of columns fromCol..toCol in rows fromRow..toRow.
void EmptyCells(TextGrid& grid, int fromCol, int toCol, int fromRow, int toRow);
// Lays out a grid: size, fixed part.
void LayOut(TextGrid& grid, int cols, int rows, int fixedCols, int fixedRows);
