#pragma once
// Required strength by the Art. 88 method: part and storey weights, the
// period T with Rt, and the storey shear Qi = ΣWi × 0.2·Ai·Z·Rt × Cg. A
// storey weight, total weight or building height of 0 stops the run
// (ScoreInputError): nothing here divides by zero.
class TextGrid;
struct Project;

// PartWeightTable rows 1-3 and the storey weights of row 4; grid 57.
void CalcSelfWeights_Art88(Project& project, TextGrid& grid57);
// h, T, Tc, Rt into RtValues and RtFactor; grid 58.
void CalcPeriodRt(Project& project, TextGrid& grid58);
// Art88Values from the storey weights and T; grid 59.
void CalcSeismicForce_Art88(Project& project, TextGrid& grid59);
