// The question the program asks where lp was cut short on a job
// (zumorin-cut-short-job QUEUE JOB-UUID), on a test server that other
// clients use too: it finds the job of its uuid alone, among more of the
// user's jobs than the server lists in one answer, says what became of it,
// and cancels it by its id where it holds no document; every other job
// stays as it was, whatever its name.
#include <QProcess>
#include <QProcessEnvironment>
#include <QUuid>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cups_test_server.h"

namespace {

QString NewUuid() { return "urn:uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The question's report on the job of `uuid` on the queue, asked of the
// server given, the environment as given besides; in `errors` what it said
// on standard error. A question that does not end of itself reports nothing.
QByteArray Asked(const QString& server, const char* queue, const QString& uuid,
                 const QProcessEnvironment& besides = {}, QByteArray* errors = nullptr) {
    QProcess question;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", server);
    environment.insert(besides);
    question.setProcessEnvironment(environment);
    question.start(ZM_CUT_SHORT_JOB, {queue, uuid});
    if (!question.waitForFinished(120000)) question.kill();
    if (errors) *errors = question.readAllStandardError();
    return question.exitStatus() == QProcess::NormalExit ? question.readAllStandardOutput() : QByteArray();
}

constexpr const char* kName = "基礎伏図（二部邸）";

}  // namespace

// The user's job of each state, found past the first 500 of the user's jobs
// (one answer's worth), with other jobs of the same name, empty or whole,
// beside it: the question says what became of it, and cancels it where it
// is empty; the other jobs stay.
TEST(CutShortJob, OnlyTheJobOfItsUuidIsAskedAboutAndCancelled) {
    TestCupsDaemon daemon("127.0.0.1", "MaxJobs 0\n");
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "cupsdisable", "cancel", "ipptool", "lpstat"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const QString server = daemon.Server();
    // Jobs stay on the stopped queue as they were made; the other one prints.
    for (const char* queue : {"zm_stopped", "zm_open"})
        ASSERT_EQ(Client(server, "lpadmin", {"-p", queue, "-E", "-v", "file:///dev/null"}), 0) << queue;
    ASSERT_EQ(Client(server, "cupsdisable", {"zm_stopped"}), 0);
    const std::vector<int> others = MakeJobs(server, "zm_stopped", {.count = 501, .name = kName});
    const std::vector<int> whole = MakeJobs(server, "zm_stopped", {.count = 1, .name = kName, .document = true});
    ASSERT_EQ(others.size(), 501u);
    ASSERT_EQ(whole.size(), 1u);
    struct Case {
        const char* what;
        const char* queue;
        OtherClientsJobs job;
        const char* fate;
        const char* stateAfter;  // the job's state once asked about
    };
    const Case cases[] = {
        {"empty", "zm_stopped", {.name = kName}, "cancelled", "canceled"},
        {"empty, held", "zm_stopped", {.name = kName, .held = true}, "cancelled", "canceled"},
        {"whole", "zm_stopped", {.name = kName, .document = true}, "printing", "pending"},
        {"whole, held", "zm_stopped", {.name = kName, .held = true, .document = true}, "held", "pending-held"},
    };
    for (const Case& c : cases) {
        OtherClientsJobs job = c.job;
        job.uuid = NewUuid();
        const std::vector<int> made = MakeJobs(server, c.queue, job);
        ASSERT_EQ(made.size(), 1u) << c.what;
        EXPECT_EQ(Asked(server, c.queue, job.uuid), "job\t" + QByteArray::number(made[0]) + "\t" + c.fate + "\nend\n")
            << c.what;
        EXPECT_EQ(JobState(server, c.queue, made[0]), c.stateAfter) << c.what;
    }
    // Cancelled by someone, and printed: neither is cancelled again.
    const QString cancelledUuid = NewUuid(), printedUuid = NewUuid();
    const std::vector<int> cancelled =
        MakeJobs(server, "zm_stopped", {.name = kName, .uuid = cancelledUuid, .document = true});
    ASSERT_EQ(cancelled.size(), 1u);
    ASSERT_EQ(Client(server, "cancel", {QString::number(cancelled[0])}), 0);
    EXPECT_EQ(Asked(server, "zm_stopped", cancelledUuid), "job\t" + QByteArray::number(cancelled[0]) + "\tdropped\nend\n");
    const std::vector<int> printed = MakeJobs(server, "zm_open", {.name = kName, .uuid = printedUuid, .document = true});
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_TRUE(ServerShows(server, "lpstat", {"-W", "completed", "-o", "zm_open"}, [&](int code, const QString& said) {
        return code == 0 && said.contains("zm_open-" + QString::number(printed[0]) + " ");
    }));
    EXPECT_EQ(Asked(server, "zm_open", printedUuid), "job\t" + QByteArray::number(printed[0]) + "\tprinted\nend\n");
    // A uuid the server never had, and a server that is not there.
    EXPECT_EQ(Asked(server, "zm_stopped", NewUuid()), "unlisted\nend\n");
    EXPECT_EQ(Asked("127.0.0.1:1", "zm_stopped", NewUuid()), "unasked\nend\n");
    // Every other job of the same name is as it was (the server holds a job
    // made without its document until it comes).
    for (const int other : others) ASSERT_EQ(JobState(server, "zm_stopped", other), "pending-held") << other;
    EXPECT_EQ(JobState(server, "zm_stopped", whole[0]), "pending");
}

// A server that keeps no record of a job once done (PreserveJobHistory No)
// no longer lists a job that printed: the question says so, and the run
// says the job may print, never that it was refused.
TEST(CutShortJob, AServerWithoutJobHistoryListsNoJobOnceDone) {
    TestCupsDaemon daemon("127.0.0.1", "PreserveJobHistory No\n");
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "ipptool", "lpstat"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const QString server = daemon.Server();
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_open", "-E", "-v", "file:///dev/null"}), 0);
    const QString uuid = NewUuid();
    const std::vector<int> printed = MakeJobs(server, "zm_open", {.name = kName, .uuid = uuid, .document = true});
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_TRUE(ServerShows(server, "lpstat", {"-W", "all", "-o", "zm_open"},
                            [&](int code, const QString& said) { return code == 0 && said.trimmed().isEmpty(); }));
    EXPECT_EQ(Asked(server, "zm_open", uuid), "unlisted\nend\n");
}

// Each of the question's C++ allocations made to fail in turn
// (nth_allocation_fails.cc), up to the first run that meets no failure: each
// report is whole and says what was done, the empty job cancelled.
TEST(CutShortJob, AQuestionFailingAtAnyOneAllocationEndsItsReport) {
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "cupsdisable", "ipptool"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const QString server = daemon.Server();
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_stopped", "-E", "-v", "file:///dev/null"}), 0);
    ASSERT_EQ(Client(server, "cupsdisable", {"zm_stopped"}), 0);
    for (int failing = 1;; ++failing) {
        const QString uuid = NewUuid();
        const std::vector<int> made = MakeJobs(server, "zm_stopped", {.name = kName, .uuid = uuid});
        ASSERT_EQ(made.size(), 1u) << failing;
        QProcessEnvironment besides;
        besides.insert("LD_PRELOAD", ZM_NTH_ALLOCATION_FAILS);
        besides.insert("ZM_FAILING_ALLOCATION", QString::number(failing));
        QByteArray errors;
        const QByteArray report = Asked(server, "zm_stopped", uuid, besides, &errors);
        const bool failureMet = errors.contains("zm: allocation ");
        const QString state = JobState(server, "zm_stopped", made[0]);
        EXPECT_TRUE(report == "job\t" + QByteArray::number(made[0]) + "\tcancelled\nend\n" ||
                    (failureMet && report.endsWith("end\n") && state == "pending-held"))
            << failing << ": " << report.toStdString() << " " << state.toStdString();
        if (!failureMet) break;
    }
}
