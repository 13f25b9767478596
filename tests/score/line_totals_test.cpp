// Wall strength and stiffness per frame line.
#include <gtest/gtest.h>

#include <string>

#include "../model/general_items_fixture.h"
#include "score/line_totals.h"

namespace {

// A wall row on the line at `coordinate` with its subtotals (and totals).
void AddRow(Project& p, StoreyDir sd, int coordinate, const char* strength, const char* stiffness,
            const char* strengthTotal = "0", const char* stiffnessTotal = "0") {
    std::int32_t& count = WallRowCountOf(p, sd);
    WallRow& r = WallRowsOf(p, sd)[++count];
    for (int c = WallRow::kFirstCell; c <= WallRow::kLastCell; ++c) r[c] = "0";
    const bool x = DirectionOf(sd) == DIR_X;
    r[WallRow::X1] = std::to_string(x ? 72 : coordinate);
    r[WallRow::Y1] = std::to_string(x ? coordinate : 1260);
    r[WallRow::LineStrengthSubtotal] = strength;
    r[WallRow::LineStiffnessSubtotal] = stiffness;
    r[WallRow::StrengthTotal] = strengthTotal;
    r[WallRow::StiffnessTotal] = stiffnessTotal;
}

TEST(LineTotals, LinesAddTheirSubtotalsAndTheTotalComesFromTheLastRow) {
    auto p = NewGeneralItemsProject();
    p->Score.LineStrength[SD_2F_X].Fill(9);  // an earlier run
    AddRow(*p, SD_2F_X, 1260, "3.50", "420");
    AddRow(*p, SD_2F_X, 1152, "0", "0");
    AddRow(*p, SD_2F_X, 1152, "1.25", "150");
    AddRow(*p, SD_2F_X, 1260, "2.25", "270", "7.00", "840");  // the line's second run
    SumWallsPerLine(*p, ST_2F, DIR_X);
    const LineTable& s = p->Score.LineStrength[SD_2F_X];
    const LineTable& k = p->Score.LineStiffness[SD_2F_X];
    EXPECT_EQ(s[204], 5.75L);
    EXPECT_EQ(k[204], 690);
    EXPECT_EQ(s[186], 1.25L);
    EXPECT_EQ(k[186], 150);
    // The total is the last row's, not a sum of the lines.
    EXPECT_EQ(s[kLineTotalX], 7.0L);
    EXPECT_EQ(k[kLineTotalX], 840);
    for (int entry : {1, 100, 185, 203, 206, 208}) EXPECT_EQ(s[entry], 0) << entry;
}

TEST(LineTotals, WallsOnTheTopAndRightAxesHaveLinesOfTheirOwn) {
    // A house over the whole plan: walls on y = 36 and on x = 828.
    auto p = NewGeneralItemsProject();
    AddRow(*p, SD_1F_X, 36, "4.00", "480");
    AddRow(*p, SD_1F_X, 1260, "6.00", "720", "10.00", "1200");
    AddRow(*p, SD_1F_Y, 72, "2.00", "240");
    AddRow(*p, SD_1F_Y, 828, "3.00", "360", "5.00", "600");
    SumWallsPerLine(*p, ST_1F, DIR_X);
    SumWallsPerLine(*p, ST_1F, DIR_Y);
    const auto& f = p->Score;
    EXPECT_EQ(f.LineStrength[SD_1F_X][0], 4.0L);
    EXPECT_EQ(f.LineStiffness[SD_1F_X][0], 480);
    EXPECT_EQ(f.LineStrength[SD_1F_X][204], 6.0L);
    EXPECT_EQ(f.LineStrength[SD_1F_X][kLineTotalX], 10.0L);
    EXPECT_EQ(f.LineStrength[SD_1F_Y][1], 2.0L);
    EXPECT_EQ(f.LineStrength[SD_1F_Y][kRightAxisLineY], 3.0L);
    EXPECT_EQ(f.LineStiffness[SD_1F_Y][kRightAxisLineY], 360);
    // The total stays apart from the right-axis line.
    EXPECT_EQ(f.LineStrength[SD_1F_Y][kLineTotalY], 5.0L);
    EXPECT_EQ(f.LineStiffness[SD_1F_Y][kLineTotalY], 600);
    // Readers walk these lines in plan order, both axes included.
    EXPECT_EQ(FrameLineEntries(DIR_X).front(), 0);
    EXPECT_EQ(FrameLineEntries(DIR_Y).back(), kRightAxisLineY);
    EXPECT_EQ(FrameLineCoordinate(DIR_Y, kRightAxisLineY), 828);
}

TEST(LineTotals, LineEntriesAndCoordinates) {
    struct Case {
        Direction dir;
        int coordinate, entry;
    };
    const Case cases[] = {
        {DIR_X, 36, 0},   {DIR_X, 42, 1},  {DIR_X, 1260, 204}, {DIR_X, 1266, -1}, {DIR_X, 40, -1},
        {DIR_Y, 72, 1},   {DIR_Y, 822, 126}, {DIR_Y, 828, 128}, {DIR_Y, 66, -1},  {DIR_Y, 75, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameLineEntry(c.dir, c.coordinate), c.entry) << c.coordinate;
        if (c.entry >= 0) {
            EXPECT_EQ(FrameLineCoordinate(c.dir, c.entry), c.coordinate);
        }
    }
}

TEST(LineTotals, NoRowsGiveZeros) {
    auto p = NewGeneralItemsProject();
    p->Score.LineStiffness[SD_1F_Y].Fill(5);
    SumWallsPerLine(*p, ST_1F, DIR_Y);
    EXPECT_EQ(p->Score.LineStiffness[SD_1F_Y], LineTable{});
}

}  // namespace
