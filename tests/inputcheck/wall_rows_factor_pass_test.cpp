// Which factor table each row of the first storey takes, and what the factor
// passes leave on rows they cannot rate.
#include <gtest/gtest.h>

#include "inputcheck/wall_rows.h"
#include "inputcheck/wall_rows_factor_tables.h"
#include "wall_rows_test_support.h"

using namespace wall_rows_test;

namespace {

// One parameter set: the storey count, the snow case, whether a gravity rectangle covers the
// walls, the joint label expected on the X row and on the Y row, and the joint and deterioration
// factor texts expected on both rows.
struct TableChoiceCase {
    int storeys;
    SnowCase snow;
    bool underUpperFloor;
    const char* labelX;
    const char* labelY;
    const char* jointFactor;
    const char* deteriorationFactor;
};

class TableChoiceTest : public ::testing::TestWithParam<TableChoiceCase> {};

// One X and one Y wall of P = 1.49 (S3), 告示 columns at both ends, a
// foundation of class II and the state 劣化.
TEST_P(TableChoiceTest, FollowsStoreysSnowDirectionAndUpperFloor) {
    const TableChoiceCase& c = GetParam();
    auto p = NewProject(c.storeys);
    p->Snow = c.snow;
    Add(p->WallLists[SD_1F_X], XSeg(1260, 72, 144, 1, 3));
    Add(p->WallLists[SD_1F_Y], YSeg(72, 1260, 1188, 1, 3));
    Add(p->ExteriorWallSpecLists[SD_1F_X], XSeg(1260, 72, 144, 2, 0));
    Add(p->ExteriorWallSpecLists[SD_1F_Y], YSeg(72, 1260, 1188, 2, 0));
    Add(p->FoundationLists[SD_1F_X], XSeg(1260, 72, 144, 2, 0));
    Add(p->FoundationLists[SD_1F_Y], YSeg(72, 1260, 1188, 2, 0));
    // Three columns cover all four row ends: (72,1260) starts both walls, (144,1260) ends the X
    // wall and (72,1188) ends the Y wall.
    for (auto [x, y] : {std::pair{72, 1260}, {144, 1260}, {72, 1188}}) AddColumn(*p, x, y, 3);
    // The rectangle spans x 72..144 and y 1260..1188, over both walls; the cases show it changes
    // the factors only when storeys is 2.
    if (c.underUpperFloor) Add(RectsOf(*p, RL_Gravity, ST_1F), RectRecord{72, 1260, 144, 1188, 0, 0, 1});

    BuildWallRows_1F(*p);

    for (StoreyDir sd : {SD_1F_X, SD_1F_Y}) {
        const WallRow& row = WallRowsOf(*p, sd)[1];
        SCOPED_TRACE(sd == SD_1F_X ? "X" : "Y");
        // Stop if P is not 1.49, because every expected factor was read from the 1.0..2.0 band:
        // for example, 告示 hardware on class II gives 0.85 without snow and 1.0 with it.
        ASSERT_EQ(row[WallRow::ReducedStrength], "1.49");
        EXPECT_EQ(row[WallRow::JointHardware], sd == SD_1F_X ? c.labelX : c.labelY);
        EXPECT_EQ(row[WallRow::JointFactor], c.jointFactor);
        EXPECT_EQ(row[WallRow::DeteriorationState], "劣化");
        EXPECT_EQ(row[WallRow::DeteriorationFactor], c.deteriorationFactor);
    }
}

// Only two storeys with the rectangle puts both factors at 1.0. With one storey and snow, the X
// row expects the label 告1 and the Y row plain 告, both with factor 1.0.
INSTANTIATE_TEST_SUITE_P(Cases, TableChoiceTest, ::testing::Values(
    TableChoiceCase{1, SnowCase::NoSnow, false, "告1", "告1", "0.85", "0.7"},
    TableChoiceCase{1, SnowCase::Snow, false, "告1", "告", "1.0", "0.7"},
    // A one-storey house has no upper floor whatever the rectangles say.
    TableChoiceCase{1, SnowCase::NoSnow, true, "告1", "告1", "0.85", "0.7"},
    TableChoiceCase{2, SnowCase::NoSnow, false, "告1", "告1", "0.85", "0.7"},
    TableChoiceCase{2, SnowCase::Snow, false, "告", "告", "1.0", "0.7"},
    TableChoiceCase{2, SnowCase::NoSnow, true, "告", "告", "1.0", "1.0"},
    TableChoiceCase{2, SnowCase::Snow, true, "告", "告", "1.0", "1.0"}));

// Row 1 has joint code 1 but foundation "0": its label becomes 釘 while its factor is "0", and 健全
// becomes なし with 1.0. Row 2 has code "0" and keeps it. Row 3 keeps the state "0" the test wrote,
// yet its joint gets VP and 0.88, the 0.875 of P = 4.00 rounded up.
TEST(FactorPasses, LeaveRowsTheyCannotRate) {
    auto p = NewProject();
    WallRowTable& t = p->WallRows_1F_X;
    // Nailed joint without a foundation; no joint type; no state.
    const char* cells[3][3] = {{"1", "0", "健全"}, {"0", "基Ⅰ", "健全"}, {"2", "基Ⅰ", "0"}};
    for (int r = 1; r <= 3; ++r) {
        t[r][WallRow::ReducedStrength] = "4.00";
        t[r][WallRow::JointHardware] = cells[r - 1][0];
        t[r][WallRow::FoundationClass] = cells[r - 1][1];
        t[r][WallRow::DeteriorationState] = cells[r - 1][2];
    }
    p->WallRowCount_1F_X = 3;
    // The count is written first so that the set covers rows 1..3.
    const RowSet set = RowsOf(*p, SD_1F_X);

    // Each pass gets the same table for both table arguments, so the outcome does not hang on
    // which of the two a row is rated by.
    ApplyDeteriorationFactors(set, kDeteriorationOneStoreyPart, kDeteriorationOneStoreyPart);
    ApplyJointFactors(set, kJointOneStoreyPart_NoSnow, kJointOneStoreyPart_NoSnow);

    EXPECT_EQ(t[1][WallRow::JointHardware], "釘");
    EXPECT_EQ(t[1][WallRow::JointFactor], "0");
    EXPECT_EQ(t[1][WallRow::DeteriorationState], "なし");
    EXPECT_EQ(t[1][WallRow::DeteriorationFactor], "1.0");
    EXPECT_EQ(t[2][WallRow::JointHardware], "0");
    EXPECT_EQ(t[2][WallRow::JointFactor], "0");
    EXPECT_EQ(t[3][WallRow::JointHardware], "VP");
    EXPECT_EQ(t[3][WallRow::JointFactor], "0.88");
    EXPECT_EQ(t[3][WallRow::DeteriorationState], "0");
    EXPECT_EQ(t[3][WallRow::DeteriorationFactor], "0");
}

}  // namespace
