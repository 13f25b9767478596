#pragma once
// Equivalent linearisation and the demand spectrum: the one-mass response of
// a storey direction at the five drift angles 1/200, 1/120, 1/60, 1/30, 1/15.
// Values text-rounded by the method are rounded here; undefined values are
// NaN (see limit_numbers.h).
#include <array>
#include <string>

#include "model/results/limit_results.h"

constexpr int kDriftCount = 5;
constexpr long double kGravity = 9.80665L;  // m/s2: weight (kN) to mass (t)
constexpr long double kTwoPi = 6.28L;       // as the method writes 2 pi
using DriftValues = std::array<long double, kDriftCount>;
// Denominators D_k of the drift angles 1/D_k, k = 1..5 at index k - 1.
extern const DriftValues kDriftDenominators;
extern const char* const kDriftLabels[kDriftCount];  // "1/200" .. "1/15"

// The pair (a, b) of the adjustment factor p: 1 - a Ts / 0.16 up to Ts 0.16, b above.
struct AdjustmentPair {
    long double a, b;
};
constexpr AdjustmentPair kOneStoreyPair{0.2L, 0.8L};
constexpr AdjustmentPair kTwoStoreyPair{0.15L, 0.85L};

struct Linearisation {
    long double Mus = 0, Ds = 0, Qs = 0, Ks = 0, Ts = 0, Qd = 0, Dd = 0, Df = 0, h = 0;
};
// Drift k (1..5) of a one-mass storey of weight W (kN) and height H (m) with
// the strengths Q; `previousKs` is the Ks of the previous drift (0 first),
// kept when the representative displacement is not above 0.
Linearisation CalcEquivalentLinearisation(long double W, long double H, int k, const DriftValues& Q,
                                          long double previousKs);

// The damping constant of a ductility factor already raised to 1.
long double DampingConstant(long double Df);

struct Spectrum {
    // gv and Tu are 0 for soil class 1, which has none.
    long double Fh = 0, Sos = 0, gv = 0, Tu = 0, Gs = 0, p = 0, q = 0, Sas = 0, Sds = 0;
};
Spectrum CalcDemandSpectrum(long double Ts, long double h, AdjustmentPair pair, int soilClass, long double Z);

struct ShearResponse {
    long double Qns = 0, Rad = 0;
};
// Rad is the height H over the displacement response.
ShearResponse CalcShearResponse(long double Mus, long double Sas, long double Sds, long double H);

struct LimitScore {
    long double r = 0;
    std::string score, verdict;  // "--" both when r is undefined
    JudgementColour colour = JudgementColour::White;
};
// The score at the safety limit from the strength and shear response at 1/30.
LimitScore CalcLimitScore(long double Q4, long double Qns4);
// The score and verdict of the ratio r of strength to shear response.
LimitScore ScoreOfRatio(long double r);

// Trunc(hundredfold) / 100: a value cut toward zero to two decimals, given
// as a hundredfold; undefined stays undefined.
long double TruncHundredths(long double hundredfold);
