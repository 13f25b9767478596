// The main road as a user takes it: open a project, run the input check,
// pick the choices, press " 計算開始", with every step of the calculation
// and the windows shown; then what the result and plan windows offer.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>
#include <QLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/fake_print_server.h"
#include "main_window_fixture.h"
#include "model/project_data.h"
#include "generalitems/ui/general_items_window.h"
#include "app/ui/main_window.h"
#include "app/run_steps.h"
#include "app/ui/input_check_window.h"
#include "plan/editor/ui/plan_window.h"
#include "print/ui/print_window.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/gui/window_arrange.h"
#include "platform/messages.h"
#include "score/ui/score_window.h"

namespace {

void Screenshot(QWidget* w, const char* name) {
    if (const char* dir = std::getenv("ZM_SCREENSHOT_DIR"))
        w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

struct MainWindowRunsTest : MainWindowFixture {
    // The response pages the score window shows now.
    std::vector<std::string> ResponsePages() const {
        std::vector<std::string> shown;
        QTabWidget* pages = main->scoreWindow->limitPages;
        for (int page = ScoreWindow::OneStoreyResponsePage; page <= ScoreWindow::DampedTwoStoreyResponsePage; ++page)
            if (pages->isTabVisible(page)) shown.push_back(pages->tabText(page).toStdString());
        return shown;
    }

    std::vector<std::string> RequiredStrengthAndScoreTabs() const {
        const ScoreWindow& fes = *main->scoreWindow;
        return {fes.requiredStrengthPages->tabText(0).toStdString(), fes.requiredStrengthPages->tabText(1).toStdString(),
                fes.scorePages->tabText(0).toStdString(), fes.scorePages->tabText(1).toStdString()};
    }
};

TEST_F(MainWindowRunsTest, ASnowRunNamesItsPagesForTheSnowCase) {
    Open("score_two_storey.zm2");
    Calculate(main->inputCheckAction, SnowScoreUndamped);
    EXPECT_EQ(main->scoreWindow->windowTitle().toStdString(), "評点算定（積雪時・制震なし）");
    const std::vector<std::string> snow = {"必要耐力・床均し荷重（積雪時）", "必要耐力・令88法（積雪時）",
                                           "剛性率・床倍率（積雪時）", "保有耐力評点（積雪時）"};
    EXPECT_EQ(RequiredStrengthAndScoreTabs(), snow);
    main->scoreWindow->topPages->setCurrentIndex(ScoreWindow::RequiredStrengthPage);
    Screenshot(main.get(), "snow_run");

    // Away to the plan window and back: the captions stay.
    main->planInputAction->trigger();
    ShowForm(main->scoreWindow);
    EXPECT_EQ(RequiredStrengthAndScoreTabs(), snow);

    // The same house without snow.
    Calculate(main->inputCheckAction, NoSnowScoreUndamped);
    EXPECT_EQ(RequiredStrengthAndScoreTabs(),
              (std::vector<std::string>{"必要耐力・床均し荷重（雪なし）", "必要耐力・令88法（雪なし）",
                                        "剛性率・床倍率（雪なし）", "保有耐力評点（雪なし）"}));
}

// The device response follows the run that wrote it: after a run with
// devices exactly the damped page of the storey count, after one without
// devices exactly the undamped page.
TEST_F(MainWindowRunsTest, ARunShowsExactlyTheResponsePageOfItsKind) {
    const struct {
        const char* fixture;
        const char* undamped;
        const char* damped;
    } cases[] = {
        {"damping_two_storey.zm2", "制震なし応答（2階建・建物）", "制震応答（2階建・制震補強）"},
        {"damping_one_storey.zm2", "制震なし応答（平屋・建物）", "制震応答（平屋・制震補強）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Open(c.fixture);
        Calculate(main->inputCheckAction, NoSnowScoreUndamped);
        EXPECT_EQ(ResponsePages(), std::vector<std::string>{c.undamped});
        Calculate(main->dampingAction, NoSnowScoreDamped);
        EXPECT_EQ(main->scoreWindow->windowTitle().toStdString(), "評点算定（雪なし・制震あり）");
        EXPECT_EQ(ResponsePages(), std::vector<std::string>{c.damped});
        main->scoreWindow->limitPages->setCurrentIndex(std::string(c.damped).find("2階建") != std::string::npos
                                                           ? ScoreWindow::DampedTwoStoreyResponsePage
                                                           : ScoreWindow::DampedOneStoreyResponsePage);
        Screenshot(main.get(), std::string(c.fixture).find("two") != std::string::npos ? "damped_two_storey"
                                                                                       : "damped_one_storey");
        Calculate(main->inputCheckAction, NoSnowScoreUndamped);
        EXPECT_EQ(ResponsePages(), std::vector<std::string>{c.undamped});
    }
}

// 階数 with its 現況 tick, as the user picks them in the general items.
void PickStoreys(GeneralItemsWindow& ippan, int index) {
    QComboBox* storeys = ippan.ComboBox(1);
    storeys->setCurrentIndex(index);
    emit storeys->activated(index);
    if (!ippan.CheckBox(1)->isChecked()) ippan.CheckBox(1)->click();
    ASSERT_TRUE(ippan.CheckBox(1)->isChecked());
}

// Leaving the general items stores them before the plan window lists its
// sheets, whether the plan window hears of its activation before or after
// the general-items window hears it was left.
TEST_F(MainWindowRunsTest, ThePlanWindowListsTheSheetsOfTheStoreysJustPicked) {
    QMdiSubWindow* planFrame = qobject_cast<QMdiSubWindow*>(main->planWindow->parentWidget());
    ASSERT_TRUE(planFrame);
    for (bool planHearsFirst : {false, true}) {
        SCOPED_TRACE(planHearsFirst ? "plan window first" : "as the area signals");
        main->newAction->trigger();
        ASSERT_EQ(main->mdiArea->activeSubWindow()->widget(), main->generalItemsWindow);
        for (const auto& [index, sheets] : {std::pair{0, 10}, std::pair{1, 19}}) {
            main->generalItemsAction->trigger();
            PickStoreys(*main->generalItemsWindow, index);
            if (planHearsFirst) emit main->mdiArea->subWindowActivated(planFrame);
            main->planInputAction->trigger();
            EXPECT_EQ(project->StoreyCount, index + 1);
            EXPECT_EQ(main->planWindow->sheetList->count(), sheets) << "storeys " << index + 1;
        }
    }
}

// With no printer installed the current printer is PDF output from the
// start: 印刷 of the score tab writes the sheets as PDF files named after the
// plan beside the project file, with no visit to the printer set-up. The
// print window opens centred over the main window.
TEST_F(MainWindowRunsTest, PrintingWithoutAPrinterWritesPdfFilesAtOnce) {
    main.reset();
    FakePrintServer noPrinters;
    main = std::make_unique<MainWindow>(*project, steps);
    main->CreateForms();
    QTemporaryDir temp;  // a folder of this test's own: test programs run side by side
    ASSERT_TRUE(temp.isValid());
    const std::filesystem::path dir = temp.path().toStdString();
    std::filesystem::copy_file(std::string(ZM_TEST_DATA_DIR) + "/score_one_storey.zm2", dir / "house.zm2");
    dialogs.answers = {(dir / "house.zm2").string()};
    main->openAction->trigger();
    Calculate(main->inputCheckAction, NoSnowScoreUndamped);
    messages.shown.clear();

    QPoint printCentre, mainCentre;
    int items = 0;
    QTimer::singleShot(0, main->printWindow, [&] {
        PrintWindow& menu = *main->printWindow;
        printCentre = menu.frameGeometry().center();
        mainCentre = main->frameGeometry().center();
        items = menu.diagnosisSheets->count();
        menu.diagnosisCheckAllButton->click();
        menu.diagnosisPrintButton->click();
        menu.diagnosisCloseButton->click();
    });
    main->printAction->trigger();

    EXPECT_EQ(dialogs.printerSetups, 0);
    // One word at the end: where the files went.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("PDFファイルに印刷しました！\nフォルダ： " + dir.string() + "\n", 0), 0u)
        << messages.shown[0].text;
    EXPECT_LE((printCentre - mainCentre).manhattanLength(), 4);  // rounding of odd sizes
    ASSERT_EQ(items, 21);
    const std::string stem = (dir / (project->ItemControls.Edit(2) + "-")).string();
    for (int job = 1; job <= items; ++job)
        EXPECT_TRUE(std::filesystem::exists(stem + (job < 10 ? "0" : "") + std::to_string(job) + ".pdf")) << job;
    // The offered file, which the printer set-up offers too.
    EXPECT_EQ(CurrentPrinter().pdfFile, (dir / (project->ItemControls.Edit(2) + ".pdf")).string());
}

// A label is painted on its parent; a grid beside it on the same parent that
// covers part of it must be painted later, over it. Labels a layout places
// cannot meet a grid; the designed forms place theirs by hand.
TEST_F(MainWindowRunsTest, NoLabelIsPaintedOverAGrid) {
    int overlaps = 0;
    for (const QLabel* label : main->findChildren<QLabel*>()) {
        const QWidget* parent = label->parentWidget();
        if (!parent || (parent->layout() && parent->layout()->indexOf(const_cast<QLabel*>(label)) >= 0)) continue;
        const QObjectList& order = parent->children();
        for (const QObject* sibling : order) {
            const auto* grid = qobject_cast<const QTableView*>(sibling);
            if (!grid || !grid->geometry().intersects(label->geometry())) continue;
            ++overlaps;
            EXPECT_GT(order.indexOf(grid), order.indexOf(label))
                << '"' << label->text().toStdString() << "\" at (" << label->x() << ", " << label->y()
                << ") in " << parent->window()->windowTitle().toStdString();
        }
    }
    EXPECT_GE(overlaps, 1);  // 各制震装置 lies inside the Y grid of the damped two-storey page
}

}  // namespace
