// Second-storey rows from their elements to their totals: bounded openings,
// lengths and opening factors, the opening-run merges, and the joint and
// deterioration factors of the second storey's own tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "inputcheck/wall_rows.h"
#include "wall_rows_test_support.h"

using namespace wall_rows_test;

namespace {

// Elements of one line given as (kind, start, end): kinds below 10 are walls
// (1 exterior, 2 partition), 11..16 the openings 1..6.
struct Piece {
    // An opening's record kind is `kind % 10`, so 11 is opening 1 and 16 is opening 6.
    int kind, start, end;
};
// Full is opening kind 6, which breaks an opening chain in the bounded-opening cases.
constexpr int W = 1, P = 2, Win = 11, Door = 12, PWin = 13, Full = 16;

// X pieces run along x on line y, and Y pieces along y on line x. Only kinds above 10 go to the
// opening list.
void AddLine(Project& p, Direction dir, int line, const std::vector<Piece>& pieces) {
    const StoreyDir sd = StoreyDirOf(ST_2F, dir);
    for (const Piece& piece : pieces) {
        const SegmentRecord s = dir == DIR_X ? XSeg(line, piece.start, piece.end, piece.kind % 10)
                                             : YSeg(line, piece.start, piece.end, piece.kind % 10);
        Add(piece.kind > 10 ? p.OpeningLists[sd] : p.WallLists[sd], s);
    }
}

struct ChainCase {
    const char* name;
    Direction dir;
    std::vector<Piece> pieces;
    const char* marks;  // BoundedOpeningMark of rows 1.. in table order, "3" or "0"
};

class BoundedOpenings2FTest : public ::testing::TestWithParam<ChainCase> {};

// Pieces are given in table order: rising start in X and falling y in Y. So row r is piece r.
TEST_P(BoundedOpenings2FTest, MarkChainsThatTouchAWall) {
    const ChainCase& c = GetParam();
    auto p = NewProject(2);
    AddLine(*p, c.dir, c.dir == DIR_X ? 360 : 288, c.pieces);

    BuildWallRows_2F(*p);

    const WallRowTable& t = WallRowsOf(*p, StoreyDirOf(ST_2F, c.dir));
    std::string got;
    for (int r = 1; r <= int(c.pieces.size()); ++r) got += t[r][WallRow::BoundedOpeningMark];
    EXPECT_EQ(got, c.marks);
}

// An opening run joined end to end with a wall is marked "3". A full opening breaks the run: it
// and anything beyond it get "0". So do a gap and a run with no wall.
INSTANTIATE_TEST_SUITE_P(Cases, BoundedOpenings2FTest, ::testing::Values(
    ChainCase{"WallWindowWindow", DIR_X, {{W, 72, 144}, {Win, 144, 216}, {Win, 216, 288}}, "033"},
    ChainCase{"WindowWindowWall", DIR_X, {{Win, 72, 144}, {Win, 144, 216}, {W, 216, 288}}, "330"},
    ChainCase{"WallWindowFullWindow", DIR_X,
              {{W, 72, 108}, {Win, 108, 144}, {Full, 144, 180}, {Win, 180, 216}}, "0300"},
    ChainCase{"PartitionWallThenExteriorWindow", DIR_X, {{P, 72, 144}, {Win, 144, 216}}, "03"},
    ChainCase{"NoWallOnTheChain", DIR_X, {{Win, 72, 144}, {Door, 144, 216}}, "00"},
    ChainCase{"AWallWithAGap", DIR_X, {{W, 72, 108}, {Win, 144, 216}}, "00"},
    ChainCase{"YWallWindowDoor", DIR_Y, {{W, 1260, 1188}, {PWin, 1188, 1116}, {Door, 1116, 1044}},
              "033"},
    ChainCase{"YDoorWall", DIR_Y, {{Door, 1260, 1188}, {P, 1188, 1116}}, "30"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LengthCase {
    const char* name;
    int gridModule;
    Direction dir;
    std::vector<Piece> pieces;
    int row;
    const char* wallLength;
    const char* effectiveLength;
    const char* openingFactor;
};

class Lengths2FTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(Lengths2FTest, WriteLengthsAndOpeningFactor) {
    const LengthCase& c = GetParam();
    // The grid module is the millimetres per 36 px: 72 px at 985 gives 1.97 m, and at 910 gives
    // 1.82 m.
    auto p = NewProject(2, c.gridModule);
    AddLine(*p, c.dir, c.dir == DIR_X ? 360 : 288, c.pieces);

    BuildWallRows_2F(*p);

    const WallRow& row = WallRowsOf(*p, StoreyDirOf(ST_2F, c.dir))[c.row];
    EXPECT_EQ(row[WallRow::WallLength], c.wallLength);
    EXPECT_EQ(row[WallRow::EffectiveLength], c.effectiveLength);
    EXPECT_EQ(row[WallRow::OpeningFactor], c.openingFactor);
}

// A marked window from 108 to 252 is 144 px, or 3.64 m at 910, shown as 3.00. An unmarked window
// keeps its 1.82 m wall length but has effective length 0.00. In a merged run, the first opening
// row takes the whole run in one-decimal form and the next row "0.0". The Y run of 1.0 m window
// plus 1.0 m door gives 2.00.
INSTANTIATE_TEST_SUITE_P(Cases, Lengths2FTest, ::testing::Values(
    LengthCase{"Wall", 985, DIR_X, {{W, 72, 144}}, 1, "1.97", "1.97", "1.0"},
    // 3.64 m between two walls counts 3.0 m.
    LengthCase{"MarkedWindowCapped", 910, DIR_X, {{W, 72, 108}, {Win, 108, 252}, {W, 252, 288}},
               2, "3.00", "3.00", "0.13"},
    LengthCase{"MarkedDoorOfExactly3m", 1000, DIR_X,
               {{W, 72, 108}, {Door, 108, 216}, {W, 216, 252}}, 2, "3.00", "3.00", "0.07"},
    LengthCase{"UnmarkedWindow", 910, DIR_X, {{Win, 72, 144}}, 1, "1.82", "0.00", "0.22"},
    LengthCase{"FullOpeningX", 910, DIR_X, {{W, 72, 144}, {Full, 144, 216}}, 2, "1.82", "0.00",
               "0.0"},
    LengthCase{"FullOpeningY", 910, DIR_Y, {{W, 1260, 1188}, {Full, 1188, 1116}}, 2, "1.82",
               "0.00", "0.0"},
    LengthCase{"MarkedDoorY", 940, DIR_Y, {{W, 1260, 1188}, {Door, 1188, 1116}}, 2, "1.88", "1.88",
               "0.11"},
    // A marked run of two windows, 3.64 m: the first row counts 3.0 m.
    LengthCase{"MergedRunXFirst", 910, DIR_X, {{W, 72, 144}, {Win, 144, 216}, {Win, 216, 288}},
               2, "3.0", "3.0", "0.13"},
    LengthCase{"MergedRunXSecond", 910, DIR_X, {{W, 72, 144}, {Win, 144, 216}, {Win, 216, 288}},
               3, "0.0", "0.0", "0.0"},
    // A window and a door, 2.0 m in all.
    LengthCase{"MergedRunY", 1000, DIR_Y, {{W, 1260, 1224}, {Win, 1224, 1188}, {Door, 1188, 1152}},
               2, "2.00", "2.00", "0.10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildWallRows2F, ShortWallsLoseTheirValuesBelow24Pixels) {
    auto p = NewProject(2);
    // Both walls share one specification. Only their lengths of 23 and 24 px differ, so 24 px is
    // the lowest length that keeps values.
    AddLine(*p, DIR_X, 360, {{W, 72, 95}, {W, 95, 119}});  // 23 and 24 px
    Add(p->ExteriorWallSpecLists[SD_2F_X], XSeg(360, 72, 119, 1, 2));  // M1 with G1

    BuildWallRows_2F(*p);

    const WallRowTable& t = p->WallRows_2F_X;
    EXPECT_EQ(t[1][WallRow::SpecCodes], "M1G1");
    // The short wall keeps its M1G1 code but carries strength and stiffness "0", and reduced
    // strength "0.00".
    EXPECT_EQ(t[1][WallRow::BaseStrength], "0");
    EXPECT_EQ(t[1][WallRow::BaseStiffness], "0");
    EXPECT_EQ(t[1][WallRow::ReducedStrength], "0.00");
    // M1's 4.48 plus G1's 2.3 gives 6.78, and 538 plus 276 gives 814.
    EXPECT_EQ(t[2][WallRow::BaseStrength], "6.78");
    EXPECT_EQ(t[2][WallRow::BaseStiffness], "814");
}

TEST(BuildWallRows2F, SecondFacesNeedTheWholeRowAndItsFamily) {
    auto p = NewProject(2);
    AddLine(*p, DIR_X, 360, {{P, 72, 144}, {P, 144, 288}, {W, 288, 360}});
    SegmentList50& ext = p->ExteriorWallSpecLists[SD_2F_X];
    SegmentList50& part = p->PartitionWallSpecLists[SD_2F_X];
    // These records have first face 0, so only their second faces could count.
    Add(ext, XSeg(360, 72, 144, 0, 2));   // exterior list over a partition wall: nothing
    Add(part, XSeg(360, 144, 216, 0, 2)); // part of a row: nothing
    // Every covering face counts, in list order; code 5 adds no element.
    Add(ext, XSeg(360, 288, 360, 0, 1));
    Add(ext, XSeg(360, 288, 360, 0, 5));
    Add(ext, XSeg(360, 288, 360, 0, 3));

    BuildWallRows_2F(*p);

    const WallRowTable& t = p->WallRows_2F_X;
    EXPECT_EQ(t[1][WallRow::SpecCodes], "0");
    EXPECT_EQ(t[1][WallRow::BaseStrength], "0");
    EXPECT_EQ(t[2][WallRow::SpecCodes], "0");
    // A partition face covering half of row 2 leaves code "0" with mark "2".
    EXPECT_EQ(t[2][WallRow::PartitionSpecMark], "2");
    // Second faces 1, 5 and 3 in list order give L1 and G2. Code 5 adds neither a code nor a
    // value.
    EXPECT_EQ(t[3][WallRow::SpecCodes], "L1G2");
    EXPECT_EQ(t[3][WallRow::BaseStrength], "2.22");
    EXPECT_EQ(t[3][WallRow::BaseStiffness], "266");
}

// ---- Factors ------------------------------------------------------------------

struct FactorCase {
    const char* name;
    SnowCase snow;
    int jointType;     // columns at both ends; 0: none
    // The grade goes in as the wall record's grade. 2 reads as 分劣 and 3 as 劣化.
    int grade;         // deterioration 1..3
    int specKind;      // exterior first face
    int secondFace;
    const char* jointFactor;
    const char* jointLabel;
    const char* deteriorationFactor;
    const char* state;
    const char* minFactor;
    // The expected text is taken as written. The steps round in between, so it is not the plain
    // product of the three values.
    const char* wallStrength;  // 1.82 m x ReducedStrength x MinFactor
};

class Factors2FTest : public ::testing::TestWithParam<FactorCase> {};

// One exterior wall of 72 px (1.82 m) in each direction.
TEST_P(Factors2FTest, FollowTheSecondStoreyTables) {
    const FactorCase& c = GetParam();
    auto p = NewProject(2);
    p->Snow = c.snow;
    Add(p->WallLists[SD_2F_X], XSeg(360, 72, 144, 1, c.grade));
    Add(p->WallLists[SD_2F_Y], YSeg(288, 900, 828, 1, c.grade));
    Add(p->ExteriorWallSpecLists[SD_2F_X], XSeg(360, 72, 144, c.specKind, c.secondFace));
    Add(p->ExteriorWallSpecLists[SD_2F_Y], YSeg(288, 900, 828, c.specKind, c.secondFace));
    if (c.jointType)
        for (auto [x, y] : {std::pair{72, 360}, {144, 360}, {288, 900}, {288, 828}})
            AddColumn(*p, x, y, c.jointType, ST_2F);

    BuildWallRows_2F(*p);

    for (StoreyDir sd : {SD_2F_X, SD_2F_Y}) {
        SCOPED_TRACE(sd == SD_2F_X ? "X" : "Y");
        const WallRow& row = WallRowsOf(*p, sd)[1];
        EXPECT_EQ(row[WallRow::JointFactor], c.jointFactor);
        EXPECT_EQ(row[WallRow::JointHardware], c.jointLabel);
        EXPECT_EQ(row[WallRow::DeteriorationFactor], c.deteriorationFactor);
        EXPECT_EQ(row[WallRow::DeteriorationState], c.state);
        EXPECT_EQ(row[WallRow::MinFactor], c.minFactor);
        EXPECT_EQ(row[WallRow::WallStrength], c.wallStrength);
        // Each table has one row on one line, so the row, line subtotal and table total all hold
        // the same strength.
        EXPECT_EQ(row[WallRow::LineStrengthSubtotal], c.wallStrength);
        EXPECT_EQ(row[WallRow::StrengthTotal], c.wallStrength);
    }
}

// First faces M1 4.48, S3 1.49, P1 4.99, P2 6.51; second faces L1 0.6, G1 2.3.
INSTANTIATE_TEST_SUITE_P(Cases, Factors2FTest, ::testing::Values(
    // S = 1.49: below 2.0 the nailed joint is 0.7 without snow, 1.0 with it.
    FactorCase{"NailedBand2NoSnow", SnowCase::NoSnow, 1, 1, 2, 0, "0.7", "釘", "1.0", "なし", "0.7", "1.89"},
    FactorCase{"NailedBand2Snow", SnowCase::Snow, 1, 1, 2, 0, "1.0", "釘", "1.0", "なし", "1.0", "2.71"},
    // S = 6.78 (M1 + G1), 5.0 <= S < 7.0.
    FactorCase{"NailedBand5NoSnow", SnowCase::NoSnow, 1, 1, 1, 2, "0.21", "釘", "1.0", "なし", "0.21", "2.58"},
    FactorCase{"NailedBand5Snow", SnowCase::Snow, 1, 1, 1, 2, "0.51", "釘", "1.0", "なし", "0.51", "6.30"},
    FactorCase{"VPBand5NoSnow", SnowCase::NoSnow, 2, 1, 1, 2, "0.52", "VP", "1.0", "なし", "0.52", "6.42"},
    FactorCase{"VPBand5Snow", SnowCase::Snow, 2, 1, 1, 2, "0.76", "VP", "1.0", "なし", "0.76", "9.37"},
    // S = 7.11 (P2 + L1) and above.
    FactorCase{"NailedAbove7NoSnow", SnowCase::NoSnow, 1, 2, 4, 1, "0.2", "釘", "0.6", "分劣", "0.2", "2.58"},
    FactorCase{"NailedAbove7Snow", SnowCase::Snow, 1, 3, 4, 1, "0.5", "釘", "0.2", "劣化", "0.2", "2.58"},
    FactorCase{"KokujiAbove7", SnowCase::NoSnow, 3, 1, 4, 1, "1.0", "告", "1.0", "なし", "1.0", "12.94"},
    // S = 4.48: 劣化 0.25 governs.
    FactorCase{"DeterioratedBand3", SnowCase::Snow, 2, 3, 1, 0, "0.86", "VP", "0.25", "劣化", "0.25", "2.04"},
    // S = 2.09 (S3 + L1): 0.7 - 0.35 x 0.09 = 0.6685 against 劣化 0.7.
    FactorCase{"JointGoverns", SnowCase::NoSnow, 1, 3, 2, 1, "0.67", "釘", "0.7", "劣化", "0.67", "2.55"},
    // No column: nothing to rate the joint by.
    FactorCase{"NoColumns", SnowCase::NoSnow, 0, 1, 1, 0, "0", "0", "1.0", "なし", "0", "0.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.70 from the nailed line at S = 2.0 against the literal 0.7 of 劣化: the
// deterioration factor's text is taken.
TEST(BuildWallRows2F, OnATieTheDeteriorationFactorIsTaken) {
    auto p = NewProject(2);
    // Exterior kind 7 reads U1's values from slot 0 of the project's user elements. This gives a
    // reduced strength of exactly 2.00.
    p->Items.userElementStrength[0] = 2.0L;  // U1
    p->Items.userElementStiffness[0] = 240;
    Add(p->WallLists[SD_2F_X], XSeg(360, 72, 144, 1, 3));
    Add(p->ExteriorWallSpecLists[SD_2F_X], XSeg(360, 72, 144, 7, 0));
    AddColumn(*p, 72, 360, 1, ST_2F);
    AddColumn(*p, 144, 360, 1, ST_2F);

    BuildWallRows_2F(*p);

    const WallRow& row = p->WallRows_2F_X[1];
    ASSERT_EQ(row[WallRow::ReducedStrength], "2.00");
    EXPECT_EQ(row[WallRow::JointFactor], "0.70");
    // The joint factor is written "0.70" and the deterioration factor "0.7". The minimum takes the
    // latter's text.
    EXPECT_EQ(row[WallRow::DeteriorationFactor], "0.7");
    EXPECT_EQ(row[WallRow::MinFactor], "0.7");
    // U1's stiffness of 240 times the 0.7 minimum gives 168.
    EXPECT_EQ(row[WallRow::ReducedMinStiffness], "168");
}

}  // namespace
