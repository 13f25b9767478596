/*
 * Drives the main window as a user would, through its actions, and checks what reaches the
 * project, the child windows, the dialogs and the messages. The checks cover the start-up layout,
 * opening and saving, the caption and title, resetting the plan editor, the gable wall dropped at
 * open and the question it raises on close, the input-check cycle, the damping, print and printer
 * commands, closed child windows coming back, bad items stopping a check at their control, and
 * keyboard page turning. Each test gets a Project, FakeSteps whose completeness check reports the
 * fixture's `faults`, a MainWindow with its forms created, and a fresh temporary folder.
 * ScriptedDialogs answers file dialogs in order and records proposals and printer set-ups.
 * ScopedRecordingMessages records every message and returns the scripted answers to questions.
 */
#include "app/ui/main_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../scripted_dialogs.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "generalitems/ui/general_items_window.h"
#include "app/ui/overview_window.h"
#include "app/ui/version_window.h"
#include "app/calculation_driver.h"
#include "inputcheck/input_check.h"
#include "app/ui/input_check_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/editor/ui/room_name_picker.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/gui/text_grid_view.h"
#include "platform/messages.h"
#include "platform/project_text_file.h"
#include "print/ui/print_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"
#include "../step_test_support.h"

namespace fs = std::filesystem;

namespace {

// Menu layouts compare as one vector of strings, with each separator written as "-", so a check
// also fixes where the separators fall.
std::vector<std::string> ActionTexts(const QList<QAction*>& actions) {
    std::vector<std::string> texts;
    for (QAction* a : actions) texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return texts;
}

// Each text block is one paragraph of the memo. A QTextDocument always has at least one block, so
// an empty memo gives one empty string, as the end of the input-check test expects.
std::vector<std::string> Lines(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    return lines;
}

// Saves a picture of a window where ZM_SCREENSHOT_DIR asks for one.
void Screenshot(QWidget* w, const char* name) {
    // Without the variable nothing is written, so no check depends on the pictures.
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR"))
        w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// The fixture shared by every test here; the gable-wall tests below extend it with a prepared
// file.
struct MainWindowTest : ::testing::Test {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project = std::make_unique<Project>();
    FakeSteps steps{FakeSteps::Otherwise::DoNothing};
    std::unique_ptr<MainWindow> main;
    // Counts runs of the overridden completeness check; a second input-check command must raise it
    // to 2.
    int completenessChecks = 0;
    // Each entry becomes one memo line and marks the input faulty; an empty list lets the check
    // pass.
    std::vector<std::string> faults;
    // The per-test folder that PathOf builds paths in; it is made in SetUp and removed in
    // TearDown.
    fs::path dir;

    void SetUp() override {
        // The start-up test later expects 2, which shows that this value did not survive the
        // construction.
        project->StoreyCount = 7;  // the main window's creation resets it
        // The flag is cleared before the loop, so a run with no faults leaves the input sound even
        // after an earlier run reported some.
        steps.OverrideCheck(CheckKind::InputCompleteness, [this](Project& p, std::vector<std::string>& memo) {
            ++completenessChecks;
            p.InputErrorFlag = false;
            for (const auto& f : faults) {
                memo.push_back(f);
                p.InputErrorFlag = true;
            }
        });
        // CreateForms follows construction; every test then reaches the child windows through
        // `main`.
        main = std::make_unique<MainWindow>(*project, steps);
        main->CreateForms();
        // Process id and test name together keep test programs that run side by side, and the
        // tests within one program, out of each other's folder. The remove_all first clears
        // anything left by an earlier run with the same name.
        dir = fs::temp_directory_path() /
              ("zm_main_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The window is destroyed before the folder goes, so whatever it does while being
        // destroyed still finds its files.
        main.reset();
        fs::remove_all(dir);
    }
    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    // A project file with the defaults of a new project and this plan name.
    static void SaveNewProject(const std::string& path, const std::string& planName = "") {
        auto saved = std::make_unique<Project>();
        ResetProjectData(*saved);
        ResetGeneralItemsForm(*saved);
        saved->ItemControls.Edit(2) = planName;
        ASSERT_EQ(SaveProjectFile(*saved, path), "");
    }
    std::string Caption() const { return main->Caption(); }
    InputCheckWindow& Check() const { return *main->inputCheckWindow; }
};

TEST_F(MainWindowTest, StartsMaximisedWithItsCaptionMenuAndWindows) {
    EXPECT_TRUE(main->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(main->isVisible());
    // With no file in hand the caption has an empty name before the extension.
    EXPECT_EQ(Caption(), " Zumorinv2.0 -  .zm2");
    EXPECT_EQ(project->StoreyCount, 2);

    EXPECT_EQ(ActionTexts(main->menuBar()->actions()),
              (std::vector<std::string>{"ファイル(&F)", "　一般事項(&G)", "　プラン入力(&P)",
                                        " 入力チェック(&I)", "制震補強(&D)", " ヘルプ(&H)"}));
    EXPECT_EQ(ActionTexts(main->fileMenu->actions()),
              (std::vector<std::string>{"新 規(&N)", "既存ファイル(&O)", "-", "上書保存(&S)",
                                        "名前を付けて保存(&A)", "-", "印 刷(&P)", "プリンタの設定(&U)",
                                        "-", "終 了(&X)"}));
    EXPECT_EQ(ActionTexts(main->openMenu->actions()), std::vector<std::string>{"ZumorinV2.0(&2V)"});
    EXPECT_EQ(ActionTexts(main->helpMenu->actions()),
              (std::vector<std::string>{"操作の概要", "バージョン情報"}));

    // The four child windows, in the order of their creation, the
    // general-items window in front.
    std::vector<std::string> children;
    // Creation order keeps the list fixed, whichever child happens to be active.
    for (QMdiSubWindow* w : main->mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        children.push_back(w->widget()->windowTitle().toStdString());
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(children, (std::vector<std::string>{"保有評点", "プラン入力", "診断用N値", "一般事項"}));
    EXPECT_EQ(main->mdiArea->activeSubWindow()->widget(), main->generalItemsWindow);

    // The other windows: created in this order, hidden, each of its kind.
    std::vector<QWidget*> order;
    // children() lists objects in the order they were added. Keeping only top-level windows drops
    // the MDI frames and plain widgets, which leaves the separate windows in creation order.
    for (QObject* o : main->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow()) order.push_back(w);
    const std::vector<QWidget*> expected = {main->printWindow, main->versionWindow, main->roomNamePicker,
                                            main->overviewWindow, main->inputCheckWindow, main->wallTallyWindow};
    EXPECT_EQ(order, expected);
    const std::vector<std::string> captions = {"   印  刷", "バージョン情報", "室名入力",
                                               "操作の概要", "入力チェック", "詳細表示"};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i]->windowTitle().toStdString(), captions[i]);
        EXPECT_FALSE(expected[i]->isVisible()) << captions[i];
    }
    EXPECT_TRUE(main->versionWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(main->inputCheckWindow->windowFlags() & Qt::WindowStaysOnTopHint);
    // A dialog border: a close box, no minimise or maximise box.
    const Qt::WindowFlags checkFlags = main->inputCheckWindow->windowFlags();
    EXPECT_TRUE(checkFlags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(checkFlags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(checkFlags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(main->wallTallyWindow->windowType(), Qt::Tool);
    EXPECT_EQ(main->roomNamePicker->windowType(), Qt::Dialog);
    EXPECT_EQ(main->overviewWindow->windowType(), Qt::Window);
    Screenshot(main.get(), "main_window");
    // Each menu is popped up so that it can be grabbed, then hidden again so that no popup stays
    // open for later checks.
    for (QMenu* menu : {main->fileMenu, main->helpMenu}) {
        menu->popup(main->mapToGlobal(QPoint(0, 20)));
        Screenshot(menu, menu == main->fileMenu ? "menu_file" : "menu_help");
        menu->hide();
    }
}

TEST_F(MainWindowTest, OpenChangeOverwriteSaveAndSaveAs) {
    const std::string path = PathOf("邸7.zm2");
    ASSERT_NO_FATAL_FAILURE(SaveNewProject(path, "旧邸"));
    // Set first so the open can be seen clearing it.
    project->NValueReady = true;
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_EQ(Caption(), " Zumorin -" + path);
    EXPECT_EQ(project->ItemControls.Edit(2), "旧邸");
    EXPECT_EQ(main->generalItemsWindow->Edit(2)->text().toStdString(), "旧邸");
    EXPECT_FALSE(project->NValueReady);
    EXPECT_TRUE(main->scoreWindow->parentWidget()->isMinimized());
    EXPECT_TRUE(main->planWindow->parentWidget()->isMinimized());
    EXPECT_TRUE(main->generalItemsWindow->parentWidget()->isMaximized());

    // After setText the last character is typed with keys, and the project is then checked against
    // the full typed text.
    main->generalItemsWindow->Edit(2)->setText("新邸");
    QTest::keyClick(main->generalItemsWindow->Edit(2), Qt::Key_End);
    QTest::keyClicks(main->generalItemsWindow->Edit(2), "!");
    EXPECT_EQ(project->ItemControls.Edit(2), "新邸!");
    // A project that already has a file name saves without a dialog: no proposal, no message, and
    // the caption is unchanged.
    main->saveAction->trigger();
    EXPECT_TRUE(dialogs.proposals.empty());
    EXPECT_EQ(Caption(), " Zumorin -" + path);
    EXPECT_TRUE(messages.shown.empty());
    {
        auto reopened = std::make_unique<Project>();
        ASSERT_EQ(OpenProjectFile(*reopened, path, ResetGeneralItemsForm), "");
        EXPECT_EQ(reopened->ItemControls.Edit(2), "新邸!");
    }

    const std::string other = PathOf("other.zm2");
    dialogs.answers = {other};
    main->saveAsAction->trigger();
    // Save As proposes the plan name, with the extension, in the folder of the file in hand.
    EXPECT_EQ(dialogs.proposals, std::vector<std::string>{PathOf("新邸!.zm2")});
    EXPECT_EQ(Caption(), " Zumorinv2.0 -" + other);
    EXPECT_EQ(project->ProjectFileName, other);
    EXPECT_TRUE(fs::exists(other));
}

// 名前を付けて保存 starts in the folder of the project in hand, on the plan
// name; a project never saved starts in the working folder.
TEST_F(MainWindowTest, SaveAsStartsInTheFolderOfTheOpenProject) {
    // Traced: after opening 案件/a.zm2 the proposal is 案件/山田邸.zm2. After saving to 案件/控え/b.zm2 the
    // next proposal moves to 控え. After 新規 with plan name 鈴木邸! it is the working folder.
    fs::create_directories(dir / "案件" / "控え");
    const std::string path = PathOf("案件/a.zm2");
    ASSERT_NO_FATAL_FAILURE(SaveNewProject(path, "山田邸"));
    dialogs.answers = {path};
    main->openAction->trigger();
    const std::string copy = PathOf("案件/控え/b.zm2");
    dialogs.answers = {copy};
    main->saveAsAction->trigger();
    // A nullopt answer cancels the dialog, but the proposal is still recorded, which is why three
    // proposals appear.
    dialogs.answers = {std::nullopt};
    main->saveAsAction->trigger();
    main->newAction->trigger();
    main->generalItemsWindow->Edit(2)->setText("鈴木邸");
    QTest::keyClicks(main->generalItemsWindow->Edit(2), "!");
    dialogs.answers = {std::nullopt};
    main->saveAsAction->trigger();
    EXPECT_EQ(dialogs.proposals,
              (std::vector<std::string>{PathOf("案件/山田邸.zm2"), PathOf("案件/控え/山田邸.zm2"),
                                        (fs::current_path() / "鈴木邸!.zm2").string()}));
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, TheTitleBarShowsTheCaptionOfTheMomentAndTheChildInFront) {
    auto title = [this] { return main->windowTitle().toStdString(); };
    // While a child is maximised, the title is the caption followed by the child's title in
    // brackets.
    EXPECT_EQ(title(), " Zumorinv2.0 -  .zm2 - [一般事項]");
    const std::string path = PathOf("a.zm2");
    ASSERT_NO_FATAL_FAILURE(SaveNewProject(path));
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_EQ(title(), " Zumorin -" + path + " - [一般事項]");
    main->planInputAction->trigger();
    EXPECT_EQ(title(), " Zumorin -" + path + " - [プラン入力]");
    // The input-check command brings the score window, 保有評点, to the front.
    main->inputCheckAction->trigger();
    EXPECT_EQ(title(), " Zumorin -" + path + " - [保有評点]");
    main->generalItemsAction->trigger();
    EXPECT_EQ(title(), " Zumorin -" + path + " - [一般事項]");
    main->newAction->trigger();
    EXPECT_EQ(title(), " Zumorinv2.0 -  .zm2 - [一般事項]");
    // No child maximised: the caption alone.
    for (QMdiSubWindow* w : main->mdiArea->subWindowList()) w->showNormal();
    EXPECT_EQ(title(), " Zumorinv2.0 -  .zm2");
}

// New and Open start the plan editor afresh: no drag, no middle clicks, no
// sheet, 100 % with its zoom button down; a refused open leaves it as it was.
TEST_F(MainWindowTest, NewAndOpenStartThePlanEditorAfresh) {
    const std::string path = PathOf("a.zm2");
    ASSERT_NO_FATAL_FAILURE(SaveNewProject(path));
    PlanWindow& plan = *main->planWindow;
    PlanEditorState& editor = plan.Editor().state;
    // Puts the editor in a used state: zoom 200, a sheet chosen, a drag under way and middle
    // clicks counted.
    const auto inUse = [&] {
        main->planInputAction->trigger();
        plan.zoom200Button->click();
        editor.CurrentSheet = PlanSheet::Framing1F;
        editor.Dragging = true;
        editor.MiddleClickCount = 3;
    };
    for (bool viaOpen : {false, true}) {
        inUse();
        if (viaOpen) {
            // Opening a file that does not exist fails, and the editor must keep every part of its
            // used state.
            dialogs.answers = {PathOf("missing.zm2")};
            main->openAction->trigger();
            EXPECT_EQ(editor.PlanScale, 200);
            EXPECT_TRUE(plan.zoom200Button->isChecked());
            EXPECT_TRUE(editor.Dragging);
            dialogs.answers = {path};
            main->openAction->trigger();
        } else {
            main->newAction->trigger();
        }
        EXPECT_FALSE(editor.Dragging) << viaOpen;
        EXPECT_EQ(editor.MiddleClickCount, 0) << viaOpen;
        EXPECT_EQ(editor.CurrentSheet, PlanSheet::None) << viaOpen;
        EXPECT_EQ(editor.PlanScale, 100) << viaOpen;
        EXPECT_TRUE(plan.zoom100Button->isChecked()) << viaOpen;
        EXPECT_FALSE(plan.zoom200Button->isChecked()) << viaOpen;
    }
}

TEST_F(MainWindowTest, OpenCancelledStillArrangesTheWindows) {
    main->overviewWindow->show();
    // No answer is scripted, so the open dialog is cancelled; the overview is still hidden and the
    // children are still arranged.
    main->openAction->trigger();
    EXPECT_EQ(Caption(), " Zumorinv2.0 -  .zm2");
    EXPECT_FALSE(main->overviewWindow->isVisible());
    EXPECT_TRUE(main->generalItemsWindow->parentWidget()->isMaximized());
    EXPECT_TRUE(main->scoreWindow->parentWidget()->isMinimized());
}

TEST_F(MainWindowTest, ARefusedOpenShowsItsMessageAndKeepsTheProject) {
    const std::string path = PathOf("bad.zm2");
    // A file of the single line "0" is refused; one message is shown, and the caption and the plan
    // name in hand stay.
    WriteProjectTextLines(path, {"0"});
    project->ItemControls.Edit(2) = "今の邸";
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Caption(), " Zumorinv2.0 -  .zm2");
    EXPECT_EQ(project->ItemControls.Edit(2), "今の邸");
}

// score_two_storey.zm2 with its 1F Y gable wall (X10, Y0..Y3) begun on the
// margin row below Y0, as the plan editor stores one: y 0 in place of 1296.
// The open leaves it out and names it once; closing asks to save, as the file
// still holds it, until a save has written the project without it.
struct MainWindowGableLeftOutTest : MainWindowTest {
    std::string path;
    // The close question asked while the file still holds the wall that was left out.
    const std::string question = "開いたときに除いた妻壁がファイルに残っています。\n上書き保存しますか？";

    void SetUp() override {
        MainWindowTest::SetUp();
        path = PathOf("margin.zm2");
        OpenTheFile();
    }
    void OpenTheFile() {
        auto lines = ReadProjectTextLines(std::string(ZM_TEST_DATA_DIR) + "/score_two_storey.zm2");
        // at() takes a zero-based index, hence the minus one, and throws if the fixture is
        // shorter. The open message names that same one-based row.
        lines.at(23579 - 1) = "0";
        WriteProjectTextLines(path, lines);
        dialogs.answers = {path};
        main->openAction->trigger();
    }
    // Returns the messages shown so far and clears them, so each check sees only what came after
    // the previous call.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts = messages.Texts();
        messages.shown.clear();
        return texts;
    }
    // Counts the walls on disk, both kept and left out at open. A file still holding the wall
    // gives 1 either way; a file saved without it gives 0.
    int GableWallsOnDisk() const {
        auto onDisk = std::make_unique<Project>();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(OpenProjectFile(*onDisk, path, ResetGeneralItemsForm), "");
        return onDisk->GableWallLists[SD_1F_Y].Count + int(onDisk->LeftOutAtOpen.size());
    }
};

TEST_F(MainWindowGableLeftOutTest, OpenNamesTheWallAndClosingAsksToSaveTillASave) {
    EXPECT_EQ(Shown(), std::vector<std::string>{"ファイル " + path + " から妻壁を1つ除きました。\n23579行目："
                                                "1階Y方向の妻壁（1番目）のY座標 0 がグリッドの範囲（36～1260）の外です"});
    EXPECT_EQ(Caption(), " Zumorin -" + path);
    // The wall was dropped from the project in memory, though the file still has it.
    EXPECT_EQ(project->GableWallLists[SD_1F_Y].Count, 0);

    // Cancel refuses the close and leaves the window shown.
    messages.answers = {mrCancel};
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(Shown(), std::vector<std::string>{question});

    // Yes saves the project without the wall, then closes.
    messages.answers = {mrYes};
    EXPECT_TRUE(main->close());
    EXPECT_EQ(Shown(), std::vector<std::string>{question});
    EXPECT_EQ(GableWallsOnDisk(), 0);
}

TEST_F(MainWindowGableLeftOutTest, NoClosesAndLeavesTheFile) {
    Shown();
    messages.answers = {mrNo};
    // No closes without writing, so the file keeps its wall.
    EXPECT_TRUE(main->close());
    EXPECT_EQ(Shown(), std::vector<std::string>{question});
    EXPECT_EQ(GableWallsOnDisk(), 1);
}

TEST_F(MainWindowGableLeftOutTest, ASaveOrANewProjectEndsTheQuestion) {
    main->saveAction->trigger();
    // The save asks nothing, so the one message is the open's.
    EXPECT_EQ(Shown().size(), 1u);  // the open's message only
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(GableWallsOnDisk(), 0);

    // The close hid the window; it is shown again and the faulty file reopened to check that 新規
    // also ends the question.
    main->show();
    OpenTheFile();
    main->newAction->trigger();
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(main->close());
    EXPECT_TRUE(messages.shown.empty());
}

// Work typed beside the wall left out: 新規 asks for the work, closing asks
// one question, the wall's, whose はい saves both.
TEST_F(MainWindowGableLeftOutTest, WorkBesideItIsSavedByTheOneQuestion) {
    Shown();
    main->generalItemsAction->trigger();
    QLineEdit* planName = main->generalItemsWindow->Edit(2);
    QTest::keyClick(planName, Qt::Key_End);
    QTest::keyClicks(planName, "abc");
    messages.answers = {mrCancel};
    main->newAction->trigger();
    EXPECT_EQ(Shown(), std::vector<std::string>{"計画名 二階建て採点abc は変更されています。\n上書き保存しますか？"});
    EXPECT_EQ(Caption(), " Zumorin -" + path);

    // Only the wall's question is asked on close, and its Yes writes the typed plan name together
    // with the file without the wall.
    messages.answers = {mrYes};
    EXPECT_TRUE(main->close());
    EXPECT_EQ(Shown(), std::vector<std::string>{question});
    EXPECT_EQ(GableWallsOnDisk(), 0);
    auto onDisk = std::make_unique<Project>();
    ASSERT_EQ(OpenProjectFile(*onDisk, path, ResetGeneralItemsForm), "");
    EXPECT_EQ(onDisk->ItemControls.Edit(2), "二階建て採点abc");
}

// An answer that is neither はい nor キャンセル (the recorder's OK) closes
// without a save, as いいえ does.
TEST_F(MainWindowGableLeftOutTest, AnyOtherAnswerClosesWithoutASave) {
    Shown();
    // mrOk stands for any answer other than Yes or Cancel; it closes like No and writes nothing.
    messages.answers = {mrOk};
    EXPECT_TRUE(main->close());
    EXPECT_EQ(Shown(), std::vector<std::string>{question});
    EXPECT_EQ(GableWallsOnDisk(), 1);
}

TEST_F(MainWindowTest, NewProjectResetsCaptionDataAndResults) {
    // Every part of the state that 新規 must reset is set beforehand, including an open input-check
    // window.
    project->ProjectFileName = "/x/y.zm2";
    project->NValueReady = true;
    project->ItemControls.Edit(2) = "邸";
    main->SetCaption("other");
    Check().show();
    main->newAction->trigger();
    EXPECT_EQ(Caption(), " Zumorinv2.0 -  .zm2");
    EXPECT_EQ(project->ProjectFileName, "");
    EXPECT_FALSE(project->NValueReady);
    EXPECT_EQ(project->ItemControls.Edit(2), "");
    EXPECT_EQ(main->generalItemsWindow->Edit(2)->text().toStdString(), "");
    EXPECT_FALSE(Check().isVisible());
}

TEST_F(MainWindowTest, InputCheckOpensTheWindowAndHidingItEndsTheCycle) {
    main->inputCheckAction->trigger();
    ASSERT_TRUE(Check().isVisible());
    // The command marks the check as requested and leaves the damping choice pending.
    EXPECT_TRUE(project->InputCheckRequested);
    EXPECT_EQ(project->Damping, DampingMode::Pending);
    EXPECT_EQ(Lines(Check().checkMemo), std::vector<std::string>{"入力漏れはありません。計算項目を選択！"});
    EXPECT_TRUE(main->scoreWindow->parentWidget()->isMaximized());
    Screenshot(&Check(), "input_check");

    // The command again while the window is open checks again, afresh.
    faults = {"計画名の入力がありません"};
    // A choice is ticked first, so the fresh check can be seen unticking it.
    Check().snowNone->click();
    main->inputCheckAction->trigger();
    EXPECT_EQ(completenessChecks, 2);
    // The memo is replaced, not extended: the fault, then the stop line. With a fault, the start
    // button stays disabled.
    EXPECT_EQ(Lines(Check().checkMemo),
              (std::vector<std::string>{"計画名の入力がありません", "評点算定を中止します！"}));
    EXPECT_FALSE(Check().snowNone->isChecked());
    EXPECT_FALSE(Check().startButton->isEnabled());
    EXPECT_TRUE(project->InputErrorFlag);

    // Opening the file menu ends the cycle: the window is hidden, both flags are cleared, and the
    // memo is left empty.
    main->FileMenuOpening();
    EXPECT_FALSE(Check().isVisible());
    EXPECT_FALSE(project->InputCheckRequested);
    EXPECT_FALSE(project->InputErrorFlag);
    EXPECT_TRUE(Lines(Check().checkMemo) == std::vector<std::string>{""});
}

TEST_F(MainWindowTest, TheCommandsBringAnOpenInputCheckWindowToTheFront) {
    main->inputCheckAction->trigger();
    ASSERT_TRUE(Check().isVisible());
    for (QAction* command : {main->inputCheckAction, main->dampingAction}) {
        // Set on each pass, so the damping command gets past the message it shows before any
        // check.
        project->Damping = DampingMode::Without;  // as after a calculation: the damping command is taken
        // The main window is made active first, so only the command can be what brings the check
        // window to the front; processEvents lets that activation take place.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        command->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &Check()) << command->text().toStdString();
    }
}

TEST_F(MainWindowTest, DampingCommandBeforeAnyCheckOnlyShowsItsMessage) {
    main->dampingAction->trigger();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{" 入力チェックしてから制震補強計算を行います！"});
    EXPECT_FALSE(Check().isVisible());
    EXPECT_FALSE(project->InputCheckRequested);
}

TEST_F(MainWindowTest, DampingCommandAfterACalculationOffersTheDampedScore) {
    // With damping already known to be absent, the damping command opens the check offering only
    // the damped score.
    project->Damping = DampingMode::Without;
    // One device, so the device check finds the input sufficient.
    auto& dampers = project->DamperLists[SD_1F_X];
    dampers.Count = 1;
    dampers[1] = {72, 1260, 108, 1260, 1, 0, 0};
    main->dampingAction->trigger();
    ASSERT_TRUE(Check().isVisible());
    EXPECT_TRUE(project->InputCheckRequested);
    EXPECT_TRUE(Check().dampingEffect->isEnabled());
    EXPECT_FALSE(Check().dampingNone->isEnabled());
    EXPECT_FALSE(Check().detailChoice->isEnabled());
}

TEST_F(MainWindowTest, ACalculationBringsItsResultWindowUpAlsoWhenItWasMinimised) {
    main->inputCheckAction->trigger();
    Check().snowNone->click();
    Check().scoreChoice->click();
    Check().dampingNone->click();
    Check().startButton->click();
    ASSERT_FALSE(Check().isVisible());
    main->generalItemsAction->trigger();
    // Going to the general items minimised the score window left by the undamped run.
    ASSERT_TRUE(main->scoreWindow->parentWidget()->isMinimized());

    auto& dampers = project->DamperLists[SD_1F_X];  // enough for the device check
    dampers.Count = 1;
    dampers[1] = {72, 1260, 108, 1260, 1, 0, 0};
    main->dampingAction->trigger();
    ASSERT_TRUE(Check().isVisible());
    Check().snowNone->click();
    Check().scoreChoice->click();
    Check().dampingEffect->click();
    Check().startButton->click();
    EXPECT_FALSE(Check().isVisible());
    // The damped run restores the minimised score window, makes it current and titles it for the
    // damped case.
    EXPECT_FALSE(main->scoreWindow->parentWidget()->isMinimized());
    EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), main->scoreWindow);
    EXPECT_EQ(main->windowTitle().toStdString(), " Zumorinv2.0 -  .zm2 - [評点算定（雪なし・制震あり）]");
}

TEST_F(MainWindowTest, OverviewAndVersionWindowsHideEachOther) {
    main->overviewAction->trigger();
    ASSERT_TRUE(main->overviewWindow->isVisible());
    // Hidden by hand, the overview comes back on the next command, and its text is then read.
    main->overviewWindow->hide();
    main->overviewAction->trigger();
    const auto lines = Lines(main->overviewWindow->overviewText);
    ASSERT_EQ(lines.size(), 114u);
    EXPECT_EQ(lines[1], "操作の概要");
    EXPECT_EQ(lines[7], std::string(90, '-'));
    EXPECT_EQ(lines[12], "　　　　　　　　　　　　　　    開いたファイル名は、画面最上段の青い＜タイトルバー＞に示されます。");
    EXPECT_EQ(lines[109], "        雪荷重=0.03･sqrt(cos(1.5･角度))･0.35･積雪深");
    EXPECT_EQ(lines[113], "　　  ");
    Screenshot(main->overviewWindow, "operation_overview");

    main->versionAction->trigger();
    EXPECT_TRUE(main->versionWindow->isVisible());
    EXPECT_FALSE(main->overviewWindow->isVisible());
    Screenshot(main->versionWindow, "version");
    // Showing either window hides the other, in both directions.
    main->overviewAction->trigger();
    EXPECT_TRUE(main->overviewWindow->isVisible());
    EXPECT_FALSE(main->versionWindow->isVisible());
}

TEST_F(MainWindowTest, WindowCommandsArrangeTheChildWindows) {
    main->planInputAction->trigger();
    EXPECT_TRUE(main->planWindow->parentWidget()->isMaximized());
    EXPECT_TRUE(main->generalItemsWindow->parentWidget()->isMinimized());
    EXPECT_EQ(main->mdiArea->activeSubWindow()->widget(), main->planWindow);
    main->generalItemsAction->trigger();
    EXPECT_TRUE(main->generalItemsWindow->parentWidget()->isMaximized());
    EXPECT_TRUE(main->planWindow->parentWidget()->isMinimized());
}

TEST_F(MainWindowTest, LeavingTheGeneralItemsWindowStoresItsItems) {
    ASSERT_EQ(main->mdiArea->activeSubWindow()->widget(), main->generalItemsWindow);
    // The model keeps 910 while the choice sits in the open window; leaving the window stores 985.
    UserSelectComboItem(*project, 37, 2);  // grid @985
    EXPECT_EQ(project->Items.gridModule, 910);
    main->planInputAction->trigger();
    EXPECT_EQ(project->Items.gridModule, 985);
}

TEST_F(MainWindowTest, LeavingTheGeneralItemsWindowStoresItsItemsOnce) {
    // A zero part weight is reported by the transfer: once per leaving.
    UserSetComboText(*project, 62, "0");
    messages.shown.clear();
    main->planInputAction->trigger();
    EXPECT_EQ(messages.Texts().size(), 1u);
}

TEST_F(MainWindowTest, TheInputCheckBuildsTheRowsWithTheItemsJustEntered) {
    auto& walls = project->WallLists[SD_1F_X];
    walls[1] = {72, 1260, 144, 1260, 1, 1, 0};  // two modules
    walls.Count = 1;
    // The choice is still in the open window; the input check stores it itself before building the
    // wall rows.
    UserSelectComboItem(*project, 37, 2);  // grid @985, still in the general-items window
    main->inputCheckAction->trigger();
    EXPECT_EQ(project->Items.gridModule, 985);
    EXPECT_EQ(project->WallRows_1F_X.Cells(WallRow::WallLength, 1), "1.97");  // 2 x 0.985
}

TEST_F(MainWindowTest, PrintCommandRefreshesTheGeneralItemTextsAsItShows) {
    project->ItemControls.Edit(2) = "印刷邸";
    // The zero-time timer rejects the print window once events are processed; with the print
    // window as context, the call is dropped if that window no longer exists.
    QTimer::singleShot(0, main->printWindow, [this] { main->printWindow->reject(); });
    main->printAction->trigger();
    // Showing the print window copied the plan name into the general-item texts.
    EXPECT_EQ(project->GeneralItemTexts[1], "印刷邸");
    main->printerSetupAction->trigger();
    EXPECT_EQ(dialogs.printerSetups, 1);
}

// On a queue the set-up still holds the plan's PDF file, so that PDF output
// chosen there starts with it; the queue stays the printer.
TEST_F(MainWindowTest, ThePrinterSetUpOnAQueueHoldsThePlansPdfFile) {
    // The printer is process-wide, so it is saved here and restored before the checks run, which
    // keeps other tests on the original.
    const Printer kept = CurrentPrinter();
    CurrentPrinter() = Printer{.toPdf = false, .queue = "office"};
    project->ItemControls.Edit(2) = "印刷邸";
    main->printerSetupAction->trigger();
    const Printer offered = CurrentPrinter();
    CurrentPrinter() = kept;
    EXPECT_EQ(dialogs.printerSetups, 1);
    EXPECT_FALSE(offered.toPdf);
    EXPECT_EQ(offered.queue, "office");
    // With no project file, the offered PDF is the plan name in the working folder.
    EXPECT_EQ(offered.pdfFile, (std::filesystem::current_path() / "印刷邸.pdf").string());
}

// The close action of a child window's system menu (also its close box and
// the platform's close key).
void CloseChild(QWidget* form) {
    // Finds the frame's system-menu action whose shortcut is one of the platform's Close bindings
    // and triggers it, as the close box or the key would.
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    for (QAction* action : frame->systemMenu()->actions())
        if (QKeySequence::keyBindings(QKeySequence::Close).contains(action->shortcut())) action->trigger();
    ASSERT_FALSE(frame->isVisible());
}

TEST_F(MainWindowTest, AClosedChildWindowComesBackWithItsContents) {
    // The frame, the form and a control inside it must all be visible, and the form must be the
    // current child.
    auto expectShown = [this](QWidget* form, QWidget* control, const char* command) {
        SCOPED_TRACE(command);
        EXPECT_TRUE(form->parentWidget()->isVisible());
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), form);
    };
    // The cancelled open has no scripted answer; it must still bring the general items back.
    const std::pair<QAction*, const char*> ippanCommands[] = {{main->generalItemsAction, "一般事項"}, {main->newAction, "新規"},
                                                              {main->openAction, "既存ファイル (cancelled)"}};
    for (const auto& [command, name] : ippanCommands) {
        CloseChild(main->generalItemsWindow);
        command->trigger();
        expectShown(main->generalItemsWindow, main->generalItemsWindow->SkeletonList(), name);
    }
    CloseChild(main->planWindow);
    main->planInputAction->trigger();
    expectShown(main->planWindow, main->planWindow, "プラン入力");
    CloseChild(main->scoreWindow);
    main->inputCheckAction->trigger();
    expectShown(main->scoreWindow, main->scoreWindow, "入力チェック");
    CloseChild(main->nValueWindow);
    // The N値 run brings back the closed N値 window.
    Check().snowNone->click();
    Check().nValueChoice->click();
    Check().dampingNone->click();
    Check().startButton->click();
    expectShown(main->nValueWindow, main->nValueWindow->pages, "診断用N値");
    // A child minimised after its close comes back with its contents when
    // the user restores it.
    CloseChild(main->scoreWindow);
    main->generalItemsAction->trigger();
    auto* fesFrame = qobject_cast<QMdiSubWindow*>(main->scoreWindow->parentWidget());
    EXPECT_TRUE(fesFrame->isMinimized());
    fesFrame->showNormal();
    EXPECT_TRUE(main->scoreWindow->isVisible());
}

// Types into the edit line of a general-items box as the user does.
void TypeInto(QComboBox* box, const char* text) {
    // Selects everything first, so the typed text replaces the box's text instead of adding to it.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QString::fromUtf8(text));
}

TEST_F(MainWindowTest, AnItemThatDoesNotReadStopsTheInputCheckAtTheItem) {
    // The real completeness check replaces the fake here, so the wall mismatch is actually found.
    steps.OverrideCheck(CheckKind::InputCompleteness, CheckInputCompleteness);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    auto& walls = project->WallLists[SD_2F_X];  // a second-storey wall without columns
    walls[1] = {72, 1260, 144, 1260, 1, 1, 0};
    walls.Count = 1;
    GeneralItemsWindow& ippan = *main->generalItemsWindow;
    // The 現況 tick and 平屋 are stored by leaving the window, which gives one storey.
    ippan.CheckBox(1)->click();
    ippan.ComboBox(1)->setCurrentIndex(0);  // 平屋
    emit ippan.ComboBox(1)->activated(0);
    main->planInputAction->trigger();
    ASSERT_EQ(project->StoreyCount, 1);

    // One visit: a ticked height that is no number, and two storeys.
    main->generalItemsAction->trigger();
    ippan.CheckBox(73)->click();
    TypeInto(ippan.ComboBox(38), "abc");
    // The switch to two storeys sits in the window beside the bad height, so the stopped check
    // must not store it.
    ippan.ComboBox(1)->setCurrentIndex(1);  // 2階建
    emit ippan.ComboBox(1)->activated(1);
    messages.shown.clear();
    main->inputCheckAction->trigger();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"最高の高さ（現況）の「abc」は数値ではありません"});
    EXPECT_FALSE(Check().isVisible());
    EXPECT_FALSE(project->InputCheckRequested);
    // Nothing was stored: the storey count is still 1, and the focus went to the faulty box on its
    // page.
    EXPECT_EQ(project->StoreyCount, 1);
    EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), &ippan);
    EXPECT_EQ(ippan.Pages()->currentIndex(), GeneralItemsWindow::HeightPage);
    EXPECT_TRUE(ippan.ComboBox(38)->hasFocus());
    Screenshot(main.get(), "general_items_fault");

    // Saving asks the same and writes nothing.
    for (QAction* save : {main->saveAction, main->saveAsAction}) {
        messages.shown.clear();
        project->ItemControls.Edit(2) = "邸";
        dialogs.answers = {PathOf("x.zm2")};
        save->trigger();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"最高の高さ（現況）の「abc」は数値ではありません"});
        EXPECT_TRUE(dialogs.proposals.empty());
        EXPECT_FALSE(fs::exists(PathOf("x.zm2")));
    }
    // So do the damping and print commands, also when another child is in front.
    main->planInputAction->trigger();  // leaving reports once more
    for (QAction* command : {main->dampingAction, main->printAction}) {
        messages.shown.clear();
        project->Damping = DampingMode::Without;
        command->trigger();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"最高の高さ（現況）の「abc」は数値ではありません"});
        EXPECT_FALSE(Check().isVisible());
        EXPECT_FALSE(main->printWindow->isVisible());
        EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), &ippan);
    }

    // Mended, the check runs on the items the window shows.
    project->Damping = DampingMode::Pending;
    TypeInto(ippan.ComboBox(38), "7.0");
    messages.shown.clear();
    main->inputCheckAction->trigger();
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_TRUE(Check().isVisible());
    EXPECT_EQ(project->StoreyCount, 2);
    // Once mended, both the height and the two storeys are stored, and the memo reports the
    // second-storey mismatch and ends with the stop line.
    EXPECT_EQ(project->Items.presentHeights.max, 7.0L);
    const auto lines = Lines(Check().checkMemo);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2階　Y0.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！"),
              lines.end());
    EXPECT_EQ(lines.back(), "評点算定を中止します！");
}

TEST_F(MainWindowTest, AUserElementCellThatDoesNotReadIsShownAtItsCell) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    GeneralItemsWindow& ippan = *main->generalItemsWindow;
    QAbstractItemModel& cells = *ippan.UserElementGrid()->model();
    // An invalid number written straight into the model, at row 4, column 2, of the user-element
    // grid.
    ASSERT_TRUE(cells.setData(cells.index(4, 2), "2..1", Qt::EditRole));  // U-4 at 1/120
    main->planInputAction->trigger();
    messages.shown.clear();
    main->inputCheckAction->trigger();
    // The message names the cell; the check switches to the grid's page and puts the focus on that
    // cell.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"U-4（1/120）の「2..1」は数値ではありません"});
    EXPECT_FALSE(Check().isVisible());
    EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), &ippan);
    EXPECT_EQ(ippan.Pages()->currentIndex(), GeneralItemsWindow::UserElementPage);
    EXPECT_TRUE(ippan.UserElementGrid()->hasFocus());
    EXPECT_EQ(ippan.UserElementGrid()->currentIndex().row(), 4);
    EXPECT_EQ(ippan.UserElementGrid()->currentIndex().column(), 2);
}

// Saved, a planning count of letters would reopen as a present-state diagnosis.
TEST_F(MainWindowTest, APlanningCountThatIsNoCountStopsSaveAndPrintAtItsEdit) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    GeneralItemsWindow& ippan = *main->generalItemsWindow;
    main->generalItemsAction->trigger();
    ippan.Edit(1)->selectAll();
    // Letters in the planning count; leaving the window reports them once.
    QTest::keyClicks(ippan.Edit(1), "abc");
    main->planInputAction->trigger();  // leaving reports it
    // Save As and print both stop with the message, switch to the page holding the edit and focus
    // it; no file is written and the print window stays closed.
    for (QAction* command : {main->saveAsAction, main->printAction}) {
        messages.shown.clear();
        dialogs.answers = {PathOf("x.zm2")};
        command->trigger();
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"計画回数の「abc」は0以上の整数ではありません"});
        EXPECT_FALSE(fs::exists(PathOf("x.zm2")));
        EXPECT_FALSE(main->printWindow->isVisible());
        EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), &ippan);
        EXPECT_TRUE(ippan.Pages()->currentWidget()->isAncestorOf(ippan.Edit(1)));
        EXPECT_TRUE(ippan.Edit(1)->hasFocus());
    }
}

TEST_F(MainWindowTest, ZeroWeightIsReportedOncePerInputCheck) {
    UserSetComboText(*project, 62, "0");
    messages.shown.clear();
    main->inputCheckAction->trigger();
    // The zero weight is reported once, yet the check window still opens.
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"1階の外壁部位自重の入力がありません"});
    EXPECT_TRUE(Check().isVisible());
}

TEST_F(MainWindowTest, NewAndOpenGiveTheResultWindowsTheirFirstCaptions) {
    const std::string path = PathOf("a.zm2");
    ASSERT_NO_FATAL_FAILURE(SaveNewProject(path));
    auto calculate = [this](QRadioButton* kind) {
        main->inputCheckAction->trigger();
        Check().snowNone->click();
        kind->click();
        Check().dampingNone->click();
        Check().startButton->click();
    };
    auto captions = [this] {
        return std::vector<std::string>{main->scoreWindow->windowTitle().toStdString(),
                                        main->wallTallyWindow->windowTitle().toStdString(),
                                        main->nValueWindow->windowTitle().toStdString()};
    };
    // The captions the three result windows start with, which New and Open must bring back.
    const std::vector<std::string> first = {"保有評点", "詳細表示", "診断用N値"};
    ASSERT_EQ(captions(), first);
    // Each run names the score window and the window it brings up.
    const struct {
        // A member pointer picks the run's radio button; `window` indexes captions() for the
        // window that run renames.
        QRadioButton* InputCheckWindow::*kind;
        int window;
    } runs[] = {{&InputCheckWindow::scoreChoice, 0}, {&InputCheckWindow::detailChoice, 1},
                {&InputCheckWindow::nValueChoice, 2}};
    for (QAction* command : {main->newAction, main->openAction})
        for (const auto& run : runs) {
            // Every run renames the score window and its own window before New or Open is checked
            // for restoring all three captions.
            calculate(Check().*run.kind);
            ASSERT_NE(captions()[0], first[0]);
            ASSERT_NE(captions()[run.window], first[run.window]);
            dialogs.answers = {path};
            command->trigger();
            EXPECT_EQ(captions(), first) << command->text().toStdString() << " " << run.window;
        }
}

TEST_F(MainWindowTest, ControlTabTurnsThePagesOfTheGeneralItemsAndControlF6TheChildWindows) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    GeneralItemsWindow& ippan = *main->generalItemsWindow;
    ippan.Pages()->setCurrentIndex(GeneralItemsWindow::GeneralPage);
    ippan.Edit(2)->setFocus();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    const Step steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, GeneralItemsWindow::HeightPage},
        {Qt::Key_PageDown, Qt::ControlModifier, GeneralItemsWindow::PolicyPage},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, GeneralItemsWindow::HeightPage},
        {Qt::Key_PageUp, Qt::ControlModifier, GeneralItemsWindow::GeneralPage},
        {Qt::Key_PageUp, Qt::ControlModifier, GeneralItemsWindow::SkeletonPage},  // round the end, past the hidden page
        {Qt::Key_Tab, Qt::ControlModifier, GeneralItemsWindow::GeneralPage},
    };
    for (const Step& step : steps) {
        // Keys go to whatever holds the focus, as a user's keys do.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(ippan.Pages()->currentIndex(), step.page);
        // The focus goes along, so the next key turns the page again.
        ASSERT_TRUE(ippan.Pages()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }
    EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), &ippan);
    // Also from the controls that take Tab themselves.
    SetEditText(*project, 1, "1");  // a reinforcement plan opens the policy memo
    ippan.RefreshControls();
    // The policy memo and the user-element grid take Tab themselves, yet Ctrl+Tab from them must
    // still move to the next page.
    for (auto [page, control] : {std::pair<int, QWidget*>{GeneralItemsWindow::PolicyPage, ippan.PolicyMemo()},
                                 std::pair<int, QWidget*>{GeneralItemsWindow::UserElementPage, ippan.UserElementGrid()}}) {
        ippan.Pages()->setCurrentIndex(page);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(control, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(ippan.Pages()->currentIndex(), page + 1);
    }

    // Ctrl+F6 moves to another child window and Ctrl+Shift+F6 brings the general items back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_NE(main->mdiArea->currentSubWindow()->widget(), &ippan);
    QTest::keyClick(main.get(), Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(main->mdiArea->currentSubWindow()->widget(), &ippan);
}

}  // namespace
