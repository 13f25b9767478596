// The score sheets' bodies on a recording canvas at PageScale 1.0, where a
// layout position c stands at Trunc(c) and a plan point p of the calculation
// grid at Round(p * 2.846 + 154.38) across and Round(p * 2.846 + 1100) down.
// Positions were worked by hand and with a short independent script.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../plan/plan_draw_support.h"
#include "print/page_coords.h"
#include "print/print_score_sheets.h"

using plan_test::Describe;

namespace {

using Body = std::function<void(Canvas&, const PagePos&, const Project&)>;

std::vector<CanvasCall> Record(const Body& body, const Project& p) {
    CanvasRecording recording;
    {
        Canvas canvas(recording);
        body(canvas, PagePos{1.0L}, p);
    }
    return recording.Calls;
}

struct Placed {
    std::string text;
    int x, y;
    bool operator==(const Placed&) const = default;
};

std::vector<Placed> Texts(const std::vector<CanvasCall>& calls, std::size_t from = 0) {
    std::vector<Placed> texts;
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].Op == "TextOut") texts.push_back({calls[i].Text, calls[i].Args[0], calls[i].Args[1]});
    return texts;
}

std::size_t After(const std::vector<CanvasCall>& calls, const std::string& text) {
    for (std::size_t i = calls.size(); i-- > 0;)
        if (calls[i].Op == "TextOut" && calls[i].Text == text) return i + 1;
    return calls.size();
}

TextGrid Grid(int cols, int rows) { return TextGrid(cols, rows); }

}  // namespace

TEST(ScoreSheets, FormulaCellsSplitAfter14UnitsAndAtTheirFirstEquals) {
    const struct {
        const char* cell;
        const char *head, *middle, *tail;
    } cases[] = {
        {"(0.72QKfl1+Ws)xA1xCdxZxCg=30.65", "(0.72QKfl1+Ws)", "xA1xCdxZxCg", "=30.65"},
        {"(0.28+Ws)xA1xZxCg=12.04", "(0.28+Ws)xA1xZ", "xCg", "=12.04"},
        // Units are UTF-16 units, not bytes.
        {"あいうえおかきくけこさしすせそた=1.5", "あいうえおかきくけこさしすせ", "そた", "=1.5"},
        {"(0.40QKfl2+Ws)=8", "(0.40QKfl2+Ws)", "", "=8"},
        {"no equals sign in it", "no equals sign", " in it", ""},
    };
    for (const auto& c : cases) {
        const FormulaLines lines = SplitFormulaCell(c.cell);
        EXPECT_EQ(lines.head, c.head) << c.cell;
        EXPECT_EQ(lines.middle, c.middle) << c.cell;
        EXPECT_EQ(lines.tail, c.tail) << c.cell;
    }
}

TEST(ScoreSheets, FeBandsTakeTheirLowerLimitsAndTheFormulasOfTheMethod) {
    const struct {
        long double ratio, floorMag;
        const char *formula, *value;  // value "" for Fe
    } cases[] = {
        {0.12L, 2.0L, "", "1.0"},
        {0.14L, 0.2L, "", "1.0"},
        {0.15L, 0.2L, "1/(3.33Rex+0.5)=", ""},
        {0.20L, 1.0L, "1/(3.33Rex+0.5)=", ""},
        {0.30L, 1.0L, "(3.3-Rex)/{3*(3.33Rex+0.5)}=", ""},
        {0.35L, 0.80L, "(2.3-Rex)/{2*(3.33Rex+0.5)}=", ""},
        {0.44L, 0.49L, "(3.6-2Rex)/{3*(3.33Rex+0.5)}=", ""},
        {0.45L, 1.5L, "(3.3-Rex)/6=", ""},
        {0.50L, 0.5L, "(2.3-Rex)/4=", ""},
        {0.59L, 0.0L, "(3.6-2Rex)/6=", ""},
        {0.60L, 1.0L, "", "0.45"},
        {0.60L, 0.5L, "", "0.425"},
        {0.60L, 0.30L, "", "0.40"},
    };
    for (const auto& c : cases) {
        const FeCellRule& r = FeCellRuleFor(c.ratio, c.floorMag);
        EXPECT_STREQ(r.formula, c.formula) << double(c.ratio) << " " << double(c.floorMag);
        EXPECT_STREQ(r.value, c.value) << double(c.ratio) << " " << double(c.floorMag);
    }
}

// Column lines at 210 + 190 i, row lines at 400 + 110 j; a text at line +
// offset. Blocks: 2F X from R1, 1F X from R4, 2F Y from R7, 1F Y from R10.
TEST(ScoreSheets, FeSheetFillsOneCellPerBlock) {
    auto p = std::make_unique<Project>();
    p->StoreyCount = 2;
    auto& f = p->Score;
    f.AverageFloorMagnification[ST_2F] = 0.80L;
    f.AverageFloorMagnification[ST_1F] = 1.20L;
    f.EccentricityRatio[SD_2F_X] = 0.20L, f.FeFactor[SD_2F_X] = 0.86L;
    f.EccentricityRatio[SD_1F_X] = 0.50L, f.FeFactor[SD_1F_X] = 0.70L;
    f.EccentricityRatio[SD_2F_Y] = 0.35L, f.FeFactor[SD_2F_Y] = 0.59L;
    f.EccentricityRatio[SD_1F_Y] = 0.12L, f.FeFactor[SD_1F_Y] = 0.9L;
    const auto calls = Record([](Canvas& c, const PagePos& pos, const Project& pr) { DrawFeTableSheet(c, pos, pr); }, *p);
    const std::vector<Placed> expected = {
        {"1/(3.33Rex+0.5)=", 1170, 570}, {"0.86", 1170, 680},               // tall cell, any floor row
        {"(3.3-Rex)/6=", 2502, 900},     {"0.70", 2884, 900},               // 1F, from 1.0: +12 and +14
        {"(2.3-Rey)/{2*(3.33Rey+0.5)}=", 1550, 1340}, {"0.59", 2310, 1340},  // 0.5 to 1.0 row: R8
        {"1.0", 980, 1670},                                                 // middle line of R10's block
    };
    EXPECT_EQ(Texts(calls, After(calls, "２）1階の検討時は２F床・下屋下地の平均床倍率")), expected);

    // A one-storey house leaves both second-storey blocks empty.
    p->StoreyCount = 1;
    const auto one = Record([](Canvas& c, const PagePos& pos, const Project& pr) { DrawFeTableSheet(c, pos, pr); }, *p);
    const std::vector<Placed> firstStorey = {{"(3.3-Rex)/6=", 2502, 900}, {"0.70", 2884, 900}, {"1.0", 980, 1670}};
    EXPECT_EQ(Texts(one, After(one, "２）1階の検討時は２F床・下屋下地の平均床倍率")), firstStorey);
}

TEST(ScoreSheets, JudgementSheetPlacesItsDirectionLabelsByStoreyCount) {
    auto p = std::make_unique<Project>();
    p->Score.FloorLoadScoreGrid = Grid(5, 9);
    TextGrid& g = p->Score.FloorLoadScoreGrid;
    g.Cells(0, 0) = "方向";
    g.Cells(1, 0) = "X方向", g.Cells(2, 0) = "Y方向", g.Cells(3, 0) = "Y方向", g.Cells(4, 0) = "b";
    g.Cells(2, 8) = "0.42";
    const Body body = [](Canvas& c, const PagePos& pos, const Project& pr) {
        DrawJudgementSheet(c, pos, pr, StrengthMethod::FloorLoad);
    };
    const auto headerTexts = [&](int storeys) {
        p->StoreyCount = storeys;
        const auto calls = Record(body, *p);
        std::vector<Placed> texts;
        for (const Placed& t : Texts(calls))
            if (t.y == 420) texts.push_back(t);
        return texts;
    };
    EXPECT_EQ(headerTexts(1), (std::vector<Placed>{{"方向", 300, 420}, {"X方向", 895, 420}, {"Y方向", 1220, 420}}));
    EXPECT_EQ(headerTexts(2), (std::vector<Placed>{{"方向", 300, 420}, {"X方向", 995, 420}, {"Y方向", 1745, 420}}));
    EXPECT_EQ(headerTexts(3), (std::vector<Placed>{{"方向", 300, 420}}));

    // The short heavy rule between the one-storey labels, and the score in row 8.
    p->StoreyCount = 1;
    const auto calls = Record(body, *p);
    bool rule = false;
    for (std::size_t i = 1; i < calls.size(); ++i)
        if (Describe(calls[i - 1]) == "MoveTo(1115,410)" && Describe(calls[i]) == "LineTo(1115,530) pen=black/8/solid/copy")
            rule = true;
    EXPECT_TRUE(rule);
    const auto texts = Texts(calls);
    EXPECT_NE(std::find(texts.begin(), texts.end(), Placed{"0.42", 1170, 2340}), texts.end());
}

TEST(ScoreSheets, OneStoreyEccentricitySheetLeavesTheSecondStoreyHalfEmpty) {
    auto p = std::make_unique<Project>();
    p->Score.GravityCentreGrids[ST_1F] = Grid(2, 25);
    p->Score.GravityCentreGrids[ST_2F] = Grid(2, 25);
    p->Score.StiffnessRatioGrid = Grid(5, 9);
    p->Score.GravityCentreGrids[ST_1F].Cells(1, 9) = "127.50";
    p->Score.GravityCentreGrids[ST_2F].Cells(1, 9) = "52.16";  // left by an earlier two-storey house
    const Body body = [](Canvas& c, const PagePos& pos, const Project& pr) { DrawStiffnessEccentricitySheet(c, pos, pr); };
    for (int storeys : {1, 2}) {
        p->StoreyCount = storeys;
        const auto texts = Texts(Record(body, *p));
        const auto has = [&](const Placed& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        // N = 9 rows of the stiffness table: the eccentricity rows from 500 + 120 * 12.
        EXPECT_TRUE(has({"127.50", 1400, 1940})) << storeys;
        EXPECT_TRUE(has({"2階", 1870, 1820})) << storeys;
        EXPECT_EQ(has({"52.16", 2810, 1940}), storeys == 2) << storeys;
    }
}

namespace {

// The calls after the last table value (size 7): the dimension lines or the
// arms and marks of a calculation plan.
std::vector<std::string> PlanTail(const Project& p, StoreyNo storey, CalcPlanKind kind) {
    const auto calls = Record([&](Canvas& c, const PagePos& pos, const Project& pr) { DrawCalcPlan(c, pos, pr, storey, kind); }, p);
    std::size_t from = 0;
    for (std::size_t i = 0; i < calls.size(); ++i)
        if (calls[i].Op == "TextOut" && calls[i].Font.Size == 7) from = i + 1;
    std::vector<std::string> lines;
    for (std::size_t i = from; i < calls.size(); ++i) lines.push_back(Describe(calls[i]));
    return lines;
}

// Y lines with stiffness at plan x 72 (entry 1), 90 (4) and 180 (19); the
// building's top at plan y 144, so the stack starts at 1407.
std::unique_ptr<Project> ThreeYLines(StoreyNo storey) {
    auto p = std::make_unique<Project>();
    auto& f = p->Score;
    (storey == ST_2F ? f.PlanExtentMinY_2F : f.PlanExtentMinY) = 144;
    auto& stiff = f.LineStiffness[StoreyDirOf(storey, DIR_Y)];
    stiff[1] = 500, stiff[4] = 300, stiff[19] = 200, stiff[127] = 1000;
    auto& dims = f.RigiditySheetData[storey];
    dims.YLinePositions[1] = 90, dims.YLineTexts[1] = "0.46";
    dims.YLinePositions[2] = 180, dims.YLineTexts[2] = "2.73";
    return p;
}

}  // namespace

TEST(ScoreSheets, RigidityPlanDimensionsTheYLinesRightOfItsThreshold) {
    const std::vector<std::string> second90 = {
        "MoveTo(358,1305)", "LineTo(411,1305) pen=black/1/solid/copy",
        "Ellipse(352,1299,364,1311) pen=black/1/solid/copy brush=black",
        "Ellipse(405,1299,417,1311) pen=black/1/solid/copy brush=black",
        "TextOut(386,1292) \"0.46\" font=MS Pゴシック/8/black brush=white",
    };
    const auto at180 = [](int labelY) {
        return std::vector<std::string>{
            "MoveTo(358,1253)", "LineTo(667,1253) pen=black/1/solid/copy",
            "Ellipse(352,1247,364,1259) pen=black/1/solid/copy brush=black",
            "Ellipse(661,1247,673,1259) pen=black/1/solid/copy brush=black",
            "TextOut(514," + std::to_string(labelY) + ") \"2.73\" font=MS Pゴシック/8/black brush=white",
        };
    };
    // First storey: x 90 lies at page 411, left of 460; the label 26 above.
    EXPECT_EQ(PlanTail(*ThreeYLines(ST_1F), ST_1F, CalcPlanKind::Rigidity), at180(1227));
    // Second storey: both, labels 13 above.
    std::vector<std::string> both = second90;
    for (const auto& line : at180(1240)) both.push_back(line);
    EXPECT_EQ(PlanTail(*ThreeYLines(ST_2F), ST_2F, CalcPlanKind::Rigidity), both);
}

TEST(ScoreSheets, RigidityPlanWithoutStiffnessPrintsNoTotalsOrDimensions) {
    auto p = std::make_unique<Project>();
    p->Score.RigiditySheetData[ST_1F].YLinePositions[1] = 180;
    p->Score.RigiditySheetData[ST_1F].YLineTexts[1] = "2.73";
    const auto calls = Record([](Canvas& c, const PagePos& pos, const Project& pr) {
        DrawCalcPlan(c, pos, pr, ST_1F, CalcPlanKind::Rigidity);
    }, *p);
    for (const CanvasCall& call : calls) {
        EXPECT_NE(call.Op, "Ellipse");
        EXPECT_FALSE(call.Op == "TextOut" && call.Font.Size == 7) << call.Text;
    }
}

// X lines: odd lines in the right half, even in the left, row 990 + 18 j;
// lines 1 to 4 on the heading band, the top axis (entry 0) above the
// headings; Y lines at 333 + 17 k on the level 6g - k, the right axis after
// line 126.
TEST(ScoreSheets, LineTablesPlaceEveryFrameLineIncludingTheOuterAxes) {
    auto p = std::make_unique<Project>();
    auto& f = p->Score;
    auto& x = f.LineStiffness[SD_2F_X];
    x[0] = 100, x[1] = 200, x[4] = 300, x[205] = 600;
    auto& r = f.RigidityLineValues[ST_2F];
    r.XLineCoordinate[0] = 6.83L, r.XLineProduct[0] = 683;
    auto& y = f.LineStiffness[SD_2F_Y];
    y[7] = 50, y[128] = 70, y[127] = 120;
    r.YLineCoordinate[128] = 6.83L, r.YLineProduct[128] = 478, r.YLineProduct[127] = 478;
    const auto calls = Record([](Canvas& c, const PagePos& pos, const Project& pr) {
        DrawCalcPlan(c, pos, pr, ST_2F, CalcPlanKind::Rigidity);
    }, *p);
    std::vector<Placed> values;
    for (const CanvasCall& call : calls)
        if (call.Op == "TextOut" && call.Font.Size == 7) values.push_back({call.Text, call.Args[0], call.Args[1]});
    const std::vector<Placed> expected = {
        {"100", 2604, 940}, {"200", 2710, 1008}, {"300", 2604, 1062}, {"600", 2710, 4680},
        {"6.83", 2824, 940}, {"683", 3044, 940}, {"0.00", 2930, 1008}, {"0", 3150, 1008},
        {"0.00", 2824, 1062}, {"0", 3044, 1062}, {"0.00", 2930, 4680}, {"0", 3150, 4680},
        // Y: line 7 is level 5 of group 2; the right axis level 5 of group 22.
        {"50", 452, 1010}, {"70", 2492, 1010}, {"120", 2492, 830},
        {"0.00", 452, 765}, {"0", 452, 510}, {"6.83", 2492, 765}, {"478", 2492, 510},
        {"0.00", 2492, 575}, {"478", 2492, 320},
    };
    EXPECT_EQ(values, expected);
}

TEST(ScoreSheets, TorsionArmsNeedATextThatReadsAboveZero) {
    const struct {
        const char* text;
        bool arm;
    } cases[] = {{"1.25", true}, {"0.00", false}, {"-0.50", false}, {"abc", false}, {"", false}};
    for (const auto& c : cases) {
        auto p = std::make_unique<Project>();
        auto& f = p->Score;
        f.PlanExtentMaxX = 288, f.PlanExtentMinY = 1044;
        f.RigidityCentrePx[ST_1F] = {111, 1171};
        auto& d = f.TorsionSheetData[ST_1F];
        // An X arm at plan x 324 down to the line at plan y 1044 (1350 on the
        // eccentricity plans).
        d.XDimensionColumns[0] = 324, d.XLinePositions[0] = 1350;
        d.XLabelX[0] = 311, d.XLabelY[0] = 1420, d.XLineTexts[0] = c.text;
        int dots = 0;
        for (const auto& line : PlanTail(*p, ST_1F, CalcPlanKind::Torsion))
            if (line.rfind("Ellipse", 0) == 0 && line.find("brush=black") != std::string::npos) ++dots;
        EXPECT_EQ(dots, c.arm ? 2 : 0) << c.text;
    }
}
