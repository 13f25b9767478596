/*
 * Computes into project.Score the stiffness ratio with its Fs factors, the possessed strengths,
 * the Fe factors and the two score tables, rebuilding each display grid it owns. Most values are
 * rounded by formatting and reading back, so the number kept equals its cell's text. A FloorLoad
 * CalcScoreTable multiplies PossessedStrength by Fs and Fe in place. CalcStoreyStrengths must
 * reset it first, and an Art88 call after it uses the reduced values.
 */
#include "score/score_tables.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/numbers.h"
#include "score/line_totals.h"
#include "score/reduction_factors.h"
#include "score/score_common.h"

namespace {

// R2 and R0 round to two and to zero decimals through the text FormatChecked writes, so a value
// that is not finite throws.
long double R2(long double v) { return RoundText(v, "0.00"); }
long double R0(long double v) { return RoundText(v, "0"); }

long double TotalOf(const LineTable& table, Direction dir) {
    return table[dir == DIR_X ? kLineTotalX : kLineTotalY];
}
long double StrengthTotal(const ScoreResults& f, StoreyDir sd) { return TotalOf(f.LineStrength[sd], DirectionOf(sd)); }
long double StiffnessTotal(const ScoreResults& f, StoreyDir sd) {
    return TotalOf(f.LineStiffness[sd], DirectionOf(sd));
}

// Writes a value into its cell and takes back what the cell shows.
long double WriteBack(TextGrid& grid, int col, int row, long double value) {
    // Two decimals; a value that is not finite throws before the cell is touched.
    grid.Cells(col, row) = FormatChecked("0.00", value);
    return StrToFloat(grid.Cells(col, row));
}

void Titles(TextGrid& grid, std::initializer_list<const char*> titles) {
    int row = 0;
    for (const char* t : titles) grid.Cells(0, row++) = t;
}

}  // namespace

void CalcStiffnessRatioFs(Project& p) {
    ScoreResults& f = p.Score;
    TextGrid& g = f.StiffnessRatioGrid = TextGrid(5, 9, 1, 2);
    Titles(g, {"方向", "階", "必要耐力", "剛性", "層間変形角", "rs", "rsの1～2F平均", "剛性率(Rs=rs/rs平均)",
               "剛性率低減係数"});
    g.Cells(1, 0) = "X方向";
    g.Cells(3, 0) = "Y方向";
    for (int c = 1; c <= 4; ++c) g.Cells(c, 1) = c % 2 ? "1F" : "2F";
    // Both tables are zeroed first, so a storey count that IsStoreyCount rejects leaves only
    // titles and zeros, with no values from an earlier run.
    f.StiffnessRatioValues.Fill(0);
    f.FsFactor.Fill(0);
    if (!IsStoreyCount(p.StoreyCount)) return;
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    const std::vector<StoreyNo> storeys = two ? std::vector{ST_2F, ST_1F} : std::vector{ST_1F};
    for (Direction dir : {DIR_X, DIR_Y}) {
        // Value slots: rs 0..3 and Rs 6..9 in the order 2F X, 1F X, 2F Y, 1F Y; the mean at 4 + dir.
        auto slot = [dir](StoreyNo st) { return 2 * int(dir) + (st == ST_1F ? 1 : 0); };
        long double& mean = f.StiffnessRatioValues[4 + dir];
        long double rsSum = 0;
        for (StoreyNo st : storeys) {
            const long double qr = f.RequiredStrengthByFloorLoad[st];
            long double& rs = f.StiffnessRatioValues[slot(st)];
            // rs is the stiffness total over the required strength, to whole units: 1500 / 12.5 =
            // 120. A required strength of 0 or below gives 0 instead of a division.
            rs = R0(qr > 0 ? StiffnessTotal(f, StoreyDirOf(st, dir)) / qr : 0);
            rsSum += rs;
        }
        // One storey is its own mean.
        mean = R0((two ? rsSum : rsSum + rsSum) / 2);
        for (StoreyNo st : {ST_1F, ST_2F}) {
            if (st == ST_2F && !two) continue;
            long double& rsRatio = f.StiffnessRatioValues[6 + slot(st)];
            // With a mean of 0 the ratio keeps the 0 from the fill above. Otherwise 120 / 100
            // gives Rs 1.20 before FsOf turns it into Fs.
            if (mean > 0) rsRatio = R2(f.StiffnessRatioValues[slot(st)] / mean);
            f.FsFactor[StoreyDirOf(st, dir)] = R2(FsOf(rsRatio, two));
        }
        for (StoreyNo st : storeys) {
            const StoreyDir sd = StoreyDirOf(st, dir);
            const int col = 1 + (st == ST_2F ? 1 : 0) + 2 * int(dir);
            const long double rs = f.StiffnessRatioValues[slot(st)];
            g.Cells(col, 2) = FormatFloat("0.00", f.RequiredStrengthByFloorLoad[st]);
            g.Cells(col, 3) = FormatFloat("0", StiffnessTotal(f, sd));
            if (rs > 0) g.Cells(col, 4) = "1/" + FormatFloat("0", rs);
            g.Cells(col, 5) = FormatFloat("0", rs);
            g.Cells(col, 6) = FormatFloat("0", mean);
            g.Cells(col, 7) = two ? FormatFloat("0.00", f.StiffnessRatioValues[6 + slot(st)]) : "1.00";
            g.Cells(col, 8) = FormatFloat("0.00", f.FsFactor[sd]);
        }
    }
}

void CalcStoreyStrengths(Project& p) {
    ScoreResults& f = p.Score;
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y})
        f.PossessedStrength[sd] =
            StoreyOf(sd) == ST_1F || p.StoreyCount == kTwoStoreyHouse ? R2(StrengthTotal(f, sd)) : 0;
}

void CalcFeTable(Project& p) {
    ScoreResults& f = p.Score;
    TextGrid& g = f.FeTableGrid = TextGrid(6, 13, 1, 1);
    Titles(g, {"平均床倍率"});
    const std::array<const char*, 5> eccTitles = {"偏心率0.15未満", "0.15以上0.3未満", "0.3以上0.45未満",
                                                   "0.45以上0.6未満", "偏心率0.6以上"};
    for (int c = 1; c <= 5; ++c) g.Cells(c, 0) = eccTitles[c - 1];
    const std::array<const char*, 3> floorTitles = {"1.0以上", "0.5以上1．0未満", "0.5未満"};
    struct Block {
        StoreyDir sd;
        int firstRow;
    };
    for (const Block b : {Block{SD_2F_X, 1}, Block{SD_1F_X, 4}, Block{SD_2F_Y, 7}, Block{SD_1F_Y, 10}}) {
        for (int k = 0; k < 3; ++k) g.Cells(0, b.firstRow + k) = floorTitles[k];
        // A one-storey house has no second storey to reduce.
        f.FeFactor[b.sd] = 1.0L;
        // Only a one-storey count skips, and the skipped block keeps Fe 1.0 while its three rows
        // show only titles.
        if (StoreyOf(b.sd) == ST_2F && p.StoreyCount == kOneStoreyHouse) continue;
        const long double re = f.EccentricityRatio[b.sd];
        const int floorClass = FloorClassOf(f.AverageFloorMagnification[StoreyOf(b.sd)]);
        f.FeFactor[b.sd] = FeOf(floorClass, re);
        // Only the one cell at the eccentricity-class column and the floor-class row gets a value;
        // the rest of the block stays empty.
        g.Cells(EccentricityClassOf(re), b.firstRow + floorClass) = FormatChecked("0.00", f.FeFactor[b.sd]);
    }
}

void CalcScoreTable(Project& p, ScoreMethod method) {
    ScoreResults& f = p.Score;
    TextGrid& g = (method == ScoreMethod::FloorLoad ? f.FloorLoadScoreGrid : f.Art88ScoreGrid) = TextGrid(5, 9, 1, 2);
    Titles(g, {"方向", "階", "必要耐力(kN)", "耐力", "剛性率低減(Fs)", "偏心率・床仕様低減(Fe)", "保有する耐力(kN)",
               "評点(保耐/必耐)", "上部構造評点"});
    const bool two = p.StoreyCount == kTwoStoreyHouse;
    f.StoreyDirScore.Fill(0);
    // Qi of the Art. 88 table: storey row 1 is the second storey, row 2 the first.
    auto required = [&f, method](StoreyNo st) {
        return method == ScoreMethod::FloorLoad ? f.RequiredStrengthByFloorLoad[st]
                                                : f.Art88Values.Cells(10, st == ST_1F ? 2 : 1);
    };
    struct Column {
        StoreyDir sd;
        int col;
    };
    const std::vector<Column> columns = two ? std::vector<Column>{{SD_1F_X, 1}, {SD_1F_Y, 3}, {SD_2F_X, 2}, {SD_2F_Y, 4}}
                                            : std::vector<Column>{{SD_1F_X, 1}, {SD_1F_Y, 2}};
    for (const Column& c : columns) {
        const StoreyNo st = StoreyOf(c.sd);
        g.Cells(c.col, 0) = DirectionOf(c.sd) == DIR_X ? "X方向" : "Y方向";
        g.Cells(c.col, 1) = st == ST_1F ? "1階" : "2階";
        // A required strength of 0 would score any house 0.00 and a negative one
        // would score it below 0: neither is a result.
        const std::string storey = st == ST_1F ? "1階" : "2階";
        // Positive throws for a required strength that is 0, negative or not finite, naming the
        // storey (e.g. "1階の必要耐力 0"). The run stops at the first such column, and 1F X comes first.
        g.Cells(c.col, 2) = FormatChecked("0.00", Positive(required(st), storey + "の必要耐力"));
        g.Cells(c.col, 3) = FormatChecked("0.00", StrengthTotal(f, c.sd));
        // Fs and Fe are replaced by their two-decimal cell values, so the reduction below
        // multiplies exactly what the grid shows.
        if (two)
            f.FsFactor[c.sd] = WriteBack(g, c.col, 4, f.FsFactor[c.sd]);
        else
            g.Cells(c.col, 4) = "1.0";
        f.FeFactor[c.sd] = WriteBack(g, c.col, 5, f.FeFactor[c.sd]);
    }
    // This loop starts only after the first loop has checked every column's required strength, so
    // each division below has a divisor above 0.
    for (const Column& c : columns) {
        long double& qu = f.PossessedStrength[c.sd];
        // Floor load: 20.00 × 0.90 = 18.00, then × 0.85 = 15.30. Art. 88 only rounds qu again,
        // taking it as it stands.
        qu = R2(method == ScoreMethod::FloorLoad ? (qu * f.FsFactor[c.sd]) * f.FeFactor[c.sd] : qu);
        g.Cells(c.col, 6) = FormatFloat("0.00", qu);
        // The ratio is rounded to hundredths; flooring that decimal value to
        // hundredths keeps it, so the score is the ratio as its cell shows it.
        f.StoreyDirScore[c.sd] = WriteBack(g, c.col, 7, qu / required(StoreyOf(c.sd)));
    }
    // Two storeys take the lower storey score per direction, and one storey takes its first-storey
    // score. [2] is the lower direction: 1.22 and 1.05 give 1.05.
    const auto lower = [&f, two](StoreyDir a, StoreyDir b) { return two ? std::min(f.StoreyDirScore[a], f.StoreyDirScore[b]) : f.StoreyDirScore[a]; };
    f.SuperstructureScore[0] = lower(SD_1F_X, SD_2F_X);
    f.SuperstructureScore[1] = lower(SD_1F_Y, SD_2F_Y);
    f.SuperstructureScore[2] = std::min(f.SuperstructureScore[0], f.SuperstructureScore[1]);
    f.ScoreText = FormatFloat("0.00", f.SuperstructureScore[2]);
    // Row 8, column 4 for two storeys or column 2 otherwise; this is the cell ScoreCellColour
    // reads for one and two storeys.
    g.Cells(two ? 4 : 2, 8) = f.ScoreText;
}
