#pragma once
// Required strength by the floor-average-load method: the areas of the
// required-area rectangles, the shape factor Cd, Rfl, QKfl1, QKfl2, the snow
// load of the run and the required strength of each storey, with the grids of
// the page "床均し荷重法".
#include <string>

class TextGrid;
struct Project;

// Empties grids 51, 52, 53 and 55 in the layout of the previous calculation.
void ClearRequiredStrengthGrids(Project& project, TextGrid& grid51, TextGrid& grid52, TextGrid& grid53,
                                TextGrid& grid55);
// One text row per rectangle, the area sums A1 and A2. A one-storey run
// leaves no second-storey rows, count or area behind.
void CalcRequiredAreas(Project& project);
// Grid 52 (areas and the short side) and the shape factor Cd.
void FillRequiredAreaGrid(Project& project, TextGrid& grid52);
// Grid 51: one row per rectangle of both storeys.
void FillRequiredAreaRectGrid(const Project& project, TextGrid& grid51);

// Ws of the run: 0 without snow; in the snow case the value of the snow depth
// chosen in the general items, else the site's snow addition.
long double SnowLoadOfRun(const Project& project);
// Rfl, QKfl1, QKfl2 and the required strength of each storey. A first-storey
// area of 0 stops the run (ScoreInputError).
void CalcRequiredStrength_FloorLoad(Project& project);
void FillRflGrid(const Project& project, TextGrid& grid53);
void FillShapeFactorGrid(const Project& project, TextGrid& grid54);
void FillRequiredStrengthGrid(const Project& project, TextGrid& grid55);
void FillSnowGrid(const Project& project, TextGrid& grid56);
