// Refusal of a new rectangle that shares area with a stored one.
#include "plan/elements/rect_overlap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "plan_rules_support.h"
#include "platform/messages.h"

namespace {

using S = PlanSheet;

// Case k sets bit k - 1, so Cases({1, 2, 7, 8}) = 1 + 2 + 64 + 128 = 195.
unsigned Cases(std::initializer_list<int> numbers) {
    unsigned bits = 0;
    for (int k : numbers) bits |= 1u << (k - 1);
    return bits;
}

// One stored and one added rectangle with the mask of cases expected between them; name becomes
// the test name.
struct CaseSet {
    const char* name;
    RectRecord stored, added;
    unsigned cases;
};

class RectCasesTest : public ::testing::TestWithParam<CaseSet> {};

TEST_P(RectCasesTest, HoldAsTheSituationSays) {
    // The whole mask is compared, so a case that holds without being listed fails as well.
    EXPECT_EQ(RectOverlapCases(GetParam().stored, GetParam().added), GetParam().cases);
}

// Spans x 144..360 and y 216..432, given as left, upper, right, lower.
const RectRecord kStored{144, 432, 360, 216};

// The last three pairs touch only along an edge or at a corner and must give no case at all.
INSTANTIATE_TEST_SUITE_P(Pairs, RectCasesTest, ::testing::Values(
    CaseSet{"Equal", kStored, kStored, Cases({1, 2, 7, 8})},
    CaseSet{"StrictlyInside", kStored, {180, 396, 324, 252}, Cases({1, 3, 4, 5})},
    CaseSet{"Containing", kStored, {108, 468, 396, 180}, Cases({2})},
    CaseSet{"PlusShaped", kStored, {216, 468, 288, 180}, Cases({6, 7})},
    CaseSet{"SharesTheRightEdge", kStored, {360, 432, 432, 216}, 0u},
    CaseSet{"SharesTheTopEdge", kStored, {144, 216, 360, 144}, 0u},
    CaseSet{"SharesACorner", kStored, {360, 216, 432, 144}, 0u}),
    [](const auto& info) { return std::string(info.param.name); });

// Every pair of rectangles with corners on a 6 x 6 lattice: some case holds
// exactly when they share area.
TEST(RectOverlapCases, HoldExactlyWhenTheRectanglesShareArea) {
    std::vector<RectRecord> rects;
    for (int x1 = 0; x1 < 6; ++x1)
        for (int x2 = x1 + 1; x2 < 6; ++x2)
            for (int y2 = 0; y2 < 6; ++y2)
                for (int y1 = y2 + 1; y1 < 6; ++y1)
                    rects.push_back({36 + 36 * x1, 36 + 36 * y1, 36 + 36 * x2, 36 + 36 * y2});
    // 15 pairs of x values times 15 pairs of y values from six lattice lines give 225 rectangles.
    ASSERT_EQ(rects.size(), 225u);
    for (const RectRecord& s : rects) {
        for (const RectRecord& n : rects) {
            // Area is shared when both axes overlap by a positive length; the strict comparisons
            // give touching edges none.
            const bool share = std::max(s.x1, n.x1) < std::min(s.x2, n.x2) &&
                               std::max(s.y2, n.y2) < std::min(s.y1, n.y1);
            // All 225 × 225 ordered pairs are checked, each rectangle against itself included, so
            // each rectangle is tried in both roles.
            ASSERT_EQ(RectOverlapCases(s, n) != 0, share)
                << "s " << s.x1 << "," << s.y1 << "-" << s.x2 << "," << s.y2 << " n " << n.x1 << "," << n.y1
                << "-" << n.x2 << "," << n.y2;
        }
    }
}

// boxes is the number of message boxes expected; zero also means the check lets the rectangle be
// stored.
struct CheckCase {
    const char* name;
    RectLayer layer;
    StoreyNo storey;
    EditorGuard guard;
    std::vector<RectRecord> stored;
    std::array<std::int32_t, 4> screen;
    std::int32_t scale, kind;
    std::size_t boxes;
};

class RectCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(RectCheckTest, RefusesWithOneBoxPerCase) {
    const CheckCase& c = GetParam();
    auto p = EmptyPlanProject();
    Fill(RectsOf(*p, c.layer, c.storey), c.stored);
    // Recording starts after the list is filled, so only boxes shown by the check are counted.
    ScopedRecordingMessages messages;
    // The check answers true exactly when it shows no box; each box has the same overlap text, one
    // per case that holds, so an equal rectangle gives four, the four bits of the Equal pair.
    EXPECT_EQ(CheckRectOverlap(*p, c.layer, c.storey, c.guard, c.screen, c.scale, c.kind), c.boxes == 0);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(c.boxes, kRectOverlapMessage));
}

const EditorGuard kLoad1F{S::Loads1F, true, PlanTool::Load1F};
const EditorGuard kGravity2F{S::GravityRects2F, true, PlanTool::Gravity};
// The same rectangle, differing only in the last field; together with the new kind it decides
// whether an equal gravity rectangle is refused.
const RectRecord kGravity1{144, 432, 360, 216, 0, 0, 1}, kGravity7{144, 432, 360, 216, 0, 0, 7};

// The added rectangle of TwoStoredEachCounts contains both stored ones, one case each, so two
// boxes; a guard with the wrong sheet or tool gives true and no box; required areas refuse kind 2
// on the first storey and kind 3 on the second, and let kind 3 and kind 1 pass there.
INSTANTIATE_TEST_SUITE_P(Layers, RectCheckTest, ::testing::Values(
    CheckCase{"EmptyList", RL_Load, ST_1F, kLoad1F, {}, {144, 432, 360, 216}, 100, 0, 0},
    CheckCase{"EqualGivesFour", RL_Load, ST_1F, kLoad1F, {kStored}, {144, 432, 360, 216}, 100, 0, 4},
    CheckCase{"TwoStoredEachCounts", RL_Load, ST_1F, kLoad1F, {kStored, {432, 432, 576, 216}},
              {108, 468, 612, 180}, 100, 0, 2},
    // Screen (144, 792)-(432, 504) at 200 % is plan (72, 396)-(216, 252).
    CheckCase{"At200", RL_FloorSpec, ST_1F, {S::FloorSpecs1F, true, PlanTool::FloorSpec}, {{72, 396, 216, 252, 1, 12, 0}},
              {144, 792, 432, 504}, 200, 0, 4},
    CheckCase{"RoofToolServesTheFloorLayer", RL_FloorSpec, ST_2F, {S::FloorSpecs2F, true, PlanTool::RoofSpec}, {kStored},
              {144, 432, 360, 216}, 100, 0, 4},
    CheckCase{"WrongSheet", RL_Load, ST_1F, {S::Loads2F, true, PlanTool::Load1F}, {kStored}, {144, 432, 360, 216}, 100, 0, 0},
    CheckCase{"WrongTool", RL_Load, ST_2F, {S::Loads2F, true, PlanTool::Load1F}, {kStored}, {144, 432, 360, 216}, 100, 0, 0},
    CheckCase{"LoftOverARoofIsStored", RL_Gravity, ST_2F, kGravity2F, {kGravity1}, {144, 432, 360, 216}, 100, 7, 0},
    CheckCase{"FloorOverALoftIsRefused", RL_Gravity, ST_2F, kGravity2F, {kGravity7}, {144, 432, 360, 216}, 100, 1, 4},
    CheckCase{"FirstStoreyAreaKind2", RL_RequiredArea, ST_1F, {S::RequiredAreas1F, true, PlanTool::RequiredArea1F}, {kStored},
              {144, 432, 360, 216}, 100, 2, 4},
    CheckCase{"FirstStoreyAreaKind3Untested", RL_RequiredArea, ST_1F, {S::RequiredAreas1F, true, PlanTool::RequiredArea1F},
              {kStored}, {144, 432, 360, 216}, 100, 3, 0},
    CheckCase{"SecondStoreyAreaKind3", RL_RequiredArea, ST_2F, {S::RequiredAreas2F, true, PlanTool::RequiredArea2F}, {kStored},
              {144, 432, 360, 216}, 100, 3, 4},
    CheckCase{"SecondStoreyAreaKind1Untested", RL_RequiredArea, ST_2F, {S::RequiredAreas2F, true, PlanTool::RequiredArea2F},
              {kStored}, {144, 432, 360, 216}, 100, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
