// Every check, calculation and print runs on the general items as the
// general-items window shows them at that moment, and every child window
// that reads them on activation sees those the window left: whether the
// window system activates the next child at once or first takes the
// activation away from the main window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../scripted_dialogs.h"
#include "general_items_typing.h"
#include "app/input_check_controller.h"
#include "app/run_steps.h"
#include "app/ui/input_check_window.h"
#include "app/ui/main_window.h"
#include "generalitems/ui/general_items_window.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/gui/text_grid_view.h"
#include "platform/messages.h"
#include "print/ui/print_window.h"

namespace {

// How the window system moves from 一般事項 to the next window: the area
// activates it at once (a key, or AT-SPI actions that activate nothing), or
// the main window first loses the activation (a click into another window).
enum class Switch { AtOnce, AfterDeactivation };

std::string NameOf(Switch how) { return how == Switch::AtOnce ? "AtOnce" : "AfterDeactivation"; }
std::string SwitchName(const ::testing::TestParamInfo<Switch>& info) { return NameOf(info.param); }
// "<row>_AtOnce": the name of a test of a table row and a way to switch.
template <class Param>
std::string RowAndSwitch(const ::testing::TestParamInfo<Param>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + NameOf(std::get<1>(info.param));
}

struct Edit {
    const char* name;
    std::function<void(GeneralItemsWindow&)> change;
    bool snow;
    const char* refusal;  // the start of the renewed check's fault line; empty: a result
};

void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }

// Unticks the present-state ticks of a height item.
void UntickHeight(GeneralItemsWindow& w, int item) {
    for (const ItemRow& row : HeightItems()[item].rows)
        if (w.CheckBox(row.presentTick)->isChecked()) w.CheckBox(row.presentTick)->click();
}

const Edit kEdits[] = {
    {"RoofWeight2F", [](GeneralItemsWindow& w) { Pick(w.ComboBox(57), "1.50"); }, false, ""},
    {"SnowDepth", [](GeneralItemsWindow& w) { Pick(w.ComboBox(35), "1.9m"); }, true, ""},
    {"ZoneFactor", [](GeneralItemsWindow& w) { Pick(w.ComboBox(36), "Z=0.7"); }, false, ""},
    {"EaveHeight", [](GeneralItemsWindow& w) { Pick(w.ComboBox(40), "6.3"); }, false, ""},
    {"HighestPointTicks", [](GeneralItemsWindow& w) { UntickHeight(w, 0); }, false, "最高の高さの"},
    {"ImplausibleEaveHeight", [](GeneralItemsWindow& w) { Type(w.ComboBox(40), "99"); }, false, "軒高"},
    {"NegativeUserElementStrength",
     [](GeneralItemsWindow& w) {
         TextGridView* grid = w.UserElementGrid();
         grid->model()->setData(grid->model()->index(1, 1), QStringLiteral("-1"), Qt::EditRole);
     },
     false, "U-1（1/200）"},
};

struct Result {
    TextGrid selfWeight, art88Strength, art88Score;
    bool operator==(const Result&) const = default;
};

struct GeneralItemsAsShownTest : ::testing::Test {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project;
    ProgramSteps steps;
    std::unique_ptr<MainWindow> main;

    void Restart() {
        main.reset();
        project = std::make_unique<Project>();
        main = std::make_unique<MainWindow>(*project, steps);
        main->CreateForms();
        const std::string file = std::string(ZM_TEST_DATA_DIR) + "/score_two_storey.zm2";
        dialogs.answers = {file};
        main->openAction->trigger();
        ASSERT_EQ(project->ProjectFileName, file);
    }

    InputCheckWindow& Check() { return *main->inputCheckWindow; }
    QMdiSubWindow* FrameOf(QWidget* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

    void Choose(std::vector<QRadioButton*> choices) {
        for (QRadioButton* choice : choices) {
            ASSERT_TRUE(choice->isEnabled()) << choice->text().toStdString();
            choice->click();
        }
    }
    std::vector<QRadioButton*> ScoreChoices(bool snow) {
        return {snow ? Check().snowLoaded : Check().snowNone, Check().scoreChoice, Check().dampingNone};
    }
    std::vector<QRadioButton*> NValueChoices() { return {Check().snowNone, Check().nValueChoice}; }

    Result ScoreResult() const {
        return {project->Score.SelfWeightGrid, project->Score.RequiredStrengthByArt88Grid, project->Score.Art88ScoreGrid};
    }

    // The general items in front, as Ctrl+F6 brings them over an open check.
    void BringGeneralItems() {
        main->mdiArea->setActiveSubWindow(FrameOf(main->generalItemsWindow));
        ASSERT_EQ(main->mdiArea->activeSubWindow(), FrameOf(main->generalItemsWindow));
    }

    void SwitchAway(Switch how) {
        if (how == Switch::AfterDeactivation) main->mdiArea->setActiveSubWindow(nullptr);
    }

    // The result of a run whose items were in place before the check (the
    // menu takes them): the result of the edited file.
    Result RunWithItemsInPlace(const Edit* edit) {
        Restart();
        if (edit) {
            main->generalItemsAction->trigger();
            edit->change(*main->generalItemsWindow);
        }
        main->inputCheckAction->trigger();
        Choose(ScoreChoices(edit && edit->snow));
        Check().startButton->click();
        EXPECT_FALSE(Check().isVisible());
        return ScoreResult();
    }
};

class CalculateAfterAnEdit : public GeneralItemsAsShownTest,
                             public ::testing::WithParamInterface<std::tuple<Edit, Switch>> {};

// An edit in 一般事項 after the check ran, then 計算開始 at once: the items are
// taken and checked again with the choices afresh; the calculation that
// follows gives the result of the edited items, or the check refuses them.
TEST_P(CalculateAfterAnEdit, GivesTheResultOfTheEditedItemsOrTheRenewedCheckRefusesThem) {
    const Edit& edit = std::get<0>(GetParam());
    const Switch how = std::get<1>(GetParam());
    const bool refused = *edit.refusal != '\0';
    const Result unchanged = RunWithItemsInPlace(nullptr);
    const Result edited = refused ? unchanged : RunWithItemsInPlace(&edit);
    if (!refused) {
        ASSERT_NE(edited, unchanged);
    }

    Restart();
    main->inputCheckAction->trigger();
    ASSERT_TRUE(Check().isVisible());
    Choose(ScoreChoices(edit.snow));
    BringGeneralItems();
    edit.change(*main->generalItemsWindow);
    SwitchAway(how);
    const Result before = ScoreResult();
    Check().startButton->click();

    // The checks ran again on the items shown; nothing was calculated.
    ASSERT_TRUE(Check().isVisible());
    EXPECT_EQ(ScoreResult(), before);
    for (QRadioButton* choice : ScoreChoices(edit.snow)) EXPECT_FALSE(choice->isChecked());
    const std::vector<std::string> memo = Check().MemoLines();
    ASSERT_FALSE(memo.empty());
    if (refused) {
        EXPECT_TRUE(std::any_of(memo.begin(), memo.end(),
                                [&](const std::string& line) { return line.starts_with(edit.refusal); }))
            << ::testing::PrintToString(memo);
        EXPECT_EQ(memo.back(), kFaultVerdict);
        EXPECT_FALSE(Check().startButton->isEnabled());
        return;
    }
    EXPECT_EQ(memo.back(), kCleanVerdict);
    Choose(ScoreChoices(edit.snow));
    Check().startButton->click();
    EXPECT_FALSE(Check().isVisible());
    EXPECT_EQ(ScoreResult(), edited);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateAfterAnEdit,
    ::testing::Combine(::testing::ValuesIn(kEdits), ::testing::Values(Switch::AtOnce, Switch::AfterDeactivation)),
    RowAndSwitch<CalculateAfterAnEdit::ParamType>);

// Without an edit 計算開始 calculates at once, whatever window was in front.
TEST_F(GeneralItemsAsShownTest, WithoutAnEditTheCalculationRunsAtOnce) {
    Restart();
    main->inputCheckAction->trigger();
    Choose(ScoreChoices(false));
    BringGeneralItems();
    const Result before = ScoreResult();
    Check().startButton->click();
    EXPECT_FALSE(Check().isVisible());
    EXPECT_NE(ScoreResult(), before);
}

// What the designer may do in 一般事項 without changing an item: look at
// another element's curve, click into a grid, turn the pages.
struct Look {
    const char* name;
    std::function<void(GeneralItemsWindow&)> look;
};

void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }

void ShowPage(GeneralItemsWindow& w, GeneralItemsWindow::Page page) {
    w.Pages()->setCurrentIndex(page);
    QApplication::processEvents();
}

void ClickCell(TextGridView* grid, int col, int row) {
    const QRect cell = grid->visualRect(grid->model()->index(row, col));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid->Data().Col(), col);
    EXPECT_EQ(grid->Data().Row(), row);
}

const Look kLooks[] = {
    {"AnotherSkeletonElement",
     [](GeneralItemsWindow& w) {
         ShowPage(w, GeneralItemsWindow::SkeletonPage);
         for (int row : {3, 7}) {
             QListWidget* list = w.SkeletonList();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
             EXPECT_EQ(list->currentRow(), row);
         }
     }},
    {"UserElementCell",
     [](GeneralItemsWindow& w) {
         ShowPage(w, GeneralItemsWindow::UserElementPage);
         ClickCell(w.UserElementGrid(), 2, 3);
     }},
    {"PartWeightCell",
     [](GeneralItemsWindow& w) {
         ShowPage(w, GeneralItemsWindow::HeightPage);
         ClickCell(w.PartWeightGrid(), 1, 4);
     }},
    {"EveryPage",
     [](GeneralItemsWindow& w) {
         for (auto page : {GeneralItemsWindow::GeneralPage, GeneralItemsWindow::HeightPage,
                           GeneralItemsWindow::PolicyPage, GeneralItemsWindow::UserElementPage,
                           GeneralItemsWindow::SkeletonPage, GeneralItemsWindow::GeneralPage})
             ShowPage(w, page);
     }},
};

class CalculateAfterALook : public GeneralItemsAsShownTest,
                            public ::testing::WithParamInterface<std::tuple<Look, Switch>> {};

// A look is no edit: 計算開始 calculates at once, the result of the items
// the check saw.
TEST_P(CalculateAfterALook, CalculatesAtOnce) {
    const Result unchanged = RunWithItemsInPlace(nullptr);

    Restart();
    main->inputCheckAction->trigger();
    Choose(ScoreChoices(false));
    BringGeneralItems();
    std::get<0>(GetParam()).look(*main->generalItemsWindow);
    SwitchAway(std::get<1>(GetParam()));
    const Result before = ScoreResult();
    ASSERT_NE(before, unchanged);
    Check().startButton->click();
    EXPECT_FALSE(Check().isVisible()) << ::testing::PrintToString(Check().MemoLines());
    EXPECT_EQ(ScoreResult(), unchanged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculateAfterALook,
    ::testing::Combine(::testing::ValuesIn(kLooks), ::testing::Values(Switch::AtOnce, Switch::AfterDeactivation)),
    RowAndSwitch<CalculateAfterALook::ParamType>);

// A look, then another child in front: leaving 一般事項 stores the items
// again, the same the check saw, so 計算開始 still calculates at once.
TEST_F(GeneralItemsAsShownTest, ALookStoredByLeavingCalculatesAtOnce) {
    const Result unchanged = RunWithItemsInPlace(nullptr);
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        Restart();
        main->inputCheckAction->trigger();
        Choose(ScoreChoices(false));
        BringGeneralItems();
        look.look(*main->generalItemsWindow);
        main->mdiArea->setActiveSubWindow(FrameOf(main->planWindow));
        Check().startButton->click();
        EXPECT_FALSE(Check().isVisible()) << ::testing::PrintToString(Check().MemoLines());
        EXPECT_EQ(ScoreResult(), unchanged);
    }
}

class CalculateAfterAnUndoneEdit : public GeneralItemsAsShownTest, public ::testing::WithParamInterface<Switch> {};

// 2階屋根 set to 1.50 and stored by leaving 一般事項 for the plan window, then
// set back to 0.70, the value the check saw: 計算開始 does not calculate from the
// 1.50 in place but takes the items shown and checks again, as after an
// edit; the calculation that follows gives the result of 0.70.
TEST_P(CalculateAfterAnUndoneEdit, ChecksAgainAndGivesTheResultOfTheItemsShown) {
    const Result shown = RunWithItemsInPlace(nullptr);
    ASSERT_NE(RunWithItemsInPlace(&kEdits[0]), shown);

    Restart();
    main->inputCheckAction->trigger();
    Choose(ScoreChoices(false));
    QComboBox* roof = main->generalItemsWindow->ComboBox(57);
    BringGeneralItems();
    Pick(roof, "1.50");
    main->mdiArea->setActiveSubWindow(FrameOf(main->planWindow));
    ASSERT_TRUE(Check().isVisible());
    ASSERT_EQ(project->Items[WeightPart::Roof2F].text, "1.50");
    BringGeneralItems();
    Pick(roof, "0.70");
    SwitchAway(GetParam());
    const Result before = ScoreResult();
    Check().startButton->click();

    ASSERT_TRUE(Check().isVisible());
    EXPECT_EQ(ScoreResult(), before);
    EXPECT_EQ(project->Items[WeightPart::Roof2F].text, "0.70");
    for (QRadioButton* choice : ScoreChoices(false)) EXPECT_FALSE(choice->isChecked());
    EXPECT_EQ(Check().MemoLines(), std::vector<std::string>{kCleanVerdict});
    Choose(ScoreChoices(false));
    Check().startButton->click();
    EXPECT_FALSE(Check().isVisible()) << ::testing::PrintToString(Check().MemoLines());
    EXPECT_EQ(ScoreResult(), shown);
}

INSTANTIATE_TEST_SUITE_P(Orders, CalculateAfterAnUndoneEdit,
                         ::testing::Values(Switch::AtOnce, Switch::AfterDeactivation), SwitchName);

// An edit made while another child is in front (an assistive tool can make
// one): the menu's check takes it, so the calculation gives its result.
TEST_F(GeneralItemsAsShownTest, TheMenuCheckTakesAnEditMadeInTheBackground) {
    const Edit& roof = kEdits[0];
    const Result edited = RunWithItemsInPlace(&roof);

    Restart();
    main->planInputAction->trigger();
    ASSERT_NE(main->mdiArea->activeSubWindow(), FrameOf(main->generalItemsWindow));
    roof.change(*main->generalItemsWindow);
    main->inputCheckAction->trigger();
    Choose(ScoreChoices(false));
    Check().startButton->click();
    EXPECT_FALSE(Check().isVisible());
    EXPECT_EQ(ScoreResult(), edited);
}

// An edit that does not read stops 計算開始 as it stops the menu's check: its
// one message, the item in front, the check window closed, nothing calculated.
TEST_F(GeneralItemsAsShownTest, AnEditThatDoesNotReadStopsAtTheItem) {
    Restart();
    main->inputCheckAction->trigger();
    Choose(ScoreChoices(false));
    BringGeneralItems();
    QComboBox* roof = main->generalItemsWindow->ComboBox(57);
    Type(roof, "abc");
    messages.shown.clear();
    const Result before = ScoreResult();
    Check().startButton->click();
    EXPECT_FALSE(Check().isVisible());
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(ScoreResult(), before);
    EXPECT_EQ(main->mdiArea->activeSubWindow(), FrameOf(main->generalItemsWindow));
    EXPECT_TRUE(main->generalItemsWindow->Pages()->currentWidget()->isAncestorOf(roof));
}

// 印刷 after an edit of the plan name prints the name the window shows.
TEST_F(GeneralItemsAsShownTest, PrintTakesThePlanNameAsShown) {
    Restart();
    // The printer is the program's own: the file the print offers stays for
    // the tests after this one.
    const std::string outputFile = CurrentPrinter().pdfFile;
    main->generalItemsWindow->Edit(2)->setText("改修邸");
    emit main->generalItemsWindow->Edit(2)->textEdited("改修邸");
    std::string printed;
    QTimer::singleShot(0, main->printWindow, [&] {
        printed = project->GeneralItemTexts[1];
        main->printWindow->reject();
    });
    main->printAction->trigger();
    CurrentPrinter().pdfFile = outputFile;
    EXPECT_EQ(printed, "改修邸");
}

class NValueAfterGrid : public GeneralItemsAsShownTest, public ::testing::WithParamInterface<Switch> {};

// After an N-value run, a change of グリッド and a direct activation of the
// N-value window: it shows the values for the new module.
TEST_P(NValueAfterGrid, ShowsTheValuesForTheNewModule) {
    Restart();
    main->generalItemsAction->trigger();
    Pick(main->generalItemsWindow->ComboBox(37), "@1000");
    main->inputCheckAction->trigger();
    Choose(NValueChoices());
    Check().startButton->click();
    const TextGrid at1000 = project->NValue.ResultGrid;

    Restart();
    main->inputCheckAction->trigger();
    Choose(NValueChoices());
    Check().startButton->click();
    ASSERT_EQ(main->mdiArea->activeSubWindow(), FrameOf(main->nValueWindow));
    const TextGrid at910 = project->NValue.ResultGrid;
    ASSERT_NE(at910, at1000);

    BringGeneralItems();
    Pick(main->generalItemsWindow->ComboBox(37), "@1000");
    SwitchAway(GetParam());
    main->mdiArea->setActiveSubWindow(FrameOf(main->nValueWindow));
    EXPECT_EQ(project->Items.gridModule, 1000);
    EXPECT_EQ(project->NValue.ResultGrid, at1000);
}

INSTANTIATE_TEST_SUITE_P(Orders, NValueAfterGrid, ::testing::Values(Switch::AtOnce, Switch::AfterDeactivation),
                         SwitchName);

}  // namespace
