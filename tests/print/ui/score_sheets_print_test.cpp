// The score sheets printed as the print menu prints them at 400 dpi,
// where PageScale is 1.0 and a layout position is a device pixel: the tables
// that continue on a second page, and what that page repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "print/print_menu.h"
#include "print/print_score_sheets.h"
#include "print/sheet_frame.h"
#include "print_test_support.h"
#include "../../score/ui/calculated_fixture.h"

namespace {

using Text = TextRecordingTarget::Text;

// The pages of one sheet as the menu prints it, as lists of texts.
std::vector<std::vector<Text>> PrintPages(const Project& p, const SheetId& sheet, int dpi = 400) {
    TextRecordingTarget target(dpi);
    PrintContext context{target, p, TestClock};
    PrintSheet(sheet, context, "");
    EXPECT_EQ(target.jobs.size(), 1u);
    std::vector<std::vector<Text>> pages(1);
    for (const Text& t : target.jobs.at(0)) {
        if (t.text == "<new page>") pages.emplace_back();
        else pages.back().push_back(t);
    }
    return pages;
}

bool Has(const std::vector<Text>& page, const std::string& text, int x, int y) {
    return std::any_of(page.begin(), page.end(),
                       [&](const Text& t) { return t.text == text && t.x == x && t.y == y; });
}

std::unique_ptr<Project> Named() {
    auto p = std::make_unique<Project>();
    p->Items.planName = "試験";
    p->StoreyCount = 2;
    return p;
}

const std::string kDate = "2026/3/05 pm 02:07:09";

}  // namespace

// 15 rectangles: 16 grid columns after the labels (the last one blank);
// rows at 4100 + 60 j on page 1 and 350 + 60 (j - 10) on page 2.
TEST(ScoreSheetPrint, SecondStoreyGravityTableContinuesOnAFramedSecondPage) {
    auto p = Named();
    p->Score.GravityCentreGrids[ST_2F] = TextGrid(17, 25);
    p->Score.GravityCentreGrids[ST_2F].Cells(0, 0) = "No";
    for (int j = 1; j <= 15; ++j) p->Score.GravityCentreGrids[ST_2F].Cells(j, 0) = "A2-" + std::to_string(j);
    const auto pages = PrintPages(*p, {SheetKind::GravityCentre, ST_2F});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Has(pages[0], "A2-1", 260, 4160));
    EXPECT_TRUE(Has(pages[0], "A2-10", 260, 4700));
    EXPECT_EQ(pages[1].at(0).text, "Zumorin　　　計画名：試験 　 " + kDate);
    EXPECT_TRUE(Has(pages[1], "2階重心算定シート（雪なし) ", 260, 180));
    EXPECT_TRUE(Has(pages[1], "（計画名    試験　　　　　 　邸　）", 1400, 180));
    EXPECT_TRUE(Has(pages[1], "（　　　　　　　）", 2600, 180));
    EXPECT_TRUE(Has(pages[1], "No", 260, 350));
    EXPECT_TRUE(Has(pages[1], "A2-11", 260, 410));
    EXPECT_TRUE(Has(pages[1], "A2-15", 260, 650));
}

TEST(ScoreSheetPrint, GravityTableOfNineRectanglesIsOnePageAndTenGiveALabelOnlySecondPage) {
    for (int rects : {9, 10}) {
        auto p = Named();
        p->Score.GravityCentreGrids[ST_1F] = TextGrid(rects + 2, 25);
        p->Score.GravityCentreGrids[ST_1F].Cells(0, 0) = "No";
        for (int j = 1; j <= rects; ++j) p->Score.GravityCentreGrids[ST_1F].Cells(j, 0) = "A1-" + std::to_string(j);
        const auto pages = PrintPages(*p, {SheetKind::GravityCentre, ST_1F});
        ASSERT_EQ(pages.size(), rects == 9 ? 1u : 2u) << rects;
        EXPECT_TRUE(Has(pages[0], "A1-" + std::to_string(rects), 260, 4100 + 50 * rects)) << rects;
        if (rects == 10) {
            EXPECT_EQ(pages[1].size(), 5u);  // header, title, plan name, page label, the label
            EXPECT_TRUE(Has(pages[1], "No", 260, 350));
        }
    }
}

// A one-storey house whose second-storey list still counts three rectangles:
// the table holds the first storey's 11 rows from row 1, which print.
TEST(ScoreSheetPrint, FloorMagnificationRowElevenStandsOnPageTwoUnderTheRepeatedFrame) {
    auto p = Named();
    p->StoreyCount = 1;
    p->Score.FloorMagRowCount[ST_2F] = 3;
    TextGrid& g = p->Score.AverageFloorMagnificationGrid;
    g = TextGrid(10, 15);
    g.Cells(1, 0) = "矩形No";
    for (int k = 1; k <= 11; ++k) g.Cells(0, k) = "1F", g.Cells(1, k) = "(" + std::to_string(k) + ")";
    const auto pages = PrintPages(*p, {SheetKind::FloorMagnification, ST_1F});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(Has(pages[0], "(1)", 510, 4150));
    EXPECT_TRUE(Has(pages[0], "(10)", 510, 4600));
    EXPECT_TRUE(Has(pages[1], "1階平均床倍率シート（雪なし) ", 260, 180));
    EXPECT_TRUE(Has(pages[1], "（計画名    試験　　　　　 　邸　）", 1300, 180));
    EXPECT_TRUE(Has(pages[1], "矩形No", 510, 350));
    EXPECT_TRUE(Has(pages[1], "1F", 360, 400));
    EXPECT_TRUE(Has(pages[1], "(11)", 510, 400));
}

// On a coarse printer the storey label of a row keeps left of its first
// column, scaled as every other text: at 150 dpi the A4 page is 1240 pixels
// wide, PageScale 1240 / 3360, the label at Trunc(360 x 1240 / 3360) = 132
// and the row at Trunc(4150 x 1240 / 3360) = 1531; column 1 at 510 (floor
// sheet, 188) or 610 (required-area sheet, 225).
TEST(ScoreSheetPrint, StoreyLabelOfARowStandsLeftOfItsFirstColumnAtAnyResolution) {
    const struct {
        SheetKind kind;
        TextGrid ScoreResults::*grid;
        int column1X;
    } cases[] = {
        {SheetKind::FloorMagnification, &ScoreResults::AverageFloorMagnificationGrid, 188},
        {SheetKind::RequiredArea, &ScoreResults::RequiredAreaRectGrid, 225},
    };
    for (const auto& c : cases) {
        auto p = Named();
        p->StoreyCount = 1;
        TextGrid& g = p->Score.*c.grid;
        g = TextGrid(10, 2);
        g.Cells(0, 1) = "1F", g.Cells(1, 1) = "(1)";
        const auto pages = PrintPages(*p, {c.kind, ST_1F}, 150);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(Has(pages[0], "1F", 132, 1531)) << int(c.kind);
        EXPECT_TRUE(Has(pages[0], "(1)", c.column1X, 1531)) << int(c.kind);
    }
}

// The labels of the Art. 88 tables stand 120 or 140 layout units above
// their first rows (480, 2220, 2520) on every printer, each term truncated
// on its own. The sheet takes its scale from the page height, 1754 pixels at
// 150 dpi and 7017 at 600 dpi (A4, 842 points): PageScale 1754 / 3360 gives
// 250 - 62 = 188, 1158 - 73 = 1085 and 1315 - 73 = 1242; 7017 / 3360 gives
// 1002 - 250 = 752, 4636 - 292 = 4344 and 5262 - 292 = 4970.
TEST(ScoreSheetPrint, Art88TableLabelsStandAboveTheirTablesAtAnyResolution) {
    const struct {
        int dpi;
        const char* label;
        int y;
    } cases[] = {
        {150, "自重", 188}, {150, "Rt（振動特性係数）", 1085}, {150, "必要耐力", 1242},
        {600, "自重", 752}, {600, "Rt（振動特性係数）", 4344}, {600, "必要耐力", 4970},
    };
    for (const auto& c : cases) {
        const auto pages = PrintPages(*Named(), {SheetKind::RequiredStrengthArt88}, c.dpi);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_TRUE(std::any_of(pages[0].begin(), pages[0].end(),
                                [&](const Text& t) { return t.text == c.label && t.y == c.y; }))
            << c.dpi << " dpi, " << c.label;
    }
}

TEST(ScoreSheetPrint, RequiredAreaSheetsListTheirStoreysRows) {
    // A kind-4 rectangle is left off the plan, but its row prints.
    auto p = Named();
    RectsOf(*p, RL_RequiredArea, ST_1F)[1] = {72, 360, 180, 288, 0, 0, 4};
    RectsOf(*p, RL_RequiredArea, ST_1F).Count = 1;
    TextGrid& g = p->Score.RequiredAreaRectGrid;
    g = TextGrid(7, 14);
    g.Cells(1, 0) = "矩形No";
    for (int k = 1; k <= 12; ++k) g.Cells(0, k) = "2F", g.Cells(1, k) = "(" + std::to_string(k) + ")";
    g.Cells(0, 13) = "1F", g.Cells(1, 13) = "(1)", g.Cells(4, 13) = "4";
    const auto first = PrintPages(*p, {SheetKind::RequiredArea, ST_1F});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(Has(first[0], "(1)", 610, 4150));
    EXPECT_TRUE(Has(first[0], "4", 1660, 4150));
    // Its label would stand just inside the lower-left corner.
    const int X1 = 261, Y1 = 1474;  // Round(72 * 2.846 + 56.38), Round(360 * 2.846 + 449.69)
    EXPECT_FALSE(Has(first[0], "4", X1 + 20, Y1 - 60));

    // 12 second-storey rows: rows 11 and 12 at 400 and 450 on page 2, whose
    // plan-name line moves to x 1300.
    const auto second = PrintPages(*p, {SheetKind::RequiredArea, ST_2F});
    ASSERT_EQ(second.size(), 2u);
    EXPECT_TRUE(Has(second[0], "（計画名    試験　  　邸　）", 1400, 180));
    EXPECT_TRUE(Has(second[1], "（計画名    試験　　　　　 　邸　）", 1300, 180));
    EXPECT_TRUE(Has(second[1], "(11)", 560, 400));
    EXPECT_TRUE(Has(second[1], "(12)", 560, 450));
}

// The rectangles of the required-area sheet are filled with the button-face
// colour; one of a kind other than 1 to 3 is not drawn at all.
TEST(ScoreSheetPrint, RequiredAreaRectanglesTakeTheButtonFaceFill) {
    const QColor saved = RectSheetButtonFace();
    RectSheetButtonFace() = QColor(10, 200, 30);
    for (int kind : {1, 4}) {
        auto p = Named();
        // Corners (261, 1474) and (569, 1269) at 400 dpi.
        RectsOf(*p, RL_RequiredArea, ST_1F)[1] = {72, 360, 180, 288, 0, 0, kind};
        RectsOf(*p, RL_RequiredArea, ST_1F).Count = 1;
        ImageTarget target(400);
        PrintContext context{target, *p, TestClock};
        PrintSheet({SheetKind::RequiredArea, ST_1F}, context, "");
        ASSERT_EQ(target.Jobs().size(), 1u);
        const QColor inside = target.Jobs()[0].pages.at(0).pixelColor(415, 1371);
        EXPECT_EQ(inside, kind == 1 ? QColor(10, 200, 30) : QColor(Qt::white)) << kind;
    }
    RectSheetButtonFace() = saved;
}

// Every score sheet's frame: header literal, both titles, plan-name line and
// page label with their places.
TEST(ScoreSheetPrint, FramesOfEverySheet) {
    const struct {
        SheetId sheet;
        const char *header, *noSnow, *snow;
        int nameX;
        const char* nameLine;  // around the plan name 試験
        int boxX;
        bool longSide;  // PageScale from the page's long side, 4677 pixels: the band of 1.4
    } sheets[] = {
        {{SheetKind::FloorMagnification, ST_1F}, "Zumorin　　計画名：", "1階平均床倍率シート（雪なし) ", "1階平均床倍率シート (積雪時)", 1300, "（計画名    試験　　　　　 　邸　）", 2600, false},
        {{SheetKind::FloorMagnification, ST_2F}, "Zumorin　　計画名：", "2階平均床倍率シート（雪なし) ", "2階平均床倍率シート (積雪時)", 1300, "（計画名    試験　　　　　 　邸　）", 2600, false},
        {{SheetKind::RequiredArea, ST_1F}, "Zumorin　　計画名：", "1階必要耐力面積シート（雪なし) ", "1階必要耐力面積シート (積雪時)", 1400, "（計画名    試験　  　邸　）", 2600, false},
        {{SheetKind::RequiredArea, ST_2F}, "Zumorin　　計画名：", "2階必要耐力面積シート（雪なし) ", "2階必要耐力面積シート (積雪時)", 1400, "（計画名    試験　  　邸　）", 2600, false},
        {{SheetKind::GravityCentre, ST_1F}, "Zumorin　　計画名：", "1階重心算定シート（雪なし) ", "1階重心算定シート (積雪時 )", 1400, "（計画名    試験　　　　　 　邸　）", 2600, false},
        {{SheetKind::GravityCentre, ST_2F}, "Zumorin　　計画名：", "2階重心算定シート（雪なし) ", "2階重心算定シート (積雪時)", 1400, "（計画名    試験　　　　　 　邸　）", 2600, false},
        {{SheetKind::RigidityCentrePlan, ST_1F}, "Zumorin　　　計画名：", "1階剛心算定伏図（雪なし) ", "1階剛心算定伏図 (積雪時)", 1400, "（計画名    試験　　　　邸　）", 2600, false},
        {{SheetKind::RigidityCentrePlan, ST_2F}, "Zumorin　　　計画名：", "2階剛心算定伏図（雪なし) ", "2階剛心算定伏図 (積雪時)", 1400, "（計画名    試験　　　　邸　）", 2600, false},
        {{SheetKind::TorsionalStiffnessPlan, ST_1F}, "Zumorin     計画名：", "1階ねじり剛性伏図（雪なし) ", "1階ねじり剛性伏図 (積雪時)", 1400, "（計画名    試験　　　　　 　邸　）", 2600, false},
        {{SheetKind::TorsionalStiffnessPlan, ST_2F}, "Zumorin     計画名：", "2階ねじり剛性伏図（雪なし) ", "2階ねじり剛性伏図 (積雪時)", 1400, "（計画名    試験　　　　　 　邸　）", 2600, false},
        {{SheetKind::StiffnessEccentricity}, "Zumorin　　計画名：", "剛性率・偏心率　シート（雪なし) ", "剛性率・偏心率　シート (積雪時)", 1400, "（計画名    試験　　　　　 　邸　）", 2600, false},
        {{SheetKind::RequiredStrengthFloorLoad}, "Zumorin　　計画名：", "必要耐力（均し床荷重法・雪なし) ", "必要耐力（均し床荷重法・積雪時)", 1000, "（ 計画名    試験　　　　   　邸　）", 2000, true},
        {{SheetKind::RequiredStrengthArt88}, "Zumorin　　計画名：", "必要耐力（令88条法・雪なし) ", "必要耐力（令88条法・積雪時)", 1000, "（ 計画名    試験　　　　   　邸　）", 2000, true},
        {{SheetKind::FeTable}, "Zumorin　　計画名：", "偏心率と床仕様低減シート（雪なし) ", "偏心率と床仕様低減シート(積雪時)", 1300, "（　計画名    試験　　邸　）", 3000, true},
        {{SheetKind::JudgementFloorLoad}, "Zumorin　　計画名：", "耐震診断補強判定書（均し床荷重法・雪なし) ", "耐震診断補強判定書（均し床荷重法・積雪時)", 1300, "（　計画名    試験　　邸　）", 2000, true},
        {{SheetKind::JudgementArt88}, "Zumorin　　計画名：", "耐震診断補強判定書（令88条法・雪なし) ", "耐震診断補強判定書（令88条法・積雪時)", 1300, "（　計画名    試験　　邸　）", 2000, true},
    };
    for (const auto& s : sheets)
        for (SnowCase snow : {SnowCase::NoSnow, SnowCase::Snow}) {
            auto p = Named();
            p->Snow = snow;
            // At 400 dpi the short side of A4, 3307 pixels, gives 1.0.
            const auto at = [&](int v) { return s.longSide ? v * 14 / 10 : v; };
            const auto pages = PrintPages(*p, s.sheet);
            ASSERT_EQ(pages.size(), 1u) << s.noSnow;
            const auto& t = pages[0];
            ASSERT_GE(t.size(), 4u) << s.noSnow;
            EXPECT_EQ(t[0].text, std::string(s.header) + "試験 　 " + kDate) << s.noSnow;
            EXPECT_TRUE(Has(t, snow == SnowCase::Snow ? s.snow : s.noSnow, at(260), at(180))) << s.noSnow << " " << int(snow);
            EXPECT_TRUE(Has(t, s.nameLine, at(s.nameX), at(180))) << s.noSnow;
            EXPECT_TRUE(Has(t, "（　　　　　　　）", at(s.boxX), at(180))) << s.noSnow;
        }
}

// A sheet drawn beside the results of a run draws the plan the run was
// calculated from, as long as they stand: after a change to the plan the
// sheet prints as before (the question before printing says so), and the
// next run prints the plan as it is then. The sheets at 100 dpi.
TEST(ScoreSheetPrint, PlanSheetsPrintThePlanTheirResultsCameFrom) {
    const struct {
        SheetId sheet;
        std::function<void(Project&)> change;
    } cases[] = {
        {{SheetKind::RigidityCentrePlan, ST_1F}, DeleteWallOnX0},
        {{SheetKind::TorsionalStiffnessPlan, ST_1F}, DeleteWallOnX0},
        {{SheetKind::GravityCentre, ST_1F}, [](Project& p) { RedrawFirstRect(p, RL_Gravity); }},
        {{SheetKind::RequiredArea, ST_1F}, [](Project& p) { RedrawFirstRect(p, RL_RequiredArea); }},
        {{SheetKind::FloorMagnification, ST_1F}, [](Project& p) { RedrawFirstRect(p, RL_FloorSpec); }},
    };
    const auto pages = [](const Project& p, const SheetId& sheet) {
        ImageTarget target(100);
        PrintContext context{target, p, TestClock};
        PrintSheet(sheet, context, "");
        return target.Jobs().at(0).pages;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.sheet.kind));
        auto p = Calculated("score_two_storey.zm2");
        const auto run = pages(*p, c.sheet);
        c.change(*p);
        EXPECT_TRUE(pages(*p, c.sheet) == run);
        Calculate(*p);
        EXPECT_FALSE(pages(*p, c.sheet) == run);
    }
}

// The rigidity-centre sheet of the issue at 400 dpi, where a plan point p
// stands at Round(p x 2.846 + 154.38) across and Round(p x 2.846 + 1100)
// down: the exterior wall on X0 from plan y 1260 to 1152 is a black bar
// 8 either side of x 359, from y 4392 to 4673; a grey grid line runs at 358.
TEST(ScoreSheetPrint, RigiditySheetKeepsTheWallOfItsRunUntilTheNextRun) {
    const auto wallShows = [](const Project& p) {
        ImageTarget target(400);
        PrintContext context{target, p, TestClock};
        PrintSheet({SheetKind::RigidityCentrePlan, ST_1F}, context, "");
        return target.Jobs().at(0).pages.at(0).pixelColor(364, 4530) == QColor(Qt::black);
    };
    auto p = Calculated("score_two_storey.zm2");
    EXPECT_TRUE(wallShows(*p));
    DeleteWallOnX0(*p);
    EXPECT_TRUE(wallShows(*p));
    Calculate(*p);
    EXPECT_FALSE(wallShows(*p));
}
