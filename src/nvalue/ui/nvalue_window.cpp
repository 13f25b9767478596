/*
 * Builds and drives the N-value child window. It has a result page with two frame-line lists, the
 * elevation of the highlighted line and the result grid, plus two scrolled hardware-plan pages.
 * When the window becomes the active child, Activated refreshes the N values, reloads the grid and
 * lists, shows the pull-out warning and names the result page by snow case. ShowResults keeps
 * copies of what it loaded, so ResultsChanged can detect later changes.
 */
#include "nvalue/ui/nvalue_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <array>
#include <functional>
#include <utility>

#include "model/project_data.h"
#include "nvalue/framing_elevation.h"
#include "nvalue/hardware_plan.h"
#include "nvalue/nvalue_refresh.h"
#include "nvalue/pull_out_warning.h"
#include "platform/canvas.h"
#include "platform/gui/choice_list.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/drawing_wheel.h"
#include "platform/gui/page_keys.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_design.h"
#include "platform/messages.h"

namespace {

// Widths of grid columns 0 to 13, reapplied by ShowResults after each Refresh; any further column
// keeps the width the view gives it.
constexpr std::array<int, 14> kGridColumnWidths{53, 42, 43, 50, 47, 46, 121, 75, 134, 131, 134, 150, 60, 76};
// A hardware plan: its size when its page is shown, the scroll position it
// starts at, and where its top then lies above the visible top.
constexpr QSize kPlanSize{1244, 1640};
// ShowPlanPage scrolls to 600, then places the plan at the value reached minus 400: 600 - 400 =
// 200 in content coordinates, within content 1640 high.
constexpr int kPlanScrollRange = 1640, kPlanStartPosition = 600, kPlanTopAtStart = -400;

// A surface whose paint handler draws through a Canvas.
class PaintBox : public QWidget {
public:
    PaintBox(std::function<void(Canvas&)> paint, QWidget* parent) : QWidget(parent), paint_(std::move(paint)) {}

protected:
    // Each repaint wraps a new QPainter on this widget in a Canvas, so the callback draws only
    // inside a paint event.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Canvas canvas(painter);
        paint_(canvas);
    }

private:
    std::function<void(Canvas&)> paint_;
};

QLabel* MakeLabel(const char* text, QPoint at, int pixelHeight, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setFont(DesignFont(pixelHeight));
    label->move(at);
    label->adjustSize();
    return label;
}

QListWidget* MakeLineList(QRect geometry, QWidget* parent) {
    auto* list = new ChoiceList(parent);
    list->setGeometry(geometry);
    list->setFont(DesignFont(12));
    list->setUniformItemSizes(true);
    return list;
}

// Clearing drops the old items and any highlight, so after a reload no line is picked and the
// elevation stays empty until one is chosen. Each row is 15 pixels high.
void FillList(QListWidget* list, const std::vector<std::string>& names) {
    list->clear();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), list);
        item->setSizeHint({0, 15});
    }
}

// Whether two grids hold the same texts, whatever a view selected in them.
bool SameTexts(const TextGrid& a, const TextGrid& b) {
    // Grids of different sizes count as different; otherwise the texts are compared cell by cell,
    // stopping at the first mismatch.
    if (a.ColCount() != b.ColCount() || a.RowCount() != b.RowCount()) return false;
    for (int row = 0; row < a.RowCount(); ++row)
        for (int col = 0; col < a.ColCount(); ++col)
            if (a.Cells(col, row) != b.Cells(col, row)) return false;
    return true;
}

}  // namespace

// The page switch to the second-storey plan happens before currentChanged is connected, so
// PageChanged does not run; ShowHardwarePlan2F is called directly instead.
NValueWindow::NValueWindow(Project& project, const StepRunner& steps, QWidget* parent)
    : QWidget(parent), project_(project), steps_(steps) {
    SetUpDesignedWindow(this, "診断用N値", {299, 196, 1275, 683});

    pages = new QTabWidget(this);
    pages->setGeometry(10, 10, 1256, 623);
    pages->setFont(DesignFont(15));
    // The pages keep the button face; the silver is the form's own.
    SetBackground(pages, clBtnFace);
    resultTab = new QWidget;
    hardwarePlan1FTab = new QWidget;
    hardwarePlan2FTab = new QWidget;
    pages->addTab(resultTab, " 診断用N値計算 ");
    pages->addTab(hardwarePlan1FTab, " 金物伏図(1F) ");
    pages->addTab(hardwarePlan2FTab, " 金物伏図(2F) ");
    BuildFirstPage(project);
    hardwarePlan1FScroll = BuildPlanPage(hardwarePlan1FTab, hardwarePlan1FBox, {48, 68}, {521, 209},
                                         &NValueWindow::PaintHardwarePlan1F);
    hardwarePlan2FScroll = BuildPlanPage(hardwarePlan2FTab, hardwarePlan2FBox, {56, 124}, {489, 177},
                                         &NValueWindow::PaintHardwarePlan2F);

    // The callback passes each delta to WheelTurned, which acts only while a plan page is current.
    new DrawingWheel(this, {hardwarePlan1FScroll, hardwarePlan2FScroll}, [this](int delta) { WheelTurned(delta); });

    pages->setCurrentIndex(HardwarePlan2FPage);
    ShowHardwarePlan2F();
    connect(pages, &QTabWidget::currentChanged, this, &NValueWindow::PageChanged);
    TurnPagesByKeys(this);
}

// Lays out the result page; the ShowResults call at its end loads the grid and both line lists
// from the current results.
void NValueWindow::BuildFirstPage(Project& project) {
    xLinesCaption = MakeLabel("[X方向Ｙ通]", {16, 9}, 12, resultTab);
    yLinesCaption = MakeLabel("[Ｙ方向Ｘ通]", {120, 9}, 12, resultTab);
    xLineList = MakeLineList({16, 29, 98, 244}, resultTab);
    yLineList = MakeLineList({119, 29, 98, 244}, resultTab);
    // The elevation follows the highlight however it moved (a click, Space,
    // an arrow key), not the current row: a list the focus comes to by Tab
    // makes its first item current without highlighting it.
    connect(xLineList, &QListWidget::itemSelectionChanged, this, [this] { FrameLineChosen(xLineList, yLineList); });
    connect(yLineList, &QListWidget::itemSelectionChanged, this, [this] { FrameLineChosen(yLineList, xLineList); });

    elevationBox = new PaintBox([this](Canvas& c) { PaintElevation(c); }, resultTab);
    elevationBox->setGeometry(235, 2, 998, 273);
    elevationCaption = MakeLabel("軸組表示 (斜め線は方向調査済片筋カイを示す）", {536, 248}, 13, resultTab);

    resultGrid = new TextGridView(project.NValue.ResultGrid, resultTab);
    resultGrid->setGeometry(16, 298, 1217, 287);
    resultGrid->setFont(DesignFont(13));
    resultGrid->verticalHeader()->setDefaultSectionSize(18);
    resultGrid->setTextElideMode(Qt::ElideNone);  // a narrow cell clips its text
    ShowResults();
}

// The content is sized to reach the designed box's bottom-right corner: 48 + 521 by 68 + 209 = 569
// by 277 for the first storey. With widgetResizable false, that size sets the scroll range.
QScrollArea* NValueWindow::BuildPlanPage(QWidget* page, QWidget*& paintBox, QPoint designedAt,
                                       QSize designedSize, void (NValueWindow::*paint)(Canvas&)) {
    auto* box = new QScrollArea(page);
    box->setGeometry(0, 0, 1247, 592);
    box->setWidgetResizable(false);
    auto* content = new QWidget;
    content->resize(designedAt.x() + designedSize.width(), designedAt.y() + designedSize.height());
    box->setWidget(content);
    paintBox = new PaintBox([this, paint](Canvas& c) { (this->*paint)(c); }, content);
    paintBox->setGeometry({designedAt, designedSize});
    return box;
}

// Connects to the MDI area once, and only when the parent is a subwindow inside one. Activated
// runs only on a switch from inactive to active. The check after connecting covers a window that
// is already active when first shown.
void NValueWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (watchingMdiArea_ || !frame || !frame->mdiArea()) return;
    watchingMdiArea_ = true;
    connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
        const bool wasActive = std::exchange(activeChild_, active == frame);
        if (activeChild_ && !wasActive) Activated();
    });
    activeChild_ = frame->mdiArea()->activeSubWindow() == frame;
    if (activeChild_) Activated();
}

// Regaining application focus reruns Activated only while this is the active child and something
// is new, so returning to the program does not repeat the warning for unchanged results.
bool NValueWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && activeChild_ &&
        (ResultsChanged() || NValuesToRecompute(project_)))
        Activated();
    return QWidget::event(event);
}

// Refresh comes first, so the grid, the lists and the warning all read the recomputed results.
void NValueWindow::Activated() {
    RefreshResults();
    ShowResults();
    WarnPullOutOver30kN(project_.NValue, ShownCase(project_).storeys);
    NameResultPage();
}

// A snow case other than the two listed leaves the tab text unchanged.
void NValueWindow::NameResultPage() {
    switch (ShownCase(project_).snow) {
        case SnowCase::NoSnow: pages->setTabText(ResultPage, "診断用Ｎ値計算（雪なし）"); break;
        case SnowCase::Snow: pages->setTabText(ResultPage, "診断用Ｎ値計算（積雪時）"); break;
    }
}

// Integer division: a delta of 120 scrolls up by 30 pixels, -120 down by 30, and deltas of
// magnitude below 4 do nothing. The plan is repainted because its frame is drawn from the scroll
// value.
void NValueWindow::WheelTurned(int wheelDelta) {
    QScrollArea* box = nullptr;
    QWidget* paintBox = nullptr;
    switch (pages->currentIndex()) {
        case HardwarePlan1FPage: box = hardwarePlan1FScroll, paintBox = hardwarePlan1FBox; break;
        case HardwarePlan2FPage: box = hardwarePlan2FScroll, paintBox = hardwarePlan2FBox; break;
        default: return;
    }
    QScrollBar* bar = box->verticalScrollBar();
    bar->setValue(bar->value() - wheelDelta / 4);
    paintBox->update();
}

// Clearing the other list's selection fires that list's signal in turn; that call finds nothing
// highlighted there and only repaints, so the calls do not loop.
void NValueWindow::FrameLineChosen(QListWidget* chosen, QListWidget* other) {
    // One line at a time: a line highlighted takes the other list's off.
    if (HighlightedRow(chosen) >= 0) other->clearSelection();
    elevationBox->update();
}

void NValueWindow::PageChanged(int index) {
    switch (index) {
        case ResultPage: ShowResultPage(); break;
        case HardwarePlan1FPage: ShowHardwarePlan1F(); break;
        case HardwarePlan2FPage: ShowHardwarePlan2F(); break;
        default: break;
    }
}

// Unlike Activated, a tab switch refreshes and reloads the results, but neither warns nor renames
// the page.
void NValueWindow::ShowResultPage() {
    RefreshResults();
    ShowResults();
}

// Each showing resets the plan to full size with content 1640 high, scrolled to 600. Placing the
// box from the value read back keeps its top 400 pixels above the visible top, even if the scroll
// bar stops short of 600.
void NValueWindow::ShowPlanPage(QScrollArea* box, QWidget* paintBox) {
    paintBox->resize(kPlanSize);
    QWidget* content = box->widget();
    content->resize(std::max(content->width(), paintBox->x() + kPlanSize.width()), kPlanScrollRange);
    box->verticalScrollBar()->setValue(kPlanStartPosition);
    paintBox->move(paintBox->x(), box->verticalScrollBar()->value() + kPlanTopAtStart);
}

void NValueWindow::ShowHardwarePlan1F() { ShowPlanPage(hardwarePlan1FScroll, hardwarePlan1FBox); }
void NValueWindow::ShowHardwarePlan2F() { ShowPlanPage(hardwarePlan2FScroll, hardwarePlan2FBox); }

// Both lists are checked, but FrameLineChosen keeps at most one highlighted after a pick; the line
// is drawn by its name text.
void NValueWindow::PaintElevation(Canvas& c) {
    const std::pair<QListWidget*, Direction> lists[] = {{xLineList, DIR_X}, {yLineList, DIR_Y}};
    for (const auto& [list, dir] : lists)
        if (const int index = HighlightedRow(list); index >= 0)
            DrawFramingElevation(c, project_.NValue, dir, list->item(index)->text().toStdString());
}

void NValueWindow::PaintHardwarePlan1F(Canvas& c) {
    DrawHardwarePlanFrame(c, ST_1F, hardwarePlan1FScroll->verticalScrollBar()->value());
    DrawHardwarePlan(c, project_, ST_1F);
}

void NValueWindow::PaintHardwarePlan2F(Canvas& c) {
    DrawHardwarePlanFrame(c, ST_2F, hardwarePlan2FScroll->verticalScrollBar()->value());
    DrawHardwarePlan(c, project_, ST_2F);
}

// Copies of the grid and line names are kept so ResultsChanged compares against what the window
// last loaded.
void NValueWindow::ShowResults() {
    const NValueResults& n = project_.NValue;
    shownGrid_ = n.ResultGrid;
    shownLines_[0] = n.XFrameLineNames;
    shownLines_[1] = n.YFrameLineNames;
    resultGrid->Refresh();
    for (int col = 0; col < int(kGridColumnWidths.size()); ++col)
        resultGrid->setColumnWidth(col, kGridColumnWidths[std::size_t(col)]);
    FillList(xLineList, n.XFrameLineNames);
    FillList(yLineList, n.YFrameLineNames);
}

bool NValueWindow::ResultsChanged() const {
    const NValueResults& n = project_.NValue;
    return !(SameTexts(shownGrid_, n.ResultGrid) && shownLines_[0] == n.XFrameLineNames && shownLines_[1] == n.YFrameLineNames);
}

// A refused refresh shows the input check's lines in one message; an unchanged or recalculated
// refresh shows nothing.
void NValueWindow::RefreshResults() {
    GuardCommand([this] {
        const NValueRefresh refresh = RefreshNValues(project_, steps_);
        if (refresh.outcome == NValueRefresh::Outcome::Refused) ShowMessage(NValueFaultMessage(refresh.faults));
    });
}
