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

// The four Fe factors (see reduction_factors.h) and FeTableGrid.
void CalcFeTable(Project& project);

enum class ScoreMethod { FloorLoad, Art88 };
// FloorLoadScoreGrid (floor load, which reduces PossessedStrength by Fs and Fe in
// place) or Art88ScoreGrid (Art. 88, on the reduced values), the scores and the
// superstructure score.
void CalcScoreTable(Project& project, ScoreMethod method);
