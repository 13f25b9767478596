// The keyboard alone, keys sent as the display delivers them. It reaches
// every page of a window with pages: Ctrl+PageDown / Ctrl+Tab show the next
// page and Ctrl+PageUp / Ctrl+Shift+Tab the one before, from wherever the
// focus is in the window (a grid, a list, a tab row, the window itself), past
// hidden tabs and round the ends; Tab and Shift+Tab leave a grid of results,
// while a grid that takes edits keeps them for its cells. It chooses in the
// lists whose highlight a window shows, also after a letter typed there
// before a project was opened. It reaches every choice the input-check
// window offers, whatever choices were clicked before.
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <vector>

#include "display_keys.h"
#include "main_window_fixture.h"
#include "generalitems/ui/general_items_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/plan_tools.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/choice_list.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_arrange.h"
#include "print/ui/print_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

namespace {

using display::Press;
using display::Type;

// The pages that hold a widget, innermost first.
QTabWidget* PagesOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* pages = qobject_cast<QTabWidget*>(w)) return pages;
    return nullptr;
}

QWidget* FirstGridOn(QWidget* page) { return page->findChildren<TextGridView*>().value(0); }

struct Turn {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;  // shown after it
};

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier, kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

struct PagedWindow {
    const char* name;
    const char* fixture;
    Choices run;
    QWidget* (*window)(MainWindow&);
    QTabWidget* (*pages)(MainWindow&);
    // Shows the pages at their first page and says where the focus is.
    QWidget* (*focus)(MainWindow&);
    std::vector<Turn> turns;
};

const PagedWindow kPagedWindows[] = {
    {"保有評点, a grid of the scores", "score_two_storey.zm2", NoSnowScoreUndamped,
     [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, [](MainWindow& m) { return m.scoreWindow->scorePages; },
     [](MainWindow& m) -> QWidget* {
         m.scoreWindow->topPages->setCurrentIndex(ScoreWindow::ScorePage);
         m.scoreWindow->scorePages->setCurrentIndex(ScoreWindow::ScoresPage);
         return m.scoreWindow->floorLoadScoreGrid;
     },
     {{Qt::Key_PageDown, kCtrl, ScoreWindow::StiffnessRatioPage},
      {Qt::Key_PageDown, kCtrl, ScoreWindow::ScoresPage},
      {Qt::Key_PageUp, kCtrl, ScoreWindow::StiffnessRatioPage},
      {Qt::Key_Tab, kCtrl, ScoreWindow::ScoresPage}}},
    // Two storeys without damping devices: the two-storey response is the
    // one response page shown.
    {"保有評点, a grid of the limit strength", "score_two_storey.zm2", NoSnowScoreUndamped,
     [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, [](MainWindow& m) { return m.scoreWindow->limitPages; },
     [](MainWindow& m) -> QWidget* {
         m.scoreWindow->topPages->setCurrentIndex(ScoreWindow::LimitScorePage);
         m.scoreWindow->limitPages->setCurrentIndex(ScoreWindow::StoreyLoadDeformationPage);
         return FirstGridOn(m.scoreWindow->limitPages->currentWidget());
     },
     {{Qt::Key_PageDown, kCtrl, ScoreWindow::TwoStoreyResponsePage},
      {Qt::Key_PageDown, kCtrl, ScoreWindow::FrameSkeletonPage},
      {Qt::Key_PageUp, kCtrl, ScoreWindow::TwoStoreyResponsePage},
      {Qt::Key_Backtab, kCtrlShift, ScoreWindow::StoreyLoadDeformationPage}}},
    {"保有評点, the tabs of its pages", "score_two_storey.zm2", NoSnowScoreUndamped,
     [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, [](MainWindow& m) { return m.scoreWindow->topPages; },
     [](MainWindow& m) -> QWidget* {
         m.scoreWindow->topPages->setCurrentIndex(ScoreWindow::ScorePage);
         return m.scoreWindow->topPages->tabBar();
     },
     {{Qt::Key_PageDown, kCtrl, ScoreWindow::LimitScorePage},
      {Qt::Key_PageDown, kCtrl, ScoreWindow::Eccentricity2FPage},
      {Qt::Key_PageUp, kCtrl, ScoreWindow::LimitScorePage}}},
    {"診断用N値, the grid of the results", "nvalue_two_storey.zm2", NoSnowNValue,
     [](MainWindow& m) -> QWidget* { return m.nValueWindow; }, [](MainWindow& m) { return m.nValueWindow->pages; },
     [](MainWindow& m) -> QWidget* {
         m.nValueWindow->pages->setCurrentIndex(NValueWindow::ResultPage);
         return m.nValueWindow->resultGrid;
     },
     {{Qt::Key_PageDown, kCtrl, NValueWindow::HardwarePlan1FPage},
      {Qt::Key_PageDown, kCtrl, NValueWindow::HardwarePlan2FPage},
      {Qt::Key_PageDown, kCtrl, NValueWindow::ResultPage},
      {Qt::Key_PageUp, kCtrl, NValueWindow::HardwarePlan2FPage}}},
    {"診断用N値, a list of frame lines", "nvalue_two_storey.zm2", NoSnowNValue,
     [](MainWindow& m) -> QWidget* { return m.nValueWindow; }, [](MainWindow& m) { return m.nValueWindow->pages; },
     [](MainWindow& m) -> QWidget* {
         m.nValueWindow->pages->setCurrentIndex(NValueWindow::ResultPage);
         return m.nValueWindow->xLineList;
     },
     {{Qt::Key_PageUp, kCtrl, NValueWindow::HardwarePlan2FPage},
      {Qt::Key_Tab, kCtrl, NValueWindow::ResultPage}}},
    // Neither its pages nor its grids take the focus: the window holds it.
    {"詳細表示", "score_two_storey.zm2", NoSnowDetail,
     [](MainWindow& m) -> QWidget* { return m.wallTallyWindow; },
     [](MainWindow& m) { return m.wallTallyWindow->storeyPages; },
     [](MainWindow& m) -> QWidget* {
         m.wallTallyWindow->storeyPages->setCurrentIndex(0);
         return m.wallTallyWindow;
     },
     {{Qt::Key_PageDown, kCtrl, 1}, {Qt::Key_PageDown, kCtrl, 0}, {Qt::Key_PageUp, kCtrl, 1}}},
    {"印刷, a list of sheets", "score_two_storey.zm2", nullptr,
     [](MainWindow& m) -> QWidget* { return m.printWindow; }, [](MainWindow& m) { return m.printWindow->sheetTabs; },
     [](MainWindow& m) -> QWidget* {
         m.printWindow->show();
         m.printWindow->sheetTabs->setCurrentIndex(0);
         return m.printWindow->diagnosisSheets;
     },
     {{Qt::Key_PageDown, kCtrl, 1}, {Qt::Key_PageUp, kCtrl, 0}}},
};

struct KeyboardAlone : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        main->setGeometry(0, 0, 1366, 768);
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }

    // The focus on the control, its window active.
    void FocusOn(QWidget* control) {
        QWidget* top = control->window();
        top->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([top] { return QApplication::activeWindow() == top; }));
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
};

TEST_F(KeyboardAlone, TheKeysTurnThePagesTheFocusIsOn) {
    for (const PagedWindow& c : kPagedWindows) {
        SCOPED_TRACE(c.name);
        Open(c.fixture);
        if (c.run) Calculate(main->inputCheckAction, c.run);
        QWidget* window = c.window(*main);
        QTabWidget* pages = c.pages(*main);
        ASSERT_NO_FATAL_FAILURE(FocusOn(c.focus(*main)));
        for (const Turn& turn : c.turns) {
            Press(turn.key, turn.modifiers);
            EXPECT_EQ(pages->currentIndex(), turn.page) << QKeySequence(turn.key | turn.modifiers).toString().toStdString();
            // The focus stays in the window, on the pages turned.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus == window || window->isAncestorOf(focus));
            if (focus != window) EXPECT_EQ(PagesOf(focus), pages);
        }
        window->hide();
    }
}

struct FocusAlong {
    const char* name;
    // Shows the page and gives the control the focus is on.
    QWidget* (*from)(PrintWindow&);
    Qt::Key key;
    // The first control of the page shown.
    QWidget* (*to)(PrintWindow&);
};

const FocusAlong kFocusAlong[] = {
    {"印 刷 of 診断用Ｎ値, Ctrl+PageUp",
     [](PrintWindow& w) -> QWidget* {
         w.sheetTabs->setCurrentIndex(1);
         return w.nvaluePrintButton;
     },
     Qt::Key_PageUp, [](PrintWindow& w) -> QWidget* { return w.diagnosisSheets; }},
    {"印 刷 of 診断・補強, Ctrl+PageDown",
     [](PrintWindow& w) -> QWidget* {
         w.sheetTabs->setCurrentIndex(0);
         return w.diagnosisPrintButton;
     },
     Qt::Key_PageDown, [](PrintWindow& w) -> QWidget* { return w.nvalueSheets; }},
};

// A focus on the page turned away goes along to the first control of the
// page shown, whichever control of the page it was on.
TEST_F(KeyboardAlone, TheFocusGoesAlongToTheFirstControlOfThePageShown) {
    Open("score_two_storey.zm2");
    PrintWindow& print = *main->printWindow;
    print.show();
    for (const FocusAlong& c : kFocusAlong) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(FocusOn(c.from(print)));
        Press(c.key, kCtrl);
        EXPECT_EQ(QApplication::focusWidget(), c.to(print));
    }
    print.hide();
}

struct GridTab {
    const char* name;
    const char* fixture;
    Choices run;
    // Shows the grid's page and gives the grid.
    TextGridView* (*grid)(MainWindow&);
    bool leaves;  // else Tab moves to the next cell
};

const GridTab kGridTabs[] = {
    {"保有評点, a grid of the scores", "score_two_storey.zm2", NoSnowScoreUndamped,
     [](MainWindow& m) {
         m.scoreWindow->topPages->setCurrentIndex(ScoreWindow::ScorePage);
         m.scoreWindow->scorePages->setCurrentIndex(ScoreWindow::ScoresPage);
         return m.scoreWindow->floorLoadScoreGrid;
     },
     true},
    {"診断用N値, the grid of the results", "nvalue_two_storey.zm2", NoSnowNValue,
     [](MainWindow& m) {
         m.nValueWindow->pages->setCurrentIndex(NValueWindow::ResultPage);
         return m.nValueWindow->resultGrid;
     },
     true},
    {"一般事項, the grid of user-defined elements", "score_two_storey.zm2", nullptr,
     [](MainWindow& m) {
         ShowForm(m.generalItemsWindow);
         m.generalItemsWindow->Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
         TextGridView* grid = m.generalItemsWindow->UserElementGrid();
         grid->setCurrentIndex(grid->model()->index(1, 1));
         return grid;
     },
     false},
};

TEST_F(KeyboardAlone, TabLeavesAGridOfResults) {
    for (const GridTab& c : kGridTabs) {
        SCOPED_TRACE(c.name);
        Open(c.fixture);
        if (c.run) Calculate(main->inputCheckAction, c.run);
        TextGridView* grid = c.grid(*main);
        ASSERT_NO_FATAL_FAILURE(FocusOn(grid));
        const QModelIndex cell = grid->currentIndex();
        Press(Qt::Key_Tab);
        if (c.leaves) {
            EXPECT_NE(QApplication::focusWidget(), grid);
            EXPECT_FALSE(grid->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(grid->currentIndex(), cell);
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), grid);
        } else {
            EXPECT_EQ(QApplication::focusWidget(), grid);
            EXPECT_EQ(grid->currentIndex(), cell.siblingAtColumn(cell.column() + 1));
        }
    }
}

// The control Tab leaves for `w`.
QWidget* ControlBefore(QWidget* w) {
    for (QWidget* p = w->previousInFocusChain(); p != w; p = p->previousInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) && p->isVisible() && p->isEnabled()) return p;
    return nullptr;
}

struct ShownList {
    const char* name;
    // Brings the window and page of the list up and gives the list.
    QListWidget* (*list)(MainWindow&);
    char typed;  // a letter that finds an item
    // The row whose item the window shows (-1: none).
    int (*shown)(MainWindow&, const Project&);
};

const ShownList kShownLists[] = {
    {"the sheets of プラン入力",
     [](MainWindow& m) -> QListWidget* {
         ShowForm(m.planWindow);
         return m.planWindow->sheetList;
     },
     '2',
     [](MainWindow& m, const Project& p) {
         const std::vector<PlanSheet> sheets = SheetsOf(p.StoreyCount);
         const auto at = std::find(sheets.begin(), sheets.end(), m.planWindow->Editor().state.CurrentSheet);
         return at == sheets.end() ? -1 : int(at - sheets.begin());
     }},
    {"the elements of 要素骨格曲線",
     [](MainWindow& m) -> QListWidget* {
         ShowForm(m.generalItemsWindow);
         m.generalItemsWindow->Pages()->setCurrentIndex(GeneralItemsWindow::SkeletonPage);
         return m.generalItemsWindow->SkeletonList();
     },
     'm', [](MainWindow&, const Project& p) { return p.ItemControls.SkeletonListIndex; }},
};

// A letter typed in the list, then a project opened (nothing is chosen in
// it), then Tab into the list: Space chooses the first item, End the last.
TEST_F(KeyboardAlone, AListChoosesByKeyAfterALetterTypedAndAProjectOpened) {
    for (const ShownList& c : kShownLists) {
        for (const auto [key, row] : {std::pair{Qt::Key_Space, 0}, std::pair{Qt::Key_End, -1}}) {
            SCOPED_TRACE(std::string(c.name) + (key == Qt::Key_Space ? ", Space" : ", End"));
            Open("score_two_storey.zm2");
            QListWidget* list = c.list(*main);
            ASSERT_NO_FATAL_FAILURE(FocusOn(list));
            // A search of its own, not more of the last test's.
            QTest::qWait(2 * QApplication::keyboardInputInterval());
            Type(c.typed);
            ASSERT_NE(HighlightedRow(list), -1) << "the letter found no item";
            Open("score_two_storey.zm2");
            list = c.list(*main);
            ASSERT_EQ(HighlightedRow(list), -1);
            ASSERT_EQ(c.shown(*main, *project), -1);
            QWidget* before = ControlBefore(list);
            ASSERT_TRUE(before);
            ASSERT_NO_FATAL_FAILURE(FocusOn(before));
            Press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), list);
            Press(key);
            const int chosen = row < 0 ? list->count() - 1 : row;
            EXPECT_EQ(HighlightedRow(list), chosen);
            EXPECT_EQ(c.shown(*main, *project), chosen);
        }
    }
}

// ---- The choices of the input check ----------------------------------------

struct ChoicesByKeys;

struct CheckState {
    const char* name;
    // Brings the input-check window up in its state, the project opened.
    void (*bringUp)(ChoicesByKeys&);
};

void PrintTo(const CheckState& state, std::ostream* out) { *out << state.name; }

struct ChoicesByKeys : KeyboardAlone, ::testing::WithParamInterface<CheckState> {
    InputCheckWindow& Check() const { return *main->inputCheckWindow; }

    void Show(QAction* command) {
        command->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Check(); }))
            << testing::PrintToString(messages.Texts());
    }
    // Clicked as the user does: a click gives the choice the focus.
    void Click(std::initializer_list<QRadioButton* InputCheckWindow::*> choices) {
        for (auto choice : choices) {
            QRadioButton* radio = Check().*choice;
            ASSERT_TRUE(radio->isEnabled()) << radio->text().toStdString();
            QTest::mouseClick(radio, Qt::LeftButton);
            ASSERT_TRUE(radio->isChecked()) << radio->text().toStdString();
        }
    }
    void RunClicked(std::initializer_list<QRadioButton* InputCheckWindow::*> choices) {
        ASSERT_NO_FATAL_FAILURE(Show(main->inputCheckAction));
        ASSERT_NO_FATAL_FAILURE(Click(choices));
        QTest::mouseClick(Check().startButton, Qt::LeftButton);
        ASSERT_FALSE(Check().isVisible());
        // The main window takes the focus back, as a window manager gives
        // it (the offscreen platform would leave it with the window hidden).
        ASSERT_NO_FATAL_FAILURE(FocusOn(main.get()));
    }
};

const CheckState kCheckStates[] = {
    {"FirstRun", [](ChoicesByKeys& t) { t.Show(t.main->inputCheckAction); }},
    {"FirstRunChoicesClicked",
     [](ChoicesByKeys& t) {
         ASSERT_NO_FATAL_FAILURE(t.Show(t.main->inputCheckAction));
         t.Click({&InputCheckWindow::snowNone, &InputCheckWindow::scoreChoice, &InputCheckWindow::dampingNone});
     }},
    {"AfterARun",
     [](ChoicesByKeys& t) {
         ASSERT_NO_FATAL_FAILURE(t.RunClicked(
             {&InputCheckWindow::snowNone, &InputCheckWindow::scoreChoice, &InputCheckWindow::dampingNone}));
         t.Show(t.main->inputCheckAction);
     }},
    // 制震なし, its group's Tab stop since it was clicked, is disabled here.
    {"DampingAfterARun",
     [](ChoicesByKeys& t) {
         ASSERT_NO_FATAL_FAILURE(t.RunClicked(
             {&InputCheckWindow::snowNone, &InputCheckWindow::scoreChoice, &InputCheckWindow::dampingNone}));
         t.Show(t.main->dampingAction);
     }},
    // So are 耐力剛性詳細 and 制震なし, both clicked.
    {"DampingAfterARunOfTheDetails",
     [](ChoicesByKeys& t) {
         ASSERT_NO_FATAL_FAILURE(t.RunClicked(
             {&InputCheckWindow::snowNone, &InputCheckWindow::detailChoice, &InputCheckWindow::dampingNone}));
         t.Show(t.main->dampingAction);
     }},
};

// From 戻る, Tab reaches each group that has an enabled choice; within it the
// arrow keys reach every enabled choice, never leaving the group, and Space
// ticks the one the focus is on.
TEST_P(ChoicesByKeys, ReachEveryEnabledChoice) {
    Open("damping_two_storey.zm2");
    ASSERT_NO_FATAL_FAILURE(GetParam().bringUp(*this));
    InputCheckWindow& check = Check();
    ASSERT_TRUE(check.isVisible());
    for (QGroupBox* group : {check.snowGroup, check.calculationGroup, check.dampingGroup}) {
        for (QRadioButton* choice : group->findChildren<QRadioButton*>()) {
            if (!choice->isEnabled()) continue;
            SCOPED_TRACE(choice->text().toStdString());
            ASSERT_NO_FATAL_FAILURE(FocusOn(check.backButton));
            for (int tab = 0; tab < 12 && !group->isAncestorOf(QApplication::focusWidget()); ++tab) Press(Qt::Key_Tab);
            ASSERT_TRUE(group->isAncestorOf(QApplication::focusWidget())) << "Tab never reaches the group";
            for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up}) {
                for (QWidget* before = nullptr; QApplication::focusWidget() != choice && QApplication::focusWidget() != before;) {
                    before = QApplication::focusWidget();
                    Press(arrow);
                    ASSERT_TRUE(group->isAncestorOf(QApplication::focusWidget())) << "an arrow key left the group";
                }
            }
            ASSERT_EQ(QApplication::focusWidget(), choice);
            Press(Qt::Key_Space);
            EXPECT_TRUE(choice->isChecked());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InputCheck, ChoicesByKeys, ::testing::ValuesIn(kCheckStates),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
