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
#include <QWheelEvent>
#include <utility>

#include "platform/canvas.h"
#include "platform/gui/window_arrange.h"
#include "platform/gui/window_design.h"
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
QPushButton* Heading(QWidget* parent, const char* text, const QRect& place, int fontPixels = 0) {
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    if (fontPixels > 0) button->setFont(DesignFont(fontPixels));
    button->setGeometry(place);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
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

// The lowest a grid may reach on the pages of the required strength, of the
// scores and of the limit-strength method.
constexpr int kRequiredStrengthPageBottom = 540, kScorePageBottom = 530, kLimitPageBottom = 715;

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
    scroll->setGeometry(0, 0, plan == EccPlan::Gravity ? 925 : 1243, 552);
    auto* box = new PaintBox([this, st, plan](Canvas& c) { DrawEccPlan(c, project_, st, plan); }, scroll);
    scroll->setWidget(box);
    scroll->viewport()->installEventFilter(this);
    ScrollBox[s][index] = scroll;
    PaintBoxes[s][index] = box;
    if (plan == EccPlan::Gravity) {
        GravityCentreGrids[st] = Grid(project_.Score.GravityCentreGrids[st], page, {1014, 3, 217, 552}, {}, 130, 20);
    }
    return page;
}

ScoreWindow::ScoreWindow(Project& project, QWidget* parent) : QWidget(parent), project_(project) {
    SetUpDesignedWindow(this, "保有評点", {286, 129, 1604, 821});
    ScoreResults& f = project.Score;
    PageControl10 = Pages(this, {9, 8, 1587, 809});
    PageControl10->setFont(DesignFont(15));
    QWidget* tab20 = AddPage(PageControl10, " ２階偏心率");
    QWidget* tab10 = AddPage(PageControl10, " １階偏心率 ");
    QWidget* tab30 = AddPage(PageControl10, "必要耐力");
    QWidget* tab40 = AddPage(PageControl10, "保有耐力評点");
    QWidget* tab50 = AddPage(PageControl10, "安全限界評点");

    // Eccentricity plans of each storey.
    PageControl12 = Pages(tab20, {0, 8, 1252, 582});
    PageControl11 = Pages(tab10, {0, 8, 1252, 582});
    const std::array<std::array<const char*, 3>, 2> planCaptions = {
        {{"剛心算出 （１Ｆ）", "ねじり剛性（１F)", " 重心・偏心率(１Ｆ) "},
         {"剛心（２Ｆ） ", "ねじり剛性（２F)", " 重心・偏心率(２Ｆ) "}}};
    for (StoreyNo st : {ST_1F, ST_2F}) {
        QTabWidget* pages = st == ST_1F ? PageControl11 : PageControl12;
        for (EccPlan plan : kPlans)
            pages->addTab(EccentricityPage(st, plan), QString::fromUtf8(planCaptions[st == ST_1F ? 0 : 1][int(plan)]));
        connect(pages, &QTabWidget::currentChanged, this, [this, st] { SizePaintBoxes(st == ST_1F ? 0 : 1); });
    }
    PageControl11->setCurrentIndex(2);
    PageControl12->setCurrentIndex(0);

    // Required strength.
    PageControl13 = Pages(tab30, {3, 12, 1238, 577});
    QWidget* tab31 = AddPage(PageControl13, "床均し荷重法");
    QWidget* tab32 = AddPage(PageControl13, "令８８条法");
    Label(tab31, "算定用面積", 33, 12);
    RequiredAreaRectGrid = Grid(f.RequiredAreaRectGrid, tab31, {33, 28, 920, 88}, {124, 138, 137, 129, 119, 118, 119});
    Label(tab31, "形状係数用短辺", 37, 147);
    ShapeFactorSideGrid = Grid(f.ShapeFactorSideGrid, tab31, {34, 163, 919, 68}, {145, 186, 212});
    Label(tab31, "Rfl,QKfl1,QKfl2", 34, 259);
    FloorLoadFactorGrid = Grid(f.FloorLoadFactorGrid, tab31, {33, 274, 481, 50}, {169, 147, 153});
    Label(tab31, "形状割増(Cd)", 519, 258);
    ShapeFactorGrid = Grid(f.ShapeFactorGrid, tab31, {520, 274, 433, 49}, {139, 76, 118, 91});
    Label(tab31, "積雪荷重(Ws)--積雪なしの時は表示されません", 34, 353);
    SnowLoadGrid = Grid(f.SnowLoadGrid, tab31, {34, 368, 919, 50}, {52, 58, 60, 61, 60, 60, 61, 62, 58, 58, 62, 59});
    Label(tab31, "必要耐力", 37, 450);
    RequiredStrengthByFloorLoadGrid = Grid(f.RequiredStrengthByFloorLoadGrid, tab31, {34, 448, 919, 86}, {147, 268, 276, 216});
    // Grids of result rows grow down to the next control, or the page's end,
    // until every row shows.
    RequiredAreaRectGrid->GrowToRows(146);
    ShapeFactorSideGrid->GrowToRows(257);
    ShapeFactorGrid->GrowToRows(351);
    RequiredStrengthByFloorLoadGrid->GrowToRows(kRequiredStrengthPageBottom);
    Label(tab32, "自重", 45, 21);
    Label(tab32, "(屋根の単位自重は水平投影換算)", 599, 44);
    Label(tab32, "Rt(振動特性係数)", 625, 362);
    Wrapped(Label(tab32, "必要耐力", 45, 470), 34);
    SelfWeightGrid = Grid(f.SelfWeightGrid, tab32, {81, 20, 512, 425}, {135, 86, 85, 84, 79}, 64, 18, 13);
    PeriodRtGrid = Grid(f.PeriodRtGrid, tab32, {625, 380, 375, 66}, {81, 87, 86, 79});
    RequiredStrengthByArt88Grid = Grid(f.RequiredStrengthByArt88Grid, tab32, {81, 461, 919, 66}, {90, 88, 88, 87, 88, 90, 85, 81, 89, 83});
    RequiredStrengthByArt88Grid->GrowToRows(kRequiredStrengthPageBottom);

    // Stiffness ratio, floor magnification, Fe and the scores.
    PageControl14 = Pages(tab40, {10, 16, 1237, 567});
    QWidget* tab41 = AddPage(PageControl14, "剛性率・床倍率");
    QWidget* tab42 = AddPage(PageControl14, "保有評点");
    Label(tab41, "剛性率", 77, 17);
    StringGrid2 = Grid(f.StiffnessRatioGrid, tab41, {128, 20, 833, 133}, {202, 150, 155, 147, 139}, 64, 18, 13);
    Label(tab41, "平均床倍率", 47, 169);
    AverageFloorMagnificationGrid = Grid(f.AverageFloorMagnificationGrid, tab41, {128, 169, 833, 91}, {52, 83, 84, 80, 80, 82, 85, 84, 74, 87});
    StringGrid2->GrowToRows(168);
    AverageFloorMagnificationGrid->GrowToRows(275);
    Wrapped(Label(tab41, "偏心率・床仕様低減", 54, 277), 70);
    struct HeadingCell {
        const char* text;
        QRect place;
    };
    for (const HeadingCell& h : {HeadingCell{"方向", {128, 277, 56, 22}}, HeadingCell{"Ｘ方向", {128, 299, 56, 113}},
                                 HeadingCell{"Y方向", {128, 414, 56, 113}}, HeadingCell{"階", {184, 277, 57, 22}},
                                 HeadingCell{"２階", {184, 299, 57, 56}}, HeadingCell{"１階", {184, 356, 57, 56}},
                                 HeadingCell{"２階", {184, 414, 57, 56}}, HeadingCell{"１階", {184, 471, 57, 56}}})
        Heading(tab41, h.text, h.place, 13);
    FeTableGrid = Grid(f.FeTableGrid, tab41, {241, 277, 720, 251}, {135, 112, 115, 109, 109, 98}, 64, 18, 13);
    Label(tab42, "保有評点", 34, 35);
    Wrapped(Label(tab42, "床均し荷重法", 34, 56), 60);
    Label(tab42, "保有評点", 34, 251);
    Wrapped(Label(tab42, "令88法", 34, 272), 50);
    const std::vector<int> scoreWidths = {201, 160, 159, 149, 147};
    StringGrid1 = Grid(f.FloorLoadScoreGrid, tab42, {102, 32, 832, 185}, scoreWidths, 130, 22);
    Art88ScoreGrid = Grid(f.Art88ScoreGrid, tab42, {102, 248, 832, 185}, scoreWidths, 130, 22);
    StringGrid1->GrowToRows(246);
    Art88ScoreGrid->GrowToRows(kScorePageBottom);
    for (TextGridView* score : {StringGrid1, Art88ScoreGrid}) {
        score->Model()->SetCellColour([this](const TextGrid& grid, int col, int row) {
            return ScoreCellColour(grid, col, row, project_.StoreyCount);
        });
    }

    PageControl15 = Pages(tab50, {3, 22, 1573, 753});
    BuildLimitPages();
    PageControl15->setCurrentIndex(TabSheet53);
    PageControl13->setCurrentIndex(0);
    PageControl14->setCurrentIndex(0);
    PageControl10->setCurrentIndex(TabSheet50);

    // Design-time texts of the edits are replaced at creation.
    for (int e = 0; e < 10; ++e) Edit[e]->setText(e < 8 ? "" : "0.0");
    installEventFilter(this);
    ApplyState();
}

void ScoreWindow::BuildLimitPages() {
    LimitResults& L = project_.Limit;
    auto edit = [&](int number, QWidget* page, const QRect& place, int fontPixels) {
        auto* e = new QLineEdit(page);
        e->setGeometry(place);
        e->setReadOnly(true);
        e->setFont(DesignFont(fontPixels));
        Edit[number - 1] = e;
    };

    QWidget* tab51 = AddPage(PageControl15, "構面の骨格曲線");
    Label(tab51, "１階", 16, 23);
    Grid(L.SkeletonCurves[ST_1F], tab51, {16, 39, 1131, 217}, {});
    Label(tab51, "2階", 16, 279);
    Grid(L.SkeletonCurves[ST_2F], tab51, {16, 295, 1131, 217}, {});
    Heading(tab51, "要素の骨格曲線", {472, 20, 326, 21});
    Heading(tab51, "構面の骨格曲線", {798, 20, 326, 21});
    Heading(tab51, "要素の骨格曲線", {472, 275, 326, 21});
    Heading(tab51, "構面の骨格曲線", {798, 275, 326, 21});

    QWidget* tab52 = AddPage(PageControl15, "層の荷重変形曲線");
    Label(tab52, "１階", 24, 31);
    Grid(L.LoadDeformationCurves[ST_1F], tab52, {24, 47, 1131, 217}, {});
    Label(tab52, "2階", 24, 279);
    Grid(L.LoadDeformationCurves[ST_2F], tab52, {24, 295, 1131, 217}, {});
    Heading(tab52, "ねじれ補正", {220, 28, 326, 21});
    Heading(tab52, "1階の荷重変形曲線", {546, 28, 326, 21});
    Heading(tab52, "ねじれ補正", {220, 276, 326, 21});
    Heading(tab52, "2階の荷重変形曲線", {546, 276, 326, 21});

    QWidget* tab53 = AddPage(PageControl15, "制震なし応答（平屋・建物）");
    Label(tab53, "X方向", 77, 15);
    Grid(L.OneStoreyResponse[DIR_X], tab53, {77, 36, 550, 449}, {200, 64, 63, 64, 64, 61}, 140);
    Button[0] = Heading(tab53, "評点（X方向）", {77, 491, 132, 22});
    FitToWidth(Label(tab53, "1/30Rad時Qs/Qns=", 217, 493), 357 - 217 - 2);
    edit(1, tab53, {357, 492, 67, 21}, 13);
    edit(2, tab53, {422, 492, 67, 21}, 13);
    Label(tab53, "Y方向", 650, 19);
    Grid(L.OneStoreyResponse[DIR_Y], tab53, {647, 36, 550, 449}, {187, 66, 69, 68, 65, 65}, 140);
    Button[1] = Heading(tab53, "評点（Y方向）", {647, 495, 132, 22});
    FitToWidth(Label(tab53, "1/30Rad時Qs/Qns=", 787, 501), 926 - 787 - 2);
    edit(3, tab53, {926, 496, 67, 21}, 13);
    edit(4, tab53, {991, 496, 67, 21}, 13);

    QWidget* tab54 = AddPage(PageControl15, "制震なし応答（2階建・建物）");
    Label(tab54, "X方向", 22, 19);
    Grid(L.TwoStoreyResponse[DIR_X], tab54, {19, 36, 582, 557}, {190, 74, 73, 75, 73, 70}, 145);
    Grid(L.TwoStoreyChecks[DIR_X], tab54, {19, 621, 582, 64}, {144, 61, 56, 58, 58, 53, 60, 56})->GrowToRows(kLimitPageBottom);
    Label(tab54, "Y方向", 646, 19);
    Grid(L.TwoStoreyResponse[DIR_Y], tab54, {646, 36, 582, 557}, {199, 72, 70, 73, 69, 67}, 145);
    Grid(L.TwoStoreyChecks[DIR_Y], tab54, {646, 621, 582, 64}, {143, 57, 59, 58, 56, 59, 59, 54})->GrowToRows(kLimitPageBottom);

    QWidget* tab55 = AddPage(PageControl15, "制震応答（平屋・制震補強）");
    Label(tab55, "平屋・X方向", 62, 38);
    Grid(L.DampedOneStoreyResponse[DIR_X], tab55, {62, 54, 299, 424}, {184, 88}, 150);
    Label(tab55, "制震装置・X方向", 383, 38);
    Grid(L.DampedOneStoreyDevices[DIR_X], tab55, {381, 54, 253, 145}, {148, 97});
    Button[2] = Heading(tab55, "評点（X方向）", {62, 481, 185, 22});
    edit(5, tab55, {247, 481, 70, 21}, 13);
    edit(6, tab55, {318, 481, 42, 21}, 13);
    Label(tab55, "平屋・Y方向", 672, 38);
    Grid(L.DampedOneStoreyResponse[DIR_Y], tab55, {669, 54, 299, 424}, {192, 79}, 150);
    Label(tab55, "制震装置・Y方向", 999, 38);
    TextGridView* devicesY = Grid(L.DampedOneStoreyDevices[DIR_Y], tab55, {999, 54, 253, 145}, {147, 97});
    devicesY->setRowHeight(2, 25);
    connect(devicesY->Model(), &QAbstractItemModel::modelReset, devicesY,
            [devicesY] { devicesY->setRowHeight(2, 25); });
    Button[3] = Heading(tab55, "評点（Y方向）", {671, 481, 192, 22});
    edit(7, tab55, {863, 481, 65, 21}, 13);
    edit(8, tab55, {929, 481, 42, 21}, 13);

    QWidget* tab56 = AddPage(PageControl15, "制震応答（2階建・制震補強）");
    Label(tab56, "[建物+制震]・X方向", 31, 38);
    Grid(L.DampedTwoStoreyResponse[DIR_X], tab56, {31, 55, 306, 538}, {189, 90}, 145);
    Label(tab56, "建物（制震なし） heq", 367, 39);
    Grid(L.UndampedBuildingDamping[DIR_X], tab56, {367, 55, 237, 330}, {}, 105);
    Label(tab56, "制震装置・X方向", 367, 397);
    Grid(L.DampedTwoStoreyDevices[DIR_X], tab56, {367, 413, 237, 180}, {135, 92});
    Grid(L.DampedTwoStoreyChecks[DIR_X], tab56, {31, 609, 578, 64}, {}, 59)->GrowToRows(kLimitPageBottom);
    Label(tab56, "[建物+制震]・Y方向", 643, 38);
    Grid(L.DampedTwoStoreyResponse[DIR_Y], tab56, {646, 55, 317, 538}, {203, 85}, 145);
    Label(tab56, "各制震装置", 655, 283);
    Label(tab56, "建物（制震なし） heq", 987, 39);
    Grid(L.UndampedBuildingDamping[DIR_Y], tab56, {987, 55, 237, 330}, {}, 105);
    Label(tab56, "制震装置・Y方向", 987, 397);
    Grid(L.DampedTwoStoreyDevices[DIR_Y], tab56, {987, 413, 237, 179}, {144, 84});
    Grid(L.DampedTwoStoreyChecks[DIR_Y], tab56, {646, 609, 578, 64}, {}, 59)->GrowToRows(kLimitPageBottom);
    Label(tab56, "（参考）", 1289, 39);
    Label(tab56, "m1：", 1290, 60, 16);
    edit(9, tab56, {1325, 60, 97, 23}, 15);
    Label(tab56, "m2：", 1290, 84, 16);
    edit(10, tab56, {1325, 84, 97, 23}, 15);
}

// Each plan is laid out for its full size, with its lower part in view.
void ScoreWindow::SizePaintBoxes(int s) {
    for (EccPlan plan : kPlans) {
        QScrollArea* scroll = ScrollBox[s][int(plan)];
        PaintBoxes[s][int(plan)]->resize(EccPlanWidth(plan), kEccPlanHeight);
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

void ScoreWindow::ApplyState() {
    PageControl10->setTabVisible(TabSheet20, state_.SecondStoreyPages);
    for (int r = 0; r < 4; ++r) PageControl15->setTabVisible(TabSheet53 + r, state_.ResponsePages[r]);
    for (int b = 0; b < 4; ++b) Button[b]->setEnabled(state_.ButtonEnabled[b]);
    for (int e = 0; e < 10; ++e) Edit[e]->setEnabled(state_.EditEnabled[e]);
    PageControl13->setTabText(0, QString::fromStdString(state_.Captions[0]));
    PageControl13->setTabText(1, QString::fromStdString(state_.Captions[1]));
    PageControl14->setTabText(0, QString::fromStdString(state_.Captions[2]));
    PageControl14->setTabText(1, QString::fromStdString(state_.Captions[3]));
}

void ScoreWindow::Opened() {
    if (QMdiSubWindow* frame = ChildFrameOf(this); frame && !frame->isMinimized() && !frame->isMaximized())
        MaximiseForm(this);
    for (int s : {0, 1}) SizePaintBoxes(s);
    ApplyScoreWindowShow(state_, project_.StoreyCount, project_.Damping);
    ApplyState();
}

void ScoreWindow::Activated() {
    ApplyScoreWindowActivate(state_, project_.StoreyCount, project_.Damping, project_.Snow);
    ApplyState();
    for (int s : {0, 1}) SizePaintBoxes(s);
}

void ScoreWindow::WheelTurned(int delta) {
    const int d = WheelScrollPixels(delta);
    for (int s : {0, 1}) {
        const int page = (s == 0 ? PageControl11 : PageControl12)->currentIndex();
        if (page < 0) continue;
        QScrollBar* bar = ScrollBox[s][page]->verticalScrollBar();
        bar->setValue(bar->value() - d);
        PaintBoxes[s][page]->update();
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
        QLineEdit* verdict = Edit[2 * b + 1];
        Edit[2 * b]->setText(QString::fromStdString(score.Score));
        verdict->setText(QString::fromStdString(score.Verdict));
        // The verdict shows its judgement in colour.
        QPalette palette = verdict->palette();
        palette.setColor(QPalette::Base, score.Colour == JudgementColour::Lime     ? clLime
                                         : score.Colour == JudgementColour::Yellow ? clYellow
                                                                                   : clWhite);
        verdict->setPalette(palette);
        // The run names the score buttons and enables those it wrote a score for.
        if (!score.Button.Caption.empty()) Button[b]->setText(QString::fromStdString(score.Button.Caption));
        if (score.Button.Enabled) state_.ButtonEnabled[b] = true;
    }
    // The mass edits keep their design text until a two-storey run writes them.
    for (StoreyNo st : {ST_1F, ST_2F})
        if (!L.TwoStoreyMassTexts[st].empty()) Edit[8 + st]->setText(QString::fromStdString(L.TwoStoreyMassTexts[st]));
    ApplyState();
    for (auto& storey : PaintBoxes)
        for (PaintBox* box : storey) box->update();
}

void ScoreWindow::ShowRun() {
    ShowResults();
    ShowForm(this);
    Opened();
    Activated();
}

void ScoreWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Opened();
    auto* frame = ChildFrameOf(this);
    if (watchingMdiArea_ || !frame || !frame->mdiArea()) return;
    watchingMdiArea_ = true;
    connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
        const bool nowActive = active == frame;
        if (nowActive && !activeChild_) Activated();
        if (active) activeChild_ = nowActive;
    });
}

// The wheel scrolls the plans wherever the pointer is in the window.
bool ScoreWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        WheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
