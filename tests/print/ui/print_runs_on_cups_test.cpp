// What a run meets on the print server while the program goes on: a queue
// taken off the server or stopped, the server gone, and the program's spool
// folder taken away, before a run and after its first sheet; and a server
// too slow to answer `lp`, before or after the job's document reached it, or
// the questions around a job (`lpoptions -p`, the check whether it waits).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cups_test_server.h"
#include "print/print_menu.h"
#include "print_test_support.h"

// What a run meets on the test's server while the program goes on: a queue
// taken off the server is named with why and nothing is sent; the program's
// spool folder taken away (a clean-up of the temporary folder) is made
// again, and every later job reaches the queue whole. After the first sheet
// of a run, a queue taken off the server, a queue stopped and the server
// stopped for good are each named as before a run, with the sheets printed.
TEST(PrintRunsOnCups, QueuesAndSpoolFoldersTakenAwayMeanwhile) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string notStarted =
        StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "cupsdisable"});
    if (!notStarted.empty()) GTEST_SKIP() << notStarted;
    QString out;
    for (const char* queue :
         {"zm_office", "zm_leaving", "zm_going", "zm_pausing", "zm_pausing_late", "zm_stopped_late", "zm_stopped_cut"}) {
        const QStringList add = {"-p", queue, "-E", "-v", "file:///dev/null", "-P", kDuplexPpd};
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", add, &out), 0) << out.toStdString();
    }
    ExpectChildrenPass(daemon, "PrintRunsOnCups.Child*", 5, 180000);
}

TEST(PrintRunsOnCups, ChildAQueueTakenOffTheServerIsNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_leaving", "撤去邸");
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    ASSERT_EQ(SpooledJobsNamed("基礎伏図（撤去邸）").size(), 1u);

    QString out;
    ASSERT_EQ(Client(qEnvironmentVariable("CUPS_SERVER"), "lpadmin", {"-x", "zm_leaving"}, &out), 0)
        << out.toStdString();
    child.server.names.clear();
    child.menu.diagnosisPrintButton->click();
    ASSERT_EQ(child.messages.shown.size(), 1u);
    EXPECT_EQ(child.messages.shown[0].text, "プリンターの準備ができていません\nプリンター zm_leaving はサーバーにありません");
    EXPECT_TRUE(child.server.names.empty());
    child.printer = Printer{};
}

TEST(PrintRunsOnCups, ChildASpoolFolderTakenAwayIsMadeAgain) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    qputenv("TMPDIR", temporary.path().toLocal8Bit());
    ChildPrinting child("zm_office", "一時邸");
    const std::vector<std::string> sheets = {"1階柱・壁伏図", "基礎伏図"};
    TickOnly(child.menu.diagnosisSheets, sheets);
    for (int run = 1; run <= 3; ++run) {
        child.menu.diagnosisPrintButton->click();
        EXPECT_TRUE(child.messages.shown.empty()) << run << ": " << child.messages.Texts().front();
        for (const std::string& sheet : sheets) {
            const auto jobs = SpooledJobsNamed(PrintJobName(sheet, "一時邸"));
            ASSERT_EQ(jobs.size(), std::size_t(run)) << sheet;
            EXPECT_EQ(PdfPages(SpooledDocument(jobs.back().first)), 1) << sheet << ", run " << run;
        }
        // The program's spool folder, all the temporary folder holds, goes.
        const QStringList spool = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ASSERT_EQ(spool.size(), 1) << run;
        ASSERT_TRUE(QDir(temporary.filePath(spool[0])).removeRecursively()) << run;
    }
    child.printer = Printer{};
    qunsetenv("TMPDIR");
}

namespace {
// Prints three sheets on the queue while `lp` does what `then` says once
// after the first job: the one message of the run.
std::string RunOfThreeWhere(const char* queue, const char* planName, const QByteArray& then) {
    std::optional<ClientThatStopsTheServer> lp;
    lp.emplace("lp", then);
    ChildPrinting child(queue, planName);
    TickOnly(child.menu.diagnosisSheets, {"一般事項・補強方針", "基礎伏図", "1階柱・壁伏図"});
    child.menu.diagnosisPrintButton->click();
    lp.reset();
    child.printer = Printer{};
    EXPECT_EQ(child.messages.shown.size(), 1u) << queue;
    return child.messages.shown.empty() ? std::string() : child.messages.shown[0].text;
}

// What the run names after the cause: the first sheet sent, of three. The
// queue or the server went before the check whether its job waits, which
// failed: the job is not said as printing.
void ExpectTheFirstSheetSent(const std::string& said, const std::string& planName) {
    EXPECT_TRUE(said.ends_with("\n\n印刷したシート（3 シート中 1 シート）：\n　一般事項・補強方針"
                               "（すぐに印刷されるか確かめられませんでした）\n\n" +
                               (kUncheckedJobsNote + ("\n　" + PrintJobName("一般事項・補強方針", planName)))))
        << said;
}

QByteArray ClientCommand(const char* tool, const char* argument) {
    return "'" + Tool(tool).toUtf8() + "' " + argument + " >/dev/null 2>&1";
}
}  // namespace

TEST(PrintRunsOnCups, ChildAQueueTakenOffTheServerMidRunIsNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const std::string said = RunOfThreeWhere("zm_going", "撤去中邸", ClientCommand("lpadmin", "-x zm_going"));
    EXPECT_EQ(said.rfind("プリンターの準備ができていません\nプリンター zm_going はサーバーにありません\n\n", 0), 0u) << said;
    ExpectTheFirstSheetSent(said, "撤去中邸");
}

// The job sent to the stopped queue waits there, and is named, among the
// sheets sent too, and nothing more is sent to the queue: alike where the
// server, asked again about the queue (`lpoptions -p`), answers in time or
// past its limit, the queue stopped while the run's second job was on its
// way or before the run (every `lpoptions -p` late then, so that the run
// sends its first job), `lp` answering in time or cut short (the
// cut-short-job question finding the queue stopped).
TEST(PrintRunsOnCups, ChildAQueueStoppedIsNamedHoweverLateTheServerSaysIt) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    using Held = DescriptionCuttingSocket::ClientsAnswers;
    const std::vector<std::string> sheets = {"一般事項・補強方針", "1階柱・壁伏図", "基礎伏図"};
    constexpr int kSendDocument = 6;
    struct Case {
        const char* queue;
        bool stoppedBefore;      // else once the run's first job is done
        std::vector<Held> held;  // the answers the relay holds
        std::size_t sent;        // the sheets sent, the last of them waiting
    };
    const Case cases[] = {
        {"zm_pausing", false, {}, 2},
        {"zm_pausing_late", false, {{"lpoptions", 0, 1}}, 2},
        {"zm_stopped_late", true, {{"lpoptions"}}, 1},
        {"zm_stopped_cut", true, {{"lpoptions"}, {"lp", kSendDocument}}, 1},
    };
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const QString socket = QFileInfo(qEnvironmentVariable(kSpoolVariable)).dir().filePath("cups.sock");
    const QByteArray lpstat = "'" + Tool("lpstat").toUtf8() + "'";
    for (const Case& c : cases) {
        const std::string planName = std::string("停止") + c.queue;
        if (c.stoppedBefore) {
            ASSERT_EQ(Client(server, "cupsdisable", {c.queue}), 0) << c.queue;
            ASSERT_TRUE(ServerShows(server, "lpstat", {"-p", c.queue},
                                    [](int, const QString& said) { return said.contains("disabled"); }));
        }
        std::optional<ClientThatStopsTheServer> lp;
        if (!c.stoppedBefore)
            lp.emplace("lp", "for i in $(seq 100); do [ -z \"$(" + lpstat + " -o " + c.queue +
                                 ")\" ] && break; sleep 0.1; done; " + ClientCommand("cupsdisable", c.queue));
        std::vector<std::string> said;
        {
            DescriptionCuttingSocket relay(socket, c.held);
            std::optional<ScopedVariable> throughTheRelay;
            if (!c.held.empty()) throughTheRelay.emplace("CUPS_SERVER", QFile::encodeName(relay.Path()));
            ChildPrinting child(c.queue, planName);
            child.server.cups = CupsPrintServer({}, 0, 4000);
            TickOnly(child.menu.diagnosisSheets, sheets);
            child.menu.diagnosisPrintButton->click();
            child.printer = Printer{};
            said = child.messages.Texts();
        }
        lp.reset();
        std::string expected = "プリンターの準備ができていません\nプリンター " + std::string(c.queue) +
                               " は停止しています\nジョブ " + PrintJobName(sheets[c.sent - 1], planName) +
                               " はプリンターの再開を待っています\n\n印刷したシート（3 シート中 " +
                               std::to_string(c.sent) + " シート）：";
        for (std::size_t i = 0; i < c.sent; ++i)
            expected += "\n　" + sheets[i] + (i + 1 == c.sent ? "（プリンターの再開を待っています）" : "");
        // A run that knew nothing of the queue says so.
        if (c.stoppedBefore) expected += "\n\n" + DriverNotReadNote(c.queue, DriverUnreadableText(kServerNotAnswering));
        EXPECT_EQ(said, std::vector{expected}) << c.queue;
        for (std::size_t i = 0; i < sheets.size(); ++i)
            EXPECT_EQ(SpooledJobsNamed(PrintJobName(sheets[i], planName)).size(), i < c.sent ? 1u : 0u)
                << c.queue << " " << sheets[i];
    }
}

// Ends the server for good: the last of the children.
TEST(PrintRunsOnCups, ChildTheServerGoneMidRunIsNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const std::string said =
        RunOfThreeWhere("zm_office", "終了邸", "kill -TERM " + qgetenv(kDaemonVariable) + " && sleep 2");
    EXPECT_EQ(said.rfind("プリンターの準備ができていません\n印刷サーバーに接続できません\n\n", 0), 0u) << said;
    ExpectTheFirstSheetSent(said, "終了邸");
}

// A job `lp` is cut short on, the server too slow to answer it within the
// limit (shortened here), is looked for on the server afterwards, its own
// job alone, found by the uuid the program gave it; other clients print
// beside it. Held after its document reached the server, it prints, once,
// and the run says it reached the server (held by a queue that holds every
// job, that it is held); held before its document was sent, the job the
// server made for it is cancelled, none is left on the queue, and the run
// says it was not printed; with the server gone after the cut, the run says
// it may print. A job of the same name another client left waiting for its
// document, and the same sheet printed a moment before, are neither counted
// nor cancelled.
TEST(LpCutShort, TheRunSaysWhatBecameOfTheJob) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string notStarted = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "ipptool"});
    if (!notStarted.empty()) GTEST_SKIP() << notStarted;
    for (const QStringList& add :
         {QStringList{"-p", "zm_slow", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd},
          QStringList{"-p", "zm_holding", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd, "-o",
                      "job-hold-until-default=indefinite"}}) {
        QString out;
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", add, &out), 0) << out.toStdString();
    }
    ExpectChildrenPass(daemon, "LpCutShort.Child*", 3, 600000);
}

TEST(LpCutShort, ChildJobsHeldBeforeAndAfterTheirDocument) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    using Held = DescriptionCuttingSocket::JobHeld;
    const std::string reached = "印刷サーバーに届いています\n"
                                "印刷サーバーが時間内に応答しませんでした：同じシートを印刷し直すと、もう一部印刷されます";
    const std::string notPrinted =
        "印刷されませんでした\n"
        "印刷サーバーが時間内に応答しないため、印刷データの届いていないジョブを印刷サーバーから取り消しました";
    struct Case {
        std::string planName;
        const char* queue;
        std::optional<Held> held;  // none: lp answers in time
        std::string said;          // after "ジョブ <name> は"; for a job lp sent in time, the whole message
        const char* state;         // of the run's job on the server afterwards
        bool whole;                // the run's job holds its document
        bool sheetPrintedBefore = false;
        bool otherClientsEmptyJob = false;
    };
    std::string longPlanName = "長\t";
    for (int i = 0; i < 80; ++i) longPlanName += "邸";
    const Case cases[] = {
        {"遅延邸", "zm_slow", Held::DocumentsAnswer, reached, "completed", true},
        {"空ジョブ邸", "zm_slow", Held::Document, notPrinted, "canceled", false},
        {"不通邸", "zm_slow", Held::AnswerThenServerGone,
         "印刷されるかもしれません\n"
         "印刷サーバーが時間内に応答せず、ジョブが届いたか確かめられませんでした：印刷し直す前にプリンターを確かめてください",
         "completed", true},
        {"二部邸", "zm_slow", Held::Document, notPrinted, "canceled", false, true},
        {"他所邸", "zm_slow", Held::DocumentsAnswer, reached, "completed", true, false, true},
        {"他所空邸", "zm_slow", Held::Document, notPrinted, "canceled", false, false, true},
        {"保留遅延邸", "zm_holding", Held::DocumentsAnswer,
         "印刷サーバーに届き、保留されています\n"
         "印刷サーバーが時間内に応答しませんでした：保留を解除するまで印刷されません\n\n"
         "印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：\n　基礎伏図（保留遅延邸）",
         "pending-held", true},
        // A plan name a file may hold, with a tab, whose job's name the
        // program cuts to what the server takes as it stands.
        {longPlanName, "zm_slow", Held::DocumentsAnswer, reached, "completed", true},
        {"保留邸", "zm_holding", std::nullopt,
         "印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：\n　基礎伏図（保留邸）",
         "pending-held",
         true},
    };
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const QString socket = QFileInfo(qEnvironmentVariable(kSpoolVariable)).dir().filePath("cups.sock");
    const auto jobId = [](const QString& record) { return QFileInfo(record).fileName().mid(1).section('.', 0, 0).toInt(); };
    const auto printTheSheet = [](const char* queue, const std::string& planName, int submitLimitMs) {
        ChildPrinting child(queue, planName);
        // lp waits on the held answer for good: any limit cuts it short.
        if (submitLimitMs > 0) child.server.cups = CupsPrintServer({}, 0, submitLimitMs);
        TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
        child.menu.diagnosisPrintButton->click();
        child.printer = Printer{};
        return child.messages.Texts();
    };
    for (const Case& c : cases) {
        const std::string name = PrintJobName("基礎伏図", c.planName);
        std::vector<int> before;  // the jobs of the name already there, others' or the run's own of a moment before
        if (c.sheetPrintedBefore) {
            ASSERT_EQ(printTheSheet(c.queue, c.planName, 0), std::vector<std::string>{}) << c.planName;
        }
        if (c.otherClientsEmptyJob) before = MakeJobs(server, c.queue, {.name = name});
        for (const auto& [record, contents] : SpooledJobsNamed(name)) before.push_back(jobId(record));
        std::vector<std::string> said;
        if (c.held) {
            DescriptionCuttingSocket relay(socket, *c.held);
            const ScopedVariable throughTheRelay("CUPS_SERVER", QFile::encodeName(relay.Path()));
            said = printTheSheet(c.queue, c.planName, 4000);
        } else {
            said = printTheSheet(c.queue, c.planName, 0);
        }
        EXPECT_EQ(said, std::vector{c.held ? "ジョブ " + name + " は" + c.said : c.said}) << c.planName;
        // The run's own job: the one job of the name that was not there before.
        std::vector<QString> made;
        for (const auto& [record, contents] : SpooledJobsNamed(name))
            if (std::find(before.begin(), before.end(), jobId(record)) == before.end()) made.push_back(record);
        ASSERT_EQ(made.size(), 1u) << c.planName;
        EXPECT_EQ(QFile::exists(SpooledDocument(made[0])), c.whole) << c.planName;
        const int ours = jobId(made[0]);
        // The server lists the job under the name the run gave it.
        EXPECT_EQ(JobAttribute(server, c.queue, ours, "job-name"), QStringList{QString::fromStdString(name)})
            << c.planName;
        EXPECT_TRUE(ServerShows(server, "lpstat", {"-W", "all", "-o", c.queue}, [&](int, const QString&) {
            return JobState(server, c.queue, ours) == c.state;
        })) << c.planName << ": " << JobState(server, c.queue, ours).toStdString();
        // The jobs of the name that were there before are as they were: none cancelled.
        for (const int other : before) EXPECT_NE(JobState(server, c.queue, other), "canceled") << c.planName;
        // (the server holds a job made without its document until it comes)
        if (c.otherClientsEmptyJob) {
            EXPECT_EQ(JobState(server, c.queue, before[0]), "pending-held") << c.planName;
        }
    }
}

// Three sheets, lp cut short on the second after its document reached the
// server: the run ends there and names both sheets the server has, those
// held marked so and named held, so that printing the sheets not printed
// again prints none twice; both jobs print (or are held), the third is
// never sent.
TEST(LpCutShort, ChildTheRunNamesEverySheetThatReachedTheServer) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const std::vector<std::string> sheets = {"一般事項・補強方針", "1階柱・壁伏図", "基礎伏図"};
    struct Case {
        const char* queue;
        const char* planName;
        std::string said;  // the whole message, the plan name as X
        const char* state;  // of both jobs sent, afterwards
    };
    const std::string summary = "\n\n印刷したシート（3 シート中 2 シート）：\n　一般事項・補強方針";
    const Case cases[] = {
        {"zm_slow", "三枚邸",
         "ジョブ 1階柱・壁伏図（X） は印刷サーバーに届いています\n"
         "印刷サーバーが時間内に応答しませんでした：同じシートを印刷し直すと、もう一部印刷されます" +
             summary + "\n　1階柱・壁伏図",
         "completed"},
        {"zm_holding", "三枚保留邸",
         "ジョブ 1階柱・壁伏図（X） は印刷サーバーに届き、保留されています\n"
         "印刷サーバーが時間内に応答しませんでした：保留を解除するまで印刷されません" +
             summary + "（保留されています）\n　1階柱・壁伏図（保留されています）" +
             "\n\n印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：\n　一般事項・補強方針（X）"
             "\n　1階柱・壁伏図（X）",
         "pending-held"},
    };
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const QString socket = QFileInfo(qEnvironmentVariable(kSpoolVariable)).dir().filePath("cups.sock");
    for (const Case& c : cases) {
        std::vector<std::string> said;
        {
            DescriptionCuttingSocket relay(socket, DescriptionCuttingSocket::JobHeld::DocumentsAnswer, 1);
            const ScopedVariable throughTheRelay("CUPS_SERVER", QFile::encodeName(relay.Path()));
            ChildPrinting child(c.queue, c.planName);
            child.server.cups = CupsPrintServer({}, 0, 4000);
            TickOnly(child.menu.diagnosisSheets, sheets);
            child.menu.diagnosisPrintButton->click();
            child.printer = Printer{};
            said = child.messages.Texts();
        }
        std::string expected = c.said;
        for (std::size_t at; (at = expected.find("（X）")) != std::string::npos;)
            expected.replace(at, std::string("（X）").size(), std::string("（") + c.planName + "）");
        EXPECT_EQ(said, std::vector{expected}) << c.queue;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const auto jobs = SpooledJobsNamed(PrintJobName(sheets[i], c.planName));
            ASSERT_EQ(jobs.size(), i < 2 ? 1u : 0u) << c.queue << " " << sheets[i];
            if (jobs.empty()) continue;
            const int id = QFileInfo(jobs.begin()->first).fileName().mid(1).section('.', 0, 0).toInt();
            EXPECT_TRUE(ServerShows(server, "lpstat", {"-W", "all", "-o", c.queue}, [&](int, const QString&) {
                return JobState(server, c.queue, id) == c.state;
            })) << c.queue << " " << sheets[i] << ": " << JobState(server, c.queue, id).toStdString();
        }
    }
}

// A job lp names whose check whether it waits (lpstat's Get-Jobs, held by
// the relay) is not answered in time is not said as printing: the run names
// it as on the server, whether it prints now not known; on the queue that
// holds every job the server holds it.
TEST(LpCutShort, ChildAJobWhoseCheckIsLateIsNotSaidAsPrinting) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    constexpr int kGetJobs = 10;
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const QString socket = QFileInfo(qEnvironmentVariable(kSpoolVariable)).dir().filePath("cups.sock");
    const struct {
        const char* queue;
        const char* state;  // of the job on the server afterwards
    } cases[] = {{"zm_slow", "completed"}, {"zm_holding", "pending-held"}};
    for (const auto& c : cases) {
        const std::string name = PrintJobName("基礎伏図", std::string("未確認") + c.queue);
        std::vector<std::string> said;
        {
            DescriptionCuttingSocket relay(socket, {{"lpstat", kGetJobs}});
            const ScopedVariable throughTheRelay("CUPS_SERVER", QFile::encodeName(relay.Path()));
            ChildPrinting child(c.queue, std::string("未確認") + c.queue);
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
            child.printer = Printer{};
            said = child.messages.Texts();
        }
        EXPECT_EQ(said, std::vector<std::string>{kUncheckedJobsNote + ("\n　" + name)})
            << c.queue;
        const auto jobs = SpooledJobsNamed(name);
        ASSERT_EQ(jobs.size(), 1u) << c.queue;
        const int id = QFileInfo(jobs.begin()->first).fileName().mid(1).section('.', 0, 0).toInt();
        EXPECT_TRUE(ServerShows(server, "lpstat", {"-W", "all", "-o", c.queue}, [&](int, const QString&) {
            return JobState(server, c.queue, id) == c.state;
        })) << c.queue << ": " << JobState(server, c.queue, id).toStdString();
    }
}
