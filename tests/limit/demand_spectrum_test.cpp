// Equivalent linearisation, demand spectrum, shear response and score of one
// storey direction, checked against values worked by hand.
#include "limit/demand_spectrum.h"

#include <gtest/gtest.h>

#include "limit/limit_numbers.h"

namespace {

// One storey, soil class 2, Z 1.0, W 160 kN, H 2.80 m.
const DriftValues kQ = {18.40L, 27.60L, 39.10L, 44.80L, 41.20L};

// One worked drift: k picks the drift column (1 for 1/200 up to 5 for 1/15), and the texts are the
// expected shown values of the linearisation, the spectrum and the response at that drift.
struct DriftCase {
    int k;
    const char *Mus, *Ds, *Qs, *Ks, *Ts, *Df, *h, *Fh, *Sos, *Gs, *p, *Sas, *Sds, *Qns, *Rad;
};

class WorkedDrifts : public ::testing::TestWithParam<DriftCase> {};

TEST_P(WorkedDrifts, GiveTheWorkedValues) {
    const DriftCase& c = GetParam();
    long double Ks = 0;
    Linearisation v;
    // Drifts 1 to k run in turn, starting from a Ks of 0, each given the Ks the one before left.
    // The worked Ks fit Qs over the displacement rounded to 0.01 m: 2.80 / 120 = 0.023 shows 0.02,
    // and 27.60 / 0.02 = 1380.
    for (int k = 1; k <= c.k; ++k) {
        v = CalcEquivalentLinearisation(160.0L, 2.80L, k, kQ, Ks);
        Ks = v.Ks;
    }
    // The spectrum takes this drift's period and damping, the one-storey adjustment pair, soil
    // class 2 and Z 1.0; the response then takes Mus with the spectrum's Sas and Sds.
    const Spectrum s = CalcDemandSpectrum(v.Ts, v.h, kOneStoreyPair, 2, 1.0L);
    const ShearResponse r = CalcShearResponse(v.Mus, s.Sas, s.Sds, 2.80L);
    // Mus fits W / 9.80665: 160 / 9.80665 = 16.315 shows 16.32 on every drift.
    EXPECT_EQ(Shown("0.00", v.Mus), c.Mus);
    EXPECT_EQ(Shown("0.00", v.Ds), c.Ds);
    EXPECT_EQ(Shown("0.00", v.Qs), c.Qs);
    EXPECT_EQ(Shown("0", v.Ks), c.Ks);
    EXPECT_EQ(Shown("0.00", v.Ts), c.Ts);
    EXPECT_EQ(Shown("0.00", v.Df), c.Df);
    EXPECT_EQ(Shown("0.00", v.h), c.h);
    EXPECT_EQ(Shown("0.00", s.Fh), c.Fh);
    EXPECT_EQ(Shown("0.00", s.Sos), c.Sos);
    EXPECT_EQ(Shown("0.00", s.Gs), c.Gs);
    EXPECT_EQ(Shown("0.00", s.p), c.p);
    EXPECT_EQ(Shown("0.00", s.Sas), c.Sas);
    EXPECT_EQ(Shown("0.00", s.Sds), c.Sds);
    EXPECT_EQ(Shown("0.00", r.Qns), c.Qns);
    EXPECT_EQ(Shown("0", r.Rad), c.Rad);
    // The damage limit, the ground values and q are the same on every drift.
    EXPECT_EQ(Shown("0.00", v.Qd), "27.60");
    EXPECT_EQ(Shown("0.00", v.Dd), "0.02");
    EXPECT_EQ(Shown("0.00", s.gv), "2.03");
    EXPECT_EQ(Shown("0.00", s.Tu), "0.86");
    EXPECT_EQ(Shown("0.00", s.q), "1.00");
}

INSTANTIATE_TEST_SUITE_P(
    OneStorey, WorkedDrifts,
    ::testing::Values(
        DriftCase{1, "16.32", "0.01", "18.40", "1840", "0.59", "1.00", "0.05", "1.00", "8.00", "1.50", "0.80",
                  "9.60", "0.09", "156.62", "33"},
        DriftCase{2, "16.32", "0.02", "27.60", "1380", "0.68", "1.00", "0.05", "1.00", "7.50", "1.60", "0.80",
                  "9.60", "0.11", "156.62", "25"},
        DriftCase{3, "16.32", "0.05", "39.10", "782", "0.91", "1.51", "0.09", "0.80", "5.64", "2.03", "0.80",
                  "7.33", "0.15", "119.59", "18"},
        DriftCase{4, "16.32", "0.09", "44.80", "498", "1.14", "2.38", "0.12", "0.68", "4.50", "2.03", "0.80",
                  "4.97", "0.16", "81.09", "17"},
        DriftCase{5, "16.32", "0.19", "41.20", "217", "1.72", "5.45", "0.16", "0.57", "2.97", "2.03", "0.80",
                  "2.73", "0.21", "44.54", "14"}));

TEST(LimitScore, IsCutNotRoundedAndJudgedOnTheRatio) {
    struct Case {
        long double q4, qns4;
        const char *score, *verdict;
        JudgementColour colour;
    };
    // The score is q4 / qns4 cut to two decimals: 99.99 / 100 = 0.9999 shows 0.99 and fails where
    // rounding would show 1.00, and 123.90 / 100 = 1.239 shows 1.23. A ratio of exactly 1 passes.
    // The first case is the one-storey worked 1/30 column, 44.80 / 81.09 = 0.552.
    const Case cases[] = {
        {44.80L, 81.09L, "0.55", "NG", JudgementColour::Yellow},
        {50.00L, 50.00L, "1.00", "OK", JudgementColour::Lime},
        {99.99L, 100.00L, "0.99", "NG", JudgementColour::Yellow},
        {123.90L, 100.00L, "1.23", "OK", JudgementColour::Lime},
        // No shear response at 1/30: no ratio, and nothing judged.
        {44.80L, 0.0L, "--", "--", JudgementColour::White},
    };
    for (const Case& c : cases) {
        const LimitScore s = CalcLimitScore(c.q4, c.qns4);
        EXPECT_EQ(s.score, c.score) << c.q4 << " / " << c.qns4;
        EXPECT_EQ(s.verdict, c.verdict) << c.q4 << " / " << c.qns4;
        EXPECT_EQ(s.colour, c.colour) << c.q4 << " / " << c.qns4;
    }
}

TEST(DemandSpectrum, MeetsItsPiecesAtTheCorners) {
    struct Case {
        long double Ts;
        int soil;
        AdjustmentPair pair;
        long double Sos, Gs, p;
    };
    // The periods sit at corners of the spectrum. At 0.64 the plateau of 8.0 equals 5.12 / 0.64,
    // so both pieces agree there; beyond it Sos is 5.12 / Ts. At short periods p differs between
    // the pairs, 0.8 and 0.85 at 0.16.
    const Case cases[] = {
        {0.16L, 2, kOneStoreyPair, 8.0L, 1.5L, 0.8L},
        {0.16L, 2, kTwoStoreyPair, 8.0L, 1.5L, 0.85L},
        {0.64L, 1, kOneStoreyPair, 8.0L, 1.35L, 0.8L},
        {0.64L, 3, kOneStoreyPair, 8.0L, 1.5L, 0.8L},
        {0.576L, 1, kOneStoreyPair, 8.0L, 1.5L, 0.8L},
        {0.10L, 1, kOneStoreyPair, 6.2L, 1.5L, 0.875L},
        {0.10L, 3, kTwoStoreyPair, 6.2L, 1.5L, 0.90625L},
        {0.90L, 2, kOneStoreyPair, 5.12L / 0.90L, 2.025L, 0.8L},
        {1.20L, 3, kOneStoreyPair, 5.12L / 1.20L, 2.7L, 0.8L},
    };
    for (const Case& c : cases) {
        const Spectrum s = CalcDemandSpectrum(c.Ts, 0.05L, c.pair, c.soil, 1.0L);
        // Compared to 1e-12 because expected values such as 5.12 / 0.90 are long double
        // expressions that need not match to the last bit.
        EXPECT_NEAR(double(s.Sos), double(c.Sos), 1e-12) << c.Ts << " class " << c.soil;
        EXPECT_NEAR(double(s.Gs), double(c.Gs), 1e-12) << c.Ts << " class " << c.soil;
        EXPECT_NEAR(double(s.p), double(c.p), 1e-12) << c.Ts << " class " << c.soil;
    }
    // Soil class 3 gives Tu 1.15 where class 2 gives 0.86.
    EXPECT_EQ(Shown("0.00", CalcDemandSpectrum(0.5L, 0.05L, kOneStoreyPair, 3, 1.0L).Tu), "1.15");
}

TEST(EquivalentLinearisation, WithoutStrengthHasNoPeriodAndKeepsKsWithoutDisplacement) {
    const DriftValues none{};
    // With every strength 0 and a previous Ks of 0, Ks stays 0 and the period, ductility and Sas
    // are undefined, shown as --; gv comes from the soil class and is still shown.
    const Linearisation v = CalcEquivalentLinearisation(160.0L, 2.80L, 1, none, 0);
    EXPECT_EQ(Shown("0", v.Ks), "0");
    EXPECT_EQ(Shown("0.00", v.Ts), "--");
    EXPECT_EQ(Shown("0.00", v.Df), "--");
    const Spectrum s = CalcDemandSpectrum(v.Ts, v.h, kOneStoreyPair, 2, 1.0L);
    EXPECT_EQ(Shown("0.00", s.Sas), "--");
    EXPECT_EQ(Shown("0.00", s.gv), "2.03");
    // A height below 1 m rounds the displacement at 1/200 to 0: Ks stays.
    const Linearisation low = CalcEquivalentLinearisation(160.0L, 0.9L, 1, kQ, 1234);
    // The previous Ks passed in, 1234, comes back unchanged.
    EXPECT_EQ(Shown("0", low.Ks), "1234");
}

}  // namespace
