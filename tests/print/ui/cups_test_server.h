#pragma once
// What the printing tests on CUPS share: a CUPS daemon of the test's own
// (its configuration and spool in a temporary folder, on a loopback port),
// the clients run against it, its spool read back, the child process the
// printing runs in (it knows the server from its start, as a user's program
// knows CUPS), and stand-ins that stop the server or cut its replies short.
// Without CUPS (and the description of a printer that prints on both sides)
// installed a test that starts the server is skipped.
#include <QByteArray>
#include <QComboBox>
#include <QListWidget>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/types.h>

#include <atomic>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../model/general_items_fixture.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/messages.h"
#include "platform/print_server.h"
#include "platform/printer.h"
#include "print/ui/print_window.h"

inline constexpr const char* kChildFlag = "ZM_CUPS_CHILD";
inline constexpr const char* kSpoolVariable = "ZM_CUPS_SPOOL";
inline constexpr const char* kDaemonVariable = "ZM_CUPS_DAEMON";  // the process id of the test's server
// A description of a printer that prints on both sides.
inline constexpr const char* kDuplexPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

QString Tool(const char* name);

// Runs a CUPS client against the test's server; gives its exit code, -1
// when it did not finish within two minutes: a busy machine makes a client
// slow (lpadmin reading a driver, the server writing it), a fault never ends.
int Client(const QString& server, const char* program, const QStringList& args, QString* output = nullptr);

// lpstat -r ends well whether the scheduler answers or not: its words tell.
bool SchedulerRunning(const QString& server);

// A change given to the test's server (a queue added, taken away, stopped,
// a new driver or default) is waited for until the server says it has taken
// it: the client's words pass `taken` (its exit code 0 or not, "taken" tells
// which). False where they did not within a minute, however busy the machine.
bool ServerShows(const QString& server, const char* program, const QStringList& args,
                 const std::function<bool(int exitCode, const QString& said)>& taken);

// Waits, as ServerShows does, until the server, ended, no longer answers.
bool SchedulerEnded(const QString& server);

// Waits, as ServerShows does, until the queue's driver as `lpoptions -l`
// lists it has the option (a line "Duplex/...") or has not, as `listed`
// says; with `choice`, listed with that choice as its default ("*True").
bool DriverShows(const QString& server, const QString& queue, const QString& option, bool listed,
                 const QString& choice = {});

// The time the server last changed the queue's configuration, in seconds
// (printer-config-change-time), as ipptool reads it; none where it does not
// say.
std::optional<long long> ConfigChangeTime(const QString& server, const char* queue);

// Waits until the clock is past the second of the queue's last
// configuration change, so that a change made next that moved the time
// would show a later one (the server counts whole seconds); gives that
// time, none where the server does not say it (then it does not wait).
std::optional<long long> ClockPastLastChange(const QString& server, const char* queue);

// Gives the server an lpadmin change of the queue (`args` after "-p queue")
// once the clock is past the second of its last change (ClockPastLastChange),
// so that the change is given a later time, and waits, as ServerShows does,
// until the server shows that time. False where lpadmin failed or the time
// did not change.
bool ConfigurationChanged(const QString& server, const char* queue, const QStringList& args);

// A CUPS daemon of the test's own, stopped when the object goes; it listens
// on `address` (loopback unless named) and on a local socket in its folder,
// and takes the further settings `settings` names (cupsd.conf lines).
class TestCupsDaemon {
public:
    explicit TestCupsDaemon(QString address = "127.0.0.1", QString settings = {})
        : address_(std::move(address)), settings_(std::move(settings)) {}
    bool Start(QString& why);
    // Stops the daemon and starts it again, as a restart of the machine's
    // server does: its queues stay as it saved them.
    bool Restart(QString& why);
    ~TestCupsDaemon();
    QString Server() const { return QString("%1:%2").arg(address_).arg(port_); }
    QString Socket() const { return root_.path() + "/cups.sock"; }
    QString Spool() const { return root_.path() + "/spool"; }
    QString Output() const { return root_.path() + "/out"; }
    qint64 ProcessId() const { return daemon_.processId(); }

private:
    void Write(const char* name, const QString& text);
    QString address_, settings_;
    QTemporaryDir root_;
    QProcess daemon_;
    int port_ = 0;
};

// Starts the test's server: why it could not (empty: it runs), a CUPS
// program the test needs that is not installed, or a server that does not
// start.
std::string StartedUnless(TestCupsDaemon& daemon, std::initializer_list<const char*> tools);

// CUPS as the program uses it, counting the questions for the queues and
// keeping the names and options of the jobs it sends.
struct CountingCups : PrintServer {
    CupsPrintServer cups;
    int queries = 0;
    std::vector<std::string> names;
    std::vector<PrintJobOptions> jobOptions;
    CountingCups() { SetPrintServer(this); }
    ~CountingCups() override { SetPrintServer(nullptr); }
    std::optional<ServerQueues> Queues() override {
        ++queries;
        return cups.Queues();
    }
    std::optional<QueueDetails> Details(const std::string& queue) override { return cups.Details(queue); }
    std::optional<std::vector<DriverOption>> DriverOptions(const std::string& queue) override {
        return cups.DriverOptions(queue);
    }
    SubmitOutcome Submit(const std::string& queue, const std::string& file, const std::string& name,
                         const PrintJobOptions& options) override {
        names.push_back(name);
        jobOptions.push_back(options);
        return cups.Submit(queue, file, name, options);
    }
};

// An environment variable set for the object's lifetime.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name), kept_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (kept_.isNull()) qunsetenv(name_);
        else qputenv(name_, kept_);
    }

private:
    const char* name_;
    QByteArray kept_;
};

// Jobs another client makes on the queue, by IPP (ipptool): `count` of
// them named `name`, each with the uuid given (none: the server's own),
// held (indefinite) or not, with a document of a few bytes or, as a client
// whose document has not come yet, none. Their ids, in order; none where
// the server did not make them all.
struct OtherClientsJobs {
    int count = 1;
    std::string name;
    QString uuid = {};
    bool held = false, document = false;
};
std::vector<int> MakeJobs(const QString& server, const char* queue, const OtherClientsJobs& jobs);

// The values of the job's attribute as the server lists it (its job-state:
// "pending", "pending-held", "canceled", ...); none where it does not list
// the job.
QStringList JobAttribute(const QString& server, const char* queue, int id, const char* attribute);
inline QString JobState(const QString& server, const char* queue, int id) {
    return JobAttribute(server, queue, id, "job-state").value(0);
}

// The job records of the server's spool that hold `name` (c00007, also in
// the moment the server replaces it by the c00007.N it wrote), each with
// what it holds.
std::vector<std::pair<QString, QByteArray>> SpooledJobsNamed(const std::string& name);

// The document the server keeps of a job: d00007-001 beside c00007.
QString SpooledDocument(const QString& jobRecord);

// The sides the job record of the server's spool holds for the job named so.
std::string SpooledSides(const std::string& name);

void Choose(QComboBox* list, const QString& text);

// The list among the properties that offers the choice `text`, or none.
QComboBox* ListOffering(QWidget& properties, const QString& text);

// A timer on the window's thread, ticking every 100 ms, and the kernel's
// account of that thread (/proc/<pid>/task/<tid>/schedstat), read every few
// milliseconds from a thread of its own: the time it ran and the time it
// was ready to run but waited for a processor; the rest of the time on the
// clock it slept, waiting for something. A machine busy with other work
// stretches the first two, not a sleep that a wait's limit ends, so the
// longest the window slept at a stretch tells how long one wait held it,
// on any machine.
class WindowTicks {
public:
    WindowTicks();
    ~WindowTicks();
    int Ticks() const { return ticks_; }
    // The longest the window's thread slept at a stretch, and how long it
    // slept in all, since the ticks began; read on the window's thread.
    qint64 LongestSleepMs();
    qint64 SleptMs() const;

private:
    struct Account {
        qint64 clockNs = 0, ranNs = 0, readyNs = 0;
    };
    Account Now() const;
    static qint64 SleptNs(const Account& from, const Account& to);
    // The window's thread ran again: the time from `ran_` on was one sleep.
    void RanAgain(const Account& now);

    const pid_t thread_;
    QTimer timer_;
    int ticks_ = 0;
    const Account start_;
    std::mutex mutex_;
    Account ran_;  // when the window's thread was last seen to have run
    qint64 longestSleepNs_ = 0;
    std::atomic<bool> done_ = false;
    std::thread reader_;
};

void TickOnly(QListWidget* list, const std::vector<std::string>& texts);

// What a child prints with: the messages shown, the server counting its
// questions and jobs, the current printer on a queue, and the print menu,
// shown, of a project of the plan name.
struct ChildPrinting {
    ScopedRecordingMessages messages;
    CountingCups server;
    Printer& printer = CurrentPrinter();
    std::unique_ptr<Project> project = NewGeneralItemsProject();
    PrintWindow menu{*project};
    ChildPrinting(const char* queue, const std::string& planName);
};

inline constexpr const char* kChildFailed = "\n(the child failed)";

// Runs the child tests the filter names in a process of their own that knows
// the test's server from its start (and the environment `besides`): what
// they wrote, empty when they did not finish within `limitMs`.
std::optional<std::string> RunChild(const TestCupsDaemon& daemon, const char* filter, int limitMs,
                                    const std::map<QString, QString>& besides = {});

// Runs the child tests the filter names, `children` of them, as RunChild
// does, and expects every one of them to pass.
void ExpectChildrenPass(const TestCupsDaemon& daemon, const char* filter, int children, int limitMs,
                        const std::map<QString, QString>& besides = {});

// The test's server, stopped with SIGSTOP as a server behind a dead link
// behaves: it takes connections and never answers. Going on again when the
// object goes, so that it can be stopped for good.
class StoppedDaemon {
public:
    explicit StoppedDaemon(qint64 processId);
    ~StoppedDaemon();

private:
    pid_t pid_;
};

// A stand-in for the CUPS client `tool`, first on the search path for its
// lifetime: it runs the real client, then stops the test's server (or does
// what `then` says) the first time only (while its folder lasts), so that a
// client this child leaves running cannot stop the server for the next
// child.
class ClientThatStopsTheServer {
public:
    explicit ClientThatStopsTheServer(const char* tool, const QByteArray& then = {});
    ~ClientThatStopsTheServer();

private:
    QTemporaryDir bin_;
    QByteArray path_;
};

// Drivers of Debian's openprinting-ppds as its package hands them out, by
// their place in it ("Sharp/sham700u.ppd"), each written into `dir`: the
// file of each the package has. Unpacked in one pass over the package's
// archive (its own `cat` unpacks all of it for each driver) and waited for
// as long as that takes, so that a busy machine only makes it slower.
std::map<QString, QString> VendorDrivers(const QTemporaryDir& dir, const QStringList& places);
inline constexpr const char* kVendorDriverUri = "openprinting-ppds:0/ppd/openprinting/";

// A copy of the two-sided driver description in `dir` named `name`, without
// the lines of the option `without` (none: all kept), with `more` at its end.
QString DescriptionCopy(const QTemporaryDir& dir, const char* name, const char* without, const QByteArray& more);

// The two-sided driver description with every line changed as `edit` says
// (a line it gives back empty is left out).
QByteArray EditedDescription(const std::function<QByteArray(const QByteArray&)>& edit);

// A driver option whose default is none of its choices, and an installable
// part.
extern const QByteArray kMediaTypeAndInstallable;

// A home folder whose user keeps `lpoptions` (lines as lpoptions writes
// them).
bool WriteUsersOptions(const QTemporaryDir& home, const QByteArray& lpoptions);

// A queue of a driver (the two-sided one unless named) whose printed data
// goes to a file of the test's output folder: lpadmin's arguments.
QStringList FileQueue(const TestCupsDaemon& daemon, const QString& queue, const QString& description = kDuplexPpd);

// The data the server printed for such a queue, once the job in it is
// whole (its last PJL line, or a PostScript driver's %%EOF): empty where none came within ten minutes,
// however busy the machine (a vendor driver's filters run Ghostscript). The file goes first, so that the next job's data
// is its own.
QString PrintedData(const char* queue, const std::function<void()>& print);

// A driver reader of the test's own in `dir`: a script that runs `shell`
// (a TMPDIR, a file-size limit), then the reader built as `reader` (the
// program's own unless named).
QString DriverReaderAfter(const QTemporaryDir& dir, const QByteArray& shell, const char* reader = ZM_DRIVER_READER);

// A local socket in front of the test server's own: every request goes on
// to the server, but the reply to a request for a driver description is cut
// short, as by a connection that broke (no length, the end early), or held
// back: it never comes while the client waits; or the request for a class's
// members fails; or a job's document, or the answer to it, is held back.
class DescriptionCuttingSocket {
public:
    // The description cut short, held back until the client gives up, or
    // handed out whole after 2.5 seconds (within a question's limit, beyond
    // the moment a window waits at once).
    enum class Reply { CutShort, HeldBack, Late };
    explicit DescriptionCuttingSocket(QString server, Reply reply = Reply::CutShort);
    // The reply is `given` as it stands (head and body), then the
    // connection is closed, or kept open until the client closes it (and
    // then the client is stopped, SIGSTOP, as one that takes minutes over
    // what it got); a client that asks for encryption meets a server that
    // cannot give it.
    enum class Given { ThenClosed, KeptOpen, KeptOpenThenStopped };
    DescriptionCuttingSocket(QString server, QByteArray given, Given then = Given::ThenClosed);
    // The client that asks for a description is ended by `signal` (as by a
    // crash), the process at the other end of its connection.
    DescriptionCuttingSocket(QString server, int signal);
    // Descriptions go on whole, but the request for a class's members (one
    // that names `member-names`) fails each time it comes: the connection
    // closed without a reply, an HTTP error, an IPP error status (the
    // server refusing it), or a successful answer that names none or names
    // them otherwise than as printers' names (an integer, an empty name,
    // bytes no name holds).
    enum class MembersAnswer { Dropped, HttpError, IppError, NoneNamed, WrongType, EmptyName, OddBytes };
    DescriptionCuttingSocket(QString server, MembersAnswer members);
    // Everything goes on as it comes but for a job's document (an IPP
    // Send-Document, as `lp` sends it after its Create-Job): the answer to
    // it held back while the client waits, the document having reached the
    // server whole; the document itself held back, so that the job the
    // server made for it has none; or the answer held back, and from then
    // on every connection closed at once, as by a server gone. The first
    // `passing` jobs go on whole; those after them are held back.
    enum class JobHeld { DocumentsAnswer, Document, AnswerThenServerGone };
    DescriptionCuttingSocket(QString server, JobHeld held, int passing = 0);
    // Everything goes on as it comes but the answers to a client program's
    // requests (the program as the system names its process: "lpoptions",
    // "lpstat") of one IPP operation (0: of every one), held back while the
    // client waits, for each program given. The first `passing` runs of the
    // program (each a process of its own) get their answers.
    struct ClientsAnswers {
        QByteArray client;
        int operation = 0;
        int passing = 0;
    };
    DescriptionCuttingSocket(QString server, std::vector<ClientsAnswers> held);
    ~DescriptionCuttingSocket();
    QString Path() const { return dir_.filePath("cut.sock"); }

private:
    void Listen();
    void Serve(int client);
    QTemporaryDir dir_;
    QString server_;
    Reply reply_;
    std::optional<QByteArray> given_;
    Given then_ = Given::ThenClosed;
    int signal_ = 0;
    std::optional<MembersAnswer> members_;
    std::optional<JobHeld> job_;
    std::atomic<bool> gone_ = false;  // JobHeld::AnswerThenServerGone, once it held an answer
    std::atomic<int> jobsToPass_ = 0;  // JobHeld: the jobs that still go on whole
    std::vector<ClientsAnswers> clientsAnswers_;
    std::mutex passedMutex_;
    std::map<QByteArray, std::vector<pid_t>> passed_;  // the runs of each client whose answers go on
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread accepting_;
    std::vector<std::thread> connections_;
};
