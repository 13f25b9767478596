// The wheel changes a list item only where the designer has put the focus in
// it. Over any other list item of any window a turn scrolls the window when
// it is smaller than its controls, or does nothing; nor does it move the
// focus. The turns arrive as a user's do.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "../../platform/ui/user_wheel.h"
#include "generalitems/ui/general_items_window.h"
#include "model/general_items_model.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/editor/ui/room_name_picker.h"
#include "platform/gui/window_arrange.h"
#include "platform/gui/window_scroll.h"

namespace {

// The item a box shows: its index and its text.
using ListState = std::pair<int, std::string>;

ListState StateOf(const QComboBox* box) { return {box->currentIndex(), box->currentText().toStdString()}; }

bool HoldsFocus(const QWidget* w) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

// Every scroll bar of the window, where it stands.
std::vector<int> ScrollPositions(QWidget* form) {
    std::vector<int> values;
    for (const QScrollBar* bar : form->findChildren<QScrollBar*>()) values.push_back(bar->value());
    return values;
}

void ScrollAllToTop(QWidget* form) {
    for (QScrollBar* bar : form->findChildren<QScrollBar*>()) bar->setValue(bar->minimum());
    QApplication::processEvents();
}

QPoint CentreOf(QWidget* w, QWidget* form) { return w->mapTo(form, w->rect().center()); }

struct ListWheel : MainWindowFixture {
    GeneralItemsWindow* items() { return main->generalItemsWindow; }

    // 一般事項 maximised in a main window of the given size, on 高さ情報.
    void ShowHeights(QSize screen) {
        main->showNormal();
        main->setGeometry(QRect(QPoint(), screen));
        MaximiseForm(items());
        items()->Pages()->setCurrentIndex(GeneralItemsWindow::HeightPage);
        QApplication::processEvents();
        ScrollAllToTop(items());
    }

    // The boxes of 高さ情報: the heights, the grid module and the part weights.
    std::vector<QComboBox*> HeightBoxes() {
        std::vector<QComboBox*> boxes;
        for (int n = 37; n <= 63; ++n)
            if (n != 56) boxes.push_back(items()->ComboBox(n));
        return boxes;
    }
};

// Main window 1000 x 600: the pointer kept on the list column while the
// wheel turns to scroll down the page. The page scrolls; 最高の高さ 現況,
// 土台天 補強後 and every other box keep their items, and none takes the focus.
TEST_F(ListWheel, TurnsOverUnfocusedListsScrollThePageAndChangeNoItem) {
    struct Case {
        const char* name;
        int box;  // the box under the pointer at first
    };
    for (const Case& c : {Case{"最高の高さ 現況", 38}, Case{"土台天 補強後", 47}}) {
        SCOPED_TRACE(c.name);
        ShowHeights({1000, 600});
        items()->Edit(kPlanNameEdit)->setFocus();
        std::vector<ListState> before;
        for (QComboBox* box : HeightBoxes()) before.push_back(StateOf(box));
        ASSERT_EQ(items()->ComboBox(38)->currentText(), "6.4");
        ASSERT_EQ(items()->ComboBox(47)->currentText(), "0.3");
        QComboBox* under = items()->ComboBox(c.box);
        const QPoint at = CentreOf(under, items());
        ASSERT_EQ(items()->childAt(at), under->lineEdit());
        const std::vector<int> scrolled = ScrollPositions(items());
        for (int notch = 0; notch < 10; ++notch) {
            TurnWheel(items(), at, -120);
            QApplication::processEvents();
        }
        EXPECT_NE(ScrollPositions(items()), scrolled) << "the page did not scroll";
        const std::vector<QComboBox*> boxes = HeightBoxes();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(StateOf(boxes[i]), before[i]) << boxes[i]->objectName().toStdString();
            EXPECT_FALSE(HoldsFocus(boxes[i])) << boxes[i]->objectName().toStdString();
        }
        EXPECT_EQ(project->ItemControls.ComboBox(38).Text(), "6.4");
        EXPECT_EQ(project->ItemControls.ComboBox(47).Text(), "0.3");
    }
}

// A click puts the focus in the box; then a notch down takes its next item.
TEST_F(ListWheel, AListWithTheFocusChangesByTheWheel) {
    for (QSize screen : {QSize(1000, 600), QSize(1920, 1080)}) {
        SCOPED_TRACE(screen.width());
        ShowHeights(screen);
        QComboBox* highest = items()->ComboBox(38);
        highest->setCurrentIndex(0);
        emit highest->activated(0);
        QTest::mouseClick(highest->lineEdit(), Qt::LeftButton);
        ASSERT_TRUE(HoldsFocus(highest));
        const std::vector<int> scrolled = ScrollPositions(items());
        TurnWheel(items(), CentreOf(highest, items()), -120);
        EXPECT_EQ(highest->currentText(), "6.6");
        EXPECT_EQ(project->ItemControls.ComboBox(38).Text(), "6.6");
        EXPECT_EQ(ScrollPositions(items()), scrolled);
    }
}

// Every list of every window, turned both ways without the focus: no item
// changes, no list takes the focus.
TEST_F(ListWheel, NoListOfAnyWindowChangesByTheWheelWithoutTheFocus) {
    main->showNormal();
    main->setGeometry(0, 0, 1366, 768);
    struct Window {
        const char* name;
        QWidget* form;
        QWidget* rest;                // holds the focus meanwhile
        std::vector<QWidget*> pages;  // shown one after another; none: the window as it is
    };
    std::vector<QWidget*> itemPages;
    for (int page : {GeneralItemsWindow::GeneralPage, GeneralItemsWindow::HeightPage, GeneralItemsWindow::PolicyPage})
        itemPages.push_back(items()->Pages()->widget(page));
    main->roomNamePicker->show();
    const Window windows[] = {
        {"一般事項", items(), items()->Pages(), itemPages},
        {"室名入力", main->roomNamePicker, main->roomNamePicker->okButton, {}},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        if (w.form == items()) MaximiseForm(items());
        std::vector<QWidget*> pages = w.pages;
        if (pages.empty()) pages.push_back(nullptr);
        int turned = 0;
        for (QWidget* page : pages) {
            if (page) items()->Pages()->setCurrentWidget(page);
            QApplication::processEvents();
            for (QComboBox* box : w.form->findChildren<QComboBox*>()) {
                if (!box->isVisible()) continue;
                SCOPED_TRACE(box->objectName().toStdString());
                if (QScrollArea* area = ScrollingAreaOf(w.form)) area->ensureWidgetVisible(box);
                for (QWidget* a = box->parentWidget(); a != w.form; a = a->parentWidget())
                    if (auto* pageArea = qobject_cast<QScrollArea*>(a)) pageArea->ensureWidgetVisible(box);
                w.rest->setFocus();
                QApplication::processEvents();
                ASSERT_FALSE(HoldsFocus(box));
                const ListState before = StateOf(box);
                for (int delta : {-120, 120, 120}) TurnWheel(w.form, CentreOf(box, w.form), delta);
                EXPECT_EQ(StateOf(box), before);
                EXPECT_FALSE(HoldsFocus(box));
                ++turned;
            }
        }
        EXPECT_GT(turned, 0);
    }
}

// The plan's tool lists scroll their own items by the wheel; the tool chosen
// stays.
TEST_F(ListWheel, APlanToolListKeepsItsToolUnderTheWheel) {
    main->planInputAction->trigger();
    QApplication::processEvents();
    PlanWindow* plan = main->planWindow;
    for (QListWidget* list : plan->findChildren<QListWidget*>()) {
        if (!list->isVisible() || list->count() < 2) continue;
        SCOPED_TRACE(list->objectName().toStdString());
        list->setCurrentRow(1);
        for (int delta : {-120, 120}) TurnWheel(plan, CentreOf(list->viewport(), plan), delta);
        EXPECT_EQ(list->currentRow(), 1);
    }
}

}  // namespace
