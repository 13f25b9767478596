// A value still being typed in a cell of the user-element grid of 一般事項
// (the cell open, no Enter) is the designer's work like any other: closing the
// main window by its close box or the window manager's close key (both a close
// request of the window system), 終了, 新規 and 既存ファイル ask about it, and
// はい saves it. A text the cell refuses stops whatever needs the items (a
// print, a save, a check, a run, a close) at its one message, and stays in
// the open cell, in front, for the designer to mend; mended, the command goes
// on. The same for a one- and a two-storey project. A key that turns the
// page refuses the text with the page still shown, and the page stays.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "generalitems/ui/general_items_window.h"
#include "display_keys.h"
#include "main_window_fixture.h"
#include "model/general_items_model.h"
#include "model/project_file.h"
#include "platform/gui/text_grid_view.h"
#include "platform/project_text_file.h"
#include "print/ui/print_window.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFixtures[] = {"score_one_storey.zm2", "score_two_storey.zm2"};
constexpr int kAt120 = 2, kU1 = 1;  // the cell U-1 at 1/120 of the grid
constexpr const char* kTooLarge = "99999999";
constexpr const char* kRefusal = "'99999999' は大きすぎて基準剛性にできません";

struct OpenCellTest : MainWindowFixture {
    // Copies of the fixtures (a save never reaches tests/data).
    QTemporaryDir temp;
    const std::string path = (fs::path(temp.path().toStdString()) / "邸.zm2").string();
    const std::string other = (fs::path(temp.path().toStdString()) / "other.zm2").string();

    void SetUpIn(const char* fixture) {
        fs::copy_file(std::string(ZM_TEST_DATA_DIR) + "/" + fixture, path);
        fs::copy_file(std::string(ZM_TEST_DATA_DIR) + "/score_one_storey.zm2", other);
        dialogs.answers = {path};
        main->openAction->trigger();
        ASSERT_EQ(project->ProjectFileName, path);
        messages.shown.clear();
    }
    void TearDown() override { main.reset(); }

    TextGridView& Grid() const { return *main->generalItemsWindow->UserElementGrid(); }

    // Types `text` into U-1 at 1/120 and leaves the cell open; the general
    // items come forward as the menu brings them, or, with the input-check
    // window left open, by making their window the active child.
    QLineEdit* TypeIntoTheCell(const char* text, bool byTheMenu = true) {
        if (byTheMenu) {
            main->generalItemsAction->trigger();
        } else {
            main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(main->generalItemsWindow->parentWidget()));
        }
        main->generalItemsWindow->Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
        TextGridView& grid = Grid();
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(kU1, kAt120));
        QTest::keyClicks(&grid, QString::fromUtf8(text).left(1));  // a key opens the cell
        QLineEdit* editor = grid.OpenEditor();
        if (!editor) return nullptr;
        QTest::keyClicks(editor, QString::fromUtf8(text).mid(1));
        return editor;
    }
    std::string CellHeld() const { return project->ItemControls.UserElementGrid.Cells(kAt120, kU1); }
    std::string OnDisk(const std::string& file) const {
        auto saved = std::make_unique<Project>();
        EXPECT_EQ(OpenProjectFile(*saved, file, ResetGeneralItemsForm), "");
        return saved->ItemControls.UserElementGrid.Cells(kAt120, kU1);
    }
    std::string Question() const {
        return "計画名 " + project->ItemControls.Edit(kPlanNameEdit) + " は変更されています。\n上書き保存しますか？";
    }
};

// ---- A value typed and still open is asked about ---------------------------

enum class Leave { CloseBox, Exit, New, Open };
const char* NameOf(Leave how) {
    switch (how) {
        case Leave::CloseBox: return "CloseBox";
        case Leave::Exit: return "Exit";
        case Leave::New: return "New";
        case Leave::Open: return "Open";
    }
    return "";
}

struct AskedAbout : OpenCellTest, ::testing::WithParamInterface<std::tuple<const char*, Leave>> {
    // True when the project went (the window closed, or another came).
    bool Give(Leave how) {
        switch (how) {
            case Leave::CloseBox:
                // What the close box and the window manager's Alt+F4 send.
                return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                    main->windowHandle());
            case Leave::Exit:
                main->exitAction->trigger();
                return !main->isVisible();
            case Leave::New:
                main->newAction->trigger();
                return project->ProjectFileName.empty();
            case Leave::Open:
                dialogs.answers.push_back(other);
                main->openAction->trigger();
                return project->ProjectFileName == other;
        }
        return false;
    }
};

TEST_P(AskedAbout, TheValueTypedInTheOpenCell) {
    const auto& [fixture, how] = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetUpIn(fixture));
    const std::string before = CellHeld();
    ASSERT_NE(before, "4.75");
    QLineEdit* editor = TypeIntoTheCell("4.75");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(main->isVisible());
    const std::string question = Question();

    // キャンセル: nothing goes, the cell stays open on what was typed.
    messages.answers = {mrCancel};
    EXPECT_FALSE(Give(how));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{question});
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(project->ProjectFileName, path);
    EXPECT_EQ(Grid().OpenEditor(), editor);
    EXPECT_EQ(editor->text().toStdString(), "4.75");
    EXPECT_EQ(OnDisk(path), before);

    // はい: saved, then the project goes.
    messages.shown.clear();
    messages.answers = {mrYes};
    EXPECT_TRUE(Give(how));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{question});
    EXPECT_EQ(OnDisk(path), "4.75");
}

std::string AskedName(const ::testing::TestParamInfo<AskedAbout::ParamType>& info) {
    return std::string(std::get<0>(info.param)).substr(6, 3) + "_" + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Storeys, AskedAbout,
                         ::testing::Combine(::testing::ValuesIn(kFixtures),
                                            ::testing::Values(Leave::CloseBox, Leave::Exit, Leave::New, Leave::Open)),
                         AskedName);

// ---- A value the cell refuses stops the command ----------------------------

enum class Command { Print, Save, InputCheck, Start, CloseBox };
const char* NameOf(Command c) {
    switch (c) {
        case Command::Print: return "Print";
        case Command::Save: return "Save";
        case Command::InputCheck: return "InputCheck";
        case Command::Start: return "Start";
        case Command::CloseBox: return "CloseBox";
    }
    return "";
}

struct Refused : OpenCellTest, ::testing::WithParamInterface<std::tuple<const char*, Command>> {
    bool printWindowOpened = false;

    // Before the text is typed: 計算開始 is pressed in the input-check window
    // a check left open.
    void Prepare(Command c) {
        if (c != Command::Start) return;
        main->inputCheckAction->trigger();
        ASSERT_TRUE(main->inputCheckWindow->isVisible());
        messages.shown.clear();
    }
    // True when the command went on.
    bool Give(Command c) {
        switch (c) {
            case Command::Print: {
                printWindowOpened = false;
                QTimer::singleShot(0, main->printWindow, [this] {
                    printWindowOpened = main->printWindow->isVisible();
                    if (printWindowOpened) main->printWindow->reject();
                });
                main->printAction->trigger();
                QApplication::processEvents();
                return printWindowOpened;
            }
            case Command::Save: {
                const auto written = fs::last_write_time(path);
                const std::vector<std::string> lines = ReadProjectTextLines(path);
                fs::last_write_time(path, written - std::chrono::hours(1));
                main->saveAction->trigger();
                return fs::last_write_time(path) != written - std::chrono::hours(1) ||
                       ReadProjectTextLines(path) != lines;
            }
            case Command::InputCheck:
                main->inputCheckAction->trigger();
                return main->inputCheckWindow->isVisible();
            case Command::Start: {
                InputCheckWindow& check = *main->inputCheckWindow;
                for (QRadioButton* choice : {check.snowNone, check.snowLoaded, check.scoreChoice, check.dampingNone})
                    if (choice->isEnabled()) choice->click();
                check.startButton->click();
                return project->ResultsCase.has_value();
            }
            case Command::CloseBox:
                messages.answers = {mrNo};
                return QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                    main->windowHandle());
        }
        return false;
    }
};

TEST_P(Refused, TheCommandStopsAtTheMessageAndTheTextStays) {
    const auto& [fixture, command] = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetUpIn(fixture));
    ASSERT_NO_FATAL_FAILURE(Prepare(command));
    const std::string before = CellHeld();
    QLineEdit* editor = TypeIntoTheCell(kTooLarge, command != Command::Start);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(messages.shown.empty());

    EXPECT_FALSE(Give(command));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kRefusal});
    EXPECT_EQ(CellHeld(), before);
    EXPECT_FALSE(project->ResultsCase.has_value());
    // In front, on the grid's page, the cell open on the text as typed.
    GeneralItemsWindow& items = *main->generalItemsWindow;
    EXPECT_EQ(main->mdiArea->activeSubWindow(), items.parentWidget());
    EXPECT_EQ(items.Pages()->currentIndex(), GeneralItemsWindow::UserElementPage);
    EXPECT_EQ(Grid().OpenEditor(), editor);
    EXPECT_EQ(editor->text().toStdString(), kTooLarge);
    EXPECT_TRUE(main->isVisible());

    // Mended, the same command goes on with the value.
    messages.shown.clear();
    editor->selectAll();
    QTest::keyClicks(editor, "4.75");
    if (command == Command::Start) main->inputCheckAction->trigger();  // the refusal closed the check window
    EXPECT_TRUE(Give(command));
    EXPECT_EQ(CellHeld(), "4.75");
    if (command == Command::Save) {
        EXPECT_EQ(OnDisk(path), "4.75");
    }
}

std::string RefusedName(const ::testing::TestParamInfo<Refused::ParamType>& info) {
    return std::string(std::get<0>(info.param)).substr(6, 3) + "_" + NameOf(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Storeys, Refused,
                         ::testing::Combine(::testing::ValuesIn(kFixtures),
                                            ::testing::Values(Command::Print, Command::Save, Command::InputCheck,
                                                              Command::Start, Command::CloseBox)),
                         RefusedName);

// Records the page the general items show as each refusal is said.
struct PagesAtMessages : ScopedRecordingMessages {
    const QTabWidget* pages = nullptr;
    std::vector<int> shownPages;
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override {
        shownPages.push_back(pages->currentIndex());
        return RecordingMessages::MessageBox(text, caption, flags);
    }
};

// Ctrl+PageDown, sent as the display sends it, with a text the open cell
// refuses: the refusal is said while the page of the cell is shown, and the
// page stays, the cell open on the text as typed. Mended, the key turns.
TEST_F(OpenCellTest, ARefusalKeepsThePageItNames) {
    SetUpIn("score_two_storey.zm2");
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QLineEdit* editor = TypeIntoTheCell(kTooLarge);
    ASSERT_TRUE(editor);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return QApplication::focusWidget() == editor; }));
    QTabWidget* pages = main->generalItemsWindow->Pages();
    PagesAtMessages said;
    said.pages = pages;

    display::Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(said.Texts(), std::vector<std::string>{kRefusal});
    EXPECT_EQ(said.shownPages, std::vector<int>{GeneralItemsWindow::UserElementPage});
    EXPECT_EQ(pages->currentIndex(), GeneralItemsWindow::UserElementPage);
    EXPECT_EQ(Grid().OpenEditor(), editor);
    EXPECT_EQ(editor->text().toStdString(), kTooLarge);
    EXPECT_TRUE(QTest::qWaitFor([editor] { return QApplication::focusWidget() == editor; }));

    editor->selectAll();
    QTest::keyClicks(editor, "4.75");
    display::Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(said.Texts(), std::vector<std::string>{kRefusal});
    EXPECT_EQ(pages->currentIndex(), GeneralItemsWindow::SkeletonPage);
    EXPECT_EQ(CellHeld(), "4.75");
}

}  // namespace
