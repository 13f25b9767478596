/*
 * Builds a fresh ScoreResults. It puts "0" texts in the row tables and rigidity labels, and gives
 * every score-window grid its layout from a table of member pointers and sizes.
 */
#include "model/results/score_results.h"

namespace {
// Each entry sizes one grid member through a pointer to member, so a new grid needs both its
// member and an entry in kLayouts.
struct Layout {
    TextGrid ScoreResults::*grid;
    int cols, rows, fixedCols, fixedRows;
};
constexpr Layout kLayouts[] = {
    {&ScoreResults::AverageFloorMagnificationGrid, 10, 4, 0, 1},  {&ScoreResults::RequiredAreaRectGrid, 7, 3, 0, 1},
    {&ScoreResults::ShapeFactorSideGrid, 3, 3, 0, 1},  {&ScoreResults::FloorLoadFactorGrid, 3, 2, 0, 1},
    {&ScoreResults::ShapeFactorGrid, 4, 2, 0, 1},  {&ScoreResults::RequiredStrengthByFloorLoadGrid, 4, 4, 1, 1},
    {&ScoreResults::SnowLoadGrid, 12, 2, 0, 1}, {&ScoreResults::SelfWeightGrid, 5, 13, 1, 1},
    {&ScoreResults::PeriodRtGrid, 4, 3, 0, 1},  {&ScoreResults::RequiredStrengthByArt88Grid, 10, 3, 0, 1},
    {&ScoreResults::FloorLoadScoreGrid, 5, 9, 0, 2},   {&ScoreResults::StiffnessRatioGrid, 5, 9, 0, 2},
    {&ScoreResults::FeTableGrid, 6, 13, 0, 0},  {&ScoreResults::Art88ScoreGrid, 5, 9, 0, 2},
};
}  // namespace

RigiditySheetDataType::RigiditySheetDataType() {
    YLineTexts.Fill("0");
    XLineTexts.Fill("0");
}

ScoreResults::ScoreResults() {
    for (auto* rows : {&RequiredAreaRows[ST_1F], &RequiredAreaRows[ST_2F]}) rows->Fill("0");
    for (auto* rows : {&FloorMagRows[ST_1F], &FloorMagRows[ST_2F]}) rows->Fill("0");
    // Layout's fields go to TextGrid in declaration order: cols, rows, fixedCols, fixedRows.
    for (const Layout& l : kLayouts) this->*l.grid = TextGrid(l.cols, l.rows, l.fixedCols, l.fixedRows);
    // Both storeys' gravity grids get the same layout: 2 columns, 25 rows and no fixed cells.
    GravityCentreGrids.Fill(TextGrid(2, 25, 0, 0));
}
