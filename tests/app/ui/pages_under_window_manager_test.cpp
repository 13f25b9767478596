// Under a window manager, as on a desktop: a window with pages turns them by
// Ctrl+PageDown and Ctrl+PageUp as soon as it is the active window, however
// it became so: shown by a run while the focus was in the input-check
// window, brought by a menu, given back by the window manager after another
// window closed. Active is the window system's word for a window of its own
// (詳細表示, 印刷); a child window of the main frame (一般事項, 保有評点,
// 診断用N値) is active when the main window is and its frame is the active
// child. The keys go as the display sends them, to the window the window
// system says has the focus.
//
// Runs on the xcb platform under openbox (under_window_manager.sh starts
// both; the test UnderWindowManager runs it so); the offscreen platform
// activates a window without a window manager and cannot show the fault.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/ui/version_window.h"
#include "display_keys.h"
#include "generalitems/ui/general_items_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/window_arrange.h"
#include "print/ui/print_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"
#include "under_window_manager.h"

namespace {

using display::Press;

struct Activating : UnderWindowManager {
    bool Active(QWidget* window) const {
        if (QMdiSubWindow* frame = ChildFrameOf(window))
            return QApplication::activeWindow() == main.get() && main->mdiArea->activeSubWindow() == frame;
        return QApplication::activeWindow() == window;
    }

    // A run with its choices clicked and 計算開始 pressed by Space: the
    // window the run shows becomes active while the focus is in the
    // input-check window, or in the main window where the window manager
    // gives it there first as the input-check window goes.
    void Run(Choices choices) {
        main->inputCheckAction->trigger();
        InputCheckWindow& check = *main->inputCheckWindow;
        ASSERT_TRUE(QTest::qWaitFor([&check] { return QApplication::activeWindow() == &check; }));
        for (QRadioButton* choice : choices(check)) QTest::mouseClick(choice, Qt::LeftButton);
        check.startButton->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        ASSERT_FALSE(check.isVisible());
    }
};

struct Activation {
    const char* name;
    const char* fixture;
    Choices run;  // a run first, when given
    // Then makes the window active as the user does and calls `whileActive`
    // while it is shown; none: the run makes it active.
    void (*bring)(Activating&, const std::function<void()>& whileActive);
    QWidget* (*window)(MainWindow&);
    // The pages the keys turn, from the first page to the second and back.
    QTabWidget* (*pages)(MainWindow&);
};

const Activation kActivations[] = {
    {"DetailsShownByARun", "score_two_storey.zm2", NoSnowDetail, nullptr,
     [](MainWindow& m) -> QWidget* { return m.wallTallyWindow; },
     [](MainWindow& m) { return m.wallTallyWindow->storeyPages; }},
    {"ScoresShownByARun", "score_two_storey.zm2", NoSnowScoreUndamped, nullptr,
     [](MainWindow& m) -> QWidget* { return m.scoreWindow; },
     [](MainWindow& m) { return m.scoreWindow->topPages; }},
    {"NValuesShownByARun", "nvalue_two_storey.zm2", NoSnowNValue, nullptr,
     [](MainWindow& m) -> QWidget* { return m.nValueWindow; },
     [](MainWindow& m) { return m.nValueWindow->pages; }},
    // From プラン入力, each brought by its menu key.
    {"GeneralItemsByTheMenu", "score_two_storey.zm2", nullptr,
     [](Activating& t, const std::function<void()>& whileActive) {
         Press(Qt::Key_P, Qt::AltModifier);
         ASSERT_TRUE(QTest::qWaitFor([&t] { return t.Active(t.main->planWindow); }));
         Press(Qt::Key_G, Qt::AltModifier);
         whileActive();
     },
     [](MainWindow& m) -> QWidget* { return m.generalItemsWindow; },
     [](MainWindow& m) { return m.generalItemsWindow->Pages(); }},
    // A dialog of its own: the keys go while it runs.
    {"PrintByTheMenu", "score_two_storey.zm2", nullptr,
     [](Activating& t, const std::function<void()>& whileActive) {
         QTimer::singleShot(0, t.main.get(), [&t, &whileActive] {
             whileActive();
             t.main->printWindow->reject();
         });
         t.main->printAction->trigger();
     },
     [](MainWindow& m) -> QWidget* { return m.printWindow; },
     [](MainWindow& m) { return m.printWindow->sheetTabs; }},
    // 印刷 closed by its 印刷 終了, the window manager gives the focus back
    // to the main window.
    {"ScoresGivenBackAfterPrintClosed", "score_two_storey.zm2", NoSnowScoreUndamped,
     [](Activating& t, const std::function<void()>& whileActive) {
         QTimer::singleShot(0, t.main.get(), [&t] {
             PrintWindow& print = *t.main->printWindow;
             if (QTest::qWaitFor([&print] { return QApplication::activeWindow() == &print; })) {
                 QTest::mouseClick(print.diagnosisCloseButton, Qt::LeftButton);
                 return;
             }
             // Else nothing took the focus from the main window to give back.
             ADD_FAILURE() << "印刷 never became active";
             print.reject();
         });
         t.main->printAction->trigger();
         whileActive();
     },
     [](MainWindow& m) -> QWidget* { return m.scoreWindow; },
     [](MainWindow& m) { return m.scoreWindow->topPages; }},
};

void PrintTo(const Activation& activation, std::ostream* out) { *out << activation.name; }

struct PagesOnceActive : Activating, ::testing::WithParamInterface<Activation> {};

TEST_P(PagesOnceActive, TurnByTheKeys) {
    const Activation& c = GetParam();
    Open(c.fixture);
    QWidget* window = c.window(*main);
    QTabWidget* pages = c.pages(*main);
    bool checked = false;
    const auto whileActive = [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Active(window); })) << "the window never became active";
        pages->setCurrentIndex(0);
        Press(Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), 1);
        Press(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(pages->currentIndex(), 0);
        checked = true;
    };
    if (c.run) {
        ASSERT_NO_FATAL_FAILURE(Run(c.run));
    }
    if (c.bring)
        c.bring(*this, whileActive);
    else
        whileActive();
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, PagesOnceActive, ::testing::ValuesIn(kActivations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
