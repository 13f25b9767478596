/*
 * Checks the text ResultText builds as a ResultSink: each table or grid becomes a block headed by
 * its name and size, in the order it was handed over, and all named values follow in one closing
 * values block.
 */
#include "app/result_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/project_data.h"
#include "platform/text_grid.h"

namespace {

TEST(ResultTextTest, BlocksInTheOrderOfTheStepsThenTheValues) {
    auto project = std::make_unique<Project>();
    Project& p = *project;
    p.Score.FloorLoadScoreGrid = TextGrid(2, 2);
    p.Score.FloorLoadScoreGrid.Cells(0, 0) = "1F";
    p.Score.FloorLoadScoreGrid.Cells(1, 0) = "上段\n下段";
    p.Score.FloorLoadScoreGrid.Cells(1, 1) = "0.50";
    p.Score.RequiredAreaRows[ST_1F].Cells(7, 1) = "12.0";
    p.Score.AreaA1 = 2.675L;

    // Two steps' printers, as the probe calls them in the order of the steps.
    auto printAreas = [](const Project& q, ResultSink& out) {
        // This table prints as 7 columns by 20 rows counted from 1, so column 7 of row 1 ends the
        // first line, and unset cells show as 0.
        out.Table("RequiredAreaRows_1F", q.Score.RequiredAreaRows[ST_1F]);
        out.Real("AreaA1", q.Score.AreaA1);
    };
    auto printGrid = [](const Project& q, ResultSink& out) {
        out.Grid("Fes.StringGrid1", q.Score.FloorLoadScoreGrid);
        // Handed over again by a later step: shown once, where it came first.
        out.Real("AreaA1", q.Score.AreaA1);
        out.Value("ScoreText", "不明");
    };

    ResultText text;
    printAreas(p, text);
    printGrid(p, text);

    std::string expected = "# RequiredAreaRows_1F 7 20\n";
    expected += "0\t0\t0\t0\t0\t0\t12.0\n";
    for (int row = 2; row <= 20; ++row) expected += "0\t0\t0\t0\t0\t0\t0\n";
    // A line break inside a cell is written as backslash-n, keeping each grid row on one line; the
    // grid's unset cell stays empty.
    expected += "# Fes.StringGrid1 2 2\n1F\t上段\\n下段\n\t0.50\n";
    // 2.675 prints as 2.68; the header counts 2 rows, since the repeated AreaA1 appears once.
    expected += "# values 2 2\nAreaA1\t2.68\nScoreText\t不明\n";
    EXPECT_EQ(text.Text(), expected);
}

TEST(ResultTextTest, NothingHandedOverGivesNoValues) {
    // The values block appears even with no values, with 0 rows.
    EXPECT_EQ(ResultText().Text(), "# values 2 0\n");
}

}  // namespace
