/*
 * Shared helpers of the score steps. ScoreInputError is the failure that stops a run. Positive,
 * Finite, FormatChecked and RoundText raise it for values that give no result, so any formatting
 * routed through them refuses infinities and NaN. HeightsOf reads the planning count to choose one
 * of the project's two height sets, and the grid helpers clear or size a TextGrid.
 */
#include "score/score_common.h"

#include <cmath>

#include "model/project_data.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"

static const char* const kScoreInputErrorMessage =
    "必要耐力の計算に算定できない値があります。面積・重量・高さの入力を確認してください。";

ScoreInputError::ScoreInputError() : std::runtime_error(kScoreInputErrorMessage) {}
// The name and value go inside the message's full-width brackets as Positive builds them, e.g.
// "1階の必要耐力 0".
ScoreInputError::ScoreInputError(const std::string& what)
    : std::runtime_error("必要耐力の計算に算定できない値があります（" + what +
                         "）。面積・重量・高さの入力を確認してください。") {}

long double Positive(long double value, const std::string& what) {
    // A NaN fails both tests, and 0 or any negative value fails the second.
    if (!std::isfinite(value) || !(value > 0)) throw ScoreInputError(what + " " + FloatToStr(value));
    return value;
}

long double Finite(long double value) {
    if (!std::isfinite(value)) throw ScoreInputError();
    return value;
}

std::string FormatChecked(std::string_view pattern, long double value) {
    return FormatFloat(pattern, Finite(value));
}

long double RoundText(long double value, std::string_view pattern) {
    return StrToFloat(FormatChecked(pattern, value));
}

// Each factor is the module in metres, squared: 910 gives 0.91 × 0.91 = 0.8281, and 985 gives
// 0.970225.
long double ModuleSquareMetres(std::int32_t gridModule) {
    switch (gridModule) {
        case 910: return 0.8281L;
        case 940: return 0.8836L;
        case 985: return 0.970225L;
        case 1000: return 1.0L;
        default: return 0.0L;
    }
}

namespace {

enum class HeightSet { Present, Reinforced, None };

HeightSet HeightSetOf(const Project& project) {
    const std::optional<std::int32_t>& count = project.Items.planningCount;
    if (!count) return HeightSet::None;
    if (*count == 0) return HeightSet::Present;
    // A negative count selects neither set.
    return *count > 0 ? HeightSet::Reinforced : HeightSet::None;
}

}  // namespace

SelectedHeights HeightsOf(const Project& p) {
    SelectedHeights h;
    const HeightSet set = HeightSetOf(p);
    // With no set chosen, selected stays false and every height, slope and overhang stays 0.
    if (set == HeightSet::None) return h;
    const bool r = set == HeightSet::Reinforced;
    h.selected = true;
    h.maxHeight = r ? p.Items.reinforcedHeights.max : p.Items.presentHeights.max;
    h.eaveHeight = r ? p.Items.reinforcedHeights.eave : p.Items.presentHeights.eave;
    h.storey2F = r ? p.Items.reinforcedHeights.storey2F : p.Items.presentHeights.storey2F;
    h.storey1F = r ? p.Items.reinforcedHeights.storey1F : p.Items.presentHeights.storey1F;
    h.slope2F = r ? p.Items.reinforcedHeights.gableSlope2F : p.Items.presentHeights.gableSlope2F;
    h.slope1F = r ? p.Items.reinforcedHeights.gableSlope1F : p.Items.presentHeights.gableSlope1F;
    h.overhang2F = r ? p.Items.reinforcedHeights.eaveOverhang2F : p.Items.presentHeights.eaveOverhang2F;
    h.overhang1F = r ? p.Items.reinforcedHeights.eaveOverhang1F : p.Items.presentHeights.eaveOverhang1F;
    return h;
}

// Both ranges are inclusive, and a from above its to empties nothing.
void EmptyCells(TextGrid& grid, int fromCol, int toCol, int fromRow, int toRow) {
    for (int r = fromRow; r <= toRow; ++r)
        for (int c = fromCol; c <= toCol; ++c) grid.Cells(c, r).clear();
}

void LayOut(TextGrid& grid, int cols, int rows, int fixedCols, int fixedRows) {
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    grid.SetFixed(fixedCols, fixedRows);
}
