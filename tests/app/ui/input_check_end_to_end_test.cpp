// The input check as the user runs it: a project opened through the menu,
// " 入力チェック(&I)" with the real builders and checks, the verdict on the
// window, and the same after a column is taken away.
#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "../scripted_dialogs.h"
#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "app/ui/main_window.h"
#include "app/calculation_driver.h"
#include "app/input_check_controller.h"
#include "app/ui/input_check_window.h"
#include "platform/messages.h"
#include "app/run_steps.h"

namespace {

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(b.text().toStdString());
    return lines;
}

TEST(InputCheckEndToEnd, CompleteProjectThenAMissingColumn) {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    auto project = std::make_unique<Project>();
    ProgramSteps steps;
    MainWindow main(*project, steps);
    main.CreateForms();

    dialogs.answers = {std::string(ZM_TEST_DATA_DIR) + "/check_complete.zm2"};
    main.openAction->trigger();
    ASSERT_EQ(messages.Texts(), std::vector<std::string>{});
    main.inputCheckAction->trigger();
    InputCheckWindow& check = *main.inputCheckWindow;
    ASSERT_TRUE(check.isVisible());
    EXPECT_EQ(MemoLines(check.checkMemo), std::vector<std::string>{"入力漏れはありません。計算項目を選択！"});
    EXPECT_TRUE(check.startButton->isEnabled());
    EXPECT_GT(project->WallRowCount_1F_X, 0);
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR"))
        check.grab().save(QString::fromUtf8(dir) + "/input_check_clean.png");

    // The column at (216, 1260) ends the X wall on line Y0 and starts the Y
    // wall on line X4: both rows now stand on one column only.
    ColumnList& columns = project->ColumnLists[ST_1F];
    ASSERT_EQ(columns[2].x, 216);
    ASSERT_EQ(columns[2].y, 1260);
    columns[2] = columns[columns.Count];
    columns[columns.Count--] = {};
    main.inputCheckAction->trigger();
    EXPECT_EQ(MemoLines(check.checkMemo), (std::vector<std::string>{
                                          "1階　Y0.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！",
                                          "1階　X4.0通 Y0.0を始点とするY方向壁・窓と柱が不一致です！",
                                          "評点算定を中止します！",
                                      }));
    EXPECT_FALSE(check.startButton->isEnabled());
    EXPECT_TRUE(check.backButton->isEnabled());
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR"))
        check.grab().save(QString::fromUtf8(dir) + "/input_check_faults.png");
}

// The window and the input-check controller without windows (as the probe
// runs it) list the same memo for every project of the test data.
TEST(InputCheckEndToEnd, TheWindowListsWhatTheControllerListsOnEveryFixture) {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    auto project = std::make_unique<Project>();
    ProgramSteps steps;
    MainWindow main(*project, steps);
    main.CreateForms();
    int fixtures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZM_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".zm2") continue;
        ++fixtures;
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);

        auto alone = std::make_unique<Project>();
        ResetProjectData(*alone);
        ResetGeneralItemsForm(*alone);
        ASSERT_EQ(OpenProject(*alone, path, ResetGeneralItemsForm), "");
        // The input-check command takes the focus from the general-items
        // window, which takes the general items.
        StoreGeneralItems(*alone);
        StartInputCheck(*alone);
        ResultWindows noWindows;
        InputCheckController controller(*alone, steps, noWindows, [] {});
        controller.Open();

        dialogs.answers = {path};
        main.openAction->trigger();
        main.inputCheckAction->trigger();
        ASSERT_TRUE(main.inputCheckWindow->isVisible());
        EXPECT_EQ(MemoLines(main.inputCheckWindow->checkMemo), controller.Memo());
        main.inputCheckWindow->hide();
    }
    EXPECT_GE(fixtures, 4);
}

}  // namespace
