#pragma once
// Per storey and direction: the possessed strength, the stiffness-ratio
// reduction Fs, the eccentricity and floor-specification reduction Fe, and
// the score tables by the floor-average-load method and by Art. 88.
#include "model/project_data.h"

// rs, its mean over the storeys, Rs and the Fs factors, with StiffnessRatioGrid.
void CalcStiffnessRatioFs(Project& project);
// PossessedStrength := the wall-strength totals (the second storey's 0 for a
// one-storey house).
void CalcStoreyStrengths(Project& project);

// Floor class 0 (A, magnification 1.0 and up), 1 (B, 0.5 to below 1.0) or
// 2 (C, below 0.5); eccentricity class 1 to 5 by the bounds 0.15, 0.3, 0.45, 0.6.
int FloorClassOf(long double magnification);
int EccentricityClassOf(long double ratio);
// The Fe factor of a floor class and eccentricity ratio.
long double FeOf(int floorClass, long double ratio);
// The four Fe factors and FeTableGrid.
void CalcFeTable(Project& project);

enum class ScoreMethod { FloorLoad, Art88 };
// FloorLoadScoreGrid (floor load, which reduces PossessedStrength by Fs and Fe in
// place) or Art88ScoreGrid (Art. 88, on the reduced values), the scores and the
// superstructure score.
void CalcScoreTable(Project& project, ScoreMethod method);
