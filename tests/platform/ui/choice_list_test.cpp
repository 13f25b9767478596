// A choice list from the keyboard after its current item has gone (filled
// anew, nothing chosen in a project opened, cleared from code): the focus
// coming by Tab makes its first item current again, so Space highlights it
// and End the last, as in a list that never had a current item. A letter
// typed earlier, which set a current item by a search, leaves no trace.
#include "platform/gui/choice_list.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Keyed {
    const char* name;
    std::function<void(ChoiceList& list)> before;  // what the designer and the code did
    Qt::Key key;                                   // after Tab into the list
    int highlighted;
};

// The current item goes as a project is opened in which nothing is chosen.
void NothingChosen(ChoiceList& list) { list.setCurrentRow(-1); }

void Filled(ChoiceList& list) {
    list.clear();
    list.addItems({"1階柱･壁伏図", "1階壁仕様伏図", "2階柱･壁伏図", "2階壁仕様伏図"});
}

void TypeInto(ChoiceList& list, const char* text) {
    list.setFocus();
    QTest::keyClicks(&list, text);
}

const Keyed kKeyed[] = {
    {"never chosen, Space", [](ChoiceList&) {}, Qt::Key_Space, 0},
    {"never chosen, End", [](ChoiceList&) {}, Qt::Key_End, 3},
    {"2 typed, nothing chosen, Space",
     [](ChoiceList& list) {
         TypeInto(list, "2");
         NothingChosen(list);
     },
     Qt::Key_Space, 0},
    {"2 typed, nothing chosen, End",
     [](ChoiceList& list) {
         TypeInto(list, "2");
         NothingChosen(list);
     },
     Qt::Key_End, 3},
    {"chosen from code, current cleared from code, End",
     [](ChoiceList& list) {
         list.setCurrentItem(list.item(2));
         list.setCurrentIndex(QModelIndex());
     },
     Qt::Key_End, 3},
};

TEST(ChoiceListTest, TheFocusComingByTabMakesTheFirstItemCurrentAgain) {
    for (const Keyed& c : kKeyed) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QPushButton("前", &window);
        auto* list = new ChoiceList(&window);
        layout->addWidget(before);
        layout->addWidget(list);
        Filled(*list);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        c.before(*list);
        ASSERT_EQ(HighlightedRow(list), -1);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus());
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_EQ(HighlightedRow(list), -1);  // current, not highlighted
        QTest::keyClick(list, c.key);
        EXPECT_EQ(HighlightedRow(list), c.highlighted);
        EXPECT_EQ(list->currentRow(), c.highlighted);
    }
}

// Code that takes the current item away takes the highlight with it, whichever
// way it says so; only the designer's gestures leave it (highlight_gestures.h).
TEST(ChoiceListTest, CodeClearingTheCurrentItemClearsTheHighlight) {
    const std::pair<const char*, std::function<void(ChoiceList&)>> clearings[] = {
        {"setCurrentRow(-1)", [](ChoiceList& list) { list.setCurrentRow(-1); }},
        {"setCurrentItem(nullptr)", [](ChoiceList& list) { list.setCurrentItem(nullptr); }},
        {"setCurrentIndex(QModelIndex())", [](ChoiceList& list) { list.setCurrentIndex(QModelIndex()); }},
    };
    for (const auto& [name, clear] : clearings) {
        SCOPED_TRACE(name);
        ChoiceList list;
        Filled(list);
        list.setCurrentRow(1);
        ASSERT_EQ(HighlightedRow(&list), 1);
        clear(list);
        EXPECT_EQ(list.currentRow(), -1);
        EXPECT_EQ(HighlightedRow(&list), -1);
    }
}

}  // namespace
