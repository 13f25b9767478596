/*
 * Builds the limit-strength response grids of a one-storey or two-storey house for one direction.
 * The one-storey path runs each drift through CalcEquivalentLinearisation, CalcDemandSpectrum and
 * CalcShearResponse, writes 20 rows per drift column, and scores the 1/30 strength against its
 * shear response. The two-storey path forms a two-mass mode at each drift, reduces it to one mass,
 * runs the same spectrum, and at drift 4 stores the kept values and the storey checks. CellWriter
 * records whether any cell is undefined; NoteUndefined turns that into one message per case, and
 * ShowUndefinedCases joins the messages and shows them.
 */
#include "limit/limit_response.h"

#include <algorithm>
#include <string>

#include "model/project_data.h"
#include "limit/demand_spectrum.h"
#include "limit/limit_numbers.h"
#include "limit/storey_curves.h"
#include "platform/messages.h"
#include "platform/numbers.h"

namespace {

void WriteLabels(TextGrid& grid, const char* const* labels, int rows) {
    // Column 0 labels the rows and row 0 labels drift columns 1..5. `labels` must hold at least
    // rows - 1 entries.
    grid.Cells(0, 0) = "変形角";
    for (int k = 1; k <= kDriftCount; ++k) grid.Cells(k, 0) = kDriftLabels[k - 1];
    for (int r = 1; r < rows; ++r) grid.Cells(0, r) = labels[r - 1];
}

constexpr const char* kOneStoreyLabels[20] = {
    "Mus有効質量", "Δs代表変位", "Qs安全限界耐力", "Ks等価剛性", "Ts等価周期", "Qd損傷限界耐力",
    "Δd損傷限界変位", "Df塑性率", "h減衰定数", "Fh加速度低減率", "Sos工学的基盤スペクトル",
    "gv地盤種別数値", "Tu", "Gs表層の増幅率", "p調整係数", "q調整係数", "Sas加速度応答スペクトル",
    "Sds変位応答", "Qnsせん断力応答", "Rad"};

// What the X and Y twins of the two-storey response do differently.
struct TwoStoreyRules {
    bool roundMus;                      // Mus text-rounded before any use (X)
    const char* pLabel;                 // rows 26, 27
    const char* qLabel;
    const char* keptStrengthPattern;    // the strengths kept at 1/30
    bool writesMasses;                  // m1 and m2 (Y)
};
TwoStoreyRules RulesOf(Direction dir) {
    // The X twin uses spaced p and q labels, rounds Mus and keeps strengths to two decimals. The Y
    // twin keeps three decimals and writes the masses.
    if (dir == DIR_X) return {true, "p 調整係数", "q 調整係数", "0.00", false};
    return {false, "p調整係数", "q調整係数", "0.000", true};
}

}  // namespace

void CellWriter::Put(int col, int row, const char* pattern, long double value) {
    // The flag is sticky: once any cell is undefined it stays true for this writer.
    undefined = undefined || IsUndefined(value);
    grid.Cells(col, row) = Shown(pattern, value);
}

void NoteUndefined(Project& p, bool oneStorey, Direction dir, bool undefined) {
    if (!undefined) return;
    std::vector<std::string>& cases = p.Limit.UndefinedCases;
    const std::string text = UndefinedCaseText(oneStorey, dir);
    // A text already in the list is not added again, so repeated runs of one case leave a single
    // line.
    if (std::find(cases.begin(), cases.end(), text) == cases.end()) cases.push_back(text);
}

void ShowUndefinedCases(const Project& p) {
    std::string text;
    // Lines are joined with newlines. An empty list shows nothing, and the list is not cleared
    // here.
    for (const std::string& line : p.Limit.UndefinedCases) text += (text.empty() ? "" : "\n") + line;
    if (!text.empty()) ShowMessage(text);
}

long double StoreyHeight(const Project& p, StoreyNo storey) {
    const bool plan = p.ReinforcementPlan;
    if (storey == ST_1F) return plan ? p.Items.reinforcedHeights.storey1F : p.Items.presentHeights.storey1F;
    return plan ? p.Items.reinforcedHeights.storey2F : p.Items.presentHeights.storey2F;
}

long double BuildingHeight(const Project& p) {
    // This is the mean of the maximum and eave heights, e.g. 7.0 and 5.6 give 6.3.
    if (p.ReinforcementPlan) return (p.Items.reinforcedHeights.max + p.Items.reinforcedHeights.eave) / 2;
    return (p.Items.presentHeights.max + p.Items.presentHeights.eave) / 2;
}

std::string UndefinedCaseText(bool oneStorey, Direction dir) {
    return std::string(oneStorey ? "1階" : "") + DirectionSuffix(dir) +
           "方向の限界耐力計算に算定できない値があります（「--」で表示）。耐力・重量・高さの入力を確認してください。";
}

void CalcLimitResponse_OneStorey(Project& p, Direction dir) {
    // For any other storey count the grid and score are left as they were.
    if (p.StoreyCount != kOneStoreyHouse) return;
    LimitResults& L = p.Limit;
    const DriftValues Q = StoreyCurve(p, ST_1F, dir);
    const long double W = p.Score.PartWeightTable.Cells(16, 4);
    const long double H = StoreyHeight(p, ST_1F);

    TextGrid& grid = L.OneStoreyResponse[dir];
    grid = TextGrid(6, 21, 1, 1);
    WriteLabels(grid, kOneStoreyLabels, 21);
    CellWriter out{grid};
    long double Ks = 0, Qns4 = 0;
    // Drifts run in order 1..5 so that Ks carries into the next drift when Ds is not above 0.
    for (int k = 1; k <= kDriftCount; ++k) {
        const Linearisation v = CalcEquivalentLinearisation(W, H, k, Q, Ks);
        Ks = v.Ks;
        const Spectrum s = CalcDemandSpectrum(v.Ts, v.h, kOneStoreyPair, p.Items.soilClass, p.Items.zoneFactorZ);
        const ShearResponse shear = CalcShearResponse(v.Mus, s.Sas, s.Sds, H);
        // The shear at drift 4 (1/30) is the one compared with Q[3] below.
        if (k == 4) Qns4 = shear.Qns;
        const long double column[20] = {v.Mus, v.Ds, v.Qs, v.Ks, v.Ts, v.Qd, v.Dd, v.Df, v.h, s.Fh,
                                        s.Sos, s.gv, s.Tu, s.Gs, s.p, s.q, s.Sas, s.Sds, shear.Qns, shear.Rad};
        // Rows 4 and 20 (Ks and Rad) are whole numbers; every other row has two decimals.
        for (int r = 1; r <= 20; ++r) out.Put(k, r, r == 4 || r == 20 ? "0" : "0.00", column[r - 1]);
        // Soil class 1 has no ground class value and no corner period.
        if (p.Items.soilClass == 1) grid.Cells(k, 12) = grid.Cells(k, 13) = kUndefinedText;
    }
    const LimitScore score = CalcLimitScore(Q[3], Qns4);
    ResponseScore& shown = L.OneStoreyScore[dir];
    shown.Button = {dir == DIR_X ? "評点(X方向)" : "評点(Y方向)", true};
    shown.Score = score.score;
    shown.Verdict = score.verdict;
    shown.Colour = score.colour;
    // An undefined ratio counts as an undefined case even when every cell was defined.
    NoteUndefined(p, true, dir, out.undefined || IsUndefined(score.r));
}

bool CalcStoreyScores_TwoStorey(TextGrid& grid, const StoreyCheckInputs& in) {
    // The grid has a heading row, then storey 2 and storey 1.
    grid = TextGrid(8, 3, 0, 1);
    const char* const heading[8] = {"階", "bsi", "Bsi", "Psi", "Pi", "Qsi", "評点", "評価"};
    for (int c = 0; c < 8; ++c) grid.Cells(c, 0) = heading[c];
    const long double m = in.m1 + in.m2;
    // Example: m1 10 and m2 5 give alpha 1/3, root 0.577 and alpha squared 0.111. The two
    // correction numerators are negatives of each other, so bs1 and bs2 move in opposite
    // directions.
    const long double alpha = Div(in.m2, m);
    const long double rootAlpha = Root(alpha);
    // Continuing with hb 6: (0.111 - 0.577) * 0.06 * 6 * 15 = -2.52, and the divisor is 1.54 * 10
    // = 15.4, so bs1 = 0.84. The same steps give bs2 = 1 + 2.52 / 7.7 = 1.33.
    const long double bs1 = Div((alpha * alpha - rootAlpha) * 0.03L * 2 * in.hb * m, (0.09L * in.hb + 1) * in.m1) + 1;
    const long double bs2 = Div((rootAlpha - alpha * alpha) * 0.03L * 2 * in.hb * m, (0.09L * in.hb + 1) * in.m2) + 1;
    const long double Bs1 = Div(in.p * in.q * in.Mus * bs1, m);
    const long double Bs2 = Div(in.p * in.q * in.Mus * bs2, m);
    const long double Ps1 = in.Sos * in.Gs * in.Z * in.m1 * in.Fh * Bs1;
    const long double Ps2 = in.Sos * in.Gs * in.Z * in.m2 * in.Fh * Bs2;
    // Storey 1 carries the demanded shear of both storeys; storey 2 carries only its own.
    const long double P1 = Ps1 + Ps2, P2 = Ps2;
    CellWriter out{grid};
    auto row = [&](int r, const char* storey, long double bs, long double Bs, long double Ps, long double P,
                   long double Qs) {
        grid.Cells(0, r) = storey;
        out.Put(1, r, "0.00", bs);
        out.Put(2, r, "0.00", Bs);
        out.Put(3, r, "0.00", Ps);
        out.Put(4, r, "0.00", P);
        out.Put(5, r, "0.00", Qs);
        // A demanded shear not above 0 gives the score 0.
        const long double score = IsUndefined(P) ? Undefined() : P > 0 ? TruncHundredths(Qs * 100 / P) : 0;
        out.Put(6, r, "0.00", score);
        // Example: Qs 50 against P 40 gives 125, then 1.25 and OK.
        grid.Cells(7, r) = IsUndefined(score) ? kUndefinedText : score >= 1 ? "OK" : "NG";
    };
    row(1, "2", bs2, Bs2, Ps2, P2, in.Qs2);
    row(2, "1", bs1, Bs1, Ps1, P1, in.Qs1);
    // Returns true only when every value cell written was defined.
    return !out.undefined;
}

void CalcLimitResponse_TwoStorey(Project& p, Direction dir) {
    if (p.StoreyCount != kTwoStoreyHouse) return;
    LimitResults& L = p.Limit;
    const TwoStoreyRules rules = RulesOf(dir);
    const DriftValues Q1 = StoreyCurve(p, ST_1F, dir);
    const DriftValues Q2 = StoreyCurve(p, ST_2F, dir);
    const long double W1 = p.Score.PartWeightTable.Cells(25, 4);
    const long double W2 = p.Score.PartWeightTable.Cells(7, 4);
    const long double H1 = StoreyHeight(p, ST_1F), H2 = StoreyHeight(p, ST_2F);
    // A mode other than With or Without leaves both `damped` and the drift-4 branch below false,
    // so nothing is kept and no checks are made.
    const bool damped = p.Damping == DampingMode::With;

    // Every run writes the grid anew: what a run with devices does not write
    // stays empty, never showing the pass without them that ran before.
    TextGrid& grid = L.TwoStoreyResponse[dir];
    grid = TextGrid(6, 32, 1, 1);
    const char* const labels[31] = {
        "Q1", "Q2", "初期δ1", "初期δ2", "初期K1", "初期K2", "ω二乗", "y2/y1変形モード", "y1(m)", "y2(m)",
        "Mus有効質量(t)", "Δs代表変位", "Qs安全限界耐力", "Ks等価剛性", "Ts安全限界固有周期", "Qd損傷限界耐力",
        "Δd損傷限界変位", "Df塑性率", "h 減衰定数", "Fh加速度低減率", "Hs代表高さ", "Sos工学的基盤スペクトル",
        "gv地盤種別数値", "Tu", "Gs表層の増幅率", rules.pLabel, rules.qLabel, "Sas加速度応答スペクトル",
        "Sds変位応答", "Qnsせん断力応答", "Rad"};
    WriteLabels(grid, labels, 32);
    TextGrid& check = L.TwoStoreyChecks[dir];
    GridState& checkState = L.TwoStoreyCheckStates[dir];
    TwoStoreyKeptValuesType& kept = p.Kept.TwoStoreyKeptValues;
    // These references select the direction's kept members, so the writes below land in
    // Project.Kept.
    long double& keptY2At120 = dir == DIR_X ? kept.TwoStoreyY2At120_X : kept.TwoStoreyY2At120_Y;
    long double& keptY1At30 = dir == DIR_X ? kept.TwoStoreyY1At30_X : kept.TwoStoreyY1At30_Y;
    long double& keptY2At30 = dir == DIR_X ? kept.TwoStoreyY2At30_X : kept.TwoStoreyY2At30_Y;
    long double& keptQ1At30 = dir == DIR_X ? kept.TwoStoreyQ1At30_X : kept.TwoStoreyQ1At30_Y;
    long double& keptQ2At30 = dir == DIR_X ? kept.TwoStoreyQ2At30_X : kept.TwoStoreyQ2At30_Y;

    CellWriter out{grid};
    bool checkDefined = true;
    // Every value starts at 0 and keeps what the previous drift gave it where
    // a guard skips its step.
    long double m1 = 0, m2 = 0, K1 = 0, K2 = 0, low = 0, high = 0, Ks = 0, Ts = 0, Qd = 0, Dd = 0, Df = 0;
    // Drift 2 (1/120) runs first so that Dd is taken from its Ds before any other drift forms Df.
    // Starting at drift 1 would leave Dd at 0 and Df undefined.
    for (int k : {2, 1, 3, 4, 5}) {
        const long double D = kDriftDenominators[k - 1];
        // The masses are the same at every drift; the final values feed the mass texts.
        m1 = R(W1 / kGravity, "0.00");
        m2 = R(W2 / kGravity, "0.00");
        const long double d1 = R(H1 / D, "0.000"), d2 = R(H2 / D, "0.000");
        // A displacement that rounds to 0 keeps the stiffness of the previous drift.
        if (d1 > 0) K1 = Q1[k - 1] / d1;
        if (d2 > 0) K2 = Q2[k - 1] / d2;
        K1 = R(K1, "0");
        K2 = R(K2, "0");
        if (m1 > 0 && m2 > 0) {
            // low and high are the roots of m1 m2 ω⁴ - B ω² + K1 K2 = 0, the two-mass frequency
            // equation. When a mass is not above 0 they keep their previous values, starting at 0.
            const long double B = K2 * m1 + (K1 + K2) * m2;
            // A negative discriminant makes disc NaN, and that NaN flows into low, high and
            // omega2.
            const long double disc = Root(B * B - 4 * K1 * K2 * m1 * m2);
            low = (B - disc) / (2 * m1 * m2);
            high = (disc + B) / (2 * m1 * m2);
        }
        const long double omega2 = IsUndefined(low) ? Undefined() : low < high ? low : high;
        // r = y2 / y1 comes from the first equation of motion, (K1 + K2 - m1 ω²) / K2. A K2 of 0
        // makes r undefined.
        const long double r = R(Div(m1 * omega2 - (K1 + K2), -K2), "0.00");
        const long double y1 = R(H1 / D, "0.000");
        const long double y2 = R(r * y1, "0.000");
        if (k == 2) keptY2At120 = R(r * y1, "0.000");
        const long double S = m2 * y2 + m1 * y1;
        const long double inertia = y1 * y1 * m1 + y2 * y2 * m2;
        // Mus = S² / Σ m y², and Ds = Σ m y² / S.
        long double Mus = Div(S * S, inertia);
        if (rules.roundMus) Mus = R(Mus, "0.00");
        const long double Ds = R(Div(inertia, S), "0.00");
        // A run without devices keeps the 1/30 displacements; a run with devices keeps the 1/30
        // strengths instead.
        if (k == 4 && p.Damping == DampingMode::Without) {
            keptY1At30 = R(H1 / 30, "0.000");
            keptY2At30 = R(r * keptY1At30, "0.000");
        } else if (k == 4 && damped) {
            keptQ1At30 = R(Q1[3], rules.keptStrengthPattern);
            keptQ2At30 = R(Q2[3], rules.keptStrengthPattern);
        }
        const long double Qs = Q1[k - 1];
        // A NaN Ds is let through so the undefined value reaches the cells. A Ds not above 0 keeps
        // Ks, Ts, Qd and Df from the previous drift.
        if (IsUndefined(Ds) || Ds > 0) {
            Ks = R(Div(Qs, Ds), "0");
            Ts = Root(Div(Mus, Ks)) * kTwoPi;
            Qd = Q1[1];
            if (k == 2) Dd = Ds;
            Df = R(Div(Ds * Qd, Dd * Qs), "0.00");
        }
        // This may raise a Df that was carried over from an earlier drift.
        if (Df < 1) Df = 1;
        const long double h = DampingConstant(Df);
        // The representative height weights storey 2 at H1 + H2 and storey 1 at H1.
        const long double Hs = Div(m2 * y2 * (H1 + H2) + m1 * y1 * H1, S);
        const Spectrum s = CalcDemandSpectrum(Ts, h, kTwoStoreyPair, p.Items.soilClass, p.Items.zoneFactorZ);
        const ShearResponse shear = CalcShearResponse(Mus, s.Sas, s.Sds, Hs);

        const long double column[31] = {Q1[k - 1], Q2[k - 1], d1, d2, K1, K2, omega2, r, y1, y2, Mus,
                                        Ds, Qs, Ks, Ts, Qd, Dd, Df, h, s.Fh, Hs, s.Sos, s.gv, s.Tu, s.Gs,
                                        s.p, s.q, s.Sas, s.Sds, shear.Qns, shear.Rad};
        // With devices only rows 1..15, through Ts, are written; the rows below stay empty.
        const int lastRow = damped ? 15 : 31;
        for (int row = 1; row <= lastRow; ++row) {
            const bool whole = row == 5 || row == 6 || row == 14 || row == 31;
            const bool fine = row == 3 || row == 4 || row == 9 || row == 10;
            out.Put(k, row, whole ? "0" : fine ? "0.000" : "0.00", column[row - 1]);
        }
        // The storey checks use drift 4's masses, Mus and spectrum values, with the building
        // height as hb.
        if (k == 4) {
            if (damped) {
                // Hidden and empty: the checks of the pass without devices
                // are not this pass's.
                checkState = {false, false};
                check = TextGrid();
            } else {
                checkState = {true, true};
                checkDefined = CalcStoreyScores_TwoStorey(check, {m1, m2, Mus, s.Sos, s.Gs, s.Fh, s.p, s.q, Q1[3],
                                                                  Q2[3], p.Items.zoneFactorZ, BuildingHeight(p)});
            }
        }
    }
    // The masses come from the last drift run (drift 5), which equal those of every drift.
    if (rules.writesMasses) {
        L.TwoStoreyMassTexts[ST_1F] = Shown("0.00", m1);
        L.TwoStoreyMassTexts[ST_2F] = Shown("0.00", m2);
    }
    // Undefined checks count as an undefined case for this direction, just as undefined response
    // cells do.
    NoteUndefined(p, false, dir, out.undefined || !checkDefined);
}
