// Brace corrections, tensile forces and hardware classes. The forces were
// worked by hand with To = ((Pw + C) x B1 (+ shares of upper columns)
// - 1.96 x L) x 2.7 and checked with a short decimal script.
#include <optional>
#include <vector>

#include "nvalue_test_support.h"

namespace {

// ---- Brace correction ----------------------------------------------------------

struct RecordSpec {
    // A column record as the brace correction reads it. Opening 1 marks a window and 2 a door, as
    // in the cases below. Brace size and kind are stored as converted, so kind 3 means crossed or
    // counted as crossed.
    long double line, position, wallEnd;
    int opening = 0;
    long double braceSize = 0, braceKind = 0;
};
struct CorrectionCase {
    const char* name;
    std::vector<RecordSpec> records;
    int checked;  // record whose correction is asked
    std::optional<long double> value;  // none: nothing written
    std::string text;
};

class BraceCorrectionCases : public NValueTest, public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(BraceCorrectionCases, ValueAndText) {
    StoreyDirNValue sd = Of(ST_1F, DIR_X);
    const auto& records = GetParam().records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto& r = sd.columns[int(i) + 1];
        r[column_field::Line] = records[i].line;
        r[column_field::Storey] = 1;
        r[column_field::Position] = records[i].position;
        r[column_field::WallEnd] = records[i].wallEnd;
        r[column_field::Opening] = records[i].opening;
        r[column_field::BraceSize] = records[i].braceSize;
        r[column_field::BraceKind] = records[i].braceKind;
    }
    for (int pass = 0; pass < 2; ++pass) {  // a second run changes nothing
        CalcBraceCorrection(*project, ST_1F, DIR_X);
        const int n = GetParam().checked;
        // When the case expects nothing, the column's correction must stay 0 and its text "0",
        // which is how an unwritten value reads.
        EXPECT_DOUBLE_EQ(double(sd.columns[n][column_field::Correction]), double(GetParam().value.value_or(0)));
        EXPECT_EQ(sd.rows[n][result_text::Correction], GetParam().value ? GetParam().text : "0");
    }
}

// A wall 72-144 with brace P, then a wall 144-216 with brace T, on line 360,
// after a first wall on line 100 so that the column at 144 is no record 1.
std::vector<RecordSpec> Between(long double sizeP, long double kindP, long double sizeT, long double kindT) {
    return {{100, 72, 144}, {100, 144, 0}, {360, 72, 144, 0, sizeP, kindP},
            {360, 144, 216, 0, sizeT, kindT}, {360, 216, 0, 0, sizeT, kindT}};
}

// Brace sizes 30 and 45 are worth 0.98 and size 90 is worth 3.92. Kind 1 puts the foot at the
// wall's start column, so it is negative there, and the head at its end column. Kind 2 puts the
// head at the start column. Worked examples: HeadAndHeadAdd gives 0.98 + 3.92 = 4.9, and
// HeadAndFootOfUnequalSize gives 0.98 − 3.92 = −2.94. An equal head and foot writes nothing, while
// a head and foot that cancel to zero across different kinds write "0.0".
INSTANTIATE_TEST_SUITE_P(
    Braces, BraceCorrectionCases,
    ::testing::Values(
        CorrectionCase{"FirstColumnKind1Size30", {{360, 72, 144, 0, 30, 1}, {360, 144, 0, 0, 30, 1}}, 1, -0.98L, "-0.98"},
        CorrectionCase{"WallEndKind1Size30", {{360, 72, 144, 0, 30, 1}, {360, 144, 0, 0, 30, 1}}, 2, 0.98L, "0.98"},
        CorrectionCase{"RecordOneWindowWithoutBrace", {{360, 72, 144, 1}}, 1, std::nullopt, ""},
        CorrectionCase{"RecordOneWindowTakesItsBrace", {{360, 72, 144, 1, 90, 2}}, 1, 3.92L, "3.92"},
        CorrectionCase{"FirstColumnOfALineWindow", {{100, 72, 144}, {100, 144, 0}, {360, 72, 144, 1, 30, 1}}, 3, 0, "0.0"},
        CorrectionCase{"FirstColumnOfALineDoor", {{100, 72, 144}, {100, 144, 0}, {360, 72, 144, 2, 30, 1}}, 3, std::nullopt, ""},
        CorrectionCase{"AfterAGapOpeningIgnored", {{360, 72, 144}, {360, 144, 0}, {360, 180, 252, 2, 30, 2}}, 3, 0.98L, "0.98"},
        CorrectionCase{"HeadAndHeadAdd", Between(30, 1, 90, 2), 4, 4.9L, "4.9"},
        CorrectionCase{"TwoHeadsOfSize90", Between(90, 1, 90, 2), 4, 7.84L, "7.84"},
        // A head and a foot at one column: the head's value minus the foot's.
        CorrectionCase{"HeadAndFootOfR1AndR3", Between(30, 1, 45, 1), 4, 0, "0.0"},
        CorrectionCase{"HeadAndFootOfUnequalSize", Between(30, 1, 90, 1), 4, -2.94L, "-2.94"},
        CorrectionCase{"FootAndHeadEqual", Between(45, 2, 45, 2), 4, std::nullopt, ""},
        CorrectionCase{"FootAndHeadUnequal", Between(30, 2, 90, 2), 4, 2.94L, "2.94"},
        // A head beside crossed braces keeps its own value.
        CorrectionCase{"HeadBesideCrossed1515", Between(90, 1, 1515, 3), 4, 3.92L, "3.92"},
        CorrectionCase{"HeadBesideCrossed3030", Between(30, 1, 3030, 3), 4, 0.98L, "0.98"},
        CorrectionCase{"CrossedThenHead", Between(3030, 3, 45, 2), 4, 0.98L, "0.98"},
        CorrectionCase{"CrossedThenKind2Size15", Between(3030, 3, 15, 2), 4, 0, "0.0"},
        CorrectionCase{"CrossedThenNothing", Between(4545, 3, 0, 0), 4, 0, "0.0"},
        CorrectionCase{"FootThenFoot", Between(30, 2, 30, 1), 4, 0, "0.0"},
        CorrectionCase{"UnsurveyedSingleAlone", {{360, 72, 144, 0, 45, 3}}, 1, std::nullopt, ""},
        CorrectionCase{"UnsurveyedSingleBesideCrossed", Between(45, 3, 4545, 3), 4, 0, "0.0"}),
    [](const auto& info) { return info.param.name; });

// ---- Hardware classes --------------------------------------------------------------

TEST(HardwareClasses, UpperBoundsAreInclusive) {
    // Each class covers Pw up to and including its upper bound. 0 is still class 1 but 0.01 is
    // class 2, 3.44 is class 2 but 3.45 is class 3, and 50 is class 14 but 50.01 is class 15.
    const std::vector<std::tuple<long double, int, std::string>> cases{
        {-3.18L, 1, "釘"},       {0, 1, "釘"},          {0.01L, 2, "CPL"},     {3.44L, 2, "CPL"},
        {3.45L, 3, "VP"},        {5.29L, 3, "VP"},      {5.3L, 4, "羽子板"},   {7.41L, 4, "羽子板"},
        {8.47L, 5, "羽子ｽｸﾘｭ"}, {8.48L, 6, "HDB-10"},  {9.53L, 6, "HDB-10"},  {14.82L, 7, "HDB-15"},
        {15.88L, 8, "HDB-20"},   {19.58L, 8, "HDB-20"}, {24.87L, 9, "HDB-25"}, {29.64L, 10, "HDB-30"},
        {29.65L, 11, "HD-35"},   {35, 11, "HD-35"},     {40, 12, "HD-40"},     {45, 13, "HD-45"},
        {50, 14, "HD-50"},       {50.01L, 15, "HD-55以上"}, {120, 15, "HD-55以上"},
    };
    for (const auto& [to, cls, name] : cases) {
        SCOPED_TRACE(double(to));
        EXPECT_EQ(HardwareClassOf(to), cls);
        EXPECT_EQ(HardwareClassName(cls), name);
    }
}

// ---- Top storey ----------------------------------------------------------------------

struct TopCase {
    // The top-storey inputs and the texts expected for row 1: B1, the load term, the tensile force
    // To and the class name, plus the class stored in the hardware entry.
    const char* name;
    SnowCase snow;
    int snowDepth;
    bool corner;
    long double pw, correction;
    std::string b1, loadTerm, to, className;
    int hardwareClass;
};

class TopStoreyCases : public NValueTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopStoreyCases, ForceAndClass) {
    const TopCase& c = GetParam();
    project->Snow = c.snow;
    project->Items.snowDepth = c.snowDepth;
    StoreyDirNValue sd = Of(ST_2F, DIR_Y);
    auto& r = sd.columns[1];
    r[column_field::Line] = 144;
    r[column_field::Storey] = 2;
    r[column_field::Position] = 1116;
    r[column_field::WallEnd] = 1080;
    r[column_field::Pw] = c.pw;
    r[column_field::Correction] = c.correction;
    // Whether the column is a corner is given as the row's Corner text; the B1 and load term
    // chosen below follow it.
    sd.rows[1][result_text::Corner] = c.corner ? "1" : "0";
    sd.rows[1][result_text::Joint] = "3";
    CalcTopStoreyForce(*project, ST_2F, DIR_Y);
    EXPECT_EQ(sd.rows[1][result_text::B1], c.b1);
    EXPECT_EQ(sd.rows[1][result_text::LoadTerm], c.loadTerm);
    EXPECT_EQ(sd.rows[1][result_text::To], c.to);
    EXPECT_EQ(sd.rows[1][result_text::ClassName], c.className);
    // The hardware entry records the line, the position and the class.
    EXPECT_EQ(sd.hardware[1], (HardwareClassEntry{144, 1116, c.hardwareClass}));
}

// Corners use B1 0.8 with load factor 0.4; other columns use 0.5 with 0.6. Snow replaces the
// factor with 0.4 + 0.0056d or 0.6 + 0.01d. For Corner, ((1.96 + 0) × 0.8 − 1.96 × 0.4) × 2.7 =
// 2.1168, giving "2.12" (CPL). For SnowCorner with d 100, (1.568 − 1.96 × 0.96) × 2.7 = −0.84672,
// giving "−0.85". For SnowOther with d 150, (3.92 − 1.96 × 2.1) × 2.7 = −0.5292.
INSTANTIATE_TEST_SUITE_P(
    Columns, TopStoreyCases,
    ::testing::Values(
        TopCase{"Corner", SnowCase::NoSnow, 0, true, 1.96L, 0, "0.8", "1.96x0.4", "2.12", "CPL", 2},
        TopCase{"Other", SnowCase::NoSnow, 0, false, 0, 0, "0.5", "1.96x0.6", "-3.18", "釘", 1},
        TopCase{"ReadBackBound", SnowCase::NoSnow, 0, true, 3.92L, 0.98L, "0.8", "1.96x0.4", "8.47", "羽子ｽｸﾘｭ", 5},
        TopCase{"SnowCorner", SnowCase::Snow, 100, true, 1.96L, 0, "0.8", "1.96x(0.4+0.0056d)", "-0.85", "釘", 1},
        TopCase{"SnowOther", SnowCase::Snow, 150, false, 7.84L, 0, "0.5", "1.96x(0.6+0.01d)", "-0.53", "釘", 1}),
    [](const auto& info) { return info.param.name; });

// One horizontal wall and one vertical wall meet at (72, 1260), with no gravity rectangles, so the
// columns take B1 0.5 and load factor 0.6.
TEST_F(NValueTest, OneStoreyRowsTakeJointFromTheColumnListAndXCorrectionInTwoDecimals) {
    AddRow(ST_1F, {72, 1260, 144, 1260, "外無", "1.96", 1, 2});  // R1, head at its start column
    AddRow(ST_1F, {72, 1260, 72, 1188, "外無", "1.96", 1, 1});
    AddColumn(ST_1F, 72, 1260, 2);
    // Two columns are entered at (72, 1260), with joints 2 and 3; the row shows 3, the later
    // entry.
    AddColumn(ST_1F, 72, 1260, 3);  // the later column at a point decides
    AddColumn(ST_1F, 144, 1260, 2);
    CalcNValue(*project, DIR_X);
    CalcNValue(*project, DIR_Y);
    const auto& x1 = Row(ST_1F, DIR_X, 1);
    EXPECT_EQ(x1[result_text::Line], "Y0.00");
    EXPECT_EQ(x1[result_text::Storey], "1階");
    EXPECT_EQ(x1[result_text::Position], "X0.00");
    EXPECT_EQ(x1[result_text::Pw1], "1.96");
    EXPECT_EQ(x1[result_text::Correction], "0.98");
    // ((1.96 + 0.98) x 0.5 - 1.96 x 0.6) x 2.7 = 0.7938
    EXPECT_EQ(x1[result_text::To], "0.79");
    EXPECT_EQ(x1[result_text::Joint], "3");
    EXPECT_EQ(x1[result_text::ClassName], "CPL");
    EXPECT_EQ(Of(ST_1F, DIR_X).hardware[1], (HardwareClassEntry{72, 1260, 2}));
    const auto& x2 = Row(ST_1F, DIR_X, 2);
    EXPECT_EQ(x2[result_text::Correction], "-0.98");
    EXPECT_EQ(x2[result_text::Joint], "2");
    // The end column at 144 shows class name "0" and leaves its hardware entry empty.
    EXPECT_EQ(x2[result_text::ClassName], "0");
    EXPECT_EQ(Of(ST_1F, DIR_X).hardware[2], HardwareClassEntry{});
    // The Y rows keep the correction text of the brace rule.
    EXPECT_EQ(Row(ST_1F, DIR_Y, 1)[result_text::Correction], "-0.98");
    EXPECT_EQ(Row(ST_1F, DIR_Y, 2)[result_text::Correction], "0.98");
    // No column is entered at (72, 1188), so the end row of the vertical wall shows joint "0".
    EXPECT_EQ(Row(ST_1F, DIR_Y, 2)[result_text::Joint], "0");
}

}  // namespace
