// The N-value window over the results of real N-value runs on the one- and
// two-storey fixtures: what its pages show, the list clicks, the wheel, and
// that nothing it does changes the results. With ZM_RENDER_DIR set, the
// pages are saved there as PNG files to be looked at.
#include <QAbstractItemModel>
#include <QDir>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/document_commands.h"
#include "app/general_items_model.h"
#include "app/project_data.h"
#include "app/ui/main_window.h"
#include "../../app/scripted_dialogs.h"
#include "inputcheck/all_steps.h"
#include "inputcheck/calculation_steps.h"
#include "inputcheck/input_check_controller.h"
#include "inputcheck/ui/form_nyuu_che.h"
#include "nvalue/ui/form_nchi.h"
#include "platform/canvas.h"
#include "platform/gui/text_grid_view.h"
#include "platform/messages.h"

namespace {

// The fixture opened and calculated as a user does: input check, no snow,
// "診断用N値".
std::unique_ptr<Project> CalculatedFixture(const std::string& name) {
    auto p = std::make_unique<Project>();
    EXPECT_EQ(OpenProject(*p, std::string(ZM_TEST_DATA_DIR) + "/" + name + ".zm2", ResetGeneralItemsForm), "");
    StepRegistry steps;
    RegisterAllSteps(steps);
    steps.SkipUnbound([](const StepId&) {});
    ResultWindows noWindows;
    InputCheckController check(*p, steps, noWindows, [] {});
    // The general items go into the calculation as the input-check command
    // takes the focus from their window.
    EXPECT_TRUE(StoreGeneralItems(*p));
    StartInputCheck(*p);
    check.Open();
    EXPECT_TRUE(check.Choose(Choice::NoSnow));
    EXPECT_TRUE(check.Choose(Choice::NValue));
    check.Calculate();
    EXPECT_EQ(p->NValueReady, 1);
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

struct NValueWindow : ::testing::TestWithParam<const char*> {
    ScopedRecordingMessages messages;
    std::unique_ptr<Project> project = CalculatedFixture(GetParam());
    TForm_Nchi form{*project};

    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.FormActivate();
    }
    void ShowPage(int page) {
        form.PageControl1->setCurrentIndex(page);
        QCoreApplication::processEvents();
    }
    void Save(QWidget* w, const std::string& what) {
        if (const QString dir = qEnvironmentVariable("ZM_RENDER_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            w->grab().save(QString("%1/nchi_%2_%3.png").arg(dir, GetParam(), QString::fromStdString(what)));
        }
    }
};

TEST_P(NValueWindow, PagesShowTheStoredResults) {
    ShowPage(0);
    const NValueResults& n = project->Nchi;
    // The grid as the calculation laid it out.
    const QAbstractItemModel* grid = form.StringGrid1->model();
    ASSERT_EQ(grid->rowCount(), n.StringGrid1.RowCount());
    ASSERT_EQ(grid->columnCount(), 14);
    for (int r = 0; r < n.StringGrid1.RowCount(); ++r)
        for (int c = 0; c < 14; ++c)
            EXPECT_EQ(grid->index(r, c).data().toString().toStdString(), n.StringGrid1.Cells(c, r)) << c << "," << r;
    EXPECT_EQ(form.StringGrid1->columnWidth(6), 121);
    EXPECT_EQ(Items(form.ListBox1), n.ListBox1);
    EXPECT_EQ(Items(form.ListBox2), n.ListBox2);
    ASSERT_GT(form.ListBox1->count(), 0);
    ASSERT_GT(form.ListBox2->count(), 0);
    EXPECT_EQ(form.PageControl1->tabText(0).toStdString(), "診断用Ｎ値計算（雪なし）");
    // The two-storey fixture's first-storey column at X0-Y0 needs HD-35.
    const std::vector<std::string> warnings =
        project->StoreyCount == 2
            ? std::vector<std::string>{"X0-Y0等で引抜力30kNを超えました。\rしかし計算を続行します。"}
            : std::vector<std::string>{};
    EXPECT_EQ(messages.Texts(), warnings);

    // Nothing selected: no elevation, not even axes.
    EXPECT_FALSE(ColumnHas(form.PaintBox0->grab().toImage(), 28, 32, 229, clNavy));
    ClickItem(form.ListBox1, 0);
    const QImage x = form.PaintBox0->grab().toImage();
    EXPECT_TRUE(ColumnHas(x, 28, 32, 229, clNavy));    // axis X0, dotted
    EXPECT_FALSE(ColumnHas(x, 980, 32, 229, clNavy));  // X frames end at X21 (616)
    Save(&form, "page0_x");
    ClickItem(form.ListBox2, form.ListBox2->count() - 1);
    EXPECT_TRUE(form.ListBox1->selectedItems().isEmpty());
    EXPECT_TRUE(ColumnHas(form.PaintBox0->grab().toImage(), 980, 32, 229, clNavy));  // axis Y34
    Save(&form, "page0_y");

    // Each plan page at its start position and scrolled to the bottom.
    const int pages = project->StoreyCount == 2 ? 2 : 1;
    QScrollArea* boxes[] = {form.ScrollBox1, form.ScrollBox2};
    for (int page = 1; page <= pages; ++page) {
        ShowPage(page);
        QScrollBar* bar = boxes[page - 1]->verticalScrollBar();
        EXPECT_EQ(bar->value(), 600);
        Save(&form, "page" + std::to_string(page));
        bar->setValue(bar->maximum());
        Save(&form, "page" + std::to_string(page) + "_bottom");
    }
}

TEST_P(NValueWindow, PageChangesAndFocusMovesLeaveTheResultsAsTheyAre) {
    const auto before = std::make_unique<NValueResults>(project->Nchi);
    ShowPage(0);
    const int rows = form.StringGrid1->model()->rowCount();
    form.ListBox1->setFocus();
    ClickItem(form.ListBox1, 0);
    form.StringGrid1->setFocus();
    form.PageControl1->setFocus();
    for (int page : {1, 2, 0, 2, 1, 0}) ShowPage(page);
    form.FormActivate();
    // The cell the grid's focus selected is the view's; everything else of
    // the results is as the run left it.
    before->StringGrid1.Select(project->Nchi.StringGrid1.Col(), project->Nchi.StringGrid1.Row());
    EXPECT_TRUE(project->Nchi == *before);
    // The page shows the same results again; the lists lost their selection.
    EXPECT_EQ(form.StringGrid1->model()->rowCount(), rows);
    EXPECT_EQ(Items(form.ListBox1), before->ListBox1);
    EXPECT_TRUE(form.ListBox1->selectedItems().isEmpty());
}

TEST_P(NValueWindow, WheelScrollsTheHardwarePlanOfThePageShown) {
    ShowPage(1);
    QScrollBar* bar = form.ScrollBox1->verticalScrollBar();
    ASSERT_EQ(bar->value(), 600);
    Wheel(form.PaintBox1, -120);
    EXPECT_EQ(bar->value(), 630);
    Wheel(form.PaintBox1, 3);  // 3 / 4 truncates to 0
    EXPECT_EQ(bar->value(), 630);
    Wheel(form.PaintBox1, 120);
    EXPECT_EQ(bar->value(), 600);
    Wheel(form.PaintBox1, -120);
    // The upper row of X labels follows: 180 above the new position.
    CanvasRecording recording;
    {
        Canvas canvas(recording);
        form.PaintBox1Paint(canvas);
    }
    bool found = false;
    for (const CanvasCall& call : recording.Calls)
        if (call.Op == "TextOut" && call.Text == "X0" && call.Args == std::vector<int>{64, 450}) found = true;
    EXPECT_TRUE(found);

    // On the first page the wheel moves no plan.
    ShowPage(0);
    const int second = form.ScrollBox2->verticalScrollBar()->value();
    Wheel(&form, -120);
    EXPECT_EQ(bar->value(), 630);
    EXPECT_EQ(form.ScrollBox2->verticalScrollBar()->value(), second);
}

INSTANTIATE_TEST_SUITE_P(NValue, NValueWindow, ::testing::Values("nvalue_one_storey", "nvalue_two_storey"));

// In the main frame: each activation warns while an offending entry exists.
TEST(NValueWindowActivation, WarnsOnEveryActivation) {
    auto project = std::make_unique<Project>();
    project->StoreyCount = 2;
    project->SnowMode = 1;
    project->Nchi.HardwareClass[SD_2F_Y][1] = {180, 1116, 12};
    ScopedRecordingMessages messages;
    QMdiArea area;
    auto* form = new TForm_Nchi(*project);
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
    EXPECT_EQ(form->PageControl1->tabText(0).toStdString(), "診断用Ｎ値計算（積雪時）");
}

// A new run while the window is the active child (the input-check window in
// front): when the main window comes back, the window shows the new results
// and warns once; coming back again with the same results shows nothing.
TEST(NValueWindowActivation, ANewRunCountsAsAnActivationWhenTheFrameComesBack) {
    auto project = std::make_unique<Project>();
    project->StoreyCount = 1;
    ScopedRecordingMessages messages;
    QMdiArea area;
    auto* form = new TForm_Nchi(*project);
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
    project->Nchi.HardwareClass[SD_1F_X][1] = {180, 1116, 12};
    project->Nchi.ListBox1 = {"Y4.00通"};
    area.setActiveSubWindow(nchi);  // as the driver shows the window
    back();
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"X3-Y4等で引抜力30kNを超えました。\rしかし計算を続行します。"});
    EXPECT_EQ(Items(form->ListBox1), project->Nchi.ListBox1);
    away();
    back();
    EXPECT_EQ(messages.shown.size(), 1u);
}

// The whole road: the project opened through the menu, the input check, no
// snow and "診断用N値", " 計算開始": the window comes up with the run's lines
// and grid and the warning for the first-storey column at X0-Y0.
TEST(NValueWindowEndToEnd, TheRunShowsItsResultsAndWarns) {
    ScriptedDialogs dialogs;
    ScopedRecordingMessages messages;
    auto project = std::make_unique<Project>();
    StepRegistry steps;
    RegisterAllSteps(steps);
    steps.SkipUnbound([](const StepId&) {});
    TMain_Form main(*project, steps);
    main.CreateForms();
    main.show();
    dialogs.answers = {std::string(ZM_TEST_DATA_DIR) + "/nvalue_two_storey.zm2"};
    main.V20->trigger();
    main.N5->trigger();
    TForm_nyuu_che& check = *main.Form_nyuu_che;
    ASSERT_TRUE(check.isVisible());
    check.RadioButton1->click();
    check.RadioButton5->click();
    check.Button1->click();

    TForm_Nchi& nchi = *main.Form_Nchi;
    EXPECT_TRUE(nchi.isVisible());
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"X0-Y0等で引抜力30kNを超えました。\rしかし計算を続行します。"});
    EXPECT_EQ(Items(nchi.ListBox1), (std::vector<std::string>{"Y0.00通", "Y4.00通"}));
    EXPECT_EQ(Items(nchi.ListBox2), (std::vector<std::string>{"X0.00通", "X2.00通", "X4.00通"}));
    EXPECT_EQ(nchi.StringGrid1->CellText(0, 1).toStdString(), "Y4.00");
    EXPECT_EQ(nchi.PageControl1->tabText(0).toStdString(), "診断用Ｎ値計算（雪なし）");
    EXPECT_TRUE(nchi.PageControl1->isTabVisible(1));
    EXPECT_TRUE(nchi.PageControl1->isTabVisible(2));
}

}  // namespace
