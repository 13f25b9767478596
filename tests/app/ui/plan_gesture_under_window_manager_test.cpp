// Under a window manager, as on a desktop: a wall dragged on 2階柱・壁伏図 is
// stored as drawn; where something takes the mouse between the press and its
// release (the refusal of a text open in 一般事項's user-element grid, whose
// box comes at the press and takes the release; 一般事項 brought forward by
// Alt+G; the file menu by Alt+F; the program's own message box by Alt+D;
// another child window by Ctrl+F6), the plan stores nothing, neither at the
// release nor at a click further on, and no rubber band follows the free
// mouse. Every press, move, release and key goes as the display sends it,
// through the window system's queue.
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display_keys.h"
#include "generalitems/ui/general_items_window.h"
#include "plan/editor/ui/plan_window.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_arrange.h"
#include "return_on_message_boxes.h"
#include "under_window_manager.h"

namespace {

using display::Press;
using display::Type;

// Canvas pixels at 100 %, which are plan pixels; all three on the lattice of
// points (every 18 px from 72 across, from 36 down) and away from the
// fixture's second storey. The wall drawn runs from the press to the release.
constexpr QPoint kPress(90, 864), kRelease(288, 864), kFurtherOn(342, 900);
// Kind 外周壁 and grade 健全, the first items of their lists.
const SegmentRecord kWallDrawn{90, 864, 288, 864, 1, 1, 0};

// A key held with Alt, as a keyboard sends it.
void AltKey(Qt::Key key) {
    using Sync = QWindowSystemInterface::SynchronousDelivery;
    const auto send = [](QEvent::Type type, Qt::Key k, Qt::KeyboardModifiers modifiers) {
        QWindowSystemInterface::handleKeyEvent<Sync>(QGuiApplication::focusWindow(), type, k, modifiers);
    };
    send(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    send(QEvent::KeyPress, key, Qt::AltModifier);
    send(QEvent::KeyRelease, key, Qt::AltModifier);
    send(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
}

std::vector<SegmentRecord> UsedWalls(const SegmentList100& list) {
    std::vector<SegmentRecord> walls;
    for (int i = 1; i <= list.Count; ++i) walls.push_back(list[i]);
    return walls;
}

// The plan on 2階柱・壁伏図 with 壁 pressed, beside 一般事項 and partly under it.
struct PlanBesideItems : UnderWindowManager {
    PlanWindow& Plan() const { return *main->planWindow; }
    GeneralItemsWindow& Items() const { return *main->generalItemsWindow; }
    QWidget& Canvas() const { return *Plan().planCanvas; }

    void SetUp() override {
        UnderWindowManager::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(Open("score_two_storey.zm2"));
        PlaceSideBySide(main->planWindow);
        Plan().sheetList->setCurrentRow(SheetListPosition(PlanSheet::ColumnsAndWalls2F));
        Plan().ToolButton(PlanTool::Wall)->click();
        ASSERT_TRUE(Plan().ToolButton(PlanTool::Wall)->isChecked());
        Plan().planScroll->horizontalScrollBar()->setValue(0);
        Plan().planScroll->verticalScrollBar()->setValue(kPress.y() - 100);
        QWidget* viewport = Plan().planScroll->viewport();
        for (QPoint at : {kPress, kRelease, kFurtherOn})
            ASSERT_TRUE(viewport->rect().contains(Canvas().mapTo(viewport, at))) << at.x() << "," << at.y();
    }

    // 一般事項 on the left, the plan on the right, `front` active.
    void PlaceSideBySide(QWidget* front) {
        const std::pair<QWidget*, QRect> places[] = {{main->generalItemsWindow, {0, 0, 560, 560}},
                                                     {main->planWindow, {500, 0, 860, 620}}};
        for (const auto& [form, place] : places) {
            QMdiSubWindow* frame = ChildFrameOf(form);
            frame->showNormal();
            frame->setGeometry(place);
        }
        QMdiSubWindow* frame = ChildFrameOf(front);
        main->mdiArea->setActiveSubWindow(frame);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return front->isVisible() && main->mdiArea->activeSubWindow() == frame && QApplication::activeWindow() == main.get();
        }));
    }

    // The mouse at a point of the screen, to the window the display sends it.
    void Mouse(QEvent::Type type, QPoint onScreen, Qt::MouseButtons held, Qt::MouseButton button = Qt::NoButton) {
        QWindowSystemInterface::handleMouseEvent(main->windowHandle(), main->mapFromGlobal(QPointF(onScreen)),
                                                 QPointF(onScreen), held, button, type);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    // 99999999 typed into U-1 at 1/120 of the user-element grid, the cell
    // left open with the focus.
    void TypeTooLarge() {
        PlaceSideBySide(main->generalItemsWindow);
        Items().Pages()->setCurrentIndex(GeneralItemsWindow::UserElementPage);
        TextGridView& grid = *Items().UserElementGrid();
        grid.setCurrentIndex(grid.model()->index(1, 2));
        grid.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&grid] { return QApplication::focusWidget() == &grid; }));
        for (char c : std::string("99999999")) Type(c);
        ASSERT_TRUE(grid.OpenEditor());
    }
};

struct Road {
    const char* name;
    bool refusal;  // a refused text open in 一般事項 when the plan is pressed
    void (*whileHeld)();
    std::size_t boxes;  // the message boxes that come (with a refusal, at least)
    bool stored;        // the wall drawn is stored
};

const Road kRoads[] = {
    {"Uninterrupted", false, [] {}, 0, true},
    // The refusal's box comes at the press; the release goes while it is up.
    {"ARefusalTakesTheRelease", true, [] {}, 1, false},
    {"GeneralItemsByAltG", false, [] { AltKey(Qt::Key_G); }, 0, false},
    {"FileMenuByAltF", false, [] { AltKey(Qt::Key_F); }, 0, false},
    // A project not checked yet: the box says so; the release goes while it is up.
    {"MessageBoxByAltD", false, [] { AltKey(Qt::Key_D); }, 1, false},
    {"AnotherChildByCtrlF6", false, [] { Press(Qt::Key_F6, Qt::ControlModifier); }, 0, false},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

struct PlanGesture : PlanBesideItems, ::testing::WithParamInterface<Road> {};

TEST_P(PlanGesture, StoresOnlyTheWallDrawnOnThePlanAsShown) {
    const Road& road = GetParam();
    if (road.refusal) ASSERT_NO_FATAL_FAILURE(TypeTooLarge());
    const SegmentList100& alongX = project->WallLists[SD_2F_X];
    const std::vector<SegmentRecord> before = UsedWalls(alongX);
    const int alongY = project->WallLists[SD_2F_Y].Count;

    // The points of the screen where the designer presses and lets go, as
    // the plan is shown at the press.
    const QPoint press = Canvas().mapToGlobal(kPress), release = Canvas().mapToGlobal(kRelease);
    bool held = false;
    const auto letGo = [&] {
        if (held) Mouse(QEvent::MouseButtonRelease, release, Qt::NoButton, Qt::LeftButton);
        held = false;
    };
    ReturnOnMessageBoxes boxes;
    boxes.whileUp = letGo;
    Mouse(QEvent::MouseMove, press, Qt::NoButton);
    held = true;
    Mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    if (held) Mouse(QEvent::MouseMove, release, Qt::LeftButton);
    road.whileHeld();
    QTest::qWait(100);  // the designer lets go a moment later
    letGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));
    // Esc takes the refused text back, or closes a menu still open.
    Press(Qt::Key_Escape);
    // The refusal is said at least at the press; whatever it does after,
    // the plan stores nothing.
    if (road.refusal) EXPECT_GE(boxes.texts.size(), road.boxes);
    else EXPECT_EQ(boxes.texts.size(), road.boxes);

    // Back at the plan, the free mouse goes further on and clicks there.
    ASSERT_NO_FATAL_FAILURE(PlaceSideBySide(road.refusal ? static_cast<QWidget*>(main->generalItemsWindow) : main->planWindow));
    const QPoint furtherOn = Canvas().mapToGlobal(kFurtherOn);
    Mouse(QEvent::MouseMove, furtherOn, Qt::NoButton);
    EXPECT_FALSE(Plan().Editor().state.Dragging) << "a rubber band follows the free mouse";
    Mouse(QEvent::MouseButtonPress, furtherOn, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, furtherOn, Qt::NoButton, Qt::LeftButton);

    std::vector<SegmentRecord> expected = before;
    if (road.stored) expected.push_back(kWallDrawn);
    const std::vector<SegmentRecord> after = UsedWalls(alongX);
    EXPECT_TRUE(std::is_permutation(expected.begin(), expected.end(), after.begin(), after.end()))
        << "walls along X: " << before.size() << " before, " << after.size() << " after, the last "
        << after.back().x1 << "," << after.back().y1 << " - " << after.back().x2 << "," << after.back().y2;
    EXPECT_EQ(project->WallLists[SD_2F_Y].Count, alongY);
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, PlanGesture, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
