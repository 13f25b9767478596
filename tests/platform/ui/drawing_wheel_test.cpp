// The wheel over a window with a drawing in a scroll box of its own, as a
// user's turn arrives: over the drawing or its scroll bar the window's own
// step scrolls the drawing once and nothing else moves; over the rest of the
// window the drawing scrolls as well as the window, which is smaller than its
// controls.
#include "platform/gui/drawing_wheel.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/window_scroll.h"
#include "user_wheel.h"

namespace {

TEST(DrawingWheel, OverTheDrawingItScrollsTheDrawingAloneElsewhereTheWindowToo) {
    QWidget window;
    window.setGeometry(30, 20, 400, 300);
    auto* drawing = new QScrollArea(&window);
    drawing->setGeometry(10, 10, 200, 150);
    auto* plan = new QWidget;
    plan->resize(180, 1000);
    drawing->setWidget(plan);
    (new QPushButton("corner", &window))->setGeometry(340, 270, 60, 30);
    std::vector<int> heard;
    QScrollBar* drawingBar = drawing->verticalScrollBar();
    new DrawingWheel(&window, {drawing}, [&](int delta) {
        heard.push_back(delta);
        drawingBar->setValue(drawingBar->value() - delta / 4);
    });
    ScrollWhenSmaller(&window);
    window.resize(250, 200);
    window.show();
    QApplication::processEvents();
    QScrollBar* windowBar = ScrollingAreaOf(&window)->verticalScrollBar();
    ASSERT_GT(windowBar->maximum(), 0);

    struct Case {
        const char* at;
        QPoint point;  // in the window
        bool windowScrolls;
    };
    const Case cases[] = {
        {"the drawing", drawing->viewport()->mapTo(&window, QPoint(50, 50)), false},
        {"the drawing's scroll bar", drawingBar->mapTo(&window, drawingBar->rect().center()), false},
        {"the window's background", QPoint(230, 100), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        heard.clear();
        drawingBar->setValue(300);
        windowBar->setValue(0);
        TurnWheel(&window, c.point, -120);
        EXPECT_EQ(heard, std::vector<int>{-120});
        EXPECT_EQ(drawingBar->value(), 330);  // 300 less -120 / 4
        EXPECT_EQ(windowBar->value() > 0, c.windowScrolls) << windowBar->value();
    }
}

}  // namespace
