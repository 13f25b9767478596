// Under a window manager, as on a desktop: a wall dragged on 2階柱・壁伏図, or
// a rectangle on 2階必要耐力面積伏図, is stored as drawn; where something takes
// the mouse between the press and its release (the refusal of a text open in
// 一般事項's user-element grid, whose box comes at the press and takes the
// release; 一般事項 brought forward by Alt+G; the file menu by Alt+F; the
// program's own message box by Alt+D; another child window by Ctrl+F6;
// another window of the desktop), the plan stores nothing, neither at the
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
#include <array>
#include <string>
#include <tuple>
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

// Canvas pixels at 100 %, which are plan pixels; all on the lattices of
// points and of rectangles (every 18 px from 72 and 36 across, from 36 down)
// and away from the fixture's second storey.
constexpr QPoint kPress(90, 864), kFurtherOn(342, 900);

// An element as its list holds it: the corners or ends, then the three
// numbers of its kind.
using Element = std::array<int, 7>;

std::vector<Element> WallsOf2F(const Project& p) {
    std::vector<Element> walls;
    for (StoreyDir side : {SD_2F_X, SD_2F_Y})
        for (int i = 1; i <= p.WallLists[side].Count; ++i) {
            const SegmentRecord& w = p.WallLists[side][i];
            walls.push_back({w.x1, w.y1, w.x2, w.y2, w.kind, w.grade, w.mark});
        }
    return walls;
}

std::vector<Element> RequiredAreasOf2F(const Project& p) {
    std::vector<Element> rects;
    const RectList& list = RectsOf(p, RL_RequiredArea, ST_2F);
    for (int i = 1; i <= list.Count; ++i) {
        const RectRecord& r = list[i];
        rects.push_back({r.x1, r.y1, r.x2, r.y2, r.spec, r.subSpec, r.kind});
    }
    return rects;
}

// What the designer drags from kPress to `release`, and what is drawn so.
struct Drawing {
    const char* name;
    PlanSheet sheet;
    PlanTool tool;  // pressed after the sheet is picked; None: the one it presses
    QPoint release;
    Element drawn;
    std::vector<Element> (*elements)(const Project&);  // all of the sheet's kind
};

const Drawing kDrawings[] = {
    // Along X on the press's grid line; kind 外周壁, grade 健全: the first items.
    {"Wall", PlanSheet::ColumnsAndWalls2F, PlanTool::Wall, {288, 864}, {90, 864, 288, 864, 1, 1, 0}, WallsOf2F},
    // Its left and upper edges first; kind 3-2階屋根, the only one.
    {"RequiredArea", PlanSheet::RequiredAreas2F, PlanTool::None, {288, 720}, {90, 864, 288, 720, 0, 0, 3},
     RequiredAreasOf2F},
};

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

// The plan beside 一般事項 and partly under it.
struct PlanBesideItems : UnderWindowManager {
    PlanWindow& Plan() const { return *main->planWindow; }
    GeneralItemsWindow& Items() const { return *main->generalItemsWindow; }
    QWidget& Canvas() const { return *Plan().planCanvas; }

    void SetUp() override {
        UnderWindowManager::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(Open("score_two_storey.zm2"));
        ASSERT_NO_FATAL_FAILURE(PlaceSideBySide(main->planWindow));
    }

    // The drawing's sheet and tool, with its points in view.
    void ShowSheetOf(const Drawing& drawing) {
        Plan().sheetList->setCurrentRow(SheetListPosition(drawing.sheet));
        if (drawing.tool != PlanTool::None) Plan().ToolButton(drawing.tool)->click();
        ASSERT_NE(Plan().Editor().DownTool(), PlanTool::None);
        Plan().planScroll->horizontalScrollBar()->setValue(0);
        Plan().planScroll->verticalScrollBar()->setValue(700);
        QWidget* viewport = Plan().planScroll->viewport();
        for (QPoint at : {kPress, drawing.release, kFurtherOn})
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
        main->activateWindow();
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
    std::size_t boxes;  // the message boxes that come, but for a refusal's
    bool stored;        // the wall drawn is stored
};

const Road kRoads[] = {
    {"Uninterrupted", false, [] {}, 0, true},
    // The refusal's box comes at the press; the release goes while it is up.
    {"ARefusalTakesTheRelease", true, [] {}, 0, false},
    {"GeneralItemsByAltG", false, [] { AltKey(Qt::Key_G); }, 0, false},
    {"FileMenuByAltF", false, [] { AltKey(Qt::Key_F); }, 0, false},
    // A project not checked yet: the box says so; the release goes while it is up.
    {"MessageBoxByAltD", false, [] { AltKey(Qt::Key_D); }, 1, false},
    {"AnotherChildByCtrlF6", false, [] { Press(Qt::Key_F6, Qt::ControlModifier); }, 0, false},
    // Another window of the desktop active for a while, as Alt+Tab makes it.
    {"AnotherWindowOfTheDesktop", false,
     [] {
         QWidget other;
         other.setGeometry(900, 500, 300, 200);
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
     },
     0, false},
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

void PrintTo(const Drawing& drawing, std::ostream* out) { *out << drawing.name; }

struct PlanGesture : PlanBesideItems, ::testing::WithParamInterface<std::tuple<Road, Drawing>> {};

TEST_P(PlanGesture, StoresOnlyWhatIsDrawnOnThePlanAsShown) {
    const Road& road = std::get<0>(GetParam());
    const Drawing& drawing = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(ShowSheetOf(drawing));
    if (road.refusal) ASSERT_NO_FATAL_FAILURE(TypeTooLarge());
    const std::vector<Element> before = drawing.elements(*project);

    // The points of the screen where the designer presses and lets go, as
    // the plan is shown at the press.
    const QPoint press = Canvas().mapToGlobal(kPress), release = Canvas().mapToGlobal(drawing.release);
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
    // Where a refused text says nothing as the plan is pressed, the drag is
    // one like any other.
    const bool refusedAtPress = !boxes.texts.empty();
    if (held) Mouse(QEvent::MouseMove, release, Qt::LeftButton);
    road.whileHeld();
    QTest::qWait(100);  // the designer lets go a moment later
    letGo();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }));
    // Esc takes the refused text back, or closes a menu still open.
    Press(Qt::Key_Escape);
    // Whatever a refusal does after the press, the plan stores nothing.
    if (!road.refusal) EXPECT_EQ(boxes.texts.size(), road.boxes);

    // Back at the plan, the free mouse goes further on and clicks there.
    ASSERT_NO_FATAL_FAILURE(PlaceSideBySide(road.refusal ? static_cast<QWidget*>(main->generalItemsWindow) : main->planWindow));
    const QPoint furtherOn = Canvas().mapToGlobal(kFurtherOn);
    Mouse(QEvent::MouseMove, furtherOn, Qt::NoButton);
    EXPECT_FALSE(Plan().Editor().state.Dragging) << "a rubber band follows the free mouse";
    Mouse(QEvent::MouseButtonPress, furtherOn, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, furtherOn, Qt::NoButton, Qt::LeftButton);

    std::vector<Element> expected = before;
    if (road.stored || (road.refusal && !refusedAtPress)) expected.push_back(drawing.drawn);
    const std::vector<Element> after = drawing.elements(*project);
    EXPECT_TRUE(std::is_permutation(expected.begin(), expected.end(), after.begin(), after.end()))
        << before.size() << " before, " << after.size() << " after, the last " << ::testing::PrintToString(after.back());
}

INSTANTIATE_TEST_SUITE_P(UnderWindowManager, PlanGesture,
                         ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::ValuesIn(kDrawings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
