#include "score/ui/score_window.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTabBar>
#include <utility>

#include "platform/canvas.h"
#include "platform/gui/drawing_wheel.h"
#include "platform/gui/page_keys.h"
#include "platform/gui/window_arrange.h"
#include "platform/gui/window_design.h"
#include "platform/gui/window_scroll.h"
#include "score/score_cell_colour.h"

PaintBox::PaintBox(std::function<void(Canvas&)> draw, QWidget* parent) : QWidget(parent), draw_(std::move(draw)) {}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), clBtnFace);
    Canvas canvas(painter);
    canvas.Brush.SetColor(clBtnFace);
    draw_(canvas);
}

namespace {

QLabel* Label(QWidget* parent, const char* text, int x, int y, int fontPixels = 0) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (fontPixels > 0) label->setFont(DesignFont(fontPixels));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// A label whose text at the page's font would reach the control beside it
// takes the largest font with which it ends before `width`.
void FitToWidth(QLabel* label, int width) {
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > width && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->adjustSize();
}

// A label that breaks its text into lines of the given width.
void Wrapped(QLabel* label, int width) {
    label->setWordWrap(true);
    label->setFixedWidth(width);
    label->adjustSize();
}

// A heading button without a handler.
// The score buttons' own captions, in layout order (without damping devices
// X and Y, then with them); a run names a button it wrote a score for.
constexpr const char* kScoreButtonCaptions[4] = {"評点（X方向）", "評点（Y方向）", "評点（X方向）", "評点（Y方向）"};

QPushButton* Heading(QWidget* parent, const char* text, const QRect& place, int fontPixels = 0) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    if (fontPixels > 0) button->setFont(DesignFont(fontPixels));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A heading over the five drift-angle columns of a curve grid from `first`
// on, which keep the grid's default width.
void DriftHeading(QWidget* page, const char* text, const TextGridView* grid, int first, int top) {
    constexpr int kDriftColumns = 5;
    const int column = grid->horizontalHeader()->defaultSectionSize();
    Heading(page, text, {grid->x() + grid->frameWidth() + first * column, top, kDriftColumns * column, 21});
}

QWidget* AddPage(QTabWidget* pages, const char* caption) {
    auto* page = new QWidget;
    pages->addTab(page, QString::fromUtf8(caption));
    return page;
}

QTabWidget* Pages(QWidget* parent, const QRect& place) {
    auto* pages = new QTabWidget(parent);
    pages->setGeometry(place);
    return pages;
}

constexpr std::array<EccPlan, 3> kPlans = {EccPlan::Rigidity, EccPlan::Torsion, EccPlan::Gravity};

// The designed size of a plan's scroll box.
QSize PlanScrollSize(EccPlan plan) { return {plan == EccPlan::Gravity ? 925 : 1243, 552}; }

// The designed places of the window's page control and of the eccentricity
// plans' page controls.
constexpr QRect kTopPagesPlace(9, 8, 1587, 809), kEccentricityPagesPlace(0, 8, 1252, 582);

// The border of a page control right of and below its pages.
QSize Rim(const QTabWidget* pages) {
    const QRect stack = pages->currentWidget()->parentWidget()->geometry();
    return pages->size() - QSize(stack.right() + 1, stack.bottom() + 1);
}

// A page control fills the room up to its designed size, and never takes
// less than its shown page's controls and its tabs need. `room` is measured
// from its own top left.
void FitPages(QTabWidget* pages, QSize designed, QSize room) {
    const QWidget* page = pages->currentWidget();
    QRect extent(0, 0, 1, 1);
    for (QObject* child : page->children())
        if (auto* control = qobject_cast<QWidget*>(child); control && !control->isHidden())
            extent |= control->geometry();
    const QPoint stack = page->parentWidget()->pos();
    const QSize needed = QSize(stack.x() + extent.right() + 1, stack.y() + extent.bottom() + 1) + Rim(pages);
    pages->resize(designed.boundedTo(room.expandedTo(needed.expandedTo({pages->tabBar()->sizeHint().width(), 0}))));
}

// The lowest a grid may reach on the pages of the required strength, of the
// scores and of the limit-strength method.
constexpr int kRequiredStrengthPageBottom = 540, kScorePageBottom = 530, kLimitPageBottom = 715;

// What the mass edits of the two-storey response show before a run writes them.
constexpr const char* kMassEditDesignText = "0.0";

}  // namespace

TextGridView* ScoreWindow::Grid(TextGrid& grid, QWidget* page, const QRect& place, std::vector<int> widths,
                              int defaultWidth, int rowHeight, int fontPixels) {
    auto* view = new TextGridView(grid, page);
    view->setGeometry(place);
    if (fontPixels > 0) view->setFont(DesignFont(fontPixels));
    view->horizontalHeader()->setMinimumSectionSize(8);
    view->horizontalHeader()->setDefaultSectionSize(defaultWidth);
    view->verticalHeader()->setMinimumSectionSize(8);
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
    view->SetColumnWidths(std::move(widths));
    return view;
}

QWidget* ScoreWindow::EccentricityPage(StoreyNo st, EccPlan plan) {
    auto* page = new QWidget;
    const int s = st == ST_1F ? 0 : 1, index = int(plan);
    auto* scroll = new QScrollArea(page);
    scroll->setGeometry({QPoint(), PlanScrollSize(plan)});
    auto* box = new PaintBox([this, st, plan](Canvas& c) { DrawEccPlan(c, project_, st, plan); }, scroll);
    scroll->setWidget(box);
    planScrolls[s][index] = scroll;
    planBoxes[s][index] = box;
    if (plan == EccPlan::Gravity) {
        gravityCentreGrids[st] = Grid(project_.Score.GravityCentreGrids[st], page, {1014, 3, 217, 552}, {}, 130, 20);
    }
    return page;
}

ScoreWindow::ScoreWindow(Project& project, QWidget* parent) : QWidget(parent), project_(project) {
    SetUpDesignedWindow(this, "保有評点", {286, 129, 1604, 821});
    ScoreResults& f = project.Score;
    topPages = Pages(this, kTopPagesPlace);
    topPages->setFont(DesignFont(15));
    QWidget* eccentricity2F = AddPage(topPages, " ２階偏心率");
    QWidget* eccentricity1F = AddPage(topPages, " １階偏心率 ");
    QWidget* requiredStrength = AddPage(topPages, "必要耐力");
    QWidget* scores = AddPage(topPages, "保有耐力評点");
    QWidget* limitScores = AddPage(topPages, "安全限界評点");

    // Eccentricity plans of each storey.
    eccentricityPages2F = Pages(eccentricity2F, kEccentricityPagesPlace);
    eccentricityPages1F = Pages(eccentricity1F, kEccentricityPagesPlace);
    const std::array<std::array<const char*, 3>, 2> planCaptions = {
        {{"剛心算出 （１Ｆ）", "ねじり剛性（１F)", " 重心・偏心率(１Ｆ) "},
         {"剛心（２Ｆ） ", "ねじり剛性（２F)", " 重心・偏心率(２Ｆ) "}}};
    for (StoreyNo st : {ST_1F, ST_2F}) {
        QTabWidget* pages = st == ST_1F ? eccentricityPages1F : eccentricityPages2F;
        for (EccPlan plan : kPlans)
            pages->addTab(EccentricityPage(st, plan), QString::fromUtf8(planCaptions[st == ST_1F ? 0 : 1][int(plan)]));
        connect(pages, &QTabWidget::currentChanged, this, [this, st] {
            RefitToShownPart(this);
            SizePaintBoxes(st == ST_1F ? 0 : 1);
        });
    }
    std::vector<QAbstractScrollArea*> plans;
    for (const auto& storey : planScrolls) plans.insert(plans.end(), storey.begin(), storey.end());
    new DrawingWheel(this, plans, [this](int delta) { WheelTurned(delta); });
    eccentricityPages1F->setCurrentIndex(int(EccPlan::Gravity));
    eccentricityPages2F->setCurrentIndex(int(EccPlan::Rigidity));

    // Required strength.
    requiredStrengthPages = Pages(requiredStrength, {3, 12, 1238, 577});
    QWidget* floorLoadMethod = AddPage(requiredStrengthPages, "床均し荷重法");
    QWidget* art88Method = AddPage(requiredStrengthPages, "令８８条法");
    Label(floorLoadMethod, "算定用面積", 33, 12);
    requiredAreaRectGrid = Grid(f.RequiredAreaRectGrid, floorLoadMethod, {33, 28, 920, 88}, {124, 138, 137, 129, 119, 118, 119});
    Label(floorLoadMethod, "形状係数用短辺", 37, 147);
    shapeFactorSideGrid = Grid(f.ShapeFactorSideGrid, floorLoadMethod, {34, 163, 919, 68}, {145, 186, 212});
    Label(floorLoadMethod, "Rfl,QKfl1,QKfl2", 34, 259);
    floorLoadFactorGrid = Grid(f.FloorLoadFactorGrid, floorLoadMethod, {33, 274, 481, 50}, {169, 147, 153});
    Label(floorLoadMethod, "形状割増(Cd)", 519, 258);
    shapeFactorGrid = Grid(f.ShapeFactorGrid, floorLoadMethod, {520, 274, 433, 49}, {139, 76, 118, 91});
    Label(floorLoadMethod, "積雪荷重(Ws)--積雪なしの時は表示されません", 34, 353);
    snowLoadGrid = Grid(f.SnowLoadGrid, floorLoadMethod, {34, 368, 919, 50}, {52, 58, 60, 61, 60, 60, 61, 62, 58, 58, 62, 59});
    Label(floorLoadMethod, "必要耐力", 37, 450);
    requiredStrengthByFloorLoadGrid = Grid(f.RequiredStrengthByFloorLoadGrid, floorLoadMethod, {34, 448, 919, 86}, {147, 268, 276, 216});
    // Grids of result rows grow down to the next control, or the page's end,
    // until every row shows.
    requiredAreaRectGrid->GrowToRows(146);
    shapeFactorSideGrid->GrowToRows(257);
    shapeFactorGrid->GrowToRows(351);
    requiredStrengthByFloorLoadGrid->GrowToRows(kRequiredStrengthPageBottom);
    Label(art88Method, "自重", 45, 21);
    Label(art88Method, "(屋根の単位自重は水平投影換算)", 599, 44);
    Label(art88Method, "Rt(振動特性係数)", 625, 362);
    Wrapped(Label(art88Method, "必要耐力", 45, 470), 34);
    selfWeightGrid = Grid(f.SelfWeightGrid, art88Method, {81, 20, 512, 425}, {135, 86, 85, 84, 79}, 64, 18, 13);
    periodRtGrid = Grid(f.PeriodRtGrid, art88Method, {625, 380, 375, 66}, {81, 87, 86, 79});
    requiredStrengthByArt88Grid = Grid(f.RequiredStrengthByArt88Grid, art88Method, {81, 461, 919, 66}, {90, 88, 88, 87, 88, 90, 85, 81, 89, 83});
    requiredStrengthByArt88Grid->GrowToRows(kRequiredStrengthPageBottom);

    // Stiffness ratio, floor magnification, Fe and the scores.
    scorePages = Pages(scores, {10, 16, 1237, 567});
    QWidget* stiffnessRatio = AddPage(scorePages, "剛性率・床倍率");
    QWidget* scoreGrids = AddPage(scorePages, "保有評点");
    Label(stiffnessRatio, "剛性率", 77, 17);
    stiffnessRatioGrid = Grid(f.StiffnessRatioGrid, stiffnessRatio, {128, 20, 833, 133}, {202, 150, 155, 147, 139}, 64, 18, 13);
    Label(stiffnessRatio, "平均床倍率", 47, 169);
    averageFloorMagnificationGrid = Grid(f.AverageFloorMagnificationGrid, stiffnessRatio, {128, 169, 833, 91}, {52, 83, 84, 80, 80, 82, 85, 84, 74, 87});
    stiffnessRatioGrid->GrowToRows(168);
    averageFloorMagnificationGrid->GrowToRows(275);
    Wrapped(Label(stiffnessRatio, "偏心率・床仕様低減", 54, 277), 70);
    struct HeadingCell {
        const char* text;
        QRect place;
    };
    for (const HeadingCell& h : {HeadingCell{"方向", {128, 277, 56, 22}}, HeadingCell{"Ｘ方向", {128, 299, 56, 113}},
                                 HeadingCell{"Y方向", {128, 414, 56, 113}}, HeadingCell{"階", {184, 277, 57, 22}},
                                 HeadingCell{"２階", {184, 299, 57, 56}}, HeadingCell{"１階", {184, 356, 57, 56}},
                                 HeadingCell{"２階", {184, 414, 57, 56}}, HeadingCell{"１階", {184, 471, 57, 56}}})
        Heading(stiffnessRatio, h.text, h.place, 13);
    feTableGrid = Grid(f.FeTableGrid, stiffnessRatio, {241, 277, 720, 251}, {135, 112, 115, 109, 109, 98}, 64, 18, 13);
    Label(scoreGrids, "保有評点", 34, 35);
    Wrapped(Label(scoreGrids, "床均し荷重法", 34, 56), 60);
    Label(scoreGrids, "保有評点", 34, 251);
    Wrapped(Label(scoreGrids, "令88法", 34, 272), 50);
    const std::vector<int> scoreWidths = {201, 160, 159, 149, 147};
    floorLoadScoreGrid = Grid(f.FloorLoadScoreGrid, scoreGrids, {102, 32, 832, 185}, scoreWidths, 130, 22);
    art88ScoreGrid = Grid(f.Art88ScoreGrid, scoreGrids, {102, 248, 832, 185}, scoreWidths, 130, 22);
    floorLoadScoreGrid->GrowToRows(246);
    art88ScoreGrid->GrowToRows(kScorePageBottom);
    for (TextGridView* score : {floorLoadScoreGrid, art88ScoreGrid}) {
        score->Model()->SetCellColour([this](const TextGrid& grid, int col, int row) {
            return ScoreCellColour(grid, col, row, ShownCase(project_).storeys);
        });
    }

    limitPages = Pages(limitScores, {3, 22, 1573, 753});
    BuildLimitPages();
    limitPages->setCurrentIndex(OneStoreyResponsePage);
    requiredStrengthPages->setCurrentIndex(FloorLoadMethodPage);
    scorePages->setCurrentIndex(StiffnessRatioPage);
    topPages->setCurrentIndex(LimitScorePage);

    // Design-time texts of the edits are replaced at creation.
    for (int e = 0; e < 10; ++e) responseEdits[e]->setText(e < 8 ? "" : kMassEditDesignText);
    // A plan's scroll box shrinks with the window so that its own scroll bars
    // show, rather than scroll inside the window's area.
    FitToShownPart(this, [this](QSize shown) {
        shownPart_ = shown;
        FitPlansToShownPart();
    });
    connect(topPages, &QTabWidget::currentChanged, this, [this] { RefitToShownPart(this); });
    TurnPagesByKeys(this);
    ApplyState();
}

void ScoreWindow::BuildLimitPages() {
    LimitResults& L = project_.Limit;
    auto edit = [&](int number, QWidget* page, const QRect& place, int fontPixels) {
        auto* e = new QLineEdit(page);
        e->setGeometry(place);
        e->setReadOnly(true);
        e->setFont(DesignFont(fontPixels));
        responseEdits[number - 1] = e;
    };

    QWidget* frameSkeletons = AddPage(limitPages, "構面の骨格曲線");
    Label(frameSkeletons, "１階", 16, 23);
    TextGridView* skeletons1F = Grid(L.SkeletonCurves[ST_1F], frameSkeletons, {16, 39, 1131, 217}, {});
    Label(frameSkeletons, "2階", 16, 279);
    TextGridView* skeletons2F = Grid(L.SkeletonCurves[ST_2F], frameSkeletons, {16, 295, 1131, 217}, {});
    DriftHeading(frameSkeletons, "要素の骨格曲線", skeletons1F, 7, 20);
    DriftHeading(frameSkeletons, "構面の骨格曲線", skeletons1F, 12, 20);
    DriftHeading(frameSkeletons, "要素の骨格曲線", skeletons2F, 7, 275);
    DriftHeading(frameSkeletons, "構面の骨格曲線", skeletons2F, 12, 275);

    QWidget* loadDeformation = AddPage(limitPages, "層の荷重変形曲線");
    Label(loadDeformation, "１階", 24, 31);
    TextGridView* curves1F = Grid(L.LoadDeformationCurves[ST_1F], loadDeformation, {24, 47, 1131, 217}, {});
    Label(loadDeformation, "2階", 24, 279);
    TextGridView* curves2F = Grid(L.LoadDeformationCurves[ST_2F], loadDeformation, {24, 295, 1131, 217}, {});
    DriftHeading(loadDeformation, "ねじれ補正", curves1F, 3, 28);
    DriftHeading(loadDeformation, "1階の荷重変形曲線", curves1F, 8, 28);
    DriftHeading(loadDeformation, "ねじれ補正", curves2F, 3, 276);
    DriftHeading(loadDeformation, "2階の荷重変形曲線", curves2F, 8, 276);

    QWidget* oneStorey = AddPage(limitPages, "制震なし応答（平屋・建物）");
    Label(oneStorey, "X方向", 77, 15);
    Grid(L.OneStoreyResponse[DIR_X], oneStorey, {77, 36, 550, 449}, {200, 64, 63, 64, 64, 61}, 140);
    scoreButtons[0] = Heading(oneStorey, kScoreButtonCaptions[0], {77, 491, 132, 22});
    FitToWidth(Label(oneStorey, "1/30Rad時Qs/Qns=", 217, 493), 357 - 217 - 2);
    edit(1, oneStorey, {357, 492, 67, 21}, 13);
    edit(2, oneStorey, {422, 492, 67, 21}, 13);
    Label(oneStorey, "Y方向", 650, 19);
    Grid(L.OneStoreyResponse[DIR_Y], oneStorey, {647, 36, 550, 449}, {187, 66, 69, 68, 65, 65}, 140);
    scoreButtons[1] = Heading(oneStorey, kScoreButtonCaptions[1], {647, 495, 132, 22});
    FitToWidth(Label(oneStorey, "1/30Rad時Qs/Qns=", 787, 501), 926 - 787 - 2);
    edit(3, oneStorey, {926, 496, 67, 21}, 13);
    edit(4, oneStorey, {991, 496, 67, 21}, 13);

    QWidget* twoStorey = AddPage(limitPages, "制震なし応答（2階建・建物）");
    Label(twoStorey, "X方向", 22, 19);
    Grid(L.TwoStoreyResponse[DIR_X], twoStorey, {19, 36, 582, 557}, {190, 74, 73, 75, 73, 70}, 145);
    Grid(L.TwoStoreyChecks[DIR_X], twoStorey, {19, 621, 582, 64}, {144, 61, 56, 58, 58, 53, 60, 56})->GrowToRows(kLimitPageBottom);
    Label(twoStorey, "Y方向", 646, 19);
    Grid(L.TwoStoreyResponse[DIR_Y], twoStorey, {646, 36, 582, 557}, {199, 72, 70, 73, 69, 67}, 145);
    Grid(L.TwoStoreyChecks[DIR_Y], twoStorey, {646, 621, 582, 64}, {143, 57, 59, 58, 56, 59, 59, 54})->GrowToRows(kLimitPageBottom);

    QWidget* dampedOneStorey = AddPage(limitPages, "制震応答（平屋・制震補強）");
    Label(dampedOneStorey, "平屋・X方向", 62, 38);
    Grid(L.DampedOneStoreyResponse[DIR_X], dampedOneStorey, {62, 54, 299, 424}, {184, 88}, 150);
    Label(dampedOneStorey, "制震装置・X方向", 383, 38);
    Grid(L.DampedOneStoreyDevices[DIR_X], dampedOneStorey, {381, 54, 253, 145}, {148, 97});
    scoreButtons[2] = Heading(dampedOneStorey, kScoreButtonCaptions[2], {62, 481, 185, 22});
    edit(5, dampedOneStorey, {247, 481, 70, 21}, 13);
    edit(6, dampedOneStorey, {318, 481, 42, 21}, 13);
    Label(dampedOneStorey, "平屋・Y方向", 672, 38);
    Grid(L.DampedOneStoreyResponse[DIR_Y], dampedOneStorey, {669, 54, 299, 424}, {192, 79}, 150);
    Label(dampedOneStorey, "制震装置・Y方向", 999, 38);
    TextGridView* devicesY = Grid(L.DampedOneStoreyDevices[DIR_Y], dampedOneStorey, {999, 54, 253, 145}, {147, 97});
    devicesY->setRowHeight(2, 25);
    connect(devicesY->Model(), &QAbstractItemModel::modelReset, devicesY,
            [devicesY] { devicesY->setRowHeight(2, 25); });
    scoreButtons[3] = Heading(dampedOneStorey, kScoreButtonCaptions[3], {671, 481, 192, 22});
    edit(7, dampedOneStorey, {863, 481, 65, 21}, 13);
    edit(8, dampedOneStorey, {929, 481, 42, 21}, 13);

    QWidget* dampedTwoStorey = AddPage(limitPages, "制震応答（2階建・制震補強）");
    Label(dampedTwoStorey, "[建物+制震]・X方向", 31, 38);
    Grid(L.DampedTwoStoreyResponse[DIR_X], dampedTwoStorey, {31, 55, 306, 538}, {189, 90}, 145);
    Label(dampedTwoStorey, "建物（制震なし） heq", 367, 39);
    Grid(L.UndampedBuildingDamping[DIR_X], dampedTwoStorey, {367, 55, 237, 330}, {}, 105);
    Label(dampedTwoStorey, "制震装置・X方向", 367, 397);
    Grid(L.DampedTwoStoreyDevices[DIR_X], dampedTwoStorey, {367, 413, 237, 180}, {135, 92});
    Grid(L.DampedTwoStoreyChecks[DIR_X], dampedTwoStorey, {31, 609, 578, 64}, {}, 59)->GrowToRows(kLimitPageBottom);
    Label(dampedTwoStorey, "[建物+制震]・Y方向", 643, 38);
    Grid(L.DampedTwoStoreyResponse[DIR_Y], dampedTwoStorey, {646, 55, 317, 538}, {203, 85}, 145);
    Label(dampedTwoStorey, "各制震装置", 655, 283);
    Label(dampedTwoStorey, "建物（制震なし） heq", 987, 39);
    Grid(L.UndampedBuildingDamping[DIR_Y], dampedTwoStorey, {987, 55, 237, 330}, {}, 105);
    Label(dampedTwoStorey, "制震装置・Y方向", 987, 397);
    Grid(L.DampedTwoStoreyDevices[DIR_Y], dampedTwoStorey, {987, 413, 237, 179}, {144, 84});
    Grid(L.DampedTwoStoreyChecks[DIR_Y], dampedTwoStorey, {646, 609, 578, 64}, {}, 59)->GrowToRows(kLimitPageBottom);
    Label(dampedTwoStorey, "（参考）", 1289, 39);
    Label(dampedTwoStorey, "m1：", 1290, 60, 16);
    edit(9, dampedTwoStorey, {1325, 60, 97, 23}, 15);
    Label(dampedTwoStorey, "m2：", 1290, 84, 16);
    edit(10, dampedTwoStorey, {1325, 84, 97, 23}, 15);
}

// Each plan is laid out for its full size, with its lower part in view.
void ScoreWindow::SizePaintBoxes(int s) {
    for (EccPlan plan : kPlans) {
        QScrollArea* scroll = planScrolls[s][int(plan)];
        planBoxes[s][int(plan)]->resize(EccPlanWidth(plan), kEccPlanHeight);
        // A scroll box on a page not shown lays itself out only when the page
        // shows; it takes its viewport and scroll range from the sizes now,
        // so that the position stays within the range.
        QResizeEvent resized(scroll->size(), scroll->size());
        QCoreApplication::sendEvent(scroll, &resized);
        for (int pass = 0; pass < 2; ++pass) {
            QEvent layout(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(scroll, &layout);
        }
        scroll->verticalScrollBar()->setValue(1260);
    }
}

// Only a plan on a page that shows has its place among the window's controls.
// The page controls then take the room that shows, down to what their shown
// pages need: a page of plans that fit needs no scrolling.
void ScoreWindow::FitPlansToShownPart() {
    if (!shownPart_.isValid()) return;
    QWidget* controls = topPages->parentWidget();
    const QSize inTopPages = shownPart_ - Rim(topPages);
    for (QTabWidget* pages : {eccentricityPages1F, eccentricityPages2F}) {
        if (!pages->isVisible()) continue;
        const int s = pages == eccentricityPages1F ? 0 : 1;
        // A plan ends inside the page controls around it.
        const QSize room = inTopPages - Rim(pages);
        for (EccPlan plan : kPlans) {
            QScrollArea* scroll = planScrolls[s][int(plan)];
            if (!scroll->isVisible()) continue;
            const QSize designed = PlanScrollSize(plan);
            const QSize beyond = Beyond({scroll->mapTo(controls, QPoint()), designed}, room);
            scroll->resize(designed - beyond.boundedTo(designed - kLeastScrollBox));
        }
        const QPoint at = pages->mapTo(controls, QPoint());
        FitPages(pages, kEccentricityPagesPlace.size(), inTopPages - QSize(at.x(), at.y()));
    }
    FitPages(topPages, kTopPagesPlace.size(), shownPart_ - QSize(kTopPagesPlace.x(), kTopPagesPlace.y()));
}

void ScoreWindow::ApplyState() {
    topPages->setTabVisible(Eccentricity2FPage, state_.SecondStoreyPages);
    for (int r = 0; r < 4; ++r) limitPages->setTabVisible(OneStoreyResponsePage + r, state_.ResponsePages[r]);
    for (int b = 0; b < 4; ++b) scoreButtons[b]->setEnabled(state_.ButtonEnabled[b]);
    for (int e = 0; e < 10; ++e) responseEdits[e]->setEnabled(state_.EditEnabled[e]);
    requiredStrengthPages->setTabText(FloorLoadMethodPage, QString::fromStdString(state_.Captions[0]));
    requiredStrengthPages->setTabText(Art88MethodPage, QString::fromStdString(state_.Captions[1]));
    scorePages->setTabText(StiffnessRatioPage, QString::fromStdString(state_.Captions[2]));
    scorePages->setTabText(ScoresPage, QString::fromStdString(state_.Captions[3]));
}

void ScoreWindow::Opened() {
    if (QMdiSubWindow* frame = ChildFrameOf(this); frame && !frame->isMinimized() && !frame->isMaximized())
        MaximiseForm(this);
    for (int s : {0, 1}) SizePaintBoxes(s);
    const RunCase shown = ShownCase(project_);
    ApplyScoreWindowShow(state_, shown.storeys, shown.damping);
    // A run's results come up again on the pages the run chose, as it
    // brought the window up and activated it, whatever command shows it.
    if (project_.ResultsCase) ApplyScoreWindowActivate(state_, shown.storeys, shown.damping, shown.snow);
    ApplyState();
}

void ScoreWindow::Activated() {
    const RunCase shown = ShownCase(project_);
    ApplyScoreWindowActivate(state_, shown.storeys, shown.damping, shown.snow);
    ApplyState();
    for (int s : {0, 1}) SizePaintBoxes(s);
}

void ScoreWindow::WheelTurned(int delta) {
    const int d = WheelScrollPixels(delta);
    for (int s : {0, 1}) {
        const int page = (s == 0 ? eccentricityPages1F : eccentricityPages2F)->currentIndex();
        if (page < 0) continue;
        QScrollBar* bar = planScrolls[s][page]->verticalScrollBar();
        bar->setValue(bar->value() - d);
        planBoxes[s][page]->update();
    }
}

void ScoreWindow::ShowResults() {
    for (TextGridView* grid : findChildren<TextGridView*>()) {
        grid->Refresh();
        grid->ScrollHome();
    }
    const LimitResults& L = project_.Limit;
    // The score buttons in layout order, each with its score and verdict edits:
    // without damping devices X and Y, then with them X and Y.
    const std::array<const ResponseScore*, 4> scores = {&L.OneStoreyScore[DIR_X], &L.OneStoreyScore[DIR_Y],
                                                        &L.DampedOneStoreyScore[DIR_X], &L.DampedOneStoreyScore[DIR_Y]};
    for (int b = 0; b < 4; ++b) {
        const ResponseScore& score = *scores[b];
        QLineEdit* verdict = responseEdits[2 * b + 1];
        responseEdits[2 * b]->setText(QString::fromStdString(score.Score));
        verdict->setText(QString::fromStdString(score.Verdict));
        // The verdict shows its judgement in colour.
        QPalette palette = verdict->palette();
        palette.setColor(QPalette::Base, score.Colour == JudgementColour::Lime     ? clLime
                                         : score.Colour == JudgementColour::Yellow ? clYellow
                                                                                   : clWhite);
        verdict->setPalette(palette);
        // The run names the score buttons it wrote a score for and enables
        // them; the others keep the window's own captions, whatever an earlier
        // run named them.
        const std::string& caption = score.Button.Caption;
        scoreButtons[b]->setText(caption.empty() ? QString::fromUtf8(kScoreButtonCaptions[b])
                                                 : QString::fromStdString(caption));
        if (score.Button.Enabled) state_.ButtonEnabled[b] = true;
    }
    // The mass edits show their design text while no two-storey response is
    // held (before a run, or emptied by a run for the other snow case).
    for (StoreyNo st : {ST_1F, ST_2F}) {
        const std::string& mass = L.TwoStoreyMassTexts[st];
        responseEdits[8 + st]->setText(QString::fromStdString(mass.empty() ? kMassEditDesignText : mass));
    }
    ApplyState();
    for (auto& storey : planBoxes)
        for (PaintBox* box : storey) box->update();
}

void ScoreWindow::ShowRun() {
    ShowResults();
    ShowForm(this);
    Opened();
    Activated();
}

void ScoreWindow::RunChangedResults() {
    const RunCase shown = ShownCase(project_);
    ApplyScoreWindowShow(state_, shown.storeys, shown.damping);
    ApplyScoreWindowActivate(state_, shown.storeys, shown.damping, shown.snow);
    ShowResults();
}

void ScoreWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The pages have their places now.
    RefitToShownPart(this);
    if (!event->spontaneous() && !FrameChangingState(this)) Opened();
    auto* frame = ChildFrameOf(this);
    if (watchingMdiArea_ || !frame || !frame->mdiArea()) return;
    watchingMdiArea_ = true;
    connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
        const bool nowActive = active == frame;
        if (nowActive && !activeChild_) Activated();
        if (active) activeChild_ = nowActive;
    });
}
