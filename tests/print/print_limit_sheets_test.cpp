// The limit-strength sheets at PageScale 1.0 on a recording canvas: their
// paging, page labels, frames and where every cell, label and rule lands.
// Positions are worked by hand from the layouts: grid sheets put column c at
// 180 + 190 c (skeleton) or 180 + 250 c (load-deformation) and page row k at
// 300 + 60 k; response sheets put column c at 460 + 403 c (values + 280) and
// row k at 500 + 120 k (one storey) or 500 + 110 k (two storeys).
#include "print/print_limit_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/project_data.h"
#include "platform/canvas.h"
#include "platform/text_grid.h"

namespace {

// Scale 1.0 is passed to every draw call in this file, so each expected position below is a layout
// number taken unchanged.
const PagePos kScale1{1.0L};

// A grid whose every cell names itself: "c<col>r<row>".
TextGrid NamedGrid(int cols, int rows) {
    // Rows and columns are the first two arguments; the other two are passed as they stand.
    TextGrid g(cols, rows, 0, 1);
    // Every cell's text is unique, so a printed string alone shows which cell was drawn and where.
    // Row 0 plays the title row in the paging tests.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.Cells(c, r) = "c" + std::to_string(c) + "r" + std::to_string(r);
    return g;
}

// Condenses a canvas recording into what the tests compare: text positions, print counts, line
// segments and their pen widths.
struct Drawn {
    // Only the first print of a text is kept here, since emplace never overwrites; repeats show up
    // only in times.
    std::map<std::string, std::pair<int, int>> texts;  // text -> (x, y) of its first print
    std::map<std::string, int> times;                  // text -> how often printed
    // Each segment is built from a LineTo and the call just before it. That call is the MoveTo, or
    // an earlier LineTo whose end is the current pen point.
    std::vector<std::vector<int>> lines;               // x1 y1 x2 y2
    std::vector<int> penWidths;
};

// Takes any callable that draws on a Canvas, so each test passes a lambda wrapping one draw
// function.
template <typename Draw>
Drawn Record(Draw&& draw) {
    CanvasRecording recording;
    {
        Canvas canvas(recording);
        draw(canvas);
    }
    Drawn d;
    const auto& calls = recording.Calls;
    for (size_t i = 0; i < calls.size(); ++i) {
        const CanvasCall& c = calls[i];
        if (c.Op == "TextOut") {
            // Every text on these sheets is expected at font size 10. Checking it here applies the
            // check to every test that records.
            EXPECT_EQ(c.Font.Size, 10) << c.Text;
            d.texts.emplace(c.Text, std::pair{c.Args[0], c.Args[1]});
            ++d.times[c.Text];
        } else if (c.Op == "LineTo") {
            d.lines.push_back({calls[i - 1].Args[0], calls[i - 1].Args[1], c.Args[0], c.Args[1]});
            d.penWidths.push_back(c.Pen.Width);
        }
    }
    return d;
}

using XY = std::pair<int, int>;

// Row 0 is the title row. Page 1 holds data rows 1..31 and each later page the next 31, with the
// last page cut at rowCount - 1.
TEST(LimitGridSheetPaging, ThirtyOneRowsAPageAndFurtherPagesForLongTables) {
    struct Case {
        int rowCount;
        size_t pages;
        GridSheetPage last;
    };
    // Worked: 218 rows give data rows 1..217, exactly 7 pages, and page 7 runs 187..217; with 219
    // rows, row 218 spills onto page 8. For 0 or 1 rows there is still one page, {1, 1, 0}, whose
    // last row lies below its first.
    const Case cases[] = {
        {0, 1, {1, 1, 0}},       {1, 1, {1, 1, 0}},        {32, 1, {1, 1, 31}},
        {33, 2, {2, 32, 32}},    {63, 2, {2, 32, 62}},     {64, 3, {3, 63, 63}},
        {218, 7, {7, 187, 217}}, {219, 8, {8, 218, 218}},  {603, 20, {20, 590, 602}},
    };
    for (const Case& c : cases) {
        const auto pages = PageGridRows(c.rowCount);
        ASSERT_EQ(pages.size(), c.pages) << c.rowCount;
        EXPECT_EQ(pages.back(), c.last) << c.rowCount;
        // Consecutive pages must meet with no gap and no overlap.
        for (size_t i = 1; i < pages.size(); ++i)
            EXPECT_EQ(pages[i].firstRow, pages[i - 1].lastRow + 1) << c.rowCount;
    }
    // A middle page: page 5 starts at 31 * 4 + 1 = 125 and ends at 155.
    EXPECT_EQ(PageGridRows(218)[4], (GridSheetPage{5, 125, 155}));
}

// Skeleton labels carry storey and page number and are compared character for character.
// Load-deformation sheets get the same blank label whatever the storey or page.
TEST(LimitGridSheetPaging, PageLabels) {
    using S = LimitGridSheet;
    const std::tuple<S, StoreyNo, int, std::string> cases[] = {
        {S::SkeletonCurves, ST_1F, 1, "（　１F骨-1　）"},
        {S::SkeletonCurves, ST_2F, 1, "（　2F骨-1　）"},
        {S::SkeletonCurves, ST_1F, 2, "（　１F骨-2　）"},
        {S::SkeletonCurves, ST_2F, 2, "（　2F骨-2　）"},
        {S::SkeletonCurves, ST_1F, 8, "（　１F骨-8　）"},
        {S::SkeletonCurves, ST_2F, 20, "（　2F骨-20　）"},
        {S::LoadDeformationCurves, ST_1F, 1, "（　　　　　　　）"},
        {S::LoadDeformationCurves, ST_2F, 3, "（　　　　　　　）"},
    };
    // The page number is streamed on failure so the failing case can be told apart.
    for (const auto& [sheet, storey, page, label] : cases)
        EXPECT_EQ(GridSheetPageLabel(sheet, storey, page), label) << page;
}

// Grid sheets are landscape and width-wise, with the frame values below shared by both storeys and
// both sheets. Only the titles vary, one per snow case.
TEST(LimitSheetFrames, FramesAndTitlesOfBothLoadCases) {
    using S = LimitGridSheet;
    struct Case {
        SheetFrameParams params;
        std::string noSnow, snow;
    };
    const Case grids[] = {
        {LimitGridSheetFrame(S::SkeletonCurves, ST_1F), "1階の骨格曲線（雪なし）", "1階の骨格曲線（積雪時）"},
        {LimitGridSheetFrame(S::SkeletonCurves, ST_2F), "2階の骨格曲線（雪なし）", "2階の骨格曲線（積雪時）"},
        {LimitGridSheetFrame(S::LoadDeformationCurves, ST_1F), "1階の荷重変形曲線（雪なし）",
         "1階の荷重変形曲線（積雪時）"},
        {LimitGridSheetFrame(S::LoadDeformationCurves, ST_2F), "2階の荷重変形曲線（雪なし）",
         "2階の荷重変形曲線（積雪時）"},
    };
    for (const Case& c : grids) {
        EXPECT_EQ(c.params.title.For(SnowCase::NoSnow), c.noSnow);
        EXPECT_EQ(c.params.title.For(SnowCase::Snow), c.snow);
        EXPECT_EQ(c.params.orientation, PageOrientation::Landscape);
        EXPECT_EQ(c.params.dimension, PageDimension::Width);
        EXPECT_EQ(c.params.header.prefix, "Zumorin　　　計画名：");
        EXPECT_EQ(c.params.titleY, 120);
        EXPECT_EQ(c.params.planNameX, 1000);
        // Opening and closing are joined around a sample name so the whole bracket is compared as
        // one string.
        EXPECT_EQ(c.params.planNameOpening + "P" + c.params.planNameClosing, "（計画名    P　　　　　　邸　）");
        EXPECT_EQ(c.params.pageLabelX, 3000);
    }
    // The grid frame carries the first page's label.
    EXPECT_EQ(LimitGridSheetFrame(S::SkeletonCurves, ST_1F).pageLabel, "（　１F骨-1　）");
    EXPECT_EQ(LimitGridSheetFrame(S::LoadDeformationCurves, ST_2F).pageLabel, "（　　　　　　　）");

    // Response titles differ between one and two storeys and carry the direction. Every response
    // frame is portrait, with its own header, title height and label positions.
    const Case responses[] = {
        {ResponseSheetFrame(1, DIR_X), "制震なし応答（平屋X方向・雪なし) ", "制震なし応答（平屋X方向・積雪時) "},
        {ResponseSheetFrame(1, DIR_Y), "制震なし応答（平屋Y方向・雪なし) ", "制震なし応答（平屋Y方向・積雪時) "},
        {ResponseSheetFrame(2, DIR_X), "応答計算（２階建X方向・雪なし) ", "応答計算（２階建X方向・積雪時) "},
        {ResponseSheetFrame(2, DIR_Y), "応答計算（２階建Y方向・雪なし) ", "応答計算（２階建Y方向・積雪時) "},
    };
    for (const Case& c : responses) {
        EXPECT_EQ(c.params.title.For(SnowCase::NoSnow), c.noSnow);
        EXPECT_EQ(c.params.title.For(SnowCase::Snow), c.snow);
        EXPECT_EQ(c.params.orientation, PageOrientation::Portrait);
        EXPECT_EQ(c.params.header.prefix, "Zumorin　　計画名：");
        EXPECT_EQ(c.params.titleY, 180);
        EXPECT_EQ(c.params.planNameX, 1400);
        EXPECT_EQ(c.params.planNameOpening + "P" + c.params.planNameClosing, "（計画名    P　　　　　 　邸　）");
        EXPECT_EQ(c.params.pageLabel, "（　　　　　　　）");
        EXPECT_EQ(c.params.pageLabelX, 2600);
    }
}

// With 17 columns and 33 rows there are 32 data rows, one more than a page holds. Column c stands
// at 180 + 190 c and page row k at 300 + 60 k; for example c16 on row 31 lands at (3220, 2160).
TEST(LimitGridSheetPage, SkeletonPageTwoHoldsTheRowsAfterTheFirstThirtyOne) {
    LimitResults results;
    results.SkeletonCurves[ST_1F] = NamedGrid(17, 33);  // N = 32
    // Only the first storey is drawn below, so this grid must leave no mark.
    results.SkeletonCurves[ST_2F] = NamedGrid(17, 2);   // not read
    const auto pages = PageGridRows(results.SkeletonCurves[ST_1F].RowCount());
    ASSERT_EQ(pages.size(), 2u);
    const Drawn first = Record([&](Canvas& c) {
        DrawGridSheetPage(c, kScale1, results, LimitGridSheet::SkeletonCurves, ST_1F, pages[0]);
    });
    EXPECT_EQ(first.texts.at("c0r1"), (XY{180, 360}));
    EXPECT_EQ(first.texts.at("c16r31"), (XY{3220, 2160}));
    // Row 32 belongs to the second page only.
    EXPECT_FALSE(first.texts.count("c0r32"));

    // On page two the titles repeat at page row 0 (y 300), and data row 32 becomes page row 1 (y
    // 360). Column 12 stands at 180 + 190 * 12 = 2460.
    const Drawn second = Record([&](Canvas& c) {
        DrawGridSheetPage(c, kScale1, results, LimitGridSheet::SkeletonCurves, ST_1F, pages[1]);
    });
    // Titles, row 32 alone, the two group labels.
    EXPECT_EQ(second.texts.size(), 17u + 17u + 2u);
    EXPECT_EQ(second.texts.at("c0r0"), (XY{180, 300}));
    EXPECT_EQ(second.texts.at("c7r0"), (XY{1510, 300}));
    EXPECT_EQ(second.texts.at("c16r0"), (XY{3220, 300}));
    EXPECT_EQ(second.texts.at("c0r32"), (XY{180, 360}));
    EXPECT_EQ(second.texts.at("c12r32"), (XY{2460, 360}));
    // The two group labels sit one row step above the titles, at 240.
    EXPECT_EQ(second.texts.at("要素の骨格曲線"), (XY{1790, 240}));
    EXPECT_EQ(second.texts.at("構面の骨格曲線"), (XY{2680, 240}));
    // The frame is the same whatever the page holds. It has a left edge from 290 and three group
    // verticals from 230, the group band top, the rules above and below the titles, and a bottom
    // fixed at 2220 even with one data row.
    const std::vector<std::vector<int>> rules = {
        {120, 290, 120, 2220},   {1450, 230, 1450, 2220}, {2400, 230, 2400, 2220}, {3370, 230, 3370, 2220},
        {1450, 230, 3370, 230},  {120, 290, 3370, 290},   {120, 350, 3370, 350},   {120, 2220, 3370, 2220},
    };
    EXPECT_EQ(second.lines, rules);
    // Grid sheets rule with pen width 1; the response sheets below use 2.
    EXPECT_EQ(second.penWidths, std::vector<int>(8, 1));
}

// Load-deformation columns are 250 apart: c12 lands at 180 + 3000 = 3180, and c3 on row 3 at (930,
// 480). The second group label names the storey drawn.
TEST(LimitGridSheetPage, LoadDeformationPageOfTheSecondStorey) {
    LimitResults results;
    results.LoadDeformationCurves[ST_1F] = NamedGrid(13, 4);
    results.LoadDeformationCurves[ST_2F] = NamedGrid(13, 4);
    const Drawn d = Record([&](Canvas& c) {
        DrawGridSheetPage(c, kScale1, results, LimitGridSheet::LoadDeformationCurves, ST_2F, PageGridRows(4)[0]);
    });
    EXPECT_EQ(d.texts.at("c12r0"), (XY{3180, 300}));
    EXPECT_EQ(d.texts.at("c3r3"), (XY{930, 480}));
    EXPECT_EQ(d.texts.at("ねじれ補正"), (XY{1330, 240}));
    EXPECT_EQ(d.texts.at("2階の荷重変形曲線（X,Y方向)"), (XY{2520, 240}));
    // The group verticals and the band top start at 870 here, not at 1450 as on skeleton sheets.
    EXPECT_EQ(d.lines[1], (std::vector<int>{870, 230, 870, 2220}));
    EXPECT_EQ(d.lines[2], (std::vector<int>{2120, 230, 2120, 2220}));
    EXPECT_EQ(d.lines[4], (std::vector<int>{870, 230, 3370, 230}));
    const Drawn first = Record([&](Canvas& c) {
        DrawGridSheetPage(c, kScale1, results, LimitGridSheet::LoadDeformationCurves, ST_1F, PageGridRows(4)[0]);
    });
    EXPECT_TRUE(first.texts.count("1階の荷重変形曲線（X,Y方向)"));
}

// PageGridRows(1) yields the empty range {1, 1, 0}. Only the 17 titles and 2 group labels print,
// while all 8 rules still do.
TEST(LimitGridSheetPage, AGridWithTitlesOnlyPrintsTitlesLabelsAndRules) {
    LimitResults results;
    results.SkeletonCurves[ST_2F] = NamedGrid(17, 1);
    const Drawn d = Record([&](Canvas& c) {
        DrawGridSheetPage(c, kScale1, results, LimitGridSheet::SkeletonCurves, ST_2F, PageGridRows(1)[0]);
    });
    EXPECT_EQ(d.texts.size(), 17u + 2u);
    EXPECT_EQ(d.lines.size(), 8u);
}

// Each test gets a fresh project, and Draw always reads its Limit results.
class ResponseBody : public ::testing::Test {
protected:
    Drawn Draw(int storeys, Direction dir) {
        return Record([&](Canvas& c) { DrawResponseBody(c, kScale1, project->Limit, storeys, dir); });
    }
    std::unique_ptr<Project> project = std::make_unique<Project>();
};

// Columns sit at 460 + 403 c, with values shifted 280 to the right, and rows at 500 + 120 k. For
// example c2 on row 1 lands at 1266 + 280 = 1546 and 620, and c4 on row 3 at 2352 and 860.
TEST_F(ResponseBody, OneStoreyLeavesOutThe1to200ColumnAndPrintsTheScoreLine) {
    LimitResults& r = project->Limit;
    r.OneStoreyResponse[DIR_X] = NamedGrid(6, 21);
    r.OneStoreyResponse[DIR_Y] = NamedGrid(6, 21);
    r.OneStoreyResponse[DIR_Y].Cells(4, 3) = "Y-value";
    r.OneStoreyScore[DIR_X].Score = "1.42";
    r.OneStoreyScore[DIR_X].Verdict = "OK";
    r.OneStoreyScore[DIR_Y].Score = "0.87";
    r.OneStoreyScore[DIR_Y].Verdict = "NG";
    const Drawn x = Draw(1, DIR_X);
    // Every text appears exactly once, so no cell or label is drawn twice.
    for (const auto& [text, times] : x.times) EXPECT_EQ(times, 1) << text;
    // Column 1 (1/200) is printed nowhere; 1/30 stands in the third value column.
    for (int row = 0; row < 21; ++row) EXPECT_FALSE(x.texts.count("c1r" + std::to_string(row)));
    EXPECT_EQ(x.texts.at("c0r0"), (XY{460, 500}));
    EXPECT_EQ(x.texts.at("c0r20"), (XY{460, 2900}));
    EXPECT_EQ(x.texts.at("c2r1"), (XY{1546, 620}));
    EXPECT_EQ(x.texts.at("c4r3"), (XY{2352, 860}));
    EXPECT_EQ(x.texts.at("c5r20"), (XY{2755, 2900}));
    EXPECT_EQ(x.texts.at("X方向"), (XY{460, 400}));
    // The score line uses the value slots without the shift: the score at 460 + 403 * 5 = 2475,
    // the verdict at 460 + 403 * 6 = 2878.
    EXPECT_EQ(x.texts.at("評点X方向"), (XY{1869, 3150}));
    EXPECT_EQ(x.texts.at("1.42"), (XY{2475, 3150}));
    EXPECT_EQ(x.texts.at("OK"), (XY{2878, 3150}));
    // An X sheet shows only the X score.
    EXPECT_FALSE(x.texts.count("0.87"));
    // 22 + 6 table rules, 2 + 4 of the score box, all of width 2.
    ASSERT_EQ(x.lines.size(), 34u);
    // Horizontals come first: 21 row steps from 470 to 470 + 21 * 120 = 2990 make 22 lines. Then
    // come 6 verticals and the score box, whose bottom is at 3230.
    EXPECT_EQ(x.lines[0], (std::vector<int>{360, 470, 3160, 470}));
    EXPECT_EQ(x.lines[21], (std::vector<int>{360, 2990, 3160, 2990}));
    EXPECT_EQ(x.lines[23], (std::vector<int>{1280, 470, 1280, 2990}));
    EXPECT_EQ(x.lines[27], (std::vector<int>{3160, 470, 3160, 2990}));
    EXPECT_EQ(x.lines[29], (std::vector<int>{1750, 3230, 3160, 3230}));
    EXPECT_EQ(x.lines[33], (std::vector<int>{3160, 3110, 3160, 3230}));
    EXPECT_EQ(x.penWidths, std::vector<int>(34, 2));

    // The Y sheet reads its own grid: the cell changed to Y-value stands where c4r3 stood on the X
    // sheet.
    const Drawn y = Draw(1, DIR_Y);
    EXPECT_EQ(y.texts.at("Y-value"), (XY{2352, 860}));
    EXPECT_EQ(y.texts.at("Y方向"), (XY{460, 400}));
    EXPECT_EQ(y.texts.at("評点Y方向"), (XY{1869, 3150}));
    EXPECT_EQ(y.texts.at("0.87"), (XY{2475, 3150}));
    EXPECT_EQ(y.texts.at("NG"), (XY{2878, 3150}));
}

// A grid with no cell text and empty score strings prints only the two labels. All 34 rules are
// still drawn.
TEST_F(ResponseBody, EmptyCellsAndEditsPrintNothingButTheRulesAndLabels) {
    project->Limit.OneStoreyResponse[DIR_X] = TextGrid(6, 21, 1, 1);
    const Drawn d = Draw(1, DIR_X);
    EXPECT_EQ(d.texts.size(), 2u);  // "X方向" and "評点X方向"
    EXPECT_EQ(d.lines.size(), 34u);
}

// With two storeys, rows are 110 apart, so row 31 lands at 500 + 3410 = 3910. The storey check
// table follows at 4130, 4240 and 4350, its rows printed in grid order, so grid row 1, holding
// storey 2, comes first.
TEST_F(ResponseBody, TwoStoreysPrintTheStoreyCheckSecondStoreyFirst) {
    LimitResults& r = project->Limit;
    r.TwoStoreyResponse[DIR_Y] = NamedGrid(6, 32);
    r.TwoStoreyChecks[DIR_Y] = TextGrid(8, 3, 0, 1);
    const std::vector<std::string> titles = {"階", "bsi", "Bsi", "Psi", "Pi", "Qsi", "評点", "評価"};
    for (int c = 0; c < 8; ++c) r.TwoStoreyChecks[DIR_Y].Cells(c, 0) = titles[size_t(c)];
    r.TwoStoreyChecks[DIR_Y].Cells(0, 1) = "2";
    r.TwoStoreyChecks[DIR_Y].Cells(0, 2) = "1";
    r.TwoStoreyChecks[DIR_Y].Cells(7, 1) = "OK";
    r.TwoStoreyChecks[DIR_Y].Cells(6, 2) = "0.98";
    const Drawn d = Draw(2, DIR_Y);
    EXPECT_EQ(d.texts.at("Y方向"), (XY{460, 400}));
    EXPECT_EQ(d.texts.at("c0r31"), (XY{460, 3910}));
    EXPECT_EQ(d.texts.at("c4r31"), (XY{2352, 3910}));
    EXPECT_FALSE(d.texts.count("c1r5"));
    EXPECT_EQ(d.texts.at("階"), (XY{460, 4130}));
    EXPECT_EQ(d.texts.at("評価"), (XY{2910, 4130}));
    EXPECT_EQ(d.texts.at("2"), (XY{460, 4240}));
    EXPECT_EQ(d.texts.at("OK"), (XY{2910, 4240}));
    EXPECT_EQ(d.texts.at("1"), (XY{460, 4350}));
    EXPECT_EQ(d.texts.at("0.98"), (XY{2560, 4350}));
    // 37 + 6 response rules, 9 storey-table verticals.
    ASSERT_EQ(d.lines.size(), 52u);
    EXPECT_EQ(d.lines[36], (std::vector<int>{360, 4430, 3160, 4430}));
    EXPECT_EQ(d.lines[37], (std::vector<int>{360, 470, 360, 3990}));
    EXPECT_EQ(d.lines[43], (std::vector<int>{360, 4100, 360, 4430}));
    EXPECT_EQ(d.lines[51], (std::vector<int>{3160, 4100, 3160, 4430}));
}

}  // namespace

namespace {

// Both unnamed namespaces in this file are the same one, so the ResponseBody fixture is still in
// reach here.
TEST_F(ResponseBody, DampedOneStoreyPutsXLeftAndYRight) {
    LimitResults& r = project->Limit;
    r.DampedOneStoreyResponse[DIR_X] = NamedGrid(2, 22);
    r.DampedOneStoreyDevices[DIR_X] = NamedGrid(2, 4);
    r.DampedOneStoreyResponse[DIR_Y] = NamedGrid(2, 22);
    r.DampedOneStoreyDevices[DIR_Y] = NamedGrid(2, 4);
    // Names that tell the grids apart: "Y" for the Y half, "d" for devices.
    const std::pair<TextGrid*, const char*> prefixes[] = {
        {&r.DampedOneStoreyDevices[DIR_X], "d"},
        {&r.DampedOneStoreyResponse[DIR_Y], "Y"},
        {&r.DampedOneStoreyDevices[DIR_Y], "Yd"}};
    for (const auto& [g, prefix] : prefixes)
        for (int row = 0; row < g->RowCount(); ++row)
            for (int col = 0; col < 2; ++col) g->Cells(col, row) = prefix + g->Cells(col, row);
    r.DampedOneStoreyScore[DIR_X].Score = "1.10";
    r.DampedOneStoreyScore[DIR_X].Verdict = "OK";
    r.DampedOneStoreyScore[DIR_Y].Score = "0.95";
    r.DampedOneStoreyScore[DIR_Y].Verdict = "NG";
    // Called for DIR_X, yet both halves print: X on the left and Y on the right, each with
    // response, devices and score.
    const Drawn d = Record([&](Canvas& c) { DrawDampingResponseBody(c, kScale1, r, 1, DIR_X); });
    EXPECT_EQ(d.texts.at("[耐力壁+制震]・X方向"), (XY{360, 1280}));
    EXPECT_EQ(d.texts.at("[耐力壁+制震]・Y方向"), (XY{1600, 1280}));
    EXPECT_EQ(d.texts.at("c0r0"), (XY{420, 1380}));
    EXPECT_EQ(d.texts.at("c1r21"), (XY{1120, 3690}));
    EXPECT_EQ(d.texts.at("Yc0r0"), (XY{1680, 1380}));
    EXPECT_EQ(d.texts.at("Yc1r21"), (XY{2380, 3690}));
    EXPECT_EQ(d.texts.at("制震装置・X方向"), (XY{390, 400}));
    EXPECT_EQ(d.texts.at("制震装置・Y方向"), (XY{1680, 400}));
    EXPECT_EQ(d.texts.at("dc1r3"), (XY{925, 830}));
    EXPECT_EQ(d.texts.at("Ydc0r3"), (XY{1650, 830}));
    EXPECT_EQ(d.texts.at("Ydc1r0"), (XY{2175, 500}));
    EXPECT_EQ(d.texts.at("評点"), (XY{400, 3910}));
    // The score label prints once per half; texts keeps the X half's position.
    EXPECT_EQ(d.times.at("評点"), 2);
    EXPECT_EQ(d.texts.at("1.10"), (XY{775, 3910}));
    EXPECT_EQ(d.texts.at("OK"), (XY{1075, 3910}));
    EXPECT_EQ(d.texts.at("0.95"), (XY{1990, 3910}));
    EXPECT_EQ(d.texts.at("NG"), (XY{2310, 3910}));
    // Per half: 31 + 3 + 3 + 2 + 4 rules.
    ASSERT_EQ(d.lines.size(), 86u);
    EXPECT_EQ(d.lines[30], (std::vector<int>{360, 3770, 1290, 3770}));
    EXPECT_EQ(d.lines[32], (std::vector<int>{1105, 1350, 1105, 3770}));
    EXPECT_EQ(d.lines[35], (std::vector<int>{870, 470, 870, 1240}));
    EXPECT_EQ(d.lines[43 + 34], (std::vector<int>{1605, 470, 1605, 1240}));
    EXPECT_EQ(d.lines[85], (std::vector<int>{2530, 3880, 2530, 3990}));
}

// For two storeys, one direction per sheet: the response table on the left, then building damping
// and devices stacked on the right, then the storey check across the foot.
TEST_F(ResponseBody, DampedTwoStoreysPrintResponseBuildingDevicesAndStoreyCheck) {
    LimitResults& r = project->Limit;
    r.DampedTwoStoreyResponse[DIR_Y] = NamedGrid(2, 34);
    r.UndampedBuildingDamping[DIR_Y] = NamedGrid(2, 16);
    r.DampedTwoStoreyDevices[DIR_Y] = NamedGrid(2, 7);
    r.DampedTwoStoreyChecks[DIR_Y] = TextGrid(8, 3, 0, 1);
    r.DampedTwoStoreyChecks[DIR_Y].Cells(0, 1) = "2";
    r.DampedTwoStoreyChecks[DIR_Y].Cells(0, 2) = "1";
    r.DampedTwoStoreyChecks[DIR_Y].Cells(7, 2) = "NG";
    // The prefixes b and d keep the building and device cells apart from the response cells, which
    // share their names.
    for (TextGrid* g : {&r.UndampedBuildingDamping[DIR_Y], &r.DampedTwoStoreyDevices[DIR_Y]})
        for (int row = 0; row < g->RowCount(); ++row)
            for (int col = 0; col < 2; ++col)
                g->Cells(col, row) = (g == &r.UndampedBuildingDamping[DIR_Y] ? "b" : "d") + g->Cells(col, row);
    const Drawn d = Record([&](Canvas& c) { DrawDampingResponseBody(c, kScale1, r, 2, DIR_Y); });
    EXPECT_EQ(d.texts.at("[建物+制震]・Y方向"), (XY{360, 400}));
    EXPECT_EQ(d.texts.at("c0r33"), (XY{460, 4130}));
    EXPECT_EQ(d.texts.at("c1r33"), (XY{1400, 4130}));
    EXPECT_EQ(d.texts.at("建物（制震なし）"), (XY{2210, 400}));
    EXPECT_EQ(d.texts.at("bc0r15"), (XY{2250, 2150}));
    EXPECT_EQ(d.texts.at("bc1r0"), (XY{2600, 500}));
    EXPECT_EQ(d.texts.at("制震装置"), (XY{2210, 3260}));
    EXPECT_EQ(d.texts.at("dc0r0"), (XY{2250, 3360}));
    EXPECT_EQ(d.texts.at("dc1r6"), (XY{2950, 4020}));
    EXPECT_EQ(d.texts.at("評点"), (XY{360, 4250}));
    EXPECT_EQ(d.texts.at("2"), (XY{460, 4460}));
    EXPECT_EQ(d.texts.at("1"), (XY{460, 4570}));
    EXPECT_EQ(d.texts.at("NG"), (XY{2910, 4570}));
    // 35 + 3 response, 4 + 17 building, 3 + 8 device, 4 + 8 + 1 check rules.
    ASSERT_EQ(d.lines.size(), 83u);
    EXPECT_EQ(d.lines[34], (std::vector<int>{360, 4210, 1730, 4210}));
    EXPECT_EQ(d.lines[41], (std::vector<int>{3260, 470, 3260, 2230}));
    EXPECT_EQ(d.lines[58], (std::vector<int>{2210, 2230, 3260, 2230}));
    EXPECT_EQ(d.lines[69], (std::vector<int>{2210, 4100, 3260, 4100}));
    EXPECT_EQ(d.lines[73], (std::vector<int>{360, 4650, 3260, 4650}));
    EXPECT_EQ(d.lines[81], (std::vector<int>{2810, 4320, 2810, 4650}));
    EXPECT_EQ(d.lines[82], (std::vector<int>{3260, 4320, 3260, 4650}));
    EXPECT_EQ(d.penWidths, std::vector<int>(83, 2));
}

// The one-storey title names no direction. The two-storey titles carry a sheet number and the
// direction.
TEST(LimitSheetFrames, DampedSheetTitles) {
    const std::tuple<int, Direction, std::string, std::string> cases[] = {
        {1, DIR_X, "制震応答（平屋・雪なし) ", "制震応答（平屋・積雪時) "},
        {2, DIR_X, "制震補強-2（X方向・雪なし) ", "制震補強-2（X方向・積雪時) "},
        {2, DIR_Y, "制震補強-4（Y方向・雪なし) ", "制震補強-4（Y方向・積雪時) "},
    };
    for (const auto& [storeys, dir, noSnow, snow] : cases) {
        const SheetFrameParams p = DampingResponseSheetFrame(storeys, dir);
        EXPECT_EQ(p.title.For(SnowCase::NoSnow), noSnow);
        EXPECT_EQ(p.title.For(SnowCase::Snow), snow);
        EXPECT_EQ(p.orientation, PageOrientation::Portrait);
        EXPECT_EQ(p.planNameX, 1400);
        EXPECT_EQ(p.pageLabelX, 2600);
    }
}

}  // namespace
