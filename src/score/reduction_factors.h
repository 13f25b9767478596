#pragma once
// The reduction factors of the score method, as tables: Fs for a storey whose
// stiffness ratio is low, Fe for the eccentricity and the floor specification.

// Floor class 0 (average floor magnification 1.0 and up), 1 (0.5 to below
// 1.0) or 2 (below 0.5).
int FloorClassOf(long double magnification);
// Eccentricity class 1 to 5 by the bounds 0.15, 0.3, 0.45, 0.6; a bound
// belongs to the class above it.
int EccentricityClassOf(long double ratio);
// The Fe factor of a floor class and an eccentricity ratio Re.
long double FeOf(int floorClass, long double re);
// The Fs factor 1 / fs of a storey with the stiffness ratio Rs, before it is
// rounded to hundredths. A one-storey house has nothing to compare with and
// is not reduced.
long double FsOf(long double rsRatio, bool twoStoreys);
