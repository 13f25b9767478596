// The plan-input window on the offscreen platform: its components, sheet
// picks by mouse and keyboard, tools, zoom, wheel, scroll ranges, activation,
// the painted grid and band, and pictures of every sheet and legend.
#include "plan/editor/ui/plan_window.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "model/project_reset.h"
#include "plan/editor/plan_grid.h"
#include "plan/elements/element_store.h"
#include "platform/canvas.h"
#include "platform/gui/choice_list.h"
#include "platform/gui/page_control.h"
#include "../../../platform/ui/highlight_gestures.h"

namespace {

// Saves a picture where ZM_SCREENSHOT_DIR asks for one.
void Screenshot(const QImage& image, const QString& name) {
    // The picture goes to the directory as name.png; without the variable nothing is saved.
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR")) image.save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// The tool state as the window shows it.
PlanToolState Shown(const PlanWindow& form) {
    PlanToolState s;
    // Each tool button reports whether it is enabled and whether it is down.
    for (int i = 0; i < kToolCount; ++i) {
        const QToolButton* b = form.ToolButton(ToolAt(i));
        s.enabled[i] = b->isEnabled();
        s.down[i] = b->isChecked();
    }
    for (int i = 0; i < kListBoxCount; ++i) {
        // kToolListBoxNumbers maps position i to the number ToolList takes.
        const QListWidget* list = form.ToolList(kToolListBoxNumbers[i]);
        s.listEnabled[i] = list->isEnabled();
        const QColor base = list->palette().color(QPalette::Base);
        // Only the button face is told apart; any other base colour reads as White.
        s.listColour[i] = base == clBtnFace ? ListColour::BtnFace : ListColour::White;
        // Reports -1 when nothing is selected, since currentRow can stay set with no item
        // highlighted.
        s.itemIndex[i] = list->selectedItems().isEmpty() ? -1 : list->currentRow();
    }
    return s;
}

// White and window colour look the same; compare the colours as the window shows them.
PlanToolState AsShown(PlanToolState s) {
    // Shown never reports Window, so expected states that name it have it replaced by White before
    // comparing.
    for (ListColour& c : s.listColour)
        if (c == ListColour::Window) c = ListColour::White;
    return s;
}

// The plan window sits in an MDI area beside a second, plain subwindow, so activation can be moved
// away and back. The area owns both subwindows and their widgets; being declared after project, it
// is destroyed first, so the window never outlives the project it edits.
struct PlanWindowTest : ::testing::Test {
    std::unique_ptr<Project> project = std::make_unique<Project>();
    QMdiArea area;
    PlanWindow* form = nullptr;
    QMdiSubWindow* frame = nullptr;
    QWidget* other = nullptr;
    QMdiSubWindow* otherFrame = nullptr;

    void SetUp() override {
        ResetProjectData(*project);
        project->StoreyCount = 2;
        area.resize(1700, 900);
        form = new PlanWindow(*project);
        frame = area.addSubWindow(form);
        other = new QWidget;
        otherFrame = area.addSubWindow(other);
        area.show();
        // The plan window starts maximized and active.
        frame->showMaximized();
        area.setActiveSubWindow(frame);
    }

    QScrollBar* Horz() { return form->planScroll->horizontalScrollBar(); }
    QScrollBar* Vert() { return form->planScroll->verticalScrollBar(); }

    // Activation only comes with a change of active subwindow, so the other subwindow is made
    // active first.
    void Activate() {
        area.setActiveSubWindow(otherFrame);
        area.setActiveSubWindow(frame);
    }

    void ClickSheet(PlanSheet sheet) {
        QListWidget* list = form->sheetList;
        const QRect r = list->visualItemRect(list->item(SheetListPosition(sheet)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

    void ClickTool(PlanTool tool, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form->ToolButton(tool), button);
    }

    QImage Canvas() {
        // Pending events are processed so the grabbed picture reflects the latest state.
        QApplication::processEvents();
        return form->planCanvas->grab().toImage();
    }
    QImage LegendBox() { return form->legendBox->grab().toImage(); }

    // A vertical wheel delta only, sent to the viewport at (100, 100), with no scroll phase and
    // not inverted.
    void Wheel(int delta) {
        QWidget* viewport = form->planScroll->viewport();
        const QPointF at(100, 100);
        QWheelEvent e(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
    }
};

TEST_F(PlanWindowTest, ComponentsStandWhereDesigned) {
    EXPECT_EQ(form->windowTitle(), "プラン入力");
    EXPECT_EQ(form->zoom100Button->geometry(), QRect(16, 11, 128, 25));
    EXPECT_EQ(form->zoom200Button->geometry(), QRect(144, 11, 128, 25));
    EXPECT_EQ(form->zoom100Button->text(), "表示100%");
    EXPECT_EQ(form->zoom200Button->text(), "表示200%");
    EXPECT_EQ(form->sidePanel->geometry(), QRect(8, 41, 265, 760));
    EXPECT_EQ(form->sheetList->geometry(), QRect(4, 5, 255, 308));
    EXPECT_EQ(form->tabHint->pos(), QPoint(16, 342));
    EXPECT_EQ(form->tabHint->text(), "注）Tabの選択は伏図より行います。");
    EXPECT_EQ(form->toolPages->geometry(), QRect(6, 357, 253, 361));
    EXPECT_EQ(form->planScroll->geometry(), QRect(278, 8, 979, 787));
    EXPECT_EQ(form->legendBox->geometry(), QRect(1275, 37, 157, 444));
    EXPECT_TRUE(form->planCanvas->hasMouseTracking());
    const char* tabs[] = {"柱・壁", "壁仕様", "軸組", "制震", "基礎", "必耐面", "重心", "床倍率", "積載", "妻壁"};
    for (int i = 0; i < kTabCount; ++i) EXPECT_EQ(form->toolPages->Tab(i)->text(), tabs[i]);
    // At creation the damper tab is the one shown.
    EXPECT_EQ(form->toolPages->ActivePage(), int(PlanTab::Dampers));
    // Every tab lies within the control, in more than one row.
    EXPECT_GT(form->toolPages->Tab(kTabCount - 1)->y(), 0);
    for (int i = 0; i < kTabCount; ++i)
        EXPECT_TRUE(QRect(0, 0, 253, 361).contains(form->toolPages->Tab(i)->geometry())) << i;

    EXPECT_EQ(form->ToolButton(PlanTool::ClayWall)->text(), "土　壁");
    EXPECT_EQ(form->ToolButton(PlanTool::Foundation)->text(), "基　礎");
    EXPECT_EQ(form->ToolButton(PlanTool::RequiredArea1F)->text(), "1階用（2F床レベル)");
    EXPECT_EQ(form->ToolList(1)->item(0)->text(), "釘打(表示なし）");
    EXPECT_EQ(form->ToolList(3)->item(0)->text(), " -健全(表示なし)");
    ASSERT_EQ(form->ToolList(5)->count(), 4);
    // The fourth item of list 5 is a single space.
    EXPECT_EQ(form->ToolList(5)->item(3)->text(), " ");
    EXPECT_EQ(form->ToolList(6)->item(0)->text(), "M1 -モルタル");
    EXPECT_EQ(form->ToolList(6)->item(5)->text(), "  -耐力なし");
    EXPECT_EQ(form->ToolList(6)->item(17)->text(), "U12-ユーザー定義耐力要素");
    // Lists 7, 8 and 9 each hold 22 rows.
    for (int n : {7, 8, 9}) EXPECT_EQ(form->ToolList(n)->count(), 22) << n;
    EXPECT_EQ(form->ToolList(12)->item(2)->text(), "Ⅱ-ひび割れ鉄筋ｺﾝ基礎、");
    EXPECT_EQ(form->ToolList(58)->item(9)->text(), "10)  一般書庫、倉庫");
    EXPECT_EQ(form->ToolList(54)->count(), 10);
    EXPECT_EQ(form->ToolList(56)->item(3)->text(), "15-火打梁なし");
    EXPECT_EQ(form->gableWallNote->text(), "（自重計算用）");
    EXPECT_EQ(form->loadNote->text(), "（自重計算用）");
    EXPECT_EQ(form->directionSurveyed->text(), "方向調査-済");
    EXPECT_EQ(form->directionUnsurveyed->text(), "方向調査-未");
    EXPECT_FALSE(form->directionSurveyed->isChecked());
    EXPECT_FALSE(form->directionUnsurveyed->isChecked());
    Screenshot(form->grab().toImage(), "fusezu_window");
}

TEST_F(PlanWindowTest, StartsAtTheHundredWithTheCreationTools) {
    EXPECT_TRUE(form->zoom100Button->isChecked());
    EXPECT_FALSE(form->zoom200Button->isChecked());
    EXPECT_EQ(Shown(*form), ToolsAtCreation());
    EXPECT_EQ(form->sheetList->count(), 19);
    // All nineteen sheets in view.
    const QListWidget* list = form->sheetList;
    // The last of the nineteen rows lies inside the viewport, so the list needs no scrolling.
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(18))));
    // At creation no sheet is highlighted.
    EXPECT_TRUE(form->sheetList->selectedItems().isEmpty());
    EXPECT_EQ(form->planCanvas->size(), QSize(900, 1440));
    EXPECT_EQ(Vert()->value(), Vert()->maximum());  // 780 lies beyond what the range allows
}

TEST_F(PlanWindowTest, PickingEachSheetByMouseShowsItsTools) {
    for (int storeys : {1, 2}) {
        // Activation rebuilds the sheet list for the storey count: 10 sheets for one storey, 19
        // for two.
        project->StoreyCount = storeys;
        Activate();
        ASSERT_EQ(form->sheetList->count(), storeys == 1 ? 10 : 19);
        for (PlanSheet sheet : SheetsOf(storeys)) {
            SCOPED_TRACE(std::to_string(storeys) + " storeys, sheet " + std::to_string(int(sheet)));
            ClickSheet(sheet);
            EXPECT_EQ(form->Editor().state.CurrentSheet, sheet);
            EXPECT_EQ(form->toolPages->ActivePage(), int(SheetTab(sheet)));
            // The tools shown match the sheet's state for that storey count.
            EXPECT_EQ(Shown(*form), SheetToolState(sheet, storeys));
            // A sheet pick leaves the canvas at its 100 % size.
            EXPECT_EQ(form->planCanvas->size(), QSize(900, 1440));
        }
    }
    // The framing sheet sets "方向調査-未"; a one-storey damper sheet clears it.
    project->StoreyCount = 1;
    Activate();
    ClickSheet(PlanSheet::Framing1F);
    EXPECT_TRUE(form->directionUnsurveyed->isChecked());
    EXPECT_FALSE(form->directionSurveyed->isChecked());
    ClickSheet(PlanSheet::Dampers1F);
    EXPECT_FALSE(form->directionUnsurveyed->isChecked());
    EXPECT_FALSE(form->directionSurveyed->isChecked());
}

TEST_F(PlanWindowTest, TheFirstArrowKeyPicksTheFirstSheet) {
    // Runs once without and once with the list given focus first; the Down key picks the first
    // sheet either way.
    for (bool focusFirst : {false, true}) {
        // The replacement leaves no sheet current, as the ASSERT below checks.
        form->ProjectReplaced();
        Activate();
        if (focusFirst) form->sheetList->setFocus();
        ASSERT_EQ(form->Editor().state.CurrentSheet, PlanSheet::None);
        QTest::keyClick(form->sheetList, Qt::Key_Down);
        EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::ColumnsAndWalls1F) << focusFirst;
        EXPECT_EQ(form->sheetList->currentRow(), 0);
        EXPECT_EQ(Shown(*form), SheetToolState(PlanSheet::ColumnsAndWalls1F, 2));
    }
}

// The sheet shown is the sheet the list highlights, whatever moved the
// highlight. After 新規 or 開く nothing is; the focus coming by Tab makes the
// first sheet current without highlighting it, which picks none, and Space
// then highlights and picks it.
struct SheetPick {
    const char* name;
    bool openOneStorey;         // else 新規 (two storeys)
    std::vector<Qt::Key> keys;  // after Tab into the list
    PlanSheet picked;           // and highlighted
};

// End goes to the last row, whose sheet depends on the storey count: GableWalls2F for the new
// two-storey project, GableWalls1F for the one-storey file; Space then Down moves from row 0 to
// row 1, WallSpecs1F.
const SheetPick kSheetPicks[] = {
    {"新規, Tab", false, {}, PlanSheet::None},
    {"新規, Tab, Space", false, {Qt::Key_Space}, PlanSheet::ColumnsAndWalls1F},
    {"新規, Tab, End", false, {Qt::Key_End}, PlanSheet::GableWalls2F},
    {"開く one storey, Tab, Space", true, {Qt::Key_Space}, PlanSheet::ColumnsAndWalls1F},
    {"開く one storey, Tab, Space, Down", true, {Qt::Key_Space, Qt::Key_Down}, PlanSheet::WallSpecs1F},
    {"開く one storey, Tab, End", true, {Qt::Key_End}, PlanSheet::GableWalls1F},
};

TEST_F(PlanWindowTest, TheSheetShownIsTheSheetHighlighted) {
    // The area must be the active window for Tab to move focus between its widgets.
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    for (const SheetPick& pick : kSheetPicks) {
        SCOPED_TRACE(pick.name);
        // A sheet is picked first so there is a current sheet for the replacement to clear.
        ClickSheet(PlanSheet::Framing1F);  // a sheet of the project before
        if (pick.openOneStorey) {
            const std::string file = std::string(ZM_TEST_DATA_DIR) + "/rows_one_storey.zm2";
            ASSERT_EQ(OpenProject(*project, file, ResetGeneralItemsForm), "");
        } else {
            NewProject(*project);
        }
        form->ProjectReplaced();
        // Focus starts on the 200 % button, and the ASSERT checks that Tab lands on the sheet
        // list.
        form->zoom200Button->setFocus();
        QTest::keyClick(form->zoom200Button, Qt::Key_Tab);
        ASSERT_TRUE(form->sheetList->hasFocus());
        for (Qt::Key key : pick.keys) QTest::keyClick(form->sheetList, key);
        // -1 stands for no highlighted row when no sheet should be picked.
        const int position = pick.picked == PlanSheet::None ? -1 : SheetListPosition(pick.picked);
        EXPECT_EQ(HighlightedRow(form->sheetList), position);
        EXPECT_EQ(form->Editor().state.CurrentSheet, pick.picked);
        // The tools are checked only when a sheet is picked.
        if (pick.picked != PlanSheet::None) {
            EXPECT_EQ(Shown(*form), SheetToolState(pick.picked, project->StoreyCount));
        }
    }
}

TEST_F(PlanWindowTest, PickingBySheetKeyboardAndAgainOnTheSameItem) {
    ClickSheet(PlanSheet::RequiredAreas1F);
    form->sheetList->setFocus();
    // Down from RequiredAreas1F moves to the next row, GravityRects1F, and picks it.
    QTest::keyClick(form->sheetList, Qt::Key_Down);
    EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::GravityRects1F);
    EXPECT_EQ(Shown(*form), SheetToolState(PlanSheet::GravityRects1F, 2));
    // A click on the selected item picks it again: the tools return to the sheet's.
    ClickTool(PlanTool::Gravity);
    // The row is set directly so the reset to row 0 by the second click on the sheet shows.
    form->ToolList(52)->setCurrentRow(4);
    ClickSheet(PlanSheet::GravityRects1F);
    EXPECT_EQ(form->ToolList(52)->currentRow(), 0);
}

// The list keeps the sheet the plan shows highlighted, whatever gesture would
// take the highlight off a plain list.
TEST_F(PlanWindowTest, TheSheetListKeepsTheSheetShownHighlighted) {
    // Every gesture in kHighlightGestures, each starting from a fresh pick of WallSpecs2F.
    for (const HighlightGesture* gesture : kHighlightGestures) {
        SCOPED_TRACE(gesture->name);
        ClickSheet(PlanSheet::WallSpecs2F);
        gesture->make(*form->sheetList);
        // Exactly one item stays selected, the row of WallSpecs2F.
        EXPECT_EQ(form->sheetList->selectedItems(),
                  QList<QListWidgetItem*>{form->sheetList->item(SheetListPosition(PlanSheet::WallSpecs2F))});
        EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::WallSpecs2F);
    }
}

TEST_F(PlanWindowTest, ActivationReselectsTheSheetWithoutActing) {
    ClickSheet(PlanSheet::Framing2F);
    ClickTool(PlanTool::ClayWall);
    // Dragging is set by hand so the test can see activation leave it alone.
    form->Editor().state.Dragging = true;
    const PlanToolState tools = Shown(*form);
    Activate();
    // Row 12 is Framing2F's position in the two-storey list.
    EXPECT_EQ(form->sheetList->currentRow(), 12);
    EXPECT_EQ(Shown(*form), tools);
    // The legend is still painted after activation.
    EXPECT_FALSE(LegendBox().isNull());
    EXPECT_EQ(form->Editor().legend, PlanTool::ClayWall);
    EXPECT_TRUE(form->Editor().state.Dragging);
    // One storey does not list the second-storey sheet: nothing is selected.
    project->StoreyCount = 1;
    Activate();
    EXPECT_TRUE(form->sheetList->selectedItems().isEmpty());
    EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::Framing2F);
}

TEST_F(PlanWindowTest, ToolClicksArmAndShowTheirLegends) {
    using S = PlanSheet;
    // Each pair is a sheet and one of its tools.
    const std::pair<PlanSheet, PlanTool> cases[] = {
        {S::ColumnsAndWalls1F, PlanTool::Column},   {S::ColumnsAndWalls1F, PlanTool::Wall},        {S::ColumnsAndWalls1F, PlanTool::Opening},
        {S::ColumnsAndWalls1F, PlanTool::RoomName}, {S::WallSpecs1F, PlanTool::ExteriorWallSpec}, {S::WallSpecs1F, PlanTool::PartitionWallSpec},
        {S::Framing1F, PlanTool::Brace},    {S::Framing1F, PlanTool::ClayWall},    {S::Dampers1F, PlanTool::Damper},
        {S::Foundations, PlanTool::Foundation}, {S::Foundations, PlanTool::FootingStone}, {S::RequiredAreas1F, PlanTool::RequiredArea1F},
        {S::RequiredAreas2F, PlanTool::RequiredArea2F}, {S::GravityRects1F, PlanTool::Gravity}, {S::FloorSpecs1F, PlanTool::FloorSpec},
        {S::FloorSpecs1F, PlanTool::RoofSpec}, {S::Loads1F, PlanTool::Load1F},      {S::Loads2F, PlanTool::Load2F},
        {S::GableWalls1F, PlanTool::GableWall1F}, {S::GableWalls2F, PlanTool::GableWall2F},
    };
    for (const auto& [sheet, tool] : cases) {
        SCOPED_TRACE(int(tool));
        ClickSheet(sheet);
        // A sheet pick alone shows no legend.
        EXPECT_FALSE(form->Editor().legend);
        ClickTool(tool);
        // The state after a tool click is compared with Window read as White.
        EXPECT_EQ(Shown(*form), AsShown(ToolClickState(tool)));
        EXPECT_EQ(form->Editor().legend, tool);
        const QImage legend = LegendBox();
        Screenshot(legend, QString("legend_%1").arg(kToolButtonNumbers[ToolIndex(tool)]));
        Screenshot(form->grab().toImage(), QString("window_tool_%1").arg(kToolButtonNumbers[ToolIndex(tool)]));
        // Something black is drawn: the texts.
        bool text = false;
        // The loops stop at the first black pixel found.
        for (int y = 0; y < legend.height() && !text; ++y)
            for (int x = 0; x < legend.width() && !text; ++x) text = legend.pixelColor(x, y) == clBlack;
        EXPECT_TRUE(text);
    }
    // A disabled tool takes no press.
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    ClickTool(PlanTool::Wall);
    // The premise of the next click: the damper tool is disabled on this sheet.
    ASSERT_FALSE(form->ToolButton(PlanTool::Damper)->isEnabled());
    ClickTool(PlanTool::Damper);
    // The click on the disabled button leaves the wall legend in place.
    EXPECT_EQ(form->Editor().legend, PlanTool::Wall);
    // A press with the right button clears the legend and arms nothing.
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    ClickTool(PlanTool::Wall);
    // A right press on Opening clears the legend while Wall stays down.
    ClickTool(PlanTool::Opening, Qt::RightButton);
    EXPECT_FALSE(form->Editor().legend);
    EXPECT_TRUE(form->ToolButton(PlanTool::Wall)->isChecked());
    EXPECT_FALSE(form->ToolButton(PlanTool::Opening)->isChecked());
    // Silver fills the legend box at (40, 40) once the legend is cleared.
    EXPECT_EQ(LegendBox().pixelColor(40, 40), clSilver);
}

TEST_F(PlanWindowTest, AGableToolShowsItsSheetOnItsTab) {
    ClickSheet(PlanSheet::GableWalls2F);
    // The tool pages are moved to the first tab so the tool click must bring the gable tab back.
    form->toolPages->SetActivePage(0);
    ClickTool(PlanTool::GableWall2F);
    EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::GableWalls2F);
    EXPECT_EQ(form->toolPages->ActivePage(), int(PlanTab::GableWalls));
    // Row 18 is the last of the nineteen, GableWalls2F.
    EXPECT_EQ(form->sheetList->currentRow(), 18);
}

TEST_F(PlanWindowTest, ZoomSetsSizeRangesAndPosition) {
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    QTest::mouseClick(form->zoom200Button, Qt::LeftButton);
    EXPECT_EQ(form->Editor().state.PlanScale, 200);
    EXPECT_TRUE(form->zoom200Button->isChecked());
    EXPECT_FALSE(form->zoom100Button->isChecked());
    // Both sides of the canvas double from the 900 × 1440 of 100 %.
    EXPECT_EQ(form->planCanvas->size(), QSize(1800, 2880));
    QApplication::processEvents();
    // The range of a scroll bar spans the canvas: its last position plus the visible part.
    EXPECT_EQ(Horz()->maximum() + Horz()->pageStep(), 1800);
    EXPECT_EQ(Vert()->maximum() + Vert()->pageStep(), 2880);
    // The position stays within what the range allows.
    const int top2100 = std::min(2100, Vert()->maximum());
    EXPECT_GT(top2100, 2000);
    EXPECT_EQ(Vert()->value(), top2100);
    // Moved elsewhere so the second click on the 200 % button shows the position reset.
    Vert()->setValue(500);
    // The button that is down runs again: back to 2100.
    QTest::mouseClick(form->zoom200Button, Qt::LeftButton);
    EXPECT_TRUE(form->zoom200Button->isChecked());
    EXPECT_EQ(Vert()->value(), top2100);

    QTest::mouseClick(form->zoom100Button, Qt::LeftButton);
    EXPECT_EQ(form->Editor().state.PlanScale, 100);
    EXPECT_EQ(form->planCanvas->size(), QSize(900, 1440));
    QApplication::processEvents();
    // The plan is narrower than the scroll box here: nothing to scroll sideways.
    EXPECT_EQ(Horz()->maximum(), std::max(0, 900 - Horz()->pageStep()));
    EXPECT_EQ(Vert()->maximum() + Vert()->pageStep(), 1440);
    // At 100 % the position 780 is again clipped to the range.
    EXPECT_EQ(Vert()->value(), std::min(780, Vert()->maximum()));
}

TEST_F(PlanWindowTest, TheWheelScrollsByTheEditorsStepsOnly) {
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    // At 100 % a notch of 120 moves 20 pixels: down from 100 to 120, and back.
    Vert()->setValue(100);
    Wheel(-120);
    EXPECT_EQ(Vert()->value(), 120);
    // A delta of 5, less than a notch, moves nothing.
    Wheel(5);
    EXPECT_EQ(Vert()->value(), 120);
    Wheel(120);
    EXPECT_EQ(Vert()->value(), 100);

    QTest::mouseClick(form->zoom200Button, Qt::LeftButton);
    Vert()->setValue(1000);
    Horz()->setValue(300);
    // At 200 % a notch moves 60 pixels: 1000 becomes 1060.
    Wheel(-120);
    EXPECT_EQ(Vert()->value(), 1060);
    // A middle click switches the wheel to the horizontal bar: the next notch takes it from 300 to
    // 240 and leaves the vertical one at 1060.
    QTest::mouseClick(form->planCanvas, Qt::MiddleButton, {}, QPoint(300, 300));
    Wheel(120);
    EXPECT_EQ(Horz()->value(), 240);
    EXPECT_EQ(Vert()->value(), 1060);
    // A second middle click switches the wheel back to the vertical bar: 1060 becomes 1000.
    QTest::mouseClick(form->planCanvas, Qt::MiddleButton, {}, QPoint(300, 300));
    Wheel(120);
    EXPECT_EQ(Vert()->value(), 1000);
}

TEST_F(PlanWindowTest, ATabClickReleasesEveryToolAndShowsTheTop) {
    ClickSheet(PlanSheet::Foundations);
    // A scroll position away from the top, to see whether the tab clicks move it.
    Vert()->setValue(300);
    // The tab shown already: no change.
    QTest::mouseClick(form->toolPages->Tab(int(PlanTab::Foundations)), Qt::LeftButton);
    EXPECT_EQ(Shown(*form), SheetToolState(PlanSheet::Foundations, 2));
    EXPECT_EQ(Vert()->value(), 300);
    EXPECT_TRUE(form->toolPages->Tab(int(PlanTab::Foundations))->isChecked());
    // Another tab releases every tool and scrolls to the top, while the current sheet and its list
    // row 4 stay.
    QTest::mouseClick(form->toolPages->Tab(int(PlanTab::GravityRects)), Qt::LeftButton);
    EXPECT_EQ(form->toolPages->ActivePage(), int(PlanTab::GravityRects));
    EXPECT_EQ(Shown(*form), ToolsReleased());
    EXPECT_EQ(Vert()->value(), 0);
    EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::Foundations);
    EXPECT_EQ(form->sheetList->currentRow(), 4);
}

// A drag left open by a two-click entry ends with a change of sheet, tab or
// scale, and its band goes with it.
TEST_F(PlanWindowTest, AChangeOfViewEndsAnOpenDrag) {
    // Each change runs after a fresh sheet pick and a drag set open by hand, its band on row 153.
    const std::function<void()> changes[] = {
        [&] { ClickSheet(PlanSheet::WallSpecs1F); },
        [&] { QTest::mouseClick(form->toolPages->Tab(int(PlanTab::WallSpecs)), Qt::LeftButton); },
        [&] { QTest::mouseClick(form->zoom200Button, Qt::LeftButton); },
        [&] { QTest::mouseClick(form->zoom100Button, Qt::LeftButton); },
    };
    for (const auto& change : changes) {
        ClickSheet(PlanSheet::ColumnsAndWalls1F);
        PlanEditorState& s = form->Editor().state;
        s.Dragging = true;
        s.RubberBand = {144, 153, 400, 153};
        Vert()->setValue(0);
        // Aqua XOR the button face (240, 240, 240).
        EXPECT_EQ(Canvas().pixelColor(300, 153), QColor(240, 15, 15));
        change();
        EXPECT_FALSE(s.Dragging);
    }
    // After the last pass, the same point shows the button face: no band is left.
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    Vert()->setValue(0);
    EXPECT_EQ(Canvas().pixelColor(300, 153), clBtnFace);
}

TEST_F(PlanWindowTest, NewOrOpenShowsTheHundred) {
    ClickSheet(PlanSheet::Framing1F);
    QTest::mouseClick(form->zoom200Button, Qt::LeftButton);
    // The replacement comes while the plan is at 200 %.
    NewProject(*project);
    form->ProjectReplaced();
    EXPECT_TRUE(form->zoom100Button->isChecked());
    EXPECT_FALSE(form->zoom200Button->isChecked());
    EXPECT_EQ(form->Editor().state.PlanScale, 100);
    EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::None);
    EXPECT_EQ(form->planCanvas->size(), QSize(900, 1440));
    EXPECT_TRUE(form->sheetList->selectedItems().isEmpty());
    // Activation reselects nothing when no sheet is current.
    Activate();
    EXPECT_TRUE(form->sheetList->selectedItems().isEmpty());
    // No sheet: nothing is painted.
    const QImage blank = Canvas();
    EXPECT_EQ(form->Editor().state.CurrentSheet, PlanSheet::None);
    // Points where a sheet's grid would be drawn, such as the dot at (54, 54), stay the button
    // face.
    for (const QPoint p : {QPoint(72, 500), QPoint(54, 54), QPoint(400, 36)}) EXPECT_EQ(blank.pixelColor(p), clBtnFace);
}

TEST_F(PlanWindowTest, TheGridAtBothScales) {
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    // Scrolled to the top, since the floating labels follow the scroll position.
    Vert()->setValue(0);
    QImage plan = Canvas();
    EXPECT_EQ(plan.pixelColor(72 + 36 * 3, 500), clBlue);   // axis X3
    EXPECT_EQ(plan.pixelColor(300, 36 + 36 * 10), clBlue);  // a line of the Y axes
    EXPECT_EQ(plan.pixelColor(54, 54), clBlue);             // a dot of the rectangle lattice
    // One pixel to the right is the button face, so a dot is a single pixel wide.
    EXPECT_EQ(plan.pixelColor(55, 54), clBtnFace);
    EXPECT_EQ(plan.pixelColor(90, 500), clBtnFace);         // no half-module lines at 100 %
    EXPECT_EQ(plan.pixelColor(837, 36), clBlue);            // a tick right of the axes

    QTest::mouseClick(form->zoom200Button, Qt::LeftButton);
    Vert()->setValue(0);
    plan = Canvas();
    // The grab covers the whole canvas at its 200 % size.
    EXPECT_EQ(plan.size(), QSize(1800, 2880));
    EXPECT_EQ(plan.pixelColor(216, 500), clBlue);    // axis X1 at 144 + 72
    EXPECT_EQ(plan.pixelColor(180, 500), clSilver);  // half module
    EXPECT_EQ(plan.pixelColor(500, 108), clSilver);
    EXPECT_EQ(plan.pixelColor(84, 84), clBlue);      // dot
    EXPECT_EQ(plan.pixelColor(85, 84), clBtnFace);
}

// The top row of X labels follows the vertical scroll position, at 200 % the
// column of Y labels the horizontal one.
TEST(PlanGrid, FloatingLabelsFollowTheScroll) {
    // Paints only the grid, on an image the size of that scale's canvas, at scroll positions h and
    // v.
    const auto draw = [](int scale, int h, int v) {
        QImage image(scale == 100 ? 900 : 1800, scale == 100 ? 1440 : 2880, QImage::Format_RGB32);
        image.fill(clBtnFace);
        QPainter painter(&image);
        Canvas canvas(painter);
        DrawPlanGrid(canvas, scale, h, v);
        return image;
    };
    // Rows and columns where two pictures differ.
    const auto differing = [](const QImage& a, const QImage& b, bool rows) {
        std::vector<int> at;
        const int n = rows ? a.height() : a.width(), m = rows ? a.width() : a.height();
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j)
                if (a.pixel(rows ? j : i, rows ? i : j) != b.pixel(rows ? j : i, rows ? i : j)) {
                    at.push_back(i);
                    break;
                }
        return at;
    };
    std::vector<int> rows = differing(draw(100, 0, 0), draw(100, 0, 400), true);
    ASSERT_FALSE(rows.empty());
    // With v at 400 the label rows 4 to 29 move to 404 to 429, and only those rows differ.
    for (int r : rows) EXPECT_TRUE((r >= 4 && r < 30) || (r >= 404 && r < 430)) << r;
    // At 100 % the Y labels stay put.
    EXPECT_TRUE(differing(draw(100, 0, 0), draw(100, 300, 0), false).empty());
    std::vector<int> columns = differing(draw(200, 0, 0), draw(200, 500, 0), false);
    ASSERT_FALSE(columns.empty());
    // At 200 % h at 500 moves the Y-label column from 702 to 739 over to 1202 to 1239.
    for (int c : columns) EXPECT_TRUE((c >= 702 && c < 740) || (c >= 1202 && c < 1240)) << c;
    // Another scale draws nothing.
    QImage blank(1800, 2880, QImage::Format_RGB32);
    blank.fill(clBtnFace);
    // At scale 150 the grid draws nothing: the image stays blank.
    EXPECT_EQ(draw(150, 0, 0), blank);
}

// The drawn sheet is kept until the plan revision, the sheet, the scale or a
// scroll position changes; the band of a drag is drawn over it.
TEST_F(PlanWindowTest, TheSheetIsRedrawnWhenThePlanRevisionChanges) {
    ClickSheet(PlanSheet::ColumnsAndWalls1F);
    // The canvas is scrolled to the top left before each picture.
    Horz()->setValue(0);
    Vert()->setValue(0);
    const QPoint onWall(300, 153);  // not on a grid line or dot
    EXPECT_EQ(Canvas().pixelColor(onWall), clBtnFace);
    SegmentList100& walls = project->WallLists[SD_1F_X];
    // The wall is written into the list directly, with no editor call, so the plan revision stays
    // the same.
    walls[1] = SegmentRecord{216, 153, 432, 153, 1, 1, 0};
    walls.Count = 1;
    // Unchanged revision: the kept picture.
    EXPECT_EQ(Canvas().pixelColor(onWall), clBtnFace);
    // Raising the revision makes the next paint draw the sheet afresh, wall included.
    ++project->PlanRevision;
    const QColor wall = Canvas().pixelColor(onWall);
    EXPECT_NE(wall, clBtnFace);
    // The band is drawn over the kept sheet and goes when the drag ends.
    PlanEditorState& s = form->Editor().state;
    s.Dragging = true;
    s.RubberBand = {300, 100, 300, 200};
    // The band's colour at the point is the wall pixel XOR aqua.
    EXPECT_EQ(Canvas().pixelColor(onWall), QColor(wall.rgb() ^ clAqua.rgb()));
    s.Dragging = false;
    EXPECT_EQ(Canvas().pixelColor(onWall), wall);
    // A mouse moving with no button pressed reaches the editor and changes nothing.
    QTest::mouseMove(form->planCanvas, QPoint(400, 400));
    EXPECT_FALSE(s.Dragging);
}

// The two-storey fixture's walls, openings, columns and wall specifications,
// with one element of each other kind on both storeys beside them.
void AddOneOfEachKind(Project& p) {
    for (StoreyNo storey : {ST_1F, ST_2F}) {
        // The second storey's elements lie 36 pixels higher, where this is applied, so the two
        // storeys differ.
        const int shift = storey == ST_1F ? 0 : 36;
        // The X and Y lists of this storey.
        const StoreyDir x = StoreyDirOf(storey, DIR_X), y = StoreyDirOf(storey, DIR_Y);
        ASSERT_EQ(StoreElement(p, p.BraceLists[x], {288, 1116 - shift, 360, 1116 - shift, 2, 3}), StoreResult::Stored);
        ASSERT_EQ(StoreElement(p, p.ClayWallLists[y], {396, 1260, 396, 1152, 3, 0}), StoreResult::Stored);
        ASSERT_EQ(StoreElement(p, p.DamperLists[x], {288, 1188 - shift, 360, 1188 - shift, 1, 0}), StoreResult::Stored);
        ASSERT_EQ(StoreElement(p, p.GableWallLists[x], {432, 1044 - shift, 576, 1044 - shift, 2, 1}), StoreResult::Stored);
        ASSERT_EQ(StoreElement(p, p.RoomNameLists[storey], {"108", std::to_string(1224 - shift), "居間"}),
                  StoreResult::Stored);
        // The four rectangle layers start 36 pixels apart in x; the load layer gets 2 where the
        // others get 1, and the last field is 1 on the first storey and 3 on the second.
        for (RectLayer layer : {RL_RequiredArea, RL_Gravity, RL_FloorSpec, RL_Load})
            ASSERT_EQ(StoreElement(p, RectsOf(p, layer, storey),
                                   {72 + 36 * int(layer), 1260 - shift, 432, 900, layer == RL_Load ? 2 : 1, 12,
                                    storey == ST_1F ? 1 : 3}),
                      StoreResult::Stored);
    }
    // The foundation and the footing stone go on the first storey only.
    ASSERT_EQ(StoreElement(p, p.FoundationLists[SD_1F_X], {72, 1260, 288, 1260, 2, 0}), StoreResult::Stored);
    ASSERT_EQ(StoreElement(p, p.FootingStoneList, SegmentRecord{180, 1188}), StoreResult::Stored);
}

// Pictures of a fixture plan on every sheet at both scales.
TEST_F(PlanWindowTest, PicturesOfEverySheet) {
    ASSERT_EQ(OpenProject(*project, std::string(ZM_TEST_DATA_DIR) + "/rows_two_storey.zm2", ResetGeneralItemsForm), "");
    AddOneOfEachKind(*project);
    // The storey count is set after the file is read, so the sheet list holds all nineteen sheets
    // once replacement and activation rebuild it.
    project->StoreyCount = 2;
    form->ProjectReplaced();
    Activate();
    for (int scale : {100, 200}) {
        QTest::mouseClick(scale == 100 ? form->zoom100Button : form->zoom200Button, Qt::LeftButton);
        for (PlanSheet sheet : SheetsOf(kTwoStoreyHouse)) {
            ClickSheet(sheet);
            // Every picture starts from the top-left corner of the canvas.
            Horz()->setValue(0);
            Vert()->setValue(0);
            const QImage plan = Canvas();
            EXPECT_EQ(plan.size(), scale == 100 ? QSize(900, 1440) : QSize(1800, 2880));
            Screenshot(plan, QString("plan_%1_sheet%2").arg(scale).arg(int(sheet)));
        }
    }
}

}  // namespace
