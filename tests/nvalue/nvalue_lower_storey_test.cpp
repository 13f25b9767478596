// The lower storey of a two-storey house: upper-storey columns reach the
// lower columns of their line by the lever rule. The forces were worked by
// hand and checked with a short decimal script.
#include <map>
#include <vector>

#include "nvalue_test_support.h"

namespace {

struct Rect {
    int x1, y1, x2, y2;
};
struct LowerCase {
    const char* name;
    int gridModule;
    std::vector<WallRowSpec> lower, upper;  // X rows on the line y 720
    std::vector<Rect> rects;                // gravity rectangles of both storeys
    int row;                                // the lower result row checked
    std::string pw2, a, w, loadTerm, to, className;
    SnowCase snow = SnowCase::NoSnow;
    int snowDepth = 0;
};

class LowerStoreyCases : public NValueTest, public ::testing::WithParamInterface<LowerCase> {};

TEST_P(LowerStoreyCases, SharesOfTheUpperColumns) {
    const LowerCase& c = GetParam();
    project->StoreyCount = 2;
    project->Items.gridModule = c.gridModule;
    project->Snow = c.snow;
    project->Items.snowDepth = c.snowDepth;
    for (const auto& r : c.lower) AddRow(ST_1F, r);
    for (const auto& r : c.upper) AddRow(ST_2F, r);
    for (const auto& r : c.rects) {
        AddGravityRect(ST_1F, r.x1, r.y1, r.x2, r.y2);
        AddGravityRect(ST_2F, r.x1, r.y1, r.x2, r.y2);
    }
    for (int x = 72; x <= 216; x += 18) AddColumn(ST_1F, x, 720, 3);
    CalcNValue(*project, DIR_X);
    const NValueResultRow& row = Row(ST_1F, DIR_X, c.row);
    EXPECT_EQ(row[result_text::Pw2], c.pw2);
    EXPECT_EQ(row[result_text::A], c.a);
    EXPECT_EQ(row[result_text::W], c.w);
    EXPECT_EQ(row[result_text::LoadTerm], c.loadTerm);
    EXPECT_EQ(row[result_text::To], c.to);
    EXPECT_EQ(row[result_text::ClassName], c.className);
}

const std::vector<WallRowSpec> kLowerWall{{72, 720, 144, 720, "外無", "2.00"}};

INSTANTIATE_TEST_SUITE_P(
    Plans, LowerStoreyCases,
    ::testing::Values(
        // Slot 3 only: 1.96 between empty pieces.
        LowerCase{"ColumnAbove", 910, {{72, 720, 144, 720, "外無", "1.96"}},
                  {{72, 720, 144, 720, "外無", "1.96"}}, {}, 1,
                  " , ,1.96 , ,", " , , , ,", " , , , ,", "1.96x1.6", "-3.18", "釘"},
        // No upper column on the line: the top-storey values.
        LowerCase{"NothingAbove", 910, {{72, 720, 144, 720, "外無", "1.96"}},
                  {{72, 360, 144, 360, "外無", "1.96"}}, {}, 1,
                  " , , , ,", " , , , ,", " , , , ,", "1.96x0.6", "-0.53", "釘"},
        // Module 910: the column at 108 halfway along the wall 72-144.
        LowerCase{"SpanStartTakesBOverW", 910, kLowerWall,
                  {{72, 720, 108, 720, "外無", "1.00"}, {108, 720, 144, 720, "外無", "3.00"}}, {}, 1,
                  " , ,1.00 ,2.00 ,", " , , ,0.91 ,", " , , ,1.82 ,", "1.96x1.6", "-3.07", "釘"},
        LowerCase{"SpanEndTakesAOverW", 910, kLowerWall,
                  {{72, 720, 108, 720, "外無", "1.00"}, {108, 720, 144, 720, "外無", "3.00"}}, {}, 2,
                  "2.00 , ,3.00 , ,", "0.91 , , , ,", "1.82 , , , ,", "1.96x1.6", "-0.37", "釘"},
        // Three columns inside one span are all linked, each with its piece.
        LowerCase{"ThreeInsideASpanAtItsStart", 910, {{72, 720, 216, 720, "外無", "2.00"}},
                  {{72, 720, 108, 720, "外無", "1.00"}, {108, 720, 144, 720, "外無", "2.00"},
                   {144, 720, 180, 720, "外無", "3.00"}, {180, 720, 216, 720, "外無", "4.00"}},
                  {}, 1, " , ,1.00 ,1.00 ,1.00 ,1.00", " , , ,0.91 ,1.82 ,2.73",
                  " , , ,3.64 ,3.64 ,3.64", "1.96x1.6", "-2.39", "釘"},
        LowerCase{"ThreeInsideASpanAtItsEnd", 910, {{72, 720, 216, 720, "外無", "2.00"}},
                  {{72, 720, 108, 720, "外無", "1.00"}, {108, 720, 144, 720, "外無", "2.00"},
                   {144, 720, 180, 720, "外無", "3.00"}, {180, 720, 216, 720, "外無", "4.00"}},
                  {}, 2, "1.00 ,1.00 ,1.00 ,4.00 , ,", "0.91 ,1.82 ,2.73 , , ,",
                  "3.64 ,3.64 ,3.64 , , ,", "1.96x1.6", "1.66", "CPL"},
        // Beyond the last or before the first lower column: the whole force.
        LowerCase{"AfterTheLastLowerColumn", 910, kLowerWall,
                  {{72, 720, 144, 720, "外無", "1.00"}, {144, 720, 216, 720, "外無", "1.00"}}, {}, 2,
                  " , ,0.00 ,1.00 ,", " , , , ,", " , , , ,", "1.96x1.6", "-4.42", "釘"},
        LowerCase{"BeforeTheFirstLowerColumn", 910, {{144, 720, 216, 720, "外無", "2.00"}},
                  {{72, 720, 144, 720, "外無", "1.00"}, {144, 720, 216, 720, "外無", "1.00"}}, {}, 1,
                  "1.00 , ,0.00 , ,", " , , , ,", " , , , ,", "1.96x1.6", "-4.42", "釘"},
        // Module 1000, half a module each side: W 1.0 leaves the texts empty.
        LowerCase{"WOfOneShowsNoTexts", 1000, {{72, 720, 108, 720, "外無", "2.00"}},
                  {{72, 720, 90, 720, "外無", "1.00"}, {90, 720, 108, 720, "外無", "3.00"}}, {}, 1,
                  " , ,1.00 ,2.00 ,", " , , , ,", " , , , ,", "1.96x1.6", "-3.07", "釘"},
        LowerCase{"SnowCorner", 910, {{72, 720, 144, 720, "外無", "1.96"}},
                  {{72, 720, 144, 720, "外無", "1.96"}}, {{72, 720, 144, 648}}, 1,
                  " , ,1.96 , ,", " , , , ,", " , , , ,", "1.96x(1.0+0.0056d)", "-1.27", "釘", SnowCase::Snow, 150},
        // Hand-worked joints under walls of strength m x 1.96.
        LowerCase{"CornersBelowAndAboveA1Is3A2Is2", 910, {{72, 720, 144, 720, "外無", "5.88"}},
                  {{72, 720, 144, 720, "外無", "3.92"}}, {{72, 720, 144, 648}}, 1,
                  " , ,3.92 , ,", " , , , ,", " , , , ,", "1.96x1.0", "15.88", "HDB-20"},
        LowerCase{"A1Is3A2Is1", 910, {{72, 720, 144, 720, "外無", "5.88"}},
                  {{72, 720, 144, 720, "外無", "1.96"}}, {}, 1,
                  " , ,1.96 , ,", " , , , ,", " , , , ,", "1.96x1.6", "2.12", "CPL"}),
    [](const auto& info) { return info.param.name; });

// Along a Y line the span runs from the larger y to the smaller.
TEST_F(NValueTest, SharesAlongAYLine) {
    project->StoreyCount = 2;
    AddRow(ST_1F, {500, 1260, 500, 1188, "外無", "2.00"});
    AddRow(ST_2F, {500, 1260, 500, 1224, "外無", "1.00"});
    AddRow(ST_2F, {500, 1224, 500, 1188, "外無", "3.00"});
    CalcNValue(*project, DIR_Y);
    EXPECT_EQ(Row(ST_1F, DIR_Y, 1)[result_text::Position], "Y0.00");
    EXPECT_EQ(Row(ST_1F, DIR_Y, 1)[result_text::Pw2], " , ,1.00 ,2.00 ,");
    EXPECT_EQ(Row(ST_1F, DIR_Y, 1)[result_text::B], " , , ,0.91 ,");
    EXPECT_EQ(Row(ST_1F, DIR_Y, 1)[result_text::To], "-3.07");
    EXPECT_EQ(Row(ST_1F, DIR_Y, 2)[result_text::Position], "Y2.00");
    EXPECT_EQ(Row(ST_1F, DIR_Y, 2)[result_text::Pw2], "2.00 , ,3.00 , ,");
    EXPECT_EQ(Row(ST_1F, DIR_Y, 2)[result_text::To], "-0.37");
}

// A lower column in the middle of its storey's edge under an upper corner.
TEST_F(NValueTest, LowerColumnBesideTheOutlineUnderAnUpperCorner) {
    project->StoreyCount = 2;
    AddRow(ST_1F, {72, 720, 144, 720, "外無", "0.00"});
    AddRow(ST_1F, {144, 720, 216, 720, "外無", "5.88"});
    AddRow(ST_2F, {144, 720, 216, 720, "外無", "3.92"});
    AddGravityRect(ST_1F, 72, 720, 216, 648);
    AddGravityRect(ST_2F, 144, 720, 216, 648);
    AddColumn(ST_1F, 144, 720, 3);
    AddColumn(ST_1F, 144, 720, 1);  // the later column at a point decides
    CalcNValue(*project, DIR_X);
    const NValueResultRow& row = Row(ST_1F, DIR_X, 2);
    EXPECT_EQ(row[result_text::Corner], "0");
    EXPECT_EQ(row[result_text::B1], "0.5");
    EXPECT_EQ(row[result_text::B2], " , ,0.8 , ,");
    EXPECT_EQ(row[result_text::To], "7.94");
    EXPECT_EQ(row[result_text::Joint], "1");
    EXPECT_EQ(row[result_text::ClassName], "0");
    EXPECT_EQ(Of(ST_1F, DIR_X).hardware[2], HardwareClassEntry{});
}

class LeverRule : public NValueTest {
protected:
    // Lower walls of varying length on the line y 720, upper walls of 30 px
    // from x 78 to 498, the whole plan moved by dx, dy.
    void AddMixedPlan(int dx, int dy) {
        project->StoreyCount = 2;
        const int y = 720 + dy;
        const int lowerEnds[] = {72, 144, 162, 270, 306, 450};
        for (int i = 0; i + 1 < 6; ++i)
            AddRow(ST_1F, {lowerEnds[i] + dx, y, lowerEnds[i + 1] + dx, y, "外無", std::to_string(i + 1) + ".25"});
        for (int x = 78; x < 498; x += 30)
            AddRow(ST_2F, {x + dx, y, x + 30 + dx, y, "外無", std::to_string((x / 30) % 4) + ".5"});
    }
};

TEST_F(LeverRule, SharesOfEveryLinkedUpperColumnAddUpToOne) {
    AddMixedPlan(0, 0);
    for (StoreyNo storey : {ST_2F, ST_1F}) {
        ConvertWallRows(*project, storey, DIR_X);
        BuildColumnRecords(*project, storey, DIR_X);
        ComputePullOutDifferences(*project, storey, DIR_X);
    }
    const UpperColumnLinks links = LinkUpperColumns(*project, DIR_X);
    std::map<long double, long double> shares;  // by upper column position
    for (const auto& carried : links)
        for (const UpperColumnLink& link : carried) {
            const long double w = link.a + link.b;
            shares[link.position] += link.whole ? 1.0L
                                     : link.group == UpperColumnLink::Before ? link.a / w
                                                                             : link.b / w;
        }
    EXPECT_EQ(shares.size(), 15u);  // 78, 108, ..., 498: every upper column
    for (const auto& [position, share] : shares) EXPECT_NEAR(double(share), 1.0, 1e-15) << double(position);
}

TEST_F(LeverRule, MovingThePlanByAModuleChangesNoForce) {
    AddMixedPlan(0, 0);
    AddGravityRect(ST_1F, 72, 720, 450, 540);
    AddGravityRect(ST_2F, 78, 720, 498, 612);
    CalcNValue(*project, DIR_X);
    const NValueResultTable before = Of(ST_1F, DIR_X).rows;
    const int count = Of(ST_1F, DIR_X).rowCount;

    SetUp();
    AddMixedPlan(36, -36);
    AddGravityRect(ST_1F, 108, 684, 486, 504);
    AddGravityRect(ST_2F, 114, 684, 534, 576);
    CalcNValue(*project, DIR_X);
    ASSERT_EQ(Of(ST_1F, DIR_X).rowCount, count);
    for (int n = 1; n <= count; ++n)
        for (int s : {result_text::Pw1, result_text::B1, result_text::Pw2, result_text::B2, result_text::A,
                      result_text::B, result_text::W, result_text::LoadTerm, result_text::To})
            EXPECT_EQ(Row(ST_1F, DIR_X, n)[s], before[n][s]) << "row " << n << " string " << s;
}

}  // namespace
