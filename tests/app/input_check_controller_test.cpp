#include "app/input_check_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/project_reset.h"
#include "step_test_support.h"

namespace {

using Lines = std::vector<std::string>;

struct InputCheckControllerTest : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    FakeSteps steps{FakeSteps::Otherwise::DoNothing};
    ResultWindows noWindows;
    Lines faults;
    int hides = 0;
    InputCheckController check{*project, steps, noWindows, [this] {
                                   ++hides;
                                   check.Close();
                               }};

    void SetUp() override {
        ResetProjectData(*project);
        steps.OverrideCheck(CheckKind::InputCompleteness, [this](Project& p, Lines& memo) {
            p.InputErrorFlag = 0;
            for (const auto& f : faults) {
                memo.push_back(f);
                p.InputErrorFlag = 1;
            }
        });
        project->InputCheckRequested = 1;
    }
};

TEST_F(InputCheckControllerTest, ACleanCheckOffersItsChoicesAndEachChoiceSaysWhatItDoes) {
    check.Open();
    EXPECT_EQ(check.Memo(), Lines{"入力漏れはありません。計算項目を選択！"});
    EXPECT_EQ(check.ChoiceEnabled(), (std::array<bool, 7>{true, false, true, true, true, true, false}));
    EXPECT_TRUE(check.CalculateEnabled());
    // The snow case is not offered without the snow load that calls for it.
    EXPECT_FALSE(check.Choose(Choice::Snow));
    EXPECT_TRUE(check.Choose(Choice::NoSnow));
    EXPECT_TRUE(check.Choose(Choice::Score));
    EXPECT_EQ(check.Memo(), Lines{"評点算定を表示します！"});
    EXPECT_TRUE(check.Choose(Choice::Undamped));
    EXPECT_EQ(check.Memo(), Lines{"制震装置なしで計算します！"});
    EXPECT_EQ(project->Damping, DampingMode::Without);
    EXPECT_EQ(project->Snow, SnowCase::NoSnow);

    check.Calculate();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(check.Memo().empty());
    EXPECT_EQ(project->InputCheckRequested, 0);
}

TEST_F(InputCheckControllerTest, AFaultListsItsLinesAndOffersNoChoice) {
    faults = {"計画名の入力がありません"};
    check.Open();
    EXPECT_EQ(check.Memo(), (Lines{"計画名の入力がありません", "評点算定を中止します！"}));
    EXPECT_FALSE(check.ChoiceGroupsEnabled());
    EXPECT_FALSE(check.CalculateEnabled());
    EXPECT_TRUE(check.BackEnabled());
    EXPECT_FALSE(check.Choose(Choice::NoSnow));
    EXPECT_EQ(project->InputErrorFlag, 1);

    // Corrected, the next check of the open window starts afresh.
    faults.clear();
    check.OpenAgain();
    EXPECT_EQ(check.Memo(), Lines{"入力漏れはありません。計算項目を選択！"});
    EXPECT_TRUE(check.ChoiceGroupsEnabled());
    EXPECT_TRUE(check.CalculateEnabled());
}

}  // namespace
