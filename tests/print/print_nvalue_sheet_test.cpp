// The N-value sheet's elevation on a recording canvas at PageScale 1.0 and
// the placing of its result rows. A "Y" line puts plan x p at
// Round(80 * p / 36): x 72 at 160, 144 at 320, 216 at 480; an "X" line puts
// plan y p at Round(80 * (1260 - p) / 36 + 160): 1260 at 160, 1116 at 480.
#include "print/print_nvalue_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/project_reset.h"
#include "platform/canvas.h"
#include "platform/text_grid.h"
#include "print/page_coords.h"
#include "../nvalue/column_record_support.h"

namespace {

const PagePos kScale1{1.0L};

class NValueElevationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProjectData(*project);
        project->StoreyCount = 2;
    }
    void Add(StoreyNo storey, Direction dir, const ColumnRecordSpec& s) {
        PutColumnRecord(project->NValue, storey, dir, s);
    }
    CanvasRecording Draw(const std::string& item) {
        CanvasRecording recording;
        Canvas canvas(recording);
        DrawNValueElevation(canvas, kScale1, *project, ParseNValueSheetItem(item));
        return recording;
    }
    std::unique_ptr<Project> project = std::make_unique<Project>();
};

// A drawn piece of the columns: lines as "L x1 y1 x2 y2", rectangles as
// "R ...", texts as "T x y text"; the pen-width-4 lines and everything after
// the frame.
struct Piece {
    std::string what;
    std::vector<int> args;
    bool operator==(const Piece&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Piece& p) {
    os << p.what;
    for (int a : p.args) os << ' ' << a;
    return os;
}

std::vector<Piece> ColumnPieces(const CanvasRecording& r) {
    std::vector<Piece> pieces;
    const auto& calls = r.Calls;
    for (size_t i = 0; i < calls.size(); ++i) {
        const CanvasCall& c = calls[i];
        if (c.Op == "LineTo" && c.Pen.Width == 4)
            pieces.push_back({"L", {calls[i - 1].Args[0], calls[i - 1].Args[1], c.Args[0], c.Args[1]}});
        else if (c.Op == "Rectangle")
            pieces.push_back({"R", c.Args});
        else if (c.Op == "TextOut" && c.Font.Size == 8 && c.Args[1] >= 406)
            pieces.push_back({"T" + c.Text, c.Args});
    }
    return pieces;
}

}  // namespace

TEST(NValueSheetItem, LineNameAndLetter) {
    const struct {
        const char* item;
        const char* name;
        char letter;
    } cases[] = {
        {"Y3.00通軸組", "Y3.00", 'Y'},
        {"X12.50通軸組", "X12.50", 'X'},
        {"Y0.00通", "Y0.00通", 'Y'},  // no closing word: the whole text
        {"", "", '\0'},
    };
    for (const auto& c : cases) {
        const NValueSheetLine line = ParseNValueSheetItem(c.item);
        EXPECT_EQ(line.lineName, c.name) << c.item;
        EXPECT_EQ(line.letter, c.letter) << c.item;
    }
}

// Y3.00 is the line y = 1260 - 3 * 36 = 1152. Records of other lines and of
// the other direction are left out; records far beyond the hundredth are in.
TEST_F(NValueElevationTest, YLineColumnsWallsBracesAndValues) {
    Add(ST_1F, DIR_X, {1, 1152, 72, 144, 1.5L, 0, 1});        // wall with a brace
    Add(ST_1F, DIR_X, {2, 1116, 288, 324, 9.0L});             // line Y4.00
    Add(ST_1F, DIR_X, {350, 1152, 144, 216, 2.25L, 1, 2});    // window, other brace
    Add(ST_1F, DIR_X, {kNValueRecords, 1152, 216, 0, 0.5L});  // end column, no wall
    Add(ST_1F, DIR_Y, {1, 1152, 72, 144, 7.0L});              // a line of constant x
    Add(ST_2F, DIR_X, {3, 1152, 72, 216, 3.1L});              // upper storey

    const std::vector<Piece> expected = {
        // Second storey, band 406 .. 606: column, beam, panel; value at y 500.
        {"L", {160, 606, 160, 406}}, {"L", {160, 406, 480, 406}}, {"R", {160, 606, 480, 406}},
        {"T3.1", {125, 500}},
        // First storey, band 606 .. 806, values at 700, 650, 700.
        {"L", {160, 806, 160, 606}}, {"L", {160, 606, 320, 606}}, {"R", {160, 806, 320, 606}},
        {"L", {160, 806, 320, 606}}, {"T1.5", {125, 700}},
        {"L", {320, 806, 320, 606}}, {"L", {320, 606, 480, 606}}, {"L", {320, 606, 480, 806}},
        {"T2.25", {285, 650}},
        {"L", {480, 806, 480, 606}}, {"T0.5", {445, 700}},
    };
    CanvasRecording r = Draw("Y3.00通軸組");
    EXPECT_EQ(ColumnPieces(r), expected);

    for (const CanvasCall& c : r.Calls) {
        if (c.Op == "Rectangle") {
            EXPECT_EQ(c.Pen.Style, PenStyle::InsideFrame);
            EXPECT_EQ(c.Pen.Width, 4);
            EXPECT_EQ(c.Brush.Style, BrushStyle::Solid);
            EXPECT_EQ(c.Brush.Color, clGray);
        }
        // Every value stands on white, the first one too.
        if (c.Op == "TextOut" && c.Args[1] >= 406) {
            EXPECT_EQ(c.Brush.Style, BrushStyle::Solid) << c.Text;
            EXPECT_EQ(c.Brush.Color, clWhite) << c.Text;
        }
    }
}

// An "X" line reads the Y-direction records; x runs from Y0 at 160. A
// one-storey house leaves the upper band empty.
TEST_F(NValueElevationTest, XLineOnAOneStoreyHouse) {
    project->StoreyCount = 1;
    Add(ST_1F, DIR_Y, {1, 144, 1260, 1116, 4.57L});
    Add(ST_1F, DIR_Y, {2, 144, 1116, 0, 4.5L});
    Add(ST_2F, DIR_Y, {1, 144, 1260, 1116, 5.08L});
    const std::vector<Piece> expected = {
        {"L", {160, 806, 160, 606}}, {"L", {160, 606, 480, 606}}, {"R", {160, 806, 480, 606}},
        {"T4.57", {125, 700}},
        {"L", {480, 806, 480, 606}}, {"T4.5", {445, 750}},
    };
    EXPECT_EQ(ColumnPieces(Draw("X2.00通軸組")), expected);
}

// The elevation frame: dotted axes with ticks and labels, level lines.
TEST_F(NValueElevationTest, FrameByLineLetter) {
    const struct {
        const char* item;
        int axes;
        const char* lastLabel;
        int lastLabelX, levelEnd;
    } cases[] = {
        {"Y1.00通軸組", 22, "X21", 137 + 80 * 21, 1840},
        {"X1.00通軸組", 35, "Y34", 137 + 80 * 34, 2880},
    };
    for (const auto& c : cases) {
        CanvasRecording r = Draw(c.item);
        int labels = 0, axisLines = 0, levels = 0;
        const CanvasCall* last = nullptr;
        for (size_t i = 0; i < r.Calls.size(); ++i) {
            const CanvasCall& call = r.Calls[i];
            if (call.Op == "TextOut" && call.Args[1] == 332) {
                ++labels;
                last = &call;
            }
            if (call.Op != "LineTo") continue;
            EXPECT_EQ(call.Pen.Style, PenStyle::Dot);
            const auto& from = r.Calls[i - 1].Args;
            if (from[1] == 406 && call.Args[1] == 806) ++axisLines;
            if (from[0] == 160 && call.Args[0] == c.levelEnd) ++levels;
        }
        EXPECT_EQ(labels, c.axes) << c.item;
        EXPECT_EQ(axisLines, c.axes) << c.item;
        EXPECT_EQ(levels, 3) << c.item;
        ASSERT_TRUE(last);
        EXPECT_EQ(last->Text, c.lastLabel);
        EXPECT_EQ(last->Args[0], c.lastLabelX);
    }
    EXPECT_TRUE(Draw("Z1.00通軸組").Calls.empty());  // no elevation for another letter
}

// A grid of the line's rows mixed with other lines' rows: every row of the
// line once, in grid order; 26 on the first page from y 950, 39 on each
// further page from y 330, the title row at the top of each page.
TEST(NValueResultRows, PagesOfTwentySixThenThirtyNine) {
    const struct {
        int rows, pages, lastPage, lastY;
    } cases[] = {
        {0, 1, 0, 900},  // the title row alone
        {25, 1, 0, 2150}, {26, 1, 0, 2200}, {27, 2, 1, 330}, {65, 2, 1, 2230},
        {66, 3, 2, 330},  {104, 3, 2, 2230}, {105, 4, 3, 330},
    };
    for (const auto& c : cases) {
        TextGrid grid(14, 1 + 2 * c.rows + 2);
        grid.Cells(0, 0) = "通";
        std::vector<int> lineRows;
        for (int i = 0; i < c.rows; ++i) {
            grid.Cells(0, 1 + 2 * i) = "Y3.00";
            lineRows.push_back(1 + 2 * i);
            grid.Cells(0, 2 + 2 * i) = i % 2 ? "Y3.001" : "X3.00";
        }
        grid.Cells(0, 1 + 2 * c.rows) = "Y3.0";
        const auto placed = PlaceResultRows(grid, "Y3.00", kScale1);
        ASSERT_FALSE(placed.empty());
        EXPECT_EQ(placed.back().page + 1, c.pages) << c.rows;
        EXPECT_EQ(placed.back().page, c.lastPage) << c.rows;
        EXPECT_EQ(placed.back().y, c.lastY) << c.rows;

        // Each page opens with the title row, then rows 50 apart; every row
        // of the line comes once, in grid order.
        std::vector<int> printed;
        for (size_t i = 0; i < placed.size(); ++i) {
            const PlacedResultRow& row = placed[i];
            const bool opensPage = i == 0 || row.page != placed[i - 1].page;
            if (opensPage) {
                EXPECT_EQ(row.gridRow, 0) << c.rows;
                EXPECT_EQ(row.y, row.page == 0 ? 900 : 280) << c.rows;
                EXPECT_EQ(row.page, i == 0 ? 0 : placed[i - 1].page + 1) << c.rows;
            } else {
                EXPECT_EQ(row.y, placed[i - 1].y + 50) << c.rows;
                printed.push_back(row.gridRow);
            }
        }
        EXPECT_EQ(printed, lineRows) << c.rows;
    }
    EXPECT_TRUE(PlaceResultRows(TextGrid(), "Y3.00", kScale1).empty());
}
