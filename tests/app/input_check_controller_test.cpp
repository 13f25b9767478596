#include "app/input_check_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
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
            p.InputErrorFlag = false;
            for (const auto& f : faults) {
                memo.push_back(f);
                p.InputErrorFlag = true;
            }
        });
        project->InputCheckRequested = true;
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
    // A choice changes the case only with the run it starts.
    EXPECT_EQ(project->Damping, DampingMode::Pending);
    EXPECT_EQ(project->Snow, SnowCase::NoSnow);

    check.Calculate();
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(check.Memo().empty());
    EXPECT_FALSE(project->InputCheckRequested);
}

TEST_F(InputCheckControllerTest, AFaultListsItsLinesAndOffersNoChoice) {
    faults = {"計画名の入力がありません"};
    check.Open();
    EXPECT_EQ(check.Memo(), (Lines{"計画名の入力がありません", "評点算定を中止します！"}));
    EXPECT_FALSE(check.ChoiceGroupsEnabled());
    EXPECT_FALSE(check.CalculateEnabled());
    EXPECT_TRUE(check.BackEnabled());
    EXPECT_FALSE(check.Choose(Choice::NoSnow));
    EXPECT_TRUE(project->InputErrorFlag);

    // Corrected, the next check of the open window starts afresh.
    faults.clear();
    check.OpenAgain();
    EXPECT_EQ(check.Memo(), Lines{"入力漏れはありません。計算項目を選択！"});
    EXPECT_TRUE(check.ChoiceGroupsEnabled());
    EXPECT_TRUE(check.CalculateEnabled());
}

// An edit of the general items after the check ran: " 計算開始" takes the
// items shown and checks again in the mode the cycle started in (a choice
// of 制震なし or 制震効果 leaves the damping mode), with the choices afresh,
// and calculates nothing. The next press calculates.
TEST_F(InputCheckControllerTest, AnEditAfterTheCheckIsTakenAndCheckedAgainInsteadOfCalculated) {
    steps.OverrideCheck(CheckKind::DamperInput, [](Project&, Lines&) {});
    for (const auto& [cycle, damping] : {std::pair{DampingMode::Pending, Choice::Undamped},
                                         std::pair{DampingMode::Without, Choice::Damped}}) {
        SCOPED_TRACE(int(cycle));
        project->Damping = cycle;
        hides = 0;
        int takes = 0;
        check.TakeItemsWith([&] { return ++takes, true; });
        check.OpenAgain();
        const auto offered = check.ChoiceEnabled();
        for (Choice c : {Choice::NoSnow, Choice::Score, damping}) ASSERT_TRUE(check.Choose(c));
        ASSERT_EQ(project->Damping, cycle);
        project->ItemControls.Edit(2) += "邸";

        EXPECT_FALSE(check.Calculate());
        EXPECT_EQ(takes, 1);
        EXPECT_EQ(hides, 0);
        EXPECT_EQ(project->Damping, cycle);
        EXPECT_TRUE(project->InputCheckRequested);
        EXPECT_EQ(check.Memo(), Lines{kCleanVerdict});
        EXPECT_EQ(check.ChoiceEnabled(), offered);
        EXPECT_EQ(check.Choices().kind, ResultKind::None);
        EXPECT_EQ(check.Choices().damping, DampingChoice::None);

        for (Choice c : {Choice::NoSnow, Choice::Score, damping}) ASSERT_TRUE(check.Choose(c));
        EXPECT_TRUE(check.Calculate());
        EXPECT_EQ(takes, 1);
        EXPECT_EQ(hides, 1);
    }
}

// The items stored since the check (leaving 一般事項 stores them) differ from
// those it saw, though the window shows those again: " 計算開始" takes the
// items shown and checks again. Element strengths built from the same texts
// (a calculation that failed builds them) are no other items, nor is a file
// text alone (packing for a save or for printing writes some by rules of its
// own): no run reads it.
TEST_F(InputCheckControllerTest, ItemsStoredSinceTheCheckAreTakenAndCheckedAgain) {
    struct Store {
        const char* name;
        std::function<void(Project&)> store;
        bool other;
    };
    const Store stores[] = {
        {"Zone", [](Project& p) { p.Items.zoneFactorZ = 0.7L; }, true},
        {"StoreyCount", [](Project& p) { p.StoreyCount = 1; }, true},
        {"DeviceStrength", [](Project& p) { p.Items.userElementStrength[9] = 9.8L; }, false},
        {"FileTextAlone", [](Project& p) { p.GeneralItemTexts[217] = "0.95"; }, false},
    };
    for (const auto& [name, store, other] : stores) {
        SCOPED_TRACE(name);
        hides = 0;
        int takes = 0;
        check.TakeItemsWith([&] { return ++takes, true; });
        check.OpenAgain();
        for (Choice c : {Choice::NoSnow, Choice::Score, Choice::Undamped}) ASSERT_TRUE(check.Choose(c));
        store(*project);
        EXPECT_EQ(check.Calculate(), !other);
        EXPECT_EQ(takes, other ? 1 : 0);
        EXPECT_EQ(hides, other ? 0 : 1);
        if (other) EXPECT_EQ(check.Memo(), Lines{kCleanVerdict});
        // The input-check command again.
        project->InputCheckRequested = true;
        project->Damping = DampingMode::Pending;
    }
}

// What is still being typed counts as shown: typing that changes an item is
// taken and checked again; typing refused ends the cycle, as items that do
// not read do.
TEST_F(InputCheckControllerTest, TypingLeftOpenIsTakenFirst) {
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        hides = 0;
        int takes = 0;
        check.TakeItemsWith([&] { return ++takes, true; });
        check.TakeTypingWith([&] {
            if (refused) return false;
            project->ItemControls.Edit(2) += "邸";
            return true;
        });
        check.OpenAgain();
        for (Choice c : {Choice::NoSnow, Choice::Score, Choice::Undamped}) ASSERT_TRUE(check.Choose(c));
        EXPECT_FALSE(check.Calculate());
        EXPECT_EQ(takes, refused ? 0 : 1);
        EXPECT_EQ(hides, refused ? 1 : 0);
        EXPECT_EQ(check.Memo(), refused ? Lines{} : Lines{kCleanVerdict});
        project->InputCheckRequested = true;
        project->Damping = DampingMode::Pending;
    }
}

// Items that do not read end the cycle: nothing is checked or calculated.
TEST_F(InputCheckControllerTest, AnEditThatDoesNotReadEndsTheCycle) {
    check.TakeItemsWith([] { return false; });
    check.Open();
    for (Choice c : {Choice::NoSnow, Choice::Score, Choice::Undamped}) ASSERT_TRUE(check.Choose(c));
    project->ItemControls.Edit(2) = "改修邸";
    EXPECT_FALSE(check.Calculate());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(check.Memo().empty());
    EXPECT_EQ(check.Choices().kind, ResultKind::None);
}

}  // namespace
