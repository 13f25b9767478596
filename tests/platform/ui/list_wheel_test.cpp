// The rule of the application for every list item, also one that sits in a
// grid's cell: without the focus the wheel scrolls the window around it and
// changes nothing; with the focus it changes the item (list_wheel.h; the
// program's application object holds the rule from its start).
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <functional>

#include "platform/gui/window_scroll.h"
#include "user_wheel.h"

namespace {

struct ListCase {
    const char* name;
    // Makes the list item in the window and says where it lies.
    std::function<QWidget*(QWidget* window)> make;
    std::function<int(QWidget* item)> value;
};

QComboBox* ThreeItems(QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems({"0.3", "0.4", "0.5"});
    return box;
}

const ListCase kLists[] = {
    {"a drop-down list",
     [](QWidget* window) {
         QComboBox* box = ThreeItems(window);
         box->setGeometry(20, 20, 100, 24);
         return box;
     },
     [](QWidget* item) { return static_cast<QComboBox*>(item)->currentIndex(); }},
    {"a drop-down list in a grid's cell",
     [](QWidget* window) {
         auto* grid = new QTableWidget(2, 2, window);
         grid->setGeometry(20, 20, 260, 120);
         QComboBox* box = ThreeItems(nullptr);
         grid->setCellWidget(0, 0, box);
         return static_cast<QWidget*>(box);
     },
     [](QWidget* item) { return static_cast<QComboBox*>(item)->currentIndex(); }},
    {"a spin box",
     [](QWidget* window) {
         auto* spin = new QSpinBox(window);
         spin->setGeometry(20, 20, 100, 24);
         spin->setValue(5);
         return spin;
     },
     [](QWidget* item) { return static_cast<QSpinBox*>(item)->value(); }},
};

TEST(ListWheelRule, WithoutTheFocusTheWindowScrollsWithItTheItemChanges) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setGeometry(30, 20, 400, 600);
        QWidget* item = c.make(&window);
        auto* far = new QPushButton("far", &window);  // holds the focus at first
        far->setGeometry(300, 560, 80, 30);
        ScrollWhenSmaller(&window);
        window.resize(300, 200);
        window.show();
        far->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(item->hasFocus());
        QScrollBar* bar = ScrollingAreaOf(&window)->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        ASSERT_EQ(bar->value(), 0);
        const QPoint at = item->mapTo(&window, item->rect().center());
        const int before = c.value(item);

        TurnWheel(&window, at, -120);
        EXPECT_EQ(c.value(item), before);
        EXPECT_GT(bar->value(), 0);
        EXPECT_FALSE(item->hasFocus());

        bar->setValue(0);
        item->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(item->hasFocus());
        TurnWheel(&window, at, -120);
        EXPECT_NE(c.value(item), before);
        EXPECT_EQ(bar->value(), 0);
    }
}

}  // namespace
