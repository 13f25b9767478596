// Work not yet saved is never dropped without a question: 新規, 既存ファイル
// and closing the main window first ask whether to save it, はい saving as
// 上書保存 does, いいえ (and any answer but はい and キャンセル) going on
// without a save, キャンセル leaving everything as it was. A project just
// opened, made new, saved or only calculated asks nothing.
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "app/document_commands.h"
#include "generalitems/ui/general_items_window.h"
#include "main_window_fixture.h"
#include "model/general_items_model.h"
#include "model/project_file.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/elements/element_lists.h"
#include "platform/project_text_file.h"

namespace fs = std::filesystem;

namespace {

// Work as the designer does it, through the windows, on score_two_storey.zm2
// (plan name 二階建て採点, 2階屋根 0.70, 計画回数 1 with an empty 補強方針), and whether a
// project holds it.
struct Work {
    // Label that PrintTo prints and that CaseName puts first in each case name.
    const char* name;
    std::function<void(MainWindow&)> make;
    // Checked three times: once before the command, once after it, and, after はい, on a project
    // read back from the file.
    std::function<bool(const Project&)> heldBy;
};

// Lets gtest print a Work parameter by its name.
void PrintTo(const Work& work, std::ostream* os) { *os << work.name; }

// Ctrl+End moves to the end, so the keys are appended. For example, 二階建て採点 followed by "abc" gives
// 二階建て採点abc, which is what PlanName's heldBy expects.
void TypeInto(QWidget* box, const char* keys) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, keys);
}

// Picks the 1F columns-and-walls sheet from the sheet list, takes the wall tool and drags one
// straight wall along y 1242. HoldsTheWall finds that wall by the same y.
void DrawWall(MainWindow& main) {
    main.planInputAction->trigger();
    PlanWindow& plan = *main.planWindow;
    QListWidget* sheets = plan.sheetList;
    QTest::mouseClick(sheets->viewport(), Qt::LeftButton, {},
                      sheets->visualItemRect(sheets->item(SheetListPosition(PlanSheet::ColumnsAndWalls1F))).center());
    QTest::mouseClick(plan.ToolButton(PlanTool::Wall), Qt::LeftButton);
    // Below the house, where no wall lies.
    QTest::mousePress(plan.planCanvas, Qt::LeftButton, {}, {90, 1242});
    QTest::mouseMove(plan.planCanvas, {250, 1242});
    QTest::mouseMove(plan.planCanvas, {396, 1242});
    QTest::mouseRelease(plan.planCanvas, Qt::LeftButton, {}, {396, 1242});
}

bool HoldsThePolicyLine(const Project& p) {
    const auto& memo = p.ItemControls.PolicyMemo;
    // Only a memo line exactly equal to "R1 add" counts.
    return std::find(memo.begin(), memo.end(), "R1 add") != memo.end();
}

bool HoldsTheWall(const Project& p) {
    // Checks only the used slots of the 1F X wall list.
    for (int i : UsedNumbers(p.WallLists[SD_1F_X]))
        if (p.WallLists[SD_1F_X][i].y1 == 1242) return true;
    return false;
}

// Crossed with three commands and four answers, this gives 5 × 3 × 4 = 60 cases in EveryAnswer.
const Work kWork[] = {
    {"PlanName",
     [](MainWindow& m) {
         m.generalItemsAction->trigger();
         // The keys typed into Edit(2) are expected to appear in kPlanNameEdit of the project.
         TypeInto(m.generalItemsWindow->Edit(2), "abc");
     },
     [](const Project& p) { return p.ItemControls.Edit(kPlanNameEdit) == "二階建て採点abc"; }},
    {"PlanNameByInputMethod",
     [](MainWindow& m) {
         m.generalItemsAction->trigger();
         QLineEdit* planName = m.generalItemsWindow->Edit(2);
         planName->setFocus();
         // Puts the cursor at the end without selecting, so the committed string is appended
         // rather than replacing a selection.
         planName->end(false);
         QInputMethodEvent commit;  // Japanese as an input method commits it, not as keys
         commit.setCommitString(QStringLiteral("山田"));
         QApplication::sendEvent(planName, &commit);
     },
     [](const Project& p) { return p.ItemControls.Edit(kPlanNameEdit) == "二階建て採点山田"; }},
    {"ListItem",
     [](MainWindow& m) {
         m.generalItemsAction->trigger();
         QComboBox* roof = m.generalItemsWindow->ComboBox(57);
         roof->setFocus();
         // Moves the box to another item. heldBy only asks that the text is no longer 0.70.
         QTest::keyClick(roof, Qt::Key_Down);
     },
     [](const Project& p) { return p.ItemControls.ComboBox(57).Text() != "0.70"; }},
    {"PlanElement", DrawWall, HoldsTheWall},
    {"PolicyLine",
     [](MainWindow& m) {
         m.generalItemsAction->trigger();
         m.generalItemsWindow->Pages()->setCurrentIndex(GeneralItemsWindow::PolicyPage);
         // The policy page is made current first, so the memo is on screen when it takes the keys.
         TypeInto(m.generalItemsWindow->PolicyMemo(), "R1 add");
     },
     HoldsThePolicyLine},
};

enum class Command { New, Open, Close };
const char* NameOf(Command c) { return c == Command::New ? "New" : c == Command::Open ? "Open" : "Close"; }

struct AnswerCase {
    const char* name;
    // Message-box result code queued in messages.answers for the save question.
    int answer;
};
// The recording's default answer (OK) counts as いいえ.
const AnswerCase kAnswers[] = {{"Yes", mrYes}, {"No", mrNo}, {"Cancel", mrCancel}, {"Ok", mrOk}};

constexpr const char* kFixture = "score_two_storey.zm2";

// A main window on a copy of a fixture (a save never reaches tests/data).
struct SaveQuestionTest : MainWindowFixture {
    fs::path dir;
    std::string path, other;
    std::vector<std::string> original;

    void SetUp() override {
        MainWindowFixture::SetUp();
        // The folder name holds the process id and the test name, so parallel runs and different
        // tests never share files. remove_all clears anything left from an earlier run.
        dir = fs::temp_directory_path() / ("zm_ask_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "邸.zm2").string();
        other = (dir / "other.zm2").string();
        // The project under test is the copy 邸.zm2. other.zm2 is what Give(Command::Open) opens in
        // its place.
        fs::copy_file(std::string(ZM_TEST_DATA_DIR) + "/" + kFixture, path);
        fs::copy_file(std::string(ZM_TEST_DATA_DIR) + "/score_one_storey.zm2", other);
        // 計画回数 1, which opens 補強方針 for lines.
        std::vector<std::string> lines = ReadProjectTextLines(path);
        lines.at(0) = "1";
        WriteProjectTextLines(path, lines);
        // Read after the rewrite, so "file unchanged" checks compare against the 計画回数 1 text.
        original = ReadProjectTextLines(path);
        // The open dialog is answered with the copy's path.
        dialogs.answers = {path};
        main->openAction->trigger();
        ASSERT_EQ(project->ProjectFileName, path);
        // Drops whatever messages the opening showed, so Questions and shown.size() see only the
        // test's own.
        messages.shown.clear();
    }
    void TearDown() override {
        // The main window is destroyed before its folder is removed.
        main.reset();
        fs::remove_all(dir);
    }

    // Runs the command; false when it stopped (closing: the window stays).
    bool Give(Command command) {
        switch (command) {
            case Command::New:
                main->newAction->trigger();
                // New counts as done only when it leaves an unnamed project with nothing to save.
                return project->ProjectFileName.empty() && !HoldsUnsavedWork(*project);
            case Command::Open:
                // The answer is queued before triggering. When the command stops at the question,
                // the answer stays unused in the queue.
                dialogs.answers.push_back(other);
                main->openAction->trigger();
                return project->ProjectFileName == other;
            case Command::Close:
                // close() returns false when the window refuses to close.
                return main->close();
        }
        // Reached only for a value outside the three enumerators.
        return false;
    }
    std::vector<std::string> Questions() const {
        std::vector<std::string> asked;
        for (const std::string& text : messages.Texts())
            if (text.find("保存しますか") != std::string::npos) asked.push_back(text);
        return asked;
    }
    std::unique_ptr<Project> OnDisk(const std::string& file) const {
        auto p = std::make_unique<Project>();
        // Reads the file into a fresh Project and expects an empty error text.
        EXPECT_EQ(OpenProjectFile(*p, file, ResetGeneralItemsForm), "");
        return p;
    }
    // What the windows show of the project and its work.
    struct Shown {
        std::string title, planName, roof, policy;
        QMdiSubWindow* front;
        int walls;
        // Compares every field member by member, including the front subwindow pointer.
        bool operator==(const Shown&) const = default;
    };
    Shown Now() const {
        GeneralItemsWindow& items = *main->generalItemsWindow;
        return {main->windowTitle().toStdString(),       items.Edit(2)->text().toStdString(),
                items.ComboBox(57)->currentText().toStdString(), items.PolicyMemo()->toPlainText().toStdString(),
                main->mdiArea->currentSubWindow(),        project->WallLists[SD_1F_X].Count};
    }
};

struct EveryAnswer : SaveQuestionTest,
                     ::testing::WithParamInterface<std::tuple<Work, Command, AnswerCase>> {};

TEST_P(EveryAnswer, IsTakenAsItSays) {
    const auto& [work, command, answer] = GetParam();
    work.make(*main);
    ASSERT_TRUE(work.heldBy(*project)) << "the work was not done";
    // Built from the plan name after the work. For PlanName this is 計画名 二階建て採点abc は変更されています。
    // followed by 上書き保存しますか？
    const std::string question =
        "計画名 " + project->ItemControls.Edit(kPlanNameEdit) + " は変更されています。\n上書き保存しますか？";
    const Shown before = Now();

    // One answer only, so a second question would find none queued.
    messages.answers = {answer.answer};
    const bool wentOn = Give(command);
    EXPECT_EQ(Questions(), std::vector<std::string>{question});
    EXPECT_EQ(messages.shown.size(), 1u) << "no message but the question";
    if (answer.answer == mrCancel) {
        EXPECT_FALSE(wentOn);
        EXPECT_TRUE(work.heldBy(*project));
        EXPECT_EQ(project->ProjectFileName, path);
        EXPECT_TRUE(Now() == before) << "the windows changed";
        // Open's queued other.zm2 stays unused, leaving 1. New and Close queue nothing, leaving 0.
        EXPECT_EQ(dialogs.answers.size(), command == Command::Open ? 1u : 0u) << "a file dialog came";
        EXPECT_TRUE(main->isVisible());
    } else {
        EXPECT_TRUE(wentOn);
        // After a close the project still holds the work, so only New and Open must have dropped
        // it.
        EXPECT_FALSE(work.heldBy(*project) && command != Command::Close);
    }
    if (answer.answer == mrYes) {
        EXPECT_TRUE(work.heldBy(*OnDisk(path)));
    } else {
        // Every answer but はい leaves the file byte-for-byte as SetUp wrote it.
        EXPECT_EQ(ReadProjectTextLines(path), original);
    }
}

std::string CaseName(const ::testing::TestParamInfo<EveryAnswer::ParamType>& info) {
    // For example, "PlanName_Open_Cancel".
    return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param)) + "_" +
           std::get<2>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(WorkThenCommand, EveryAnswer,
                         ::testing::Combine(::testing::ValuesIn(kWork),
                                            ::testing::Values(Command::New, Command::Open, Command::Close),
                                            ::testing::ValuesIn(kAnswers)),
                         CaseName);

// Opening, a new project, a save and a calculation leave nothing to save.
TEST_F(SaveQuestionTest, NothingIsAskedAfterAnOpenANewProjectASaveOrARun) {
    // A freshly opened project asks nothing. The next open returns to the copy.
    EXPECT_TRUE(Give(Command::Open));
    dialogs.answers = {path};
    main->openAction->trigger();
    EXPECT_TRUE(Give(Command::New));
    // The fixture as it is, which calculates.
    const std::string plain = (dir / "plain.zm2").string();
    fs::copy_file(std::string(ZM_TEST_DATA_DIR) + "/" + kFixture, plain);
    dialogs.answers = {plain};
    main->openAction->trigger();

    // The run follows the open with no work in between, so the New after it must not ask.
    ASSERT_NO_FATAL_FAILURE(Calculate(main->inputCheckAction, SnowScoreUndamped));
    main->generalItemsAction->trigger();
    EXPECT_TRUE(Give(Command::New));
    EXPECT_EQ(Questions(), std::vector<std::string>{});

    dialogs.answers = {plain};
    main->openAction->trigger();
    kWork[0].make(*main);
    // The save writes the plan-name work to plain.zm2. The run after it must not make the close
    // ask.
    main->saveAction->trigger();
    ASSERT_NO_FATAL_FAILURE(Calculate(main->inputCheckAction, SnowScoreUndamped));
    EXPECT_TRUE(Give(Command::Close));
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    EXPECT_TRUE(kWork[0].heldBy(*OnDisk(plain)));

    // Work after the run is asked for.
    main->show();
    kWork[1].make(*main);
    messages.answers = {mrCancel};
    // With キャンセル queued, the close stops and the question is counted once.
    EXPECT_FALSE(Give(Command::Close));
    EXPECT_EQ(Questions().size(), 1u);
}

// Typing taken back leaves nothing to save.
TEST_F(SaveQuestionTest, TypingTakenBackLeavesNothingToSave) {
    kWork[0].make(*main);
    // Three Backspaces remove exactly the "abc" that kWork[0] appended, so the name is back to
    // 二階建て採点.
    for (int i = 0; i < 3; ++i) QTest::keyClick(main->generalItemsWindow->Edit(2), Qt::Key_Backspace);
    EXPECT_TRUE(Give(Command::Close));
    EXPECT_EQ(Questions(), std::vector<std::string>{});
    // Taken back but one character: work to save.
    main->show();
    kWork[0].make(*main);
    // One Backspace leaves 二階建て採点ab. The expected question below carries that name.
    QTest::keyClick(main->generalItemsWindow->Edit(2), Qt::Key_Backspace);
    messages.answers = {mrCancel};
    EXPECT_FALSE(Give(Command::Close));
    EXPECT_EQ(Questions(), std::vector<std::string>{"計画名 二階建て採点ab は変更されています。\n上書き保存しますか？"});
}

// はい where the save writes nothing keeps the project, its windows and the
// work; where it writes, the command goes on with the work in its file.
struct SaveAnswered {
    const char* name;
    // An empty name gives the 計画名が未入力の計画 question. In NoPlanName, the message shown after it
    // expects the save to stop.
    const char* planName;  // typed into a new project; "" leaves it empty
    // nullopt answers the save dialog with a cancel. Each path is queued after the star is
    // replaced.
    std::vector<std::optional<std::string>> saveDialog;  // "*" stands for the test's folder
    const char* message;   // shown after the question; "" for none
    // Whether the command is expected to go on.
    bool saved;
};

void PrintTo(const SaveAnswered& c, std::ostream* os) { *os << c.name; }

// Each entry runs with New, Open and Close: 12 cases.
const SaveAnswered kSaves[] = {
    {"NoPlanName", "", {}, "依頼人名が未入力です！（保存をキャンセルします）", false},
    {"DialogCancelled", "new", {std::nullopt}, "", false},
    {"FolderMissing", "new", {"*/missing/new.zm2"}, "ファイル */missing/new.zm2 に保存できません。", false},
    {"Written", "new", {"*/new.zm2"}, "", true},
};

struct SaveOnYes : SaveQuestionTest, ::testing::WithParamInterface<std::tuple<SaveAnswered, Command>> {
    std::string InDir(std::string text) const {
        // Replaces only the first '*' with the test's folder.
        if (const auto star = text.find('*'); star != std::string::npos) text.replace(star, 1, dir.string());
        return text;
    }
};

TEST_P(SaveOnYes, GoesOnOnlyWhenWritten) {
    const auto& [c, command] = GetParam();
    // The new project has no file name, so はい asks 名前を付けて保存 instead of 上書き保存.
    main->newAction->trigger();
    main->generalItemsAction->trigger();
    TypeInto(main->generalItemsWindow->Edit(2), c.planName);
    // 計画回数 1 is typed before the memo, as SetUp does for the fixture.
    TypeInto(main->generalItemsWindow->Edit(kPlanningCountEdit), "1");
    TypeInto(main->generalItemsWindow->PolicyMemo(), "R1 add");
    const Shown before = Now();
    // Each dialog answer has its star replaced. A nullopt passes through unchanged.
    for (const auto& answer : c.saveDialog) dialogs.answers.push_back(answer ? std::optional(InDir(*answer)) : answer);
    messages.answers = {mrYes};

    const bool wentOn = Give(command);
    const std::vector<std::string> texts = messages.Texts();
    // At least the question must have been shown before its text is compared.
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], (*c.planName ? "計画名 new " : std::string("計画名が未入力の計画")) +
                            "は変更されています。\n名前を付けて保存しますか？");
    // Exactly one message after the question when one is expected, none otherwise.
    EXPECT_EQ(texts.size(), *c.message ? 2u : 1u);
    if (*c.message) {
        // Only the start is compared, so text after the expected message does not matter.
        EXPECT_EQ(texts.back().substr(0, InDir(c.message).size()), InDir(c.message));
    }
    EXPECT_EQ(wentOn, c.saved);
    if (c.saved) {
        // The written file must hold the memo line typed before the command.
        EXPECT_TRUE(HoldsThePolicyLine(*OnDisk(InDir("*/new.zm2"))));
    } else {
        // When the save wrote nothing, the windows must show what they showed before the command
        // and the memo line must stay.
        EXPECT_TRUE(Now() == before) << "the windows changed";
        EXPECT_TRUE(HoldsThePolicyLine(*project));
    }
}

std::string SaveCaseName(const ::testing::TestParamInfo<SaveOnYes::ParamType>& info) {
    // For example, "FolderMissing_Close".
    return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(ANewProject, SaveOnYes,
                         ::testing::Combine(::testing::ValuesIn(kSaves),
                                            ::testing::Values(Command::New, Command::Open, Command::Close)),
                         SaveCaseName);

}  // namespace
