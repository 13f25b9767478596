/*
 * Tests CheckDamperInput on projects from CompleteProject. Each table case appends device types to
 * damper lists by storey and direction, then runs the check after an earlier memo line. It expects
 * the case's lines to be appended and the error flag to be set exactly when lines are expected.
 * The other tests cover keeping an earlier completeness fault, doing nothing when no check is
 * requested, and not throwing on an oversized count.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "inputcheck/input_check.h"
#include "input_check_test_fixture.h"

namespace {

using Lines = std::vector<std::string>;
const char* const kX = "X方向で複数の制震装置を入力しています";
const char* const kY = "Y方向で複数の制震装置を入力しています";

struct DamperCase {
    const char* name;
    int storeys;
    std::vector<std::pair<StoreyDir, std::vector<int>>> devices;  // types D1..D6 per list
    Lines expected;
};
// Lets gtest print a failing case by its name rather than its bytes.
void PrintTo(const DamperCase& c, std::ostream* os) { *os << c.name; }

const DamperCase kCases[] = {
    {"NoneInTwoStoreys", 2, {}, {"制震装置の入力が不十分です"}},
    {"OneListIsEnough", 2, {{SD_2F_Y, {1}}}, {}},
    {"NoneInOneStorey", 1, {}, {"1階制震装置の入力が不十分です"}},
    {"OneStoreyNeverReadsTheSecond", 1, {{SD_1F_Y, {2}}, {SD_2F_X, {1, 2, 3}}}, {}},
    {"OneOddRecord", 2, {{SD_1F_X, {1, 1, 2}}}, {kX}},
    // Each record that differs from the first is a fault; the memo lists the
    // line once, in the order found.
    {"EachComparedWithTheFirst", 2, {{SD_1F_Y, {2, 1, 1}}}, {kY}},
    {"ThreeTypes", 1, {{SD_1F_X, {1, 2, 3}}}, {kX}},
    {"ListsInOrder", 2,
     {{SD_1F_Y, {1, 4}}, {SD_1F_X, {3, 5}}, {SD_2F_Y, {6, 6, 1}}, {SD_2F_X, {2, 3}}},
     {kX, kY}},
    {"OtherStoreyCount", 3, {}, {}},
};

class Dampers : public ::testing::TestWithParam<DamperCase> {};

TEST_P(Dampers, GiveTheirLinesAfterTheCompletenessCheck) {
    const DamperCase& c = GetParam();
    auto p = CompleteProject(c.storeys);
    for (const auto& [sd, types] : c.devices) {
        SegmentList50& list = p->DamperLists[sd];
        // Count is raised before indexing, so each type goes into the slot after the last one.
        for (int type : types) list[++list.Count].kind = type;
    }
    // The memo starts with a line, so the check is seen to append rather than replace.
    Lines memo = {kEarlierLine};
    // Cleared so the flag assertion reflects this check alone.
    p->InputErrorFlag = false;
    CheckDamperInput(*p, memo);
    EXPECT_EQ(memo, AfterEarlierLine(c.expected));
    EXPECT_EQ(p->InputErrorFlag, !c.expected.empty());
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Table, Dampers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dampers, KeepTheCompletenessVerdict) {
    auto p = CompleteProject(2);
    p->DamperLists[SD_1F_X][++p->DamperLists[SD_1F_X].Count].kind = 1;
    // Exterior spec mark "0" makes the completeness check report a fault, and the single damper
    // record adds no further line.
    AddRow(*p, SD_1F_X, 72, 1260)[WallRow::ExteriorSpecMark] = "0";
    Lines memo;
    CheckInputCompleteness(*p, memo);
    CheckDamperInput(*p, memo);
    EXPECT_EQ(memo, Lines{"1階　Y0.0通 X0.0を始点とするX方向外周壁・窓の仕様入力忘れ！"});
    EXPECT_TRUE(p->InputErrorFlag);
}

TEST(Dampers, DoNothingUnlessRequested) {
    auto p = CompleteProject(2);
    p->InputCheckRequested = false;
    Lines memo;
    CheckDamperInput(*p, memo);
    EXPECT_TRUE(memo.empty());
    EXPECT_FALSE(p->InputErrorFlag);
}

TEST(Dampers, CountBeyondTheListIsHarmless) {
    auto p = CompleteProject(1);
    // A count far past the list's length must not make the check throw.
    p->DamperLists[SD_1F_X].Count = 1000;
    Lines memo;
    EXPECT_NO_THROW(CheckDamperInput(*p, memo));
}

}  // namespace
