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

struct InputCheckWindowTest : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    FakeSteps steps{FakeSteps::Otherwise::DoNothing};
    Lines completenessFaults, damperFaults;
    ScoreWindow fes{*project};
    WallTallyWindow hyouji{*project};
    NValueWindow nchi{*project, steps};
    ResultWindowsOnForms results;
    std::unique_ptr<InputCheckWindow> window;

    void SetUp() override {
        ResetProjectData(*project);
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
        steps.OverrideCheck(CheckKind::InputCompleteness, fake(&completenessFaults));
        steps.OverrideCheck(CheckKind::DamperInput, fake(&damperFaults));
        results.SetForms(&fes, &hyouji, &nchi);
        window = std::make_unique<InputCheckWindow>(*project, steps, results);
    }

    // As the menu opens it.
    void Open(DampingMode damping, long double snowLoadAddition = 0) {
        project->Damping = damping;
        project->Items.snowLoadAddition = snowLoadAddition;
        project->InputCheckRequested = true;
        window->show();
    }
    // 積雪時, 評点計算, 制震なし and " 計算開始" on a two-storey house.
    void RunTwoStoreySnowScore() {
        project->StoreyCount = 2;
        Open(DampingMode::Pending, 0.26L);
        window->RadioButton2->click();
        window->RadioButton3->click();
        window->RadioButton6->click();
        window->Button1->click();
    }
    std::vector<QRadioButton*> Radios() const {
        auto& w = *window;
        return {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4,
                w.RadioButton5, w.RadioButton6, w.RadioButton7};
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
    EXPECT_EQ(w.geometry(), QRect(236, 437, 849, 192));  // on the screen, client area
    EXPECT_EQ(w.Button1->text().toStdString(), " 計算開始");
    EXPECT_EQ(w.Button2->text().toStdString(), "戻る");
    EXPECT_EQ(w.Label1->text().toStdString(), "注）計算項目を選択して開始ボタンを押します");
    // Everything lies inside the client area, nothing overlaps: the memo on
    // the left; the snow, damping and kind groups in one row right of it;
    // the note below them, then the two buttons one above the other.
    const QRect client = w.rect();
    for (QWidget* c : std::initializer_list<QWidget*>{w.Memo1, w.GroupBox1, w.GroupBox2, w.GroupBox3, w.Label1,
                                                      w.Button1, w.Button2})
        EXPECT_TRUE(client.contains(c->geometry())) << c->metaObject()->className();
    EXPECT_LE(w.Memo1->geometry().right(), w.GroupBox1->x());
    EXPECT_LE(w.GroupBox1->geometry().right(), w.GroupBox3->x());
    EXPECT_LE(w.GroupBox3->geometry().right(), w.GroupBox2->x());
    EXPECT_EQ(w.GroupBox1->y(), w.GroupBox2->y());
    EXPECT_EQ(w.GroupBox3->y(), w.GroupBox2->y());
    EXPECT_LE(w.GroupBox2->geometry().bottom(), w.Label1->y());
    // The note wraps at its width; both lines show above the calculate button.
    EXPECT_GE(w.Label1->height(), w.Label1->heightForWidth(w.Label1->width()));
    EXPECT_LE(w.Label1->geometry().bottom(), w.Button1->y());
    EXPECT_LE(w.Button1->geometry().bottom(), w.Button2->y());
    EXPECT_EQ(w.Button1->x(), w.Button2->x());
    const Lines captions = {"雪なし", "積雪時", "評点計算", "耐力剛性詳細", "診断用N値", "制震なし", "制震効果"};
    const QGroupBox* groups[] = {w.GroupBox1, w.GroupBox1, w.GroupBox2, w.GroupBox2,
                                 w.GroupBox2, w.GroupBox3, w.GroupBox3};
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
        EXPECT_TRUE(window->Button1->isEnabled());
        for (auto* r : Radios()) EXPECT_FALSE(r->isChecked());
        window->hide();
    }
}

TEST_F(InputCheckWindowTest, AFaultListsItsLinesAndClosesTheChoices) {
    completenessFaults = {"計画名の入力がありません", "1階　Y0.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！"};
    hyouji.show();
    Open(DampingMode::Pending);
    EXPECT_EQ(window->MemoLines(), (Lines{completenessFaults[0], completenessFaults[1], "評点算定を中止します！"}));
    EXPECT_FALSE(hyouji.isVisible());
    EXPECT_FALSE(window->GroupBox1->isEnabled());
    EXPECT_FALSE(window->GroupBox2->isEnabled());
    EXPECT_FALSE(window->GroupBox3->isEnabled());
    EXPECT_FALSE(window->Button1->isEnabled());
    EXPECT_TRUE(window->Button2->isEnabled());
    EXPECT_TRUE(project->InputErrorFlag);
    EXPECT_EQ(window->Memo1->font().family().toStdString(), "MS Pゴシック");
    EXPECT_EQ(window->Memo1->font().pointSize(), 12);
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
        expected.insert(expected.end(), c.damper.begin(), c.damper.end());
        expected.push_back("評点算定を中止します！");
        EXPECT_EQ(window->MemoLines(), expected);
        EXPECT_FALSE(window->Button1->isEnabled());
        EXPECT_TRUE(project->InputErrorFlag);
        window->hide();
    }
}

TEST_F(InputCheckWindowTest, ChoicesSetTheModesAndReplaceTheMemo) {
    Open(DampingMode::Pending, 0.26L);
    window->RadioButton2->click();
    EXPECT_EQ(project->Snow, SnowCase::Snow);
    window->RadioButton1->click();
    EXPECT_EQ(project->Snow, SnowCase::NoSnow);
    EXPECT_EQ(window->MemoLines(), Lines{"入力漏れはありません。計算項目を選択！"});
    const std::pair<QRadioButton*, const char*> kinds[] = {
        {window->RadioButton3, "評点算定を表示します！"},
        {window->RadioButton4, "耐力剛性詳細を表示します！"},
        {window->RadioButton5, "診断用N値計算を表示します！"},
        {window->RadioButton6, "制震装置なしで計算します！"},
    };
    for (const auto& [radio, line] : kinds) {
        radio->click();
        EXPECT_EQ(window->MemoLines(), Lines{line});
    }
    EXPECT_EQ(project->Damping, DampingMode::Without);
    EXPECT_TRUE(window->RadioButton1->isChecked());
}

TEST_F(InputCheckWindowTest, HidingEndsTheCycleAndTheNextOpeningStartsAfresh) {
    Open(DampingMode::Pending, 0.26L);
    window->RadioButton2->click();
    window->RadioButton6->click();
    project->InputErrorFlag = true;
    window->Button2->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->MemoLines().empty());
    EXPECT_FALSE(project->InputErrorFlag);
    EXPECT_FALSE(project->InputCheckRequested);
    EXPECT_EQ(project->Snow, SnowCase::Snow);
    EXPECT_EQ(project->Damping, DampingMode::Without);
    for (auto* r : Radios()) EXPECT_FALSE(r->isChecked());

    Open(DampingMode::Pending);
    EXPECT_EQ(window->MemoLines(), Lines{"入力漏れはありません。計算項目を選択！"});
    EXPECT_TRUE(window->Button1->isEnabled());
}

TEST_F(InputCheckWindowTest, CalculateRunsTheChosenBranchAndClosesTheWindow) {
    project->StoreyCount = 1;
    Open(DampingMode::Pending);
    window->RadioButton1->click();
    window->RadioButton5->click();
    window->Button1->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(nchi.isVisible());
    EXPECT_EQ(nchi.windowTitle().toStdString(), "診断用Ｎ値（雪なし・制震なし）");
    EXPECT_TRUE(nchi.PageControl1->isTabVisible(1));
    EXPECT_FALSE(nchi.PageControl1->isTabVisible(2));
    EXPECT_TRUE(project->NValueReady);
    EXPECT_EQ(project->Damping, DampingMode::Without);
    EXPECT_FALSE(project->InputCheckRequested);

    RunTwoStoreySnowScore();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fes.windowTitle().toStdString(), "評点算定（積雪時・制震なし）");
    EXPECT_TRUE(fes.SnowLoadGrid->isEnabled());
}

TEST_F(InputCheckWindowTest, TheResultWindowComesUpWithWhatTheRunWroteIntoItsGrids) {
    steps.Override({StepKind::FillSnowGrid}, [](Project& p) {
        p.Score.SnowLoadGrid = TextGrid(2, 1);
        p.Score.SnowLoadGrid.Cells(1, 0) = "0.39";
    });
    RunTwoStoreySnowScore();
    ASSERT_TRUE(fes.isVisible());
    EXPECT_EQ(fes.SnowLoadGrid->CellText(1, 0).toStdString(), "0.39");
}

TEST_F(InputCheckWindowTest, MissingChoicesKeepTheWindowOpen) {
    Open(DampingMode::Pending);
    window->Button1->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->MemoLines(), (Lines{"入力漏れはありません。計算項目を選択！", "雪なし/積雪時の選択がありません",
                                          "評点/耐力剛性/診断用Ｎ値の選択がありません"}));
}

TEST_F(InputCheckWindowTest, AFaultOnTheRebuiltRowsKeepsTheWindowOpenAndClosed) {
    Open(DampingMode::Pending);
    window->RadioButton1->click();
    window->RadioButton4->click();
    completenessFaults = {"計画名の入力がありません"};
    window->Button1->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(hyouji.isVisible());
    EXPECT_EQ(window->MemoLines(),
              (Lines{"耐力剛性詳細を表示します！", "計画名の入力がありません", "評点算定を中止します！"}));
    EXPECT_FALSE(window->Button1->isEnabled());
    EXPECT_FALSE(window->GroupBox2->isEnabled());
    EXPECT_TRUE(project->InputCheckRequested);
}

}  // namespace

namespace {

TEST_F(InputCheckWindowTest, AFailingStepIsReportedOnceAndLeavesNoResult) {
    ScopedRecordingMessages messages;
    steps.Override({StepKind::CalcPeriodRt}, [](Project&) { throw EConvertError("'abc' is not a valid floating point value"); });
    project->NValueReady = true;
    Open(DampingMode::Pending);
    window->RadioButton1->click();
    window->RadioButton4->click();
    window->Button1->click();
    EXPECT_EQ(messages.Texts(), Lines{"'abc' is not a valid floating point value"});
    EXPECT_FALSE(project->NValueReady);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(hyouji.isVisible());
}

}  // namespace
