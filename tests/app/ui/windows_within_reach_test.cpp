// Every window keeps its controls, page tabs and grid cells within reach by
// scrolling: the child windows maximised, as the program shows them, in a
// main window of a laptop screen (1366 x 768) and of 700 x 450, the windows
// of their own no larger than such a screen; on a 1920 x 1080 screen none of
// them shows a scroll bar of its own. A drawing's own scroll box shrinks with
// its window, so that its bars show without scrolling the window, and the
// result window scrolls no further than its page of plans needs; the plan
// input shows whole on a laptop screen. The wheel scrolls a window smaller
// than its controls, over a drawing the drawing alone. Every window keeps the
// Tab order it was made with. A minimised child that Ctrl+F6 brings forward
// comes back as it was.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "../../platform/ui/user_wheel.h"
#include "app/ui/main_window.h"
#include "app/ui/overview_window.h"
#include "app/ui/result_windows.h"
#include "app/ui/version_window.h"
#include "generalitems/ui/general_items_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/editor/ui/room_name_picker.h"
#include "platform/gui/page_control.h"
#include "platform/gui/window_arrange.h"
#include "platform/gui/window_scroll.h"
#include "platform/gui/text_grid_view.h"
#include "print/ui/print_window.h"
#include "score/ui/score_window.h"
#include "score/ui/wall_tally_window.h"

namespace {

using Choices = std::vector<QRadioButton*> (*)(InputCheckWindow&);

std::vector<QRadioButton*> Score(InputCheckWindow& c) { return {c.snowNone, c.scoreChoice, c.dampingNone}; }
std::vector<QRadioButton*> Tallies(InputCheckWindow& c) { return {c.snowNone, c.detailChoice, c.dampingNone}; }
std::vector<QRadioButton*> NValues(InputCheckWindow& c) { return {c.snowNone, c.nValueChoice}; }

using ScrollBoxes = std::vector<QScrollArea*> (*)(MainWindow&);

std::vector<QScrollArea*> ScorePlans(MainWindow& m) {
    std::vector<QScrollArea*> boxes;
    for (const auto& storey : m.scoreWindow->planScrolls) boxes.insert(boxes.end(), storey.begin(), storey.end());
    return boxes;
}

struct WindowCase {
    const char* name;
    QWidget* (*form)(MainWindow&);
    bool child;          // a child window of the main window, else one of its own
    const char* fixture;
    Choices run;         // the calculation that fills its grids, if any
    ScrollBoxes drawings = nullptr;  // the scroll boxes of its drawings
    bool wholeOnALaptop = false;     // shows whole, without scroll bars of its own, on a laptop screen
    bool drawingPagesFit = false;    // a page of drawings scrolls no further than its controls reach
};

const WindowCase kWindows[] = {
    {"score", [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, true, "score_two_storey.zm2", Score, ScorePlans,
     false, true},
    {"wall tallies", [](MainWindow& m) -> QWidget* { return m.wallTallyWindow; }, false, "score_two_storey.zm2", Tallies},
    {"N-values", [](MainWindow& m) -> QWidget* { return m.nValueWindow; }, true, "nvalue_two_storey.zm2", NValues},
    {"plan input", [](MainWindow& m) -> QWidget* { return m.planWindow; }, true, "score_two_storey.zm2", nullptr,
     [](MainWindow& m) { return std::vector<QScrollArea*>{m.planWindow->planScroll}; }, true},
    {"general items", [](MainWindow& m) -> QWidget* { return m.generalItemsWindow; }, true, "score_two_storey.zm2", nullptr},
    {"print", [](MainWindow& m) -> QWidget* { return m.printWindow; }, false, "score_two_storey.zm2", Score},
};

const QSize kLaptop(1366, 768), kSmall(700, 450), kLarge(1920, 1080);

// Brings the pages that hold the widget to the front; false when one of them
// is hidden.
bool ShowPagesOf(QWidget* widget) {
    for (QWidget* w = widget; w && w->parentWidget(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* pages = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            const int index = pages->indexOf(w);
            if (!pages->isTabVisible(index)) return false;
            pages->setCurrentIndex(index);
        } else if (auto* tools = dynamic_cast<PageControl*>(stack->parentWidget())) {
            tools->SetActivePage(stack->indexOf(w));
        }
    }
    QApplication::processEvents();
    return widget->isVisible();
}

// Scrolls every scrolling area around the rectangle (in w's coordinates),
// innermost first, so that as much of it shows as can.
void ScrollTo(QWidget* w, const QRect& r, QWidget* window) {
    for (QWidget* a = w->parentWidget(); a && a != window; a = a->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(a);
        if (!area || !area->widget() || !(area->widget() == w || area->widget()->isAncestorOf(w))) continue;
        const QRect in(w->mapTo(area->widget(), r.topLeft()), r.size());
        area->ensureVisible(in.center().x(), in.center().y(), r.width() / 2 + 1, r.height() / 2 + 1);
    }
}

// The part of the rectangle that shows in the window, clipped by every
// widget it lies in, and the most of it any scrolling view around it can show.
QRect Shown(QWidget* w, const QRect& r, QWidget* window) {
    QRect shown(w->mapTo(window, r.topLeft()), r.size());
    for (QWidget* a = w; a != window; a = a->parentWidget()) shown &= QRect(a->mapTo(window, QPoint()), a->size());
    return shown & window->rect();
}

QSize MostThatShows(QWidget* w, const QRect& r, QWidget* window) {
    QSize most = r.size();
    for (QWidget* a = w; a != window; a = a->parentWidget())
        if (auto* view = qobject_cast<QAbstractScrollArea*>(a)) most = most.boundedTo(view->viewport()->size());
    return most;
}

// Widgets that belong to a compound control (a combo's edit, a grid's corner
// button, a tab bar's scroll buttons) are reached with it.
bool PartOfAControl(QWidget* w, QWidget* window) {
    for (QWidget* a = w->parentWidget(); a && a != window; a = a->parentWidget())
        if (qobject_cast<QAbstractItemView*>(a) || qobject_cast<QComboBox*>(a) || qobject_cast<QAbstractSpinBox*>(a) ||
            qobject_cast<QTabBar*>(a))
            return true;
    return false;
}

std::string Describe(QWidget* w) {
    std::string text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text().toStdString();
    const QRect g = w->geometry();
    return std::string(w->metaObject()->className()) + " '" + text + "' at (" + std::to_string(g.x()) + ", " +
           std::to_string(g.y()) + ") in " + w->parentWidget()->metaObject()->className();
}

// `room`: the most of the rectangle its own widget can show.
void ExpectReachable(QWidget* w, const QRect& r, QWidget* window, const std::string& what,
                     QSize room = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
    ScrollTo(w, r, window);
    const QRect shown = Shown(w, r, window);
    EXPECT_EQ(shown.size(), MostThatShows(w, r, window).boundedTo(room)) << what;
}

// A grid's body scrolls beside and below its fixed rows and columns.
QSize RoomForCell(QAbstractItemView* view, const QModelIndex& cell) {
    QSize room = view->viewport()->size();
    auto* grid = dynamic_cast<TextGridView*>(view);
    if (!grid) return room;
    for (int col = 0; col < grid->Data().FixedCols() && cell.column() >= grid->Data().FixedCols(); ++col)
        room.rwidth() -= grid->columnWidth(col);
    for (int row = 0; row < grid->Data().FixedRows() && cell.row() >= grid->Data().FixedRows(); ++row)
        room.rheight() -= grid->rowHeight(row);
    return room;
}

void ExpectEverythingWithinReach(QWidget* window) {
    QScrollArea* area = ScrollingAreaOf(window);
    ASSERT_TRUE(area);
    int controls = 0, grids = 0, tabs = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window->window()) continue;  // a drop-down list, a dialog
        EXPECT_TRUE(w == area || area->isAncestorOf(w)) << "outside the scrolling content: " << Describe(w);
        if (w->parentWidget() == area->widget())
            EXPECT_TRUE(area->widget()->rect().contains(w->pos())) << "placed outside the content: " << Describe(w);
        if (PartOfAControl(w, window)) continue;
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractSpinBox*>(w);
        auto* view = qobject_cast<QAbstractItemView*>(w);
        auto* bar = qobject_cast<QTabBar*>(w);
        if (!control && !view && !bar) continue;
        if (!ShowPagesOf(w)) continue;
        if (control) {
            // A label's text, which a layout may give more room than it needs.
            const QRect r = qobject_cast<QLabel*>(w) ? QRect(QPoint(), w->size().boundedTo(w->sizeHint())) : w->rect();
            ExpectReachable(w, r, window, Describe(w));
            ++controls;
        } else if (view) {
            // The first and the last cell, each scrolled to in the grid and then in the window.
            const int rows = view->model()->rowCount(), cols = view->model()->columnCount();
            if (rows == 0 || cols == 0) continue;
            for (QModelIndex cell : {view->model()->index(0, 0), view->model()->index(rows - 1, cols - 1)}) {
                view->scrollTo(cell);
                QApplication::processEvents();
                ExpectReachable(view->viewport(), view->visualRect(cell), window,
                                Describe(w) + " cell (" + std::to_string(cell.column()) + ", " +
                                    std::to_string(cell.row()) + ")",
                                RoomForCell(view, cell));
            }
            ++grids;
        } else {
            for (int tab = 0; tab < bar->count(); ++tab)
                if (bar->isTabVisible(tab)) {
                    ExpectReachable(bar, bar->tabRect(tab), window, "page tab '" + bar->tabText(tab).toStdString() + "'");
                    ++tabs;
                }
        }
    }
    EXPECT_GT(controls + grids + tabs, 0);
}

bool ShowsBars(QScrollArea* area) {
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

void ScrollToTopLeft(QScrollArea* area) {
    area->horizontalScrollBar()->setValue(0);
    area->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
}

// Where a widget lies in the part of its window that shows.
QRect InView(QWidget* w, QScrollArea* area) { return {w->mapTo(area->viewport(), QPoint()), w->size()}; }

// The frames of the page controls around a page and the window's margin.
constexpr int kFrames = 8;

// The extent of the controls that show on the window's shown pages: buttons,
// labels, edits, grids, drawings and page tabs, in its content's coordinates.
QRect ShownControls(QWidget* window) {
    QWidget* content = ScrollingAreaOf(window)->widget();
    QRect extent;
    for (QWidget* w : content->findChildren<QWidget*>()) {
        bool inAControl = false;
        for (QWidget* a = w->parentWidget(); a != content; a = a->parentWidget())
            inAControl = inAControl || qobject_cast<QAbstractScrollArea*>(a) || qobject_cast<QComboBox*>(a) ||
                         qobject_cast<QAbstractSpinBox*>(a) || qobject_cast<QTabBar*>(a);
        if (inAControl || !w->isVisible()) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
            qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
            qobject_cast<QTabBar*>(w))
            extent |= QRect(w->mapTo(content, QPoint()), w->size());
    }
    return extent;
}

// Each drawing's scroll box, on its page, lies whole in the part of the
// window that shows, the window scrolled to its top left: its own scroll
// bars show. Where the page fits, the window scrolls no further than the
// controls of that page reach: no empty background beside or below them.
void ExpectDrawingsInView(QWidget* window, const std::vector<QScrollArea*>& drawings, bool pageFits) {
    QScrollArea* area = ScrollingAreaOf(window);
    for (QScrollArea* box : drawings) {
        if (!ShowPagesOf(box)) continue;
        ScrollToTopLeft(area);
        EXPECT_TRUE(area->viewport()->rect().contains(InView(box, area)))
            << "a drawing's scroll box at " << InView(box, area).x() << ", " << InView(box, area).y() << ", "
            << box->width() << " x " << box->height() << " in a visible part of " << area->viewport()->width()
            << " x " << area->viewport()->height();
        if (!pageFits) continue;
        const QRect controls = ShownControls(window);
        EXPECT_LE(area->horizontalScrollBar()->maximum(),
                  std::max(0, controls.right() + 1 + kFrames - area->viewport()->width()))
            << "controls reach " << controls.right() + 1 << " in a visible part " << area->viewport()->width()
            << " wide";
        EXPECT_LE(area->verticalScrollBar()->maximum(),
                  std::max(0, controls.bottom() + 1 + kFrames - area->viewport()->height()))
            << "controls reach " << controls.bottom() + 1 << " in a visible part " << area->viewport()->height()
            << " high";
    }
}

struct WindowsWithinReach : MainWindowFixture {
    // The main window takes the whole screen; a window of its own is no larger.
    void ShowOnScreen(QWidget* form, const WindowCase& c, QSize screen, QSize designed) {
        main->showNormal();
        main->setGeometry(QRect(QPoint(), screen));
        if (c.child) {
            MaximiseForm(form);
        } else {
            form->show();
            form->resize(designed.boundedTo(screen));
        }
        QApplication::processEvents();
    }
};

TEST_F(WindowsWithinReach, EveryWindowScrollsToEveryControlTabAndCell) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        Open(c.fixture);
        if (c.run) Calculate(main->inputCheckAction, c.run);
        QWidget* form = c.form(*main);
        const QSize designed = c.child ? QSize() : form->size();
        for (QSize screen : {kLaptop, kSmall, kLarge}) {
            SCOPED_TRACE(testing::Message() << "screen " << screen.width() << " x " << screen.height());
            ShowOnScreen(form, c, screen, designed);
            ASSERT_TRUE(form->isVisible());
            ExpectEverythingWithinReach(form);
            if (c.drawings) ExpectDrawingsInView(form, c.drawings(*main), c.drawingPagesFit);
            if (screen == kLarge || (screen == kLaptop && c.wholeOnALaptop)) {
                EXPECT_FALSE(ShowsBars(ScrollingAreaOf(form)));
            }
            if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR"))
                form->grab().save(QString("%1/reach-%2-%3.png").arg(dir, c.name).arg(screen.width()));
        }
        if (!c.child) form->hide();
    }
}

// A point of the widget's own background that shows in the window, in the
// window's coordinates.
std::optional<QPoint> BackgroundPoint(QWidget* widget, QWidget* window) {
    QScrollArea* area = ScrollingAreaOf(window);
    for (int y = 2; y < widget->height(); y += 8)
        for (int x = 2; x < widget->width(); x += 8)
            if (!widget->childAt(x, y) && area->viewport()->rect().contains(widget->mapTo(area->viewport(), QPoint(x, y))))
                return widget->mapTo(window, QPoint(x, y));
    return std::nullopt;
}

// The middle of what shows of a drawing, in the window's coordinates.
QPoint DrawingPoint(QScrollArea* drawing, QWidget* window) {
    QScrollArea* area = ScrollingAreaOf(window);
    const QRect shown = InView(drawing->viewport(), area) & area->viewport()->rect();
    return area->viewport()->mapTo(window, shown.center());
}

struct WheelCase {
    const char* name;
    QWidget* (*form)(MainWindow&);
    const char* fixture;
    Choices run;            // the calculation that fills it, if any
    bool smallerOnALaptop;  // than its controls
    // The page on whose background the pointer rests, shown.
    QWidget* (*page)(MainWindow&);
    // The drawing the pointer may rest on, shown, and the scroll bars of the
    // drawings a turn moves, with how far one notch moves them.
    QScrollArea* (*drawing)(MainWindow&);
    std::vector<QScrollBar*> (*moved)(MainWindow&);
    int notch;
};

std::vector<QScrollBar*> ShownScorePlans(MainWindow& m) {
    ScoreWindow& fes = *m.scoreWindow;
    return {fes.planScrolls[0][std::size_t(fes.eccentricityPages1F->currentIndex())]->verticalScrollBar(),
            fes.planScrolls[1][std::size_t(fes.eccentricityPages2F->currentIndex())]->verticalScrollBar()};
}

// The hardware plan of the page shown; none on the result page.
std::vector<QScrollBar*> ShownHardwarePlan(MainWindow& m) {
    NValueWindow& nchi = *m.nValueWindow;
    switch (nchi.pages->currentIndex()) {
        case NValueWindow::HardwarePlan1FPage: return {nchi.hardwarePlan1FScroll->verticalScrollBar()};
        case NValueWindow::HardwarePlan2FPage: return {nchi.hardwarePlan2FScroll->verticalScrollBar()};
        default: return {};
    }
}

const WheelCase kWheels[] = {
    {"score", [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, "score_two_storey.zm2", Score, true,
     [](MainWindow& m) -> QWidget* {
         // The response page of the run.
         ScoreWindow& fes = *m.scoreWindow;
         for (int page = ScoreWindow::OneStoreyResponsePage; page <= ScoreWindow::DampedTwoStoreyResponsePage; ++page)
             if (fes.limitPages->isTabVisible(page) && ShowPagesOf(fes.limitPages->widget(page)))
                 return fes.limitPages->widget(page);
         return nullptr;
     },
     [](MainWindow& m) {
         ScoreWindow& fes = *m.scoreWindow;
         QScrollArea* plan = fes.planScrolls[0][std::size_t(fes.eccentricityPages1F->currentIndex())];
         return ShowPagesOf(plan) ? plan : nullptr;
     },
     ShownScorePlans, 30},
    {"plan input", [](MainWindow& m) -> QWidget* { return m.planWindow; }, "score_two_storey.zm2", Score, false,
     [](MainWindow& m) { return ScrollingAreaOf(m.planWindow)->widget(); },
     [](MainWindow& m) { return m.planWindow->planScroll; },
     [](MainWindow& m) { return std::vector<QScrollBar*>{m.planWindow->planScroll->verticalScrollBar()}; }, 20},
    // On the result page the wheel moves no plan.
    {"N-values", [](MainWindow& m) -> QWidget* { return m.nValueWindow; }, "nvalue_two_storey.zm2", NValues, false,
     [](MainWindow& m) -> QWidget* {
         QWidget* page = m.nValueWindow->resultTab;
         return ShowPagesOf(page) ? page : nullptr;
     },
     [](MainWindow& m) {
         QScrollArea* plan = m.nValueWindow->hardwarePlan1FScroll;
         return ShowPagesOf(plan) ? plan : nullptr;
     },
     ShownHardwarePlan, 30},
};

// A notch down with the pointer on a page's background scrolls the drawings
// and, where the window is smaller than its controls, the window; with the
// pointer on a drawing it scrolls the drawings alone. Each turn moves the
// drawings one notch, never two.
TEST_F(WindowsWithinReach, TheWheelScrollsTheWindowOverItsPagesAndTheDrawingsOverThem) {
    for (const WheelCase& c : kWheels) {
        SCOPED_TRACE(c.name);
        Open(c.fixture);
        if (c.run) Calculate(main->inputCheckAction, c.run);
        QWidget* form = c.form(*main);
        for (QSize screen : {kLaptop, kSmall, kLarge}) {
            SCOPED_TRACE(testing::Message() << "screen " << screen.width() << " x " << screen.height());
            ShowOnScreen(form, {c.name, c.form, true, nullptr, nullptr}, screen, {});
            QScrollBar* window = ScrollingAreaOf(form)->verticalScrollBar();
            auto turn = [&](QPoint at) {
                ScrollToTopLeft(ScrollingAreaOf(form));
                std::vector<int> before;
                for (QScrollBar* bar : c.moved(*main)) {
                    bar->setValue(bar->maximum() / 2);
                    before.push_back(bar->value());
                }
                TurnWheel(form, at, -120);
                QApplication::processEvents();
                const std::vector<QScrollBar*> moved = c.moved(*main);
                for (std::size_t b = 0; b < moved.size(); ++b) EXPECT_EQ(moved[b]->value(), before[b] + c.notch) << b;
            };
            QWidget* page = c.page(*main);
            ASSERT_TRUE(page);
            const std::optional<QPoint> background = BackgroundPoint(page, form);
            ASSERT_TRUE(background);
            turn(*background);
            EXPECT_EQ(window->value() > 0, window->maximum() > 0) << "the window's scroll bar at " << window->value()
                                                                   << " of " << window->maximum();
            EXPECT_EQ(window->maximum() > 0, screen == kSmall || (screen == kLaptop && c.smallerOnALaptop));
            QScrollArea* drawing = c.drawing(*main);
            ASSERT_TRUE(drawing);
            turn(DrawingPoint(drawing, form));
            EXPECT_EQ(window->value(), 0);
        }
    }
}

// Each window, built as the program builds it, keeps the Tab order of the
// same window made on its own, with nothing scrolling.
TEST_F(WindowsWithinReach, EveryWindowKeepsItsTabOrder) {
    ResultWindowsOnForms results;
    struct TabCase {
        const char* name;
        QWidget* (*form)(MainWindow&);
        std::function<QWidget*()> made;
    };
    const TabCase windows[] = {
        {"print", [](MainWindow& m) -> QWidget* { return m.printWindow; }, [&] { return new PrintWindow(*project); }},
        {"version", [](MainWindow& m) -> QWidget* { return m.versionWindow; }, [] { return new VersionWindow; }},
        {"room names", [](MainWindow& m) -> QWidget* { return m.roomNamePicker; }, [] { return new RoomNamePicker; }},
        {"overview", [](MainWindow& m) -> QWidget* { return m.overviewWindow; }, [] { return new OverviewWindow; }},
        {"input check", [](MainWindow& m) -> QWidget* { return m.inputCheckWindow; },
         [&] { return new InputCheckWindow(*project, steps, results); }},
        {"wall tallies", [](MainWindow& m) -> QWidget* { return m.wallTallyWindow; },
         [&] { return new WallTallyWindow(*project); }},
        {"score", [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, [&] { return new ScoreWindow(*project); }},
        {"plan input", [](MainWindow& m) -> QWidget* { return m.planWindow; }, [&] { return new PlanWindow(*project); }},
        {"N-values", [](MainWindow& m) -> QWidget* { return m.nValueWindow; },
         [&] { return new NValueWindow(*project, steps); }},
        {"general items", [](MainWindow& m) -> QWidget* { return m.generalItemsWindow; },
         [&] { return new GeneralItemsWindow(*project); }},
    };
    // The widgets Tab reaches, in turn from the window on, each named by its
    // kind, its text and its path among the window's controls (each step a
    // kind and how many of that kind come before it in its parent, a page its
    // index).
    auto tabOrder = [](QWidget* window) {
        QScrollArea* area = ScrollingAreaOf(window);
        QWidget* controls = area ? area->widget() : window;
        std::string order;
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !window->isAncestorOf(w)) continue;
            std::string path;
            for (QWidget* step = w; step != controls; step = step->parentWidget()) {
                // A page goes by its index: showing a page raises it among its siblings.
                auto* stack = qobject_cast<QStackedWidget*>(step->parentWidget());
                int before = stack ? stack->indexOf(step) : 0;
                for (QObject* sibling : step->parentWidget()->children()) {
                    if (stack || sibling == step) break;
                    if (sibling->metaObject() == step->metaObject()) ++before;
                }
                path = "/" + std::string(step->metaObject()->className()) + "#" + std::to_string(before) + path;
            }
            const std::string described = Describe(w);
            order += path + described.substr(described.find(" '"), described.find(" at (") - described.find(" '")) + "\n";
        }
        return order;
    };
    for (const TabCase& c : windows) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> made(c.made());
        QWidget* built = c.form(*main);
        ASSERT_TRUE(ScrollingAreaOf(built));
        EXPECT_EQ(tabOrder(built), tabOrder(made.get()));
    }
    // The input check's own order: the buttons and the memo, then the choices
    // group by group (snow, calculation, damping).
    InputCheckWindow& check = *main->inputCheckWindow;
    const std::vector<QWidget*> declared = {check.startButton, check.checkMemo,    check.backButton,
                                            check.snowNone,    check.snowLoaded,   check.scoreChoice,
                                            check.detailChoice, check.nValueChoice, check.dampingNone,
                                            check.dampingEffect};
    std::vector<QWidget*> order = {check.startButton};
    for (QWidget* w = check.startButton->nextInFocusChain(); w != check.startButton; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
    EXPECT_EQ(order, declared);
}

// Open a project (the plan window goes minimised), run the score, minimise the
// score window with its own button, then Ctrl+F6 round the children: each
// comes back with its contents showing, the score window maximised as it was.
TEST_F(WindowsWithinReach, ControlF6BringsMinimisedChildrenBackAsTheyWere) {
    main->showNormal();
    main->setGeometry(0, 0, 1366, 768);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    Open("score_two_storey.zm2");
    Calculate(main->inputCheckAction, Score);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    QMdiSubWindow* score = ChildFrameOf(main->scoreWindow);
    ASSERT_TRUE(score->isMaximized());
    ASSERT_TRUE(ChildFrameOf(main->planWindow)->isMinimized());
    score->showMinimized();
    bool reached = false;
    QMdiSubWindow* before = score;
    for (int press = 0; press < 6 && !reached; ++press) {
        QTest::keyClick(main.get(), Qt::Key_F6, Qt::ControlModifier);
        QApplication::processEvents();
        QMdiSubWindow* now = main->mdiArea->currentSubWindow();
        ASSERT_TRUE(now);
        if (now == std::exchange(before, now)) continue;
        SCOPED_TRACE(now->widget()->windowTitle().toStdString());
        EXPECT_FALSE(now->isMinimized());
        EXPECT_TRUE(now->widget()->isVisible());
        // A window, not a bare title bar.
        EXPECT_TRUE(now->isMaximized() || (now->widget()->width() >= 300 && now->widget()->height() >= 200))
            << now->widget()->width() << " x " << now->widget()->height();
        if (now == score) {
            EXPECT_TRUE(score->isMaximized());
            reached = true;
        }
    }
    EXPECT_TRUE(reached);
}

}  // namespace
