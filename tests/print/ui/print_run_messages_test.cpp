// What the print menu says around a run: results older than the inputs print
// only after the designer agrees, and a run to PDF files names where they went.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../app/calculation_run.h"
#include "../../model/general_items_fixture.h"
#include "../../platform/fake_print_server.h"
#include "../../platform/stand_in_cups_clients.h"
#include "model/general_items_model.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/messages.h"
#include "platform/sheet_keeping.h"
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
    const std::string chosen = CurrentPrinter().pdfFile;
    CurrentPrinter().pdfFile = dir.filePath("plan.pdf").toStdString();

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

    CurrentPrinter().pdfFile = chosen;
}

namespace {

// The start of a file: enough to tell "old" from a PDF.
std::string FileStart(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.read(8).toStdString();
}

void WriteAll(const QString& file, const char* bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(bytes);
}

// PDF output to a chosen file in a folder of the test's own, and the print
// menu of a two-storey score run, printing every sheet on the current printer.
class PdfOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetUpCurrentPrinter();
        chosen = CurrentPrinter().pdfFile;
        ChooseFile("plan.pdf");
        ASSERT_TRUE(run.Run());
        menu = std::make_unique<PrintWindow>(*run.project);
        menu->show();
    }
    void TearDown() override { CurrentPrinter().pdfFile = chosen; }

    void ChooseFile(const QString& name) { CurrentPrinter().pdfFile = dir.filePath(name).toStdString(); }
    void Print(const std::vector<std::string>& sheets) {
        TickOnly(menu->diagnosisSheets, sheets);
        menu->diagnosisPrintButton->click();
    }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files); }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }

    ScopedRecordingMessages messages;
    FakePrintServer noPrinters;
    QTemporaryDir dir;
    std::string chosen;
    CalculationRun run{"score_two_storey.zm2"};
    std::unique_ptr<PrintWindow> menu;
};

const std::vector<std::string> kThreeSheets = {kPlan, "基礎伏図", kJudgement};

}  // namespace

// A file the run cannot write stops it before anything is written: the error
// names that file and why, and no sheet of the run is printed. Where it is the
// folder that cannot be written (each file goes into it under a temporary name
// first), the folder is named, also when the files in it could be written.
TEST_F(PdfOutput, AFileTheRunCannotWriteIsNamedAndNothingIsWritten) {
    WriteAll(dir.filePath("plain"), "a file, not a folder");
    WriteAll(dir.filePath("plan-02.pdf"), "old");
    QFile::setPermissions(dir.filePath("plan-02.pdf"), QFile::ReadOwner | QFile::ReadGroup);
    ASSERT_TRUE(QDir(dir.path()).mkdir("shut"));
    WriteAll(dir.filePath("shut/plan.pdf"), "old");
    QFile::setPermissions(dir.filePath("shut"), QFile::ReadOwner | QFile::ExeOwner);
    const std::string shut = "フォルダー " + Path("shut") + " に書き込めません。\n読み取り専用のフォルダーです";
    const struct {
        const char* chosen;
        std::vector<std::string> sheets;
        std::string message;
    } cases[] = {
        {"missing/plan.pdf", kThreeSheets,
         "ファイル " + Path("missing/plan-01.pdf") + " に書き込めません。\n保存先のフォルダーが見つかりません"},
        {"missing/plan.pdf", {kJudgement},
         "ファイル " + Path("missing/plan.pdf") + " に書き込めません。\n保存先のフォルダーが見つかりません"},
        {"plain/plan.pdf", kThreeSheets,
         "ファイル " + Path("plain/plan-01.pdf") + " に書き込めません。\n途中の名前がフォルダーではありません"},
        // The second file of the run is protected: not even the first is written.
        {"plan.pdf", kThreeSheets, "ファイル " + Path("plan-02.pdf") + " に書き込めません。\n読み取り専用のファイルです"},
        {"shut/plan.pdf", {kJudgement}, shut},
        {"shut/plan.pdf", kThreeSheets, shut},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        ChooseFile(c.chosen);
        Print(c.sheets);
        ASSERT_EQ(messages.shown.size(), 1u) << c.chosen;
        EXPECT_EQ(messages.shown[0].kind, "MessageBox");
        EXPECT_EQ(messages.shown[0].text, c.message);
        EXPECT_EQ(Files(), (QStringList{"plain", "plan-02.pdf"})) << c.chosen;
        EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
        EXPECT_EQ(FileStart(dir.filePath("plan-02.pdf")), "old");
        EXPECT_EQ(QDir(dir.filePath("shut")).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.pdf"});
        EXPECT_EQ(FileStart(dir.filePath("shut/plan.pdf")), "old");
    }
    QFile::setPermissions(dir.filePath("shut"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Files of an earlier run are written over only after one question for the
// whole run, which names the folder and the first of the run's files that
// exist; files the run does not write play no part.
TEST_F(PdfOutput, ARunAsksOnceBeforeWritingOverFilesThatExist) {
    Print(kThreeSheets);  // a new folder: nothing to ask
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "ShowMessage");
    ASSERT_EQ(Files(), (QStringList{"plan-01.pdf", "plan-02.pdf", "plan-03.pdf"}));
    for (const char* name : {"plan-01.pdf", "plan-02.pdf", "plan-03.pdf"}) WriteAll(dir.filePath(name), "old");

    // Cancel: nothing printed, nothing more said.
    messages.shown.clear();
    messages.answers = {mrCancel};
    Print({kPlan, kJudgement});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "MessageDlg");
    EXPECT_EQ(messages.shown[0].flags, unsigned(mbOK | mbCancel));
    const std::string folder = dir.path().toStdString();
    const std::string twoFiles = "同じ名前のPDFファイルがあります！\nフォルダ： " + folder +
                                 "\n最初のファイル： plan-01.pdf\n（上書きされるファイル： 2 ファイル）\n\n"
                                 "上書きして印刷しますか？";
    EXPECT_EQ(messages.shown[0].text, twoFiles);
    for (const char* name : {"plan-01.pdf", "plan-02.pdf", "plan-03.pdf"})
        EXPECT_EQ(FileStart(dir.filePath(name)), "old") << name;

    // OK: the run's two files are written, the third stays, and the message
    // after the run tells of this run only.
    messages.shown.clear();
    messages.answers = {mrOk};
    Print({kPlan, kJudgement});
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, twoFiles);
    EXPECT_EQ(messages.shown[1].text, "PDFファイルに印刷しました！\nフォルダ： " + folder +
                                          "\n最初のファイル： plan-01.pdf\n最後のファイル： plan-02.pdf\n（2 ファイル）");
    EXPECT_EQ(PdfPages(dir.filePath("plan-01.pdf")), 1);
    EXPECT_EQ(PdfPages(dir.filePath("plan-02.pdf")), 1);
    EXPECT_EQ(FileStart(dir.filePath("plan-03.pdf")), "old");

    // A run of one sheet writes plan.pdf: asked only once it exists.
    messages.shown.clear();
    Print({kJudgement});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, "ShowMessage");
    messages.shown.clear();
    messages.answers = {mrCancel};
    Print({kJudgement});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "同じ名前のPDFファイルがあります！\nフォルダ： " + folder +
                                          "\nファイル： plan.pdf\n\n上書きして印刷しますか？");

    // Of a run of three only the last file exists: it is the one named.
    QFile::remove(dir.filePath("plan-01.pdf"));
    QFile::remove(dir.filePath("plan-02.pdf"));
    messages.shown.clear();
    messages.answers = {mrCancel};
    Print(kThreeSheets);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "同じ名前のPDFファイルがあります！\nフォルダ： " + folder +
                                          "\nファイル： plan-03.pdf\n\n上書きして印刷しますか？");
    EXPECT_EQ(Files(), (QStringList{"plan-03.pdf", "plan.pdf"}));
}

// A sheet's PDF file on the current printer is written as a project is saved:
// a new file gets what the umask gives, one written over keeps its own
// permissions, and a name as long as the file system takes is written.
TEST_F(PdfOutput, ASheetsFileFollowsTheUmaskOrKeepsItsPermissionsAtAnyNameLength) {
    const std::string longest = std::string(251, 'p') + ".pdf";
    using P = QFile::Permission;
    const QFile::Permissions ownerOnly = P::ReadOwner | P::WriteOwner;
    const QFile::Permissions readable = ownerOnly | P::ReadGroup | P::ReadOther;
    const struct {
        std::string name;
        mode_t umask;
        std::optional<QFile::Permissions> earlier;
        QFile::Permissions written;
    } cases[] = {
        {"new.pdf", 077, std::nullopt, ownerOnly},
        {"new.pdf", 002, std::nullopt, readable | P::WriteGroup},
        {"kept.pdf", 077, readable, readable},
        {longest, 022, std::nullopt, readable},
        {longest, 022, ownerOnly, ownerOnly},
    };
    for (const auto& c : cases) {
        const QString file = dir.filePath(QString::fromStdString(c.name));
        QFile::remove(file);
        if (c.earlier) {
            WriteAll(file, "old");
            QFile::setPermissions(file, *c.earlier);
        }
        ChooseFile(QString::fromStdString(c.name));
        PrinterTarget target(CurrentPrinter());
        const mode_t before = ::umask(c.umask);
        target.BeginRun(1);
        target.BeginJob(PageOrientation::Portrait);
        target.EndJob();
        target.EndRun();
        ::umask(before);
        const QString shown = QString::fromStdString(c.name.substr(0, 12)) + " " + QString::number(c.umask, 8);
        EXPECT_EQ(PdfPages(file), 1) << shown.toStdString();
        // Qt adds the user's bits as the owner's.
        EXPECT_EQ(QFile::permissions(file) & ~(P::ReadUser | P::WriteUser | P::ExeUser), c.written)
            << shown.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).filter(".saving-"), QStringList{});
}

namespace {
// A print server that answers each job of a run in turn as given, and
// takes every job after those. A job it keeps for a stopped queue stops the
// queue, which the run finds stopped when it asks again, unless the server
// then gives the queue's details late, or answers no more.
struct AnsweringServer : FakePrintServer {
    std::vector<SubmitOutcome> answers;
    enum class OnceStopped { InTime, DetailsLate, Silent } onceStopped = OnceStopped::InTime;
    bool detailsLate = false;  // every answer to Details comes past its limit
    std::optional<QueueDetails> Details(const std::string& queue) override {
        if (detailsLate) return std::nullopt;
        return FakePrintServer::Details(queue);
    }
    SubmitOutcome Submit(const std::string& queue, const std::string& pdfFile, const std::string& name,
                         const PrintJobOptions& options) override {
        FakePrintServer::Submit(queue, pdfFile, name, options);
        const SubmitOutcome answer = jobs.size() <= answers.size() ? answers[jobs.size() - 1] : SubmitOutcome{};
        if (answer.fate == SubmitOutcome::Fate::OnStoppedQueue) {
            details[queue].state = QueueDetails::State::Stopped;
            FakePrintServer::answers = onceStopped != OnceStopped::Silent;
            detailsLate = detailsLate || onceStopped == OnceStopped::DetailsLate;
        }
        return answer;
    }
};

const std::string kHeldJobs = "印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：";
const std::string kUncheckedJobs = kUncheckedJobsNote;
}  // namespace

// A run on a queue names the jobs the server holds, and those it did not
// say in time whether it prints now, also when a later job ends the run,
// after why it ended and the sheets printed; and a choice the queue no
// longer takes, which the run drops for good.
TEST(PrintRunMessages, ARunNamesTheJobsHeldAndTheChoicesDropped) {
    using Sides = PrintJobOptions::Sides;
    using Fate = SubmitOutcome::Fate;
    const SubmitOutcome heldJob = {Fate::Held}, uncheckedJob = {Fate::Unchecked};
    ScopedRecordingMessages messages;
    AnsweringServer server;
    server.queues = {"zm_office"};
    server.details["zm_office"].sidesOffered = {.longEdge = false, .shortEdge = false};
    Printer& printer = CurrentPrinter();
    const Printer kept = printer;
    CalculationRun run("score_two_storey.zm2");
    ASSERT_TRUE(run.Run());
    PrintWindow menu(*run.project);
    menu.show();
    const std::string dropped = "プリンタ zm_office で使えなくなった設定を外しました：両面印刷 長辺とじ";
    struct Case {
        std::vector<SubmitOutcome> answers;
        Sides sides;
        std::string saidFirst;             // the message starts so
        std::vector<std::size_t> heldJobs;  // then names these jobs as held
        bool drops;                         // then names the choice dropped
        std::vector<std::size_t> uncheckedJobs = {};  // and, after those held, these as not said in time
    };
    const Case cases[] = {
        {{heldJob, {}, heldJob}, Sides::QueueDefault, "", {0, 2}, false},
        {{heldJob, {Fate::Refused, "refused"}}, Sides::QueueDefault,
         "プリンターが印刷ジョブを受け付けませんでした\nrefused\n\n印刷したシート（3 シート中 1 シート）：", {0}, false},
        {{}, Sides::TwoSidedLongEdge, "", {}, true},
        {{heldJob}, Sides::TwoSidedLongEdge, "", {0}, true},
        {{uncheckedJob, heldJob, uncheckedJob}, Sides::QueueDefault, "", {1}, false, {0, 2}},
    };
    for (const Case& c : cases) {
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        printer.chosen["zm_office"].sides = c.sides;
        server.answers = c.answers;
        server.jobs.clear();
        messages.shown.clear();
        TickOnly(menu.diagnosisSheets, kThreeSheets);
        menu.diagnosisPrintButton->click();
        ASSERT_EQ(messages.shown.size(), 1u) << c.answers.size();
        const std::string& said = messages.shown[0].text;
        std::string expected;
        for (const std::size_t job : c.heldJobs) expected += "\n　" + server.jobs.at(job).name;
        if (!expected.empty()) expected = kHeldJobs + expected;
        for (const std::size_t job : c.uncheckedJobs)
            expected += (job == c.uncheckedJobs.front() ? (expected.empty() ? "" : "\n\n") + kUncheckedJobs : "") +
                        "\n　" + server.jobs.at(job).name;
        if (c.drops) expected += (expected.empty() ? "" : "\n\n") + dropped;
        EXPECT_TRUE(said.starts_with(c.saidFirst)) << said;
        EXPECT_TRUE(said.ends_with(expected)) << said;
        if (c.saidFirst.empty()) {
            EXPECT_EQ(said, expected);
        }
        // Two sides dropped leave one side, which every job names.
        const Sides left = c.drops ? Sides::OneSided : Sides::QueueDefault;
        EXPECT_EQ(printer.chosen.count("zm_office") ? printer.chosen["zm_office"].sides : Sides::QueueDefault, left)
            << said;
        for (const FakePrintServer::Job& job : server.jobs) EXPECT_EQ(job.options.sides, left);
    }
    printer = kept;
}

// A run that ends on a job the server has all the same (lp cut short after
// its document reached the server, held there, or a queue found stopped,
// whichever road said so) names its sheet among those sent, marked held or
// waiting, so that printing the sheets not sent again prints none twice; a
// job that did not reach it, or may have, is not named. A job on a stopped
// queue is said alike whether lp answered in time or the server was asked
// afterwards, also where the server, asked again, gives the queue's details
// late or answers no more; every earlier job of the run the server lists
// waiting there (not another's) is marked waiting, or held. A job the
// server did not say in time whether it prints now is marked so and named
// after the run, unless found waiting later. A job the run could not ask
// about names what kept it from asking.
TEST(PrintRunMessages, ARunNamesEverySheetThatReachedTheServer) {
    using Fate = SubmitOutcome::Fate;
    using OnceStopped = AnsweringServer::OnceStopped;
    ScopedRecordingMessages messages;
    CalculationRun run("score_two_storey.zm2");
    ASSERT_TRUE(run.Run());
    PrintWindow menu(*run.project);
    menu.show();
    TickOnly(menu.diagnosisSheets, kThreeSheets);
    std::vector<std::string> sheets;  // in the order the run prints them
    for (int i = 0; i < menu.diagnosisSheets->count(); ++i)
        if (menu.diagnosisSheets->item(i)->checkState() == Qt::Checked)
            sheets.push_back(menu.diagnosisSheets->item(i)->text().toStdString());
    ASSERT_EQ(sheets.size(), 3u);
    // "{}" stands for the name of the job the run ended on.
    const std::string reached =
        "ジョブ {} は印刷サーバーに届いています\n"
        "印刷サーバーが時間内に応答しませんでした：同じシートを印刷し直すと、もう一部印刷されます";
    const std::string heldLate = "ジョブ {} は印刷サーバーに届き、保留されています\n"
                                 "印刷サーバーが時間内に応答しませんでした：保留を解除するまで印刷されません";
    const std::string mayPrint = "ジョブ {} は印刷されるかもしれません\n"
                                 "印刷サーバーが時間内に応答せず、ジョブが届いたか確かめられませんでした："
                                 "印刷し直す前にプリンターを確かめてください";
    const std::string cancelled = "ジョブ {} は印刷されませんでした\n"
                                  "印刷サーバーが時間内に応答しないため、印刷データの届いていないジョブを印刷サーバーから取り消しました";
    const std::string stopped =
        "プリンターの準備ができていません\nプリンター zm_office は停止しています\nジョブ {} はプリンターの再開を待っています";
    const std::string waits = "（プリンターの再開を待っています）", held = "（保留されています）",
                      unchecked = "（すぐに印刷されるか確かめられませんでした）";
    const SubmitOutcome first = {.job = "zm_office-1"}, firstUnchecked = {Fate::Unchecked, {}, "zm_office-1"};
    // The second job on the stopped queue, which lists the first as `firstIs`.
    const auto secondWithTheFirst = [](Fate firstIs) {
        return SubmitOutcome{Fate::OnStoppedQueue, {}, "zm_office-2",
                             {{"zm_office-7", Fate::OnStoppedQueue}, {"zm_office-1", firstIs},
                              {"zm_office-2", Fate::OnStoppedQueue}}};
    };
    struct Case {
        const char* name;
        std::vector<SubmitOutcome> answers;
        std::string said;  // why the run ended
        std::vector<std::string> sent;
        std::vector<std::size_t> heldJobs = {}, uncheckedJobs = {};  // named after the sheets sent
        OnceStopped onceStopped = OnceStopped::InTime;
        bool detailsLate = false;  // from the start
        std::string note = {};     // at the end
    };
    // The run sends its jobs knowing nothing of the queue.
    const std::string driverNotRead = "\n\n" + DriverNotReadNote("zm_office", DriverUnreadableText(kServerNotAnswering));
    const Case cases[] = {
        {"the second cut short, whole", {{}, {Fate::ReachedLate}}, reached, {sheets[0], sheets[1]}},
        {"the second cut short, held", {{}, {Fate::HeldLate}}, heldLate, {sheets[0], sheets[1] + held}, {1}},
        {"the first cut short, whole", {{Fate::ReachedLate}}, reached, {sheets[0]}},
        {"the second on a stopped queue", {{}, {Fate::OnStoppedQueue}}, stopped, {sheets[0], sheets[1] + waits}},
        {"the second on a stopped queue, its details late then", {{}, {Fate::OnStoppedQueue}}, stopped,
         {sheets[0], sheets[1] + waits}, {}, {}, OnceStopped::DetailsLate},
        {"the second on a stopped queue, the server silent then", {{}, {Fate::OnStoppedQueue}}, stopped,
         {sheets[0], sheets[1] + waits}, {}, {}, OnceStopped::Silent},
        {"the first on a queue stopped before, its details always late", {{Fate::OnStoppedQueue}}, stopped,
         {sheets[0] + waits}, {}, {}, OnceStopped::InTime, true, driverNotRead},
        {"the second on a stopped queue the first waits on", {first, secondWithTheFirst(Fate::OnStoppedQueue)},
         stopped, {sheets[0] + waits, sheets[1] + waits}},
        {"the second on a stopped queue the first is held on", {first, secondWithTheFirst(Fate::Held)}, stopped,
         {sheets[0] + held, sheets[1] + waits}, {0}},
        {"the first unchecked, then found waiting", {firstUnchecked, secondWithTheFirst(Fate::OnStoppedQueue)},
         stopped, {sheets[0] + waits, sheets[1] + waits}, {}, {}, OnceStopped::DetailsLate},
        {"the first unchecked, the second refused", {firstUnchecked, {Fate::Refused, "refused"}},
         "プリンターが印刷ジョブを受け付けませんでした\nrefused", {sheets[0] + unchecked}, {}, {0}},
        {"the second cut short, may print", {{}, {Fate::MayPrint}}, mayPrint, {sheets[0]}},
        {"the second cut short, the question about it missing",
         {{}, {Fate::MayPrint, "印刷コマンド zumorin-cut-short-job が見つかりません"}},
         mayPrint + "\n印刷コマンド zumorin-cut-short-job が見つかりません", {sheets[0]}},
        {"the second cut short, empty and cancelled", {{}, {Fate::CancelledUnsent}}, cancelled, {sheets[0]}},
    };
    Printer& printer = CurrentPrinter();
    const Printer kept = printer;
    for (const Case& c : cases) {
        AnsweringServer server;
        server.queues = {"zm_office"};
        server.answers = c.answers;
        server.onceStopped = c.onceStopped;
        server.detailsLate = c.detailsLate;
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        messages.shown.clear();
        menu.diagnosisPrintButton->click();
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        ASSERT_EQ(server.jobs.size(), c.answers.size()) << c.name;
        std::string expected = c.said;
        if (const std::size_t at = expected.find("{}"); at != std::string::npos)
            expected.replace(at, 2, server.jobs.back().name);
        expected += "\n\n印刷したシート（3 シート中 " + std::to_string(c.sent.size()) + " シート）：";
        for (const std::string& sheet : c.sent) expected += "\n　" + sheet;
        for (const auto& [heading, jobs] : {std::pair{kHeldJobs, c.heldJobs}, std::pair{kUncheckedJobs, c.uncheckedJobs}}) {
            if (!jobs.empty()) expected += "\n\n" + heading;
            for (const std::size_t job : jobs) expected += "\n　" + server.jobs.at(job).name;
        }
        EXPECT_EQ(messages.shown[0].text, expected + c.note) << c.name;
    }
    printer = kept;
}

namespace {
// What CUPS's `lpstat -l -o zm_q -p zm_q` says of the run's first job in
// its filters (the queue printing it), and, the queue stopped meanwhile, of
// every job waiting there: the job the server was printing put back to
// wait (its alert still job-printing), or held.
const QByteArray kFirstPrinting = R"(zm_q-1                  user            110592   Thu 17 Dec 2026 12:40:00
	Alerts: job-printing
	queued for zm_q
printer zm_q now printing zm_q-1.  enabled since Thu 17 Dec 2026 12:40:00
	Form mounted:
	Content types: any
	Description: zm_q
	Alerts: none
)";
QByteArray JobWaiting(int id, const char* alerts) {
    return "zm_q-" + QByteArray::number(id) + "                  user            110592   Thu 17 Dec 2026 12:40:00\n\t" +
           (id == 1 ? "Status: \n\t" : "") + "Alerts: " + alerts + "\n\tqueued for zm_q\n";
}
const QByteArray kStoppedQueue = R"(printer zm_q disabled since Thu 17 Dec 2026 12:40:01 -
	reason unknown
	Form mounted:
	Content types: any
	Description: zm_q
	Alerts: paused
)";
}  // namespace

// Three sheets on CUPS's clients as they answer (stand-ins): the queue
// stopped while the first sheet's job was in its filters, after its check
// found it printing. The second job finds the queue stopped, by lp's own
// check or, lp cut short, by the cut-short-job question; the server lists
// the first waiting too (another user's job beside them), or held: each
// sheet is marked so, and the third is never sent.
TEST(PrintRunMessages, EveryJobOfTheRunWaitingOnTheQueueFoundStoppedIsMarked) {
    ScopedRecordingMessages messages;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray jobs = dir.filePath("jobs").toUtf8();
    // The jobs lp has taken so far; the queue is stopped from the second on.
    const QByteArray taken = "n=$(cat '" + jobs + "' 2>/dev/null || echo 0)\n";
    const QByteArray question = dir.filePath("question").toUtf8(), reader = dir.filePath("reader").toUtf8();
    WriteClient(dir, "question", "printf 'job\\t2\\tstopped\\nend\\n'\n");
    WriteClient(dir, "reader", "printf 'driver\\tzm_q\\nraw\\nend\\n'\n");
    const StandInClient lpoptions("lpoptions", taken + "[ $n -ge 2 ] && state=5 || state=3\n"
                                                       "echo \"printer-info=zm_q printer-is-accepting-jobs=true "
                                                       "printer-state=$state sides=one-sided\"\n");
    const std::vector<std::string> sheets = {"一般事項・補強方針", "1階柱・壁伏図", "基礎伏図"};
    const std::string waits = "（プリンターの再開を待っています）";
    struct Case {
        const char* name;
        bool cutShort;          // lp on the second job
        const char* firstIs;    // the first job's alerts in the list of the stopped queue
        std::string firstSent;  // its sheet's mark
        std::string note;       // after the sheets sent
    };
    const Case cases[] = {
        {"lp's check", false, "job-printing", waits, ""},
        {"the cut-short-job question", true, "job-printing", waits, ""},
        {"lp's check, the first held", false, "job-hold-until-specified", "（保留されています）",
         "\n\n印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：\n　一般事項・補強方針（停止邸）"},
    };
    for (const Case& c : cases) {
        QFile::remove(QString::fromUtf8(jobs));
        const StandInClient lp("lp", taken + "n=$((n + 1)); echo $n > '" + jobs + "'\n" +
                                         (c.cutShort ? "[ $n -eq 2 ] && exec sleep 30\n" : "") +
                                         "echo \"request id is zm_q-$n (1 file(s))\"\n");
        const StandInClient lpstat("lpstat", taken + "case \"$*\" in\n"
                                   "'-l -o zm_q -p zm_q') [ $n -lt 2 ] && printf '%s' '" + kFirstPrinting +
                                       "' || printf '%s' '" + JobWaiting(1, c.firstIs) + JobWaiting(2, "none") +
                                       JobWaiting(9, "none") + kStoppedQueue + "' ;;\n"
                                   "*) echo 'scheduler is running'; echo 'no system default destination'; echo zm_q ;;\n"
                                   "esac\n");
        CupsPrintServer cups(reader.toStdString(), 0, 1000, question.toStdString());
        SetPrintServer(&cups);
        Printer& printer = CurrentPrinter();
        const Printer kept = printer;
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_q";
        const std::unique_ptr<Project> project = NewGeneralItemsProject();
        project->ItemControls.Edit(2) = "停止邸";
        ASSERT_TRUE(StoreGeneralItems(*project));
        PrintWindow menu(*project);
        menu.show();
        TickOnly(menu.diagnosisSheets, sheets);
        messages.shown.clear();
        menu.diagnosisPrintButton->click();
        SetPrintServer(nullptr);
        printer = kept;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text, "プリンターの準備ができていません\nプリンター zm_q は停止しています\n"
                                          "ジョブ 1階柱・壁伏図（停止邸） はプリンターの再開を待っています\n\n"
                                          "印刷したシート（3 シート中 2 シート）：\n　一般事項・補強方針" +
                                              c.firstSent + "\n　1階柱・壁伏図" + waits + c.note)
            << c.name;
    }
}

// A choice the queue no longer takes (two-sided on a one-sided queue) is
// never sent (one side goes in its place) and the run names it, whatever
// the target was told; only a
// target told to drop it from the printer takes it off there, so that a
// printer it was kept on still holds it for its next run.
TEST(PrintRunMessages, OnlyATargetToldToDropsUntakenChoicesFromThePrinter) {
    using Sides = PrintJobOptions::Sides;
    FakePrintServer server;
    server.queues = {"zm_office"};
    server.details["zm_office"].sidesOffered = {.longEdge = false, .shortEdge = false};
    const struct {
        UntakenChoices untaken;
        bool keptOnPrinter;
    } cases[] = {{UntakenChoices::DroppedFromPrinter, false}, {UntakenChoices::KeptOnPrinter, true}};
    for (const auto& c : cases) {
        Printer printer;
        printer.toPdf = false;
        printer.queue = "zm_office";
        printer.chosen["zm_office"].sides = Sides::TwoSidedLongEdge;
        server.jobs.clear();
        PrinterTarget target(printer, c.untaken);
        RunOfOneJob(target);
        ASSERT_EQ(server.jobs.size(), 1u) << c.keptOnPrinter;
        EXPECT_EQ(server.jobs[0].options.sides, Sides::OneSided) << c.keptOnPrinter;
        EXPECT_EQ(target.RunNote(), "プリンタ zm_office で使えなくなった設定を外しました：両面印刷 長辺とじ")
            << c.keptOnPrinter;
        EXPECT_EQ(printer.chosen.count("zm_office") && printer.chosen["zm_office"].sides == Sides::TwoSidedLongEdge,
                  c.keptOnPrinter);
    }
}

// The run says of a class what the printer set-up says: an option named
// for the member whose choice keeps the sheet (Rotate=Off on zm_a) and
// kept by no choice on another (zm_b, which only turns) is said with that
// member, though the job names the option.
TEST(PrintRunMessages, TheRunSaysTheOptionsNoChoiceKeepsAsTheSetUpDoes) {
    FakePrintServer server;
    server.queues = {"zm_pair"};
    const DriverReading reading = ParseDriverReport(
        "driver\tzm_a\nsides\tone-sided\na4\tyes\n"
        "option\tRotate\tRotate\tOn\tjob\n"
        "choice\tOff\tOff\toffered\t\n"
        "choice\tOn\tOn\toffered\tturn\n"
        "driver\tzm_b\nsides\tone-sided\na4\tyes\n"
        "option\tRotate\tRotate\tOn\tjob\n"
        "choice\tOn\tOn\toffered\tturn\n"
        "choice\tUpside\tUpside Down\toffered\tturn\n"
        "end\n");
    ASSERT_EQ(reading.unreadable, nullptr);
    QueueDetails& details = server.details["zm_pair"];
    details.sides = PrintJobOptions::Sides::OneSided;
    details.driverOptions = reading.options;
    details.drivers = reading.drivers;
    Printer printer;
    printer.toPdf = false;
    printer.queue = "zm_pair";
    PrinterTarget target(printer, UntakenChoices::KeptOnPrinter);
    RunOfOneJob(target);
    ASSERT_EQ(server.jobs.size(), 1u);
    const auto& sent = server.jobs[0].options.queueOptions;
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair<std::string, std::string>("Rotate", "Off")), sent.end());
    const std::string said =
        "プリンタ zm_pair の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Rotate（zm_b）";
    EXPECT_EQ(target.RunNote(), said);
    EXPECT_EQ(UnkeptOptionsText("zm_pair", KeepingChoices(details, {}, details.sides).unkept), said);
}

// A run whose queue's state cannot be asked, the client that asks it
// missing, prints as on a queue whose driver was not read, naming nothing
// of its own, and names that client as the cause: the server answered.
TEST(PrintRunMessages, ARunNamesTheClientMissingForTheQueuesStateAsTheCause) {
    using Sides = PrintJobOptions::Sides;
    FakePrintServer server;
    server.queues = {"zm_office"};
    server.detailsClientMissing = "lpoptions";
    Printer printer;
    printer.toPdf = false;
    printer.queue = "zm_office";
    PrinterTarget target(printer);
    const std::string note = RunOfOneJob(target);
    ASSERT_EQ(server.jobs.size(), 1u);
    const PrintJobOptions& sent = server.jobs[0].options;
    EXPECT_EQ(sent.sides, Sides::QueueDefault);
    EXPECT_EQ(sent.queueSides, Sides::QueueDefault);
    EXPECT_TRUE(sent.sidesOptions.empty());
    EXPECT_TRUE(sent.queueOptions.empty());
    EXPECT_EQ(note,
              DriverNotReadNote("zm_office", "プリンタのドライバーの設定を読み取れませんでした（印刷コマンド lpoptions が見つかりません）"));
}
