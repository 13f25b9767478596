/*
 * Computes, for one drift angle, the one-mass equivalent linearisation, its demand spectrum, the
 * shear response and the score at the safety limit. Ts and h from CalcEquivalentLinearisation go
 * into CalcDemandSpectrum, whose Sas and Sds go into CalcShearResponse; CalcLimitScore compares
 * strength with that response. Every rounding goes through R with the method's pattern, so a NaN
 * passes through unchanged.
 */
#include "limit/demand_spectrum.h"

#include "limit/limit_numbers.h"
#include "platform/numbers.h"

const DriftValues kDriftDenominators = {200.0L, 120.0L, 60.0L, 30.0L, 15.0L};
const char* const kDriftLabels[kDriftCount] = {"1/200", "1/120", "1/60", "1/30", "1/15"};

Linearisation CalcEquivalentLinearisation(long double W, long double H, int k, const DriftValues& Q,
                                          long double previousKs) {
    Linearisation v;
    v.Mus = R(W / kGravity, "0.000");
    // Example: H 2.8 at k 4 gives 2.8 / 30 = 0.0933, which rounds to 0.09.
    v.Ds = R(H / kDriftDenominators[k - 1], "0.00");
    v.Qs = Q[k - 1];
    // A Ds of NaN also fails the test, so both a zero and an undefined Ds keep the previous Ks.
    v.Ks = v.Ds > 0 ? R(v.Qs / v.Ds, "0") : previousKs;
    v.Ts = kTwoPi * Root(Div(v.Mus, v.Ks));
    // The strength and displacement at drift 2 (1/120) are the reference for every drift; Dd is
    // not rounded.
    v.Qd = Q[1];
    v.Dd = H / 120.0L;
    v.Df = R(Div(v.Ds * v.Qd, v.Dd * v.Qs), "0.00");
    // Raising Df to 1 keeps h at or above 0.05. For example, Df 4 gives 0.2 * (1 - 0.5) + 0.05 =
    // 0.15.
    if (v.Df < 1) v.Df = 1;
    v.h = DampingConstant(v.Df);
    return v;
}

long double DampingConstant(long double Df) { return 0.2L * (1 - Div(1, Root(Df))) + 0.05L; }

Spectrum CalcDemandSpectrum(long double Ts, long double h, AdjustmentPair pair, int soilClass, long double Z) {
    Spectrum s;
    // Example: h 0.05 gives 1.5 / 1.5 = 1.
    s.Fh = 1.5L / (1 + 10 * h);
    s.gv = soilClass == 2 ? 2.025L : soilClass == 3 ? 2.7L : 0.0L;
    s.Tu = 0.64L * s.gv / 1.5L;
    s.q = 1.0L;
    // Fh, gv, Tu and q are still filled in when Ts is undefined.
    if (IsUndefined(Ts)) {
        s.Sos = s.Gs = s.p = s.Sas = s.Sds = Undefined();
        return s;
    }
    // The pieces meet at the bounds: 3.2 + 30 * 0.16 = 8, and 5.12 / 0.64 = 8.
    if (Ts < 0.16L) s.Sos = 3.2L + 30 * Ts;
    else if (Ts < 0.64L) s.Sos = 8.0L;
    else s.Sos = 5.12L / Ts;
    if (soilClass == 1) {
        // These pieces also meet: 0.864 / 0.576 = 1.5 and 0.864 / 0.64 = 1.35.
        if (Ts < 0.576L) s.Gs = 1.5L;
        else if (Ts < 0.64L) s.Gs = 0.864L / Ts;
        else s.Gs = 1.35L;
    } else {
        if (Ts < 0.64L) s.Gs = 1.5L;
        else if (Ts < s.Tu) s.Gs = 1.5L * Ts / 0.64L;
        else s.Gs = s.gv;
    }
    // The bound is inclusive here. At Ts 0.16, 1 - a equals b for both pairs (0.8 and 0.85), so p
    // is continuous.
    s.p = Ts <= 0.16L ? 1 - pair.a * Ts / 0.16L : pair.b;
    s.Sas = R(s.Sos * s.Gs * s.Fh * s.p * s.q * Z, "0.00");
    s.Sds = (Ts / kTwoPi) * (Ts / kTwoPi) * s.Sas;
    return s;
}

ShearResponse CalcShearResponse(long double Mus, long double Sas, long double Sds, long double H) {
    return {R(Mus * Sas, "0.00"), Div(H, Sds)};
}

long double TruncHundredths(long double hundredfold) {
    // Example: 123.9 becomes 123, then 1.23.
    return IsUndefined(hundredfold) ? Undefined() : static_cast<long double>(Trunc(hundredfold)) / 100;
}

LimitScore CalcLimitScore(long double Q4, long double Qns4) { return ScoreOfRatio(Div(R(Q4, "0.00"), R(Qns4, "0.00"))); }

LimitScore ScoreOfRatio(long double r) {
    LimitScore s;
    s.r = r;
    if (IsUndefined(s.r)) {
        s.score = s.verdict = kUndefinedText;
        return s;
    }
    // The hundredfold is truncated, not rounded: r 0.987 shows "0.98". The verdict tests the
    // unrounded r, so the score shows "1.00" only with OK.
    s.score = FormatFloat("0.00", TruncHundredths(s.r * 100));
    const bool ok = s.r >= 1;
    s.verdict = ok ? "OK" : "NG";
    s.colour = ok ? JudgementColour::Lime : JudgementColour::Yellow;
    return s;
}
