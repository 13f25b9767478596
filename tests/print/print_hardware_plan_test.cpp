// The joint-hardware plan drawn on a recording canvas at PageScale 1.0, where
// layout units are device pixels. Page points worked by hand:
// plan x 72 -> Round(72 * 2.846 + 56.38) = Round(261.292) = 261, x 144 -> 466,
// plan y 1260 -> Round(1260 * 2.846 + 449.69) = Round(4035.65) = 4036,
// y 1116 -> 3626; grid line X0 at 260, Y0 at Trunc(550 + 34 * 102.46) = 4033.
#include "print/print_hardware_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "nvalue/nvalue_calc.h"
#include "platform/canvas.h"
#include "print/page_coords.h"

namespace {

const PagePos kScale1{1.0L};

std::vector<CanvasCall> Calls(CanvasRecording& r, const std::string& op) {
    std::vector<CanvasCall> out;
    for (const CanvasCall& c : r.Calls)
        if (c.Op == op) out.push_back(c);
    return out;
}

// The squares drawn: rectangles with a white brush.
std::vector<std::vector<int>> Squares(CanvasRecording& r) {
    std::vector<std::vector<int>> out;
    for (const CanvasCall& c : Calls(r, "Rectangle"))
        if (c.Brush.Style == BrushStyle::Solid && c.Brush.Color == clWhite) out.push_back(c.Args);
    return out;
}

const CanvasCall* TextAt(CanvasRecording& r, int x, int y) {
    for (const CanvasCall& c : r.Calls)
        if (c.Op == "TextOut" && c.Args == std::vector<int>{x, y}) return &c;
    return nullptr;
}

class HardwarePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProjectData(*project);
        project->StoreyCount = 2;
    }
    HardwareClassTable& Hardware(StoreyNo storey, Direction dir) {
        return project->NValue.HardwareClass[StoreyDirOf(storey, dir)];
    }
    CanvasRecording Draw(StoreyNo storey) {
        CanvasRecording recording;
        Canvas canvas(recording);
        DrawHardwarePlan(canvas, kScale1, *project, storey);
        return recording;
    }
    std::unique_ptr<Project> project = std::make_unique<Project>();
};

}  // namespace

TEST_F(HardwarePlanTest, MarkAtTheCrossingOfX0AndY0WithItsLabelAboveLeft) {
    Hardware(ST_1F, DIR_X)[1] = {72, 1260, 7};
    CanvasRecording r = Draw(ST_1F);
    const auto squares = Squares(r);
    ASSERT_EQ(squares.size(), 1u);
    EXPECT_EQ(squares[0], (std::vector<int>{248, 4023, 274, 4049}));  // 261 +- 13, 4036 +- 13
    // The square holds the crossing of the grid lines X0 (260) and Y0 (4033).
    EXPECT_LT(squares[0][0], 260);
    EXPECT_GT(squares[0][2], 260);
    EXPECT_LT(squares[0][1], 4033);
    EXPECT_GT(squares[0][3], 4033);

    const CanvasCall* label = TextAt(r, 211, 3992);  // 261 - 50, 4036 - 44
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text, "HD15");
    EXPECT_EQ(label->Font.Size, 6);
    EXPECT_EQ(label->Brush.Style, BrushStyle::Solid);  // on white
    EXPECT_EQ(label->Brush.Color, clWhite);
    const CanvasCall square = Calls(r, "Rectangle").front();  // no walls drawn before it
    EXPECT_EQ(square.Pen.Width, 2);
    EXPECT_EQ(square.Pen.Style, PenStyle::Solid);
}

// Entries off the plan are skipped; every entry the table holds is scanned,
// also far beyond the hundredth.
TEST_F(HardwarePlanTest, UsedEntriesOnlyAndAllOfThem) {
    const struct {
        int index, x, y;
        bool drawn;
    } cases[] = {
        {1, 71, 1260, false}, {2, 72, 35, false}, {3, 0, 0, false},   {4, 72, 36, true},
        {101, 144, 1116, true}, {kNValueRecords, 828, 1260, true},
    };
    for (const auto& c : cases) Hardware(ST_1F, DIR_Y)[c.index] = {c.x, c.y, 1};
    CanvasRecording r = Draw(ST_1F);
    const auto squares = Squares(r);
    std::vector<std::vector<int>> expected = {
        {248, 539, 274, 565},    // (72, 36): 261, 552
        {453, 3613, 479, 3639},  // (144, 1116): 466, 3626
        {2400, 4023, 2426, 4049} // (828, 1260): 2413, 4036
    };
    EXPECT_EQ(squares, expected);
}

// Both arrays mark the column: two squares on one spot, the X class above
// left and the Y class below right, the latter a size larger upstairs.
TEST_F(HardwarePlanTest, ColumnInBothArraysShowsBothLabels) {
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        Hardware(storey, DIR_X)[5] = {72, 1260, 15};
        Hardware(storey, DIR_Y)[9] = {72, 1260, 1};
        CanvasRecording r = Draw(storey);
        const auto squares = Squares(r);
        ASSERT_EQ(squares.size(), 2u);
        EXPECT_EQ(squares[0], squares[1]);
        const CanvasCall* x = TextAt(r, 211, 3992);
        const CanvasCall* y = TextAt(r, 279, 4046);  // 261 + 18, 4036 + 10
        ASSERT_TRUE(x && y);
        EXPECT_EQ(x->Text, "HD55");
        EXPECT_EQ(y->Text, "釘");
        EXPECT_EQ(x->Font.Size, 6);
        EXPECT_EQ(y->Font.Size, storey == ST_2F ? 7 : 6);
    }
}

// Each storey's sheet takes its own walls and marks, and its own caption.
TEST_F(HardwarePlanTest, WallsAsShortenedGreyBandsOfTheirStorey) {
    project->WallLists[SD_1F_X][1] = {72, 1260, 144, 1260, 1, 1, 0};
    project->WallLists[SD_1F_X].Count = 1;
    project->WallLists[SD_1F_Y][1] = {72, 1260, 72, 1116, 2, 1, 0};
    project->WallLists[SD_1F_Y].Count = 1;
    project->WallLists[SD_2F_X][1] = {144, 1116, 216, 1116, 1, 1, 0};
    project->WallLists[SD_2F_X].Count = 1;
    Hardware(ST_2F, DIR_X)[1] = {144, 1116, 2};

    const struct {
        StoreyNo storey;
        std::vector<std::vector<int>> bands;
        size_t squares;
        const char* caption;
    } cases[] = {
        {ST_1F,
         {{274, 4044, 453, 4028},   // X: 261 + 13, 4036 + 8 .. 466 - 13, 4036 - 8
          {269, 4023, 253, 3639}},  // Y: 261 + 8, 4036 - 13 .. 261 - 8, 3626 + 13
         0, "1階告示金物伏図"},
        {ST_2F, {{479, 3634, 658, 3618}}, 1, "2階告示金物伏図"},  // 466 .. 671 at 3626
    };
    for (const auto& c : cases) {
        CanvasRecording r = Draw(c.storey);
        std::vector<std::vector<int>> bands;
        for (const CanvasCall& call : Calls(r, "Rectangle"))
            if (call.Brush.Style == BrushStyle::Solid && call.Brush.Color == clGray) {
                bands.push_back(call.Args);
                EXPECT_EQ(call.Pen.Width, 2);
            }
        EXPECT_EQ(bands, c.bands) << c.caption;
        EXPECT_EQ(Squares(r).size(), c.squares) << c.caption;
        const CanvasCall* caption = TextAt(r, 1686, 4110);
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->Text, c.caption);
        EXPECT_EQ(caption->Font.Size, 9);
    }
}

// The grid of this sheet: its horizontal lines end at 2440 and its Y labels
// stand at 2451, the top line being Y34.
TEST_F(HardwarePlanTest, GridEndsAndLabels) {
    CanvasRecording r = Draw(ST_1F);
    const CanvasCall* x21 = TextAt(r, 2388, 476);  // Trunc(237 + 21 * 102.46) = 2388
    const CanvasCall* y34 = TextAt(r, 2451, 524);
    const CanvasCall* y0 = TextAt(r, 2451, 4007);  // Trunc(524 + 34 * 102.46) = 4007
    ASSERT_TRUE(x21 && y34 && y0);
    EXPECT_EQ(x21->Text, "X21");
    EXPECT_EQ(y34->Text, "Y34");
    EXPECT_EQ(y0->Text, "Y0");
    int toEnd = 0;
    for (const CanvasCall& c : Calls(r, "LineTo"))
        if (c.Args == std::vector<int>{2440, 4033}) ++toEnd;
    EXPECT_EQ(toEnd, 1);
    EXPECT_EQ(Calls(r, "LineTo").front().Pen.Style, PenStyle::Dot);
}

// Legend lattice: LX(1) = Round(888 * 2.846 + 107.48) = 2635, LX(2) = 2686,
// LX(3) = 2737; LY(j) = Round((140 + 16 j) * 2.846 + 107.48): LY(3) = 643,
// LY(9) = 916, LY(12) = 1052, LY(13) = 1098, LY(14) = 1143, LY(15) = 1189,
// LY(25) = 1644. Texts stand at LY(j) - 17, codes at LX(1) - 11 = 2624.
TEST_F(HardwarePlanTest, LegendRowsAndLeaderLines) {
    CanvasRecording r = Draw(ST_1F);
    const struct {
        int x, y;
        const char* text;
    } texts[] = {
        {2624, 899, "釘"},   {2737, 899, "釘打、カスガイを示す"},
        {2624, 1035, "羽"},  {2737, 1081, "(ｽｸﾘｭｳ釘なし)"},
        {2624, 1126, "羽ｽｸ"}, {2737, 1172, "(ｽｸﾘｭｳ釘あり)"},
        {2624, 1627, "55"},  {2737, 1627, "HD-55"},
        {2737, 626, "柱を示す。"},
        {2589, 609, "釘"},   {2646, 654, "PL"},  // sample: 2635 - 46, 643 - 34; 2635 + 11, 643 + 11
        {2614, 536, "凡例"},  // 2584 + 30, 506 + 30
    };
    for (const auto& t : texts) {
        const CanvasCall* c = TextAt(r, t.x, t.y);
        ASSERT_TRUE(c) << t.text;
        EXPECT_EQ(c->Text, t.text);
    }
    // Leader lines from LX(2) to LX(2) + 23 at the sample and every class but 5.
    std::vector<int> leaderRows;
    const auto& calls = r.Calls;
    for (size_t i = 1; i < calls.size(); ++i)
        if (calls[i].Op == "LineTo" && calls[i].Args[0] == 2709 && calls[i - 1].Op == "MoveTo" &&
            calls[i - 1].Args[0] == 2686) {
            EXPECT_EQ(calls[i].Pen.Width, 3);
            leaderRows.push_back(calls[i].Args[1]);
        }
    // Rows 3, 9 .. 12 and 16 .. 25: LY(16 .. 25) = 1234 1280 1326 1371 1417
    // 1462 1508 1553 1599 1644.
    const std::vector<int> rows = {643,  916,  961,  1007, 1052, 1234, 1280, 1326,
                                   1371, 1417, 1462, 1508, 1553, 1599, 1644};
    EXPECT_EQ(leaderRows, rows);
    EXPECT_EQ(std::count(leaderRows.begin(), leaderRows.end(), 1143), 0);  // class 5's row
}

// After a run, a column taken away and a second run: its marks are gone.
TEST(HardwarePlanAfterRun, RemovedColumnLeavesNoMark) {
    auto project = std::make_unique<Project>();
    Project& p = *project;
    ResetProjectData(p);
    ASSERT_EQ(OpenProject(p, std::string(ZM_TEST_DATA_DIR) + "/nvalue_two_storey.zm2", ResetGeneralItemsForm), "");
    auto run = [&p] {
        StartInputCheck(p);
        CalcNValue(p, DIR_X);
        CalcNValue(p, DIR_Y);
    };
    auto squaresAtCorner = [&p](StoreyNo storey) {
        CanvasRecording r;
        Canvas canvas(r);
        DrawHardwarePlan(canvas, kScale1, p, storey);
        const auto squares = Squares(r);
        return std::count(squares.begin(), squares.end(), std::vector<int>{248, 4023, 274, 4049});
    };
    run();
    // The corner column (72, 1260) carries marks in both directions on both storeys.
    EXPECT_EQ(squaresAtCorner(ST_1F), 2);
    EXPECT_EQ(squaresAtCorner(ST_2F), 2);

    for (StoreyNo storey : {ST_1F, ST_2F}) {
        ColumnList& columns = p.ColumnLists[storey];
        const auto end = columns.records.items.begin() + columns.Count;
        const auto kept = std::remove_if(columns.records.items.begin(), end,
                                    [](const ColumnRecord& c) { return c.x == 72 && c.y == 1260; });
        std::fill(kept, end, ColumnRecord{});
        columns.Count = std::int32_t(kept - columns.records.items.begin());
    }
    run();
    EXPECT_EQ(squaresAtCorner(ST_1F), 0);
    EXPECT_EQ(squaresAtCorner(ST_2F), 0);
}
