/*
 * Checks that ScoreCellColour colours only the score cell, row 8 in column 4 for two storeys and
 * column 2 for one storey. It gives lime from 1.00 up and yellow below, and no colour for empty or
 * non-numeric text or an unsized grid. VerdictColour keeps the same threshold on a number.
 */
#include "score/score_cell_colour.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/text_grid.h"

namespace {

TEST(ScoreCellColourTest, LimeFromOneUpYellowBelowOnlyOnTheScoreCellOfTheStoreyCount) {
    struct Case {
        const char* text;
        int col;
        int storeys;
        std::optional<QColor> colour;
    };
    const Case cases[] = {
        {"1.00", 4, 2, clLime},       {"0.99", 4, 2, clYellow},     {"1.53", 2, 1, clLime},
        {"0.30", 2, 1, clYellow},     {"", 4, 2, std::nullopt},     {"1.00", 2, 2, std::nullopt},
        {"1.00", 4, 1, std::nullopt}, {"x", 4, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        TextGrid grid(5, 9);
        grid.Cells(c.col, 8) = c.text;
        EXPECT_EQ(ScoreCellColour(grid, c.col, 8, c.storeys), c.colour) << c.text << " col " << c.col;
        // The row above the score cell never gets a colour, whatever its column holds.
        EXPECT_EQ(ScoreCellColour(grid, c.col, 7, c.storeys), std::nullopt);
    }
    // A grid not yet sized has no score cell.
    EXPECT_EQ(ScoreCellColour(TextGrid(), 4, 8, 2), std::nullopt);
}

TEST(ScoreCellColourTest, VerdictColourTurnsAtOne) {
    EXPECT_EQ(VerdictColour(1.0L), clLime);
    EXPECT_EQ(VerdictColour(0.9999L), clYellow);
}

}  // namespace
