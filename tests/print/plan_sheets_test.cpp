// The plan sheets' bodies on a recording canvas. Positions were worked by
// hand (and a short independent script) from the sheets' mappings: a plan
// point p lies at Round((p * 2.846 + offset) * PageScale), a layout constant
// c at Trunc(PageScale * c), a mark offset n at Round(PageScale * n).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../plan/plan_draw_support.h"
#include "model/general_items_model.h"
#include "print/page_coords.h"
#include "print/print_plan_sheets.h"

using plan_test::Describe;

namespace {

using Body = std::function<void(Canvas&, const PagePos&, const Project&)>;

// Each Body fixes a storey so that every sheet can be recorded through the same Record and
// ElementCalls helpers; the foundation body takes no storey.
const Body kWallColumn1F = [](Canvas& c, const PagePos& pos, const Project& p) {
    DrawWallColumnPlan(c, pos, p, ST_1F);
};
const Body kWallSpec1F = [](Canvas& c, const PagePos& pos, const Project& p) {
    DrawWallSpecPlan(c, pos, p, ST_1F);
};
const Body kWallSpec2F = [](Canvas& c, const PagePos& pos, const Project& p) {
    DrawWallSpecPlan(c, pos, p, ST_2F);
};
const Body kFraming1F = [](Canvas& c, const PagePos& pos, const Project& p) {
    DrawFramingPlan(c, pos, p, ST_1F);
};
const Body kFraming2F = [](Canvas& c, const PagePos& pos, const Project& p) {
    DrawFramingPlan(c, pos, p, ST_2F);
};
const Body kFoundation = [](Canvas& c, const PagePos& pos, const Project& p) {
    DrawFoundationPlan(c, pos, p);
};

// Draws one sheet body onto a Canvas over a fresh CanvasRecording and returns the recorded calls.
// At the default PageScale of 1, positions are the unscaled mappings, for example X(72) =
// Round(204.912 + 56.38) = 261.
std::vector<CanvasCall> Record(const Body& body, const Project& p, long double scale = 1.0L) {
    CanvasRecording recording;
    {
        // The Canvas lives only inside this block and is gone before the recording's calls are
        // copied out.
        Canvas canvas(recording);
        body(canvas, PagePos{scale}, p);
    }
    return recording.Calls;
}

// The calls a project's elements add to those of an empty project: the
// elements are drawn after the caption, legend and grid, and these tests put
// no room names in.
std::vector<std::string> ElementCalls(const Body& body, const std::function<void(Project&)>& fill,
                                      long double scale = 1.0L) {
    // Both projects are recorded at the same scale. The empty project's calls must be a prefix of
    // the filled project's calls, so the calls from index before.size() onward are the ones the
    // elements added.
    const auto empty = std::make_unique<Project>();
    auto p = std::make_unique<Project>();
    fill(*p);
    const auto before = Record(body, *empty, scale);
    const auto after = Record(body, *p, scale);
    std::vector<std::string> lines;
    for (std::size_t i = before.size(); i < after.size(); ++i) lines.push_back(Describe(after[i]));
    return lines;
}

// Returns the first TextOut with exactly this text, or nullptr if the sheet has none.
const CanvasCall* FindText(const std::vector<CanvasCall>& calls, const std::string& text) {
    for (const CanvasCall& call : calls)
        if (call.Op == "TextOut" && call.Text == text) return &call;
    return nullptr;
}

template <typename List>
void Put(List& list, const SegmentRecord& r) {
    // The lists fill from slot 1: the pre-increment makes the first Put write slot 1 and leave
    // Count at 1, the same state the column tests set by hand.
    list[++list.Count] = r;
}

}  // namespace

// Worked at scale 1: X(72) = 261, X(180) = 569 and Y(1260) = Round(3585.96 + 449.69) = 4036. The
// two lines run 8 inside each end, from 261 + 8 = 269 to 569 - 8 = 561, at 4036 + 6 and 4036 - 6,
// drawn with the first storey's pen of width 5.
TEST(WallSpecPlan, DoubleLineAndLabelOfAnXSpecificationOnY0) {
    const auto calls = ElementCalls(kWallSpec1F, [](Project& p) {
        Put(p.ExteriorWallSpecLists[SD_1F_X], {72, 1260, 180, 1260, 3, 2, 0});
    });
    const std::vector<std::string> expected = {
        "MoveTo(269,4042)", "LineTo(561,4042) pen=black/5/solid/copy",
        "MoveTo(269,4030)", "LineTo(561,4030) pen=black/5/solid/copy",
        "TextOut(395,3990) \"P1G1\" font=MS Pゴシック/7/black brush=white",
    };
    EXPECT_EQ(calls, expected);
}

TEST(WallSpecPlan, YSpecificationOnTheSecondStoreyWithItsWiderPen) {
    // x 108, y 396 to 324: X1 364, Y1 1577, Y2 1372 (offset 449.69); the
    // label's y 1372 - 10 + 102.5 rounds to the even 1464.
    const auto calls = ElementCalls(kWallSpec2F, [](Project& p) {
        // The Y lines also stop 8 inside each end, at 1577 - 8 = 1569 and 1372 + 8 = 1380, and lie
        // 6 on either side of X 364.
        Put(p.ExteriorWallSpecLists[SD_2F_Y], {108, 396, 108, 324, 1, 1, 0});
    });
    const std::vector<std::string> expected = {
        "MoveTo(370,1569)", "LineTo(370,1380) pen=black/6/solid/copy",
        "MoveTo(358,1569)", "LineTo(358,1380) pen=black/6/solid/copy",
        "TextOut(334,1464) \"M1L1\" font=MS Pゴシック/7/black brush=white",
    };
    EXPECT_EQ(calls, expected);
}

// Each case puts one segment with the given kind and grade into the exterior or partition list and
// reads its label back. An empty label means no TextOut was drawn, yet the segment still gives
// exactly two lines.
TEST(WallSpecPlan, LabelsJoinTheTwoFacesCodes) {
    const struct {
        bool exterior;
        int kind, grade;
        const char* label;  // "" for none
    } cases[] = {
        {true, 3, 2, "P1G1"}, {true, 6, 2, "G1"},   {true, 6, 1, "L1"},   {true, 6, 5, ""},
        {false, 2, 3, "G1G2"}, {true, 16, 0, "V1"}, {true, 18, 22, "V3V3"}, {false, 20, 11, "V1U1"},
        {true, 15, 19, "U9U9"}, {false, 5, 0, ""},  {true, 0, 4, "G3"},   {true, 19, 23, ""},
    };
    for (const auto& c : cases) {
        const auto calls = ElementCalls(kWallSpec1F, [&](Project& p) {
            auto& list = c.exterior ? p.ExteriorWallSpecLists[SD_1F_X] : p.PartitionWallSpecLists[SD_1F_X];
            Put(list, {72, 360, 144, 360, c.kind, c.grade, 0});
        });
        std::string label;
        for (const std::string& line : calls)
            if (line.rfind("TextOut", 0) == 0) label = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
        EXPECT_EQ(label, c.label) << c.exterior << " " << c.kind << " " << c.grade;
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& l) { return l.rfind("LineTo", 0) == 0; }), 2);
    }
}

TEST(WallSpecPlan, LegendValuesAsTheGridDefinesThemAndTheSecondStoreyLeavesD1ToD3Blank) {
    auto p = std::make_unique<Project>();
    // Fills the grid with its default rows before the test overwrites the strength column: row 1
    // is U1, row 3 is U3, and rows 10 to 15 are the six dampers.
    ResetGeneralItemsForm(*p);
    TextGrid& grid = p->Items.userElements;
    grid.Cells(2, 1) = "5.07";                            // U1 at 1/120: 608.4
    for (int r = 10; r <= 15; ++r) grid.Cells(2, r) = "1.25";  // dampers: 150
    grid.Cells(2, 3) = "abc";                              // U3: no number, no values
    // What a build or a run derived last is not what the grid defines.
    p->Items.userElementStrength.Fill(9.99L);
    p->Items.userElementStiffness.Fill(1199);
    // The same project is recorded on both storeys' sheets so their legends can be compared.
    const auto first = Record(kWallSpec1F, *p);
    const auto second = Record(kWallSpec2F, *p);

    // Each element has a three-line slot of 60 units per line, whether or not its values print.
    // U1's heading is at 1845 and its values at 1905 and 1965. U9 comes eight slots on, at 1845 +
    // 8 × 180 = 3285, and D1 one slot further, at 3465. This holds even though U3's text gives it
    // no value lines.
    const struct {
        const char* text;
        int x, y;  // on the first-storey sheet; -1: not there
        int y2F;   // on the second-storey sheet; -1: not there
    } lines[] = {
        {"凡例", 2600, 500, 500},
        {"P1-構造用合板(ｱ)7.5大壁耐力壁", 2600, 825, 825},
        {"ﾗ3-ラスボード(ｱ)7+モルタル(ｱ)14", 2600, 1785, 1785},
        {"U1-ユーザー定義耐力要素", 2600, 1845, 1845},
        {"基準耐力 5.1 kN/m", 2700, 1905, 1905},
        {"基準剛性 608 kN/Rad/m", 2700, 1965, 1965},
        {"U9-ユーザー定義耐力要素", 2600, 3285, 3285},
        {"D1-制震装置", 2600, 3465, -1},
        {"D3-制震装置", 2600, 3825, -1},
        {"D4-制震装置", 2600, 4005, 4005},
        {"D6-制震装置", 2600, 4365, 4365},
    };
    // Every legend line is font size 8 on the first sheet. On the second sheet D1 to D3 must be
    // missing and every other line sits at the same place.
    for (const auto& l : lines) {
        const CanvasCall* a = FindText(first, l.text);
        ASSERT_NE(a, nullptr) << l.text;
        EXPECT_EQ(a->Args, (std::vector<int>{l.x, l.y})) << l.text;
        EXPECT_EQ(a->Font.Size, 8) << l.text;
        const CanvasCall* b = FindText(second, l.text);
        if (l.y2F < 0) {
            EXPECT_EQ(b, nullptr) << l.text;
        } else {
            ASSERT_NE(b, nullptr) << l.text;
            EXPECT_EQ(b->Args, (std::vector<int>{l.x, l.y2F})) << l.text;
        }
    }
    // Every element whose strength at 1/120 is a number shows its value
    // lines; the grid's 000.00 reads 0.0 and 0. The dampers' 1.25 rounds
    // half away from zero on the first stage's digits.
    const auto count = [](const std::vector<CanvasCall>& calls, const std::string& text) {
        return std::count_if(calls.begin(), calls.end(), [&](const CanvasCall& c) { return c.Text == text; });
    };
    const auto starting = [](const std::vector<CanvasCall>& calls, const std::string& text) {
        return std::count_if(calls.begin(), calls.end(), [&](const CanvasCall& c) { return c.Text.rfind(text, 0) == 0; });
    };
    // Seven zero lines, for U2 and U4 to U9, the rows the test leaves at the grid's default; U3's
    // "abc" prints no values.
    EXPECT_EQ(count(first, "基準耐力 0.0 kN/m"), 7);
    // All six dampers show on the first sheet, but only D4 to D6 on the second.
    EXPECT_EQ(count(first, "基準耐力 1.3 kN/m"), 6);
    EXPECT_EQ(count(second, "基準耐力 1.3 kN/m"), 3);
    EXPECT_EQ(count(first, "基準剛性 0 kN/Rad/m"), 7);
    EXPECT_EQ(count(second, "基準剛性 0 kN/Rad/m"), 7);
    EXPECT_EQ(count(first, "基準剛性 150 kN/Rad/m"), 6);
    EXPECT_EQ(count(second, "基準剛性 150 kN/Rad/m"), 3);
    // On the first sheet, U1, seven zeros and six dampers give 14 strength lines. On the second,
    // U1, seven zeros and three dampers give 11 stiffness lines.
    EXPECT_EQ(starting(first, "基準耐力"), 14);
    EXPECT_EQ(starting(second, "基準剛性"), 11);
    // The first zero stiffness line belongs to U2, the last line of the slot after U1: 1845 + 180
    // + 120 = 2145.
    EXPECT_EQ(FindText(first, "基準剛性 0 kN/Rad/m")->Args, (std::vector<int>{2700, 2145}));
}

// Worked for x 72, y 36: X is 261 and Y is Round(102.456 + 449.69) = 552. The square spans 12 on
// either side, and the joint letter sits at (261 - 50, 552 - 50). Joint 1 draws the square with no
// letter; x 71 or y 35 draws nothing at all.
TEST(WallColumnPlan, ColumnsLeftOfX0OrAboveY34AreLeftOut) {
    const struct {
        int x, y, joint;
        std::vector<std::string> calls;
    } cases[] = {
        {72, 36, 2,
         {"Rectangle(249,540,273,564) pen=black/3/solid/copy brush=white",
          "TextOut(211,502) \"V\" font=MS Pゴシック/7/black brush=white"}},
        {72, 36, 1, {"Rectangle(249,540,273,564) pen=black/3/solid/copy brush=white"}},
        {71, 36, 3, {}},
        {72, 35, 3, {}},
        // Past X21 or Y0 a column still prints where it falls.
        {864, 1296, 3,
         {"Rectangle(2503,4126,2527,4150) pen=black/3/solid/copy brush=white",
          "TextOut(2465,4088) \"告\" font=MS Pゴシック/7/black brush=white"}},
    };
    for (const auto& c : cases) {
        const auto calls = ElementCalls(kWallColumn1F, [&](Project& p) {
            // Slot 1 with Count 1, the same state a single Put leaves.
            p.ColumnLists[ST_1F][1] = {c.x, c.y, c.joint};
            p.ColumnLists[ST_1F].Count = 1;
        });
        EXPECT_EQ(calls, c.calls) << c.x << "," << c.y;
    }
}

TEST(WallColumnPlan, WallsAndOpeningsWithTheirTicksAndDigits) {
    const SegmentRecord x{72, 360, 144, 360, 0, 0, 0};   // X 364 at the midpoint, Y 1474
    const SegmentRecord y{108, 396, 108, 324, 0, 0, 0};  // X 364, Y 1577 to 1372
    const auto with = [](SegmentRecord r, int kind, int grade) {
        r.kind = kind;
        r.grade = grade;
        return r;
    };
    // A wall rectangle stops 10 inside each end, from X(72) + 10 = 271 to X(144) - 10 = 456, and
    // spans 6 on either side of Y 1474. In these cases, kind 1 is filled black, kind 2 white, and
    // kind 3 draws nothing; grade 2 prints the digit 1 and grade 3 the digit 2.
    const struct {
        const char* what;
        bool opening;
        Direction dir;
        SegmentRecord r;
        std::vector<std::string> calls;
    } cases[] = {
        {"partly deteriorated exterior wall in X", false, DIR_X, with(x, 1, 2),
         {"Rectangle(271,1480,456,1468) pen=black/2/solid/copy brush=black",
          "TextOut(330,1437) \"1\" font=MS Pゴシック/7/black brush=white"}},
        {"deteriorated partition wall in Y", false, DIR_Y, with(y, 2, 3),
         {"Rectangle(370,1567,358,1382) pen=black/2/solid/copy brush=white",
          "TextOut(335,1457) \"2\" font=MS Pゴシック/7/black brush=white"}},
        {"wall of kind 3", false, DIR_X, with(x, 3, 2), {}},
        {"exterior sweep-out opening in X: ticks at X(108) - 4 and + 4", true, DIR_X, with(x, 2, 2),
         {"MoveTo(271,1474)", "LineTo(456,1474) pen=black/6/solid/copy",
          "MoveTo(360,1484)", "LineTo(360,1464) pen=black/6/solid/copy",
          "MoveTo(368,1484)", "LineTo(368,1464) pen=black/6/solid/copy",
          "TextOut(330,1437) \"1\" font=MS Pゴシック/7/black brush=white"}},
        {"partition window in X: one tick", true, DIR_X, with(x, 3, 1),
         {"MoveTo(271,1474)", "LineTo(456,1474) pen=black/3/solid/copy",
          "MoveTo(364,1484)", "LineTo(364,1464) pen=black/3/solid/copy"}},
        {"partition full opening in X: digit 12 plan pixels further right", true, DIR_X, with(x, 5, 2),
         {"MoveTo(271,1474)", "LineTo(456,1474) pen=black/3/solid/copy",
          "TextOut(364,1437) \"1\" font=MS Pゴシック/7/black brush=white"}},
        {"exterior full opening in X", true, DIR_X, with(x, 6, 3),
         {"MoveTo(271,1474)", "LineTo(456,1474) pen=black/6/solid/copy",
          "TextOut(364,1437) \"2\" font=MS Pゴシック/7/black brush=white"}},
        {"partition sweep-out opening in Y: ticks at -4 and +6", true, DIR_Y, with(y, 4, 2),
         {"MoveTo(364,1567)", "LineTo(364,1382) pen=black/3/solid/copy",
          "MoveTo(354,1470)", "LineTo(374,1470) pen=black/3/solid/copy",
          "MoveTo(354,1480)", "LineTo(374,1480) pen=black/3/solid/copy",
          "TextOut(341,1491) \"1\" font=MS Pゴシック/7/black brush=white"}},
        {"opening of kind 7", true, DIR_X, with(x, 7, 2), {}},
    };
    for (const auto& c : cases) {
        const auto calls = ElementCalls(kWallColumn1F, [&](Project& p) {
            // Chooses the first storey's wall or opening list for the case's direction.
            const StoreyDir sd = StoreyDirOf(ST_1F, c.dir);
            Put(c.opening ? p.OpeningLists[sd] : p.WallLists[sd], c.r);
        });
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

TEST(FoundationPlan, BandHalfWidthIsRoundedAtAnUnbandedScale) {
    // PageScale 4960 / 3360: R(6) = Round(8.857) = 9, where T(6) would give 8.
    const auto calls = ElementCalls(
        kFoundation, [](Project& p) { Put(p.FoundationLists[SD_1F_X], {72, 360, 144, 360, 2, 0, 0}); },
        4960.0L / 3360.0L);
    ASSERT_FALSE(calls.empty());
    // The band is 2 × 9 = 18 high: 2181 - 2163.
    EXPECT_EQ(calls[0], "Rectangle(395,2181,679,2163) pen=black/3/solid/copy brush=gray");
}

TEST(FoundationPlan, ClassMarksStones) {
    // Offset 446.69: Y(360) 1471, Y(396) 1574, Y(324) 1369, Y(347) 1434,
    // Y(354) 1454. A kind outside 1..3 prints its band without a mark.
    const auto calls = ElementCalls(kFoundation, [](Project& p) {
        Put(p.FoundationLists[SD_1F_X], {72, 360, 144, 360, 2, 0, 0});
        Put(p.FoundationLists[SD_1F_Y], {108, 396, 108, 324, 3, 0, 0});
        Put(p.FoundationLists[SD_1F_Y], {180, 396, 180, 324, 4, 0, 0});
        Put(p.FootingStoneList, {108, 360, 0, 0, 0, 0, 0});
    });
    // Bands stop 6 inside each end (X(72) + 6 = 267) and span 6 on either side of the line. The
    // footing stone is a cross of two lines reaching 10 on each side of (364, 1471).
    const std::vector<std::string> expected = {
        "Rectangle(267,1477,460,1465) pen=black/3/solid/copy brush=gray",
        "TextOut(321,1434) \"Ⅱ\" font=MS Pゴシック/8/black brush=white",
        "Rectangle(370,1568,358,1375) pen=black/3/solid/copy brush=gray",
        "TextOut(324,1454) \"Ⅲ\" font=MS Pゴシック/8/black brush=white",
        "Rectangle(575,1568,563,1375) pen=black/3/solid/copy brush=gray",
        "MoveTo(354,1471)", "LineTo(374,1471) pen=black/6/solid/copy",
        "MoveTo(364,1461)", "LineTo(364,1481) pen=black/6/solid/copy",
    };
    EXPECT_EQ(calls, expected);
}

TEST(FramingPlan, FirstStoreySingleBraceMarkAndLabel) {
    // Offset 446.69: Y(36) 549, Y(14) 487; the label x takes the extra 28:
    // Round(104 * 2.846 + 56.38 + 28) = 380.
    const auto calls = ElementCalls(kFraming1F, [](Project& p) {
        Put(p.BraceLists[SD_1F_X], {72, 36, 144, 36, 1, 3, 0});
    });
    // The brace line stops 8 inside each end, running 269 to 458. The triangle's apex sits on the
    // line at the midpoint 364, with its base 22 above and 11 out on either side.
    const std::vector<std::string> expected = {
        "MoveTo(269,549)", "LineTo(458,549) pen=black/16/solid/copy",
        "Polygon(364,549,353,527,375,527) pen=black/4/solid/copy brush=white",
        "TextOut(380,487) \"R1\" font=MS Pゴシック/7/black brush=white",
    };
    EXPECT_EQ(calls, expected);
}

TEST(FramingPlan, StoreysDifferInOffsetsAndLabelPoints) {
    // Each case records one brace on the chosen storey and direction and expects the full list of
    // calls it adds. A brace of kind 0 gives its line with no mark or label.
    const struct {
        const char* what;
        StoreyNo storey;
        Direction dir;
        SegmentRecord r;
        std::vector<std::string> calls;
    } cases[] = {
        {"second-storey X brace: offset 449.69, label (mx - 4, y1 - 24) without the extra", ST_2F, DIR_X,
         {72, 36, 144, 36, 4, 1, 0},
         {"MoveTo(269,552)", "LineTo(458,552) pen=black/16/solid/copy",
          "TextOut(352,484) \"R4\" font=MS Pゴシック/7/black brush=white"}},
        {"first-storey Y brace: mark at my + 6, label (x1 - 18, my + 12)", ST_1F, DIR_Y,
         {108, 396, 108, 324, 5, 2, 0},
         {"MoveTo(364,1568)", "LineTo(364,1375) pen=black/16/solid/copy",
          "Polygon(346,1488,382,1488,382,1470) pen=black/4/solid/copy brush=white",
          "TextOut(313,1505) \"R5\" font=MS Pゴシック/7/black brush=white"}},
        {"second-storey Y brace: mark at my, label (x1 - 18, my + 6)", ST_2F, DIR_Y,
         {108, 396, 108, 324, 5, 2, 0},
         {"MoveTo(364,1571)", "LineTo(364,1378) pen=black/16/solid/copy",
          "Polygon(346,1474,382,1474,382,1456) pen=black/4/solid/copy brush=white",
          "TextOut(313,1491) \"R5\" font=MS Pゴシック/7/black brush=white"}},
        {"brace of kind 0: line only", ST_1F, DIR_X, {72, 36, 144, 36, 0, 3, 0},
         {"MoveTo(269,549)", "LineTo(458,549) pen=black/16/solid/copy"}},
    };
    for (const auto& c : cases) {
        const auto calls = ElementCalls(c.storey == ST_1F ? kFraming1F : kFraming2F, [&](Project& p) {
            Put(p.BraceLists[StoreyDirOf(c.storey, c.dir)], c.r);
        });
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

// Triangles by kind group, grade and direction at an unbanded scale, where
// a = R(18) = 27, b = R(11) = 16, c = R(22) = 32. The X brace 72..144 on y
// 360 has MX 537 and Y1 2172; the Y brace on x 108 from 396 to 324 has X1
// 537 and MY Y(366) = 2197 (offset 446.69).
TEST(FramingPlan, BraceMarksFollowTheTable) {
    // The same unbanded scale as the foundation test, so the mark sizes are the rounded a, b and c
    // worked above.
    const long double s = 4960.0L / 3360.0L;
    const struct {
        int kind, grade;
        Direction dir;
        std::vector<std::vector<int>> triangles;
    } cases[] = {
        {1, 1, DIR_X, {{537, 2145, 537, 2199, 510, 2199}}},
        {3, 2, DIR_X, {{537, 2145, 537, 2199, 564, 2199}}},
        {5, 3, DIR_X, {{537, 2172, 521, 2140, 553, 2140}}},
        {2, 3, DIR_X, {{537, 2172, 521, 2140, 553, 2140}, {537, 2172, 521, 2204, 553, 2204}}},
        {1, 1, DIR_Y, {{510, 2197, 564, 2197, 564, 2224}}},
        {3, 2, DIR_Y, {{510, 2197, 564, 2197, 564, 2170}}},
        {5, 3, DIR_Y, {{537, 2197, 505, 2181, 505, 2213}}},
        {6, 3, DIR_Y, {{537, 2197, 505, 2181, 505, 2213}, {537, 2197, 569, 2181, 569, 2213}}},
        {2, 1, DIR_X, {}},
        {4, 2, DIR_Y, {}},
        {1, 0, DIR_X, {}},
        {7, 3, DIR_X, {}},
    };
    for (const auto& c : cases) {
        const SegmentRecord r = c.dir == DIR_X ? SegmentRecord{72, 360, 144, 360, c.kind, c.grade, 0}
                                               : SegmentRecord{108, 396, 108, 324, c.kind, c.grade, 0};
        auto p = std::make_unique<Project>();
        Put(p->BraceLists[StoreyDirOf(ST_1F, c.dir)], r);
        std::vector<std::vector<int>> triangles;
        // Only the white-filled polygons drawn with pen width 4 count as brace triangles, kept in
        // drawing order; an empty list means the kind and grade give no mark.
        for (const CanvasCall& call : Record(kFraming1F, *p, s))
            if (call.Op == "Polygon" && call.Pen.Width == 4 && call.Brush.Color == clWhite)
                triangles.push_back(call.Args);
        EXPECT_EQ(triangles, c.triangles) << c.kind << "/" << c.grade << "/" << c.dir;
    }
}

TEST(FramingPlan, BracesOutsideTheElementAreaPrintNothing) {
    // One brace starts just left of x 72, one at x 829, one lies on y 35 and one starts at y 1261.
    // Each must leave the first-storey sheet unchanged.
    const SegmentRecord cases[] = {
        {71, 36, 144, 36, 1, 3, 0}, {829, 36, 864, 36, 1, 3, 0}, {72, 35, 144, 35, 1, 3, 0},
        {108, 1261, 108, 1200, 1, 3, 0},
    };
    for (const SegmentRecord& r : cases) {
        // A record with equal y ends runs in X; any other runs in Y.
        const Direction dir = r.y1 == r.y2 ? DIR_X : DIR_Y;
        EXPECT_EQ(ElementCalls(kFraming1F, [&](Project& p) { Put(p.BraceLists[StoreyDirOf(ST_1F, dir)], r); }),
                  std::vector<std::string>{})
            << r.x1 << "," << r.y1;
    }
}

TEST(FramingPlan, BarsAndClayWallsWithTheirFilters) {
    // Specification bars are grey, and clay walls are black with a T label. On the first storey,
    // anything starting left of X0 (x 36 here) is dropped. The second storey draws the spec bar
    // from X(36) = 159 but still drops the clay wall.
    const struct {
        const char* what;
        StoreyNo storey;
        std::function<void(Project&)> fill;
        std::vector<std::string> calls;
    } cases[] = {
        {"exterior spec segment: grey bar, 1F offset", ST_1F,
         [](Project& p) { Put(p.ExteriorWallSpecLists[SD_1F_X], {72, 360, 144, 360, 3, 2, 0}); },
         {"Rectangle(267,1477,460,1465) pen=gray/1/solid/copy brush=gray"}},
        {"partition spec segment in Y: the bar runs past its ends", ST_2F,
         [](Project& p) { Put(p.PartitionWallSpecLists[SD_2F_Y], {108, 396, 108, 324, 2, 2, 0}); },
         {"Rectangle(370,1583,358,1366) pen=gray/1/solid/copy brush=gray"}},
        {"spec segment left of X0: none on the first storey", ST_1F,
         [](Project& p) { Put(p.ExteriorWallSpecLists[SD_1F_X], {36, 360, 144, 360, 3, 2, 0}); }, {}},
        {"spec segment left of X0: drawn on the second storey", ST_2F,
         [](Project& p) { Put(p.ExteriorWallSpecLists[SD_2F_X], {36, 360, 144, 360, 3, 2, 0}); },
         {"Rectangle(165,1480,460,1468) pen=gray/1/solid/copy brush=gray"}},
        {"first-storey clay wall T1 in X: label at (mx - 6, y1 - 15)", ST_1F,
         [](Project& p) { Put(p.ClayWallLists[SD_1F_X], {72, 360, 144, 360, 1, 0, 0}); },
         {"Rectangle(267,1477,460,1465) pen=black/1/solid/copy brush=black",
          "TextOut(347,1429) \"T1\" font=MS Pゴシック/6/black brush=white"}},
        {"second-storey clay wall T4 in Y: label at (x1 + 5, my - 6)", ST_2F,
         [](Project& p) { Put(p.ClayWallLists[SD_2F_Y], {108, 396, 108, 324, 4, 0, 0}); },
         {"Rectangle(370,1583,358,1366) pen=black/1/solid/copy brush=black",
          "TextOut(378,1457) \"T4\" font=MS Pゴシック/6/black brush=white"}},
        {"clay wall left of X0: nothing, on either storey", ST_2F,
         [](Project& p) { Put(p.ClayWallLists[SD_2F_X], {36, 360, 144, 360, 1, 0, 0}); }, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ElementCalls(c.storey == ST_1F ? kFraming1F : kFraming2F, c.fill), c.calls) << c.what;
}

// A damaged position text leaves that room out; the other rooms print.
TEST(PrintedPlanSheets, RoomNamesWithAnUnreadablePositionAreSkipped) {
    auto p = std::make_unique<Project>();
    for (StoreyNo st : {ST_1F, ST_2F}) {
        auto& rooms = p->RoomNameLists[st];
        // On both storeys, the first room has the unreadable x "1x0", and the others lie at x 108
        // and x 36 on y 360.
        rooms[1] = {"1x0", "360", "納戸"};
        rooms[2] = {"108", "360", "和室"};
        rooms[3] = {"36", "360", "物置"};
        rooms.Count = 3;
    }
    // X(108) = 364 and X(36) = 159. The y is 1474 or 1471 as the sheet's y offset is 449.69 or
    // 446.69: Round(1024.56 + offset).
    const struct {
        const char* what;
        Body body;
        std::vector<std::string> rooms;  // "name x y"
    } cases[] = {
        {"column and wall plan", kWallColumn1F, {"和室 364 1474", "物置 159 1474"}},
        {"wall-specification plan", kWallSpec2F, {"和室 364 1474", "物置 159 1474"}},
        {"foundation plan", kFoundation, {"和室 364 1471", "物置 159 1471"}},
        {"first-storey framing plan: rooms left of X0 left out", kFraming1F, {"和室 364 1471"}},
        {"second-storey framing plan", kFraming2F, {"和室 364 1474", "物置 159 1474"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> rooms;
        // Room names are taken as the size-8 texts on a clear brush; the text filter keeps all
        // other labels out.
        for (const CanvasCall& call : Record(c.body, *p))
            if (call.Op == "TextOut" && call.Font.Size == 8 && call.Brush.Style == BrushStyle::Clear &&
                (call.Text == "納戸" || call.Text == "和室" || call.Text == "物置"))
                rooms.push_back(call.Text + " " + std::to_string(call.Args[0]) + " " + std::to_string(call.Args[1]));
        EXPECT_EQ(rooms, c.rooms) << c.what;
    }
}

// Each storey's sheet reads its own storey's lists only.
TEST(PrintedPlanSheets, EachStoreyPrintsItsOwnLists) {
    // fill(st) returns a filler that puts one column, plus one X record and one Y record, into
    // every list of storey st.
    const auto fill = [](StoreyNo st) {
        return [st](Project& p) {
            p.ColumnLists[st][1] = {108, 360, 2};
            p.ColumnLists[st].Count = 1;
            for (Direction dir : {DIR_X, DIR_Y}) {
                const StoreyDir sd = StoreyDirOf(st, dir);
                const SegmentRecord r = dir == DIR_X ? SegmentRecord{72, 360, 144, 360, 1, 2, 0}
                                                     : SegmentRecord{108, 396, 108, 324, 1, 2, 0};
                for (auto* list : {&p.WallLists[sd], &p.OpeningLists[sd]}) Put(*list, r);
                for (auto* list : {&p.ExteriorWallSpecLists[sd], &p.PartitionWallSpecLists[sd],
                                   &p.BraceLists[sd], &p.ClayWallLists[sd]})
                    Put(*list, r);
            }
        };
    };
    const struct {
        const char* what;
        Body body;
        StoreyNo storey;
    } sheets[] = {
        {"column and wall plan 1F", kWallColumn1F, ST_1F},
        {"column and wall plan 2F",
         [](Canvas& c, const PagePos& pos, const Project& p) { DrawWallColumnPlan(c, pos, p, ST_2F); }, ST_2F},
        {"wall-specification plan 1F", kWallSpec1F, ST_1F},
        {"wall-specification plan 2F", kWallSpec2F, ST_2F},
        {"framing plan 1F", kFraming1F, ST_1F},
        {"framing plan 2F", kFraming2F, ST_2F},
    };
    // Each sheet must draw something from its own storey's lists and nothing from the other
    // storey's lists.
    for (const auto& s : sheets) {
        const StoreyNo other = s.storey == ST_1F ? ST_2F : ST_1F;
        EXPECT_FALSE(ElementCalls(s.body, fill(s.storey)).empty()) << s.what;
        EXPECT_TRUE(ElementCalls(s.body, fill(other)).empty()) << s.what;
    }
}
