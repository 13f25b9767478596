// Minimised child windows stay within reach: their title bars lie in front
// of a maximised child, and Ctrl+F6 onto one brings it back.
#include "platform/gui/window_arrange.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <array>

namespace {

struct MinimisedChildren : ::testing::Test {
    QMdiArea area;
    std::array<QMdiSubWindow*, 3> frames{};

    void SetUp() override {
        area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        area.resize(1000, 700);
        area.show();
        for (QMdiSubWindow*& frame : frames) {
            frame = area.addSubWindow(new QLabel("child"));
            KeepWithinReachWhenMinimised(frame);
            frame->show();
        }
    }

    // The frame stacked in front of the other at the point, as a click finds it.
    QMdiSubWindow* FrameAt(QPoint point) {
        QWidget* hit = area.viewport()->childAt(area.viewport()->mapFrom(&area, point));
        while (hit && !qobject_cast<QMdiSubWindow*>(hit)) hit = hit->parentWidget();
        return qobject_cast<QMdiSubWindow*>(hit);
    }
};

TEST_F(MinimisedChildren, LieInFrontOfAMaximisedChild) {
    frames[0]->showMinimized();
    frames[1]->showMinimized();
    frames[2]->showMaximized();
    area.setActiveSubWindow(frames[2]);
    QApplication::processEvents();
    for (QMdiSubWindow* minimised : {frames[0], frames[1]}) {
        const QPoint titleBar = area.viewport()->mapTo(&area, minimised->geometry().center());
        EXPECT_EQ(FrameAt(titleBar), minimised);
    }
}

TEST_F(MinimisedChildren, ComeBackWhenCtrlF6ActivatesThem) {
    struct Case {
        bool fromMaximised;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.fromMaximised ? "from a maximised child" : "from a child at its own size");
        frames[0]->showMinimized();
        frames[1]->showMinimized();
        if (c.fromMaximised)
            frames[2]->showMaximized();
        else
            frames[2]->showNormal();
        area.setActiveSubWindow(frames[2]);
        QMdiSubWindow* next = nullptr;
        for (int step = 0; step < 3 && next != frames[0]; ++step) {
            ActivateNeighbourChild(&area, true);
            next = area.currentSubWindow();
        }
        ASSERT_EQ(next, frames[0]);
        EXPECT_FALSE(frames[0]->isMinimized());
        EXPECT_EQ(frames[0]->isMaximized(), c.fromMaximised);
        frames[0]->showNormal();
    }
}

// A designed child brought back by Ctrl+F6 from minimised comes back as it
// was before: maximised, or at its designed place and size with its contents
// showing, not as a bare title bar.
TEST(DesignedChildren, ComeBackFromMinimisedAsTheyWere) {
    for (bool wasMaximised : {true, false}) {
        SCOPED_TRACE(wasMaximised ? "maximised before" : "at its own size before");
        QMdiArea area;
        area.setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        area.resize(1000, 700);
        area.show();
        QMdiSubWindow* front = area.addSubWindow(new QLabel("front"));
        front->show();
        auto* form = new QWidget;
        form->setGeometry(50, 40, 400, 300);
        QMdiSubWindow* frame = AddChildWindow(&area, form);
        if (wasMaximised)
            frame->showMaximized();
        else
            frame->show();
        frame->showMinimized();
        front->showNormal();
        area.setActiveSubWindow(front);
        for (int step = 0; step < 2 && area.currentSubWindow() != frame; ++step) ActivateNeighbourChild(&area, true);
        ASSERT_EQ(area.currentSubWindow(), frame);
        QApplication::processEvents();
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(frame->isMaximized(), wasMaximised);
        EXPECT_TRUE(form->isVisible());
        if (!wasMaximised) {
            EXPECT_EQ(frame->pos(), QPoint(50, 40));
            EXPECT_EQ(form->size(), QSize(400, 300));
        }
    }
}

// A child designed at (50, 40) 400 x 300, shown at its own size in an area
// of 1000 x 700.
struct AreaWithADesignedChild {
    QMdiArea area;
    QWidget* form;
    QMdiSubWindow* frame;

    AreaWithADesignedChild() : form(new QWidget) {
        area.resize(1000, 700);
        area.show();
        form->setGeometry(50, 40, 400, 300);
        frame = AddChildWindow(&area, form);
        frame->show();
        QApplication::processEvents();
    }
};

// Restored, a child comes back where the designer last put it at its own
// size, not at its designed place, still wholly inside the area.
TEST(DesignedChildren, ComeBackWhereTheyWereLastPut) {
    AreaWithADesignedChild child;
    QMdiArea& area = child.area;
    QMdiSubWindow* frame = child.frame;
    const QRect moved(300, 200, 500, 350);
    frame->setGeometry(moved);
    frame->showMaximized();
    frame->showNormal();
    EXPECT_EQ(frame->geometry(), moved);
    // The area grows smaller: the child comes back moved and shrunk into it.
    frame->showMaximized();
    area.resize(600, 400);
    QApplication::processEvents();
    frame->showNormal();
    EXPECT_EQ(frame->geometry(), QRect(100, 50, 500, 350));
    area.resize(450, 300);
    frame->showMaximized();
    frame->showNormal();
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 450, 300));
}

// A child closed at its own size and shown again, after the area was made
// smaller while it was hidden, lies wholly inside the area, moved and shrunk
// only where the area is smaller; when the area grows it goes back to where
// the designer put it. Whatever shows it again: the calculations and menus
// show, maximise or minimise it.
TEST(DesignedChildren, ShownAgainAfterClosingLieInsideTheArea) {
    struct Case {
        const char* name;
        void (*showAgain)(QWidget* form);
    };
    const Case cases[] = {
        {"shown", [](QWidget* form) { ShowForm(form); }},
        {"minimised, then restored", [](QWidget* form) {
             MinimiseForm(form);
             ChildFrameOf(form)->showNormal();
         }},
        {"maximised, then restored", [](QWidget* form) {
             MaximiseForm(form);
             ChildFrameOf(form)->showNormal();
         }},
    };
    struct Area {
        QSize size;
        QRect frame;  // where the child then lies
    };
    // Put at (300, 200) 500 x 350: right edge 799, bottom 549.
    const QRect put(300, 200, 500, 350);
    const Area areas[] = {
        {{600, 400}, {100, 50, 500, 350}},  // moved left by 200 and up by 150
        {{450, 300}, {0, 0, 450, 300}},     // shrunk to the area
        {{1000, 700}, put},                 // the place holds it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AreaWithADesignedChild child;
        QMdiArea& area = child.area;
        QWidget* form = child.form;
        QMdiSubWindow* frame = child.frame;
        frame->setGeometry(put);
        for (const Area& a : areas) {
            SCOPED_TRACE(testing::Message() << "area " << a.size.width() << " x " << a.size.height());
            frame->close();
            ASSERT_FALSE(frame->isVisible());
            area.resize(a.size);
            QApplication::processEvents();
            c.showAgain(form);
            QApplication::processEvents();
            EXPECT_TRUE(form->isVisible());
            EXPECT_FALSE(frame->isMaximized());
            EXPECT_EQ(frame->geometry(), a.frame);
        }
        // Grown again while shown, it goes back to where it was put.
        area.resize(300, 200);
        QApplication::processEvents();
        area.resize(1000, 700);
        QApplication::processEvents();
        EXPECT_EQ(frame->geometry(), put);
    }
}

}  // namespace
