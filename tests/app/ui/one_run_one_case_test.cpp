// Every window, menu list and printed sheet names the case (snow, damping
// devices) of the run that made its numbers. A choice in the input-check
// window that no run takes (戻る, the close box) changes nothing; a sequence
// of runs ends as its last run does when made first after opening the
// project; New and Open leave no result on any page.
//
// The sheets are printed as a designer prints them: through the print window
// to PDF files, read back as text.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "../../platform/fake_print_server.h"
#include "../../print/ui/print_test_support.h"
#include "../step_test_support.h"
#include "main_window_fixture.h"
#include "print_through_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/numbers.h"
#include "print/print_menu.h"
#include "print/ui/print_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

namespace {

namespace fs = std::filesystem;

struct OneRunOneCaseTest : MainWindowFixture {
    QTemporaryDir temp;  // a folder of each test's own: the tests run side by side
    const fs::path dir = temp.path().toStdString();
    FakePrintServer noPrinters;
    // The program's steps, but for one a test makes fail.
    FakeSteps failingSteps;

    void SetUp() override {
        main = std::make_unique<MainWindow>(*project, failingSteps);
        main->CreateForms();
    }
    // The window goes before the steps it runs.
    void TearDown() override { main.reset(); }

    // Opens the command's window, ticks the choices and leaves the window with
    // 戻る or the close box, instead of calculating or after a run the checks
    // refused.
    void ChooseThenBack(QAction* command, std::vector<QRadioButton*> choices, bool closeBox = false,
                        bool refused = false) {
        command->trigger();
        InputCheckWindow& check = *main->inputCheckWindow;
        ASSERT_TRUE(check.isVisible());
        for (QRadioButton* choice : choices) {
            ASSERT_TRUE(choice->isEnabled()) << choice->text().toStdString();
            choice->click();
        }
        if (refused) {
            // The plan breaks after the checks the window ran at its opening:
            // the run's own check refuses it, and the window stays.
            const ColumnList columns = project->ColumnLists[ST_1F];
            project->ColumnLists[ST_1F].Count = 0;
            check.startButton->click();
            project->ColumnLists[ST_1F] = columns;
            ASSERT_TRUE(check.isVisible());
            ASSERT_EQ(check.MemoLines().back(), "評点算定を中止します！");
        }
        if (closeBox)
            check.close();
        else
            check.backButton->click();
        ASSERT_FALSE(check.isVisible());
        QApplication::processEvents();
    }

    void Activate(QWidget* form) {
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        QApplication::processEvents();
    }

    // Ticks every item of one tab of the print window and prints it to PDF
    // files; what the tab offered and each file's text, in list order. The
    // questions asked on the way are left in `messages`.
    PrintedTab PrintEvery(PrintWindow::SheetTab tab) { return PrintThroughWindow(*main, *project, dir, tab); }

    // The captions and tabs of the result windows (the score window's own
    // caption aside: a run that does not show it names it after a change of case).
    std::vector<std::string> Captions() const {
        const ScoreWindow& fes = *main->scoreWindow;
        return {fes.requiredStrengthPages->tabText(ScoreWindow::FloorLoadMethodPage).toStdString(),
                fes.scorePages->tabText(ScoreWindow::ScoresPage).toStdString(),
                main->nValueWindow->windowTitle().toStdString(),
                main->nValueWindow->pages->tabText(NValueWindow::ResultPage).toStdString()};
    }
};

// 1 and 2: a snow or damping choice left with 戻る or the close box, or after
// a run with devices the input check left with nothing chosen, changes no
// caption, tab, menu list or sheet, and the print asks nothing.
TEST_F(OneRunOneCaseTest, AChoiceNoRunTookChangesNothing) {
    const struct {
        const char* name;
        std::vector<Press> runs;
        QAction* MainWindow::*command;
        Choices choices;
        bool closeBox;
        bool refused = false;
    } cases[] = {
        {"snow, 戻る", {{kCheck, NoSnowScoreUndamped}}, kCheck,
         [](InputCheckWindow& c) { return std::vector<QRadioButton*>{c.snowLoaded}; }, false},
        {"snow and N values, close box", {{kCheck, NoSnowScoreUndamped}}, kCheck, SnowNValue, true},
        {"devices, 戻る", {{kCheck, NoSnowScoreUndamped}}, kDamping, NoSnowScoreDamped, false},
        {"nothing after a run with devices", {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}}, kCheck,
         [](InputCheckWindow&) { return std::vector<QRadioButton*>{}; }, false},
        {"a run for snow the checks refuse", {{kCheck, NoSnowScoreUndamped}}, kCheck, SnowScoreUndamped, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open("damping_two_storey.zm2");
        for (const Press& run : c.runs) Calculate(main.get()->*run.command, run.choices);
        Activate(main->scoreWindow);
        const std::vector<std::string> captions = Captions();
        const PrintedTab before = PrintEvery(PrintWindow::DiagnosisSheetsTab);

        const QString title = main->scoreWindow->windowTitle();
        ChooseThenBack(main.get()->*c.command, c.choices(*main->inputCheckWindow), c.closeBox, c.refused);
        Activate(main->planWindow);
        Activate(main->scoreWindow);
        EXPECT_EQ(main->scoreWindow->windowTitle(), title);
        EXPECT_EQ(Captions(), captions);
        messages.shown.clear();
        EXPECT_EQ(PrintEvery(PrintWindow::DiagnosisSheetsTab), before);
        EXPECT_FALSE(Asked(kOutOfDateResults));
    }
}

// 1: the N values of a run without snow are not computed again for snow when
// the window is activated after 積雪時 and 戻る.
TEST_F(OneRunOneCaseTest, AnUnrunSnowChoiceLeavesTheNValues) {
    Open("damping_two_storey.zm2");
    Calculate(main->inputCheckAction, NoSnowNValue);
    const TextGrid grid = project->NValue.ResultGrid;
    ChooseThenBack(main->inputCheckAction, {main->inputCheckWindow->snowLoaded});
    Activate(main->planWindow);
    Activate(main->nValueWindow);
    main->nValueWindow->ShowResultPage();
    EXPECT_EQ(project->NValue.ResultGrid, grid);
    EXPECT_EQ(main->nValueWindow->pages->tabText(NValueWindow::ResultPage).toStdString(), "診断用Ｎ値計算（雪なし）");
}

struct Sequence {
    const char* name;
    const char* fixture;
    std::vector<Press> runs;  // the last alone is the one case
    const char* scoreCaption;
    friend void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }
};

const Sequence kSequences[] = {
    // 3: after a run with devices, a run without them.
    {"one storey: devices, then details", "damping_wall_one_storey.zm2",
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}, {kCheck, NoSnowDetail}},
     "評点算定（雪なし・制震なし）"},
    {"one storey: devices, then N values", "damping_wall_one_storey.zm2",
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}, {kCheck, NoSnowNValue}},
     "評点算定（雪なし・制震なし）"},
    {"two storeys: devices, then details", "damping_two_storey.zm2",
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}, {kCheck, NoSnowDetail}},
     "評点算定（雪なし・制震なし）"},
    {"two storeys: devices, then the score without", "damping_two_storey.zm2",
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}, {kCheck, NoSnowScoreUndamped}},
     "評点算定（雪なし・制震なし）"},
    // 4: N values of one case, then a score run of the other.
    {"N values without snow, then the score with snow", "damping_two_storey.zm2",
     {{kCheck, NoSnowNValue}, {kCheck, SnowScoreUndamped}}, "評点算定（積雪時・制震なし）"},
    // 5: runs that compute no curves or responses after one that did.
    {"score, then details with snow", "score_two_storey.zm2", {{kCheck, NoSnowScoreUndamped}, {kCheck, SnowDetail}},
     "評点算定（積雪時・制震なし）"},
    {"score, then N values with snow", "score_two_storey.zm2", {{kCheck, NoSnowScoreUndamped}, {kCheck, SnowNValue}},
     "評点算定（積雪時・制震なし）"},
    // 6: runs of one case: the last leaves nothing of those before it.
    {"score, then details", "score_two_storey.zm2", {{kCheck, NoSnowScoreUndamped}, {kCheck, NoSnowDetail}},
     "評点算定（雪なし・制震なし）"},
    {"score, then N values", "score_two_storey.zm2", {{kCheck, NoSnowScoreUndamped}, {kCheck, NoSnowNValue}},
     "評点算定（雪なし・制震なし）"},
    {"N values, then the score", "score_two_storey.zm2", {{kCheck, NoSnowNValue}, {kCheck, NoSnowScoreUndamped}},
     "評点算定（雪なし・制震なし）"},
    {"one storey: devices, then the score without", "damping_wall_one_storey.zm2",
     {{kCheck, NoSnowScoreUndamped}, {kDamping, NoSnowScoreDamped}, {kCheck, NoSnowScoreUndamped}},
     "評点算定（雪なし・制震なし）"},
};

struct SequenceTest : OneRunOneCaseTest, ::testing::WithParamInterface<Sequence> {};

// The captions, the menu lists and every sheet after a sequence are those of
// its last run made alone after opening the project.
TEST_P(SequenceTest, EndsAsItsLastRunMadeFirst) {
    const Sequence& s = GetParam();
    Open(s.fixture);
    for (const Press& run : s.runs) Calculate(main.get()->*run.command, run.choices);
    Activate(main->scoreWindow);
    const QString mainTitle = main->windowTitle();
    Activate(main->nValueWindow);
    EXPECT_EQ(main->scoreWindow->windowTitle().toStdString(), s.scoreCaption);
    const std::vector<std::string> captions = Captions();
    const PrintedTab diagnosis = PrintEvery(PrintWindow::DiagnosisSheetsTab);
    const PrintedTab nValues = PrintEvery(PrintWindow::NValueSheetsTab);

    Open(s.fixture);
    Calculate(main.get()->*s.runs.back().command, s.runs.back().choices);
    Activate(main->scoreWindow);
    EXPECT_EQ(main->windowTitle(), mainTitle);
    Activate(main->nValueWindow);
    EXPECT_EQ(main->scoreWindow->windowTitle().toStdString(), s.scoreCaption);
    EXPECT_EQ(captions, Captions());
    const PrintedTab diagnosisAlone = PrintEvery(PrintWindow::DiagnosisSheetsTab);
    EXPECT_EQ(diagnosis.caption, diagnosisAlone.caption);
    ASSERT_EQ(diagnosis.items, diagnosisAlone.items);
    for (std::size_t i = 0; i < diagnosis.items.size(); ++i)
        EXPECT_EQ(diagnosis.texts[i], diagnosisAlone.texts[i]) << diagnosis.items[i];
    EXPECT_EQ(nValues, PrintEvery(PrintWindow::NValueSheetsTab));
}

INSTANTIATE_TEST_SUITE_P(Sequences, SequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return "sequence" + std::to_string(info.index); });

// 5: a sheet is offered only where the last run left its numbers: a details
// run computes the skeleton curves alone, an N-value run no curves at all,
// also after a score run of the same case.
TEST_F(OneRunOneCaseTest, OnlySheetsWithNumbersAreOffered) {
    const std::vector<std::string> all = {"1階骨格曲線",     "2階骨格曲線",          "1階荷重変形曲線",
                                          "2階荷重変形曲線", "応答計算(2階建X方向)", "応答計算(2階建Y方向)"};
    const struct {
        std::vector<Choices> runs;
        std::vector<std::string> limitSheets;
    } cases[] = {
        {{NoSnowDetail}, {"1階骨格曲線", "2階骨格曲線"}},
        {{NoSnowNValue}, {}},
        {{NoSnowScoreUndamped}, all},
        {{NoSnowScoreUndamped, NoSnowNValue}, {}},
        {{NoSnowScoreUndamped, NoSnowDetail}, {"1階骨格曲線", "2階骨格曲線"}},
        {{NoSnowNValue, NoSnowScoreUndamped}, all},
    };
    for (const auto& c : cases) {
        Open("score_two_storey.zm2");
        for (Choices run : c.runs) Calculate(main->inputCheckAction, run);
        const PrintedTab printed = PrintEvery(PrintWindow::DiagnosisSheetsTab);
        std::vector<std::string> limitSheets;
        for (const std::string& item : printed.items)
            if (item.find("曲線") != std::string::npos || item.find("応答") != std::string::npos)
                limitSheets.push_back(item);
        EXPECT_EQ(limitSheets, c.limitSheets);
    }
}

// 6: a first N-value run for snow prints the snow-load rows of its required
// strength as a score run for snow does.
TEST_F(OneRunOneCaseTest, AFirstNValueRunForSnowPrintsItsSnowLoads) {
    auto requiredStrength = [this](Choices choices) {
        Open("damping_two_storey.zm2");
        Calculate(main->inputCheckAction, choices);
        const PrintedTab printed = PrintEvery(PrintWindow::DiagnosisSheetsTab);
        for (std::size_t i = 0; i < printed.items.size(); ++i)
            if (printed.items[i] == "必要耐力・均し床荷重法") return printed.texts[i];
        return std::string();
    };
    const std::string afterNValues = requiredStrength(SnowNValue);
    EXPECT_NE(afterNValues.find("一般地"), std::string::npos);
    EXPECT_EQ(afterNValues, requiredStrength(SnowScoreUndamped));
}

// 7: New and Open leave nothing of the run before on any page: the verdicts
// of the response page lose their text and colour, the detail window goes.
TEST_F(OneRunOneCaseTest, NewAndOpenEmptyEveryResultPage) {
    for (QAction* MainWindow::*command : {&MainWindow::newAction, &MainWindow::openAction}) {
        // A score run shows its verdicts, a details run the detail window.
        for (Choices run : {Choices{NoSnowScoreUndamped}, Choices{NoSnowDetail}}) {
            Open("damping_wall_one_storey.zm2");
            Calculate(main->inputCheckAction, run);
            if (run == NoSnowDetail) {
                ASSERT_TRUE(main->wallTallyWindow->isVisible());
            } else {
                ASSERT_EQ(main->scoreWindow->responseEdits[1]->text().toStdString(), "OK");
            }
            dialogs.answers = {std::string(ZM_TEST_DATA_DIR) + "/score_two_storey.zm2"};
            (main.get()->*command)->trigger();
            QApplication::processEvents();
            EXPECT_FALSE(main->wallTallyWindow->isVisible());
            for (int edit : {0, 1, 2, 3}) {
                const QLineEdit* shown = main->scoreWindow->responseEdits[edit];
                EXPECT_EQ(shown->text().toStdString(), "") << edit;
                EXPECT_EQ(shown->palette().color(QPalette::Base), QColor(Qt::white)) << edit;
            }
            EXPECT_EQ(main->scoreWindow->windowTitle().toStdString(), "保有評点");
            EXPECT_EQ(main->wallTallyWindow->windowTitle().toStdString(), "詳細表示");
        }
    }
}

// 1: the N値 tab offers the hardware plans and the frame-line sheets only
// where the last run computed the N values, and then prints what that N-value
// run prints alone: no plan without its hardware.
TEST_F(OneRunOneCaseTest, HardwarePlansOnlyWithTheNValuesOfTheLastRun) {
    const struct {
        const char* name;
        const char* fixture;
        std::vector<Press> runs;
        Choices nValueRun;  // the run whose N values the tab prints; none: it offers nothing
        const char* mark = nullptr;  // a hardware mark its 1階告示金物伏図 prints at a column
    } cases[] = {
        {"score", "score_two_storey.zm2", {{kCheck, NoSnowScoreUndamped}}, nullptr},
        {"score with snow", "score_two_storey.zm2", {{kCheck, SnowScoreUndamped}}, nullptr},
        {"details", "score_two_storey.zm2", {{kCheck, NoSnowDetail}}, nullptr},
        {"details with snow", "score_two_storey.zm2", {{kCheck, SnowDetail}}, nullptr},
        {"N values, then details with snow", "score_two_storey.zm2", {{kCheck, NoSnowNValue}, {kCheck, SnowDetail}},
         nullptr},
        {"N values with snow, then the score", "score_two_storey.zm2",
         {{kCheck, SnowNValue}, {kCheck, NoSnowScoreUndamped}}, nullptr},
        {"N values, then devices", "damping_wall_one_storey.zm2",
         {{kCheck, NoSnowNValue}, {kDamping, NoSnowScoreDamped}}, nullptr},
        {"N values, then the score", "score_two_storey.zm2", {{kCheck, NoSnowNValue}, {kCheck, NoSnowScoreUndamped}},
         nullptr},
        {"N values with snow, then details with snow", "score_two_storey.zm2",
         {{kCheck, SnowNValue}, {kCheck, SnowDetail}}, nullptr},
        {"one storey: N values, then the score", "damping_wall_one_storey.zm2",
         {{kCheck, NoSnowNValue}, {kCheck, NoSnowScoreUndamped}}, nullptr},
        {"the score, then N values", "score_two_storey.zm2", {{kCheck, NoSnowScoreUndamped}, {kCheck, NoSnowNValue}},
         NoSnowNValue, "HD15"},
        {"details with snow, then N values with snow", "score_two_storey.zm2",
         {{kCheck, SnowDetail}, {kCheck, SnowNValue}}, SnowNValue, "HD15"},
        {"one storey: the score, then N values", "damping_wall_one_storey.zm2",
         {{kCheck, NoSnowScoreUndamped}, {kCheck, NoSnowNValue}}, NoSnowNValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.fixture);
        for (const Press& run : c.runs) Calculate(main.get()->*run.command, run.choices);
        const PrintedTab printed = PrintEvery(PrintWindow::NValueSheetsTab);
        if (!c.nValueRun) {
            EXPECT_EQ(printed.items, std::vector<std::string>{});
            continue;
        }
        Open(c.fixture);
        Calculate(main->inputCheckAction, c.nValueRun);
        const PrintedTab alone = PrintEvery(PrintWindow::NValueSheetsTab);
        ASSERT_FALSE(alone.texts.empty());
        EXPECT_EQ(alone.items.front(), "1階告示金物伏図");
        if (c.mark) EXPECT_NE(alone.texts.front().find(c.mark), std::string::npos);
        EXPECT_EQ(printed, alone);
    }
}

// 2: a run with devices its own check refuses leaves the general items (the
// devices' values among them), the menus and every sheet as they were; a
// later run prints what it prints made first after opening the project.
TEST_F(OneRunOneCaseTest, ARefusedRunWithDevicesLeavesTheGeneralItems) {
    auto openWithADeviceOverHalfAWall = [this] {
        Open("damping_wall_one_storey.zm2");
        auto& devices = project->DamperLists[SD_1F_X];
        // Over the first half of the wall at Y0 from X4 to X6.
        devices[++devices.Count] = SegmentRecord{216, 1260, 252, 1260, 1, 0, 0};
        ++project->PlanRevision;
    };
    openWithADeviceOverHalfAWall();
    Calculate(main->inputCheckAction, NoSnowScoreUndamped);
    const GeneralItems items = project->Items;
    ASSERT_EQ(items.userElementStrength[kFirstDeviceEntry], 0);
    const PrintedTab before = PrintEvery(PrintWindow::DiagnosisSheetsTab);

    main->dampingAction->trigger();
    InputCheckWindow& check = *main->inputCheckWindow;
    for (QRadioButton* choice : {check.snowNone, check.scoreChoice, check.dampingEffect}) choice->click();
    check.startButton->click();
    ASSERT_TRUE(check.isVisible());
    const std::vector<std::string> memo = check.MemoLines();
    EXPECT_NE(std::find(memo.begin(), memo.end(), "1階　Y0.0通- X4.0を始点とするX方向壁と土壁入力が不一致です！"),
              memo.end())
        << ::testing::PrintToString(memo);
    ASSERT_EQ(memo.back(), "評点算定を中止します！");
    check.backButton->click();
    QApplication::processEvents();

    EXPECT_TRUE(project->Items == items);
    messages.shown.clear();
    EXPECT_EQ(PrintEvery(PrintWindow::DiagnosisSheetsTab), before);
    EXPECT_FALSE(Asked(kOutOfDateResults));

    Calculate(main->inputCheckAction, NoSnowScoreUndamped);
    const PrintedTab again = PrintEvery(PrintWindow::DiagnosisSheetsTab);
    openWithADeviceOverHalfAWall();
    Calculate(main->inputCheckAction, NoSnowScoreUndamped);
    EXPECT_EQ(again, PrintEvery(PrintWindow::DiagnosisSheetsTab));
}

// The runs made before printing: the input changes before the last.
struct RunsBeforePrinting {
    const char* fixture;
    std::vector<Choices> runs;
    friend void PrintTo(const RunsBeforePrinting& r, std::ostream* os) {
        *os << r.fixture << ", " << r.runs.size() << " runs";
    }
};
const RunsBeforePrinting kRunsBeforePrinting[] = {
    {"score_two_storey.zm2", {NoSnowDetail}},
    {"score_two_storey.zm2", {SnowDetail}},
    {"score_two_storey.zm2", {NoSnowNValue}},
    {"score_two_storey.zm2", {SnowNValue}},
    {"damping_wall_one_storey.zm2", {NoSnowDetail}},
    {"damping_wall_one_storey.zm2", {NoSnowNValue}},
    {"score_two_storey.zm2", {NoSnowDetail, NoSnowDetail}},
    {"score_two_storey.zm2", {NoSnowNValue, NoSnowDetail}},
    {"score_two_storey.zm2", {NoSnowScoreUndamped, NoSnowScoreUndamped}},
    {"score_two_storey.zm2", {NoSnowScoreUndamped, NoSnowDetail}},
    {"score_two_storey.zm2", {NoSnowScoreUndamped, NoSnowNValue}},
    {"score_two_storey.zm2", {SnowDetail, SnowNValue}},
};

// Each case a test of its own: every sheet printed twice takes a while, many
// times longer on a busy machine.
struct PrintQuestionTest : OneRunOneCaseTest, ::testing::WithParamInterface<RunsBeforePrinting> {};

// 3: printing asks about changed input exactly where a ticked sheet prints
// numbers a run computed from other inputs than those at hand: never right
// after a run of any kind, also where the input changed since an earlier
// run, whose numbers the last run leaves none of.
TEST_P(PrintQuestionTest, PrintingAsksOnlyWhereTheNumbersAreOlderThanTheInput) {
    const RunsBeforePrinting& c = GetParam();
    Open(c.fixture);
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        if (i + 1 == c.runs.size() && i > 0) project->ItemControls.Edit(kPlanNameEdit) += "改";
        Calculate(main->inputCheckAction, c.runs[i]);
    }
    messages.shown.clear();
    PrintEvery(PrintWindow::DiagnosisSheetsTab);
    EXPECT_FALSE(Asked(kOutOfDateResults));
    // A change after the run: its numbers are older than the input.
    project->ItemControls.Edit(kPlanNameEdit) += "改";
    messages.shown.clear();
    PrintEvery(PrintWindow::DiagnosisSheetsTab);
    EXPECT_TRUE(Asked(kOutOfDateResults));
}

INSTANTIATE_TEST_SUITE_P(Runs, PrintQuestionTest, ::testing::ValuesIn(kRunsBeforePrinting),
                         [](const auto& info) { return "runs" + std::to_string(info.index); });

// 4: a details or N-value run names its case in the score window's caption
// (and the main window's, the score window in front) as the same run made
// first after opening the project does, whatever run came before.
TEST_F(OneRunOneCaseTest, ARunNamesTheScoreWindowWhateverRunCameBefore) {
    const struct {
        Choices run;
        const char* caption;
    } cases[] = {
        {SnowDetail, "評点算定（積雪時・制震なし）"},
        {SnowNValue, "評点算定（積雪時・制震なし）"},
        {NoSnowDetail, "評点算定（雪なし・制震なし）"},
        {NoSnowNValue, "評点算定（雪なし・制震なし）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        std::vector<QString> mainTitles;
        for (Choices before : {Choices{}, Choices{NoSnowScoreUndamped}, Choices{SnowNValue}}) {
            Open("damping_two_storey.zm2");
            if (before) Calculate(main->inputCheckAction, before);
            Calculate(main->inputCheckAction, c.run);
            EXPECT_EQ(main->scoreWindow->windowTitle().toStdString(), c.caption);
            main->scoreWindow->parentWidget()->show();
            Activate(main->scoreWindow);
            mainTitles.push_back(main->windowTitle());
        }
        EXPECT_TRUE(mainTitles.front().endsWith(QString("[%1]").arg(QString::fromUtf8(c.caption))))
            << mainTitles.front().toStdString();
        EXPECT_EQ(mainTitles, std::vector<QString>(mainTitles.size(), mainTitles.front()));
    }
}

// 5: a run a step ends leaves every result window as after opening the
// project: empty pages under their first captions, and the print window
// offers the plan sheets only.
TEST_F(OneRunOneCaseTest, AFailedRunLeavesTheWindowsAsAfterOpen) {
    const struct {
        const char* fixture;
        StepId failing;
    } cases[] = {
        {"damping_two_storey.zm2", {StepKind::CalcLimitResponse_TwoStorey, ST_1F, DIR_Y}},
        {"damping_wall_one_storey.zm2", {StepKind::CalcLimitResponse_OneStorey, ST_1F, DIR_Y}},
        {"score_two_storey.zm2", {StepKind::CalcPeriodRt}},
    };
    auto shown = [this] {
        Activate(main->scoreWindow);
        std::vector<std::string> texts = Captions();
        texts.push_back(main->scoreWindow->windowTitle().toStdString());
        for (const QLineEdit* edit : main->scoreWindow->responseEdits) texts.push_back(edit->text().toStdString());
        return texts;
    };
    bool fail = false;  // the steps of the cases fail only while set
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Open(c.fixture);
        const std::vector<std::string> afterOpen = shown();
        const PrintedTab plans = PrintEvery(PrintWindow::DiagnosisSheetsTab);

        failingSteps.Override(c.failing, [&fail, step = c.failing](Project& p) {
            if (fail) throw EConvertError("'abc' is not a valid floating point value");
            RunStep(step, p);
        });
        Calculate(main->inputCheckAction, NoSnowScoreUndamped);
        ASSERT_NE(shown(), afterOpen);
        fail = true;
        main->inputCheckAction->trigger();
        for (QRadioButton* choice : NoSnowScoreUndamped(*main->inputCheckWindow)) choice->click();
        messages.shown.clear();
        main->inputCheckWindow->startButton->click();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
        main->inputCheckWindow->backButton->click();
        QApplication::processEvents();
        fail = false;

        EXPECT_EQ(shown(), afterOpen);
        EXPECT_FALSE(main->wallTallyWindow->isVisible());
        EXPECT_EQ(PrintEvery(PrintWindow::DiagnosisSheetsTab), plans);
        EXPECT_EQ(PrintEvery(PrintWindow::NValueSheetsTab).items, std::vector<std::string>{});
    }
}

}  // namespace
