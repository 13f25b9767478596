/*
 * Tests the document commands: the file name proposed from the plan name, the default PDF path,
 * the window captions, the overwrite and save-as flow with its file dialog, the clearing of
 * earlier results on new and open, and the start of the input and damping checks. The fixture
 * gives each test a freshly reset project and a scripted dialog. The dialog's queued answers stand
 * for the user's picks, and it records the proposals and filters it was offered. The fixture also
 * gives a recorder of shown messages and a temporary folder of its own. Saves are checked by
 * reading the written file back as text lines.
 */
#include "app/document_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "model/project_reset.h"
#include "scripted_dialogs.h"
#include "platform/messages.h"
#include "platform/project_text_file.h"

namespace fs = std::filesystem;

namespace {

struct DocumentCommandsTest : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    fs::path dir;

    void SetUp() override {
        ResetProjectData(*project);
        ResetGeneralItemsForm(*project);
        // The folder name joins the process id and the test name, so neither separate test
        // processes nor different tests share a folder. Removing it first clears leftovers of an
        // earlier run that stopped before TearDown.
        dir = fs::temp_directory_path() /
              ("zm_doc_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
    }
    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    // The plan name as the file holds it (slot 1 is line 2).
    static std::string PlanNameIn(const std::string& path) { return ReadProjectTextLines(path).at(1); }
};

TEST(ProposedFileNameTest, TheFileNameIsOnePlainComponent) {
    struct Case {
        const char* plan;
        const char* proposed;
    };
    // Slashes, backslashes, tabs and newlines each become an underscore, so the proposal is one
    // component inside the chosen folder. For example, "../etc/passwd" keeps its dots but turns
    // both slashes into "_", giving ".._etc_passwd.zm2". A plan name of ".", ".." or empty gives
    // an empty proposal.
    const Case cases[] = {
        {"山田邸", "山田邸.zm2"},
        {"A邸 改修", "A邸 改修.zm2"},
        {"../etc/passwd", ".._etc_passwd.zm2"},
        {"a\\b", "a_b.zm2"},
        {"a\tb\nc", "a_b_c.zm2"},
        {"/", "_.zm2"},
        {".", ""},
        {"..", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ProposedFileName(c.plan), c.proposed) << c.plan;
}

// PDF output without a chosen file prints beside the project file, or in the
// working folder before the project was saved.
TEST(DefaultPdfFileNameTest, PlanNameBesideTheProjectFile) {
    const std::string here = fs::current_path().string();
    // The folder comes from the project file, or from the current directory when that is empty. An
    // empty or ".." plan name falls back to the fixed base name instead of an empty one.
    const struct {
        const char* projectFile;
        const char* plan;
        std::string file;
    } cases[] = {
        {"/home/u/a.zm2", "山田邸", "/home/u/山田邸.pdf"},
        {"/home/u/a.zm2", "../x", "/home/u/.._x.pdf"},
        {"/home/u/a.zm2", "", "/home/u/Zumorin.pdf"},
        {"", "山田邸", here + "/山田邸.pdf"},
        {"", "..", here + "/Zumorin.pdf"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultPdfFileName(c.projectFile, c.plan), c.file) << c.plan;
}

TEST(CaptionTest, CaptionsOfNewOpenedAndSavedProjects) {
    // The new-project and saved captions carry the version tag, while the opened caption does not.
    // All three put the path straight after the dash, with no space.
    EXPECT_EQ(kNewProjectCaption, " Zumorinv2.0 -  .zm2");
    EXPECT_EQ(OpenedCaption("/home/u/a.zm2"), " Zumorin -/home/u/a.zm2");
    EXPECT_EQ(SavedCaption("/home/u/b.zm2"), " Zumorinv2.0 -/home/u/b.zm2");
}

TEST_F(DocumentCommandsTest, AnEmptyPlanNameRefusesEitherSaveWithItsOwnMessage) {
    // Each kind refuses an empty plan name with its own message, recorded in call order, before
    // any dialog opens or any file is written.
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::Overwrite, ""), std::nullopt);
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::SaveAs, ""), std::nullopt);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"依頼人名が未入力です！（保存をキャンセルします）",
                                                          "依頼人名がありません。保存をキャンセルします！"}));
    EXPECT_TRUE(dialogs.proposals.empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(DocumentCommandsTest, OverwriteSaveOfANewProjectAsksOnceThenWritesTheSameFile) {
    project->ItemControls.Edit(2) = "山田邸";
    const std::string path = PathOf("chosen.zm2");
    // One queued answer is consumed by the single question this first save asks.
    dialogs.answers = {path};
    // A save that took a new path returns the caption to show. A save to the path already known
    // returns nullopt, as the second save below does.
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::Overwrite, "山田邸"), " Zumorinv2.0 -" + path);
    // Never saved: the dialog starts in the working folder.
    EXPECT_EQ(dialogs.proposals, std::vector<std::string>{(fs::current_path() / "山田邸.zm2").string()});
    EXPECT_EQ(dialogs.filters, std::vector<std::string>{"Zumorin(*.zm2)"});
    EXPECT_EQ(project->ProjectFileName, path);
    EXPECT_EQ(PlanNameIn(path), "山田邸");

    project->ItemControls.Edit(2) = "山田邸2";
    // With ProjectFileName now set, Overwrite writes straight to it, so the proposal count stays
    // at one.
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::Overwrite, "山田邸2"), std::nullopt);
    EXPECT_EQ(dialogs.proposals.size(), 1u);
    EXPECT_EQ(PlanNameIn(path), "山田邸2");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DocumentCommandsTest, ACancelledDialogKeepsThePreviousName) {
    // A nullopt answer stands for the user cancelling the dialog.
    dialogs.answers = {std::nullopt};
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::Overwrite, "山田邸"), std::nullopt);
    EXPECT_EQ(project->ProjectFileName, "");

    project->ProjectFileName = PathOf("old.zm2");
    dialogs.answers = {std::nullopt};
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::SaveAs, "山田邸"), std::nullopt);
    EXPECT_EQ(project->ProjectFileName, PathOf("old.zm2"));
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(DocumentCommandsTest, OverwriteSaveWritesBackToTheOpenedFileWhateverItsPath) {
    // A "7" anywhere in the path once sent the save elsewhere.
    fs::create_directories(dir / "v7");
    const std::string path = PathOf("v7/plan7.zm2");
    project->ItemControls.Edit(2) = "旧";
    // The file is written directly and then opened into a fresh project, so its ProjectFileName
    // comes from OpenProject rather than from a dialog.
    ASSERT_EQ(SaveProjectFile(*project, path), "");

    auto opened = std::make_unique<Project>();
    ResetProjectData(*opened);
    ASSERT_EQ(OpenProject(*opened, path, ResetGeneralItemsForm), "");
    ASSERT_EQ(opened->ProjectFileName, path);
    EXPECT_EQ(opened->ItemControls.Edit(2), "旧");
    opened->ItemControls.Edit(2) = "新";
    EXPECT_EQ(SaveProjectCommand(*opened, SaveKind::Overwrite, "新"), std::nullopt);
    EXPECT_TRUE(dialogs.proposals.empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(PlanNameIn(path), "新");
    // Exactly one entry in the folder shows that the save went over the opened file and not beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(DocumentCommandsTest, SaveAsAlwaysAsksAndTakesTheNewPath) {
    project->ProjectFileName = PathOf("first.zm2");
    project->ItemControls.Edit(2) = "a/b";
    const std::string path = PathOf("second.zm2");
    dialogs.answers = {path};
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::SaveAs, "a/b"), " Zumorinv2.0 -" + path);
    // The dialog starts beside the project's file, on the plan name.
    EXPECT_EQ(dialogs.proposals, std::vector<std::string>{PathOf("a_b.zm2")});
    EXPECT_EQ(project->ProjectFileName, path);
    EXPECT_TRUE(fs::exists(path));
    // Save-as writes only the chosen path; the old name was never on disk and is not created by
    // the save.
    EXPECT_FALSE(fs::exists(PathOf("first.zm2")));
}

TEST_F(DocumentCommandsTest, AFailedWriteShowsItsMessageAndKeepsTheName) {
    // The folder missing-folder does not exist, so the write fails. That failure shows exactly one
    // message, and ProjectFileName stays empty.
    const std::string path = PathOf("missing-folder/x.zm2");
    dialogs.answers = {path};
    EXPECT_EQ(SaveProjectCommand(*project, SaveKind::SaveAs, "山田邸"), std::nullopt);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(project->ProjectFileName, "");
}

TEST_F(DocumentCommandsTest, NewAndOpenForgetThePreviousResults) {
    const std::string path = PathOf("p.zm2");
    ASSERT_EQ(SaveProjectFile(*project, path), "");
    // The same leftovers are set before each pass, first cleared through NewProject, then through
    // OpenProject of the file saved above.
    for (bool viaOpen : {false, true}) {
        project->NValueReady = true;
        project->WallRowCount_1F_X = 2;
        project->WallRows_2F_Y.Cells(WallRow::X1, 1) = "108";
        project->ColumnLists[ST_3F].Count = 1;
        // Results of every subsystem, among them values reset leaves alone,
        // and the values a run keeps for the next one.
        project->Score.LineStiffness[SD_1F_X][100] = 4;
        project->Score.ScoreText = "1.20";
        project->Score.FloorLoadScoreGrid = TextGrid(5, 9);
        project->WallTally.Tallies[ST_2F] = TextGrid(2, 2);
        project->Limit.OneStoreyResponse[DIR_X] = TextGrid(6, 21);
        project->Limit.OneStoreyScore[DIR_X].Score = "1.40";
        project->NValue.NValueRowCount[SD_1F_X] = 9;
        project->NValue.FrameLineNames[599] = "Y1.00通";
        project->Kept.TwoStoreyKeptValues.TwoStoreyY2At30_X = 1.5L;
        project->Kept.StoreyQ30[SD_2F_Y] = 30;
        if (viaOpen) {
            ASSERT_EQ(OpenProject(*project, path, ResetGeneralItemsForm), "");
        } else {
            NewProject(*project);
            EXPECT_EQ(project->ColumnLists[ST_3F].Count, 0);
            EXPECT_EQ(project->ProjectFileName, "");
        }
        EXPECT_FALSE(project->NValueReady) << viaOpen;
        EXPECT_EQ(project->WallRowCount_1F_X, 0) << viaOpen;
        EXPECT_EQ(project->WallRows_2F_Y.Cells(WallRow::X1, 1), "0") << viaOpen;
        // Each results group is compared with its default-constructed value, so any field left
        // over from the values set above fails the check.
        EXPECT_TRUE(project->Score == ScoreResults{}) << viaOpen;
        EXPECT_TRUE(project->WallTally == WallTallyResults{}) << viaOpen;
        EXPECT_TRUE(project->Limit == LimitResults{}) << viaOpen;
        EXPECT_TRUE(project->NValue == NValueResults{}) << viaOpen;
        EXPECT_TRUE(project->Kept == KeptValues{}) << viaOpen;
    }
}

TEST_F(DocumentCommandsTest, ARefusedOpenLeavesTheProjectAndItsResults) {
    const std::string path = PathOf("short.zm2");
    // The two-line file makes OpenProject return a non-empty error. The project's flags, results
    // and file name must stay as they were.
    WriteProjectTextLines(path, {"0", "x"});
    project->NValueReady = true;
    project->Score.ScoreText = "1.20";
    project->ProjectFileName = "/somewhere/else.zm2";
    EXPECT_NE(OpenProject(*project, path, ResetGeneralItemsForm), "");
    EXPECT_TRUE(project->NValueReady);
    EXPECT_EQ(project->Score.ScoreText, "1.20");
    EXPECT_EQ(project->ProjectFileName, "/somewhere/else.zm2");
}

TEST_F(DocumentCommandsTest, TheInputCheckAlwaysStartsAFreshCycle) {
    project->Damping = DampingMode::With;
    project->InputCheckRequested = true;
    // Damping returns to Pending whatever it held, while InputCheckRequested stays set.
    StartInputCheck(*project);
    EXPECT_EQ(project->Damping, DampingMode::Pending);
    EXPECT_TRUE(project->InputCheckRequested);
}

TEST_F(DocumentCommandsTest, AStartedCheckAlwaysSeesRowsOfThePlanAsItIsNow) {
    // Rows of an earlier state of the plan, while a cycle is still open.
    struct Case {
        const char* command;
        DampingMode damping;
        bool (*start)(Project&);
    };
    const Case cases[] = {
        {"input check", DampingMode::With, [](Project& p) { StartInputCheck(p); return true; }},
        {"damping", DampingMode::Without, StartDampingCheck},
    };
    for (const Case& c : cases) {
        ResetProjectData(*project);
        // The list holds one 1F X wall while the row tables still hold three rows, X1 "360", and
        // two 2F Y rows from an earlier state. Starting rebuilds the rows from the lists: one 1F X
        // row whose X1 is the wall's first value, 72, and no 2F Y rows, since that list is empty.
        project->WallLists[SD_1F_X][1] = {72, 1260, 144, 1260, 1, 1, 0};
        project->WallLists[SD_1F_X].Count = 1;
        project->WallRowCount_1F_X = 3;
        project->WallRows_1F_X.Cells(WallRow::X1, 1) = "360";
        project->WallRowCount_2F_Y = 2;
        project->InputCheckRequested = true;
        project->Damping = c.damping;
        EXPECT_TRUE(c.start(*project)) << c.command;
        EXPECT_EQ(project->WallRowCount_1F_X, 1) << c.command;
        EXPECT_EQ(project->WallRows_1F_X.Cells(WallRow::X1, 1), "72") << c.command;
        EXPECT_EQ(project->WallRowCount_2F_Y, 0) << c.command;
    }
}

TEST_F(DocumentCommandsTest, TheDampingCommandBeforeAnyCalculationChangesNothing) {
    project->Damping = DampingMode::Pending;
    project->InputCheckRequested = false;
    // With Damping still Pending and no check requested, the command refuses with a message and
    // requests nothing. Once Damping is Without, it starts and requests the input check, leaving
    // Damping unchanged.
    EXPECT_FALSE(StartDampingCheck(*project));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{" 入力チェックしてから制震補強計算を行います！"});
    EXPECT_FALSE(project->InputCheckRequested);

    project->Damping = DampingMode::Without;
    EXPECT_TRUE(StartDampingCheck(*project));
    EXPECT_TRUE(project->InputCheckRequested);
    EXPECT_EQ(project->Damping, DampingMode::Without);
}

}  // namespace
