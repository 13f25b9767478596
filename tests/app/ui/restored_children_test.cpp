// Every child window restores from maximised through its system menu and
// maximises again. Restored, it lies wholly inside the main window's area
// (title bar, right and bottom edges) at a usable size: at its designed place
// and size where they fit, else moved and shrunk into the area. The result
// window does so right after a calculation has brought it up. On a laptop
// screen (1366 x 768) and a large one (1920 x 1080).
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <vector>

#include "main_window_fixture.h"
#include "app/ui/main_window.h"
#include "generalitems/ui/general_items_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/window_arrange.h"
#include "platform/gui/window_scroll.h"
#include "score/ui/score_window.h"

namespace {

struct ChildCase {
    const char* name;
    QWidget* (*form)(MainWindow&);
    QRect designed;  // place and client size of its design; none for a window laid out by its controls
};

// The result window first: right after the calculation.
const ChildCase kChildren[] = {
    {"score", [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, {286, 129, 1604, 821}},
    {"general items", [](MainWindow& m) -> QWidget* { return m.generalItemsWindow; }, {}},
    {"plan input", [](MainWindow& m) -> QWidget* { return m.planWindow; }, {0, 0, 1604, 821}},
    {"N-values", [](MainWindow& m) -> QWidget* { return m.nValueWindow; }, {299, 196, 1275, 683}},
};

// An item of the frame's system menu, by its untranslated text.
QAction* SystemMenuItem(QMdiSubWindow* frame, const char* text) {
    const QString caption = QCoreApplication::translate("QMdiSubWindow", text);
    for (QAction* action : frame->systemMenu()->actions())
        if (action->text() == caption) return action;
    return nullptr;
}

bool ShowsBars(QScrollArea* area) {
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

// The window's own scroll bars, or those of a page that scrolls (as the
// general items' pages do), page by page.
bool ScrollsAnything(QWidget* form) {
    if (ShowsBars(ScrollingAreaOf(form))) return true;
    for (QTabWidget* pages : form->findChildren<QTabWidget*>())
        for (int i = 0; i < pages->count(); ++i) {
            auto* page = qobject_cast<QScrollArea*>(pages->widget(i));
            if (!page || !pages->isTabVisible(i)) continue;
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            if (ShowsBars(page)) return true;
        }
    return false;
}

struct RestoredChildren : MainWindowFixture {
    void OnScreen(QSize screen) {
        main->showNormal();
        main->setGeometry(QRect(QPoint(), screen));
        QApplication::processEvents();
    }

    void RestoreAndMaximise(const ChildCase& c, QSize screen) {
        QWidget* form = c.form(*main);
        QMdiSubWindow* frame = ChildFrameOf(form);
        ASSERT_TRUE(frame);
        ASSERT_TRUE(frame->isMaximized());
        const QRect area = main->mdiArea->viewport()->rect();
        const QString named = " - [" + form->windowTitle() + "]";
        ASSERT_TRUE(main->windowTitle().endsWith(named)) << main->windowTitle().toStdString();

        QAction* restore = SystemMenuItem(frame, "&Restore");
        ASSERT_TRUE(restore);
        restore->trigger();
        QApplication::processEvents();
        const QRect restored = frame->geometry();
        SCOPED_TRACE(testing::Message() << "restored frame at (" << restored.x() << ", " << restored.y() << ") "
                                        << restored.width() << " x " << restored.height() << " in an area of "
                                        << area.width() << " x " << area.height());
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_FALSE(main->windowTitle().endsWith(named));
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(area.contains(restored)) << "beyond the area";
        EXPECT_GE(restored.width(), 300);
        EXPECT_GE(restored.height(), 200);
        if (c.designed.isValid()) {
            // The designed size where the area holds it, else as much of it as the area holds.
            const QSize designedFrame = c.designed.size().grownBy(frame->contentsMargins());
            EXPECT_EQ(restored.size(), designedFrame.boundedTo(area.size()));
            if (area.contains(QRect(c.designed.topLeft(), designedFrame))) {
                EXPECT_EQ(restored.topLeft(), c.designed.topLeft());
                EXPECT_EQ(form->size(), c.designed.size());
            }
        }
        // At its own size on a large screen, every page shows whole.
        if (screen.width() >= 1920) {
            EXPECT_FALSE(ScrollsAnything(form));
        }

        QAction* maximise = SystemMenuItem(frame, "Ma&ximize");
        ASSERT_TRUE(maximise);
        maximise->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(frame->isMaximized());
        EXPECT_EQ(frame->geometry(), area);
        EXPECT_TRUE(main->windowTitle().endsWith(named));
    }
};

TEST_F(RestoredChildren, RestoreInsideTheAreaAndMaximiseAgain) {
    for (QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << "screen " << screen.width() << " x " << screen.height());
        OnScreen(screen);
        Open("score_two_storey.zm2");
        Calculate(main->inputCheckAction, [](InputCheckWindow& c) {
            return std::vector<QRadioButton*>{c.snowNone, c.scoreChoice, c.dampingNone};
        });
        for (const ChildCase& c : kChildren) {
            SCOPED_TRACE(c.name);
            // The calculation brought the result window up maximised; the others come
            // up as the menu commands bring them.
            if (c.form(*main) != main->scoreWindow) MaximiseForm(c.form(*main));
            QApplication::processEvents();
            RestoreAndMaximise(c, screen);
        }
    }
}

// A restored child the designer moved stays inside the area while the main
// window is made smaller, its title bar in reach, and goes back to where the
// designer put it when the main window is made large again.
TEST_F(RestoredChildren, StayInsideTheAreaWhileTheMainWindowChangesSize) {
    OnScreen({1920, 1080});
    Open("score_two_storey.zm2");
    Calculate(main->inputCheckAction, [](InputCheckWindow& c) {
        return std::vector<QRadioButton*>{c.snowNone, c.scoreChoice, c.dampingNone};
    });
    QMdiSubWindow* frame = ChildFrameOf(main->scoreWindow);
    ASSERT_TRUE(frame);
    frame->showNormal();
    QApplication::processEvents();
    const QRect put(QPoint(200, 100), frame->size());
    frame->move(put.topLeft());
    QApplication::processEvents();

    for (QSize screen : {QSize(1366, 768), QSize(1100, 700), QSize(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << "main window " << screen.width() << " x " << screen.height());
        OnScreen(screen);
        const QRect area = main->mdiArea->viewport()->rect();
        EXPECT_TRUE(area.contains(frame->geometry()))
            << "frame at (" << frame->x() << ", " << frame->y() << ") " << frame->width() << " x " << frame->height()
            << " in an area of " << area.width() << " x " << area.height();
        if (area.contains(put)) {
            EXPECT_EQ(frame->geometry(), put);
        }
        EXPECT_FALSE(frame->isMaximized());
    }
}

using Choices = std::vector<QRadioButton*> (*)(InputCheckWindow&);

std::vector<QRadioButton*> Score(InputCheckWindow& c) { return {c.snowNone, c.scoreChoice, c.dampingNone}; }
std::vector<QRadioButton*> NValues(InputCheckWindow& c) { return {c.snowNone, c.nValueChoice}; }

struct ShownAgainCase {
    const char* name;
    QWidget* (*form)(MainWindow&);
    const char* fixture;
    // What brings the child up: a calculation, else its menu command.
    Choices run;
    QAction* (*menu)(MainWindow&);
    // Where the designer leaves it: where it restores to, or dragged to the
    // far corner of the large main window.
    bool toTheCorner;
};

const ShownAgainCase kShownAgain[] = {
    {"N-values where it restores to", [](MainWindow& m) -> QWidget* { return m.nValueWindow; }, "nvalue_two_storey.zm2",
     NValues, nullptr, false},
    {"N-values in the corner", [](MainWindow& m) -> QWidget* { return m.nValueWindow; }, "nvalue_two_storey.zm2",
     NValues, nullptr, true},
    {"score", [](MainWindow& m) -> QWidget* { return m.scoreWindow; }, "score_two_storey.zm2", Score, nullptr, true},
    {"general items", [](MainWindow& m) -> QWidget* { return m.generalItemsWindow; }, "score_two_storey.zm2", nullptr,
     [](MainWindow& m) { return m.generalItemsAction; }, true},
    {"plan input", [](MainWindow& m) -> QWidget* { return m.planWindow; }, "score_two_storey.zm2", nullptr,
     [](MainWindow& m) { return m.planInputAction; }, true},
};

// A child restored on a large screen and closed with its close button, then
// brought up again by its calculation or menu after the main window was made
// smaller, lies wholly inside the area (its right edge and title-bar buttons
// in reach), moved and shrunk only where the area is smaller. When the main
// window is made large again it goes back to where the designer left it.
TEST_F(RestoredChildren, ShownAgainAfterClosingLieInsideTheArea) {
    for (const ShownAgainCase& c : kShownAgain) {
        SCOPED_TRACE(c.name);
        QWidget* form = c.form(*main);
        QMdiSubWindow* frame = ChildFrameOf(form);
        ASSERT_TRUE(frame);
        auto bringUp = [&] {
            if (c.run)
                Calculate(main->inputCheckAction, c.run);
            else
                c.menu(*main)->trigger();
            QApplication::processEvents();
        };
        OnScreen({1920, 1080});
        Open(c.fixture);
        bringUp();
        ASSERT_TRUE(form->isVisible());
        if (frame->isMaximized()) SystemMenuItem(frame, "&Restore")->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(frame->isMaximized());
        const QRect large = main->mdiArea->viewport()->rect();
        QRect put = frame->geometry();
        if (c.toTheCorner) put.moveBottomRight(large.bottomRight());
        frame->setGeometry(put);
        QApplication::processEvents();
        ASSERT_TRUE(large.contains(put));
        SystemMenuItem(frame, "&Close")->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(frame->isVisible());

        OnScreen({1366, 768});
        const QRect area = main->mdiArea->viewport()->rect();
        ASSERT_FALSE(area.contains(put));
        bringUp();
        ASSERT_TRUE(form->isVisible());
        const QRect shown = frame->geometry();
        EXPECT_TRUE(area.contains(shown)) << "shown again at (" << shown.x() << ", " << shown.y() << ") "
                                          << shown.width() << " x " << shown.height() << " in an area of "
                                          << area.width() << " x " << area.height();
        if (frame->isMaximized()) continue;
        EXPECT_EQ(shown.size(), put.size().boundedTo(area.size()));

        OnScreen({1920, 1080});
        EXPECT_EQ(frame->geometry(), put);
    }
}

}  // namespace
