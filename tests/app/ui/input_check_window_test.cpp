/*
 * Drives the input-check window alone, with fake checks and the three result forms. The fixture
 * replaces the completeness and damper checks with fakes that copy the lines a test has put in
 * `completenessFaults` or `damperFaults` into the memo and raise `InputErrorFlag`. It then wires
 * the score, wall-tally and N-value forms into the result set and builds the window last from the
 * project, steps and results. Each test opens the window as the menu does, by setting the damping
 * mode and snow load, raising `InputCheckRequested` and showing it. It then clicks choices and
 * buttons and reads the memo, which controls are enabled, the project's flags and which result
 * form is visible.
 */
#include "app/ui/input_check_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/project_data.h"
#include "model/project_reset.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "app/ui/result_windows.h"
#include "nvalue/ui/nvalue_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"
#include "../step_test_support.h"

namespace {

using Lines = std::vector<std::string>;

// Members are built in declaration order, so `project` and `steps` must stay above the forms that
// take `*project` and `steps`, and `window` is built only in `SetUp`, after the forms are wired
// in.
struct InputCheckWindowTest : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    FakeSteps steps{FakeSteps::Otherwise::DoNothing};
    // Empty by default, so a test that sets neither list sees a clean check.
    Lines completenessFaults, damperFaults;
    ScoreWindow fes{*project};
    WallTallyWindow hyouji{*project};
    NValueWindow nchi{*project, steps};
    ResultWindowsOnForms results;
    std::unique_ptr<InputCheckWindow> window;

    void SetUp() override {
        ResetProjectData(*project);
        // The fake does nothing unless a check was requested, then clears the flag and raises it
        // again for each line. An empty list therefore leaves the memo untouched and the flag
        // false. It holds a pointer, not a copy, so lines set after `SetUp` are seen by the next
        // run.
        auto fake = [](Lines* faults) {
            return [faults](Project& p, Lines& memo) {
                if (!p.InputCheckRequested) return;
                p.InputErrorFlag = false;
                for (const auto& f : *faults) {
                    memo.push_back(f);
                    p.InputErrorFlag = true;
                }
            };
        };
        // Both checks are replaced: the damping test below shows a fault from either one stops the
        // calculation.
        steps.OverrideCheck(CheckKind::InputCompleteness, fake(&completenessFaults));
        steps.OverrideCheck(CheckKind::DamperInput, fake(&damperFaults));
        results.SetForms(&fes, &hyouji, &nchi);
        window = std::make_unique<InputCheckWindow>(*project, steps, results);
    }

    // As the menu opens it.
    void Open(DampingMode damping, long double snowLoadAddition = 0) {
        // The tests expect the memo filled as soon as the window is shown, so the state must be
        // set before `show`.
        project->Damping = damping;
        project->Items.snowLoadAddition = snowLoadAddition;
        project->InputCheckRequested = true;
        window->show();
    }
    // 積雪時, 評点計算, 制震なし and " 計算開始" on a two-storey house.
    void RunTwoStoreySnowScore() {
        // A snow load of 0.26 enables 積雪時, which a zero load leaves disabled (see the case table).
        // Two storeys give the snow-load grid that `fes` then shows enabled.
        project->StoreyCount = 2;
        Open(DampingMode::Pending, 0.26L);
        window->snowLoaded->click();
        window->scoreChoice->click();
        window->dampingNone->click();
        window->startButton->click();
    }
    // The order matches `captions`, `groups` and every `enabled` vector in the tests: snow, then
    // kind, then damping.
    std::vector<QRadioButton*> Radios() const {
        auto& w = *window;
        return {w.snowNone, w.snowLoaded, w.scoreChoice, w.detailChoice,
                w.nValueChoice, w.dampingNone, w.dampingEffect};
    }
    std::vector<bool> Enabled() const {
        std::vector<bool> on;
        for (auto* r : Radios()) on.push_back(r->isEnabled());
        return on;
    }
};

TEST_F(InputCheckWindowTest, ComponentsSitWhereTheDesignPutsThem) {
    auto& w = *window;
    EXPECT_EQ(w.windowTitle().toStdString(), "入力チェック");
    // The rectangle is fixed in screen coordinates, so any change to the window's placement must
    // change it too.
    EXPECT_EQ(w.geometry(), QRect(236, 437, 849, 192));  // on the screen, client area
    EXPECT_EQ(w.startButton->text().toStdString(), " 計算開始");
    EXPECT_EQ(w.backButton->text().toStdString(), "戻る");
    EXPECT_EQ(w.startHint->text().toStdString(), "注）計算項目を選択して開始ボタンを押します");
    // Everything lies inside the client area, nothing overlaps: the memo on
    // the left; the snow, damping and kind groups in one row right of it;
    // the note below them, then the two buttons one above the other.
    const QRect client = w.rect();
    for (QWidget* c : std::initializer_list<QWidget*>{w.checkMemo, w.snowGroup, w.calculationGroup, w.dampingGroup, w.startHint,
                                                      w.startButton, w.backButton})
        EXPECT_TRUE(client.contains(c->geometry())) << c->metaObject()->className();
    EXPECT_LE(w.checkMemo->geometry().right(), w.snowGroup->x());
    EXPECT_LE(w.snowGroup->geometry().right(), w.dampingGroup->x());
    EXPECT_LE(w.dampingGroup->geometry().right(), w.calculationGroup->x());
    EXPECT_EQ(w.snowGroup->y(), w.calculationGroup->y());
    EXPECT_EQ(w.dampingGroup->y(), w.calculationGroup->y());
    EXPECT_LE(w.calculationGroup->geometry().bottom(), w.startHint->y());
    // The note wraps at its width; both lines show above the calculate button.
    EXPECT_GE(w.startHint->height(), w.startHint->heightForWidth(w.startHint->width()));
    EXPECT_LE(w.startHint->geometry().bottom(), w.startButton->y());
    EXPECT_LE(w.startButton->geometry().bottom(), w.backButton->y());
    EXPECT_EQ(w.startButton->x(), w.backButton->x());
    const Lines captions = {"雪なし", "積雪時", "評点計算", "耐力剛性詳細", "診断用N値", "制震なし", "制震効果"};
    const QGroupBox* groups[] = {w.snowGroup, w.snowGroup, w.calculationGroup, w.calculationGroup,
                                 w.calculationGroup, w.dampingGroup, w.dampingGroup};
    // Seven radios, the length of `Radios()`.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Radios()[i]->text().toStdString(), captions[i]);
        EXPECT_EQ(Radios()[i]->parentWidget(), groups[i]);
    }
}

TEST_F(InputCheckWindowTest, OpeningOffersTheChoicesTheStateAllows) {
    struct Case {
        DampingMode damping;
        long double snow;
        std::vector<bool> enabled;
    };
    // A zero snow load disables 積雪時. Pending damping offers every kind with 制震なし only. Without or
    // With offers 評点計算 with 制震効果 only, e.g. row three: only snowNone, scoreChoice and
    // dampingEffect are on.
    const Case cases[] = {
        {DampingMode::Pending, 0.0L, {true, false, true, true, true, true, false}},
        {DampingMode::Pending, 0.26L, {true, true, true, true, true, true, false}},
        {DampingMode::Without, 0.0L, {true, false, true, false, false, false, true}},
        {DampingMode::With, 0.49L, {true, true, true, false, false, false, true}},
    };
    for (const auto& c : cases) {
        Open(c.damping, c.snow);
        EXPECT_EQ(Enabled(), c.enabled) << int(c.damping) << " " << double(c.snow);
        EXPECT_EQ(window->MemoLines(), Lines{"入力漏れはありません。計算項目を選択！"});
        EXPECT_TRUE(window->startButton->isEnabled());
        // Each opening starts with nothing ticked, also after the previous case's hide.
        for (auto* r : Radios()) EXPECT_FALSE(r->isChecked());
        window->hide();
    }
}

TEST_F(InputCheckWindowTest, AFaultListsItsLinesAndClosesTheChoices) {
    completenessFaults = {"計画名の入力がありません", "1階　Y0.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！"};
    // Shown beforehand so the test can see a faulty check hide a result form already up.
    hyouji.show();
    Open(DampingMode::Pending);
    EXPECT_EQ(window->MemoLines(), (Lines{completenessFaults[0], completenessFaults[1], "評点算定を中止します！"}));
    EXPECT_FALSE(hyouji.isVisible());
    EXPECT_FALSE(window->snowGroup->isEnabled());
    EXPECT_FALSE(window->calculationGroup->isEnabled());
    EXPECT_FALSE(window->dampingGroup->isEnabled());
    EXPECT_FALSE(window->startButton->isEnabled());
    EXPECT_TRUE(window->backButton->isEnabled());
    EXPECT_TRUE(project->InputErrorFlag);
    // The memo's font is part of what the design fixes.
    EXPECT_EQ(window->checkMemo->font().family().toStdString(), "MS Pゴシック");
    EXPECT_EQ(window->checkMemo->font().pointSize(), 12);
}

TEST_F(InputCheckWindowTest, InTheDampingCycleAFaultOfEitherCheckStopsTheCalculation) {
    struct Case {
        Lines completeness, damper;
    };
    const Case cases[] = {
        {{"計画名の入力がありません"}, {}},
        {{}, {"X方向で複数の制震装置を入力しています", "Y方向で複数の制震装置を入力しています"}},
    };
    for (const auto& c : cases) {
        completenessFaults = c.completeness;
        damperFaults = c.damper;
        Open(DampingMode::Without);
        Lines expected = c.completeness;
        // Completeness lines come first, then damper lines, then the stop line once.
        expected.insert(expected.end(), c.damper.begin(), c.damper.end());
        expected.push_back("評点算定を中止します！");
        EXPECT_EQ(window->MemoLines(), expected);
        EXPECT_FALSE(window->startButton->isEnabled());
        EXPECT_TRUE(project->InputErrorFlag);
        window->hide();
    }
}

// A choice is taken by the run " 計算開始" starts; until then the snow case
// and the damping mode stay those of the results held.
TEST_F(InputCheckWindowTest, ChoicesReplaceTheMemoAndLeaveTheCase) {
    Open(DampingMode::Pending, 0.26L);
    window->snowLoaded->click();
    // The click alone leaves `Snow` unchanged; only a run started from the window takes it.
    EXPECT_EQ(project->Snow, SnowCase::NoSnow);
    window->snowNone->click();
    EXPECT_EQ(project->Snow, SnowCase::NoSnow);
    EXPECT_EQ(window->MemoLines(), Lines{"入力漏れはありません。計算項目を選択！"});
    const std::pair<QRadioButton*, const char*> kinds[] = {
        {window->scoreChoice, "評点算定を表示します！"},
        {window->detailChoice, "耐力剛性詳細を表示します！"},
        {window->nValueChoice, "診断用N値計算を表示します！"},
        {window->dampingNone, "制震装置なしで計算します！"},
    };
    // Each kind or damping click replaces the whole memo with its single line.
    for (const auto& [radio, line] : kinds) {
        radio->click();
        EXPECT_EQ(window->MemoLines(), Lines{line});
    }
    EXPECT_EQ(project->Damping, DampingMode::Pending);
    // The snow group is separate, so clicks in the other groups keep `snowNone` ticked.
    EXPECT_TRUE(window->snowNone->isChecked());
}

TEST_F(InputCheckWindowTest, HidingEndsTheCycleAndTheNextOpeningStartsAfresh) {
    Open(DampingMode::Pending, 0.26L);
    window->snowLoaded->click();
    window->dampingNone->click();
    // Set by hand so the test can see the back button clear it.
    project->InputErrorFlag = true;
    window->backButton->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->MemoLines().empty());
    EXPECT_FALSE(project->InputErrorFlag);
    EXPECT_FALSE(project->InputCheckRequested);
    // Choices no run took leave the case as it was.
    EXPECT_EQ(project->Snow, SnowCase::NoSnow);
    EXPECT_EQ(project->Damping, DampingMode::Pending);
    for (auto* r : Radios()) EXPECT_FALSE(r->isChecked());

    // Reopened with no snow load, and still clean although the last opening had choices ticked.
    Open(DampingMode::Pending);
    EXPECT_EQ(window->MemoLines(), Lines{"入力漏れはありません。計算項目を選択！"});
    EXPECT_TRUE(window->startButton->isEnabled());
}

TEST_F(InputCheckWindowTest, CalculateRunsTheChosenBranchAndClosesTheWindow) {
    project->StoreyCount = 1;
    Open(DampingMode::Pending);
    window->snowNone->click();
    // One storey with Pending damping: the N-value run becomes the 制震なし run, as `Damping` ending
    // `Without` shows.
    window->nValueChoice->click();
    window->startButton->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(nchi.isVisible());
    EXPECT_EQ(nchi.windowTitle().toStdString(), "診断用Ｎ値（雪なし・制震なし）");
    // Tab 1 is shown and tab 2 hidden for a one-storey N-value result.
    EXPECT_TRUE(nchi.pages->isTabVisible(1));
    EXPECT_FALSE(nchi.pages->isTabVisible(2));
    EXPECT_TRUE(project->NValueReady);
    EXPECT_EQ(project->Damping, DampingMode::Without);
    EXPECT_FALSE(project->InputCheckRequested);

    // The same window is reused for a second run without resetting the fixture.
    RunTwoStoreySnowScore();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fes.windowTitle().toStdString(), "評点算定（積雪時・制震なし）");
    EXPECT_TRUE(fes.snowLoadGrid->isEnabled());
}

TEST_F(InputCheckWindowTest, TheResultWindowComesUpWithWhatTheRunWroteIntoItsGrids) {
    // The run's own grid fill is replaced, so "0.39" can only reach the form through what the run
    // wrote to the project.
    steps.Override({StepKind::FillSnowGrid}, [](Project& p) {
        p.Score.SnowLoadGrid = TextGrid(2, 1);
        p.Score.SnowLoadGrid.Cells(1, 0) = "0.39";
    });
    RunTwoStoreySnowScore();
    ASSERT_TRUE(fes.isVisible());
    EXPECT_EQ(fes.snowLoadGrid->CellText(1, 0).toStdString(), "0.39");
}

TEST_F(InputCheckWindowTest, MissingChoicesKeepTheWindowOpen) {
    Open(DampingMode::Pending);
    // With nothing ticked, starting appends one missing-choice line per group to the clean memo
    // and keeps the window open.
    window->startButton->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->MemoLines(), (Lines{"入力漏れはありません。計算項目を選択！", "雪なし/積雪時の選択がありません",
                                          "評点/耐力剛性/診断用Ｎ値の選択がありません"}));
}

TEST_F(InputCheckWindowTest, AFaultOnTheRebuiltRowsKeepsTheWindowOpenAndClosed) {
    Open(DampingMode::Pending);
    window->snowNone->click();
    window->detailChoice->click();
    // Set after opening, so the first check is clean and only the run's check, started by the
    // button, fails.
    completenessFaults = {"計画名の入力がありません"};
    window->startButton->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(hyouji.isVisible());
    // The kind line from the click stays, and the fault lines and stop line follow it.
    EXPECT_EQ(window->MemoLines(),
              (Lines{"耐力剛性詳細を表示します！", "計画名の入力がありません", "評点算定を中止します！"}));
    EXPECT_FALSE(window->startButton->isEnabled());
    EXPECT_FALSE(window->calculationGroup->isEnabled());
    // The request stays raised because the window was neither hidden nor left by a run.
    EXPECT_TRUE(project->InputCheckRequested);
}

}  // namespace

namespace {

TEST_F(InputCheckWindowTest, AFailingStepIsReportedOnceAndLeavesNoResult) {
    ScopedRecordingMessages messages;
    // The period step throws a conversion error partway through the detail run.
    steps.Override({StepKind::CalcPeriodRt}, [](Project&) { throw EConvertError("'abc' is not a valid floating point value"); });
    // Raised beforehand so the test can see that the failed run lowers it.
    project->NValueReady = true;
    Open(DampingMode::Pending);
    window->snowNone->click();
    window->detailChoice->click();
    window->startButton->click();
    // The error text is shown exactly once, with no extra message from the window.
    EXPECT_EQ(messages.Texts(), Lines{"'abc' is not a valid floating point value"});
    EXPECT_FALSE(project->NValueReady);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(hyouji.isVisible());
}

}  // namespace
