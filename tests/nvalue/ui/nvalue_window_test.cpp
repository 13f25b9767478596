// The N-value window over the results of real N-value runs on the one- and
// two-storey fixtures: what its pages show, the list clicks, the wheel, and
// that nothing it does changes the results. With ZM_RENDER_DIR set, the
// pages are saved there as PNG files to be looked at.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document_commands.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "app/ui/main_window.h"
#include "../../app/scripted_dialogs.h"
#include "app/run_steps.h"
#include "app/input_check_controller.h"
#include "app/ui/input_check_window.h"
#include "nvalue/ui/nvalue_window.h"
#include "plan/editor/ui/plan_window.h"
#include "plan/elements/column_overwrite.h"
#include "platform/canvas.h"
#include "platform/gui/choice_list.h"
#include "platform/gui/text_grid_view.h"
#include "platform/gui/window_arrange.h"
#include "platform/messages.h"
#include "../../platform/ui/highlight_gestures.h"

namespace {

// Every calculation step there is, as the program runs them.
const ProgramSteps& Steps() {
    static const ProgramSteps steps;
    return steps;
}

// The fixture opened and calculated as a user does: input check, no snow,
// "診断用N値".
std::unique_ptr<Project> CalculatedFixture(const std::string& name) {
    auto p = std::make_unique<Project>();
    EXPECT_EQ(OpenProject(*p, std::string(ZM_TEST_DATA_DIR) + "/" + name + ".zm2", ResetGeneralItemsForm), "");
    ResultWindows noWindows;
    InputCheckController check(*p, Steps(), noWindows, [] {});
    // The general items go into the calculation as the input-check command
    // takes the focus from their window.
    EXPECT_TRUE(StoreGeneralItems(*p));
    StartInputCheck(*p);
    check.Open();
    EXPECT_TRUE(check.Choose(Choice::NoSnow));
    EXPECT_TRUE(check.Choose(Choice::NValue));
    check.Calculate();
    EXPECT_TRUE(p->NValueReady);
    return p;
}

void Wheel(QWidget* target, int delta) {
    QWheelEvent event(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void ClickItem(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Whether any pixel in the column x, rows y0..y1 of the image has the colour.
bool ColumnHas(const QImage& image, int x, int y0, int y1, const QColor& colour) {
    for (int y = y0; y <= y1; ++y)
        if (image.pixelColor(x, y) == colour) return true;
    return false;
}

std::vector<std::string> Items(const QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    return items;
}

struct NValueWindowTest : ::testing::TestWithParam<const char*> {
    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project = CalculatedFixture(GetParam());
    NValueWindow form{*project, Steps()};

    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.Activated();
    }
    void ShowPage(int page) {
        form.pages->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    void Save(QWidget* w, const std::string& what) {
        if (const QString dir = qEnvironmentVariable("ZM_RENDER_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            w->grab().save(QString("%1/nchi_%2_%3.png").arg(dir, GetParam(), QString::fromStdString(what)));
        }
    }
};

TEST_P(NValueWindowTest, PagesShowTheStoredResults) {
    ShowPage(NValueWindow::ResultPage);
    const NValueResults& n = project->NValue;
    // The grid as the calculation laid it out.
    const QAbstractItemModel* grid = form.resultGrid->model();
    ASSERT_EQ(grid->rowCount(), n.ResultGrid.RowCount());
    ASSERT_EQ(grid->columnCount(), 14);
    for (int r = 0; r < n.ResultGrid.RowCount(); ++r)
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(grid->index(r, c).data().toString().toStdString(), n.ResultGrid.Cells(c, r)) << c << "," << r;
    EXPECT_EQ(form.resultGrid->columnWidth(6), 121);
    EXPECT_EQ(Items(form.xLineList), n.XFrameLineNames);
    EXPECT_EQ(Items(form.yLineList), n.YFrameLineNames);
    ASSERT_GT(form.xLineList->count(), 0);
    ASSERT_GT(form.yLineList->count(), 0);
    EXPECT_EQ(form.pages->tabText(NValueWindow::ResultPage).toStdString(), "診断用Ｎ値計算（雪なし）");
    // The two-storey fixture's first-storey column at X0-Y0 needs HD-35.
    const std::vector<std::string> warnings =
        project->StoreyCount == kTwoStoreyHouse
            ? std::vector<std::string>{"X0-Y0等で引抜力30kNを超えました。\rしかし計算を続行します。"}
            : std::vector<std::string>{};
    EXPECT_EQ(messages.Texts(), warnings);

    // Nothing selected: no elevation, not even axes.
    EXPECT_FALSE(ColumnHas(form.elevationBox->grab().toImage(), 28, 32, 229, clNavy));
    ClickItem(form.xLineList, 0);
    const QImage x = form.elevationBox->grab().toImage();
    EXPECT_TRUE(ColumnHas(x, 28, 32, 229, clNavy));    // axis X0, dotted
    EXPECT_FALSE(ColumnHas(x, 980, 32, 229, clNavy));  // X frames end at X21 (616)
    Save(&form, "page0_x");
    ClickItem(form.yLineList, form.yLineList->count() - 1);
    EXPECT_TRUE(form.xLineList->selectedItems().isEmpty());
    EXPECT_TRUE(ColumnHas(form.elevationBox->grab().toImage(), 980, 32, 229, clNavy));  // axis Y34
    Save(&form, "page0_y");

    // Each plan page at its start position and scrolled to the bottom.
    const int pages = project->StoreyCount == kTwoStoreyHouse ? 2 : 1;
    QScrollArea* boxes[] = {form.hardwarePlan1FScroll, form.hardwarePlan2FScroll};
    for (int page = 1; page <= pages; ++page) {
        ShowPage(page);
        QScrollBar* bar = boxes[page - 1]->verticalScrollBar();
        EXPECT_EQ(bar->value(), 600);
        Save(&form, "page" + std::to_string(page));
        bar->setValue(bar->maximum());
        Save(&form, "page" + std::to_string(page) + "_bottom");
    }
}

// The elevation shows the line its list highlights: after a gesture that
// would take the highlight off a plain list, the first line of constant y
// stays highlighted and drawn (its axis X0 dotted at x 28).
TEST_P(NValueWindowTest, TheElevationKeepsTheHighlightedLine) {
    ShowPage(NValueWindow::ResultPage);
    for (const HighlightGesture* gesture : kHighlightGestures) {
        SCOPED_TRACE(gesture->name);
        ClickItem(form.xLineList, 0);
        gesture->make(*form.xLineList);
        EXPECT_EQ(form.xLineList->selectedItems(), QList<QListWidgetItem*>{form.xLineList->item(0)});
        EXPECT_TRUE(ColumnHas(form.elevationBox->grab().toImage(), 28, 32, 229, clNavy));
    }
}

// The lines a designer picks in the tests below: the first line of constant y
// and the last of constant x.
enum class Line { None, FirstOfX, LastOfY, Other };

// The line the two lists highlight.
Line Highlighted(const NValueWindow& form) {
    const int x = HighlightedRow(form.xLineList), y = HighlightedRow(form.yLineList);
    if (x < 0 && y < 0) return Line::None;
    if (x == 0 && y < 0) return Line::FirstOfX;
    if (x < 0 && y == form.yLineList->count() - 1) return Line::LastOfY;
    return Line::Other;
}

// The line of the elevation as the screen shows it, once the window has
// painted what it was asked to: the first line of constant y draws the axis X0
// dotted at x 28 and ends at X21 (x 616); the last line of constant x reaches
// the axis Y34 at x 980.
Line ElevationOnScreen(const NValueWindow& form) {
    QCoreApplication::processEvents();
    const QWidget* box = form.elevationBox;
    const QPoint at = box->mapTo(box->window(), QPoint(0, 0));
    const QImage shown =
        box->screen()->grabWindow(box->window()->winId(), at.x(), at.y(), box->width(), box->height()).toImage();
    if (ColumnHas(shown, 980, 32, 229, clNavy)) return Line::LastOfY;
    if (ColumnHas(shown, 28, 32, 229, clNavy)) return Line::FirstOfX;
    return Line::None;
}

// A key on the control with the focus, once the window has painted what the
// last key or click asked for, as it has between a designer's keys.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QCoreApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

struct LinePick {
    const char* name;
    std::function<void(NValueWindow& form)> gestures;
    Line highlighted;  // and drawn
};

// The elevation shows the line a list highlights, whatever moved the
// highlight, and nothing else. A list the focus comes to by Tab makes its
// first line current without highlighting it: that takes no line of the
// other list off, and Space then highlights and draws it.
const LinePick kLinePicks[] = {
    {"Tab from the tab bar into the lines of x",
     [](NValueWindow&) { Press(Qt::Key_Tab); }, Line::None},
    {"Tab from the tab bar into the lines of x, then Space",
     [](NValueWindow&) { Press(Qt::Key_Tab), Press(Qt::Key_Space); }, Line::FirstOfX},
    {"a click on the last line of y, then Shift+Tab into the lines of x",
     [](NValueWindow& form) {
         ClickItem(form.yLineList, form.yLineList->count() - 1);
         Press(Qt::Key_Tab, Qt::ShiftModifier);
     },
     Line::LastOfY},
    {"a click on the last line of y, Shift+Tab into the lines of x, then Space",
     [](NValueWindow& form) {
         ClickItem(form.yLineList, form.yLineList->count() - 1);
         Press(Qt::Key_Tab, Qt::ShiftModifier), Press(Qt::Key_Space);
     },
     Line::FirstOfX},
    {"a click on the first line of x, then Tab into the lines of y",
     [](NValueWindow& form) {
         ClickItem(form.xLineList, 0);
         Press(Qt::Key_Tab);
     },
     Line::FirstOfX},
    {"a click on the first line of x, Tab into the lines of y, then End",
     [](NValueWindow& form) {
         ClickItem(form.xLineList, 0);
         Press(Qt::Key_Tab), Press(Qt::Key_End);
     },
     Line::LastOfY},
};

TEST_P(NValueWindowTest, TheElevationShowsTheHighlightedLineOnly) {
    ShowPage(NValueWindow::ResultPage);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    for (const LinePick& pick : kLinePicks) {
        SCOPED_TRACE(pick.name);
        form.Activated();  // the lists filled anew: nothing highlighted
        form.pages->tabBar()->setFocus();
        ASSERT_EQ(ElevationOnScreen(form), Line::None);
        pick.gestures(form);
        EXPECT_EQ(Highlighted(form), pick.highlighted);
        EXPECT_EQ(ElevationOnScreen(form), pick.highlighted);
    }
}

TEST_P(NValueWindowTest, PageChangesAndFocusMovesLeaveTheResultsAsTheyAre) {
    const auto before = std::make_unique<NValueResults>(project->NValue);
    ShowPage(NValueWindow::ResultPage);
    const int rows = form.resultGrid->model()->rowCount();
    form.xLineList->setFocus();
    ClickItem(form.xLineList, 0);
    form.resultGrid->setFocus();
    form.pages->setFocus();
    for (int page : {1, 2, 0, 2, 1, 0}) ShowPage(page);
    form.Activated();
    // The cell the grid's focus selected is the view's; everything else of
    // the results is as the run left it.
    before->ResultGrid.Select(project->NValue.ResultGrid.Col(), project->NValue.ResultGrid.Row());
    EXPECT_TRUE(project->NValue == *before);
    // The page shows the same results again; the lists lost their selection.
    EXPECT_EQ(form.resultGrid->model()->rowCount(), rows);
    EXPECT_EQ(Items(form.xLineList), before->XFrameLineNames);
    EXPECT_TRUE(form.xLineList->selectedItems().isEmpty());
}

TEST_P(NValueWindowTest, WheelScrollsTheHardwarePlanOfThePageShown) {
    ShowPage(NValueWindow::HardwarePlan1FPage);
    QScrollBar* bar = form.hardwarePlan1FScroll->verticalScrollBar();
    ASSERT_EQ(bar->value(), 600);
    Wheel(form.hardwarePlan1FBox, -120);
    EXPECT_EQ(bar->value(), 630);
    Wheel(form.hardwarePlan1FBox, 3);  // 3 / 4 truncates to 0
    EXPECT_EQ(bar->value(), 630);
    Wheel(form.hardwarePlan1FBox, 120);
    EXPECT_EQ(bar->value(), 600);
    Wheel(form.hardwarePlan1FBox, -120);
    // The upper row of X labels follows: 180 above the new position.
    CanvasRecording recording;
    {
        Canvas canvas(recording);
        form.PaintHardwarePlan1F(canvas);
    }
    bool found = false;
    for (const CanvasCall& call : recording.Calls)
        if (call.Op == "TextOut" && call.Text == "X0" && call.Args == std::vector<int>{64, 450}) found = true;
    EXPECT_TRUE(found);

    // On the first page the wheel moves no plan.
    ShowPage(NValueWindow::ResultPage);
    const int second = form.hardwarePlan2FScroll->verticalScrollBar()->value();
    Wheel(&form, -120);
    EXPECT_EQ(bar->value(), 630);
    EXPECT_EQ(form.hardwarePlan2FScroll->verticalScrollBar()->value(), second);
}

INSTANTIATE_TEST_SUITE_P(NValue, NValueWindowTest, ::testing::Values("nvalue_one_storey", "nvalue_two_storey"));

// In the main frame: each activation warns while an offending entry exists.
TEST(NValueWindowActivation, WarnsOnEveryActivation) {
    auto project = std::make_unique<Project>();
    project->StoreyCount = 2;
    project->Snow = SnowCase::Snow;
    project->NValue.HardwareClass[SD_2F_Y][1] = {180, 1116, 12};
    ScopedRecordingMessages messages;
    QMdiArea area;
    auto* form = new NValueWindow(*project, Steps());
    QMdiSubWindow* nchi = area.addSubWindow(form);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    area.resize(1400, 900);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    nchi->show();
    other->show();
    area.setActiveSubWindow(other);
    const auto shownBefore = messages.shown.size();
    area.setActiveSubWindow(nchi);
    area.setActiveSubWindow(other);
    area.setActiveSubWindow(nchi);
    const std::string text = "2階Y方向のX3-Y4等で引抜力30kNを超えました。\rしかし計算を続行します。";
    ASSERT_EQ(messages.shown.size(), shownBefore + 2);
    EXPECT_EQ(messages.shown.back().kind, "ShowMessage");
    EXPECT_EQ(messages.shown.back().text, text);
    EXPECT_EQ(form->pages->tabText(NValueWindow::ResultPage).toStdString(), "診断用Ｎ値計算（積雪時）");
}

// A new run while the window is the active child (the input-check window in
// front): when the main window comes back, the window shows the new results
// and warns once; coming back again with the same results shows nothing.
TEST(NValueWindowActivation, ANewRunCountsAsAnActivationWhenTheFrameComesBack) {
    auto project = std::make_unique<Project>();
    project->StoreyCount = 1;
    ScopedRecordingMessages messages;
    QMdiArea area;
    auto* form = new NValueWindow(*project, Steps());
    QMdiSubWindow* nchi = area.addSubWindow(form);
    area.resize(1400, 900);
    area.show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    nchi->show();
    area.setActiveSubWindow(nchi);
    ASSERT_TRUE(messages.shown.empty());

    QWidget inputCheck;
    auto away = [&] {
        inputCheck.show();
        inputCheck.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&inputCheck));
    };
    auto back = [&] {
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    };
    away();
    project->NValue.HardwareClass[SD_1F_X][1] = {180, 1116, 12};
    project->NValue.XFrameLineNames = {"Y4.00通"};
    area.setActiveSubWindow(nchi);  // as the driver shows the window
    back();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"X3-Y4等で引抜力30kNを超えました。\rしかし計算を続行します。"});
    EXPECT_EQ(Items(form->xLineList), project->NValue.XFrameLineNames);
    away();
    back();
    EXPECT_EQ(messages.shown.size(), 1u);
}

// The two-storey fixture opened through the menu, the input check, no snow
// and "診断用N値", " 計算開始".
void RunNValueFromTheMenu(MainWindow& main, ScriptedDialogs& dialogs) {
    main.CreateForms();
    main.show();
    dialogs.answers = {std::string(ZM_TEST_DATA_DIR) + "/nvalue_two_storey.zm2"};
    main.openAction->trigger();
    main.inputCheckAction->trigger();
    InputCheckWindow& check = *main.inputCheckWindow;
    ASSERT_TRUE(check.isVisible());
    check.snowNone->click();
    check.nValueChoice->click();
    check.startButton->click();
}

// The whole road: the project opened through the menu, the input check, no
// snow and "診断用N値", " 計算開始": the window comes up with the run's lines
// and grid and the warning for the first-storey column at X0-Y0.
TEST(NValueWindowEndToEnd, TheRunShowsItsResultsAndWarns) {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    auto project = std::make_unique<Project>();
    ProgramSteps steps;
    MainWindow main(*project, steps);
    RunNValueFromTheMenu(main, dialogs);

    NValueWindow& nchi = *main.nValueWindow;
    EXPECT_TRUE(nchi.isVisible());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"X0-Y0等で引抜力30kNを超えました。\rしかし計算を続行します。"});
    EXPECT_EQ(Items(nchi.xLineList), (std::vector<std::string>{"Y0.00通", "Y4.00通"}));
    EXPECT_EQ(Items(nchi.yLineList), (std::vector<std::string>{"X0.00通", "X2.00通", "X4.00通"}));
    EXPECT_EQ(nchi.resultGrid->CellText(0, 1).toStdString(), "Y4.00");
    EXPECT_EQ(nchi.pages->tabText(NValueWindow::ResultPage).toStdString(), "診断用Ｎ値計算（雪なし）");
    EXPECT_TRUE(nchi.pages->isTabVisible(NValueWindow::HardwarePlan1FPage));
    EXPECT_TRUE(nchi.pages->isTabVisible(NValueWindow::HardwarePlan2FPage));
}

// ---- The N values of the plan as it stands ------------------------------------

// What a paint of the first storey's hardware plan writes, by where it stands.
std::map<std::pair<int, int>, std::string> TextsOfHardwarePlan1F(NValueWindow& form) {
    CanvasRecording recording;
    {
        Canvas canvas(recording);
        form.PaintHardwarePlan1F(canvas);
    }
    std::map<std::pair<int, int>, std::string> texts;
    for (const CanvasCall& call : recording.Calls)
        if (call.Op == "TextOut") texts[{call.Args[0], call.Args[1]}] = call.Text;
    return texts;
}

std::string TextAt(const std::map<std::pair<int, int>, std::string>& texts, int x, int y) {
    const auto it = texts.find({x, y});
    return it == texts.end() ? "" : it->second;
}

// The results but for the record of what they were computed from.
bool SameValues(const NValueResults& a, const NValueResults& b) {
    auto copy = std::make_unique<NValueResults>(a);
    copy->ComputedFrom = b.ComputedFrom;
    return *copy == b;
}

// In the main frame after the run from the menu: the plan changed in the
// plan window and the N-value window brought back.
struct NValueWindowAfterAPlanChange : ::testing::Test {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project = std::make_unique<Project>();
    MainWindow main{*project, Steps()};
    std::unique_ptr<NValueResults> first;

    void SetUp() override {
        RunNValueFromTheMenu(main, dialogs);
        ASSERT_TRUE(main.nValueWindow->isVisible());
        ASSERT_TRUE(project->NValueReady);
        first = std::make_unique<NValueResults>(project->NValue);
        messages.shown.clear();
    }

    PlanWindow& Plan() { return *main.planWindow; }
    // The plan window's first sheet with the column tool and a joint type
    // (1 "釘打", 2 "VP", 3 "告示").
    void ArmColumnTool(int jointType) {
        main.planInputAction->trigger();
        QListWidget* sheets = Plan().sheetList;
        QTest::mouseClick(sheets->viewport(), Qt::LeftButton, {}, sheets->visualItemRect(sheets->item(0)).center());
        QTest::mouseClick(Plan().ToolButton(PlanTool::Column), Qt::LeftButton);
        QListWidget* joints = Plan().ToolList(1);
        QTest::mouseClick(joints->viewport(), Qt::LeftButton, {},
                          joints->visualItemRect(joints->item(jointType - 1)).center());
    }
    void ClickPlan(Qt::MouseButton button, QPoint at) { QTest::mouseClick(Plan().planCanvas, button, {}, at); }
    // The N-value window brought to the front on the page it shows (the
    // second-storey hardware plan, where the run left it), then its first page.
    void BringBackAndShowFirstPage() {
        ShowForm(main.nValueWindow);
        main.nValueWindow->pages->setCurrentIndex(NValueWindow::ResultPage);
        QCoreApplication::processEvents();
    }
    std::string Cell(int col, int row) { return main.nValueWindow->resultGrid->CellText(col, row).toStdString(); }
};

// The first-storey column at X0-Y4 (x 72, y 1116) turns from "VP" to "告示":
// both walls it ends (the X wall to X2, the Y wall from Y0) count their whole
// 5.08 kN/m instead of 5.08 x 0.90 = 4.57. To = ((Pw1 + correction) x B1 +
// Pw2 x B2 - 1.96 x L) x 2.7, with Pw2 and B2 of the upper column where one
// stands:
//   Y4 line, X0: (5.08 x 0.8 + 1.27 x 0.8 - 1.96 x 1.0) x 2.7 = 8.424 -> 8.42,
//                7.41 < 8.42 <= 8.47: "羽子ｽｸﾘｭ", class 5, plan label "羽ｽｸ"
//   Y4 line, X2: Pw1 5.08 - 1.07 = 4.01; (4.01 x 0.5 - 1.96 x 0.6) x 2.7 = 2.2383 -> 2.24, "CPL"
//   X0 line, Y0 and Y4: (5.08 x 0.8 + 5.08 x 0.8 - 1.96 x 1.0) x 2.7 = 16.6536 -> 16.65,
//                14.82 < 16.65 <= 19.58: "HDB-20", class 8, plan label "20"
// The grid holds 2F X in rows 1-4, 1F X in rows 6-10, 2F Y in rows 12-15 and
// 1F Y in rows 17-20.
TEST_F(NValueWindowAfterAPlanChange, AJointTypeChangeReachesTheGridAndTheHardwarePlanAndGoesBack) {
    struct Expected {
        int row, col;
        const char *before, *after;
    };
    const std::vector<Expected> cells = {
        {6, 0, "Y4.00", "Y4.00"}, {6, 2, "X0.00", "X0.00"}, {6, 3, "4.57", "5.08"},
        {6, 12, "7.32", "8.42"},  {6, 13, "", "羽子ｽｸﾘｭ"},
        {7, 3, "3.5", "4.01"},    {7, 12, "1.55", "2.24"},   {7, 13, "CPL", "CPL"},
        {17, 3, "4.57", "5.08"},  {17, 12, "15.55", "16.65"}, {17, 13, "HDB-20", "HDB-20"},
        {18, 0, "X0.00", "X0.00"}, {18, 2, "Y4.00", "Y4.00"}, {18, 3, "4.57", "5.08"},
        {18, 12, "15.55", "16.65"}, {18, 13, "", "HDB-20"},
    };
    NValueWindow& nchi = *main.nValueWindow;
    auto expectCells = [&](bool changed) {
        for (const Expected& e : cells)
            EXPECT_EQ(Cell(e.col, e.row), changed ? e.after : e.before) << e.col << "," << e.row;
    };
    // X entries are labelled 17 left of and 16 above the column, Y entries
    // 3 right of and 3 below it.
    auto expectLabels = [&](const char* x, const char* y) {
        const auto texts = TextsOfHardwarePlan1F(nchi);
        EXPECT_EQ(TextAt(texts, 72 - 17, 1116 - 16), x);
        EXPECT_EQ(TextAt(texts, 72 + 3, 1116 + 3), y);
    };
    nchi.pages->setCurrentIndex(NValueWindow::ResultPage);
    expectCells(false);
    expectLabels("", "");

    ArmColumnTool(3);
    ClickPlan(Qt::LeftButton, {72, 1116});
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{kColumnOverwriteMessage});
    BringBackAndShowFirstPage();
    expectCells(true);
    EXPECT_EQ(project->NValue.HardwareClass[SD_1F_X][1], (HardwareClassEntry{72, 1116, 5}));
    EXPECT_EQ(project->NValue.HardwareClass[SD_1F_Y][2], (HardwareClassEntry{72, 1116, 8}));
    nchi.pages->setCurrentIndex(NValueWindow::HardwarePlan1FPage);
    expectLabels("羽ｽｸ", "20");
    // The first storey's column at X0-Y0 still needs HD-35: each activation
    // warns, and nothing else was said.
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{kColumnOverwriteMessage,
                                                         "X0-Y0等で引抜力30kNを超えました。\rしかし計算を続行します。"}));

    ArmColumnTool(2);
    ClickPlan(Qt::LeftButton, {72, 1116});
    BringBackAndShowFirstPage();
    expectCells(false);
    nchi.pages->setCurrentIndex(NValueWindow::HardwarePlan1FPage);
    expectLabels("", "");
    EXPECT_TRUE(SameValues(project->NValue, *first));
}

// The column at X2-Y4 (x 144, y 1116) ends the X wall from X0 and starts the
// window to X4; without it the input check refuses both.
TEST_F(NValueWindowAfterAPlanChange, AColumnThePlanNeedsDeletedEmptiesEveryPageAndSaysWhyOnce) {
    const int columns = project->ColumnLists[ST_1F].Count;
    ArmColumnTool(3);
    ClickPlan(Qt::RightButton, {144, 1116});
    ASSERT_EQ(project->ColumnLists[ST_1F].Count, columns - 1);
    messages.shown.clear();
    BringBackAndShowFirstPage();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"入力に不備があるため診断用Ｎ値を計算できません！\n"
                                                         "1階　Y4.0通 X0.0を始点とするX方向壁・窓と柱が不一致です！\n"
                                                         "1階　Y4.0通 X2.0を始点とするX方向壁・窓と柱が不一致です！"});
    NValueWindow& nchi = *main.nValueWindow;
    const QAbstractItemModel* grid = nchi.resultGrid->model();
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c) EXPECT_EQ(Cell(c, r), "") << c << "," << r;
    EXPECT_EQ(nchi.xLineList->count(), 0);
    EXPECT_EQ(nchi.yLineList->count(), 0);
    EXPECT_TRUE(SameValues(project->NValue, *std::make_unique<NValueResults>()));
    nchi.pages->setCurrentIndex(NValueWindow::HardwarePlan1FPage);
    for (const auto& [at, text] : TextsOfHardwarePlan1F(nchi))
        for (const char* label : {"釘", "PL", "VP", "羽", "羽ｽｸ", "10", "15", "20", "25", "30", "35"})
            EXPECT_FALSE(text == label && at.first < 900) << text << " at " << at.first << "," << at.second;
    // Nothing changed since: no page says it again.
    for (int page : {2, 0, 1, 0}) nchi.pages->setCurrentIndex(page);
    ShowForm(main.planWindow);
    ShowForm(main.nValueWindow);
    EXPECT_EQ(messages.shown.size(), 1u);

    // The column back: the values return.
    ArmColumnTool(3);
    ClickPlan(Qt::LeftButton, {144, 1116});
    BringBackAndShowFirstPage();
    EXPECT_TRUE(SameValues(project->NValue, *first));
    EXPECT_EQ(nchi.xLineList->count(), 2);
}

// Once the values are those of the plan as it stands, showing the page and
// activating the window again change no result byte.
TEST_F(NValueWindowAfterAPlanChange, ShowingThePageAgainChangesNoResult) {
    ArmColumnTool(3);
    ClickPlan(Qt::LeftButton, {72, 1116});
    BringBackAndShowFirstPage();
    ASSERT_FALSE(SameValues(project->NValue, *first));
    const auto nchi = std::make_unique<NValueResults>(project->NValue);
    const auto fes = std::make_unique<ScoreResults>(project->Score);
    const auto limit = std::make_unique<LimitResults>(project->Limit);
    std::vector<std::unique_ptr<WallRowTable>> rows;
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y})
        rows.push_back(std::make_unique<WallRowTable>(WallRowsOf(*project, sd)));
    for (int page : {1, 0, 2, 0}) main.nValueWindow->pages->setCurrentIndex(page);
    ShowForm(main.planWindow);
    BringBackAndShowFirstPage();
    EXPECT_TRUE(project->NValue == *nchi);
    EXPECT_TRUE(project->Score == *fes);
    EXPECT_TRUE(project->Limit == *limit);
    int i = 0;
    for (StoreyDir sd : {SD_1F_X, SD_1F_Y, SD_2F_X, SD_2F_Y}) EXPECT_TRUE(WallRowsOf(*project, sd) == *rows[i++]);
}

}  // namespace
