// A print server that stalls (stopped with SIGSTOP: it takes connections and
// never answers) holds the window at most a moment, at start-up, in the
// printer set-up and during a run, and one gone for good is said so.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>

#include <optional>
#include <string>

#include "../../platform/ui/printer_setup_driving.h"
#include "cups_test_server.h"
#include "platform/gui/printer_setup.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/print_client_runner.h"
#include "print_test_support.h"

// A print server that takes connections and never answers holds nothing:
// the window goes on (its timer keeps firing) while the program waits, and
// each wait ends within seconds, saying so. What is bounded is the time the
// window's thread sleeps, waiting (WindowTicks), which only the program's
// own limits bound, however busy the machine. Stopped before the program
// starts: start-up leaves the printer to the server's default queue, and a
// set-up on PDF output opens on it. Stopped after its first answer:
// start-up takes the queue it named, and the set-up opens on it. Stopped
// while the set-up is open: another queue and its properties can still be
// chosen. Stopped while a run prints on a queue: the run ends saying the
// server does not answer.
TEST(PrintingOnAStalledServer, StartUpSetUpAndPrintingGoOn) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QString out;
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", {"-p", "zm_office", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd},
                     &out),
              0)
        << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", {"-p", "zm_other", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd},
                     &out),
              0)
        << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", {"-d", "zm_office"}, &out), 0) << out.toStdString();
    ASSERT_TRUE(ServerShows(daemon.Server(), "lpstat", {"-d"},
                            [](int, const QString& said) { return said.contains("destination: zm_office"); }));
    // Each child's window sleeps 30 seconds at most (its own checks say
    // so); the limit on the clock only stops one that would never end, with
    // room for a sanitized build on a machine busy with other work.
    const auto child = [&](const char* filter) {
        const auto log = RunChild(daemon, filter, 300000);
        ::kill(pid_t(daemon.ProcessId()), SIGCONT);
        ASSERT_TRUE(log) << filter << " held";
        EXPECT_EQ(log->find(kChildFailed), std::string::npos) << *log;
        EXPECT_NE(log->find("[  PASSED  ] 1 test"), std::string::npos) << *log;
    };
    // This child stops the server itself, first: a server let go on after a
    // stop is slow for a while.
    child("PrintingOnAStalledServer.ChildServerStopsWhileTheSetUpIsOpen");
    for (const char* filter : {"PrintingOnAStalledServer.ChildStartsOnTheServersDefaultQueue",
                               "PrintingOnAStalledServer.ChildSetUpOpensOnPdfOutput"}) {
        StoppedDaemon stopped(daemon.ProcessId());
        child(filter);
    }
    // So do these.
    child("PrintingOnAStalledServer.ChildServerStopsAfterItsFirstAnswer");
    child("PrintingOnAStalledServer.ChildOnAQueue");
    child("PrintingOnAStalledServer.ChildServerStopsMidRun");
    // This one ends the server for good.
    child("PrintingOnAStalledServer.ChildServerGoneForGoodAfterStartUp");
}

namespace {
// A run on a stalled server ends: its slowest road (a job that meets the
// limit, then the server asked what became of it) waits about fifteen
// seconds for answers, and so many the window sleeps. The sheets drawn
// meanwhile and a processor shared with other work add to the time on the
// clock, not to the sleep.
constexpr qint64 kEndsAfterSleepingMs = 40000;
// A wait holds the window a moment at most (kAtOnceMs, a second), after
// which the window goes on painting while it waits; a window held for a
// question's answer would sleep through the question's whole limit
// (kQueryLimitMs, five seconds).
constexpr qint64 kLongestSleepMs = kQueryLimitMs / 2;

void StopTheServer() { ::kill(pid_t(qEnvironmentVariableIntValue(kDaemonVariable)), SIGSTOP); }

// A server let go on after a stop works through the questions left waiting
// before it answers at once again: within half the moment the program waits
// for an answer, which a busy machine leaves to spare.
bool ServerAnswers() {
    for (int tries = 0; tries < 100; ++tries) {
        QElapsedTimer clock;
        clock.start();
        if (SchedulerRunning(qEnvironmentVariable("CUPS_SERVER")) && clock.elapsed() < kAtOnceMs / 2) return true;
        QThread::msleep(200);
    }
    return false;
}
}  // namespace

TEST(PrintingOnAStalledServer, ChildStartsOnTheServersDefaultQueue) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    WindowTicks window;
    SetUpCurrentPrinter();
    EXPECT_LT(window.SleptMs(), kEndsAfterSleepingMs);
    EXPECT_LT(window.LongestSleepMs(), kLongestSleepMs);
    EXPECT_FALSE(CurrentPrinter().toPdf);
    EXPECT_EQ(CurrentPrinter().queue, "");
}

TEST(PrintingOnAStalledServer, ChildSetUpOpensOnPdfOutput) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    CurrentPrinter() = Printer{};
    WindowTicks window;
    std::string said;
    EXPECT_FALSE(WorkTheSetUp(
        [&](PrinterSetupDialog& dialog) {
            said = dialog.serverLine->text().toStdString();
            dialog.reject();
        },
        SetUpShows::ServerSilence));
    EXPECT_LT(window.SleptMs(), kEndsAfterSleepingMs);
    EXPECT_LT(window.LongestSleepMs(), kLongestSleepMs);
    EXPECT_EQ(said, "印刷サーバーが応答しません");
}

// lpstat answers, then the server stops: a stand-in lpstat stops it once it
// has passed the answer on.
TEST(PrintingOnAStalledServer, ChildServerStopsAfterItsFirstAnswer) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ASSERT_TRUE(ServerAnswers());
    std::optional<ClientThatStopsTheServer> lpstat;
    lpstat.emplace("lpstat");
    WindowTicks window;
    SetUpCurrentPrinter();
    EXPECT_LT(window.SleptMs(), kEndsAfterSleepingMs);
    EXPECT_FALSE(CurrentPrinter().toPdf);
    EXPECT_EQ(CurrentPrinter().queue, "zm_office");

    const qint64 sleptBefore = window.SleptMs();
    std::string shown, said;
    EXPECT_FALSE(WorkTheSetUp(
        [&](PrinterSetupDialog& dialog) {
            shown = dialog.printerList->currentText().toStdString();
            said = dialog.serverLine->text().toStdString();
            dialog.reject();
        },
        SetUpShows::ServerSilence));
    lpstat.reset();
    EXPECT_LT(window.SleptMs() - sleptBefore, kEndsAfterSleepingMs);
    EXPECT_LT(window.LongestSleepMs(), kLongestSleepMs);
    EXPECT_EQ(shown, "zm_office");
    EXPECT_EQ(said, "印刷サーバーが応答しません");
    EXPECT_EQ(CurrentPrinter().queue, "zm_office");
}

TEST(PrintingOnAStalledServer, ChildServerStopsWhileTheSetUpIsOpen) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ASSERT_TRUE(ServerAnswers());
    CurrentPrinter() = Printer{};
    CurrentPrinter().toPdf = false;
    CurrentPrinter().queue = "zm_office";
    std::optional<WindowTicks> window;
    std::string saidOnChoice, saidInProperties = "(no properties)";
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        // The server's queues may come after the details of the queue
        // shown: it stops once they are listed, so another can be chosen.
        EXPECT_TRUE(WaitUntilListed(dialog, "zm_other"));
        StopTheServer();
        window.emplace();
        ChoosePrinter(dialog, "zm_other", SetUpShows::ServerSilence);
        saidOnChoice = dialog.serverLine->text().toStdString();
        // The properties stay open a while, as a designer reads them.
        QTimer::singleShot(0, [&dialog, &saidInProperties] {
            auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!properties || properties == &dialog) return;
            for (QLabel* label : properties->findChildren<QLabel*>())
                if (label->text() == "印刷サーバーが応答しません") saidInProperties = label->text().toStdString();
            QTimer::singleShot(2000, properties, &QDialog::accept);
        });
        dialog.propertiesButton->click();
        dialog.accept();
    }));
    EXPECT_LT(window->SleptMs(), kEndsAfterSleepingMs);
    // Choosing the queue and opening its properties each held the window a
    // moment at most; the open properties did not: of some twenty ticks in
    // their two seconds, a busy machine lets fifteen or so come.
    EXPECT_LT(window->LongestSleepMs(), kLongestSleepMs);
    EXPECT_GE(window->Ticks(), 5);
    EXPECT_EQ(saidOnChoice, "印刷サーバーが応答しません");
    EXPECT_EQ(saidInProperties, "印刷サーバーが応答しません");
    EXPECT_EQ(CurrentPrinter().queue, "zm_other");
}

TEST(PrintingOnAStalledServer, ChildOnAQueue) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ASSERT_TRUE(ServerAnswers());
    ChildPrinting child("zm_office", "停止邸");
    StopTheServer();
    WindowTicks window;
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_LT(window.SleptMs(), kEndsAfterSleepingMs);
    EXPECT_LT(window.LongestSleepMs(), kLongestSleepMs);
    ASSERT_EQ(child.messages.shown.size(), 1u);
    EXPECT_EQ(child.messages.shown[0].text, "プリンターの準備ができていません\n印刷サーバーが応答しません");
}

// The server stops once the first sheet of a run has reached it (a stand-in
// lp stops it after passing that job on): the run ends within the limit,
// the window going on meanwhile, and the message says that the job lp was
// cut short on may print (the stalled server could not be asked about it)
// and names the sheet sent, whose job the server did not say in time
// whether it prints now.
TEST(PrintingOnAStalledServer, ChildServerStopsMidRun) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ASSERT_TRUE(ServerAnswers());
    std::optional<ClientThatStopsTheServer> lp;
    lp.emplace("lp");
    ChildPrinting child("zm_office", "中断邸");
    WindowTicks window;
    TickOnly(child.menu.diagnosisSheets, {"一般事項・補強方針", "基礎伏図", "1階柱・壁伏図"});
    child.menu.diagnosisPrintButton->click();
    lp.reset();
    EXPECT_LT(window.SleptMs(), kEndsAfterSleepingMs);
    EXPECT_LT(window.LongestSleepMs(), kLongestSleepMs);
    ASSERT_EQ(child.messages.shown.size(), 1u);
    const std::string& said = child.messages.shown[0].text;
    EXPECT_EQ(said, "ジョブ 1階柱・壁伏図（中断邸） は印刷されるかもしれません\n"
                    "印刷サーバーが時間内に応答せず、ジョブが届いたか確かめられませんでした：印刷し直す前にプリンターを確かめてください"
                    "\n\n印刷したシート（3 シート中 1 シート）：\n　一般事項・補強方針（すぐに印刷されるか確かめられませんでした）\n\n" +
                        (kUncheckedJobsNote + std::string("\n　一般事項・補強方針（中断邸）")));
}

// Stopped at start-up, then ended for good: the printer stays the server's
// default queue, and a named queue stays too; the set-up says that there is
// no server, also once another printer has been looked at, an OK keeps the
// queue, and printing says the server cannot be reached.
TEST(PrintingOnAStalledServer, ChildServerGoneForGoodAfterStartUp) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ASSERT_TRUE(ServerAnswers());
    StopTheServer();
    SetUpCurrentPrinter();
    ASSERT_FALSE(CurrentPrinter().toPdf);
    ASSERT_EQ(CurrentPrinter().queue, "");
    const pid_t daemon = pid_t(qEnvironmentVariableIntValue(kDaemonVariable));
    ::kill(daemon, SIGTERM);
    ::kill(daemon, SIGCONT);
    ASSERT_TRUE(SchedulerEnded(qEnvironmentVariable("CUPS_SERVER")));
    ChildPrinting child(nullptr, "接続邸");
    for (const char* queue : {"", "zm_office"}) {
        child.printer.toPdf = false;
        child.printer.queue = queue;
        std::string shown, said, saidAfterALook;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            shown = dialog.printerList->currentText().toStdString();
            said = dialog.serverLine->text().toStdString();
            ChoosePrinter(dialog, "PDF ファイルに出力");
            ChoosePrinter(dialog, QString::fromStdString(shown));
            saidAfterALook = dialog.serverLine->text().toStdString();
            dialog.accept();
        }));
        EXPECT_EQ(shown, *queue ? queue : "サーバーの既定のプリンタ");
        EXPECT_EQ(said, "印刷サーバーに接続できません") << queue;
        EXPECT_EQ(saidAfterALook, "印刷サーバーに接続できません") << queue;
        EXPECT_FALSE(child.printer.toPdf) << queue;
        EXPECT_EQ(child.printer.queue, queue);
        TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
        child.menu.diagnosisPrintButton->click();
        ASSERT_EQ(child.messages.shown.size(), 1u) << queue;
        EXPECT_EQ(child.messages.shown[0].text, "プリンターの準備ができていません\n印刷サーバーに接続できません");
        child.messages.shown.clear();
    }
    child.printer = Printer{};
}
