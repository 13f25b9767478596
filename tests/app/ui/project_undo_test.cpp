// Filling the general items from a project is no edit of the designer's: the
// undo history of every text control starts afresh with a new or an opened
// project, so nothing typed for the project before comes back into it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "generalitems/ui/general_items_window.h"
#include "model/general_items.h"
#include "model/general_items_model.h"
#include "model/project_data.h"

namespace {

struct ProjectUndo : MainWindowFixture {
    GeneralItemsWindow& items() { return *main->generalItemsWindow; }

    void SetUp() override {
        MainWindowFixture::SetUp();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    // 計画回数 1, typed, which opens the memo.
    void PlanReinforcement() {
        items().Pages()->setCurrentIndex(GeneralItemsWindow::PolicyPage);
        QLineEdit* count = items().Edit(kPlanningCountEdit);
        QTest::mouseClick(count, Qt::LeftButton);
        count->selectAll();
        QTest::keyClicks(count, "1");
        ASSERT_TRUE(items().PolicyMemo()->isEnabled());
    }

    void Undo(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton);
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    }
};

struct Command {
    const char* name;
    std::function<void(ProjectUndo&)> run;
};

const Command kCommands[] = {
    {"新規", [](ProjectUndo& t) { t.main->newAction->trigger(); }},
    {"開く", [](ProjectUndo& t) { t.Open("check_complete.zm2"); }},
};

// Two lines typed into 補強方針, then a new or an opened project whose memo
// is empty: Ctrl+Z in its memo brings nothing back, and the project keeps its
// empty memo.
TEST_F(ProjectUndo, TheMemoOfTheProjectBeforeDoesNotComeBack) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        main->newAction->trigger();
        PlanReinforcement();
        QPlainTextEdit* memo = items().PolicyMemo();
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QTest::keyClicks(memo, "old1");
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "old2");
        ASSERT_EQ(project->ItemControls.PolicyMemo.size(), 2u);

        c.run(*this);
        ASSERT_EQ(memo->toPlainText(), "");
        PlanReinforcement();
        Undo(memo->viewport());
        EXPECT_EQ(memo->toPlainText(), "");
        EXPECT_TRUE(project->ItemControls.PolicyMemo.empty());
        // What a save or a print takes.
        ASSERT_TRUE(items().StoreForCommand(GeneralItemsWindow::StoreWhen::Always));
        EXPECT_TRUE(project->Items.policyMemo.empty());
    }
}

// Each text edit and each list's edit, typed into and brought back to the
// text of the new project (so that showing the new project changes no text):
// Ctrl+Z after 新規 leaves the text and the item as they are.
TEST_F(ProjectUndo, NoTextControlUndoesIntoANewProject) {
    struct Control {
        const char* name;
        std::function<QLineEdit*(GeneralItemsWindow&)> edit;
        int page;
    };
    const Control controls[] = {
        {"計画名", [](GeneralItemsWindow& w) { return w.Edit(kPlanNameEdit); }, GeneralItemsWindow::GeneralPage},
        {"設計者住所", [](GeneralItemsWindow& w) { return w.Edit(3); }, GeneralItemsWindow::GeneralPage},
        {"増　築", [](GeneralItemsWindow& w) { return w.Edit(5); }, GeneralItemsWindow::GeneralPage},
        {"最高の高さ 現況", [](GeneralItemsWindow& w) { return w.ComboBox(38)->lineEdit(); }, GeneralItemsWindow::HeightPage},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        main->newAction->trigger();
        items().Pages()->setCurrentIndex(c.page);
        QLineEdit* edit = c.edit(items());
        const QString start = edit->text();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "9");
        QTest::keyClick(edit, Qt::Key_Backspace);
        ASSERT_EQ(edit->text(), start);

        main->newAction->trigger();
        items().Pages()->setCurrentIndex(c.page);
        Undo(edit);
        EXPECT_EQ(edit->text(), start);
    }
}

}  // namespace
