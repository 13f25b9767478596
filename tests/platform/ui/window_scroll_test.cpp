// A window whose controls sit at designed places scrolls when it is smaller
// than they need, in a main window's area or on its own, and not at its
// designed size; its own wheel handling comes first; every control moves, in
// its Tab order; a control may shrink to the part of the window that shows.
#include "platform/gui/window_scroll.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gui/window_arrange.h"
#include "user_wheel.h"

namespace {

// A window designed at 400 x 300 with a button at its far corner, which
// hears the wheel and takes it when told to.
class DesignedWindow : public QWidget {
public:
    explicit DesignedWindow(bool takesWheel) : takesWheel_(takesWheel) {
        setGeometry(30, 20, 400, 300);
        corner = new QPushButton("corner", this);
        corner->setGeometry(340, 270, 60, 30);
        label = new QLabel("label", this);
    }
    QPushButton* corner;
    QLabel* label;
    int turns = 0;

protected:
    void wheelEvent(QWheelEvent* event) override {
        ++turns;
        if (takesWheel_) event->accept();
        else event->ignore();
    }

private:
    bool takesWheel_;
};

bool ShowsBars(QScrollArea* area) {
    return area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
}

void TurnWheelOver(QScrollArea* area) {
    QWidget* viewport = area->viewport();
    QWheelEvent notch(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &notch);
}

TEST(WindowScroll, AChildScrollsWhenSmallerThanItsDesignMaximisedOrNot) {
    QMdiArea mdi;
    mdi.resize(1000, 700);
    mdi.show();
    auto* form = new DesignedWindow(false);
    QMdiSubWindow* frame = AddChildWindow(&mdi, form);
    frame->show();
    QApplication::processEvents();
    QScrollArea* area = ScrollingAreaOf(form);
    ASSERT_TRUE(area);
    // At its designed place and size: nothing to scroll, the controls where designed.
    EXPECT_EQ(frame->pos(), QPoint(30, 20));
    EXPECT_EQ(form->size(), QSize(400, 300));
    EXPECT_FALSE(ShowsBars(area));
    EXPECT_EQ(form->corner->mapTo(form, QPoint()), QPoint(340, 270));
    EXPECT_TRUE(area->widget()->isAncestorOf(form->corner));

    struct Case {
        const char* name;
        QSize area;
        bool maximised;
        bool bars;
    };
    for (const Case& c : {Case{"smaller", {300, 200}, false, true}, Case{"maximised in a small area", {350, 250}, true, true},
                          Case{"maximised in a large area", {1000, 700}, true, false}}) {
        SCOPED_TRACE(c.name);
        mdi.resize(c.area);
        if (c.maximised) {
            frame->showMaximized();
        } else {
            frame->showNormal();
            frame->resize(c.area);
        }
        QApplication::processEvents();
        EXPECT_EQ(ShowsBars(area), c.bars);
        // The far corner scrolls into view whole.
        area->ensureWidgetVisible(form->corner, 0, 0);
        const QRect shown = QRect(form->corner->mapTo(area->viewport(), QPoint()), form->corner->size());
        EXPECT_TRUE(area->viewport()->rect().contains(shown));
    }
}

TEST(WindowScroll, AWindowOfItsOwnScrollsAndAnyLayoutMovesAlong) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tall = new QPushButton("tall");
    tall->setMinimumSize(200, 500);
    layout->addWidget(tall);
    ScrollWhenSmaller(&window);
    window.resize(300, 200);
    window.show();
    QApplication::processEvents();
    QScrollArea* area = ScrollingAreaOf(&window);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->widget()->layout(), layout);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_GE(area->verticalScrollBar()->maximum(), 500 - 200);
    window.resize(400, 700);
    QApplication::processEvents();
    EXPECT_FALSE(ShowsBars(area));
}

TEST(WindowScroll, TheWindowsOwnWheelHandlingComesFirst) {
    for (bool takesWheel : {true, false}) {
        SCOPED_TRACE(takesWheel ? "a window that takes the wheel" : "a window that does not");
        DesignedWindow window(takesWheel);
        ScrollWhenSmaller(&window);
        window.resize(200, 150);
        window.show();
        QApplication::processEvents();
        QScrollArea* area = ScrollingAreaOf(&window);
        TurnWheelOver(area);
        EXPECT_EQ(window.turns, 1);
        EXPECT_EQ(area->verticalScrollBar()->value() > 0, !takesWheel);
    }
}

// A turn over the window's controls, passed on from them to the window,
// reaches the window once, also where the area cannot scroll any further.
TEST(WindowScroll, TheWindowHearsEachTurnOnce) {
    DesignedWindow window(false);
    ScrollWhenSmaller(&window);
    window.resize(200, 150);
    window.show();
    QApplication::processEvents();
    QScrollBar* bar = ScrollingAreaOf(&window)->verticalScrollBar();
    for (int end : {bar->minimum(), bar->maximum()}) {
        SCOPED_TRACE(end);
        bar->setValue(end);
        window.turns = 0;
        TurnWheel(&window, QPoint(5, 5), end == bar->minimum() ? 120 : -120);
        EXPECT_EQ(window.turns, 1);
    }
}

// Controls made after something that is not a control (a timer) move too.
TEST(WindowScroll, EveryControlMovesWhateverComesFirst) {
    QWidget window;
    window.setGeometry(0, 0, 400, 300);
    new QTimer(&window);
    std::vector<QPushButton*> buttons;
    for (int b = 0; b < 4; ++b) {
        buttons.push_back(new QPushButton(QString::number(b), &window));
        buttons.back()->setGeometry(10, 10 + 70 * b, 80, 30);
    }
    ScrollWhenSmaller(&window);
    QWidget* content = ScrollingAreaOf(&window)->widget();
    for (QPushButton* button : buttons) {
        EXPECT_EQ(button->parentWidget(), content) << button->text().toStdString();
        EXPECT_EQ(button->pos(), QPoint(10, 10 + 70 * (button->text().toInt())));
    }
}

// The Tab order the window set, not the order its controls were made in.
TEST(WindowScroll, TheControlsKeepTheirTabOrder) {
    QWidget window;
    window.setGeometry(0, 0, 400, 300);
    auto* first = new QPushButton("first", &window);
    auto* second = new QPushButton("second", &window);
    auto* third = new QPushButton("third", &window);
    QWidget::setTabOrder(first, third);
    QWidget::setTabOrder(third, second);
    ScrollWhenSmaller(&window);
    std::vector<QWidget*> order;
    for (QWidget* w = first->nextInFocusChain(); w != first && order.size() < 50; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
    EXPECT_EQ(order, (std::vector<QWidget*>{third, second}));
}

// A window that fits its controls to the part of it that shows hears that
// part's size, less the scroll bars its controls still need; at its
// designed size it hears the whole.
TEST(WindowScroll, AWindowFitsItsControlsToThePartThatShows) {
    QWidget window;
    window.setGeometry(0, 0, 400, 300);
    auto* box = new QScrollArea(&window);
    box->setGeometry(10, 10, 380, 200);
    auto* below = new QPushButton("below", &window);
    below->setGeometry(10, 220, 80, 70);
    std::vector<QSize> heard;
    FitToShownPart(&window, [&](QSize shown) {
        heard.push_back(shown);
        box->resize(QSize(380, 200) - Beyond({10, 10, 380, 200}, shown).boundedTo(QSize(380, 200) - QSize(100, 100)));
    });
    ScrollWhenSmaller(&window);
    window.show();
    QApplication::processEvents();
    QScrollArea* area = ScrollingAreaOf(&window);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), QSize(400, 300));
    EXPECT_EQ(box->size(), QSize(380, 200));
    EXPECT_FALSE(ShowsBars(area));
    // Narrower: the box gives up width and no bar shows across; lower than
    // the button below it: a bar shows down, and the box ends within the
    // part beside it.
    window.resize(250, 250);
    QApplication::processEvents();
    const int bar = area->verticalScrollBar()->width();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(heard.back(), QSize(250 - bar, 250));
    EXPECT_EQ(area->viewport()->size(), heard.back());
    EXPECT_EQ(box->size(), QSize(250 - bar - 10, 200));
}

}  // namespace
