#include "print/ui/print_window.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QAction>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../model/general_items_fixture.h"
#include "model/general_items_pack.h"
#include "model/project_data.h"
#include "model/project_file.h"
#include "nvalue/nvalue_inputs.h"
#include "app/ui/main_window.h"
#include "app/calculation_driver.h"
#include "app/run_steps.h"
#include "platform/dialogs.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/messages.h"
#include "platform/numbers.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

namespace {

// Collects the item captions in row order, so a list can be compared with an expected vector or
// with the texts the sheets recorded.
std::vector<std::string> ListTexts(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// Gives one flag per row, true only for Qt::Checked, so a partially checked item reads as
// unticked.
std::vector<bool> Ticks(const QListWidget* list) {
    std::vector<bool> ticks;
    for (int i = 0; i < list->count(); ++i) ticks.push_back(list->item(i)->checkState() == Qt::Checked);
    return ticks;
}

// Ticks the given rows without unticking any others; every row must exist in the list.
void Tick(QListWidget* list, std::initializer_list<int> rows) {
    for (int row : rows) list->item(row)->setCheckState(Qt::Checked);
}

// Every sheet is a stand-in that prints the frame as its sheet and records
// the item it printed.
struct RecordingSheets {
    // Texts in the order the window asked for their sheets.
    std::vector<std::string> printed;
    std::string failAt;  // the item whose sheet body fails

    // The text is recorded before the possible failure, so a failing item is still the last entry
    // of printed; the failure test expects its message to carry the "1,5" text.
    SheetPrinter print = [this](const SheetId&, PrintContext& context, const std::string& text) {
        SheetJob job(context, TestFrame());
        printed.push_back(text);
        if (text == failAt) StrToFloat("1,5");
        job.End();
    };
};

class PrintMenuTest : public ::testing::Test {
protected:
    // The item control edited here is expected to show up later as GeneralItemTexts[1] once the
    // menu is shown; the frame line names become the N-value list's axis sheets, listed as Y0.00,
    // Y2.00 and then X0.00.
    void SetUp() override {
        project->ItemControls.Edit(2) = "試験";
        project->NValue.FrameLineNames[300] = "Y0.00通";
        project->NValue.FrameLineNames[301] = "Y2.00通";
        project->NValue.FrameLineNames[0] = "X0.00通";
    }
    // Sets the storey count and damping and gives two storey-directions a strength, then records
    // the inputs a score run is computed from. The two-storey test without this shows that a
    // project with one direction filled lists nothing.
    void Calculated(int storeys, DampingMode damping) {
        project->StoreyCount = storeys;
        project->Damping = damping;
        for (StoreyDir sd : {SD_1F_X, SD_2F_Y}) project->Score.PossessedStrength[sd] = 10;
        // Results of the inputs at hand, as a score run leaves them.
        PackGeneralItems(*project);
        // Taken after PackGeneralItems, so the recorded inputs match the project as it now stands.
        project->Score.ComputedFrom = NValueInputsOf(*project);
    }
    // Shows the menu as the main menu does (without waiting for the user).
    PrintWindow& Shown() {
        form.show();
        return form;
    }

    // Members are built in declaration order, so project, sheets and target already exist when
    // form takes references to them.
    std::unique_ptr<Project> project = NewGeneralItemsProject();
    RecordingSheets sheets;
    ImageTarget target{72};
    PrintWindow form{*project, sheets.print, target};
    ScopedRecordingMessages messages;
};

}  // namespace

// Before any list is filled, check-all and invert on the diagnosis tab are off, while uncheck-all
// and the N-value tab's buttons are on.
TEST_F(PrintMenuTest, DesignAndButtonsDisabledAtCreation) {
    EXPECT_EQ(form.windowTitle(), "   印  刷");
    EXPECT_EQ(form.size(), QSize(520, 430));
    EXPECT_EQ(form.sheetTabs->geometry(), QRect(40, 72, 449, 337));
    EXPECT_EQ(form.diagnosisSheets->geometry(), QRect(16, 16, 233, 265));
    EXPECT_EQ(form.diagnosisPrintButton->text(), "印   刷");
    EXPECT_EQ(form.nvalueCloseButton->text(), "印刷  終了");
    EXPECT_EQ(form.sheetTabs->currentIndex(), PrintWindow::DiagnosisSheetsTab);
    EXPECT_FALSE(form.diagnosisCheckAllButton->isEnabled());
    EXPECT_TRUE(form.diagnosisUncheckAllButton->isEnabled());
    EXPECT_FALSE(form.diagnosisInvertButton->isEnabled());
    EXPECT_TRUE(form.nvalueCheckAllButton->isEnabled());
    EXPECT_TRUE(form.nvalueInvertButton->isEnabled());
}

// One storey without damping gives 21 diagnosis sheets and 4 N-value sheets: one notice hardware
// plan plus one per frame line.
TEST_F(PrintMenuTest, ShowListsTheSheetsOfTheResultsAndCaptionsTheTabsBySnowCase) {
    Calculated(1, DampingMode::Without);
    project->Snow = SnowCase::Snow;
    Shown();
    EXPECT_EQ(form.diagnosisSheets->count(), 21);
    EXPECT_EQ(ListTexts(form.nvalueSheets),
              (std::vector<std::string>{"1階告示金物伏図", "Y0.00通軸組", "Y2.00通軸組", "X0.00通軸組"}));
    EXPECT_EQ(form.sheetTabs->tabText(PrintWindow::DiagnosisSheetsTab), "診断・補強（積雪時）");
    EXPECT_EQ(form.sheetTabs->tabText(PrintWindow::NValueSheetsTab), "診断用Ｎ値（積雪時）");
    EXPECT_TRUE(form.diagnosisCheckAllButton->isEnabled());
    EXPECT_TRUE(form.diagnosisInvertButton->isEnabled());
    EXPECT_EQ(project->GeneralItemTexts[1], "試験");  // the general items were taken in
}

// No Calculated call: only one storey-direction has a strength, so both lists stay empty and the
// buttons that need items stay off.
TEST_F(PrintMenuTest, TwoStoreysWithOneCalculatedListNothing) {
    project->StoreyCount = 2;
    project->Score.PossessedStrength[SD_1F_Y] = 5;
    Shown();
    EXPECT_EQ(form.diagnosisSheets->count(), 0);
    EXPECT_EQ(form.nvalueSheets->count(), 0);
    EXPECT_FALSE(form.diagnosisCheckAllButton->isEnabled());
    EXPECT_FALSE(form.diagnosisInvertButton->isEnabled());
}

// Two storeys with damping give 34 diagnosis sheets and 5 N-value sheets. Each tab's close button
// empties only its own list, and showing the menu again fills it again.
TEST_F(PrintMenuTest, EverySecondTabItemOnceHoweverTheMenuWasClosed) {
    Calculated(2, DampingMode::With);
    const std::vector<std::string> expected = {"1階告示金物伏図", "2階告示金物伏図", "Y0.00通軸組",
                                               "Y2.00通軸組", "X0.00通軸組"};
    Shown();
    EXPECT_EQ(ListTexts(form.nvalueSheets), expected);
    form.diagnosisCloseButton->click();  // closes, clearing the first list only
    EXPECT_FALSE(form.isVisible());
    Shown();
    EXPECT_EQ(ListTexts(form.nvalueSheets), expected);
    form.reject();  // the close box clears nothing
    Shown();
    EXPECT_EQ(ListTexts(form.nvalueSheets), expected);
    EXPECT_EQ(form.diagnosisSheets->count(), 34);
    form.nvalueCloseButton->click();
    EXPECT_EQ(form.nvalueSheets->count(), 0);
    EXPECT_EQ(form.diagnosisSheets->count(), 34);
}

// Each button acts only on its own list: invert applied to rows 0 and 2 of 4 gives false, true,
// false, true.
TEST_F(PrintMenuTest, TickButtonsOfEachList) {
    Calculated(1, DampingMode::Without);
    Shown();
    form.diagnosisCheckAllButton->click();
    EXPECT_EQ(Ticks(form.diagnosisSheets), std::vector<bool>(21, true));
    form.diagnosisUncheckAllButton->click();
    EXPECT_EQ(Ticks(form.diagnosisSheets), std::vector<bool>(21, false));
    Tick(form.nvalueSheets, {0, 2});
    form.nvalueInvertButton->click();
    EXPECT_EQ(Ticks(form.nvalueSheets), (std::vector<bool>{false, true, false, true}));
    form.nvalueCheckAllButton->click();
    EXPECT_EQ(Ticks(form.nvalueSheets), std::vector<bool>(4, true));
    form.nvalueUncheckAllButton->click();
    EXPECT_EQ(Ticks(form.nvalueSheets), std::vector<bool>(4, false));
    EXPECT_EQ(Ticks(form.diagnosisSheets), std::vector<bool>(21, false));
}

// Every ticked item gets one call and one target job, in list order, with no message.
TEST_F(PrintMenuTest, AllTickedPrintsEverySheetInListOrderOneJobEach) {
    Calculated(1, DampingMode::Without);
    Shown();
    form.diagnosisCheckAllButton->click();
    form.diagnosisPrintButton->click();
    EXPECT_EQ(sheets.printed, ListTexts(form.diagnosisSheets));
    EXPECT_EQ(target.Jobs().size(), 21u);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Ticks(form.diagnosisSheets), std::vector<bool>(21, true));  // printing keeps the ticks

    sheets.printed.clear();
    Tick(form.nvalueSheets, {0, 3});
    form.nvaluePrintButton->click();
    EXPECT_EQ(sheets.printed, (std::vector<std::string>{"1階告示金物伏図", "X0.00通軸組"}));
}

// Failing at the third of 21 ticked items stops the run there: three texts recorded, two finished
// jobs, one message. The window stays open and keeps its ticks.
TEST_F(PrintMenuTest, AFailingSheetEndsTheRunWithOneMessageAndNoJobOpen) {
    Calculated(1, DampingMode::Without);
    Shown();
    form.diagnosisCheckAllButton->click();
    sheets.failAt = "1階壁仕様伏図";  // the third item
    form.diagnosisPrintButton->click();
    EXPECT_EQ(sheets.printed,
              (std::vector<std::string>{"一般事項・補強方針", "1階柱・壁伏図", "1階壁仕様伏図"}));
    EXPECT_EQ(target.Jobs().size(), 2u);  // the failed job was aborted
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("1,5"), std::string::npos) << messages.shown[0].text;
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Ticks(form.diagnosisSheets), std::vector<bool>(21, true));

    // The next run begins a job as usual.
    sheets.failAt.clear();
    sheets.printed.clear();
    form.diagnosisUncheckAllButton->click();
    Tick(form.diagnosisSheets, {20});
    form.diagnosisPrintButton->click();
    EXPECT_EQ(sheets.printed, (std::vector<std::string>{"応答計算(平屋Y方向)"}));
    EXPECT_EQ(target.Jobs().size(), 3u);
}

// With damping the lists are filled, but nothing is ticked, so neither print button calls a sheet,
// opens a job or shows a message.
TEST_F(PrintMenuTest, NothingTickedOrAnEmptyListPrintsNothing) {
    Calculated(1, DampingMode::With);
    Shown();
    form.diagnosisPrintButton->click();
    form.nvaluePrintButton->click();
    EXPECT_TRUE(sheets.printed.empty());
    EXPECT_TRUE(target.Jobs().empty());
    EXPECT_TRUE(messages.shown.empty());
}

namespace {
// The printer set-up as a user answers it: print to a PDF file of this name.
struct PdfFileSetup : Dialogs {
    QString file;
    PdfFileSetup() { SetDialogs(this); }
    ~PdfFileSetup() override { SetDialogs(nullptr); }
    std::optional<std::string> OpenFileName(const std::string&) override { return std::nullopt; }
    std::optional<std::string> SaveFileName(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    // An empty file still returns true; the last test shows this leaves the printer not ready.
    bool PrinterSetup() override {
        CurrentPrinter().toPdf = true;
        CurrentPrinter().pdfFile = file.toStdString();
        return true;
    }
};
}  // namespace

// No printer is installed where the tests run: the current printer prints to
// the PDF file chosen in the set-up, one numbered file per job of a run.
TEST_F(PrintMenuTest, CurrentPrinterToAChosenPdfFileOneFilePerJob) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrinterTarget printer(CurrentPrinter());
    PrintWindow menu(*project, sheets.print, printer);
    project->StoreyCount = 1;
    PdfFileSetup setup;
    setup.file = dir.filePath("sheets.pdf");
    ASSERT_TRUE(CurrentDialogs().PrinterSetup());

    menu.show();
    Tick(menu.diagnosisSheets, {0, 2, 4});
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);  // where the files went
    messages.shown.clear();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"sheets-01.pdf", "sheets-02.pdf", "sheets-03.pdf"}));
    EXPECT_NE(RunTool("pdftotext", {dir.filePath("sheets-03.pdf"), "-"}).find("試験シート"),
              std::string::npos);
    EXPECT_EQ(CurrentPrinter().pdfFile, setup.file.toStdString());  // the choice holds

    menu.diagnosisUncheckAllButton->click();
    Tick(menu.diagnosisSheets, {1});
    menu.diagnosisPrintButton->click();
    EXPECT_TRUE(QFile::exists(setup.file));  // a single job takes the chosen name
    messages.shown.clear();

    // A sheet that fails leaves no file of its job behind.
    QDir out(dir.filePath("out"));
    ASSERT_TRUE(out.mkpath("."));
    setup.file = out.filePath("run.pdf");
    setup.PrinterSetup();
    // The second ticked item fails, so only run-01 from the first job survives.
    sheets.failAt = "1階柱・壁伏図";
    menu.diagnosisCheckAllButton->click();
    menu.diagnosisPrintButton->click();
    EXPECT_EQ(out.entryList(QDir::Files), QStringList{"run-01.pdf"});
    ASSERT_EQ(messages.shown.size(), 1u);
    messages.shown.clear();
    sheets.failAt.clear();

    // No file chosen: the printer is not ready, said once for the run.
    setup.file.clear();
    setup.PrinterSetup();
    menu.diagnosisCheckAllButton->click();
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "プリンターの準備ができていません");
    // Three numbered files plus the single-job sheets.pdf; the not-ready run added none.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(out.entryList(QDir::Files).size(), 1);
}

// The menu of the main menu prints each ticked item's own sheet.
TEST_F(PrintMenuTest, OnTheCurrentPrinterEachItemPrintsItsSheet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Built with only the project, so the window prints its own sheets on the current printer; the
    // recording sheets are never called and printed stays empty.
    PrintWindow menu(*project);
    project->StoreyCount = 1;
    PdfFileSetup setup;
    setup.file = dir.filePath("foundation.pdf");
    ASSERT_TRUE(CurrentDialogs().PrinterSetup());
    menu.show();
    // Row 4 is the foundation plan, so that word must appear in the PDF text.
    Tick(menu.diagnosisSheets, {4});  // 基礎伏図
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, PrintedFilesMessage({setup.file.toStdString()}));
    EXPECT_NE(RunTool("pdftotext", {setup.file, "-"}).find("基礎伏図"), std::string::npos);
    EXPECT_TRUE(sheets.printed.empty());
}

// The main menu's print command shows the menu, which lists the sheets of the
// project as it stands: a new project is an uncalculated two-storey house.
TEST(PrintCommand, MainMenuShowsTheMenuOverTheProject) {
    // A default project counts as an uncalculated two-storey house, so only the eight sheets that
    // need no results are listed.
    ScopedRecordingMessages messages;
    auto project = std::make_unique<Project>();
    ProgramSteps steps;
    MainWindow main(*project, steps);
    main.CreateForms();
    std::vector<std::string> listed;
    // The zero timer runs only once events are processed. The checks after trigger therefore rely
    // on the menu being shown, listed and closed from inside trigger.
    QTimer::singleShot(0, main.printWindow, [&] {
        listed = ListTexts(main.printWindow->diagnosisSheets);
        main.printWindow->diagnosisCloseButton->click();
    });
    main.printAction->trigger();
    EXPECT_EQ(listed, (std::vector<std::string>{"一般事項・補強方針", "1階柱・壁伏図", "1階壁仕様伏図",
                                                "1階軸組要素伏図", "基礎伏図", "2階柱・壁伏図",
                                                "2階壁仕様伏図", "2階軸組要素伏図"}));
    EXPECT_FALSE(main.printWindow->isVisible());
    EXPECT_TRUE(messages.shown.empty());
}
