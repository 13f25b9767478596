// Factor lookups of both storeys, worked by hand from the printed tables.
#include <gtest/gtest.h>

#include <array>

#include "inputcheck/wall_rows_factor_tables.h"
#include "platform/numbers.h"

namespace {

// One joint lookup: the table, the joint code and foundation text as a row holds them, P as text,
// and the factor text and label the lookup must return.
struct JointCase {
    const JointTable* table;
    const char* code;
    const char* foundation;
    const char* p;  // ReducedStrength text
    // Expected factor text; empty where the lookup gives no factor.
    const char* factor;
    // Expected joint label; empty for joint code "0".
    const char* label;
};

class JointLookupTest : public ::testing::TestWithParam<JointCase> {};

TEST_P(JointLookupTest, GivesTheTextOfTheTable) {
    const JointCase& c = GetParam();
    // P goes through StrToFloat as a row's text would, but the results are compared as text, so
    // "1.0" and "1.00" count as different answers.
    const JointLookup got = LookUpJoint(*c.table, c.code, c.foundation, StrToFloat(c.p));
    EXPECT_EQ(got.factor, c.factor);
    EXPECT_EQ(got.label, c.label);
}

// Short names for the four one-storey-part and two-storey-part tables, each without and with snow.
const JointTable& kNoSnow = kJointOneStoreyPart_NoSnow;
const JointTable& kSnow = kJointOneStoreyPart_Snow;
const JointTable& kUpperNoSnow = kJointTwoStoreyPart_NoSnow;
const JointTable& kUpperSnow = kJointTwoStoreyPart_Snow;

INSTANTIATE_TEST_SUITE_P(OneStoreyPart, JointLookupTest, ::testing::Values(
    // Band edges belong to the band above; literals stay literal.
    JointCase{&kNoSnow, "1", "基Ⅱ", "0.99", "1.0", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅱ", "1.00", "0.7", "釘"},
    JointCase{&kSnow, "1", "基Ⅱ", "1.00", "1.0", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅰ", "1.99", "0.7", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅰ", "2.00", "0.70", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅰ", "2.50", "0.65", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅰ", "3.00", "0.60", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅰ", "4.00", "0.55", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅰ", "6.99", "0.30", "釘"},
    JointCase{&kNoSnow, "1", "基Ⅰ", "7.00", "0.3", "釘"},
    JointCase{&kSnow, "1", "基Ⅲ", "6.00", "0.50", "釘"},
    JointCase{&kSnow, "1", "基Ⅲ", "9.00", "0.35", "釘"},
    // Halves at the third decimal go up.
    JointCase{&kNoSnow, "1", "基Ⅰ", "2.55", "0.65", "釘"},  // 0.645
    JointCase{&kNoSnow, "2", "基Ⅰ", "4.00", "0.88", "VP"},  // 0.875
    JointCase{&kSnow, "2", "基Ⅰ", "4.00", "0.88", "VP"},
    JointCase{&kSnow, "1", "基Ⅰ", "2.02", "1.00", "釘"},    // 0.995
    // A line of slope 0 is still formatted.
    JointCase{&kNoSnow, "3", "基Ⅲ", "4.00", "0.70", "告"},
    // No class: no factor, the label all the same; no code: nothing.
    JointCase{&kNoSnow, "2", "0", "4.00", "", "VP"},
    JointCase{&kNoSnow, "0", "基Ⅰ", "4.00", "", ""},
    // "告1" in 1.0 <= P < 2.0 without snow; plain "告" in the snow table.
    JointCase{&kNoSnow, "3", "基Ⅰ", "1.50", "1.0", "告1"},
    JointCase{&kNoSnow, "3", "基Ⅱ", "1.50", "0.85", "告1"},
    JointCase{&kNoSnow, "3", "基Ⅲ", "1.50", "0.7", "告1"},
    JointCase{&kSnow, "3", "基Ⅲ", "1.50", "1.0", "告"},
    JointCase{&kJointOneStoreyPart_Snow_Koku1, "3", "基Ⅲ", "1.50", "1.0", "告1"}));

INSTANTIATE_TEST_SUITE_P(TwoStoreyPart, JointLookupTest, ::testing::Values(
    JointCase{&kUpperNoSnow, "1", "基Ⅰ", "6.99", "0.60", "釘"},   // 0.6005
    JointCase{&kUpperNoSnow, "1", "基Ⅰ", "7.00", "0.6", "釘"},
    JointCase{&kUpperNoSnow, "2", "基Ⅱ", "2.50", "0.95", "VP"},
    JointCase{&kUpperNoSnow, "3", "基Ⅰ", "4.00", "1.00", "告"},
    JointCase{&kUpperNoSnow, "3", "基Ⅰ", "7.00", "1.0", "告"},
    JointCase{&kUpperNoSnow, "1", "基Ⅱ", "3.10", "0.80", "釘"},   // 0.795
    JointCase{&kUpperNoSnow, "3", "基Ⅱ", "1.50", "1.0", "告"},
    JointCase{&kUpperSnow, "1", "基Ⅰ", "2.99", "1.0", "釘"},
    JointCase{&kUpperSnow, "2", "基Ⅲ", "2.99", "1.0", "VP"},
    JointCase{&kUpperSnow, "2", "基Ⅰ", "6.00", "0.95", "VP"},
    JointCase{&kUpperSnow, "3", "基Ⅲ", "4.00", "0.93", "告"}));   // 0.925

// Worked example from the snow table below: nailed joints fall from 0.6 at 5.0 to 0.5 at 7.0, so
// at 6.68 the value is 0.6 - 0.05 x 1.68 = 0.516, printed 0.52.
const JointTable& k2FNoSnow = kJointUpperStorey_NoSnow;
const JointTable& k2FSnow = kJointUpperStorey_Snow;

// The second storey: keyed by joint type alone (any foundation text), plain
// labels, "1.0" of 告示 hardware as a literal in every band.
INSTANTIATE_TEST_SUITE_P(SecondStorey, JointLookupTest, ::testing::Values(
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "0.99", "1.0", "釘"},
    JointCase{&k2FNoSnow, "2", "0", "0.50", "1.0", "VP"},
    JointCase{&k2FSnow, "3", "基Ⅰ", "0.50", "1.0", "告"},
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "1.00", "0.7", "釘"},
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "2.00", "0.70", "釘"},
    JointCase{&k2FNoSnow, "1", "0", "2.40", "0.56", "釘"},      // 0.7 - 0.35 * 0.4
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "4.00", "0.30", "釘"},
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "5.40", "0.24", "釘"},    // 0.25 - 0.05 * 0.2
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "7.00", "0.2", "釘"},
    JointCase{&k2FNoSnow, "2", "基Ⅰ", "2.50", "0.90", "VP"},
    JointCase{&k2FNoSnow, "2", "基Ⅰ", "3.40", "0.77", "VP"},    // 0.8 - 0.15 * 0.2
    JointCase{&k2FNoSnow, "2", "基Ⅰ", "5.00", "0.65", "VP"},
    JointCase{&k2FNoSnow, "2", "基Ⅰ", "7.00", "0.5", "VP"},
    JointCase{&k2FNoSnow, "2", "基Ⅰ", "9.00", "0.5", "VP"},
    JointCase{&k2FNoSnow, "3", "基Ⅰ", "1.50", "1.0", "告"},
    JointCase{&k2FNoSnow, "3", "0", "4.00", "1.0", "告"},
    JointCase{&k2FNoSnow, "3", "基Ⅰ", "8.00", "1.0", "告"},
    JointCase{&k2FNoSnow, "0", "基Ⅰ", "4.00", "", ""},
    JointCase{&k2FSnow, "1", "基Ⅰ", "1.50", "1.0", "釘"},
    JointCase{&k2FSnow, "1", "基Ⅰ", "2.00", "1.00", "釘"},
    JointCase{&k2FSnow, "1", "基Ⅰ", "2.40", "0.90", "釘"},      // 1.0 - 0.25 * 0.4
    JointCase{&k2FSnow, "1", "基Ⅰ", "3.40", "0.72", "釘"},      // 0.75 - 0.15 * 0.2
    // Nailed joints from 5.0: 0.6 falling to meet the 0.5 above 7.0.
    JointCase{&k2FSnow, "1", "基Ⅰ", "5.00", "0.60", "釘"},
    JointCase{&k2FSnow, "1", "基Ⅰ", "6.00", "0.55", "釘"},
    JointCase{&k2FSnow, "1", "基Ⅰ", "6.68", "0.52", "釘"},      // 0.516
    JointCase{&k2FSnow, "1", "基Ⅰ", "6.99", "0.50", "釘"},      // 0.5005
    JointCase{&k2FSnow, "1", "基Ⅰ", "7.00", "0.5", "釘"},
    JointCase{&k2FSnow, "1", "基Ⅰ", "9.00", "0.5", "釘"},
    JointCase{&k2FSnow, "2", "基Ⅰ", "2.40", "0.96", "VP"},      // 1.0 - 0.1 * 0.4
    JointCase{&k2FSnow, "2", "基Ⅰ", "3.40", "0.89", "VP"},      // 0.9 - 0.05 * 0.2
    JointCase{&k2FSnow, "2", "基Ⅰ", "6.00", "0.80", "VP"},
    JointCase{&k2FSnow, "2", "基Ⅰ", "7.00", "0.75", "VP"},
    JointCase{&k2FSnow, "3", "基Ⅰ", "6.00", "1.0", "告"},
    // The bands no case above reaches, and halves inside each sloping band.
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "2.10", "0.67", "釘"},      // 0.665
    JointCase{&k2FNoSnow, "1", "基Ⅰ", "6.00", "0.23", "釘"},      // 0.225
    JointCase{&k2FNoSnow, "2", "基Ⅰ", "1.50", "1.0", "VP"},
    JointCase{&k2FNoSnow, "2", "基Ⅰ", "6.00", "0.58", "VP"},      // 0.575
    JointCase{&k2FNoSnow, "3", "基Ⅰ", "0.50", "1.0", "告"},
    JointCase{&k2FNoSnow, "3", "基Ⅰ", "2.50", "1.0", "告"},
    JointCase{&k2FNoSnow, "3", "基Ⅰ", "6.00", "1.0", "告"},
    JointCase{&k2FSnow, "1", "基Ⅰ", "0.99", "1.0", "釘"},
    JointCase{&k2FSnow, "1", "基Ⅰ", "2.50", "0.88", "釘"},        // 0.875
    JointCase{&k2FSnow, "1", "基Ⅰ", "4.00", "0.68", "釘"},        // 0.675
    JointCase{&k2FSnow, "2", "基Ⅰ", "0.99", "1.0", "VP"},
    JointCase{&k2FSnow, "2", "基Ⅰ", "1.99", "1.0", "VP"},
    JointCase{&k2FSnow, "2", "基Ⅰ", "4.00", "0.88", "VP"},        // 0.875
    JointCase{&k2FSnow, "3", "基Ⅰ", "1.50", "1.0", "告"},
    JointCase{&k2FSnow, "3", "基Ⅰ", "2.50", "1.0", "告"},
    JointCase{&k2FSnow, "3", "基Ⅰ", "4.00", "1.0", "告"},
    JointCase{&k2FSnow, "3", "基Ⅰ", "7.00", "1.0", "告"}));

// Every cell of the first storey's joint tables, at one P inside each band
// (0.4 of the way up the closed bands, so a wrong start or slope shows).
struct JointRowCase {
    // The table to read, and the joint code and foundation text that pick one of its rows.
    const JointTable* table;
    const char* code;
    const char* foundation;
    // Expected factor text for each entry of kOnePerBand, in the same order.
    std::array<const char*, 6> factors;
};

// One P per band: below 1.0, 1.0..2.0, 2.0..3.0, 3.0..5.0, 5.0..7.0 and from 7.0. The values 2.40,
// 3.80 and 5.80 lie 0.4 up their bands. For example, nailed joints without snow fall from 0.60 at
// 3.0 to 0.50 at 5.0, so 3.80 gives 0.60 - 0.10 x 0.4 = 0.56.
constexpr std::array<const char*, 6> kOnePerBand{"0.50", "1.50", "2.40", "3.80", "5.80", "8.00"};

// Thirty-six rows: each of the four tables by codes 1..3 by classes Ⅰ..Ⅲ. The nailed rows are
// alike across the classes of one table. A cell expected as 1.0 rather than 1.00 tells a literal
// cell from a value formatted inside a sloping band.
const JointRowCase kFirstStoreyJointRows[] = {
    {&kJointOneStoreyPart_NoSnow, "1", "基Ⅰ", {"1.0", "0.7", "0.66", "0.56", "0.42", "0.3"}},
    {&kJointOneStoreyPart_NoSnow, "1", "基Ⅱ", {"1.0", "0.7", "0.66", "0.56", "0.42", "0.3"}},
    {&kJointOneStoreyPart_NoSnow, "1", "基Ⅲ", {"1.0", "0.7", "0.66", "0.56", "0.42", "0.3"}},
    {&kJointOneStoreyPart_NoSnow, "2", "基Ⅰ", {"1.0", "1.0", "0.96", "0.88", "0.83", "0.8"}},
    {&kJointOneStoreyPart_NoSnow, "2", "基Ⅱ", {"1.0", "0.85", "0.81", "0.73", "0.70", "0.7"}},
    {&kJointOneStoreyPart_NoSnow, "2", "基Ⅲ", {"1.0", "0.7", "0.70", "0.68", "0.63", "0.6"}},
    {&kJointOneStoreyPart_NoSnow, "3", "基Ⅰ", {"1.0", "1.0", "1.00", "1.00", "1.00", "1.0"}},
    {&kJointOneStoreyPart_NoSnow, "3", "基Ⅱ", {"1.0", "0.85", "0.85", "0.83", "0.80", "0.8"}},
    {&kJointOneStoreyPart_NoSnow, "3", "基Ⅲ", {"1.0", "0.7", "0.70", "0.70", "0.70", "0.7"}},
    {&kJointOneStoreyPart_Snow, "1", "基Ⅰ", {"1.0", "1.0", "0.90", "0.71", "0.53", "0.35"}},
    {&kJointOneStoreyPart_Snow, "1", "基Ⅱ", {"1.0", "1.0", "0.90", "0.71", "0.53", "0.35"}},
    {&kJointOneStoreyPart_Snow, "1", "基Ⅲ", {"1.0", "1.0", "0.90", "0.71", "0.53", "0.35"}},
    {&kJointOneStoreyPart_Snow, "2", "基Ⅰ", {"1.0", "1.0", "0.96", "0.88", "0.83", "0.8"}},
    {&kJointOneStoreyPart_Snow, "2", "基Ⅱ", {"1.0", "1.0", "0.92", "0.76", "0.70", "0.7"}},
    {&kJointOneStoreyPart_Snow, "2", "基Ⅲ", {"1.0", "1.0", "0.90", "0.71", "0.63", "0.6"}},
    {&kJointOneStoreyPart_Snow, "3", "基Ⅰ", {"1.0", "1.0", "1.00", "1.00", "1.00", "1.0"}},
    {&kJointOneStoreyPart_Snow, "3", "基Ⅱ", {"1.0", "1.0", "0.94", "0.83", "0.80", "0.8"}},
    {&kJointOneStoreyPart_Snow, "3", "基Ⅲ", {"1.0", "1.0", "0.90", "0.73", "0.70", "0.7"}},
    {&kJointTwoStoreyPart_NoSnow, "1", "基Ⅰ", {"1.0", "1.0", "0.92", "0.76", "0.66", "0.6"}},
    {&kJointTwoStoreyPart_NoSnow, "1", "基Ⅱ", {"1.0", "1.0", "0.92", "0.76", "0.66", "0.6"}},
    {&kJointTwoStoreyPart_NoSnow, "1", "基Ⅲ", {"1.0", "1.0", "0.92", "0.76", "0.66", "0.6"}},
    {&kJointTwoStoreyPart_NoSnow, "2", "基Ⅰ", {"1.0", "1.0", "1.00", "0.96", "0.86", "0.8"}},
    {&kJointTwoStoreyPart_NoSnow, "2", "基Ⅱ", {"1.0", "1.0", "0.96", "0.86", "0.76", "0.7"}},
    {&kJointTwoStoreyPart_NoSnow, "2", "基Ⅲ", {"1.0", "1.0", "0.92", "0.76", "0.66", "0.6"}},
    {&kJointTwoStoreyPart_NoSnow, "3", "基Ⅰ", {"1.0", "1.0", "1.00", "1.00", "1.00", "1.0"}},
    {&kJointTwoStoreyPart_NoSnow, "3", "基Ⅱ", {"1.0", "1.0", "0.96", "0.88", "0.83", "0.8"}},
    {&kJointTwoStoreyPart_NoSnow, "3", "基Ⅲ", {"1.0", "1.0", "0.92", "0.76", "0.66", "0.6"}},
    {&kJointTwoStoreyPart_Snow, "1", "基Ⅰ", {"1.0", "1.0", "1.0", "0.94", "0.81", "0.75"}},
    {&kJointTwoStoreyPart_Snow, "1", "基Ⅱ", {"1.0", "1.0", "1.0", "0.94", "0.81", "0.75"}},
    {&kJointTwoStoreyPart_Snow, "1", "基Ⅲ", {"1.0", "1.0", "1.0", "0.94", "0.81", "0.75"}},
    {&kJointTwoStoreyPart_Snow, "2", "基Ⅰ", {"1.0", "1.0", "1.0", "0.98", "0.95", "0.95"}},
    {&kJointTwoStoreyPart_Snow, "2", "基Ⅱ", {"1.0", "1.0", "1.0", "0.96", "0.88", "0.85"}},
    {&kJointTwoStoreyPart_Snow, "2", "基Ⅲ", {"1.0", "1.0", "1.0", "0.94", "0.81", "0.75"}},
    {&kJointTwoStoreyPart_Snow, "3", "基Ⅰ", {"1.0", "1.0", "1.0", "1.00", "1.00", "1.0"}},
    {&kJointTwoStoreyPart_Snow, "3", "基Ⅱ", {"1.0", "1.0", "1.0", "0.96", "0.88", "0.85"}},
    {&kJointTwoStoreyPart_Snow, "3", "基Ⅲ", {"1.0", "1.0", "1.0", "0.94", "0.81", "0.75"}},
};

// 216 lookups in all, checking only the factor; a mismatch message names the code, class and P.
TEST(JointTables, EveryCellOfTheFirstStorey) {
    for (const JointRowCase& c : kFirstStoreyJointRows)
        for (std::size_t band = 0; band < kOnePerBand.size(); ++band)
            EXPECT_EQ(LookUpJoint(*c.table, c.code, c.foundation, StrToFloat(kOnePerBand[band])).factor,
                      c.factors[band])
                << c.code << " " << c.foundation << " P=" << kOnePerBand[band];
}

// One deterioration lookup: the table, the state text of a row, P as text, the expected factor
// text, and the state text the lookup hands back.
struct DeteriorationCase {
    const DeteriorationTable* table;
    const char* state;
    const char* p;
    const char* factor;
    const char* after;
};

class DeteriorationLookupTest : public ::testing::TestWithParam<DeteriorationCase> {};

TEST_P(DeteriorationLookupTest, GivesTheTextOfTheTable) {
    const DeteriorationCase& c = GetParam();
    // Only the state and P are passed in; the state comes back as stateAfter and may differ from
    // the one given.
    const DeteriorationLookup got = LookUpDeterioration(*c.table, c.state, StrToFloat(c.p));
    EXPECT_EQ(got.factor, c.factor);
    EXPECT_EQ(got.stateAfter, c.after);
}

// Short names for the one-storey-part and two-storey-part deterioration tables.
const DeteriorationTable& kLower = kDeteriorationOneStoreyPart;
const DeteriorationTable& kUpper = kDeteriorationTwoStoreyPart;

// 健全 gives 1.0 and becomes なし at any P in either table. In the lower table, 分劣 gives 0.85 below
// 2.5, 0.7 from 2.5 and 0.6 at 4.0 and 6.0. 劣化 gives 0.7, 0.35 and 0.25 at the same points, and
// 0.2 at 8.0. The upper table gives 0.8 in both cases shown. The state "0" yields an empty factor
// and an empty state.
INSTANTIATE_TEST_SUITE_P(Bands, DeteriorationLookupTest, ::testing::Values(
    DeteriorationCase{&kLower, "健全", "9.00", "1.0", "なし"},
    DeteriorationCase{&kUpper, "健全", "0.00", "1.0", "なし"},
    DeteriorationCase{&kLower, "分劣", "2.49", "0.85", "分劣"},
    DeteriorationCase{&kLower, "分劣", "2.50", "0.7", "分劣"},
    DeteriorationCase{&kLower, "分劣", "4.00", "0.6", "分劣"},
    DeteriorationCase{&kLower, "分劣", "6.00", "0.6", "分劣"},
    DeteriorationCase{&kLower, "劣化", "2.49", "0.7", "劣化"},
    DeteriorationCase{&kLower, "劣化", "2.50", "0.35", "劣化"},
    DeteriorationCase{&kLower, "劣化", "4.00", "0.25", "劣化"},
    DeteriorationCase{&kLower, "劣化", "8.00", "0.2", "劣化"},
    DeteriorationCase{&kUpper, "分劣", "6.00", "0.8", "分劣"},
    DeteriorationCase{&kUpper, "劣化", "2.50", "0.8", "劣化"},
    DeteriorationCase{&kLower, "0", "3.00", "", ""}));

}  // namespace
