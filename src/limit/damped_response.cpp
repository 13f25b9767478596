/*
 * Computes the limit-strength response of one- and two-storey houses fitted with damping devices.
 * CalcDeviceValues turns a storey's damper list into summed strength, a stiffness and a
 * strength-weighted damping, read from the skeleton table. The one- and two-storey functions
 * combine those values with the building's own strengths and kept values into an effective mass,
 * an equivalent period and a damping constant. They ask CalcDemandSpectrum for the response, then
 * write labelled grids and a score. Each function returns at once unless the project's storey
 * count matches it, and reports through NoteUndefined whether any writer met an undefined value.
 */
#include "limit/damped_response.h"

#include <array>
#include <initializer_list>

#include "model/project_data.h"
#include "limit/demand_spectrum.h"
#include "limit/limit_numbers.h"
#include "limit/limit_response.h"
#include "limit/storey_curves.h"
#include "platform/numbers.h"

namespace {

constexpr long double kFourPi = 12.56L;  // the devices divide by 4 pi as written
// The extended value nearest to 1 / 12.56: the building's damping multiplies by it.
constexpr long double kInverseFourPi = 0.0796178343949044586L;
// CappedDamping never returns more than this.
constexpr long double kDampingCap = 0.3L;
// Type 1 reads row 29 and type 6 reads row 34.
constexpr int kDeviceRowBefore = 28;  // ElementSkeletonTable row of device type t is 28 + t

// The energy damping of a storey from its strengths at 1/120 and 1/30 rad and
// the displacements y120, y30 (m) they are taken at.
struct EnergyDamping {
    // k120 is the secant stiffness at 1/120, W the triangle Q30·y30/2, dW the loop area past the
    // elastic line, and heq the damping formed from them.
    long double k120 = 0, W = 0, dW = 0, heq = 0;
};
// Every zero guard falls through to 0: a y120 of 0 gives k120 = 0, then dW = 0 and heq = 0.
// Example: Q120 = 10 and y120 = 0.02 give k120 = 500. Q30 = 20 and y30 = 0.08 give W = 0.8 and dW
// = (0.08 − 0.04)·20 = 0.8, so heq = 0.8/0.8·0.0796 → 0.08.
EnergyDamping StoreyEnergyDamping(long double Q120, long double y120, long double Q30, long double y30) {
    EnergyDamping e;
    e.k120 = y120 > 0 ? R(Q120 / y120, "0") : 0;
    e.W = Q30 * y30 / 2;
    e.dW = e.k120 > 0 ? (y30 - Q30 / e.k120) * Q30 : 0;
    e.heq = e.W > 0 ? R(e.dW / e.W * kInverseFourPi, "0.00") : 0;
    return e;
}

// The damping constant of a response with devices, at most 0.3.
long double CappedDamping(long double he) {
    // Example: he = 0.1 gives 0.15, while he = 0.28 gives 0.33, which is capped to 0.3.
    const long double h = he + 0.05L;
    return h > kDampingCap ? kDampingCap : h;
}

// H over the displacement response; 0 when there is none.
long double RadOf(long double H, long double Sds) {
    // An undefined displacement response stays undefined here rather than turning into 0.
    if (IsUndefined(Sds)) return Undefined();
    return Sds > 0 ? Div(H, Sds) : 0;
}

// The patterns and values arrays must each hold at least count entries; everything goes to column
// 1.
void PutColumn(CellWriter& out, int firstRow, const long double* values, const char* const* patterns, int count) {
    for (int i = 0; i < count; ++i) out.Put(1, firstRow + i, patterns[i], values[i]);
}

void PutLabels(TextGrid& grid, int firstRow, const char* const* labels, int count) {
    for (int i = 0; i < count; ++i) grid.Cells(0, firstRow + i) = labels[i];
}

// Each label array must have exactly as many entries as the rows of the grid that takes it.
constexpr const char* kOneStoreyDeviceLabels[3] = {"Qj （制震の耐力)", "kj （制震の剛性)", "hej (制震の減衰)"};
constexpr const char* kOneStoreyLabels[22] = {
    "K_120 剛性120Rad時", "Mus有効質量", "Δ代表変位s", "Qs+Qj 耐力+制震", "Ks等価剛性", "Ts等価周期",
    "W ポテンシャルE", "ΔW履歴ループ面積", "heq 等価粘性減衰", "he 耐力+制震の減衰", "h 減衰定数",
    "Fh加速度低減率", "Sos工学的基盤スペクトル", "gv地盤種別数値", "Tu", "G表層の増幅率", "p 調整係数",
    "q 調整係数", "Sas加速度応答スペクトル", "Sds変位応答", "Qnsせん断力応答", "Rad"};
constexpr const char* kTwoStoreyDeviceLabels[6] = {"Qj1(1階制震耐力)", "kj1(1階制震の剛性)", "hej1(1階制震減衰)",
                                                   "Qj2(2階制震耐力)", "kj2(2階制震の剛性)", "hej2(2階制震減衰)"};
constexpr const char* kBuildingDampingLabels[16] = {"1階Q1_120", "y1_120", "k1_120", "Q1_30", "y1_30", "W1",
                                                    "ΔW1", "heq1", "2階Q2_120", "y2_120", "k2_120", "Q2_30",
                                                    "y2_30", "W2", "ΔW2", "heq2"};
constexpr const char* kTwoStoreyLabels[33] = {
    "Q1+Qj1", "Q2+Qj2", "初期δ1", "初期δ2", "初期K1", "初期K2", "m1", "m2", "ω二乗", "y2/y1変形モード", "y1(m)",
    "y2(m)", "Mus有効質量(t)", "Δs代表変位", "Ks等価剛性", "Ts等価周期", "he1", "he2", "h 減衰定数",
    "Fh加速度低減率", "1階制震の減衰定数", "2階制震の減衰定数", "Hs代表高さ", "Sos工学的基盤スペクトル",
    "gv地盤種別数値", "Tu", "Gs表層の増幅率", "p 調整係数", "q 調整係数", "Sas加速度応答スペクトル", "Sds変位応答",
    "Qnsせん断力応答", "Rad"};

// The device grid: Qj, kj and hej of each storey in turn under one heading.
// Gives whether a value could not be formed.
bool FillDeviceGrid(TextGrid& grid, const char* const* labels, std::initializer_list<DeviceValues> storeys) {
    // The grid has a heading row plus three rows per storey: 4 rows for one storey and 7 for two.
    // Labels start at row 1.
    const int rows = 1 + 3 * static_cast<int>(storeys.size());
    grid = TextGrid(2, rows, 1, 1);
    grid.Cells(1, 0) = "耐力or減衰";
    PutLabels(grid, 1, labels, rows - 1);
    CellWriter out{grid};
    int row = 1;
    for (const DeviceValues& d : storeys) {
        out.Put(1, row++, "0.00", d.Qj);
        out.Put(1, row++, "0", d.kj);
        out.Put(1, row++, "0.00", d.hej);
    }
    // This is true when any Put met an undefined value.
    return out.undefined;
}

}  // namespace

// Devices of a type outside 1..6 are skipped and leave any false. With no devices, Qj stays 0 and
// hej keeps its default.
DeviceValues CalcDeviceValues(const Project& p, StoreyDir list, long double H) {
    const SkeletonTable& table = p.ElementSkeletonTable;
    // Rounding comes before use. Example: H = 2.9 gives D30 = 0.0967 → 0.10 and D120 = 0.0242 →
    // 0.02.
    const long double D30 = R(H / 30, "0.00"), D120 = R(H / 120, "0.00");
    // Per device type 1..6: its damping and the summed strength of its devices.
    std::array<long double, 7> hejOf{}, strengthOf{};
    DeviceValues v;
    for (const SegmentRecord& device : Used(p.DamperLists[list])) {
        const int t = device.kind;
        if (t < 1 || t > 6) continue;
        v.any = true;
        const int row = kDeviceRowBefore + t;
        const long double q120 = StrToFloat(table.Cells(2, row));
        const long double q30Text = StrToFloat(table.Cells(4, row));
        // The energy terms use the strength rounded to 0.00, but strengthOf sums the unrounded
        // table value.
        const long double q30 = R(q30Text, "0.00");
        const long double kj = R(Div(q120, D120), "0");
        v.kj = kj;
        const long double W = q30 * D30 / 2;
        const long double dW = kj > 0 ? (D30 - q30 / kj) * q30 : 0;
        // Devices of one type share one table row, so every device of that type gives the same
        // hej.
        hejOf[t] = W > 0 ? R(dW / W / kFourPi, "0.00") : 0;
        strengthOf[t] += q30Text;
    }
    long double weighted = 0;
    for (int t = 1; t <= 6; ++t) {
        v.Qj += strengthOf[t];
        weighted += strengthOf[t] * hejOf[t];
    }
    // hej is the strength-weighted mean. Example: type 1 with strength 4 and hej 0.10, and type 2
    // with strength 1 and hej 0.16, give Qj = 5 and hej = (0.4 + 0.16)/5 = 0.112.
    if (v.Qj > 0) v.hej = weighted / v.Qj;
    return v;
}

void CalcDampedResponse_OneStorey(Project& p, Direction dir) {
    if (p.StoreyCount != kOneStoreyHouse) return;
    LimitResults& L = p.Limit;
    const bool x = dir == DIR_X;
    const StoreyDir sd = StoreyDirOf(ST_1F, dir);
    // The building without devices: the strengths the last run without them kept.
    const bool curve = HasStoreyCurve(p, ST_1F, dir);
    // Index 3 of a storey curve is its strength at 1/30 rad. Qs is read even without a curve,
    // whereas the kept strengths fall to 0 in that case.
    const long double Qs = StoreyCurve(p, ST_1F, dir)[3];
    const long double Qb30 = curve ? p.Kept.StoreyQ30[sd] : 0;
    const long double Qb120 = curve ? p.Kept.StoreyQ120[sd] : 0;
    const long double weight = p.Score.PartWeightTable.Cells(16, 4);
    const long double H = StoreyHeight(p, ST_1F);
    const DeviceValues dev = CalcDeviceValues(p, sd, H);

    const bool devUndefined = FillDeviceGrid(L.DampedOneStoreyDevices[dir], kOneStoreyDeviceLabels, {dev});

    // The effective mass is the whole weight over gravity.
    const long double Mus = R(weight / kGravity, "0.000");
    const long double D = R(H / 30, "0.00"), D120 = R(H / 120, "0.00");
    // Ks is the secant stiffness at 1/30 from the strength without devices. Ts = 2π√(Mus/Ks) and
    // is 0 when Ks is 0.
    const long double Ks = D > 0 ? R(Qb30 / D, "0") : 0;
    const long double Ts = Ks > 0 ? kTwoPi * Root(Mus / Ks) : 0;
    const EnergyDamping b = StoreyEnergyDamping(Qb120, D120, Qb30, D);
    // The building's and devices' damping are mixed by strength. Example: Qs = 20 with heq = 0.08,
    // and Qj = 5 with hej = 0.112, give he = (1.6 + 0.56)/25 = 0.0864, and then h = 0.1364.
    const long double he = Div(Qs * b.heq + dev.Qj * dev.hej, Qs + dev.Qj);
    const long double h = CappedDamping(he);
    const Spectrum s = CalcDemandSpectrum(Ts, h, kOneStoreyPair, p.Items.soilClass, p.Items.zoneFactorZ);
    const long double Qns = R(Mus * s.Sas, "0.00");
    const long double Rad = RadOf(H, s.Sds);

    TextGrid& grid = L.DampedOneStoreyResponse[dir];
    grid = TextGrid(2, 22, 1, 0);
    PutLabels(grid, 0, kOneStoreyLabels, 22);
    CellWriter out{grid};
    // The order must match kOneStoreyLabels.
    const long double values[22] = {b.k120, Mus, D,    Qs + dev.Qj, Ks,    Ts,  b.W,   b.dW,  b.heq, he,  h,
                                    s.Fh,   s.Sos, s.gv, s.Tu,       s.Gs, s.p, s.q, s.Sas, s.Sds, Qns, Rad};
    // Rows 0 (K_120), 4 (Ks) and 21 (Rad) are whole numbers; the rest use two decimals.
    for (int r = 0; r < 22; ++r) out.Put(1, r, r == 0 || r == 4 || r == 21 ? "0" : "0.00", values[r]);

    // The score rests on the strength with devices over the shear response.
    const LimitScore score = ScoreOfRatio(Div(Qs + dev.Qj, Qns));
    ResponseScore& damped = L.DampedOneStoreyScore[dir];
    damped.Button.Caption = x ? "評点(X方向)" : "評点(Y方向)";
    damped.Score = score.score;
    damped.Verdict = score.verdict;
    damped.Colour = score.colour;
    // The score without devices does not stand beside the one with them.
    if (p.Damping == DampingMode::With) {
        ResponseScore& undamped = L.OneStoreyScore[dir];
        undamped.Score = undamped.Verdict = "";
        undamped.Colour = JudgementColour::White;
    }
    NoteUndefined(p, true, dir, devUndefined || out.undefined || IsUndefined(score.r));
}

void CalcDampedResponse_TwoStorey(Project& p, Direction dir) {
    if (p.StoreyCount != kTwoStoreyHouse) return;
    LimitResults& L = p.Limit;
    const bool x = dir == DIR_X;
    const long double H1 = StoreyHeight(p, ST_1F), H2 = StoreyHeight(p, ST_2F);
    const DeviceValues dev1 = CalcDeviceValues(p, StoreyDirOf(ST_1F, dir), H1);
    const DeviceValues dev2 = CalcDeviceValues(p, StoreyDirOf(ST_2F, dir), H2);
    const DriftValues Q1 = StoreyCurve(p, ST_1F, dir);
    const DriftValues Q2 = StoreyCurve(p, ST_2F, dir);
    const TwoStoreyKeptValuesType& kept = p.Kept.TwoStoreyKeptValues;
    const long double keptY2At30 = x ? kept.TwoStoreyY2At30_X : kept.TwoStoreyY2At30_Y;
    const long double keptY2At120 = x ? kept.TwoStoreyY2At120_X : kept.TwoStoreyY2At120_Y;
    const long double keptQ1At30 = x ? kept.TwoStoreyQ1At30_X : kept.TwoStoreyQ1At30_Y;
    const long double keptQ2At30 = x ? kept.TwoStoreyQ2At30_X : kept.TwoStoreyQ2At30_Y;

    const bool devUndefined = FillDeviceGrid(L.DampedTwoStoreyDevices[dir], kTwoStoreyDeviceLabels, {dev1, dev2});

    // The first storey takes its height over 120 and 30, the second the
    // displacements of the second mass the response without devices kept.
    const long double y1_120 = R(H1 / 120, "0.00"), y1_30 = R(H1 / 30, "0.00");
    // Only the 1/120 displacement of the second storey is rounded; the kept 1/30 value is used as
    // it stands.
    const long double y2_120 = R(keptY2At120, "0.00"), y2_30 = keptY2At30;
    // Index 1 of a storey curve holds its strength at 1/120 rad.
    const long double Q1_120 = R(Q1[1], "0.00"), Q1_30 = R(Q1[3], "0.00");
    const long double Q2_120 = R(Q2[1], "0.00"), Q2_30 = R(Q2[3], "0.00");
    const EnergyDamping b1 = StoreyEnergyDamping(Q1_120, y1_120, Q1_30, y1_30);
    const EnergyDamping b2 = StoreyEnergyDamping(Q2_120, y2_120, Q2_30, y2_30);
    TextGrid& bGrid = L.UndampedBuildingDamping[dir];
    bGrid = TextGrid(2, 16, 1, 0);
    PutLabels(bGrid, 0, kBuildingDampingLabels, 16);
    CellWriter bOut{bGrid};
    const char* const bPatterns[8] = {"0.00", "0.000", "0", "0.00", "0.000", "0.00", "0.00", "0.00"};
    const long double b1Values[8] = {Q1_120, y1_120, b1.k120, Q1_30, y1_30, b1.W, b1.dW, b1.heq};
    const long double b2Values[8] = {Q2_120, y2_120, b2.k120, Q2_30, y2_30, b2.W, b2.dW, b2.heq};
    PutColumn(bOut, 0, b1Values, bPatterns, 8);
    PutColumn(bOut, 8, b2Values, bPatterns, 8);

    const long double m1 = R(p.Score.PartWeightTable.Cells(25, 4) / kGravity, "0.00");
    const long double m2 = R(p.Score.PartWeightTable.Cells(7, 4) / kGravity, "0.00");
    // These are rounded to 0.000, while the energy displacements y1_120 and y1_30 are rounded to
    // 0.00.
    const long double d1 = R(H1 / 30, "0.000"), d2 = R(H2 / 30, "0.000");
    const long double K1 = R(d1 > 0 ? Q1[3] / d1 : 0, "0");
    const long double K2 = R(d2 > 0 ? Q2[3] / d2 : 0, "0");
    // Each storey acts in series with its devices; without devices it keeps
    // its own stiffness.
    const long double Kp1 = dev1.any ? Div(K1 * dev1.kj, K1 + dev1.kj) : K1;
    const long double Kp2 = dev2.any ? Div(K2 * dev2.kj, K2 + dev2.kj) : K2;
    const long double h = CappedDamping(
        Div(Q1[3] * b1.heq + Q2[3] * b2.heq + dev1.hej * dev1.Qj + dev2.hej * dev2.Qj,
            Q1[3] + Q2[3] + dev1.Qj + dev2.Qj));
    // omega2 stays undefined unless both masses are positive, and ratio and the terms after it
    // follow from that.
    long double omega2 = Undefined();
    if (m1 > 0 && m2 > 0) {
        // These are the roots of m1·m2·ω⁴ − B·ω² + Kp1·Kp2 = 0 for two masses joined by shear
        // springs. The smaller root gives the first mode.
        const long double B = Kp2 * m1 + (Kp1 + Kp2) * m2;
        const long double root = Root(B * B - Kp1 * 4 * Kp2 * m1 * m2);
        const long double low = (B - root) / (m1 * 2 * m2);
        const long double high = (root + B) / (m1 * 2 * m2);
        omega2 = high <= low ? high : low;
    }
    // From the first mass's equation, y2/y1 = (Kp1 + Kp2 − m1·ω²)/Kp2.
    const long double ratio = R(Div(m1 * omega2 - (Kp1 + Kp2), -Kp2), "0.00");
    const long double y1 = R(H1 / 30, "0.000");
    const long double y2 = R(ratio * y1, "0.000");
    // S and inertia reduce the two masses to one: Mus = S²/inertia, Ds = inertia/S, and Hs is the
    // height weighted by m·y.
    const long double S = m2 * y2 + m1 * y1;
    const long double inertia = y1 * y1 * m1 + y2 * y2 * m2;
    const long double Mus = R(Div(S * S, inertia), "0.00");
    const long double Ds = R(Div(inertia, S), "0.00");
    // The equivalent stiffness uses only the first storey's 1/30 strength over the representative
    // displacement.
    const long double Ks = R(Div(Q1[3], Ds), "0");
    const long double Ts = kTwoPi * Root(Div(Mus, Ks));
    const long double Hs = Div(m2 * y2 * (H1 + H2) + m1 * y1 * H1, S);
    const Spectrum s = CalcDemandSpectrum(Ts, h, kTwoStoreyPair, p.Items.soilClass, p.Items.zoneFactorZ);
    const long double Qns = R(Mus * s.Sas, "0.00");
    const long double Rad = RadOf(Hs, s.Sds);

    TextGrid& grid = L.DampedTwoStoreyResponse[dir];
    // Row 0 holds the heading, and values fill rows 1..33.
    grid = TextGrid(2, 34, 1, 1);
    grid.Cells(0, 0) = "変形角";
    grid.Cells(1, 0) = kDriftLabels[3];
    PutLabels(grid, 1, kTwoStoreyLabels, 33);
    CellWriter out{grid};
    const long double values[33] = {Q1[3] + dev1.Qj, Q2[3] + dev2.Qj, d1,    d2,       Kp1,      Kp2,   m1,
                                    m2,              omega2,          ratio, y1,       y2,       Mus,   Ds,
                                    Ks,              Ts,              b1.heq, b2.heq,  h,        s.Fh,  dev1.hej,
                                    dev2.hej,        Hs,              s.Sos, s.gv,     s.Tu,     s.Gs,  s.p,
                                    s.q,             s.Sas,           s.Sds, Qns,      Rad};
    for (int r = 1; r <= 33; ++r) {
        // Rows 5 and 6 (Kp1, Kp2), 15 (Ks) and 33 (Rad) are whole numbers. Rows 3 and 4 (d1, d2)
        // and 11 and 12 (y1, y2) take three decimals.
        const bool whole = r == 5 || r == 6 || r == 15 || r == 33;
        const bool fine = r == 3 || r == 4 || r == 11 || r == 12;
        out.Put(1, r, whole ? "0" : fine ? "0.000" : "0.00", values[r - 1]);
    }

    // The storeys are judged with the strengths the run kept at 1/30 rad.
    const bool checkDefined = CalcStoreyScores_TwoStorey(
        L.DampedTwoStoreyChecks[dir],
        {m1, m2, Mus, s.Sos, s.Gs, s.Fh, s.p, s.q, keptQ1At30, keptQ2At30, p.Items.zoneFactorZ, BuildingHeight(p)});
    // The result is undefined if any of the three grids or the storey check met an undefined
    // value.
    NoteUndefined(p, false, dir, devUndefined || bOut.undefined || out.undefined || !checkDefined);
}
