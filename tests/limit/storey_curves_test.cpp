// Storey load-deformation curves: the torsion factor of each frame line, the
// corrected strengths, the storey sum, the grid and the kept strengths.
#include "limit/storey_curves.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/project_data.h"
#include "limit/limit_numbers.h"
#include "platform/numbers.h"
#include "score/line_totals.h"

namespace {

using Texts = std::vector<std::string>;

// Fixture for a two-storey project without damping devices and a 910 mm grid; the Line and Torsion
// helpers fill only what CalcStoreyLoadDeformation reads.
struct CurveProject {
    std::unique_ptr<Project> p = std::make_unique<Project>();

    CurveProject() {
        p->StoreyCount = 2;
        p->Damping = DampingMode::Without;
        p->Items.gridModule = 910;
        // Every frame element cell of both storeys and directions starts as "-1", so cells that
        // Line does not write keep that text.
        for (int sd = SD_1F_X; sd <= SD_2F_Y; ++sd) p->Limit.FrameElementRows[sd].Fill("-1");
        // Each element counter starts at 1, so the first Line call writes row 1 and row 0 stays
        // untouched.
        for (StoreyNo st : {ST_1F, ST_2F})
            for (Direction dir : {DIR_X, DIR_Y})
                p->Limit.SkeletonRowCounts[st][SkeletonCountIndex(dir, kElementCounter)] = 1;
    }
    // A frame line's last element row with its line strengths.
    void Line(StoreyNo storey, Direction dir, const char* line, Texts strengths) {
        // The counter is both the row the next line goes to and the running row count; it is
        // raised only after the row is written.
        int& counter = p->Limit.SkeletonRowCounts[storey][SkeletonCountIndex(dir, kElementCounter)];
        FrameElementTable& t = p->Limit.FrameElementRows[StoreyDirOf(storey, dir)];
        t.Cells(1, counter) = line;
        // Strengths go to columns 12 to 16, one per deformation angle, so each call needs at least
        // five texts.
        for (int d = 0; d < 5; ++d) t.Cells(12 + d, counter) = strengths[d];
        ++counter;
    }
    // K = 1200 in X, ey = 0.50 m, Ys = 2.00 m; torsional rigidity Kr.
    void Torsion(StoreyNo storey, long double Kr) {
        // Kr is split 3/4 into the X line total and 1/4 into the Y line total, and the two parts
        // add up to Kr.
        ScoreResults& f = p->Score;
        f.LineStiffness[StoreyDirOf(storey, DIR_X)][kLineTotalX] = 1200;
        f.EccentricDistance[storey] = {0, 0.50L};
        f.RigidityCentre[storey] = {0, 2.00L};
        f.TorsionLineValues[storey].XLineTorsion[kLineTotalX] = Kr * 3 / 4;
        f.TorsionLineValues[storey].YLineTorsion[kLineTotalY] = Kr / 4;
    }
    Texts GridRowTexts(const TextGrid& g, int row) const {
        Texts out;
        for (int c = 0; c < g.ColCount(); ++c) out.push_back(g.Cells(c, row));
        return out;
    }
};

// First point: 2 + 1 x (0.005 - 0.005 / 1.2) / 0.003 = 2.28; each later point moves towards the
// point after it in the same way.
TEST(TorsionCorrection, MovesAlongTheSegmentTowardsTheNextPoint) {
    const auto q = TorsionCorrected({2.00L, 3.00L, 4.00L, 4.50L, 4.20L}, 3.90L, 1.20L);
    const Texts expected = {"2.28", "3.17", "4.10", "4.46", "4.16"};
    for (int d = 0; d < 5; ++d) EXPECT_EQ(FormatFloat("0.00", q[d]), expected[d]) << d;
}

TEST(StoreyLoadDeformation, CorrectsEachLineAndSumsTheStorey) {
    CurveProject s;
    s.Torsion(ST_1F, 4000);
    // At 3 modules of 0.91 m: alpha = 1 + 1200 x 0.5 x 0.73 / 4000 = 1.1095.
    s.Line(ST_1F, DIR_X, "3.00", {"2.00", "3.00", "4.00", "4.50", "4.20"});
    s.Line(ST_1F, DIR_X, "0.00", {"0", "1.00", "1.00", "1.00", "1.00"});  // no strength at 1/200
    s.Line(ST_1F, DIR_X, "2.00", {"1.00", "1.00", "1.00", "1.00", "1.00"});
    // Only storey 1 is calculated, so storey 2's grid and kept values stay as the fixture left
    // them.
    CalcStoreyLoadDeformation(*s.p, ST_1F);
    const CurveTable& lines = s.p->Limit.FrameLineRows[SD_1F_X];
    // Column 2 of each frame line row holds alpha: 1.1095 is shown rounded to "1.11".
    EXPECT_EQ(lines.Cells(2, 1), "1.11");
    EXPECT_EQ(lines.Cells(8, 1), "3.90");
    // At 1.82 m: alpha = 1 + 600 x -0.18 / 4000 = 0.973.
    EXPECT_EQ(lines.Cells(2, 2), "0.97");
    const TextGrid& g = s.p->Limit.LoadDeformationCurves[ST_1F];
    ASSERT_EQ(g.ColCount(), 13);
    // The line with no strength at 1/200 gets no grid row, so rows 1 and 2 hold the 3.00 and 2.00
    // lines.
    ASSERT_EQ(g.RowCount(), 2 + 0 + 2);
    // 2 + 1 x (0.005 - 0.005 / 1.11) / 0.003 = 2.1652; the flat line keeps 1.00 ...
    EXPECT_EQ(s.GridRowTexts(g, 1), (Texts{"X", "Y3.00", "1.11", "2.17", "3.10", "4.06", "4.48", "4.17", "", "",
                                           "", "", ""}));
    // ... and with the sixth point 1.00 every corrected value stays 1.00.
    EXPECT_EQ(s.GridRowTexts(g, 2), (Texts{"X", "Y2.00", "0.97", "1.00", "1.00", "1.00", "1.00", "1.00", "3.17",
                                           "4.10", "5.06", "5.48", "5.17"}));
    // The kept strengths are the storey sums in the last line row: 4.10 is the sum at 1/120 (2.17
    // + 1.00 = 3.17 at 1/200, then 3.10 + 1.00 = 4.10), and 5.48 is the sum at 1/30.
    EXPECT_EQ(Shown("0.00", s.p->Kept.StoreyQ120[SD_1F_X]), "4.10");
    EXPECT_EQ(Shown("0.00", s.p->Kept.StoreyQ30[SD_1F_X]), "5.48");
    // The storey curve is the same sum; its fifth point is the 5.17 at 1/15.
    const auto curve = StoreyCurve(*s.p, ST_1F, DIR_X);
    EXPECT_EQ(FormatFloat("0.00", curve[4]), "5.17");
    // The direction without lines reads a zero curve and keeps nothing.
    EXPECT_EQ(StoreyCurve(*s.p, ST_1F, DIR_Y)[1], 0);
    EXPECT_EQ(s.p->Kept.StoreyQ30[SD_1F_Y], 0);
}

TEST(StoreyLoadDeformation, WithoutTorsionalRigidityCorrectsNothing) {
    CurveProject s;
    // With Kr = 0, alpha is shown as "1.00" and the five strengths are copied unchanged into both
    // the line and the sum columns.
    s.Torsion(ST_2F, 0);
    s.Line(ST_2F, DIR_Y, "4.00", {"2.00", "3.00", "4.00", "4.50", "4.20"});
    CalcStoreyLoadDeformation(*s.p, ST_2F);
    const TextGrid& g = s.p->Limit.LoadDeformationCurves[ST_2F];
    EXPECT_EQ(s.GridRowTexts(g, 1), (Texts{"Y", "X4.00", "1.00", "2.00", "3.00", "4.00", "4.50", "4.20", "2.00",
                                           "3.00", "4.00", "4.50", "4.20"}));
}

TEST(StoreyLoadDeformation, AFactorOfZeroLeavesTheStoreyUndefined) {
    CurveProject s;
    // On axis 0: alpha = 1 + 1200 x 0.5 x (0 - 2.00) / 1200 = 0; on axis 1 0.455.
    s.Torsion(ST_1F, 1200);
    s.Line(ST_1F, DIR_X, "1.00", {"1.00", "1.00", "1.00", "1.00", "1.00"});
    s.Line(ST_1F, DIR_X, "0.00", {"1.00", "1.00", "1.00", "1.00", "1.00"});
    // This non-zero kept value shows that an undefined storey overwrites it rather than leaving
    // it.
    s.p->Kept.StoreyQ30[SD_1F_X] = 7;
    CalcStoreyLoadDeformation(*s.p, ST_1F);
    const TextGrid& g = s.p->Limit.LoadDeformationCurves[ST_1F];
    // The line with alpha 0 shows "--" in its factor, its strengths and its running sum.
    EXPECT_EQ(g.Cells(2, 2), "--");
    EXPECT_EQ(g.Cells(3, 2), "--");
    EXPECT_EQ(g.Cells(12, 2), "--");
    // The other line's 0.455 is shown rounded to "0.46".
    EXPECT_EQ(g.Cells(2, 1), "0.46");
    EXPECT_TRUE(IsUndefined(StoreyCurve(*s.p, ST_1F, DIR_X)[3]));
    EXPECT_TRUE(IsUndefined(s.p->Kept.StoreyQ30[SD_1F_X]));
}

TEST(StoreyLoadDeformation, KeepsStrengthsOnlyInRunsWithoutDevices) {
    CurveProject s;
    // With damping devices the calculation still runs but leaves the kept strengths alone.
    s.p->Damping = DampingMode::With;
    s.Line(ST_1F, DIR_X, "3.00", {"2.00", "3.00", "4.00", "4.50", "4.20"});
    s.p->Kept.StoreyQ120[SD_1F_X] = 9;
    CalcStoreyLoadDeformation(*s.p, ST_1F);
    EXPECT_EQ(s.p->Kept.StoreyQ120[SD_1F_X], 9);
}

TEST(StoreyLoadDeformation, AOneStoreyRunShowsNoSecondStorey) {
    CurveProject s;
    s.Line(ST_2F, DIR_X, "3.00", {"2.00", "3.00", "4.00", "4.50", "4.20"});
    CalcStoreyLoadDeformation(*s.p, ST_2F);
    // With two storeys, storey 2's grid has three rows.
    ASSERT_EQ(s.p->Limit.LoadDeformationCurves[ST_2F].RowCount(), 3);
    s.p->StoreyCount = 1;
    // Recalculating storey 1 as a one-storey run cuts storey 2's grid back to its header and one
    // empty row, and its curve then reads zero.
    CalcStoreyLoadDeformation(*s.p, ST_1F);
    const TextGrid& g = s.p->Limit.LoadDeformationCurves[ST_2F];
    ASSERT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cells(2, 0), "α");
    EXPECT_EQ(g.Cells(0, 1), "");
    EXPECT_EQ(StoreyCurve(*s.p, ST_2F, DIR_X)[3], 0);
}

}  // namespace
