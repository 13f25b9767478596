/*
 * Helpers for print UI tests that run a private CUPS scheduler. TestCupsDaemon writes its own
 * configuration into a temporary root and starts cupsd on a port and socket of its own. The free
 * functions drive that server through the CUPS command-line clients and ipptool, with CUPS_SERVER
 * pointed at it, and poll until it shows a change. The spool readers look into the job records the
 * server keeps, and DescriptionCuttingSocket sits as a Unix-socket proxy in front of the server to
 * cut short, hold back or drop parts of the traffic. Other pieces measure how long the window
 * thread sleeps, rerun this binary as a filtered child, and stop or resume the daemon by signal.
 */
#include "cups_test_server.h"

#include <chrono>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <set>

// Only these four folders are searched, not PATH, so a wrapper placed first on PATH never shadows
// the real tool here. An empty result means the program was not found, and MissingForTheServer
// reports that as not installed.
QString Tool(const char* name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// Runs one CUPS client against `server` and returns its exit code. It returns -1 if the client
// crashed or did not finish within two minutes, in which case it is killed and `output` is left
// untouched. Standard error is merged into standard output, so `output` holds everything the
// client printed.
int Client(const QString& server, const char* program, const QStringList& args, QString* output) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", server);
    env.insert("LC_ALL", "C");  // its words are read
    p.setProcessEnvironment(env);
    // Input comes from the null device, so a client that reads its input sees end of file at once
    // instead of waiting for a terminal.
    p.setStandardInputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(Tool(program), args);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished(2000);
        return -1;
    }
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    // An exit code is only meaningful after a normal exit, so a client ended by a signal also
    // counts as -1.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

namespace {
// Runs ipptool's test file `tests` against the queue: what it displayed.
QString Ipptool(const QString& server, const char* queue, const QByteArray& tests) {
    // The test file lives in a temporary folder that is removed when the function returns. If it
    // cannot be written, the result is empty, which the callers' patterns simply fail to match.
    // ipptool's exit code is ignored, because callers judge only the lines it displayed.
    QTemporaryDir dir;
    QFile file(dir.filePath("tests"));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) return {};
    file.write(tests);
    file.close();
    QString said;
    // The target URI is built from the server's host:port text and the queue name, and ipptool
    // fills it in for $uri in each request.
    Client(server, "ipptool", {"-t", "ipp://" + server + "/printers/" + queue, file.fileName()}, &said);
    return said;
}

// Wraps `attributes` in one ipptool test block, after the operation attributes every request
// carries. `attributes` must end with a newline, and it may open further groups or add FILE and
// DISPLAY directives.
QByteArray IppRequest(const char* operation, const QByteArray& attributes) {
    return QByteArray("{\nOPERATION ") + operation +
           "\nGROUP operation-attributes-tag\nATTR charset attributes-charset utf-8\n"
           "ATTR naturalLanguage attributes-natural-language en\nATTR uri printer-uri $uri\n"
           "ATTR name requesting-user-name $user\n" +
           attributes + "}\n";
}
}  // namespace

// Creates jobs.count jobs on the queue in a single ipptool run. Each job is a Print-Job carrying a
// three-byte text file, or a Create-Job without a document. The ids come back in the order ipptool
// showed them, and the result is empty if fewer ids were shown than jobs asked for, so callers can
// test for success with empty().
std::vector<int> MakeJobs(const QString& server, const char* queue, const OtherClientsJobs& jobs) {
    QTemporaryDir dir;
    const QString document = dir.filePath("job.txt");
    QFile text(document);
    if (!dir.isValid() || !text.open(QIODevice::WriteOnly)) return {};
    text.write("zm\n");
    text.close();
    QByteArray job = "ATTR name job-name \"" + QByteArray::fromStdString(jobs.name) + "\"\n";
    // The job-attributes group is opened only when a job attribute follows it, so a plain job
    // carries operation attributes only.
    if (!jobs.uuid.isEmpty() || jobs.held) job += "GROUP job-attributes-tag\n";
    if (!jobs.uuid.isEmpty()) job += "ATTR uri job-uuid " + jobs.uuid.toUtf8() + "\n";
    if (jobs.held) job += "ATTR keyword job-hold-until indefinite\n";
    job += "DISPLAY job-id\n";
    // Prepending keeps the FILE directive and document-format among the operation attributes,
    // ahead of any job-attributes group opened below.
    if (jobs.document) job = "FILE " + document.toUtf8() + "\nATTR mimeMediaType document-format text/plain\n" + job;
    QByteArray tests;
    for (int i = 0; i < jobs.count; ++i) tests += IppRequest(jobs.document ? "Print-Job" : "Create-Job", job);
    static const QRegularExpression id(R"(job-id \(integer\) = (\d+))");
    std::vector<int> ids;
    for (auto made = id.globalMatch(Ipptool(server, queue, tests)); made.hasNext();)
        ids.push_back(made.next().captured(1).toInt());
    // A partial result is dropped; for example, two ids shown out of three requested give an empty
    // vector.
    return int(ids.size()) == jobs.count ? ids : std::vector<int>{};
}

// Asks for one attribute of job `id` and returns every value ipptool displayed for it, as the text
// after "= ". The multiline option anchors ^ and $ at each line, and the name is escaped so it is
// matched literally. An unknown job or attribute gives an empty list.
QStringList JobAttribute(const QString& server, const char* queue, int id, const char* attribute) {
    const QByteArray name(attribute);
    const QString said = Ipptool(server, queue,
                                 IppRequest("Get-Job-Attributes", "ATTR integer job-id " + QByteArray::number(id) +
                                                                      "\nATTR keyword requested-attributes " + name +
                                                                      "\nDISPLAY " + name + "\n"));
    const QRegularExpression value("^\\s*" + QRegularExpression::escape(name) + " \\([^)]*\\) = (.*)$",
                                   QRegularExpression::MultilineOption);
    QStringList values;
    for (auto shown = value.globalMatch(said); shown.hasNext();) values << shown.next().captured(1);
    return values;
}

// Returns the queue's printer-config-change-time in seconds, or nullopt when the answer did not
// include it.
std::optional<long long> ConfigChangeTime(const QString& server, const char* queue) {
    const QString said = Ipptool(server, queue,
                                 IppRequest("Get-Printer-Attributes",
                                            "ATTR keyword requested-attributes printer-config-change-time\n"
                                            "DISPLAY printer-config-change-time\n"));
    static const QRegularExpression time(R"(printer-config-change-time \(integer\) = (\d+))");
    const QRegularExpressionMatch found = time.match(said);
    if (!found.hasMatch()) return std::nullopt;
    return found.captured(1).toLongLong();
}

// The change time counts whole seconds, so a change made within the same second as the last one
// would leave the value unchanged. Waiting until the clock passes it lets the next change raise
// it. For example, with a last change at 1000, this waits until the clock reads 1001, then returns
// 1000.
std::optional<long long> ClockPastLastChange(const QString& server, const char* queue) {
    const std::optional<long long> last = ConfigChangeTime(server, queue);
    if (last)
        while (QDateTime::currentSecsSinceEpoch() <= *last) QThread::msleep(50);
    return last;
}

// Applies `lpadmin -p queue args` and waits up to a minute for the queue's change time to rise
// above the value read first. It returns false if that time could not be read, if lpadmin failed,
// or if no change showed in time.
bool ConfigurationChanged(const QString& server, const char* queue, const QStringList& args) {
    const std::optional<long long> before = ClockPastLastChange(server, queue);
    if (!before) return false;
    QString out;
    if (Client(server, "lpadmin", QStringList{"-p", queue} + args, &out) != 0) return false;
    for (QDeadlineTimer limit(60000);; QThread::msleep(100)) {
        // Comparing an empty optional with an engaged one gives false, so a failed query counts as
        // no change yet and the polling goes on.
        if (ConfigChangeTime(server, queue) > before) return true;
        if (limit.hasExpired()) return false;
    }
}

bool SchedulerRunning(const QString& server) {
    QString state;
    // Client sets LC_ALL=C, so lpstat's status line is in English and this phrase can be matched.
    return Client(server, "lpstat", {"-r"}, &state) == 0 && state.contains("scheduler is running");
}

bool ServerShows(const QString& server, const char* program, const QStringList& args,
                 const std::function<bool(int exitCode, const QString& said)>& taken) {
    // The check runs before the deadline test, so at least one run is always made, and a success
    // on the last run still counts. Between runs the loop waits 100 ms.
    for (QDeadlineTimer limit(60000);; QThread::msleep(100)) {
        QString said;
        const int exitCode = Client(server, program, args, &said);
        if (taken(exitCode, said)) return true;
        if (limit.hasExpired()) return false;
    }
}

bool SchedulerEnded(const QString& server) {
    // The exit code is ignored, because lpstat fails once the server is gone; only the missing
    // running line matters.
    return ServerShows(server, "lpstat", {"-r"},
                       [](int, const QString& said) { return !said.contains("scheduler is running"); });
}

bool DriverShows(const QString& server, const QString& queue, const QString& option, bool listed,
                 const QString& choice) {
    // With `listed`, the option's "option/..." line must be present and, if `choice` is given, one
    // of its space-separated words must be that choice marked with '*', the default. Without
    // `listed`, the option must be absent. Only the first line for the option is judged, and a
    // failed lpoptions run counts as not yet.
    return ServerShows(server, "lpoptions", {"-p", queue, "-l"}, [&](int exitCode, const QString& said) {
        if (exitCode != 0) return false;
        for (const QString& line : said.split('\n'))
            if (line.startsWith(option + "/")) return listed && (choice.isEmpty() || line.split(' ').contains("*" + choice));
        return !listed;
    });
}

namespace {

// What keeps the test's server from working here (empty: nothing): a CUPS
// program or the two-sided driver description that is not installed.
std::string MissingForTheServer(std::initializer_list<const char*> tools) {
    // The tools are checked in the order given, and the first one missing is the one reported.
    for (const char* tool : tools)
        if (Tool(tool).isEmpty()) return std::string(tool) + " is not installed";
    if (!QFile::exists(kDuplexPpd)) return std::string(kDuplexPpd) + " (cups-filters) is not installed";
    return {};
}

}  // namespace

// Prepares the root folder, writes both configuration files, starts cupsd in the foreground with
// them, and then polls lpstat -r every 200 ms for up to a minute. On failure it returns false with
// `why` set; when the server never answers, `why` includes everything cupsd printed. Calling it
// again after a stop rewrites the files, so a changed settings_ takes effect.
bool TestCupsDaemon::Start(QString& why) {
    // The comma expression sets `why` and returns false in one statement; every failure path below
    // does the same.
    if (!root_.isValid()) return why = "no temporary folder", false;
    const QString r = root_.path();
    // The root is opened for reading and entering by others, so the server, which runs as lp, can
    // reach its files inside.
    QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                 QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char* dir : {"spool", "cache", "state", "log", "tmp", "out"}) QDir(r).mkpath(dir);
    // The printed data of a queue whose device is a file there, written
    // by the server's own user.
    QFile::setPermissions(Output(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::WriteOther | QFile::ExeOther);
    // The filters' temporary files (pdftops copies the job there), written
    // by the server's own user, as into /tmp.
    ::chmod(QFile::encodeName(r + "/tmp").constData(), 01777);
    // The port comes from the process id, giving a value from 20000 to 39999. For example, pid
    // 123456 gives 20000 + 3456 = 23456. Two processes whose ids differ by a multiple of 20000
    // would get the same port.
    port_ = 20000 + int(getpid() % 20000);
    // The server listens on address_ at the port and also on Socket(). Job history and job files
    // are preserved so the spool readers below can find them. settings_ comes last, so a test's
    // own directives follow these.
    Write("cupsd.conf", QString("Listen %2:%1\nListen %3\nBrowsing No\nDefaultAuthType None\nLogLevel warn\n"
                                "WebInterface No\nPreserveJobHistory Yes\nPreserveJobFiles Yes\nDirtyCleanInterval 0\n"
                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                "</Policy>\n")
                                .arg(port_)
                                .arg(address_, Socket()) +
                            settings_);
    Write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                     "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                     "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                     "FileDevice Yes\nUser lp\nGroup lp\n")
                                 .arg(r));
    daemon_.setStandardInputFile(QProcess::nullDevice());
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so this QProcess owns it and can stop it; -c and -s point
    // it at the two files written above.
    daemon_.start(Tool("cupsd"), {"-f", "-c", r + "/cupsd.conf", "-s", r + "/cups-files.conf"});
    if (!daemon_.waitForStarted(60000)) return why = "cupsd does not start", false;
    // As long as a busy machine takes to start it, as for any change given to it.
    for (QDeadlineTimer limit(60000); !limit.hasExpired(); QThread::msleep(200)) {
        if (SchedulerRunning(Server())) return true;
        // A daemon that has already exited will never answer, so the wait ends at once and its
        // output is reported.
        if (daemon_.state() == QProcess::NotRunning) break;
    }
    why = "cupsd does not answer: " + QString::fromLocal8Bit(daemon_.readAll());
    return false;
}

bool TestCupsDaemon::Restart(QString& why) {
    // terminate sends SIGTERM. Start then rewrites both files and waits for the new server as it
    // did the first time.
    daemon_.terminate();
    if (!daemon_.waitForFinished(60000)) return why = "cupsd does not stop", false;
    return Start(why);
}

TestCupsDaemon::~TestCupsDaemon() {
    // If the server never started or has already stopped, there is nothing to end. Otherwise it is
    // asked to stop for ten seconds and then killed.
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(10000)) {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
}

// Errors are not reported here. A file that could not be written shows up later as cupsd failing
// to start or to answer.
void TestCupsDaemon::Write(const char* name, const QString& text) {
    QFile f(root_.path() + "/" + name);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
}

// Returns an empty string when the server runs. Otherwise it returns the reason: a missing
// program, the missing driver description, or Start's `why`.
std::string StartedUnless(TestCupsDaemon& daemon, std::initializer_list<const char*> tools) {
    if (std::string missing = MissingForTheServer(tools); !missing.empty()) return missing;
    QString why;
    return daemon.Start(why) ? std::string() : why.toStdString();
}

namespace {

// The job record at `path` whichever step of its replacement the server is
// at: it writes the new one whole as path.N, then moves path to path.O and
// path.N to path, so that path is missing for a moment (a long one on a busy
// machine), while path.N is whole. Either may move on between the opens.
QByteArray JobRecord(const QString& path) {
    // Three rounds of trying the path and then path.N ride out the moment when both are being
    // moved. The result is empty if neither file could be opened in any round.
    for (int round = 0; round < 3; ++round)
        for (const QString& file : {path, path + ".N"})
            if (QFile f(file); f.open(QIODevice::ReadOnly)) return f.readAll();
    return {};
}

}  // namespace

// The spool folder comes from kSpoolVariable, which RunChild sets. The std::set keeps each job's
// base name once, even when c<N>, c<N>.N and c<N>.O all exist, and it keeps the jobs sorted by
// name. A record matches when `name` appears anywhere in its bytes.
std::vector<std::pair<QString, QByteArray>> SpooledJobsNamed(const std::string& name) {
    std::vector<std::pair<QString, QByteArray>> found;
    const QDir spool(qEnvironmentVariable(kSpoolVariable));
    static const QRegularExpression jobRecord(R"(^(c[0-9]+)(\.[NO])?$)");
    std::set<QString> jobs;
    for (const QString& entry : spool.entryList({"c*"}, QDir::Files))
        if (const QRegularExpressionMatch match = jobRecord.match(entry); match.hasMatch()) jobs.insert(match.captured(1));
    for (const QString& job : jobs) {
        const QByteArray record = JobRecord(spool.filePath(job));
        if (record.contains(QByteArray::fromStdString(name))) found.emplace_back(spool.filePath(job), record);
    }
    return found;
}

// Maps a job record such as spool/c00012 to its first document, spool/d00012-001, by swapping the
// leading letter and adding "-001".
QString SpooledDocument(const QString& jobRecord) {
    const QFileInfo record(jobRecord);
    return record.dir().filePath("d" + record.fileName().mid(1) + "-001");
}

// Needs exactly one matching job; otherwise it returns the count in parentheses, so a failed
// expectation shows how many jobs matched. The first keyword found in this order is returned.
std::string SpooledSides(const std::string& name) {
    const auto jobs = SpooledJobsNamed(name);
    if (jobs.size() != 1) return "(" + std::to_string(jobs.size()) + " jobs)";
    for (const char* sides : {"one-sided", "two-sided-long-edge", "two-sided-short-edge"})
        if (jobs[0].second.contains(sides)) return sides;
    return "(no sides)";
}


void Choose(QComboBox* list, const QString& text) {
    const int at = list->findText(text);
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    // A missing text fails the test and lists every item offered. setCurrentIndex(-1) then leaves
    // nothing selected.
    EXPECT_GE(at, 0) << text.toStdString() << " among " << items.join(", ").toStdString();
    list->setCurrentIndex(at);
}

QComboBox* ListOffering(QWidget& properties, const QString& text) {
    // Returns the first combo box, in findChildren order, that offers `text`; returns null if none
    // does.
    for (auto* list : properties.findChildren<QComboBox*>())
        if (list->findText(text) >= 0) return list;
    return nullptr;
}

// Must be built on the thread to be watched, because gettid names the thread whose schedstat is
// read. The 100 ms Qt timer counts ticks only while that thread runs its event loop. The reader
// thread samples schedstat every 5 ms, and each time the running or waiting time changes it calls
// RanAgain, which keeps the longest stretch spent doing neither.
WindowTicks::WindowTicks() : thread_(pid_t(::syscall(SYS_gettid))), start_(Now()), ran_(start_) {
    // Now gives -1 for both times when schedstat cannot be read, so the sleep figures would mean
    // nothing.
    if (start_.ranNs < 0) ADD_FAILURE() << "the kernel keeps no account of the window's thread (schedstat)";
    QObject::connect(&timer_, &QTimer::timeout, [this] { ++ticks_; });
    timer_.start(100);
    reader_ = std::thread([this] {
        Account seen = start_;
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const Account now = Now();
            if (now.ranNs != seen.ranNs || now.readyNs != seen.readyNs) RanAgain(now);
            seen = now;
        }
    });
}

WindowTicks::~WindowTicks() {
    // done_ stops the reader's loop within one 5 ms sample, and join waits for it before the
    // members it uses are destroyed.
    done_ = true;
    reader_.join();
}

void WindowTicks::RanAgain(const Account& now) {
    // Called both from the reader thread and from LongestSleepMs, hence the lock around ran_ and
    // longestSleepNs_.
    std::lock_guard lock(mutex_);
    longestSleepNs_ = std::max(longestSleepNs_, SleptNs(ran_, now));
    ran_ = now;
}

qint64 WindowTicks::LongestSleepMs() {
    // Taking a fresh sample first also counts a sleep that is still going on at the call.
    RanAgain(Now());
    std::lock_guard lock(mutex_);
    return longestSleepNs_ / 1000000;
}

// The total time the thread spent blocked since the object was built.
qint64 WindowTicks::SleptMs() const { return SleptNs(start_, Now()) / 1000000; }

// The first two fields of the kernel's schedstat line are the thread's time on the CPU and its
// time waiting on a run queue, both in nanoseconds. The clock is taken first, so a failed read
// still carries it, with -1 for both times.
WindowTicks::Account WindowTicks::Now() const {
    Account now;
    now.clockNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
    QFile stat(QString("/proc/%1/task/%2/schedstat").arg(::getpid()).arg(thread_));
    const QList<QByteArray> fields =
        stat.open(QIODevice::ReadOnly) ? stat.readAll().simplified().split(' ') : QList<QByteArray>{};
    if (fields.size() < 2) return {now.clockNs, -1, -1};
    now.ranNs = fields[0].toLongLong();
    now.readyNs = fields[1].toLongLong();
    return now;
}

// Time that is neither running nor waiting to run is time blocked. For example, 100 ms elapsed
// with 30 ms running and 10 ms waiting gives 60 ms slept.
qint64 WindowTicks::SleptNs(const Account& from, const Account& to) {
    return (to.clockNs - from.clockNs) - (to.ranNs - from.ranNs) - (to.readyNs - from.readyNs);
}

void TickOnly(QListWidget* list, const std::vector<std::string>& texts) {
    // Checks exactly the items whose text is in `texts` and unchecks every other item.
    for (int i = 0; i < list->count(); ++i) {
        const bool tick = std::find(texts.begin(), texts.end(), list->item(i)->text().toStdString()) != texts.end();
        list->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
}

// A null queue becomes an empty queue name, and printing goes to the queue rather than to PDF. The
// plan name goes into edit 2 of the item controls and is stored before the menu is shown.
ChildPrinting::ChildPrinting(const char* queue, const std::string& planName) {
    printer = Printer{};
    printer.toPdf = false;
    printer.queue = queue ? queue : "";
    project->ItemControls.Edit(2) = planName;
    EXPECT_TRUE(StoreGeneralItems(*project));
    menu.show();
}

// Reruns this test binary with a gtest filter, pointing it at the daemon's server, spool and
// process id, with an offscreen Qt platform. `besides` is applied first, so the fixed entries win
// over the same names. It returns the child's merged output, with kChildFailed appended on a
// non-zero exit, or nullopt if the child had to be killed after limitMs.
std::optional<std::string> RunChild(const TestCupsDaemon& daemon, const char* filter, int limitMs,
                                    const std::map<QString, QString>& besides) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : besides) env.insert(name, value);
    env.insert("CUPS_SERVER", daemon.Server());
    env.insert(kChildFlag, "1");
    env.insert(kSpoolVariable, daemon.Spool());
    env.insert(kDaemonVariable, QString::number(daemon.ProcessId()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setStandardInputFile(QProcess::nullDevice());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString("--gtest_filter=") + filter});
    const bool finished = child.waitForFinished(limitMs);
    if (!finished) child.kill(), child.waitForFinished(5000);
    const std::string log = QString::fromLocal8Bit(child.readAll()).toStdString();
    if (!finished) return std::nullopt;
    return child.exitCode() == 0 ? log : log + kChildFailed;
}

void ExpectChildrenPass(const TestCupsDaemon& daemon, const char* filter, int children, int limitMs,
                        const std::map<QString, QString>& besides) {
    const auto log = RunChild(daemon, filter, limitMs, besides);
    ASSERT_TRUE(log) << "the child did not finish";
    EXPECT_EQ(log->find(kChildFailed), std::string::npos) << *log;
    // gtest's summary line must count exactly `children` passes. For example, 2 gives "[  PASSED
    // ] 2 tests." and 1 gives "[  PASSED  ] 1 test.".
    const std::string passed = "[  PASSED  ] " + std::to_string(children) + (children == 1 ? " test." : " tests.");
    EXPECT_NE(log->find(passed), std::string::npos) << *log;
}

// The daemon is frozen by SIGSTOP for the object's lifetime and resumed by SIGCONT when the object
// is destroyed.
StoppedDaemon::StoppedDaemon(qint64 processId) : pid_(pid_t(processId)) { ::kill(pid_, SIGSTOP); }
StoppedDaemon::~StoppedDaemon() { ::kill(pid_, SIGCONT); }

// Puts a shell wrapper named after `tool` into a temporary folder placed first on PATH. The
// wrapper runs the real tool by its absolute path and keeps its exit status. After the first run
// only, marked by a "stopped" file, it runs `then`, by default a SIGSTOP to the daemon whose id is
// in kDaemonVariable. Only processes started while this object lives see the new PATH, and the
// destructor restores the old one.
ClientThatStopsTheServer::ClientThatStopsTheServer(const char* tool, const QByteArray& then) : path_(qgetenv("PATH")) {
    QFile client(bin_.filePath(tool));
    const QByteArray once = bin_.filePath("stopped").toUtf8();
    const QByteArray action = then.isEmpty() ? "kill -STOP " + qgetenv(kDaemonVariable) : then;
    if (client.open(QIODevice::WriteOnly))
        client.write("#!/bin/sh\n'" + Tool(tool).toUtf8() + "' \"$@\"\nstatus=$?\n[ -e '" + once + "' ] || { touch '" +
                     once + "' && " + action + "; }\nexit $status\n");
    client.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", bin_.path().toUtf8() + ":" + path_);
}

ClientThatStopsTheServer::~ClientThatStopsTheServer() { qputenv("PATH", path_); }

// Copies the two-sided driver description, leaves out the OpenUI to CloseUI block of option
// `without` (null keeps everything), and appends `more`. It returns the copy's path, or an empty
// string if either file cannot be opened.
QString DescriptionCopy(const QTemporaryDir& dir, const char* name, const char* without, const QByteArray& more) {
    QFile original(kDuplexPpd);
    if (!original.open(QIODevice::ReadOnly)) return {};
    QByteArray text;
    bool skipping = false;
    for (const QByteArray& line : original.readAll().split('\n')) {
        // Skipping starts on the OpenUI line itself, and it ends only after the CloseUI line has
        // been tested, so both lines are dropped with the block.
        if (without && line.contains(QByteArray("OpenUI *") + without + "/")) skipping = true;
        if (!skipping) text += line + "\n";
        if (without && line.contains(QByteArray("CloseUI: *") + without)) skipping = false;
    }
    QFile copy(dir.filePath(name));
    if (!copy.open(QIODevice::WriteOnly)) return {};
    copy.write(text + more);
    return copy.fileName();
}

QByteArray EditedDescription(const std::function<QByteArray(const QByteArray&)>& edit) {
    QFile original(kDuplexPpd);
    if (!original.open(QIODevice::ReadOnly)) return {};
    QByteArray text;
    for (const QByteArray& line : original.readAll().split('\n'))
        if (const QByteArray edited = edit(line); !edited.isEmpty()) text += edited + "\n";
    return text;
}

// Description text that adds an installable duplex unit option and a media type choice; it is
// meant to be appended through DescriptionCopy's `more`.
const QByteArray kMediaTypeAndInstallable =
    "*OpenGroup: InstallableOptions/Installable Options\n"
    "*OpenUI *OptionDuplex/Duplex Unit: Boolean\n*DefaultOptionDuplex: False\n"
    "*OptionDuplex False/Not Installed: \"\"\n*OptionDuplex True/Installed: \"\"\n"
    "*CloseUI: *OptionDuplex\n*CloseGroup: InstallableOptions\n"
    "*OpenUI *MediaType/Media Type: PickOne\n*OrderDependency: 10 AnySetup *MediaType\n"
    "*DefaultMediaType: Auto\n*MediaType Plain/Plain Paper: \"\"\n*MediaType Thick/Thick Paper: \"\"\n"
    "*CloseUI: *MediaType\n";

bool WriteUsersOptions(const QTemporaryDir& home, const QByteArray& lpoptions) {
    QDir(home.path()).mkpath(".cups");
    QFile f(home.filePath(".cups/lpoptions"));
    // True only if the whole content was written to home/.cups/lpoptions.
    return f.open(QIODevice::WriteOnly) && f.write(lpoptions) == lpoptions.size();
}

QStringList FileQueue(const TestCupsDaemon& daemon, const QString& queue, const QString& description) {
    // lpadmin arguments for an enabled queue that prints into a file named after the queue under
    // the daemon's output folder, using `description` as its driver.
    return {"-p", queue, "-E", "-v", "file://" + daemon.Output() + "/" + queue, "-P", description};
}

QString PrintedData(const char* queue, const std::function<void()>& print) {
    // The printed file is looked for in out/ beside the folder named by kSpoolVariable. An old
    // copy is removed first, so only this print's data can satisfy the wait.
    const QString file = QFileInfo(qEnvironmentVariable(kSpoolVariable)).dir().filePath(QString("out/") + queue);
    QFile::remove(file);
    print();
    // Polls every 200 ms for up to ten minutes until the data looks like a finished job, either a
    // PJL end of job or a trailing %%EOF, and returns the path, or an empty string on timeout.
    for (QDeadlineTimer limit(600000); !limit.hasExpired(); QThread::msleep(200)) {
        QFile f(file);
        // A PostScript driver without PJL's end of job ends its data with
        // %%EOF (and an end of transmission, or the exit from PostScript of
        // the PJL that entered it).
        const QByteArray data = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // End-of-transmission bytes and the PJL exit sequence are stripped before trimming, so a
        // %%EOF followed by them still counts as the end.
        const QByteArray end = QByteArray(data).replace('\x04', "").replace("\x1b%-12345X", "").trimmed();
        if (data.contains("@PJL EOJ") || end.endsWith("%%EOF")) return file;
    }
    return {};
}

// Writes a script that runs `shell` and then replaces itself with `reader`, passing on the same
// arguments. It returns the script's path, or an empty string if it cannot be written.
QString DriverReaderAfter(const QTemporaryDir& dir, const QByteArray& shell, const char* reader) {
    QFile script(dir.filePath("driver-reader"));
    if (!script.open(QIODevice::WriteOnly) ||
        script.write("#!/bin/sh\n" + shell + "\nexec '" + QByteArray(reader) + "' \"$@\"\n") < 0)
        return {};
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    return script.fileName();
}

DescriptionCuttingSocket::DescriptionCuttingSocket(QString server, Reply reply)
    : server_(std::move(server)), reply_(reply) {
    // Each constructor records which part of the traffic to disturb and then starts listening.
    // Every constructor except this one uses Reply::CutShort, which matters only for description
    // requests.
    Listen();
}

DescriptionCuttingSocket::DescriptionCuttingSocket(QString server, QByteArray given, Given then)
    : server_(std::move(server)), reply_(Reply::CutShort), given_(std::move(given)), then_(then) {
    Listen();
}

DescriptionCuttingSocket::DescriptionCuttingSocket(QString server, int signal)
    : server_(std::move(server)), reply_(Reply::CutShort), signal_(signal) {
    Listen();
}

DescriptionCuttingSocket::DescriptionCuttingSocket(QString server, MembersAnswer members)
    : server_(std::move(server)), reply_(Reply::CutShort), members_(members) {
    Listen();
}

DescriptionCuttingSocket::DescriptionCuttingSocket(QString server, JobHeld held, int passing)
    : server_(std::move(server)), reply_(Reply::CutShort), job_(held), jobsToPass_(passing) {
    Listen();
}

DescriptionCuttingSocket::DescriptionCuttingSocket(QString server, std::vector<ClientsAnswers> held)
    : server_(std::move(server)), reply_(Reply::CutShort), clientsAnswers_(std::move(held)) {
    Listen();
}

namespace {
// The operation of the IPP request the bytes hold (of an answer: its
// status), which comes before the request's number (four bytes) and the
// group every request and answer begins with, its character set; -1 where
// they hold none.
int IppOperation(const char* bytes, qsizetype size) {
    // `at < 6` covers both a missing group (-1) and a match too near the start. A chunk without
    // the group, such as the middle of a document, gives -1.
    static const QByteArray firstGroup = QByteArray("\x01\x47\x00\x12", 4) + "attributes-charset";
    const qsizetype at = QByteArray::fromRawData(bytes, size).indexOf(firstGroup);
    return at < 6 ? -1 : (uchar(bytes[at - 6]) << 8) | uchar(bytes[at - 5]);
}
// The IPP operation numbers of Create-Job and Send-Document, as matched by IppOperation.
constexpr int kCreateJob = 5, kSendDocument = 6;

// The answer to a request for a class's members that fails as `members`
// says (empty: none, the connection closed).
QByteArray MembersAnswered(DescriptionCuttingSocket::MembersAnswer members) {
    using Answer = DescriptionCuttingSocket::MembersAnswer;
    if (members == Answer::Dropped) return {};
    if (members == Answer::HttpError) return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
    // IPP 2.0, the status (client-error-forbidden, or successful-ok), the
    // request's number, the operation attributes every answer holds, the end.
    const auto attribute = [](char tag, const QByteArray& name, const QByteArray& value) {
        // Each attribute is its tag, a two-byte name length, the name, a two-byte value length and
        // the value. The high length bytes are always zero, so both name and value must be shorter
        // than 256 bytes.
        return tag + QByteArray(1, '\0') + char(name.size()) + name + '\0' + char(value.size()) + value;
    };
    const QByteArray status = members == Answer::IppError ? QByteArray("\x04\x01", 2) : QByteArray(2, '\0');
    // The printer's group with the members named otherwise than as names.
    QByteArray printer;
    if (members == Answer::WrongType) printer = '\x04' + attribute('\x21', "member-names", QByteArray("\0\0\0\1", 4));
    if (members == Answer::EmptyName) printer = '\x04' + attribute('\x42', "member-names", "");
    if (members == Answer::OddBytes) printer = '\x04' + attribute('\x42', "member-names", "zm\xff\x01two");
    // The request number is always 1, whatever number the client's request carried.
    const QByteArray body = QByteArray("\x02\x00", 2) + status + QByteArray("\0\0\0\1\x01", 5) +
                            attribute('\x47', "attributes-charset", "utf-8") +
                            attribute('\x48', "attributes-natural-language", "en-us") + printer + '\x03';
    // Content-Length is counted from the body built above, so the client reads exactly one IPP
    // message.
    return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}
}  // namespace

// If bind or listen fails, no thread starts, so clients' connections fail. The accept loop polls
// every 100 ms so it notices stop_. Each client gets its own thread in connections_, which only
// the accepting thread adds to.
void DescriptionCuttingSocket::Listen() {
    const QByteArray path = QFile::encodeName(Path());
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0)
        return;
    accepting_ = std::thread([this] {
        for (pollfd ready{listener_, POLLIN, 0}; !stop_; ready.revents = 0) {
            if (::poll(&ready, 1, 100) != 1) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client >= 0) connections_.emplace_back([this, client] { Serve(client); });
        }
    });
}

DescriptionCuttingSocket::~DescriptionCuttingSocket() {
    stop_ = true;
    // The accepting thread is joined first, so no connection thread can be added while the list is
    // joined.
    if (accepting_.joinable()) accepting_.join();
    for (std::thread& connection : connections_) connection.join();
    ::close(listener_);
}

void DescriptionCuttingSocket::Serve(int client) {
    // Once an answer has been held with AnswerThenServerGone, every later connection is closed at
    // once, as if the server had gone.
    if (gone_) {
        ::close(client);
        return;
    }
    QByteArray head;
    char chunk[65536];
    // Reads until the end of the request head, until the client closes, or until stop_. With
    // given_, a first byte of 0x16 also ends reading, because a TLS hello has no blank line.
    while (!stop_ && !head.contains("\r\n\r\n") && !(given_ && head.startsWith('\x16'))) {
        pollfd ready{client, POLLIN, 0};
        if (::poll(&ready, 1, 100) != 1) continue;
        const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        head.append(chunk, got);
    }
    // A TLS hello: this server cannot encrypt.
    if (given_ && head.startsWith('\x16')) {
        ::close(client);
        return;
    }
    // A description request is a GET under /printers/ whose request line names a .ppd. It is
    // treated as one only in the modes that do not handle class members, jobs or particular
    // clients.
    const bool description = !members_ && !job_ && clientsAnswers_.empty() && head.startsWith("GET /printers/") &&
                             head.left(head.indexOf("\r\n")).contains(".ppd");
    ucred peer{};
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the connecting process's id, which is used to signal it and to read its
    // program name.
    const bool peerKnown = ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
    const auto signalThePeer = [&](int signal) {
        if (peerKnown) ::kill(peer.pid, signal);
    };
    // A run of a client whose answers are held, past those that get them.
    const ClientsAnswers* const clientHeld = [&]() -> const ClientsAnswers* {
        QFile comm(QString("/proc/%1/comm").arg(peer.pid));
        if (!peerKnown || !comm.open(QIODevice::ReadOnly)) return nullptr;
        const QByteArray program = comm.readAll().trimmed();
        const auto held = std::find_if(clientsAnswers_.begin(), clientsAnswers_.end(),
                                       [&](const ClientsAnswers& answers) { return answers.client == program; });
        if (held == clientsAnswers_.end()) return nullptr;
        const std::lock_guard lock(passedMutex_);
        std::vector<pid_t>& passed = passed_[program];
        if (std::find(passed.begin(), passed.end(), peer.pid) != passed.end()) return nullptr;
        if (int(passed.size()) >= held->passing) return &*held;
        passed.push_back(peer.pid);
        return nullptr;
    }();
    // The peer is signalled while it is waiting for the description, and it gets nothing back.
    if (description && signal_) {
        signalThePeer(signal_);
        ::close(client);
        return;
    }
    if (description && given_) {
        ::send(client, given_->constData(), std::size_t(given_->size()), MSG_NOSIGNAL);
        // Unless `then_` is ThenClosed, the connection stays open until the client closes it or
        // the socket stops. With KeptOpenThenStopped, the client is then frozen.
        for (pollfd ready{client, POLLIN, 0}; then_ != Given::ThenClosed && !stop_; ready.revents = 0)
            if (::poll(&ready, 1, 100) == 1 && ::recv(client, chunk, sizeof chunk, 0) <= 0) break;
        if (then_ == Given::KeptOpenThenStopped) signalThePeer(SIGSTOP);
        ::close(client);
        return;
    }
    // A late description is held back for 2.5 s and then forwarded to the real server by the code
    // below, because the next branch excludes Late.
    if (description && reply_ == Reply::Late) std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    // CutShort sends a partial description and closes. HeldBack sends nothing and waits for the
    // client to give up. Any other reply closes the connection with nothing sent.
    if (description && reply_ != Reply::Late) {
        const QByteArray cut = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n*PPD-Adobe: \"4.3\"\n*OpenUI *Duplex";
        if (reply_ == Reply::CutShort) ::send(client, cut.constData(), std::size_t(cut.size()), MSG_NOSIGNAL);
        // Held back until the client gives up.
        for (pollfd ready{client, POLLIN, 0}; reply_ == Reply::HeldBack && !stop_; ready.revents = 0)
            if (::poll(&ready, 1, 100) == 1 && ::recv(client, chunk, sizeof chunk, 0) <= 0) break;
        ::close(client);
        return;
    }
    // A request for a class's members, in the head's bytes or any later
    // ones the client sends, is answered here and ends the connection.
    const auto asksForMembers = [&](const char* bytes, qsizetype size) {
        if (!members_ || !QByteArrayView(bytes, size).contains("member-names")) return false;
        const QByteArray answer = MembersAnswered(*members_);
        ::send(client, answer.constData(), std::size_t(answer.size()), MSG_NOSIGNAL);
        return true;
    };
    if (asksForMembers(head.constData(), head.size())) {
        ::close(client);
        return;
    }
    // Every other request goes on to the real server's socket at server_, with the head already
    // read sent first.
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(server_);
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    // Where a job's document or the answer to it is held back, what goes
    // that way is dropped: the answer, from the request that sends the
    // document on; the document, from the answer to the job's Create-Job on,
    // so that nothing of the request that sends it (its head may come
    // first, on its own) reaches the server.
    // A job passed on whole takes its connection with it.
    bool createJobAsked = false, holding = false, passing = false;
    // side 0 carries client-to-server chunks and side 1 server-to-client chunks; a true result
    // swallows the chunk instead of forwarding it.
    const auto dropped = [&](int side, const char* bytes, qsizetype size) {
        if (clientHeld) {
            const int operation = side == 0 ? IppOperation(bytes, size) : -1;
            // For a held client, every answer is dropped from the first request chunk that carries
            // a matching operation onwards; an operation of 0 matches any operation.
            holding = holding || (operation > 0 && (clientHeld->operation == 0 || operation == clientHeld->operation));
            return holding && side == 1;
        }
        const int operation = job_ && !holding && !passing ? IppOperation(bytes, size) : -1;
        // The post-decrement lets exactly jobsToPass_ matching requests through; for example, 1
        // passes the first and holds the second. Once `passing` is set, no further operation is
        // read, so the rest of that connection goes through.
        if (side == 0 && operation == (job_ == JobHeld::Document ? kCreateJob : kSendDocument) && jobsToPass_-- > 0) {
            passing = true;
            return false;
        }
        if (job_ == JobHeld::Document) {
            createJobAsked = createJobAsked || (side == 0 && operation == kCreateJob);
            // The answer to the Create-Job still goes on.
            holding = holding || (side == 1 && createJobAsked && operation >= 0);
            return holding && side == 0;
        }
        // In the answer modes, answers are dropped from the Send-Document request onwards, and
        // AnswerThenServerGone also refuses every later connection.
        if (side == 0 && operation == kSendDocument) {
            holding = true;
            gone_ = job_ == JobHeld::AnswerThenServerGone;
        }
        return holding && side == 1;
    };
    // A failed connect ends the connection at once; a dropped head counts as sent.
    bool open = ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                (dropped(0, head.constData(), head.size()) ||
                 ::send(server, head.constData(), std::size_t(head.size()), MSG_NOSIGNAL) == head.size());
    // Both ways until either side closes.
    while (open && !stop_) {
        pollfd ready[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        if (::poll(ready, 2, 100) < 1) continue;
        for (int side = 0; side < 2 && open; ++side) {
            if (!ready[side].revents) continue;
            const ssize_t got = ::recv(ready[side].fd, chunk, sizeof chunk, 0);
            // The connection ends when either side closes or fails, when a class-member request is
            // answered mid-stream, or when a forward is sent only in part. A dropped chunk keeps
            // the connection open.
            open = got > 0 && !(side == 0 && asksForMembers(chunk, got)) &&
                   (dropped(side, chunk, got) ||
                    ::send(ready[1 - side].fd, chunk, std::size_t(got), MSG_NOSIGNAL) == got);
        }
    }
    ::close(server);
    ::close(client);
}

// Loads the openprinting-ppds driver program as a Python module, decodes its archive, and writes
// each named description into `dir`, with '/' replaced by '_'. Only places whose file came out
// non-empty are returned, and none at all if Python failed.
std::map<QString, QString> VendorDrivers(const QTemporaryDir& dir, const QStringList& places) {
    static const char* const unpack = R"(
import base64, importlib.machinery, importlib.util, lzma, os, sys
loader = importlib.machinery.SourceFileLoader("archive", "/usr/lib/cups/driver/openprinting-ppds")
archive = importlib.util.module_from_spec(importlib.util.spec_from_loader("archive", loader))
loader.exec_module(archive)
index = archive.load()
data = lzma.decompress(base64.b64decode(index.pop("ARCHIVE").encode("ascii")))
for place in sys.argv[2:]:
    entry = index.get("0/ppd/openprinting/" + place)
    if entry:
        with open(os.path.join(sys.argv[1], place.replace("/", "_")), "wb") as f:
            f.write(data[entry[0]:entry[0] + entry[1]])
)";
    QProcess python;
    python.start("python3", QStringList{"-c", unpack, dir.path()} + places);
    // No time limit: the test waits however long the unpacking takes.
    python.waitForFinished(-1);
    std::map<QString, QString> files;
    for (const QString& place : places) {
        const QString file = dir.filePath(QString(place).replace('/', '_'));
        // A file left from an earlier run in the same folder counts only if this run's Python
        // succeeded.
        if (python.exitCode() == 0 && QFileInfo(file).size() > 0) files[place] = file;
    }
    return files;
}
