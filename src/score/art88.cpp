/*
 * Computes, per storey, the self weights of the building parts, the period and the Rt factor, and
 * the seismic shear Qi. Each result is kept in the project's score tables and laid out in a
 * display grid. CalcSeismicForce_Art88 reads the storey totals written by CalcSelfWeights_Art88
 * and the T value and RtFactor written by CalcPeriodRt, so both must run first. A non-positive
 * weight or period throws ScoreInputError.
 */
#include "score/art88.h"

#include <cmath>
#include <vector>

#include "model/project_data.h"
#include "platform/numbers.h"
#include "platform/text_grid.h"
#include "score/part_weights.h"
#include "score/score_common.h"

namespace {

// Columns of PartWeightTable; the rows are part numbers starting at 1.
enum WeightRow { UnitWeight = 1, PartArea = 2, SelfWeight = 3, StoreyWeight = 4 };
// Parts 1 to 7 sum to the 2F weight, and the parts after them sum to the 1F weight.
constexpr int kLast2FPart = 7;

}  // namespace

void CalcSelfWeights_Art88(Project& p, TextGrid& grid) {
    // Other storey counts return at once, leaving the table and the grid untouched.
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    if (!two && p.StoreyCount != kOneStoreyHouse) return;
    // Wall areas grow with the storey heights: a storey without height would
    // weigh too little and score too high.
    const SelectedHeights heights = HeightsOf(p);
    Positive(heights.storey1F, "1階階高");
    if (two) Positive(heights.storey2F, "2階階高");
    auto& t = p.Score.PartWeightTable;
    // Cells of the other storey count never stay from an earlier run.
    t.Fill(0);
    const int lastPart = two ? kWeightPartCount : 16;
    for (int part = 1; part <= lastPart; ++part) {
        t.Cells(part, UnitWeight) = p.Score.PartUnitWeights[part];
        t.Cells(part, PartArea) = p.Score.PartAreas[part];
        const long double weight = t.Cells(part, UnitWeight) * t.Cells(part, PartArea);
        // For a two-storey house each product is rounded to three decimals, for example 2.1 ×
        // 1.234 = 2.5914 gives 2.591.
        t.Cells(part, SelfWeight) = two ? RoundText(weight, "0.000") : Finite(weight);
    }
    if (two) {
        long double w2 = 0, w1 = 0;
        for (int part = 1; part <= kLast2FPart; ++part) w2 += t.Cells(part, SelfWeight);
        for (int part = kLast2FPart + 1; part <= kWeightPartCount; ++part) w1 += t.Cells(part, SelfWeight);
        // The negated comparison also catches NaN, for which `w2 > 0` is false.
        if (!(w2 > 0) || !(w2 + w1 > 0)) throw ScoreInputError();
        // Each total sits on the row of its storey's last part; CalcSeismicForce_Art88 reads rows
        // 7 and 25.
        t.Cells(kLast2FPart, StoreyWeight) = w2;
        t.Cells(kWeightPartCount, StoreyWeight) = w1;
    } else {
        // Live loads never count for a one-storey house.
        long double w = 0;
        for (int part = 1; part <= 16; ++part) w += t.Cells(part, SelfWeight);
        if (!(w > 0)) throw ScoreInputError();
        t.Cells(16, StoreyWeight) = w;
    }

    // Parts with no weight get no grid row, so grid row numbers differ from part numbers.
    std::vector<int> parts;  // parts with weight, one grid row each
    for (int part = 1; part <= lastPart; ++part)
        if (t.Cells(part, SelfWeight) > 0) parts.push_back(part);
    const int n = static_cast<int>(parts.size());
    LayOut(grid, 5, n + 1, 0, 1);
    EmptyCells(grid, 1, 4, 1, n);
    const char* const header[] = {"　部位", "単位自重", "面積(㎡)", "部位自重", "　計 (Wi)"};
    for (int c = 0; c < 5; ++c) grid.Cells(c, 0) = header[c];
    int last2FRow = 0;
    for (int r = 1; r <= n; ++r) {
        const int part = parts[r - 1];
        grid.Cells(0, r) = WeightPartLabel(part);
        grid.Cells(1, r) = FormatFloat("0.00", t.Cells(part, UnitWeight));
        grid.Cells(2, r) = FormatFloat("0.00", t.Cells(part, PartArea));
        grid.Cells(3, r) = FormatFloat("0.000", t.Cells(part, SelfWeight));
        const std::string total = FormatFloat("0.000", t.Cells(part, StoreyWeight));
        // Rows that close no storey hold a zero total and show blank.
        grid.Cells(4, r) = total == "0.000" ? "" : total;
        if (part <= kLast2FPart) last2FRow = r;
    }
    if (two) {
        // Each storey's total closes its own rows, also when its last part has
        // no weight.
        if (parts.back() != kWeightPartCount)
            grid.Cells(4, n) = FormatFloat("0.000", t.Cells(kWeightPartCount, StoreyWeight));
        if (last2FRow >= 1 && parts[last2FRow - 1] != kLast2FPart)
            grid.Cells(4, last2FRow) = FormatFloat("0.000", t.Cells(kLast2FPart, StoreyWeight));
    } else {
        // n is at least 1 here, because w > 0 means some part has weight.
        grid.Cells(4, n) = FormatFloat("0.000", t.Cells(16, StoreyWeight));
    }
}

void CalcPeriodRt(Project& p, TextGrid& grid) {
    auto& rt = p.Score.RtValues;
    // Zeroed before any throw, so a failed run leaves no earlier Rt behind.
    rt.Fill(0);
    p.Score.RtFactor = 0;
    LayOut(grid, 4, 2, 0, 1);
    EmptyCells(grid, 1, 3, 1, 1);
    const char* const header[] = {"　h", "　T", "　Tc", "　Rt"};
    for (int c = 0; c < 4; ++c) grid.Cells(c, 0) = header[c];

    const SelectedHeights heights = HeightsOf(p);
    // For example, a maximum height of 8 and an eave height of 6 give h 7 and T 0.21.
    const long double h = (heights.maxHeight + heights.eaveHeight) / 2.0L;
    const long double t = RoundText(0.03L * h, "0.000");
    // Without a building height there is no period and no seismic force.
    if (!(t > 0)) throw ScoreInputError();
    long double tc = 0;
    // Any other soil class leaves Tc at 0, which yields Rt 0 through the last branch.
    switch (p.Items.soilClass) {
        case 1: tc = 0.4L; break;
        case 2: tc = 0.6L; break;
        case 3: tc = 0.8L; break;
    }
    long double rtFactor = 1.6L * tc / t;  // T >= 2Tc
    // With Tc 0.6: T 0.21 gives Rt 1, and T 0.9 gives d 0.5 and Rt 0.95. With Tc 0.4 and T 1.0, T
    // ≥ 0.8, so Rt is 0.64.
    if (t < tc) {
        rtFactor = 1.0L;
    } else if (t < 2.0L * tc) {
        const long double d = t / tc - 1.0L;
        rtFactor = 1.0L - 0.2L * (d * d);
    }
    // The unrounded factor is kept for the shear; only the table shows it rounded to 0.00.
    p.Score.RtFactor = rtFactor;
    rt.Cells(1, 1) = h;
    rt.Cells(2, 1) = t;
    rt.Cells(3, 1) = tc;
    rt.Cells(4, 1) = RoundText(rtFactor, "0.00");
    for (int i = 1; i <= 4; ++i) grid.Cells(i - 1, 1) = FormatChecked("0.00", rt.Cells(i, 1));
}

void CalcSeismicForce_Art88(Project& p, TextGrid& grid) {
    const auto& rt = p.Score.RtValues;
    auto& v = p.Score.Art88Values;
    v.Fill(0);
    v.Cells(1, 1) = 2.0L;
    v.Cells(1, 2) = 1.0L;
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    const long double z = p.Items.zoneFactorZ, cg = p.Items.groundFactorCg, rtFactor = p.Score.RtFactor;
    // Columns 5 to 10 of storey j from its ΣWi and αi (T only for the 2F).
    auto shear = [&](int j, long double ai) {
        v.Cells(5, j) = ai;
        v.Cells(6, j) = z;
        v.Cells(7, j) = rtFactor;
        // 0.2Ci = 0.2·Ai·Z·Rt, and Qi = ΣWi·0.2Ci·Cg. For example, Ai, Z and Rt of 1 give 0.2, and
        // with a ΣWi of 100 and a Cg of 1, Qi is 20.
        v.Cells(8, j) = RoundText(0.2L * ai * z * rtFactor, "0.000");
        v.Cells(9, j) = cg;
        v.Cells(10, j) = RoundText(v.Cells(3, j) * v.Cells(8, j) * cg, "0.000");
    };
    if (two) {
        const long double w2 = p.Score.PartWeightTable.Cells(7, StoreyWeight), w1 = p.Score.PartWeightTable.Cells(25, StoreyWeight);
        v.Cells(2, 1) = w2;
        v.Cells(2, 2) = w1;
        v.Cells(3, 1) = w2;
        v.Cells(3, 2) = w2 + w1;
        if (!(v.Cells(3, 1) > 0) || !(v.Cells(3, 2) > 0)) throw ScoreInputError();
        // α2 = W2 / (W2 + W1), for example 40 / 100 = 0.40.
        v.Cells(4, 1) = RoundText(v.Cells(3, 1) / v.Cells(3, 2), "0.00");
        v.Cells(4, 2) = 1.0L;
        const long double t = rt.Cells(2, 1);
        const long double a2 = v.Cells(4, 1);
        // With α 0.4 and T 0.21: (1.5811 − 0.4) × 0.42 / 1.63 = 0.304, so Ai is 1.304. The ground
        // storey's Ai is always 1.
        shear(1, RoundText(1.0L + (1.0L / std::sqrt(a2) - a2) * (2.0L * t) / (1.0L + 3.0L * t), "0.000"));
        shear(2, 1.0L);
    } else if (p.StoreyCount == kOneStoreyHouse) {
        const long double w = p.Score.PartWeightTable.Cells(16, StoreyWeight);
        if (!(w > 0)) throw ScoreInputError();
        v.Cells(2, 2) = w;
        v.Cells(3, 2) = w;
        v.Cells(4, 2) = 1.0L;
        shear(2, 1.0L);
    }

    LayOut(grid, 10, 3, 0, 1);
    EmptyCells(grid, 1, 9, 1, 2);
    grid.Cells(0, 1) = "　2";
    grid.Cells(0, 2) = "　1";
    if (two || p.StoreyCount == kOneStoreyHouse)
        for (int j = two ? 1 : 2; j <= 2; ++j)
            for (int c = 1; c <= 9; ++c) grid.Cells(c, j) = FormatChecked("0.000", v.Cells(c + 1, j));
    const char* const header2[] = {"　階", "　Wi (kN)", " ΣWi", "　αi", "　Ai ",
                                   "　Z",  "　Rt",      " 0.2Ci", "Cg(地盤)", " Qi (kN)"};
    const char* const header1[] = {"　階", "　Wi (kN)", "　ΣWi (kN)", "　αi", "　Ai ",
                                   "　Z",  "　Rt",      "　0.2Ci",    "　Cg(地盤)", "　Qi (kN)"};
    for (int c = 0; c < 10; ++c) grid.Cells(c, 0) = two ? header2[c] : header1[c];
}
