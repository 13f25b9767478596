// Printing to CUPS queues of a print server the test starts and stops itself:
// jobs carry their sheet's name, A4 whatever the queue's paper, and the
// copies, collation, sides and driver options chosen in the printer set-up
// (sides only where chosen for that queue, else the queue's own), one
// print command asks the server for its printers once, a queue that rejects
// jobs and a missing lpstat or lp give their messages, the printer set-up
// opens on what the next job gets (PDF output when printing uses it), driver
// options with odd names reach the queue as chosen or are not offered, and
// the set-up opens also once the queue has gone or the server has stopped,
// where cancelling it keeps the printer and printing says it is not ready.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <utility>
#include <vector>

#include "../../platform/stand_in_cups_clients.h"
#include "../../platform/ui/printer_setup_driving.h"
#include "app/run_steps.h"
#include "app/ui/main_window.h"
#include "cups_test_server.h"
#include "platform/dialogs.h"
#include "platform/gui/printer_setup.h"
#include "platform/gui/qt_dialogs.h"
#include "print/print_menu.h"
#include "print_test_support.h"

namespace {

// Opens the printer set-up and cancels it: the printer the set-up showed,
// "(no dialog)" when none opened.
QString PrinterShownInACancelledSetUp() {
    QString shown = "(no dialog)";
    EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        shown = dialog.printerList->currentText();
        dialog.reject();
    }));
    return shown;
}

// Prints `sheet` alone: its one job carried the sides `sent`, and the server
// spooled it with `spooled`.
void ExpectOneJobWithSides(ChildPrinting& child, const char* sheet, const std::string& job,
                           PrintJobOptions::Sides sent, const char* spooled) {
    child.server.jobOptions.clear();
    TickOnly(child.menu.diagnosisSheets, {sheet});
    child.menu.diagnosisPrintButton->click();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    ASSERT_EQ(child.server.jobOptions.size(), 1u) << job;
    EXPECT_EQ(child.server.jobOptions[0].sides, sent) << job;
    EXPECT_EQ(SpooledSides(job), spooled) << job;
}

}  // namespace

TEST(PrintingOnCups, JobsNamesRefusalAndPrinterSetUpOnATestServer) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "cupsreject", "lp", "lpstat", "lpoptions"});
    if (!unable.empty()) GTEST_SKIP() << unable;

    // A PDF queue (cups-pdf's description where it is installed) whose
    // output goes nowhere, a queue that can print on both sides, one that does
    // by its description, one without a description whose own default is both
    // sides, one whose paper is Letter, one whose driver has odd option names
    // and choices, and a queue that rejects jobs.
    QStringList pdfQueue = {"-p", "zm_pdf", "-E", "-v", "file:///dev/null"};
    const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (QFile::exists(ppd)) pdfQueue << "-P" << ppd;
    QTemporaryDir odd;
    ASSERT_TRUE(odd.isValid());
    const QString oddPpd = odd.filePath("odd.ppd");
    ASSERT_TRUE(QFile::copy(kDuplexPpd, oddPpd));
    {
        QFile f(oddPpd);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("*OpenUI *copies=7/Copies Trap: PickOne\n*OrderDependency: 10 AnySetup *copies=7\n"
                "*Defaultcopies=7: no\n*copies=7 no/Trap Off: \"\"\n*copies=7 yes/Trap On: \"\"\n*CloseUI: *copies=7\n"
                "*OpenUI *Finish/Finish Style: PickOne\n*OrderDependency: 10 AnySetup *Finish\n*DefaultFinish: q\n"
                "*Finish q/Plain: \"\"\n*Finish 'q/Quoted: \"\"\n*Finish a\\b/Back Slash: \"\"\n"
                "*Finish {x}/Braced: \"\"\n*CloseUI: *Finish\n");
    }
    const QStringList queues[] = {
        pdfQueue,
        {"-p", "zm_duplex", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd, "-D", "事務所の複合機", "-L", "2階 北"},
        {"-p", "zm_twosided", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd, "-o", "Duplex=DuplexNoTumble"},
        {"-p", "zm_raw", "-E", "-v", "file:///dev/null", "-o", "sides-default=two-sided-long-edge"},
        {"-p", "zm_letter", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd, "-o", "PageSize=Letter", "-o",
         "media-default=na_letter_8.5x11in"},
        {"-p", "zm_odd", "-E", "-v", "file:///dev/null", "-P", oddPpd},
        {"-p", "zm_rejecting", "-E", "-v", "file:///dev/null"},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "cupsreject", {"zm_rejecting"}, &out), 0) << out.toStdString();
    ASSERT_TRUE(ServerShows(daemon.Server(), "lpstat", {"-a", "zm_rejecting"},
                            [](int, const QString& said) { return said.contains("not accepting"); }));

    ExpectChildrenPass(daemon, "PrintingOnCups.Child*", 6, 600000);
}

// The set-up opens on what printing uses now: PDF output with its file, also
// where the server offers queues, so an OK without a change keeps it. So it
// does in a program that started without the CUPS clients, which prints to a
// PDF file from the start. A queue shows its state, place and description.
TEST(PrintingOnCups, ChildSetUpOpensOnPdfOutput) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ScopedRecordingMessages messages;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Printer& printer = CurrentPrinter();
    printer.toPdf = true;
    printer.pdfFile = dir.filePath("sheets.pdf").toStdString();
    std::string shown, file, state, location, description;
    bool fileEditable = false;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        shown = dialog.printerList->currentText().toStdString();
        file = dialog.fileEdit->text().toStdString();
        fileEditable = dialog.fileEdit->isEnabled();
        ChoosePrinter(dialog, "zm_duplex");
        state = dialog.stateLabel->text().toStdString();
        location = dialog.locationLabel->text().toStdString();
        description = dialog.descriptionLabel->text().toStdString();
        Choose(dialog.printerList, "PDF ファイルに出力");
        dialog.accept();
    }));
    EXPECT_EQ(shown, "PDF ファイルに出力");
    EXPECT_EQ(file, dir.filePath("sheets.pdf").toStdString());
    EXPECT_TRUE(fileEditable);
    EXPECT_EQ(state, "待機中");
    EXPECT_EQ(location, "2階 北");
    EXPECT_EQ(description, "事務所の複合機");
    EXPECT_TRUE(printer.toPdf);
    EXPECT_EQ(printer.pdfFile, file);

    // Without lpstat the program starts on PDF output, and the set-up,
    // which cannot ask the server, offers PDF output and says why.
    {
        StandInCupsClients none({}, StandInCupsClients::Lp::Missing, StandInCupsClients::Lpstat::Missing);
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_pdf";
        auto project = NewGeneralItemsProject();
        ProgramSteps steps;
        MainWindow main(*project, steps);
        main.CreateForms();
        ASSERT_TRUE(printer.toPdf);
        QtDialogs dialogs;
        SetDialogs(&dialogs);
        std::string said;
        shown = {};
        QTimer::singleShot(0, [&] {
            if (auto* dialog = dynamic_cast<PrinterSetupDialog*>(QApplication::activeModalWidget())) {
                EXPECT_TRUE(WaitUntilTheSetUpShows(*dialog));
                shown = dialog->printerList->currentText().toStdString();
                said = dialog->serverLine->text().toStdString();
                dialog->accept();
            }
        });
        main.printerSetupAction->trigger();
        SetDialogs(nullptr);
        EXPECT_EQ(shown, "PDF ファイルに出力");
        EXPECT_EQ(said, "印刷コマンド lpstat が見つかりません");
        EXPECT_TRUE(printer.toPdf);
        EXPECT_TRUE(QString::fromStdString(printer.pdfFile).endsWith(".pdf")) << printer.pdfFile;
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    printer = Printer{};
}

// A job carries sides only where the set-up chose them for its queue, and
// the set-up shows the sides the job gets: a queue without a description
// whose own default is both sides shows 長辺とじ and its jobs keep that, also
// after a look at the set-up. On a queue two-sided by its description, the
// short edge and one side, chosen, reach the queue, and the set-up opens on
// the sides chosen.
TEST(PrintingOnCups, ChildSidesGoWithAJobOnlyWhereChosen) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_raw", "両面邸");
    using Sides = PrintJobOptions::Sides;
    struct Case {
        const char* queue;  // chosen in the set-up; none: no set-up
        const char* sides;  // the sides chosen there; none: an OK after a look
        const char* shown;  // the sides the set-up opens on, where looked at
        const char* sheet;
        Sides sent;
        const char* spooled;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "基礎伏図", Sides::QueueDefault, "two-sided-long-edge"},
        {"zm_raw", nullptr, "長辺とじ", "1階柱・壁伏図", Sides::QueueDefault, "two-sided-long-edge"},
        {"zm_twosided", "短辺とじ", nullptr, "1階壁仕様伏図", Sides::TwoSidedShortEdge, "two-sided-short-edge"},
        {"zm_twosided", nullptr, "短辺とじ", "1階軸組要素伏図", Sides::TwoSidedShortEdge, "two-sided-short-edge"},
        {"zm_twosided", "しない", nullptr, "一般事項・補強方針", Sides::OneSided, "one-sided"},
    };
    for (const Case& c : cases) {
        const std::string job = PrintJobName(c.sheet, "両面邸");
        if (c.queue) {
            std::string shown;
            EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
                shown = dialog.sidesList->currentText().toStdString();
                ChoosePrinter(dialog, c.queue);
                if (c.sides) Choose(dialog.sidesList, c.sides);
                dialog.accept();
            }));
            if (c.shown) {
                EXPECT_EQ(shown, c.shown) << job;
            }
        }
        ASSERT_EQ(child.printer.queue, c.queue ? c.queue : "zm_raw");
        ExpectOneJobWithSides(child, c.sheet, job, c.sent, c.spooled);
    }
    child.printer = Printer{};
}

// Sides chosen for one queue stay with it: a set-up opened on a queue and
// left for another shows and leaves that queue its own sides, whichever way
// the two queues' defaults lie; sides chosen after the change go with the
// job.
TEST(PrintingOnCups, ChildSidesStayWithTheQueueTheyWereChosenFor) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_duplex", "切替邸");
    using Sides = PrintJobOptions::Sides;
    struct Case {
        const char* openedOn;
        const char* sidesThere;  // chosen before the change; none: as the set-up showed them
        const char* chosen;
        const char* shownAfter;  // the sides the set-up shows for the queue chosen
        const char* sidesAfter;  // chosen after the change; none: no choice
        const char* sheet;
        Sides sent;
        const char* spooled;
    };
    const Case cases[] = {
        {"zm_twosided", nullptr, "zm_twosided", "長辺とじ", nullptr, "一般事項・補強方針", Sides::QueueDefault,
         "two-sided-long-edge"},
        {"zm_twosided", nullptr, "zm_duplex", "しない", nullptr, "基礎伏図", Sides::QueueDefault, "one-sided"},
        {"zm_duplex", nullptr, "zm_twosided", "長辺とじ", nullptr, "1階柱・壁伏図", Sides::QueueDefault,
         "two-sided-long-edge"},
        {"zm_duplex", "短辺とじ", "zm_twosided", "長辺とじ", "しない", "1階軸組要素伏図", Sides::OneSided, "one-sided"},
    };
    for (const Case& c : cases) {
        const std::string job = PrintJobName(c.sheet, "切替邸");
        child.printer.chosen.clear();
        child.printer.queue = c.openedOn;
        std::string shown;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            if (c.sidesThere) Choose(dialog.sidesList, c.sidesThere);
            ChoosePrinter(dialog, c.chosen);
            shown = dialog.sidesList->currentText().toStdString();
            if (c.sidesAfter) Choose(dialog.sidesList, c.sidesAfter);
            dialog.accept();
        }));
        EXPECT_EQ(shown, c.shownAfter) << job;
        ASSERT_EQ(child.printer.queue, c.chosen);
        ExpectOneJobWithSides(child, c.sheet, job, c.sent, c.spooled);
    }
    child.printer = Printer{};
}

// On a queue whose paper is Letter every job still asks for A4, the paper the
// sheets are drawn on at full size, and the properties show A4. A driver's
// option chosen under the properties goes with the job, shows again at the
// next look and stays through an OK and a キャンセル of the properties and an
// OK of the set-up without a change.
TEST(PrintingOnCups, ChildAQueueGetsA4AndTheDriversOptionsChosen) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_letter", "用紙邸");
    const std::string job = PrintJobName("基礎伏図", "用紙邸");
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    auto jobs = SpooledJobsNamed(job);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].second.contains("iso_a4_210x297mm") || jobs[0].second.contains("A4")) << job;
    EXPECT_FALSE(jobs[0].second.contains("na_letter")) << job;

    bool paperA4 = false, paperChoice = true;
    std::string colourShown = "(no properties)";
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        InProperties(dialog, [&](QDialog& properties) {
            for (QLabel* label : properties.findChildren<QLabel*>()) paperA4 = paperA4 || label->text() == "A4";
            for (QComboBox* list : properties.findChildren<QComboBox*>())
                paperChoice = paperChoice && list->findText("Letter") >= 0;
            if (QComboBox* colour = ListOffering(properties, "Black and White")) {
                colourShown = colour->currentText().toStdString();
                colour->setCurrentIndex(colour->findText("Black and White"));
            }
            properties.accept();
        });
        dialog.accept();
    }));
    EXPECT_TRUE(paperA4);
    EXPECT_FALSE(paperChoice);
    EXPECT_EQ(colourShown, "Color");

    const std::vector<std::pair<std::string, std::string>> gray = {{"ColorModel", "grayscale"}};
    const auto printsGray = [&](const char* sheet) {
        child.server.jobOptions.clear();
        TickOnly(child.menu.diagnosisSheets, {sheet});
        child.menu.diagnosisPrintButton->click();
        EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
        ASSERT_EQ(child.server.jobOptions.size(), 1u);
        EXPECT_EQ(child.server.jobOptions[0].queueOptions, gray) << sheet;
        const auto spooled = SpooledJobsNamed(PrintJobName(sheet, "用紙邸"));
        ASSERT_EQ(spooled.size(), 1u);
        EXPECT_TRUE(spooled[0].second.contains("grayscale")) << sheet;
    };
    printsGray("1階柱・壁伏図");
    const char* sheets[] = {"1階壁仕様伏図", "1階軸組要素伏図"};
    for (const bool ok : {true, false}) {
        colourShown = "(no properties)";
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            InProperties(dialog, [&](QDialog& properties) {
                if (QComboBox* colour = ListOffering(properties, "Black and White"))
                    colourShown = colour->currentText().toStdString();
                ok ? properties.accept() : properties.reject();
            });
            dialog.accept();
        }));
        EXPECT_EQ(colourShown, "Black and White") << ok;
        printsGray(sheets[ok ? 0 : 1]);
    }
    child.printer = Printer{};
}

// A driver whose option and choice names lp would read otherwise: the
// option named with "=" and the choice that opens a collection are not
// offered; a choice with a quote or a backslash reaches the queue as chosen.
TEST(PrintingOnCups, ChildOddOptionNamesReachTheQueueAsChosen) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_odd", "奇名邸");
    const char* sheets[] = {"基礎伏図", "1階柱・壁伏図"};
    const char* choices[] = {"Quoted", "Back Slash"};
    // The option in the job record: its name, then the length of its value in
    // two bytes and the value.
    const QByteArray spooled[] = {QByteArray("Finish\0\2'q", 10), QByteArray("Finish\0\3a\\b", 11)};
    for (int i = 0; i < 2; ++i) {
        bool trapOffered = true, bracedOffered = true;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            InProperties(dialog, [&](QDialog& properties) {
                trapOffered = ListOffering(properties, "Trap On") != nullptr;
                bracedOffered = ListOffering(properties, "Braced") != nullptr;
                if (QComboBox* finish = ListOffering(properties, choices[i]))
                    finish->setCurrentIndex(finish->findText(choices[i]));
                properties.accept();
            });
            dialog.accept();
        }));
        EXPECT_FALSE(trapOffered);
        EXPECT_FALSE(bracedOffered);
        TickOnly(child.menu.diagnosisSheets, {sheets[i]});
        child.menu.diagnosisPrintButton->click();
        EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
        const auto jobs = SpooledJobsNamed(PrintJobName(sheets[i], "奇名邸"));
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(jobs[0].second.contains(spooled[i])) << choices[i];
        EXPECT_FALSE(jobs[0].second.contains(QByteArray("copies\0\4\0\0\0\7", 12))) << choices[i];
    }
    child.printer = Printer{};
}

TEST(PrintingOnCups, ChildPrintsOnTheQueues) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_pdf", "試験邸");
    ScopedRecordingMessages& messages = child.messages;
    CountingCups& server = child.server;
    Printer& printer = child.printer;
    PrintWindow& menu = child.menu;

    // Three sheets: one question to the server, three jobs by their names.
    server.queries = 0;
    TickOnly(menu.diagnosisSheets, {"一般事項・補強方針", "1階柱・壁伏図", "基礎伏図"});
    menu.diagnosisPrintButton->click();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    EXPECT_EQ(server.queries, 1);
    const std::vector<std::string> names = {"一般事項・補強方針（試験邸）", "1階柱・壁伏図（試験邸）", "基礎伏図（試験邸）"};
    EXPECT_EQ(server.names, names);
    for (const std::string& name : names) EXPECT_EQ(SpooledJobsNamed(name).size(), 1u) << name;
    for (const PrintJobOptions& options : server.jobOptions) EXPECT_EQ(options.copies, 1);

    // Three copies, not collated, on both sides along the long edge: chosen in
    // the set-up, they go with the job, whose document holds one copy.
    EXPECT_TRUE(WorkTheSetUp([](PrinterSetupDialog& dialog) {
        ChoosePrinter(dialog, "zm_duplex");
        dialog.copiesBox->setValue(3);
        dialog.collateBox->setChecked(false);
        Choose(dialog.sidesList, "長辺とじ");
        dialog.accept();
    }));
    EXPECT_EQ(printer.queue, "zm_duplex");
    server.jobOptions.clear();
    TickOnly(menu.diagnosisSheets, {"基礎伏図"});
    menu.diagnosisPrintButton->click();
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    ASSERT_EQ(server.jobOptions.size(), 1u);
    EXPECT_EQ(server.jobOptions[0].copies, 3);
    EXPECT_FALSE(server.jobOptions[0].collate);
    EXPECT_EQ(server.jobOptions[0].sides, PrintJobOptions::Sides::TwoSidedLongEdge);
    const auto jobs = SpooledJobsNamed("基礎伏図（試験邸）");
    ASSERT_EQ(jobs.size(), 2u);
    const QByteArray& record = jobs.back().second;
    EXPECT_TRUE(record.contains(QByteArray("copies\0\4\0\0\0\3", 12)));  // an integer of four bytes: 3
    EXPECT_TRUE(record.contains("two-sided-long-edge"));
    EXPECT_EQ(PdfPages(SpooledDocument(jobs.back().first)), 1);
    printer.copies = 1;
    printer.collate = true;

    // The server lists the queue, but there is no lp to send the job with;
    // then there is neither lpstat nor lp. The missing command is named, and
    // no job reached the server. Where the queue was listed, nor could its
    // driver be read (there is no lpoptions either): the run says so with
    // the rest; knowing nothing of what the queue is, it lets no earlier
    // reading stand in.
    const std::pair<StandInCupsClients::Lpstat, std::string> missing[] = {
        {StandInCupsClients::Lpstat::Present,
         "印刷コマンド lp が見つかりません\n\n" + DriverNotReadNote("zm_duplex", "プリンタのドライバーの設定を読み取れませんでした（印刷コマンド lpoptions が見つかりません）")},
        {StandInCupsClients::Lpstat::Missing, "印刷コマンド lpstat が見つかりません"},
    };
    for (const auto& [lpstat, said] : missing) {
        StandInCupsClients clients({"zm_pdf", "zm_duplex", "zm_rejecting"}, StandInCupsClients::Lp::Missing, lpstat);
        menu.diagnosisPrintButton->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, said);
        messages.shown.clear();
        EXPECT_EQ(SpooledJobsNamed("基礎伏図（試験邸）").size(), 2u);
    }

    // A queue that rejects jobs: said, and the run ends.
    printer.queue = "zm_rejecting";
    server.names.clear();
    menu.diagnosisCheckAllButton->click();
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("プリンターが印刷ジョブを受け付けませんでした\n", 0), 0u)
        << messages.shown[0].text;
    EXPECT_EQ(server.names.size(), 1u);

    // The set-up opens on the printer printing uses; cancelling keeps it.
    EXPECT_EQ(PrinterShownInACancelledSetUp(), "zm_rejecting");
    EXPECT_FALSE(printer.toPdf);
    EXPECT_EQ(printer.queue, "zm_rejecting");

    // The queue is taken away, then the server stops: each time the set-up
    // still opens on the printer, saying what it knows of it, cancelling it
    // keeps the printer, and printing says the printer is not ready.
    const auto setUpOpensAndPrintingIsNotReady = [&](const std::string& state, const std::string& said,
                                                     const std::string& notReady) {
        messages.shown.clear();
        std::string shown, stateShown, saidShown;
        EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            shown = dialog.printerList->currentText().toStdString();
            stateShown = dialog.stateLabel->text().toStdString();
            saidShown = dialog.serverLine->text().toStdString();
            dialog.reject();
        }));
        EXPECT_EQ(shown, "zm_rejecting");
        EXPECT_EQ(stateShown, state);
        EXPECT_EQ(saidShown, said);
        EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
        EXPECT_FALSE(printer.toPdf);
        EXPECT_EQ(printer.queue, "zm_rejecting");
        menu.diagnosisPrintButton->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, notReady);
    };
    QString out;
    const QString cups = qEnvironmentVariable("CUPS_SERVER");
    ASSERT_EQ(Client(cups, "lpadmin", {"-x", "zm_rejecting"}, &out), 0) << out.toStdString();
    ASSERT_TRUE(ServerShows(cups, "lpstat", {"-p", "zm_rejecting"}, [](int exitCode, const QString&) {
        return exitCode != 0;
    }));
    setUpOpensAndPrintingIsNotReady("サーバーにありません", "",
                                    "プリンターの準備ができていません\nプリンター zm_rejecting はサーバーにありません");
    ASSERT_EQ(::kill(pid_t(qEnvironmentVariableIntValue(kDaemonVariable)), SIGTERM), 0);
    ASSERT_TRUE(SchedulerEnded(cups));
    setUpOpensAndPrintingIsNotReady("", "印刷サーバーに接続できません",
                                    "プリンターの準備ができていません\n印刷サーバーに接続できません");
}
