// The framing elevation and the hardware plans as drawn through a recording
// canvas, from result tables filled by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "nvalue/framing_elevation.h"
#include "nvalue/hardware_plan.h"
#include "../plan/plan_draw_support.h"
#include "column_record_support.h"

using plan_test::Describe;

namespace {

// Runs a drawing callable on a Canvas backed by a CanvasRecording and returns each recorded call
// as its Describe text. This lets the tests compare drawing as strings.
template <typename Draw>
std::vector<std::string> Record(const Draw& draw) {
    CanvasRecording recording;
    Canvas canvas(recording);
    draw(canvas);
    std::vector<std::string> lines;
    for (const CanvasCall& call : recording.Calls) lines.push_back(Describe(call));
    return lines;
}

// The lines drawn, as "x1,y1-x2,y2 colour/width", from MoveTo/LineTo pairs.
std::vector<std::string> Segments(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    // Only a MoveTo directly followed by a LineTo gives a segment. For example, "MoveTo(28,50)"
    // then "LineTo(28,140) pen=…" gives "28,50-28,140 pen=…".
    for (std::size_t i = 0; i + 1 < calls.size(); ++i)
        if (calls[i].rfind("MoveTo(", 0) == 0 && calls[i + 1].rfind("LineTo(", 0) == 0)
        {
            // Dropping the "LineTo(" prefix and the first ')' keeps the LineTo's pen suffix. From
            // the MoveTo, the prefix and last character are cut, which assumes its text ends at
            // ')'.
            std::string to = calls[i + 1].substr(7);
            to.erase(to.find(')'), 1);
            out.push_back(calls[i].substr(7, calls[i].size() - 8) + "-" + to);
        }
    return out;
}

// Keeps, in call order, the calls whose text begins with the prefix; rfind at position 0 is a
// starts-with test.
std::vector<std::string> Matching(const std::vector<std::string>& calls, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Pen and font suffixes as Describe writes them, shared by the expected strings below.
const std::string kBlack2 = " pen=black/2/solid/copy";
const std::string kPwFont = " font=MS Pゴシック/10/black brush=silver";

// Line Y4.00 (plan y 1116): upper storey one wall X0-X2; lower storey a wall
// X0-X2 with a rising brace, a window X2-X4 with a falling brace, a wall
// X4-X6 with crossed braces, a wall-end column at X6 in record 150, and a
// column on another line that is not drawn.
struct ElevationFixture {
    std::unique_ptr<NValueResults> n = std::make_unique<NValueResults>();
    ElevationFixture() {
        PutColumnRecord(*n, ST_2F, DIR_X, {1, 1116, 72, 144, 3.25L});
        PutColumnRecord(*n, ST_1F, DIR_X, {1, 1116, 72, 144, 1.5L, 0, 1});
        PutColumnRecord(*n, ST_1F, DIR_X, {2, 1116, 144, 216, 2, 1, 2});
        PutColumnRecord(*n, ST_1F, DIR_X, {3, 1116, 216, 288, 0.75L, 0, 3});
        // The wall-end column is put in record 150 with a gap after record 3, so the drawing must
        // look at records beyond the first empty one.
        PutColumnRecord(*n, ST_1F, DIR_X, {150, 1116, 288, 0, 4});
        PutColumnRecord(*n, ST_1F, DIR_X, {4, 1224, 72, 144, 9});
    }
};

// The upper storey is drawn in the band from y 50 to 140 and the lower storey from 140 to 230.
// Columns are vertical lines across their band, and heads run from a column to its wall end along
// the band's top.
TEST(FramingElevation, XFrameDrawsEveryRecordOfTheLineInItsBand) {
    ElevationFixture f;
    const auto calls = Record([&](Canvas& c) { DrawFramingElevation(c, *f.n, DIR_X, "Y4.00通"); });
    const auto lines = Segments(calls);
    // Plan x 72, 144, 216, 288 scale to 56, 112, 168, 224, drawn at 28, 84, 140, 196.
    for (const char* column : {"28,50-28,140", "28,140-28,230", "84,140-84,230", "140,140-140,230",
                               "196,140-196,230"})
        EXPECT_TRUE(Has(lines, column + kBlack2)) << column;
    // The wall-end record has wall end 0, so it draws a column but no head.
    for (const char* head : {"28,50-84,50", "28,140-84,140", "84,140-140,140", "140,140-196,140"})
        EXPECT_TRUE(Has(lines, head + kBlack2)) << head;
    // Panels only where the wall has no opening; the window has none.
    EXPECT_EQ(Matching(calls, "Rectangle("),
              (std::vector<std::string>{
                  "Rectangle(28,140,84,50) pen=black/2/inside/copy brush=white",
                  "Rectangle(28,230,84,140) pen=black/2/inside/copy brush=white",
                  "Rectangle(140,230,196,140) pen=black/2/inside/copy brush=white"}));
    // Rising from the foot at the column, falling from its head; none for
    // crossed braces (3) or no brace (0).
    std::vector<std::string> diagonals;
    // Brace lines are the segments that are neither vertical nor horizontal.
    for (const std::string& l : lines) {
        int x1, y1, x2, y2;
        if (std::sscanf(l.c_str(), "%d,%d-%d,%d", &x1, &y1, &x2, &y2) == 4 && x1 != x2 && y1 != y2)
            diagonals.push_back(l);
    }
    // The rising brace (kind 1) goes from the foot at x 28 to the head at x 84 with the inside
    // pen. The falling brace (kind 2) goes from the head at 84 to the foot at 140 with the solid
    // pen.
    EXPECT_EQ(diagonals, (std::vector<std::string>{"28,230-84,140 pen=black/2/inside/copy",
                                                   "84,140-140,230" + kBlack2}));
    // Pw 50 and 30 above the foot in turn, counted afresh in the lower band.
    EXPECT_EQ(Matching(calls, "TextOut(").size(), 22u + 5u);
    std::vector<std::string> texts;
    for (const std::string& t : Matching(calls, "TextOut("))
        if (t.find("navy") == std::string::npos) texts.push_back(t);
    // Each Pw label sits 8 left of its column: 28 gives 20, 84 gives 76. The height is 50 above
    // the band foot, then 30, alternating; for example, the lower band gives 230 − 50 = 180 and
    // 230 − 30 = 200.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "TextOut(20,90) \"3.25\"" + kPwFont, "TextOut(20,180) \"1.5\"" + kPwFont,
                         "TextOut(76,200) \"2\"" + kPwFont, "TextOut(132,180) \"0.75\"" + kPwFont,
                         "TextOut(188,200) \"4\"" + kPwFont}));
    // Nothing of the other line.
    for (const std::string& l : lines) EXPECT_EQ(l.find("9\""), std::string::npos);
}

// The right edge is 28 + 28 × last module: X has 21 modules, giving 616, and Y has 34, giving 980.
// The line name "none" matches no record, so the only texts are the axis labels.
TEST(FramingElevation, AxesAndStoreyLinesFollowTheDirection) {
    ElevationFixture f;
    struct Case {
        Direction dir;
        int lastAxis, right;
        char axis;
    };
    for (const Case& c : {Case{DIR_X, 21, 616, 'X'}, Case{DIR_Y, 34, 980, 'Y'}}) {
        const auto calls = Record([&](Canvas& canvas) { DrawFramingElevation(canvas, *f.n, c.dir, "none"); });
        const auto lines = Segments(calls);
        const std::string dot = " pen=navy/1/other/copy";
        // The dotted navy storey lines at the band top, middle and foot run from 28 to the right
        // edge.
        for (int y : {50, 140, 230})
            EXPECT_TRUE(Has(lines, "28," + std::to_string(y) + "-" + std::to_string(c.right) + "," +
                                       std::to_string(y) + dot));
        const auto labels = Matching(calls, "TextOut(");
        ASSERT_EQ(labels.size(), std::size_t(c.lastAxis + 1));
        const int lastX = 28 + 28 * c.lastAxis;
        // The last axis label is centred 8 left of its axis line, at height 15.
        EXPECT_EQ(labels.back(), "TextOut(" + std::to_string(lastX - 8) + ",15) \"" + c.axis +
                                     std::to_string(c.lastAxis) + "\" font=MS Pゴシック/10/navy brush=clear");
        EXPECT_TRUE(Has(lines, std::to_string(lastX) + ",32-" + std::to_string(lastX) + ",230" + dot));
    }
}

// In the Y direction, plan y 1260 (Y0) is at the left and smaller plan y values lie further right.
TEST(FramingElevation, YFrameIsMirroredSoThatY0IsAtTheLeft) {
    auto n = std::make_unique<NValueResults>();
    // Line X2.00 (plan x 144): a wall from plan y 1260 to 1224, a column at y 36.
    PutColumnRecord(*n, ST_1F, DIR_Y, {1, 144, 1260, 1224, 1, 0, 1});
    PutColumnRecord(*n, ST_1F, DIR_Y, {2, 144, 36, 0, 2});
    const auto calls = Record([&](Canvas& c) { DrawFramingElevation(c, *n, DIR_Y, "X2.00通"); });
    const auto lines = Segments(calls);
    EXPECT_TRUE(Has(lines, "28,140-28,230" + kBlack2));
    // Plan y 36 is module 34, so its column lands on the right edge at 980.
    EXPECT_TRUE(Has(lines, "980,140-980,230" + kBlack2));
    // (1260 − 1224) × 28 / 36 = 28, and 28 + 28 = 56.
    EXPECT_TRUE(Has(lines, "28,230-56,140 pen=black/2/inside/copy"));  // plan y 1224 at 56
    EXPECT_TRUE(Has(calls, "Rectangle(28,230,56,140) pen=black/2/inside/copy brush=white"));
    // The second Pw label in the band sits 30 above the foot, and 8 left of 980.
    EXPECT_TRUE(Has(calls, "TextOut(972,200) \"2\"" + kPwFont));
}

TEST(FramingElevation, ScaledPositionsRoundHalfAwayFromZero) {
    // p = position x 28 / 36, to the nearest pixel: 81 -> 63, 99 -> 77, 90 -> 70 exactly.
    EXPECT_EQ(ElevationX(DIR_X, 81), 63 - 28);
    EXPECT_EQ(ElevationX(DIR_X, 99), 77 - 28);
    EXPECT_EQ(ElevationX(DIR_Y, 90), 1008 - 70);
    // 828 × 28 / 36 = 644, and 644 − 28 = 616, the X frame's right edge.
    EXPECT_EQ(ElevationX(DIR_X, 828), 616);
}

// ---- Hardware plans -------------------------------------------------------

struct PlanFixture {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    // Writes the hardware class entry at index i as {x, y, class}.
    void Entry(StoreyDir sd, int i, int x, int y, int cls) { p->NValue.HardwareClass[sd][i] = {x, y, cls}; }
    void Wall(StoreyDir sd, int x1, int y1, int x2, int y2) {
        SegmentList100& list = p->WallLists[sd];
        // Count is raised before the store, so walls occupy slots from 1 and Count ends as the
        // number of walls.
        list[++list.Count] = {x1, y1, x2, y2, 1, 0, 0};
    }
};

// Walls are drawn in gray with width 3. Each entry gets a 7-pixel square from (x − 3, y − 3) to (x
// + 4, y + 4), so 180 gives 177 to 184. X entries come first, then Y entries.
TEST(HardwarePlan, EntriesAreSquaresWithTheirClassLabels) {
    PlanFixture f;
    f.Wall(SD_2F_X, 72, 1116, 180, 1116);
    f.Wall(SD_2F_Y, 180, 1116, 180, 1008);
    f.Entry(SD_2F_X, 1, 180, 1116, 12);
    // An x below 36 makes the entry count as empty, so nothing is drawn for it.
    f.Entry(SD_2F_X, 2, 35, 1116, 3);   // x below 36: an empty entry
    f.Entry(SD_2F_X, 250, 72, 1116, 5); // beyond the first hundred
    f.Entry(SD_2F_Y, 1, 180, 1116, 1);
    f.Entry(SD_1F_X, 1, 400, 400, 9);   // another storey
    const auto calls = Record([&](Canvas& c) { DrawHardwarePlan(c, *f.p, ST_2F); });
    EXPECT_EQ(Segments(calls), (std::vector<std::string>{"72,1116-180,1116 pen=gray/3/solid/copy",
                                                         "180,1116-180,1008 pen=gray/3/solid/copy"}));
    const std::string square = " pen=fuchsia/2/solid/copy brush=white";
    const std::string label = " font=MS Pゴシック/10/black brush=silver";
    EXPECT_EQ(Matching(calls, "Rectangle("),
              (std::vector<std::string>{"Rectangle(177,1113,184,1120)" + square,
                                        "Rectangle(69,1113,76,1120)" + square,
                                        "Rectangle(177,1113,184,1120)" + square}));
    // Class 12 is labelled "40", class 5 "羽ｽｸ" and class 1 "釘". X-direction labels sit at (x − 17,
    // y − 16), as 180 gives 163; the Y-direction label sits at (x + 3, y + 3).
    EXPECT_EQ(Matching(calls, "TextOut("),
              (std::vector<std::string>{"TextOut(163,1100) \"40\"" + label, "TextOut(55,1100) \"羽ｽｸ\"" + label,
                                        "TextOut(183,1119) \"釘\"" + label}));
}

// The frame is drawn for each storey at two scroll positions. The upper row of X labels follows
// the scroll position, while the rest of the frame stays fixed.
TEST(HardwarePlan, FrameHasGridLabelsTitleAndLegend) {
    struct Case {
        StoreyNo storey;
        int position;
        const char* title;
    };
    for (const Case& c : {Case{ST_1F, 600, "1階告示金物伏図"}, Case{ST_2F, 630, "2階告示金物伏図"}}) {
        const auto calls = Record([&](Canvas& canvas) { DrawHardwarePlanFrame(canvas, c.storey, c.position); });
        const auto lines = Segments(calls);
        const auto texts = Matching(calls, "TextOut(");
        const std::string blue = " font=ＭＳ Ｐゴシック/10/blue brush=silver";
        // X21 at x 828: both label rows, the upper one 180 above the scroll position.
        EXPECT_TRUE(Has(texts, "TextOut(820,1314) \"X21\"" + blue));
        // X labels sit 8 left of their axis: x 828 gives 820.
        EXPECT_TRUE(Has(texts, "TextOut(820," + std::to_string(c.position - 180) + ") \"X21\"" + blue));
        EXPECT_TRUE(Has(texts, "TextOut(64," + std::to_string(c.position - 180) + ") \"X0\"" + blue));
        // Y labels sit 6 above their axis: Y0 at 1260 gives 1254, and Y34 at 36 gives 30.
        EXPECT_TRUE(Has(texts, "TextOut(846,1254) \"Y0\"" + blue));
        EXPECT_TRUE(Has(texts, "TextOut(846,30) \"Y34\"" + blue));
        for (const char* l : {"828,36-828,1260", "828,18-828,36", "828,1305-828,1314", "72,36-828,36",
                              "828,1260-846,1260"})
            EXPECT_TRUE(Has(lines, l + std::string(" pen=blue/1/solid/copy"))) << l;
        // The dots are 18 apart. (810 − 36) / 18 + 1 = 44 columns and (1296 − 36) / 18 + 1 = 71
        // rows give 3124 pixels.
        EXPECT_EQ(Matching(calls, "Pixel(").size(), 44u * 71u);
        // Half-module dots from (36, 36) to (810, 1296).
        EXPECT_FALSE(Matching(calls, "Pixel(36,36)").empty());
        EXPECT_FALSE(Matching(calls, "Pixel(810,1296)").empty());
        EXPECT_TRUE(Has(texts, "TextOut(940,1276) \"" + std::string(c.title) +
                                   "\" font=ＭＳ Ｐゴシック/10/black brush=silver"));
        // The legend: heading, sample, the class rows with their texts.
        const std::string legend = " font=MS Pゴシック/10/black brush=clear";
        EXPECT_TRUE(Has(texts, "TextOut(940,792) \"凡例\" font=ＭＳ Ｐゴシック/11/black brush=silver"));
        EXPECT_TRUE(Has(calls, "Rectangle(953,837,960,844) pen=fuchsia/2/solid/copy brush=white"));
        EXPECT_TRUE(Has(texts, "TextOut(960,844) \"PL\" font=MS Pゴシック/10/black brush=silver"));
        for (const auto& [y, text] : std::vector<std::pair<int, std::string>>{
                 {834, "柱を示す。"}, {898, "告示金物"}, {930, "釘打、カスガイを示す"}, {994, "(ｽｸﾘｭｳ釘なし)"},
                 {1010, "羽子板ﾎﾞﾙﾄor短冊金物"}, {1026, "(ｽｸﾘｭｳ釘あり)"}, {1122, "HD-35"}, {1186, "HD-55"}})
            EXPECT_TRUE(Has(texts, "TextOut(988," + std::to_string(y) + ") \"" + text + "\"" + legend)) << text;
        // The short class labels ("羽ｽｸ", "55") stand at x 952, beside their legend rows.
        EXPECT_TRUE(Has(texts, "TextOut(952,1010) \"羽ｽｸ\"" + legend));
        EXPECT_TRUE(Has(texts, "TextOut(952,1186) \"55\"" + legend));
        // Leaders on every row but the one of 羽ｽｸ.
        std::vector<std::string> leaders;
        // Leaders are the segments beginning at x 972; each runs 8 to x 980. No leader is drawn at
        // y 1010, the row of 羽ｽｸ.
        for (const std::string& l : lines)
            if (l.rfind("972,", 0) == 0) leaders.push_back(l);
        std::vector<std::string> expected;
        for (int y : {840, 936, 952, 968, 984, 1048, 1064, 1080, 1096, 1112, 1128, 1144, 1160, 1176, 1192})
            expected.push_back("972," + std::to_string(y) + "-980," + std::to_string(y) +
                               " pen=black/1/solid/copy");
        EXPECT_EQ(leaders, expected);
    }
}

}  // namespace
