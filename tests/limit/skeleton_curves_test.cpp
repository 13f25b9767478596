// Frame skeleton curves: splitting the wall rows into elements, their
// strengths, the order of the frame lines and the line totals in the grid.
#include "limit/skeleton_curves.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "model/project_data.h"
#include "platform/numbers.h"

namespace {

struct SkeletonProject {
    std::unique_ptr<Project> p = std::make_unique<Project>();

    explicit SkeletonProject(int storeys = 2) {
        p->StoreyCount = storeys;
        p->ElementSkeletonTable.Fill("0");
    }
    // A wall of `sd` at plan (x1, y1) with its codes and factors.
    void Wall(StoreyDir sd, int x1, int y1, const std::string& codes, const char* length = "1.00",
              const char* opening = "1.0", const char* min = "1.0") {
        std::int32_t& count = WallRowCountOf(*p, sd);
        WallRow& w = WallRowsOf(*p, sd)[++count];
        w[WallRow::X1] = IntToStr(x1);
        w[WallRow::Y1] = IntToStr(y1);
        w[WallRow::ElementKind] = "外無";
        w[WallRow::SpecCodes] = codes;
        w[WallRow::EffectiveLength] = length;
        w[WallRow::OpeningFactor] = opening;
        w[WallRow::MinFactor] = min;
    }
    // Strengths of a table row at the five drift angles.
    void Curve(int row, std::vector<const char*> texts) {
        for (int d = 1; d <= 5; ++d) p->ElementSkeletonTable.Cells(d, row) = texts[d - 1];
    }
    // Column c of the written grid rows of a storey.
    std::vector<std::string> Column(StoreyNo storey, int c) const {
        const TextGrid& g = storey == ST_1F ? p->Limit.SkeletonCurves[ST_1F] : p->Limit.SkeletonCurves[ST_2F];
        std::vector<std::string> out;
        for (int r = 1; r < g.RowCount(); ++r)
            if (!g.Cells(0, r).empty()) out.push_back(g.Cells(c, r));
        return out;
    }
};

using Texts = std::vector<std::string>;

TEST(FrameSkeletonCurves, SplitsTheCodesByPosition) {
    struct Case {
        StoreyNo storey;
        const char* codes;
        Texts elements;
    };
    const Case cases[] = {
        {ST_1F, "M1R3T2G1", {"M1", "R3", "G1"}},  // a clay wall counts only at 1 and 3
        {ST_1F, "P1U3D2", {"P1", "U3", "D2"}},
        {ST_2F, "M1G1D1D2", {"M1", "G1", "D1"}},  // the second storey reads 1, 3, 5
        {ST_1F, "T1R2", {"T1", "R2"}},
        {ST_1F, "M1-P1", {"M1"}},
        {ST_1F, "m1p1", {}},
        {ST_1F, "Ｍ1", {}},
        {ST_1F, "U0D7", {}},
    };
    for (const Case& c : cases) {
        SkeletonProject s;
        s.Wall(StoreyDirOf(c.storey, DIR_X), 72, 1044, c.codes);
        CalcFrameSkeletonCurves(*s.p, c.storey);
        EXPECT_EQ(s.Column(c.storey, 2), c.elements) << c.codes;
        EXPECT_EQ(s.p->Limit.SkeletonRowCounts[c.storey][2], int(c.elements.size()) + 1) << c.codes;
    }
}

TEST(FrameSkeletonCurves, ScalesTheElementsAndCountsDevicesPerPiece) {
    SkeletonProject s;
    s.Curve(11, {"4.00", "4.99", "5.00", "3.00", "2.00"});  // M1
    s.Curve(30, {"10.0", "12.0", "14.0", "16.0", "18.0"});  // D2
    // An X wall at y = 828 stands on axis 12; a Y wall at x = 180 on axis 3.
    s.Wall(SD_1F_X, 72, 828, "M1", "1.82", "1.0", "0.85");
    s.Wall(SD_1F_X, 180, 612, "D2", "2.73", "1.0", "0.85");
    s.Wall(SD_1F_Y, 180, 1260, "D2", "2.73", "0.5", "0.85");
    s.Wall(SD_1F_Y, 288, 1260, "M1", "2.00", "0.0", "1.0");  // a full opening
    CalcFrameSkeletonCurves(*s.p, ST_1F);
    EXPECT_EQ(s.Column(ST_1F, 1), (Texts{"Y18.00", "Y12.00", "X6.00", "X3.00"}));
    EXPECT_EQ(s.Column(ST_1F, 8), (Texts{"10.20", "7.72", "0.00", "10.20"}));
    EXPECT_EQ(s.Column(ST_1F, 11), (Texts{"15.30", "3.09", "0.00", "15.30"}));
    // Only the first storey's X direction shows a device with length 1.0.
    EXPECT_EQ(s.Column(ST_1F, 4), (Texts{"1.0", "1.82", "2.00", "2.73"}));

    SkeletonProject upper;
    upper.Curve(30, {"10.0", "12.0", "14.0", "16.0", "18.0"});
    upper.Wall(SD_2F_X, 180, 612, "D2", "2.73", "1.0", "0.85");
    CalcFrameSkeletonCurves(*upper.p, ST_2F);
    EXPECT_EQ(upper.Column(ST_2F, 4), (Texts{"2.73"}));
}

TEST(FrameSkeletonCurves, OrdersLinesHighestFirstAsTheExchangeSortLeavesThem) {
    SkeletonProject s;
    // Made in the order A (line 1), B (1), C (2): listed C, B, A.
    s.Wall(SD_1F_X, 72, 1224, "M1");
    s.Wall(SD_1F_X, 144, 1224, "S3");
    s.Wall(SD_1F_X, 72, 1188, "P1");
    // Made in the order A (3), B (5), C (3), D (5): listed B, D, C, A.
    s.Wall(SD_1F_Y, 180, 1260, "M1");
    s.Wall(SD_1F_Y, 252, 1260, "S3");
    s.Wall(SD_1F_Y, 180, 1152, "P1");
    s.Wall(SD_1F_Y, 252, 1152, "L1");
    CalcFrameSkeletonCurves(*s.p, ST_1F);
    EXPECT_EQ(s.Column(ST_1F, 2), (Texts{"P1", "S3", "M1", "S3", "L1", "P1", "M1"}));
}

TEST(FrameSkeletonCurves, ShowsTheLineTotalOnTheLastRowOfALine) {
    SkeletonProject s;
    s.Curve(11, {"1.20", "0", "0", "0", "0"});
    s.Curve(12, {"0.80", "0", "0", "0", "0"});
    s.Wall(SD_1F_X, 72, 1152, "M1S3");
    s.Wall(SD_1F_X, 72, 1044, "P1");  // a line whose total is zero, listed first
    s.Wall(SD_1F_X, 72, 0, "M1");     // a row without place gives nothing
    CalcFrameSkeletonCurves(*s.p, ST_1F);
    EXPECT_EQ(s.Column(ST_1F, 12), (Texts{"0.00", "", "2.00"}));
    EXPECT_EQ(s.Column(ST_1F, 13), (Texts{"0.00", "", "0.00"}));
    const auto& counts = s.p->Limit.SkeletonRowCounts[ST_1F];
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(counts[2], 4);
    EXPECT_EQ(s.p->Limit.FrameWallRows[SD_1F_X].Cells(1, 3), "0");
    // Heading, three X rows, the empty Y direction and two unwritten rows.
    const TextGrid& g = s.p->Limit.SkeletonCurves[ST_1F];
    EXPECT_EQ(g.ColCount(), 17);
    EXPECT_EQ(g.RowCount(), 4 + 1 + 1);
    EXPECT_EQ(g.Cells(16, 0), "1/15");
}

TEST(FrameSkeletonCurves, ASecondStoreyTheHouseLacksShowsNoWalls) {
    SkeletonProject s(2);
    s.Wall(SD_2F_X, 72, 1152, "M1");
    CalcFrameSkeletonCurves(*s.p, ST_2F);
    ASSERT_EQ(s.p->Limit.SkeletonCurves[ST_2F].RowCount(), 4);
    EXPECT_EQ(s.p->Limit.SkeletonCurves[ST_2F].Cells(0, 1), "X");

    // The same project as a one-storey house: the first storey's step shows
    // the second storey without walls, never the walls of the earlier plan.
    s.p->StoreyCount = 1;
    CalcFrameSkeletonCurves(*s.p, ST_1F);
    const TextGrid& g = s.p->Limit.SkeletonCurves[ST_2F];
    ASSERT_EQ(g.RowCount(), 3);
    EXPECT_EQ(g.Cells(0, 0), "方向");
    EXPECT_EQ(g.Cells(0, 1), "");
    EXPECT_EQ(s.p->Limit.SkeletonRowCounts[ST_2F][2], 1);
    EXPECT_EQ(s.p->Limit.FrameElementRows[SD_2F_X].Cells(1, 1), "-1");
}

TEST(FrameSkeletonCurves, HoldsAFullStoreyAndRepeatsExactly) {
    SkeletonProject s;
    s.Curve(11, {"1.00", "1.00", "1.00", "1.00", "1.00"});
    for (int i = 0; i < 208; ++i) s.Wall(SD_1F_Y, 72 + 36 * (i % 22), 1260, "M1S3P1G1", "0.91");
    CalcFrameSkeletonCurves(*s.p, ST_1F);
    EXPECT_EQ(s.p->Limit.SkeletonRowCounts[ST_1F][6], 833);
    const LimitResults once = s.p->Limit;
    CalcFrameSkeletonCurves(*s.p, ST_1F);
    EXPECT_TRUE(s.p->Limit == once);
}

// The sort over keys and row numbers against the exchange of whole rows it
// stands in for, on random tables with repeated lines and the end rows (-1).
TEST(SkeletonCurves, ElementRowsSortAsTheExchangeOfWholeRows) {
    std::mt19937 random(5101);
    auto got = std::make_unique<FrameElementTable>();
    auto want = std::make_unique<FrameElementTable>();
    for (int round = 0; round < 300; ++round) {
        const int counter = 1 + int(random() % 700);
        const int lines = 1 + int(random() % (round % 2 ? 5 : 40));
        got->Fill("-1");
        for (int r = 1; r < counter; ++r) {
            for (int c = 0; c <= 17; ++c) got->Cells(c, r) = "r" + IntToStr(r) + "c" + IntToStr(c);
            got->Cells(1, r) = FormatFloat("0.00", (int(random() % lines) - 1) * 0.5L);
        }
        *want = *got;
        std::vector<long double> wantKeys(counter + 1);
        for (int r = 1; r <= counter; ++r) wantKeys[r] = StrToFloat(want->Cells(1, r));
        for (int i = 1; i <= counter - 1; ++i)
            for (int j = i + 1; j <= counter; ++j)
                if (wantKeys[j] > wantKeys[i]) {
                    std::swap(wantKeys[i], wantKeys[j]);
                    std::swap(want->rows[i], want->rows[j]);
                }
        EXPECT_EQ(SortElementRowsByFrameLine(*got, counter), wantKeys);
        ASSERT_TRUE(*got == *want) << "round " << round << ", counter " << counter;
    }
}

}  // namespace
