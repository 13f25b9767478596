/*
 * Builds the plan-input window (zoom buttons, a side panel with the sheet list and tabbed tool
 * pages, the scrolled plan canvas and a legend box) and connects every user action, through
 * GuardCommand, to a handler that hands it to editor_ and then calls ShowEditor. ShowEditor is the
 * one path from the editor's state back to the widgets, so the editor holds all state and the
 * widgets only mirror it. Mouse events on the canvas go to editor_, whose PlanRepaint answer
 * decides whether to repaint. The sheet is drawn into a cached image keyed on project revision,
 * sheet, scale, storey count and scroll position, and a drag band is painted over it.
 * FitControlsTo shrinks the scroll box and sheet list when the window shows less than its designed
 * size.
 */
#include "plan/editor/ui/plan_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>
#include <functional>

#include "model/project_data.h"
#include "plan/editor/plan_grid.h"
#include "plan/editor/plan_legends.h"
#include "plan/elements/plan_draw.h"
#include "plan/elements/plan_draw_band.h"
#include "platform/canvas.h"
#include "platform/gui/choice_list.h"
#include "platform/gui/command_guard.h"
#include "platform/gui/drawing_wheel.h"
#include "platform/gui/page_control.h"
#include "platform/gui/window_design.h"
#include "platform/gui/window_scroll.h"

namespace {

// A paint box: paints and takes the mouse through the window's handlers.
class PaintBox : public QWidget {
public:
    // Called with the painter and the exposed rectangle; while it is unset the box paints nothing.
    std::function<void(QPainter&, const QRect&)> onPaint;
    // Gets the event and its type, so one handler can tell a press from a move or a release.
    std::function<void(QMouseEvent*, QEvent::Type)> onMouse;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (onPaint) onPaint(painter, event->rect());
    }
    void mousePressEvent(QMouseEvent* e) override { Mouse(e); }
    void mouseMoveEvent(QMouseEvent* e) override { Mouse(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Mouse(e); }

private:
    // All three mouse handlers end here, so onMouse sees only press, move and release events.
    void Mouse(QMouseEvent* e) {
        if (onMouse) GuardCommand([&] { onMouse(e, e->type()); });
    }
};

// One tool button: the tool it arms, its caption, the tab page it sits on and its place within
// that page.
struct ToolDesign {
    PlanTool tool;
    const char* caption;
    PlanTab tab;
    QRect place;
};

// One entry for each of the twenty tools. BuildToolPages files each button under ToolIndex, so the
// order here need not follow PlanTool, but every tool must appear exactly once: ShowEditor touches
// all kToolCount slots of tools_.
const ToolDesign kToolDesigns[] = {
    {PlanTool::Column, "柱", PlanTab::ColumnsAndWalls, {4, 4, 58, 25}},
    {PlanTool::Wall, "壁", PlanTab::ColumnsAndWalls, {64, 4, 58, 25}},
    {PlanTool::Opening, "開口", PlanTab::ColumnsAndWalls, {126, 4, 58, 25}},
    {PlanTool::RoomName, "室名", PlanTab::ColumnsAndWalls, {186, 4, 58, 25}},
    {PlanTool::ExteriorWallSpec, "外周壁", PlanTab::WallSpecs, {4, 4, 120, 25}},
    {PlanTool::PartitionWallSpec, "間仕切壁", PlanTab::WallSpecs, {126, 4, 120, 25}},
    {PlanTool::Brace, "筋カイ", PlanTab::Framing, {4, 4, 120, 25}},
    {PlanTool::ClayWall, "土　壁", PlanTab::Framing, {126, 4, 120, 25}},
    {PlanTool::Foundation, "基　礎", PlanTab::Foundations, {4, 4, 120, 25}},
    {PlanTool::FootingStone, "束石", PlanTab::Foundations, {126, 4, 120, 25}},
    {PlanTool::Damper, "制震装置", PlanTab::Dampers, {4, 4, 120, 25}},
    {PlanTool::RequiredArea1F, "1階用（2F床レベル)", PlanTab::RequiredAreas, {4, 4, 120, 25}},
    {PlanTool::Gravity, "重心", PlanTab::GravityRects, {4, 4, 120, 25}},
    {PlanTool::FloorSpec, "床仕様", PlanTab::FloorSpecs, {4, 4, 120, 25}},
    {PlanTool::RoofSpec, "屋根仕様", PlanTab::FloorSpecs, {126, 4, 120, 25}},
    {PlanTool::RequiredArea2F, "2階用(2F屋根レベル)", PlanTab::RequiredAreas, {126, 4, 120, 25}},
    {PlanTool::Load1F, "1階用(1F屋根・2F床)", PlanTab::Loads, {4, 4, 120, 25}},
    {PlanTool::Load2F, "2階用(2F屋根・屋上)", PlanTab::Loads, {126, 4, 120, 25}},
    {PlanTool::GableWall1F, "1階屋根・妻壁", PlanTab::GableWalls, {4, 4, 120, 25}},
    {PlanTool::GableWall2F, "2階屋根・妻壁", PlanTab::GableWalls, {126, 4, 120, 25}},
};

// Numbered("U", 1, 12, text) gives "U1"+text up to "U12"+text, twelve items; first greater than
// last gives an empty list.
std::vector<std::string> Numbered(const char* prefix, int first, int last, const char* text) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(prefix + std::to_string(n) + text);
    return items;
}

// a is taken by value, so the caller's vector is untouched and the copy comes back with b's items
// after its own.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The twelve user-defined element items, shared by list box 6 and the partition-face lists.
const std::vector<std::string> kUserElements = Numbered("U", 1, 12, "-ユーザー定義耐力要素");
// Ten fixed faces followed by the twelve user elements, 22 items, shared by list boxes 7, 8 and 9.
const std::vector<std::string> kPartitionFaces = Joined(
    {"L1-ﾗｽﾎﾞｰﾄﾞ", "G1-石膏ﾎﾞｰﾄﾞ厚12大壁耐力仕様", "G2-石膏ﾎﾞｰﾄﾞ厚12真壁耐力仕様", "G3-石膏ﾎﾞｰﾄﾞ大壁非耐力壁仕様",
     "  -耐力なし", "M1 -モルタル", "S3 -窯業系サイディング", "P1-構造用合板大壁耐力壁仕様",
     "P2-構造用合板真壁耐力壁仕様", "P3-構造用合板大壁川の字"},
    kUserElements);
// Shared by the floor-beam list 54 and the roof-beam list 56.
const std::vector<std::string> kBeamDepths{
    "12-負担面積5m2梁成105以上",   "13-負担面積5m2梁成150以上",   "14-負担面積5m2梁成240以上",
    "15-火打梁なし",               "16-負担面積3.3m2梁成105以上", "17-負担面積3.3m2梁成150以上",
    "18-負担面積3.3m2梁成240以上", "19-負担面積2.5m2梁成105以上", "20-負担面積2.5m2梁成150以上",
    "21-負担面積2.5m2梁成240以上"};

// One tool list box: its layout number (ListBoxIndex turns it into the slot in lists_ and in
// PlanToolState), its tab page, its place and its items.
struct ListDesign {
    int number;
    PlanTab tab;
    QRect place;
    std::vector<std::string> items;
};

// A function-local static, built once on the first call. It holds 22 entries, one for each number
// in kToolListBoxNumbers; number 13, the sheet list, is not here.
const std::vector<ListDesign>& ListDesigns() {
    using P = PlanTab;
    static const std::vector<ListDesign> designs = {
        {1, P::ColumnsAndWalls, {4, 34, 118, 52}, {"釘打(表示なし）", "VP", "告示"}},
        {2, P::ColumnsAndWalls, {4, 90, 118, 38}, {"外周壁", "間仕切壁"}},
        {3, P::ColumnsAndWalls, {4, 132, 118, 52}, {" -健全(表示なし)", "1-分劣", "2-劣化"}},
        {4, P::ColumnsAndWalls, {126, 34, 118, 98},
         {"外周壁マド型", "外周壁掃出", "間仕切壁マド型", "間仕切壁掃出", "間仕切全開口", "外周壁全開口"}},
        {5, P::ColumnsAndWalls, {126, 136, 118, 68}, {" -健全(表示なし)", "1-分劣", "2-劣化", " "}},
        {6, P::WallSpecs, {4, 34, 240, 64},
         Joined({"M1 -モルタル", "S3-大壁縦張窯業系サイディング", "P1-構造用合板大壁耐力壁仕様",
                 "P2-構造用合板真壁受材仕様", "P3-構造用合板大壁川の字", "  -耐力なし"},
                kUserElements)},
        {7, P::WallSpecs, {4, 102, 240, 60}, kPartitionFaces},
        {8, P::WallSpecs, {4, 166, 240, 60}, kPartitionFaces},
        {9, P::WallSpecs, {4, 230, 240, 60}, kPartitionFaces},
        {10, P::Framing, {4, 34, 240, 98},
         {"R1-片筋カイ30x90釘打", "R2-たすき筋カイ30x90釘打", "R3-片筋カイ45x90釘打", "R4-たすき筋カイ45x90釘打",
          "R5-片筋カイ45x90BP-2", "R6-たすき筋カイ45x90BP-2"}},
        {11, P::Framing, {4, 136, 240, 68},
         {"T1-土塗壁厚4cm以上5cm未満", "T2-土塗壁厚5cm以上7cm未満", "T3-土塗壁厚7cm以上9cm未満", "T4-土塗壁厚9cm以上"}},
        {14, P::Dampers, {4, 34, 240, 98}, {"D1-鋼製ダンパー", "D2", "D3", "D4", "D5", "D6"}},
        {12, P::Foundations, {4, 34, 240, 98},
         {"Ⅰ-鉄筋ｺﾝｸﾘｰﾄ基礎", "Ⅱ-無筋基礎", "Ⅱ-ひび割れ鉄筋ｺﾝ基礎、", "Ⅱ-足固め玉石基礎", "Ⅱ-軽微なひび割れ無筋基礎、",
          "Ⅲ-その他"}},
        {51, P::RequiredAreas, {4, 34, 120, 38}, {"1-2階床・下屋", "2-跳出しﾊﾞﾙｺﾆｰ"}},
        {57, P::RequiredAreas, {128, 34, 118, 22}, {"3-2階屋根"}},
        {52, P::GravityRects, {4, 34, 240, 114},
         {"1-2階床", "2-跳出しﾊﾞﾙｺﾆｰ", "3-吹抜", "4-軽い屋根", "5-重い屋根", "6-非常に重い屋根", "7-小屋裏収納"}},
        {53, P::FloorSpecs, {4, 34, 240, 64},
         {"1-杉板12x180根太転ば@500N50@150", "2-杉板12x180根太半欠@500N50@150", "3-杉板12x180根太落込@500N50@150",
          "4-吹抜・階段", "5-合板厚12根太転ば@500N50@150", "6-合板厚12根太半欠@500N50@150",
          "7-合板厚12根太落込@500N50@150"}},
        {54, P::FloorSpecs, {4, 102, 240, 60}, kBeamDepths},
        {55, P::FloorSpecs, {4, 166, 240, 60},
         {"8-矩勾配杉板9x18垂木@500N50@150", "9-矩勾配合板厚9垂木@500N50@150", "10-5寸勾配杉板9x18垂木@500N50@150",
          "11-5寸勾配合板厚9垂木@500N50@150"}},
        {56, P::FloorSpecs, {4, 230, 240, 60}, kBeamDepths},
        {58, P::Loads, {4, 34, 240, 158},
         {"1)-積載なし", "2)-バルコニー", "3)-居住室、宿泊室、病室", "4)-小屋裏床下収納", "5)-事務室", "6)-教室",
          "7)-百貨店商店の売場", "8)-集会室（固定席）", "9)-集会室（その他）", "10)  一般書庫、倉庫"}},
        {59, P::GableWalls, {4, 34, 240, 68},
         {"外壁・２等辺妻壁(対称形)", "外壁・半妻壁(直角3角形)", "内壁・２等辺妻壁(対称形)", "内壁・半妻壁(直角3角形)"}},
    };
    return designs;
}

// In PlanTab order, so the page index AddPage gives each caption equals int(PlanTab), which
// BuildToolPages and ShowEditor rely on.
constexpr const char* kTabCaptions[kTabCount] = {"柱・壁", "壁仕様", "軸組", "制震", "基礎",
                                                 "必耐面", "重心", "床倍率", "積載", "妻壁"};

// BtnFace leaves the switch and reaches the final return, so it gets clBtnFace, the closed-list
// colour.
QColor ColourOf(ListColour c) {
    switch (c) {
        case ListColour::Window: return clWindow;
        case ListColour::White: return clWhite;
        case ListColour::BtnFace: break;
    }
    return clBtnFace;
}

// A button that stays down once clicked, and looks pressed in while down.
void MakeSpeedButton(QToolButton* b) {
    // Checkable, so the button looks pressed while down; ShowEditor sets the checked state from
    // the editor after each click in any case.
    b->setCheckable(true);
    b->setStyleSheet(kDownButtonStyle);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Designed places of the controls that give way in a window that shows less
// than its design.
constexpr QRect kPanelPlace(8, 41, 265, 760), kSheetListPlace(4, 5, 255, 308), kToolPagesPlace(6, 357, 253, 361),
    kPlanPlace(278, 8, 979, 787), kLegendPlace(1275, 37, 157, 444);
// Designed place of the tab hint; FitControlsTo lifts it by the sheet list's lost rows.
constexpr QPoint kTabHintPlace(16, 342);
// The side panel's empty foot, but for a narrow margin under the tool pages.
constexpr int kPanelFoot = kPanelPlace.height() - kToolPagesPlace.bottom() - 1 - 4;
// The sheet list shows at least six sheets.
constexpr int kLeastSheetList = 6 * 15 + 2;

// Buttons other than left, right and middle, such as the side buttons, reach the editor as Other.
PlanMouseButton ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return PlanMouseButton::Left;
        case Qt::RightButton: return PlanMouseButton::Right;
        case Qt::MiddleButton: return PlanMouseButton::Middle;
        default: return PlanMouseButton::Other;
    }
}

}  // namespace

// The widgets are built before the editor starts, because ShowEditor at the end reads every slot
// of tools_ and lists_ and needs the canvas and legend to exist.
PlanWindow::PlanWindow(Project& project, QWidget* parent) : QWidget(parent), project_(project) {
    SetUpDesignedWindow(this, "プラン入力", QRect(0, 0, 1604, 821));

    zoom100Button = new QToolButton(this);
    zoom100Button->setText("表示100%");
    zoom100Button->setGeometry(16, 11, 128, 25);
    zoom200Button = new QToolButton(this);
    zoom200Button->setText("表示200%");
    zoom200Button->setGeometry(144, 11, 128, 25);
    for (QToolButton* b : {zoom100Button, zoom200Button}) MakeSpeedButton(b);
    // The zoom buttons are checkable, but which one is down is set again by ShowEditor from
    // PlanScale.
    connect(zoom100Button, &QToolButton::clicked, this, [this] { GuardCommand([this] { ZoomClick(100); }); });
    connect(zoom200Button, &QToolButton::clicked, this, [this] { GuardCommand([this] { ZoomClick(200); }); });

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setGeometry(kPanelPlace);
    SetBackground(panel, clSilver);
    sidePanel = panel;

    sheetList = new ChoiceList(sidePanel);
    sheetList->setGeometry(kSheetListPlace);
    sheetList->setFont(DesignFont(15));
    // The sheet follows the highlight however it moved (a click, Space, an
    // arrow key), once; a selection made from code runs nothing. The current
    // row does not count: a list the focus comes to by Tab makes its first
    // item current without highlighting it.
    connect(sheetList, &QListWidget::itemSelectionChanged, this, [this] {
        if (HighlightedRow(sheetList) < 0) return;
        // Marks that this click has already chosen the sheet, so the itemClicked that follows the
        // same click does nothing. A press in the viewport clears the flag first (see
        // eventFilter); a click on the row already highlighted changes no selection, so the flag
        // stays false and itemClicked chooses the sheet again.
        pressChangedSheet_ = true;
        GuardCommand([this] { ChooseSheet(); });
    });
    connect(sheetList, &QListWidget::itemClicked, this, [this] {
        if (!pressChangedSheet_) GuardCommand([this] { ChooseSheet(); });
    });
    // The viewport reports mouse presses that reset pressChangedSheet_; the list itself reports
    // the arrow keys used when nothing is picked.
    sheetList->viewport()->installEventFilter(this);
    sheetList->installEventFilter(this);

    tabHint = new QLabel("注）Tabの選択は伏図より行います。", sidePanel);
    tabHint->setFont(DesignFont(15));
    tabHint->move(kTabHintPlace);
    tabHint->adjustSize();

    toolPages = new PageControl(sidePanel);
    toolPages->setFont(DesignFont(13));
    toolPages->setGeometry(kToolPagesPlace);
    for (const char* caption : kTabCaptions) toolPages->AddPage(caption);
    toolPages->ArrangeTabs();
    toolPages->OnChange = [this](int) { GuardCommand([this] { ToolPageChanged(); }); };
    // After the pages exist, since buttons and lists are placed with Page(int(tab)).
    BuildToolPages();

    planScroll = new QScrollArea(this);
    planScroll->setGeometry(kPlanPlace);
    // Not resizable: the canvas keeps the size that ShowEditor and Opened give it from
    // PlanGeometryOf, so the scroll ranges follow the scale.
    planScroll->setWidgetResizable(false);
    // Bars that never come and go keep the visible part the same size, so a
    // position set right after a zoom lies within the new range.
    planScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    planScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBackground(planScroll->viewport(), clInfoBk);
    // Made without a parent; setWidget below places it in the scroll area. Its first geometry
    // holds only until a known scale resizes it.
    auto* canvas = new PaintBox;
    canvas->setGeometry(-2, 3, 769, 606);
    canvas->setMouseTracking(true);  // the two-click entry follows a free mouse
    // PaintPlan covers the whole exposed area, with the sheet image or with clBtnFace, so Qt need
    // not clear it first.
    canvas->setAttribute(Qt::WA_OpaquePaintEvent);
    canvas->onPaint = [this](QPainter& p, const QRect& r) { PaintPlan(p, r); };
    // Dispatch by the type the paint box passes; anything that is not a press or a move is a
    // release.
    canvas->onMouse = [this](QMouseEvent* e, QEvent::Type type) {
        const QPoint at = e->position().toPoint();
        if (type == QEvent::MouseButtonPress) PlanMouseDown(e->button(), at.x(), at.y());
        else if (type == QEvent::MouseMove) PlanMouseMove(at.x(), at.y(), e->buttons());
        else PlanMouseUp(e->button(), at.x(), at.y());
    };
    planScroll->setWidget(canvas);
    planCanvas = canvas;
    // The wheel scrolls the plan wherever the pointer is in the window, only
    // by the editor's steps (not the scroll box's too), and over the rest of
    // the window also the window when it is smaller than its controls.
    new DrawingWheel(this, {planScroll}, [this](int delta) { GuardCommand([&] { WheelTurned(delta); }); });
    // The floating axis labels move with the view: a scroll repaints the plan.
    for (QScrollBar* bar : {planScroll->horizontalScrollBar(), planScroll->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, planCanvas, qOverload<>(&QWidget::update));

    auto* legend = new PaintBox(this);
    legend->setGeometry(kLegendPlace);
    legend->onPaint = [this](QPainter& p, const QRect&) { PaintLegend(p); };
    legendBox = legend;

    // FitControlsTo runs with the size the window shows, whenever FitToShownPart reports it.
    FitToShownPart(this, [this](QSize shown) { FitControlsTo(shown); });

    // Created.
    editor_.Created();
    // The editor's hook repaints the canvas; it is set before ShowEditor, the first display.
    editor_.planStored = [this] { planCanvas->update(); };
    ShowEditor();
}

// The plan's scroll box shrinks with the window, so that its own scroll bars
// and the legend beside it show without a scroll bar of the window around
// them; the side panel gives up its empty foot, then rows of the sheet list.
void PlanWindow::FitControlsTo(QSize shown) {
    // How far the plan and legend overreach the shown size on each axis, capped so the scroll box
    // keeps at least kLeastScrollBox.
    const QSize beyond = Beyond(kPlanPlace.united(kLegendPlace), shown).boundedTo(kPlanPlace.size() - kLeastScrollBox);
    planScroll->setGeometry(kPlanPlace.adjusted(0, 0, -beyond.width(), -beyond.height()));
    // The legend moves left by the width given up, so it stays beside the narrowed scroll box; its
    // height does not change.
    legendBox->move(kLegendPlace.topLeft() - QPoint(beyond.width(), 0));
    const int lower = Beyond(kPanelPlace, shown).height();
    // The panel gives up its empty foot (760 − 717 − 1 − 4 = 38 px) first, then sheet-list rows,
    // down to the 92 px that six rows need. Overreach 20: no rows lost, panel 20 px shorter.
    // Overreach 100: list 62 px shorter (308 → 246), panel 100 px shorter. Overreach 400: the list
    // loses at most 216, the panel at most 38 + 216 = 254.
    const int fewerRows = std::clamp(lower - kPanelFoot, 0, kSheetListPlace.height() - kLeastSheetList);
    sheetList->setGeometry(kSheetListPlace.adjusted(0, 0, 0, -fewerRows));
    tabHint->move(kTabHintPlace - QPoint(0, fewerRows));
    toolPages->move(kToolPagesPlace.topLeft() - QPoint(0, fewerRows));
    sidePanel->setGeometry(kPanelPlace.adjusted(0, 0, 0, -std::min(lower, kPanelFoot + fewerRows)));
}

void PlanWindow::BuildToolPages() {
    for (const ToolDesign& d : kToolDesigns) {
        auto* b = new QToolButton(toolPages->Page(int(d.tab)));
        b->setText(d.caption);
        b->setGeometry(d.place);
        MakeSpeedButton(b);
        // The window filters each tool button's mouse presses and releases; see eventFilter.
        b->installEventFilter(this);
        const PlanTool tool = d.tool;
        connect(b, &QToolButton::clicked, this, [this, tool] { GuardCommand([this, tool] { ToolClick(tool); }); });
        // Slot by ToolIndex, the order that PlanToolState and ShowEditor use.
        tools_[ToolIndex(tool)] = b;
    }
    for (const ListDesign& d : ListDesigns()) {
        auto* list = new ChoiceList(toolPages->Page(int(d.tab)));
        list->setGeometry(d.place);
        for (const std::string& item : d.items) list->addItem(Q(item));
        const int index = ListBoxIndex(d.number);
        lists_[index] = list;
        // A tool draws with the highlighted item, not the current row.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, index, list] {
            editor_.tools.itemIndex[index] = HighlightedRow(list);
        });
    }
    // The brace-direction radio pair sits under the framing list boxes on the Framing page.
    QWidget* braces = toolPages->Page(int(PlanTab::Framing));
    directionSurveyGroup = new QGroupBox(braces);
    directionSurveyGroup->setGeometry(4, 208, 240, 56);
    directionSurveyed = new QRadioButton("方向調査-済", directionSurveyGroup);
    directionSurveyed->setGeometry(10, 8, 200, 20);
    directionUnsurveyed = new QRadioButton("方向調査-未", directionSurveyGroup);
    directionUnsurveyed->setGeometry(10, 30, 200, 20);
    for (QRadioButton* r : {directionSurveyed, directionUnsurveyed})
        connect(r, &QRadioButton::clicked, this, [this] {
            // Both buttons are read after a click; while auto-exclusive, checking one has already
            // unchecked the other.
            editor_.radio1 = directionSurveyed->isChecked();
            editor_.radio2 = directionUnsurveyed->isChecked();
        });
    loadNote = new QLabel("（自重計算用）", toolPages->Page(int(PlanTab::Loads)));
    loadNote->move(8, 198);
    gableWallNote = new QLabel("（自重計算用）", toolPages->Page(int(PlanTab::GableWalls)));
    gableWallNote->move(8, 108);
}

QToolButton* PlanWindow::ToolButton(PlanTool tool) const { return tools_[ToolIndex(tool)]; }

QListWidget* PlanWindow::ToolList(int number) const { return lists_[ListBoxIndex(number)]; }

// Pushes the whole of the editor's state into the widgets; each handler ends here, so a widget
// left out here would show stale state.
void PlanWindow::ShowEditor() {
    const PlanEditorState& s = editor_.state;
    zoom100Button->setChecked(s.PlanScale == 100);
    zoom200Button->setChecked(s.PlanScale == 200);
    // The canvas changes size only at a scale PlanGeometryOf knows (100 or 200).
    if (const auto geometry = PlanGeometryOf(s.PlanScale)) planCanvas->resize(geometry->width, geometry->height);

    {
        // Silences the sheet list so that the rebuild and row changes below do not run ChooseSheet
        // again.
        const QSignalBlocker quiet(sheetList);
        QStringList items;
        for (const std::string& item : editor_.sheetItems) items << Q(item);
        QStringList shown;
        for (int i = 0; i < sheetList->count(); ++i) shown << sheetList->item(i)->text();
        // Rebuilt only when the texts differ, e.g. when the storey count changes the sheets, so
        // that an unchanged list keeps its rows.
        if (shown != items) {
            sheetList->clear();
            sheetList->addItems(items);
            // Rows 15 px high, so that all nineteen sheets show at once.
            for (int i = 0; i < sheetList->count(); ++i) sheetList->item(i)->setSizeHint(QSize(0, 15));
        }
        // A negative index clears the current row, and clearSelection then removes any highlight,
        // so no sheet shows as picked.
        sheetList->setCurrentRow(editor_.sheetIndex);
        if (editor_.sheetIndex < 0) sheetList->clearSelection();
    }
    toolPages->SetActivePage(int(editor_.page));
    // Qt will not uncheck the checked button of an auto-exclusive pair, so exclusivity is lifted
    // while both states are copied, which allows both to be unchecked.
    for (QRadioButton* r : {directionSurveyed, directionUnsurveyed}) r->setAutoExclusive(false);
    directionSurveyed->setChecked(editor_.radio1);
    directionUnsurveyed->setChecked(editor_.radio2);
    for (QRadioButton* r : {directionSurveyed, directionUnsurveyed}) r->setAutoExclusive(true);

    const PlanToolState& t = editor_.tools;
    for (int i = 0; i < kToolCount; ++i) {
        tools_[i]->setEnabled(t.enabled[i]);
        tools_[i]->setChecked(t.down[i]);
    }
    for (int i = 0; i < kListBoxCount; ++i) {
        QListWidget* list = lists_[i];
        list->setEnabled(t.listEnabled[i]);
        QPalette p = list->palette();
        p.setColor(QPalette::Base, ColourOf(t.listColour[i]));
        list->setPalette(p);
        // The row comes from the tool state; -1 also clears the selection, so the list highlights
        // nothing.
        list->setCurrentRow(t.itemIndex[i]);
        if (t.itemIndex[i] < 0) list->clearSelection();
    }
    legendBox->update();
    planCanvas->update();
}

void PlanWindow::ProjectReplaced() {
    // The editor drops state tied to the old project; Activated then rebuilds the sheet list for
    // the new storey count.
    editor_.ProjectReplaced();
    // The list shows the new project's sheets with none picked.
    editor_.Activated(project_.StoreyCount);
    ShowEditor();
}

void PlanWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Opened runs only on the first show, so the initial scroll position is set only once.
    if (!shown_) {
        shown_ = true;
        Opened();
    }
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The activation signal is connected once, and only when the window sits in a QMdiSubWindow
    // inside an area.
    if (watchingMdiArea_ || !frame || !frame->mdiArea()) return;
    watchingMdiArea_ = true;
    connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
        // Activating any other subwindow ends a mouse gesture under way on the plan.
        if (active == frame) GuardCommand([this] { Activated(); });
        else LoseMouse();
    });
    // The window may already be active when the signal is connected, so that activation is handled
    // here.
    if (frame->mdiArea()->activeSubWindow() == frame) Activated();
}

// Sizes the canvas and sets the starting vertical position: 780 at 100 %, 2100 at 200 %.
void PlanWindow::Opened() {
    if (const auto geometry = PlanGeometryOf(editor_.state.PlanScale)) {
        planCanvas->resize(geometry->width, geometry->height);
        planScroll->verticalScrollBar()->setValue(geometry->vertPosition);
    }
}

void PlanWindow::Activated() {
    editor_.Activated(project_.StoreyCount);
    ShowEditor();
}

void PlanWindow::ChooseSheet() {
    // The editor receives the highlighted row, not the current row.
    editor_.ChooseSheet(project_.StoreyCount, HighlightedRow(sheetList));
    ShowEditor();
}

void PlanWindow::ToolPageChanged() {
    editor_.ToolPageChanged(PlanTab(toolPages->ActivePage()));
    // A new tab page starts the plan scrolled to the top.
    planScroll->verticalScrollBar()->setValue(0);
    ShowEditor();
}

// ShowEditor resizes the canvas first, so the new position lies inside the new range: at 200 % the
// canvas is 1800 x 2880, then the view goes to 2100.
void PlanWindow::ZoomClick(int planScale) {
    const auto geometry = editor_.Zoom(planScale);
    ShowEditor();
    if (geometry) planScroll->verticalScrollBar()->setValue(geometry->vertPosition);
}

void PlanWindow::ToolClick(PlanTool tool) {
    editor_.ToolClick(tool);
    ShowEditor();
}

// E.g. one notch away (delta 120) at 100 %: change −(120 / 6) = −20, so the view moves up 20 px;
// at 200 % it moves 60 px, sideways when the editor's middle-click count is odd. setValue clamps
// the result to the bar's range.
void PlanWindow::WheelTurned(int delta) {
    const WheelScroll scroll = editor_.Wheel(delta);
    QScrollBar* bar = scroll.horizontal ? planScroll->horizontalScrollBar() : planScroll->verticalScrollBar();
    bar->setValue(bar->value() + scroll.change);
    planCanvas->update();
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event) {
    // Runs before the list changes its selection, so a press that changes no selection leaves the
    // flag false for itemClicked.
    if (watched == sheetList->viewport() && event->type() == QEvent::MouseButtonPress) pressChangedSheet_ = false;
    if (watched == sheetList && event->type() == QEvent::KeyPress && sheetList->selectedItems().isEmpty() &&
        sheetList->count() > 0) {
        // With nothing picked, the first arrow key picks the first sheet.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Row 0 becomes current and the key is consumed, so it does not also move the list a
        // further row.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            sheetList->setCurrentRow(0);
            return true;
        }
    }
    const auto* tool = qobject_cast<QToolButton*>(watched);
    // Only the enabled buttons listed in tools_; other tool buttons, such as the zoom buttons,
    // pass through.
    if (tool && tool->isEnabled() && std::find(tools_.begin(), tools_.end(), tool) != tools_.end()) {
        // Any press on an enabled tool button clears the legend box;
        // releasing the column tool repaints the plan.
        if (event->type() == QEvent::MouseButtonPress) {
            editor_.ToolPress();
            legendBox->update();
        } else if (event->type() == QEvent::MouseButtonRelease && tool == ToolButton(PlanTool::Column)) {
            planCanvas->update();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool PlanWindow::event(QEvent* event) {
    switch (event->type()) {
        // A box, another window or the plan hidden takes the mouse from the plan.
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
        // WindowBlocked comes from a modal box, WindowDeactivate from another window.
        case QEvent::Hide: LoseMouse(); break;
        default: break;
    }
    return QWidget::event(event);
}

void PlanWindow::PlanMouseDown(Qt::MouseButton button, int x, int y) {
    // Records where the plan shows at a left press, for the check at the release.
    if (button == Qt::LeftButton) shownAtPress_ = ShownPlace();
    Repaint(editor_.MouseDown(project_, ButtonOf(button), x, y));
}

void PlanWindow::PlanMouseMove(int x, int y, Qt::MouseButtons held) {
    Repaint(editor_.MouseMove(x, y, held.testFlag(Qt::LeftButton)));
}

// A release where the plan moved or changed size since the press is no point
// of the sheet the designer drew on.
void PlanWindow::PlanMouseUp(Qt::MouseButton button, int x, int y) {
    // The gesture is dropped first; the release still reaches the editor afterwards.
    if (button == Qt::LeftButton && ShownPlace() != shownAtPress_) LoseMouse();
    Repaint(editor_.MouseUp(project_, ButtonOf(button), x, y));
}

void PlanWindow::LoseMouse() { Repaint(editor_.MouseLost()); }

// The viewport's place in the window and its size; it changes when FitControlsTo or a scroll of
// the window moves it.
QRect PlanWindow::ShownPlace() const {
    const QWidget* shown = planScroll->viewport();
    return {shown->mapTo(window(), QPoint()), shown->size()};
}

void PlanWindow::Repaint(PlanRepaint repaint) {
    if (repaint != PlanRepaint::None) planCanvas->update();
}

// The key includes both scroll positions because DrawPlanGrid draws with them (the floating axis
// labels), so any scroll redraws the image. The scale must be one PlanGeometryOf knows, since its
// result is used unchecked.
const QImage& PlanWindow::SheetImage() {
    const PlanEditorState& s = editor_.state;
    const SheetImageKey key{project_.PlanRevision, s.CurrentSheet, s.PlanScale, project_.StoreyCount,
                            planScroll->horizontalScrollBar()->value(), planScroll->verticalScrollBar()->value()};
    if (key == imageKey_ && !image_.isNull()) return image_;
    imageKey_ = key;
    const auto geometry = PlanGeometryOf(s.PlanScale);
    image_ = QImage(geometry->width, geometry->height, QImage::Format_RGB32);
    // The image is painted in the background colour before the grid and sheet are drawn over it.
    image_.fill(clBtnFace);
    QPainter painter(&image_);
    Canvas canvas(painter);
    canvas.Font.Name = "ＭＳ Ｐゴシック";
    DrawPlanGrid(canvas, s.PlanScale, key.horz, key.vert);
    DrawPlanSheet(canvas, project_, s.CurrentSheet, s.PlanScale);
    return image_;
}

void PlanWindow::PaintPlan(QPainter& painter, const QRect& area) {
    // With no sheet shown, the exposed area is only filled, so the canvas stays opaque.
    if (!editor_.SheetShown(project_.StoreyCount)) {
        painter.fillRect(area, clBtnFace);
        return;
    }
    // Canvas and image have the same size, so the exposed area is copied at the same coordinates.
    painter.drawImage(area.topLeft(), SheetImage(), area);
    // The band of a drag under way, over the kept sheet.
    const PlanEditorState& s = editor_.state;
    if (s.Dragging) {
        Canvas canvas(painter);
        const auto& b = s.RubberBand;
        // RubberBand holds two corners as four numbers: (b[0], b[1]) and (b[2], b[3]); the band's
        // shape follows the current sheet.
        DrawRubberBand(canvas, {BandShapeOfSheet(s.CurrentSheet), {b[0], b[1]}, {b[2], b[3]}});
    }
}

void PlanWindow::PaintLegend(QPainter& painter) {
    painter.fillRect(legendBox->rect(), clSilver);
    // The silver fill above is all that shows while the editor has no legend, e.g. after
    // ToolPress.
    if (!editor_.legend) return;
    Canvas canvas(painter);
    DrawLegend(canvas, LegendOf(*editor_.legend));
}
