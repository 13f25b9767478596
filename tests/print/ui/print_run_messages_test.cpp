// What the print menu says around a run: results older than the inputs print
// only after the designer agrees, and a run to PDF files names where they went.
#include <QDir>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../app/calculation_run.h"
#include "../../platform/fake_print_server.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/messages.h"
#include "print/print_menu.h"
#include "print/ui/print_window.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

namespace {

void TickOnly(QListWidget* list, const std::vector<std::string>& texts) {
    for (int i = 0; i < list->count(); ++i) {
        const std::string text = list->item(i)->text().toStdString();
        const bool tick = std::find(texts.begin(), texts.end(), text) != texts.end();
        list->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
}

// The last wall of the first storey in X taken away, as the editor does it.
void RemoveAWall(Project& p) {
    --p.WallLists[SD_1F_X].Count;
    ++p.PlanRevision;
}

struct StandInSheets {
    std::vector<std::string> printed;
    SheetPrinter print = [this](const SheetId&, PrintContext& context, const std::string& text) {
        SheetJob job(context, TestFrame());
        printed.push_back(text);
        job.End();
    };
};

const std::string kJudgement = "補強判定・均し床荷重";
const std::string kPlan = "1階柱・壁伏図";

// A two-storey score run and its print menu, which prints through stand-in
// sheets; the menu is not shown yet.
class ResultsOfARun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.Run());
        window = std::make_unique<PrintWindow>(*run.project, sheets.print, target);
    }

    ScopedRecordingMessages messages;
    CalculationRun run{"score_two_storey.zm2"};
    StandInSheets sheets;
    ImageTarget target{20};
    std::unique_ptr<PrintWindow> window;
};

}  // namespace

TEST_F(ResultsOfARun, OlderThanThePlanPrintOnlyWhenTheDesignerGoesOn) {
    PrintWindow& menu = *window;
    menu.show();

    // Just calculated: no word.
    TickOnly(menu.diagnosisSheets, {kJudgement});
    menu.diagnosisPrintButton->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(sheets.printed, std::vector<std::string>{kJudgement});

    // The plan changed: asked once, and 'cancel' prints nothing.
    RemoveAWall(*run.project);
    sheets.printed.clear();
    messages.answers = {mrCancel};
    TickOnly(menu.diagnosisSheets, {kPlan, kJudgement});
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kOutOfDateResults);
    EXPECT_TRUE(sheets.printed.empty());

    // Going on prints every ticked sheet.
    messages.shown.clear();
    messages.answers = {mrOk};
    menu.diagnosisPrintButton->click();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(sheets.printed, (std::vector<std::string>{kPlan, kJudgement}));

    // A plan sheet alone prints the plan as it is: no word.
    messages.shown.clear();
    sheets.printed.clear();
    TickOnly(menu.diagnosisSheets, {kPlan});
    menu.diagnosisPrintButton->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(sheets.printed, std::vector<std::string>{kPlan});

    // Calculated again: current once more.
    menu.close();
    ASSERT_TRUE(run.Run());
    menu.show();
    sheets.printed.clear();
    TickOnly(menu.diagnosisSheets, {kJudgement});
    menu.diagnosisPrintButton->click();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(sheets.printed, std::vector<std::string>{kJudgement});
}

TEST_F(ResultsOfARun, OldAfterAChangedGeneralItem) {
    PrintWindow& menu = *window;
    // The plan name is a general item; the menu takes the items when it opens.
    run.project->ItemControls.Edit(2) += "改";
    menu.show();
    messages.answers = {mrCancel};
    TickOnly(menu.diagnosisSheets, {kJudgement});
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kOutOfDateResults);
    EXPECT_TRUE(sheets.printed.empty());
}

// With no printer installed the current printer writes PDF files; the run
// ends with one message naming the folder, the first and the last file. A
// click with nothing ticked is no run: it says nothing.
TEST(PrintRunMessages, PrintingToFilesNamesTheFolderAndTheFiles) {
    ScopedRecordingMessages messages;
    FakePrintServer noPrinters;
    SetUpCurrentPrinter();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString chosen = CurrentPrinter().outputFileName();
    CurrentPrinter().setOutputFileName(dir.filePath("plan.pdf"));

    CalculationRun run("score_two_storey.zm2");
    ASSERT_TRUE(run.Run());
    PrintWindow menu(*run.project);
    menu.show();
    TickOnly(menu.diagnosisSheets, {kPlan, "基礎伏図", kJudgement});
    menu.diagnosisPrintButton->click();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"plan-01.pdf", "plan-02.pdf", "plan-03.pdf"}));
    ASSERT_EQ(messages.shown.size(), 1u);
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(messages.shown[0].text, "PDFファイルに印刷しました！\nフォルダ： " + folder +
                                          "\n最初のファイル： plan-01.pdf\n最後のファイル： plan-03.pdf\n（3 ファイル）");

    // One file: its name.
    messages.shown.clear();
    TickOnly(menu.diagnosisSheets, {kJudgement});
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "PDFファイルに印刷しました！\nフォルダ： " + folder + "\nファイル： plan.pdf");

    // Nothing ticked on either tab: no file written, no word of the last run.
    messages.shown.clear();
    menu.diagnosisUncheckAllButton->click();
    menu.diagnosisPrintButton->click();
    menu.nvaluePrintButton->click();
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);

    CurrentPrinter().setOutputFileName(chosen);
}
