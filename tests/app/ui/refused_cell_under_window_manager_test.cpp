// Under a window manager, as on a desktop: a text the open cell of the
// user-element grid of 一般事項 refuses is said in a real message box, which
// takes the focus. Every road away from the cell, by keys (Ctrl+PageDown,
// Ctrl+PageUp, the keys of a menu, which take the focus to the menu bar,
// Enter in the cell) or by the mouse (a click, a double click or the wheel on
// another page's tab, a click beside the tabs, on an empty part of the page or
// on a label of it, the window first left for another and come back to by
// such a click), says the refusal once and keeps the page; answered by
// Return, the box gives the focus back to the open cell. The same road taken
// again on the text refused says it again. The keys typed next go into the
// cell, Enter tries its text again, Esc takes it back and a good value with
// Enter goes in. Going to another cell, by a click as by an arrow key, says
// the refusal once too, and drops the text.
// A road to another child window of the main window (a click on the
// minimised plan window or on a result window's title bar, Ctrl+F6) or one
// that takes 一般事項 away (its minimise and close buttons) says nothing: the
// focus is where the designer sees it, in the child window made active, and
// 一般事項 brought back by its menu has it in the open cell, on the text as
// typed.
// Every key and click goes as the display sends it, to the window the window
// system says has the focus or lies under the pointer.
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/ui/main_window.h"
#include "plan/editor/ui/plan_window.h"
#include "score/ui/score_window.h"
#include "display_keys.h"
#include "return_on_message_boxes.h"
#include "generalitems/ui/general_items_window.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_arrange.h"
#include "platform/messages.h"
#include "platform/text_grid.h"
#include "under_window_manager.h"

namespace {

using display::Press;
using display::Type;

constexpr int kAt120 = 2, kU1 = 1;  // the cell U-1 at 1/120 of the grid
const std::string kTooLarge = "99999999";

std::string Refusal(const std::string& text) { return "'" + text + "' は大きすぎて基準剛性にできません"; }

QTabBar& PageTabs(GeneralItemsWindow& items) { return *items.Pages()->tabBar(); }
QPoint AnotherPageTab(GeneralItemsWindow& items) {
    return PageTabs(items).tabRect(GeneralItemsWindow::HeightPage).center();
}

// The body of the user-element page, which holds the grid and its labels.
QWidget& PageBody(GeneralItemsWindow& items) {
    return *qobject_cast<QScrollArea*>(items.Pages()->widget(GeneralItemsWindow::UserElementPage))->widget();
}

// A click below the grid, where the page holds no control.
void ClickOnAnEmptyPartOfThePage(GeneralItemsWindow& items) {
    QWidget& body = PageBody(items);
    const QRect grid = items.UserElementGrid()->geometry();
    const QPoint empty(grid.left() + 20, grid.bottom() + 40);
    ASSERT_TRUE(body.rect().contains(empty));
    ASSERT_FALSE(body.childAt(empty));
    QTest::mouseClick(&body, Qt::LeftButton, {}, empty);
}

// A press and a release at `at` of `widget`, queued as the display sends
// them: taken when the program next takes input.
void QueueClick(QWidget& widget, QPoint at) {
    using Queued = QWindowSystemInterface::AsynchronousDelivery;
    QWidget* top = widget.window();
    const QPointF local = widget.mapTo(top, QPointF(at));
    const QPointF global = top->mapToGlobal(local);
    QWindowSystemInterface::handleMouseEvent<Queued>(top->windowHandle(), local, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(top->windowHandle(), local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
}

MainWindow& MainOf(GeneralItemsWindow& items) { return *dynamic_cast<MainWindow*>(items.window()); }

// A click on the title of a minimised child window, at the foot of the area.
void ClickOnMinimised(QWidget* form) {
    QMdiSubWindow* frame = ChildFrameOf(form);
    ASSERT_TRUE(frame->isMinimized() && frame->isVisible());
    QueueClick(*frame, QPoint(frame->width() / 3, frame->height() / 2));
}

// A click on the minimise or close button the maximised 一般事項 has beside
// the menu bar.
void ClickOnItsButton(GeneralItemsWindow& items, QStyle::SubControl button) {
    QWidget* buttons = MainOf(items).menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_TRUE(buttons && buttons->isVisible());
    QStyleOptionComplex option;
    option.initFrom(buttons);
    option.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    QueueClick(*buttons, buttons->style()->subControlRect(QStyle::CC_MdiControls, &option, button, buttons).center());
}

// Where a road leads: the refusal said and the focus back in the open cell;
// away to another child window, which is active with the focus, nothing
// said; or 一般事項 closed, nothing said, the focus in no hidden window.
enum class Leads { BackToTheCell, Away, Closed };

struct Road {
    const char* name;
    // Gives the refusal with the cell open (the box has been answered when
    // the text is said), or goes away.
    void (*give)(GeneralItemsWindow& items);
    Leads leads = Leads::BackToTheCell;
};

const Road kRoads[] = {
    {"CtrlPageDown", [](GeneralItemsWindow&) { Press(Qt::Key_PageDown, Qt::ControlModifier); }},
    {"CtrlPageUp", [](GeneralItemsWindow&) { Press(Qt::Key_PageUp, Qt::ControlModifier); }},
    // Alt held down for F, as a keyboard sends it: the menu bar takes the
    // focus from the cell, the refusal said as it leaves.
    {"FileMenuByAltF",
     [](GeneralItemsWindow&) {
         using Sync = QWindowSystemInterface::SynchronousDelivery;
         const auto send = [](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
             QWindowSystemInterface::handleKeyEvent<Sync>(QGuiApplication::focusWindow(), type, key, modifiers);
         };
         send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
         send(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier);
         send(QEvent::KeyRelease, Qt::Key_F, Qt::AltModifier);
         send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
     }},
    {"InputCheckFromTheMenuBar", [](GeneralItemsWindow&) { Press(Qt::Key_I, Qt::AltModifier); }},
    {"Enter", [](GeneralItemsWindow&) { Press(Qt::Key_Return); }},
    {"ClickOnAnotherPageTab",
     [](GeneralItemsWindow& items) { QTest::mouseClick(&PageTabs(items), Qt::LeftButton, {}, AnotherPageTab(items)); }},
    {"DoubleClickOnAnotherPageTab",
     [](GeneralItemsWindow& items) { QTest::mouseDClick(&PageTabs(items), Qt::LeftButton, {}, AnotherPageTab(items)); }},
    // A notch of the wheel over the tabs, which turns the page on.
    {"WheelOverThePageTabs",
     [](GeneralItemsWindow& items) {
         QTabBar& tabs = PageTabs(items);
         const QPoint at = AnotherPageTab(items);
         QWindowSystemInterface::handleWheelEvent(tabs.window()->windowHandle(), tabs.mapTo(tabs.window(), at),
                                                  tabs.mapToGlobal(at), QPoint(), QPoint(0, -120));
         QWindowSystemInterface::flushWindowSystemEvents();
     }},
    // The row of tabs beyond its last tab: the window's own frame takes the
    // focus.
    {"ClickBesideThePageTabs",
     [](GeneralItemsWindow& items) {
         QTabWidget& pages = *items.Pages();
         const QPoint beside(pages.width() - 20, PageTabs(items).height() / 2);
         ASSERT_FALSE(PageTabs(items).geometry().contains(beside));
         QTest::mouseClick(&pages, Qt::LeftButton, {}, beside);
     }},
    {"ClickOnAnEmptyPartOfThePage", ClickOnAnEmptyPartOfThePage},
    {"ClickOnALabelOfThePage",
     [](GeneralItemsWindow& items) {
         QLabel* label = PageBody(items).findChild<QLabel*>();
         ASSERT_TRUE(label);
         QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, label->height() / 2));
     }},
    // Another window of the desktop taken to, and the window come back to by
    // a click on an empty part of it: the window manager makes it active
    // first, then the click reaches it.
    {"AnotherWindowThenClickOnAnEmptyPart",
     [](GeneralItemsWindow& items) {
         QWidget other;
         other.setGeometry(900, 500, 300, 200);
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         QWidget* main = items.window();
         main->activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(main));
         ClickOnAnEmptyPartOfThePage(items);
     }},
    {"ClickOnTheMinimisedPlanWindow", [](GeneralItemsWindow& items) { ClickOnMinimised(MainOf(items).planWindow); },
     Leads::Away},
    {"ClickOnAResultWindowsTitleBar", [](GeneralItemsWindow& items) { ClickOnMinimised(MainOf(items).scoreWindow); },
     Leads::Away},
    {"CtrlF6", [](GeneralItemsWindow&) { Press(Qt::Key_F6, Qt::ControlModifier); }, Leads::Away},
    {"ItsMinimiseButton", [](GeneralItemsWindow& items) { ClickOnItsButton(items, QStyle::SC_MdiMinButton); },
     Leads::Away},
    {"ItsCloseButton", [](GeneralItemsWindow& items) { ClickOnItsButton(items, QStyle::SC_MdiCloseButton); },
     Leads::Closed},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

// How the designer ends with the text: takes it back, or types a good value
// and Enter.
enum class End { Esc, GoodValue };
void PrintTo(End end, std::ostream* out) { *out << (end == End::Esc ? "Esc" : "GoodValue"); }

// The general items brought forward by the keys of their menu, on the
// user-element page, with kTooLarge typed into U-1 at 1/120 over what the
// cell held before, and the cell left open.
struct TypedCell : UnderWindowManager {
    std::string before;

    GeneralItemsWindow& Items() const { return *main->generalItemsWindow; }
    TextGridView& Grid() const { return *Items().UserElementGrid(); }
    std::string CellHeld() const { return project->ItemControls.UserElementGrid.Cells(kAt120, kU1); }

    // The general items brought forward by the keys of their menu by way of
    // the plan, as the designer comes: the other children lie minimised at
    // the foot of the area, in front, and the buttons of 一般事項 beside the
    // menu bar.
    void BringTheItemsByWayOfThePlan() {
        Press(Qt::Key_P, Qt::AltModifier);
        QMdiSubWindow* plan = ChildFrameOf(main->planWindow);
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->mdiArea->activeSubWindow() == plan && !plan->isMinimized(); }));
        Press(Qt::Key_G, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Items().isVisible(); }));
    }

    void TypeTooLarge() {
        Open("score_two_storey.zm2");
        before = CellHeld();
        ASSERT_NE(before, kTooLarge);
        ASSERT_NO_FATAL_FAILURE(BringTheItemsByWayOfThePlan());
        Items().Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
        TextGridView& grid = Grid();
        grid.setCurrentIndex(grid.model()->index(kU1, kAt120));
        grid.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&grid] { return QApplication::focusWidget() == &grid; }));
        for (char c : kTooLarge) Type(c);  // the first key opens the cell
        ASSERT_TRUE(grid.OpenEditor());
        ASSERT_EQ(grid.OpenEditor()->text().toStdString(), kTooLarge);
    }
};

struct RefusedCell : TypedCell, ::testing::WithParamInterface<std::tuple<Road, End>> {};

TEST_P(RefusedCell, GivesTheFocusBackToTheOpenCell) {
    const Road& road = std::get<0>(GetParam());
    const End end = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(TypeTooLarge());
    GeneralItemsWindow& items = Items();
    TextGridView& grid = Grid();
    const QPointer<QLineEdit> editor = grid.OpenEditor();

    ReturnOnMessageBoxes said;
    const auto refusedAgain = [&](const std::string& text, std::size_t times) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return said.texts.size() >= times; })) << "no refusal";
        // The page of the cell stays, no menu opens, the cell stays open with
        // the focus back in it.
        EXPECT_EQ(items.Pages()->currentIndex(), GeneralItemsWindow::UserElementPage);
        EXPECT_FALSE(QApplication::activePopupWidget());
        ASSERT_EQ(grid.OpenEditor(), editor.data());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor; }))
            << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                  : "nothing");
        // Said once, as the designer sees it before taking a next step.
        QTest::qWait(100);
        EXPECT_EQ(said.texts.size(), times);
        EXPECT_EQ(said.texts.back(), Refusal(text));
    };
    // Away, nothing is said: the focus is in the child window made active,
    // on a control the designer sees (with 一般事項 closed, on none, or on
    // one the designer sees). 一般事項 brought back has it in the open cell,
    // on the text as typed.
    const auto awayAndBack = [&] {
        QMdiArea& area = *MainOf(items).mdiArea;
        const auto away = [&] {
            QWidget* focus = QApplication::focusWidget();
            QMdiSubWindow* active = area.activeSubWindow();
            if (road.leads == Leads::Closed && !focus) return items.window()->isActiveWindow();
            return focus && focus->isVisible() && active && (active == focus || active->isAncestorOf(focus)) &&
                   !items.isAncestorOf(focus);
        };
        EXPECT_TRUE(QTest::qWaitFor(away)) << "the focus is on "
                                            << (QApplication::focusWidget()
                                                    ? QApplication::focusWidget()->metaObject()->className()
                                                    : "nothing");
        QTest::qWait(100);  // as the designer sees it before a next step
        EXPECT_TRUE(away());
        EXPECT_TRUE(said.texts.empty());
        ASSERT_NO_FATAL_FAILURE(BringTheItemsByWayOfThePlan());
        ASSERT_EQ(grid.OpenEditor(), editor.data());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor; }))
            << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                                                  : "nothing");
        EXPECT_EQ(editor->text().toStdString(), kTooLarge);
        EXPECT_EQ(CellHeld(), before);
    };
    // The same road again on the text refused says it again, or goes away
    // again.
    for (std::size_t times : {1u, 2u}) {
        ASSERT_NO_FATAL_FAILURE(road.give(items));
        if (road.leads != Leads::BackToTheCell) {
            ASSERT_NO_FATAL_FAILURE(awayAndBack());
        } else {
            ASSERT_NO_FATAL_FAILURE(refusedAgain(kTooLarge, times));
        }
    }

    // A key typed goes into the cell; Enter tries the text again.
    const std::size_t saidBefore = said.texts.size();
    Type('1');
    EXPECT_EQ(editor->text().toStdString(), kTooLarge + "1");
    Press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(refusedAgain(kTooLarge + "1", saidBefore + 1));

    if (end == End::Esc) {
        // Esc takes it back: the cell closes on what the grid holds.
        Press(Qt::Key_Escape);
        EXPECT_EQ(grid.CellText(kAt120, kU1).toStdString(), before);
        EXPECT_EQ(CellHeld(), before);
    } else {
        // A good value typed over the text goes in with Enter.
        Press(Qt::Key_A, Qt::ControlModifier);
        Type('5');
        EXPECT_EQ(editor->text().toStdString(), "5");
        Press(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.OpenEditor(); }));
        EXPECT_EQ(CellHeld(), "5");
    }
    EXPECT_FALSE(grid.OpenEditor());
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(items.Pages()->currentIndex(), GeneralItemsWindow::UserElementPage);
    EXPECT_EQ(said.texts.size(), saidBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, RefusedCell,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::Values(End::Esc, End::GoodValue)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == End::Esc ? "_Esc" : "_GoodValue");
                         });

// Going to another cell, by a click as by an arrow key, tries the text once
// more, says its refusal once and drops it: the cell shows what the grid
// holds, and the other cell is the current one, with the focus. So also
// when the text was refused before.
struct ToAnotherCell {
    const char* name;
    void (*go)(TextGridView& grid);
    bool refusedBefore;  // Enter gave the refusal first
};

void ClickOnU2(TextGridView& grid) {
    const QPoint u2 = grid.visualRect(grid.model()->index(kU1 + 1, kAt120)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, u2);
}
void DownToU2(TextGridView&) { Press(Qt::Key_Down); }

const ToAnotherCell kToAnotherCell[] = {
    {"Click", ClickOnU2, false},
    {"ClickAfterARefusal", ClickOnU2, true},
    {"Down", DownToU2, false},
    {"DownAfterARefusal", DownToU2, true},
};

void PrintTo(const ToAnotherCell& c, std::ostream* out) { *out << c.name; }

struct RefusedCellLeft : TypedCell, ::testing::WithParamInterface<ToAnotherCell> {};

TEST_P(RefusedCellLeft, GoingToAnotherCellSaysItOnceAndDropsIt) {
    ASSERT_NO_FATAL_FAILURE(TypeTooLarge());
    TextGridView& grid = Grid();

    ReturnOnMessageBoxes said;
    std::size_t expected = 1;
    if (GetParam().refusedBefore) {
        Press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return said.texts.size() == 1; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == grid.OpenEditor(); }));
        QTest::qWait(100);  // the designer's next step comes later
        expected = 2;
    }
    GetParam().go(grid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return said.texts.size() >= expected; })) << "no refusal";
    QTest::qWait(100);  // said once, as the designer sees it before a next step
    EXPECT_EQ(said.texts, std::vector<std::string>(expected, Refusal(kTooLarge)));
    EXPECT_FALSE(grid.OpenEditor());
    EXPECT_EQ(grid.currentIndex(), grid.model()->index(kU1 + 1, kAt120));
    EXPECT_EQ(grid.CellText(kAt120, kU1).toStdString(), before);
    EXPECT_EQ(CellHeld(), before);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(Items().Pages()->currentIndex(), GeneralItemsWindow::UserElementPage);
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, RefusedCellLeft, ::testing::ValuesIn(kToAnotherCell),
                         [](const auto& info) { return std::string(info.param.name); });

// The same grid on pages that lie on pages, in a window of its own: a click
// on another tab of either row of tabs takes the open cell first, and a text
// refused keeps both pages, each time it is clicked.
struct NestedPages : ::testing::TestWithParam<bool> {
    TextGrid data{2, 2, 1, 1};
    QWidget window;
    QTabWidget* outer = new QTabWidget(&window);
    QTabWidget* inner = new QTabWidget;
    TextGridView* grid = new TextGridView(data);

    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "needs a window manager on the xcb platform: run by the test UnderWindowManager";
        grid->Model()->SetWriter([this](int col, int row, const std::string& text) {
            if (text == kTooLarge) {
                ShowMessage(Refusal(text));
                return false;
            }
            data.Cells(col, row) = text;
            return true;
        });
        inner->addTab(grid, "grid");
        inner->addTab(new QWidget, "inner");
        outer->addTab(inner, "pages");
        outer->addTab(new QWidget, "outer");
        window.setGeometry(100, 100, 600, 400);
        outer->setGeometry(window.rect());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_P(NestedPages, AClickOnAnotherTabOfEitherRowKeepsThePages) {
    grid->setCurrentIndex(grid->model()->index(1, 1));
    grid->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == grid; }));
    for (char c : kTooLarge) Type(c);
    const QPointer<QLineEdit> editor = grid->OpenEditor();
    ASSERT_TRUE(editor);

    ReturnOnMessageBoxes said;
    QTabBar& tabs = *(GetParam() ? outer : inner)->tabBar();
    for (std::size_t times : {1u, 2u}) {
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return said.texts.size() >= times; })) << "no refusal";
        EXPECT_EQ(outer->currentIndex(), 0);
        EXPECT_EQ(inner->currentIndex(), 0);
        ASSERT_EQ(grid->OpenEditor(), editor.data());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == editor; }));
        QTest::qWait(100);  // said once, as the designer sees it before a next step
        EXPECT_EQ(said.texts, std::vector<std::string>(times, Refusal(kTooLarge)));
    }
    Type('1');  // no longer too large
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(data.Cells(1, 1), kTooLarge + "1");
    EXPECT_EQ(said.texts.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, NestedPages, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OuterRow" : "InnerRow"); });

}  // namespace
