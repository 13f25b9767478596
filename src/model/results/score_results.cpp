#include "model/results/score_results.h"

namespace {
struct Layout {
    TextGrid FesResults::*grid;
    int cols, rows, fixedCols, fixedRows;
};
constexpr Layout kLayouts[] = {
    {&FesResults::StringGrid4, 10, 4, 0, 1},  {&FesResults::StringGrid51, 7, 3, 0, 1},
    {&FesResults::StringGrid52, 3, 3, 0, 1},  {&FesResults::StringGrid53, 3, 2, 0, 1},
    {&FesResults::StringGrid54, 4, 2, 0, 1},  {&FesResults::StringGrid55, 4, 4, 1, 1},
    {&FesResults::StringGrid56, 12, 2, 0, 1}, {&FesResults::StringGrid57, 5, 13, 1, 1},
    {&FesResults::StringGrid58, 4, 3, 0, 1},  {&FesResults::StringGrid59, 10, 3, 0, 1},
    {&FesResults::StringGrid1, 5, 9, 0, 2},   {&FesResults::StringGrid2, 5, 9, 0, 2},
    {&FesResults::StringGrid3, 6, 13, 0, 0},  {&FesResults::StringGrid5, 5, 9, 0, 2},
    {&FesResults::StringGrid13, 2, 25, 0, 0}, {&FesResults::StringGrid23, 2, 25, 0, 0},
};
}  // namespace

RigiditySheetDataType::RigiditySheetDataType() {
    YLineTexts.Fill("0");
    XLineTexts.Fill("0");
}

FesResults::FesResults() {
    for (auto* rows : {&RequiredAreaRows[ST_1F], &RequiredAreaRows[ST_2F]}) rows->Fill("0");
    for (auto* rows : {&FloorMagRows[ST_1F], &FloorMagRows[ST_2F]}) rows->Fill("0");
    for (const Layout& l : kLayouts) this->*l.grid = TextGrid(l.cols, l.rows, l.fixedCols, l.fixedRows);
}
