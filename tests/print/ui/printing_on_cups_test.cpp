// Printing to CUPS queues of a print server the test starts and stops itself
// (its own configuration and spool in a temporary folder, on a loopback port):
// jobs carry their sheet's name, A4 whatever the queue's paper, and the
// copies, collation, sides and driver options chosen in the printer set-up
// (sides only where chosen for that queue, else the queue's own), one
// print command asks the server for its printers once, a queue that rejects
// jobs and a missing lpstat or lp give their messages, the printer set-up
// opens on what the next job gets (PDF output when printing uses it), driver
// options with odd names reach the queue as chosen or are not offered, and
// the set-up opens also once the queue has gone or the server has stopped,
// where cancelling it keeps the printer and printing says it is not ready; a
// server that stalls holds the window at most a moment; defaults that would turn, mirror, drop or
// hold a sheet, and a queue or server lost during a run. The printing runs in a child process
// that knows the server from its start, as a user's program knows CUPS;
// without CUPS (and the description of a printer that prints on both sides)
// installed the test is skipped.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QAbstractButton>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../../model/general_items_fixture.h"
#include "app/run_steps.h"
#include "app/ui/main_window.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "platform/dialogs.h"
#include "platform/gui/printer_setup.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/messages.h"
#include "platform/print_server.h"
#include "print/print_menu.h"
#include "print/ui/print_window.h"
#include "../../platform/stand_in_cups_clients.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"
#include "../../platform/ui/printer_setup_driving.h"

namespace {

constexpr const char* kChildFlag = "ZM_CUPS_CHILD";
constexpr const char* kSpoolVariable = "ZM_CUPS_SPOOL";
constexpr const char* kDaemonVariable = "ZM_CUPS_DAEMON";  // the process id of the test's server
// A description of a printer that prints on both sides.
constexpr const char* kDuplexPpd = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

QString Tool(const char* name) {
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// Runs a CUPS client against the test's server; gives its exit code, -1
// when it did not finish within 20 seconds.
int Client(const QString& server, const char* program, const QStringList& args, QString* output = nullptr) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CUPS_SERVER", server);
    env.insert("LC_ALL", "C");  // its words are read
    p.setProcessEnvironment(env);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(Tool(program), args);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(2000);
        return -1;
    }
    if (output) *output = QString::fromLocal8Bit(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// lpstat -r ends well whether the scheduler answers or not: its words tell.
bool SchedulerRunning(const QString& server) {
    QString state;
    return Client(server, "lpstat", {"-r"}, &state) == 0 && state.contains("scheduler is running");
}

// What keeps the test's server from working here (empty: nothing): a CUPS
// program or the two-sided driver description that is not installed.
std::string MissingForTheServer(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
        if (Tool(tool).isEmpty()) return std::string(tool) + " is not installed";
    if (!QFile::exists(kDuplexPpd)) return std::string(kDuplexPpd) + " (cups-filters) is not installed";
    return {};
}

// A CUPS daemon of the test's own, stopped when the object goes; it listens
// on `address` (loopback unless named) and on a local socket in its folder.
class TestCupsDaemon {
public:
    explicit TestCupsDaemon(QString address = "127.0.0.1") : address_(std::move(address)) {}
    bool Start(QString& why) {
        if (!root_.isValid()) return why = "no temporary folder", false;
        const QString r = root_.path();
        QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* dir : {"spool", "cache", "state", "log", "tmp", "out"}) QDir(r).mkpath(dir);
        // The printed data of a queue whose device is a file there, written
        // by the server's own user.
        QFile::setPermissions(Output(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ExeOther);
        port_ = 20000 + int(getpid() % 20000);
        Write("cupsd.conf", QString("Listen %2:%1\nListen %3\nBrowsing No\nDefaultAuthType None\nLogLevel warn\n"
                                    "WebInterface No\nPreserveJobHistory Yes\nPreserveJobFiles Yes\nDirtyCleanInterval 0\n"
                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                    "</Policy>\n")
                                .arg(port_)
                                .arg(address_, Socket()));
        Write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                         "StateDir %1/state\nTempDir %1/tmp\nErrorLog %1/log/error_log\n"
                                         "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                         "FileDevice Yes\nUser lp\nGroup lp\n")
                                     .arg(r));
        daemon_.setStandardInputFile(QProcess::nullDevice());
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(Tool("cupsd"), {"-f", "-c", r + "/cupsd.conf", "-s", r + "/cups-files.conf"});
        if (!daemon_.waitForStarted(5000)) return why = "cupsd does not start", false;
        for (int tries = 0; tries < 50; ++tries) {
            if (SchedulerRunning(Server())) return true;
            if (daemon_.state() == QProcess::NotRunning) break;
            QThread::msleep(200);
        }
        why = "cupsd does not answer: " + QString::fromLocal8Bit(daemon_.readAll());
        return false;
    }
    ~TestCupsDaemon() {
        if (daemon_.state() == QProcess::NotRunning) return;
        daemon_.terminate();
        if (!daemon_.waitForFinished(10000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
    QString Server() const { return QString("%1:%2").arg(address_).arg(port_); }
    QString Socket() const { return root_.path() + "/cups.sock"; }
    QString Spool() const { return root_.path() + "/spool"; }
    QString Output() const { return root_.path() + "/out"; }
    qint64 ProcessId() const { return daemon_.processId(); }

private:
    void Write(const char* name, const QString& text) {
        QFile f(root_.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    }
    QString address_;
    QTemporaryDir root_;
    QProcess daemon_;
    int port_ = 0;
};

// Starts the test's server: why it could not (empty: it runs), a CUPS
// program the test needs that is not installed, or a server that does not
// start.
std::string StartedUnless(TestCupsDaemon& daemon, std::initializer_list<const char*> tools) {
    if (std::string missing = MissingForTheServer(tools); !missing.empty()) return missing;
    QString why;
    return daemon.Start(why) ? std::string() : why.toStdString();
}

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
    std::string Submit(const std::string& queue, const std::string& file, const std::string& name,
                       const PrintJobOptions& options) override {
        names.push_back(name);
        jobOptions.push_back(options);
        return cups.Submit(queue, file, name, options);
    }
};

// The job records of the server's spool that hold `name` (c00007, not the
// c00007.N the server writes before it takes the place of c00007), each with
// what it holds.
std::vector<std::pair<QString, QByteArray>> SpooledJobsNamed(const std::string& name) {
    std::vector<std::pair<QString, QByteArray>> found;
    const QDir spool(qEnvironmentVariable(kSpoolVariable));
    static const QRegularExpression jobRecord("^c[0-9]+$");
    for (const QString& entry : spool.entryList({"c*"}, QDir::Files)) {
        if (!jobRecord.match(entry).hasMatch()) continue;
        QFile f(spool.filePath(entry));
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray record = f.readAll();
        if (record.contains(QByteArray::fromStdString(name))) found.emplace_back(spool.filePath(entry), record);
    }
    return found;
}

// The document the server keeps of a job: d00007-001 beside c00007.
QString SpooledDocument(const QString& jobRecord) {
    const QFileInfo record(jobRecord);
    return record.dir().filePath("d" + record.fileName().mid(1) + "-001");
}


void Choose(QComboBox* list, const QString& text) {
    const int at = list->findText(text);
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    EXPECT_GE(at, 0) << text.toStdString() << " among " << items.join(", ").toStdString();
    list->setCurrentIndex(at);
}


// The list among the properties that offers the choice `text`, or none.
QComboBox* ListOffering(QWidget& properties, const QString& text) {
    for (auto* list : properties.findChildren<QComboBox*>())
        if (list->findText(text) >= 0) return list;
    return nullptr;
}

// The sides the job record of the server's spool holds for the job named so.
std::string SpooledSides(const std::string& name) {
    const auto jobs = SpooledJobsNamed(name);
    if (jobs.size() != 1) return "(" + std::to_string(jobs.size()) + " jobs)";
    for (const char* sides : {"one-sided", "two-sided-long-edge", "two-sided-short-edge"})
        if (jobs[0].second.contains(sides)) return sides;
    return "(no sides)";
}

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

// A timer on the window's thread, ticking every 100 ms: the longest time
// between two ticks tells how long the window was held.
struct WindowTicks {
    QTimer timer;
    QElapsedTimer sinceLast;
    qint64 longestGapMs = 0;
    int ticks = 0;
    WindowTicks() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longestGapMs = std::max(longestGapMs, sinceLast.restart());
            ++ticks;
        });
        sinceLast.start();
        timer.start(100);
    }
};

void TickOnly(QListWidget* list, const std::vector<std::string>& texts) {
    for (int i = 0; i < list->count(); ++i) {
        const bool tick = std::find(texts.begin(), texts.end(), list->item(i)->text().toStdString()) != texts.end();
        list->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
}

// What a child prints with: the messages shown, the server counting its
// questions and jobs, the current printer on a queue, and the print menu,
// shown, of a project of the plan name.
struct ChildPrinting {
    ScopedRecordingMessages messages;
    CountingCups server;
    Printer& printer = CurrentPrinter();
    std::unique_ptr<Project> project = NewGeneralItemsProject();
    PrintWindow menu{*project};
    ChildPrinting(const char* queue, const std::string& planName) {
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = queue ? queue : "";
        project->ItemControls.Edit(2) = planName;
        EXPECT_TRUE(StoreGeneralItems(*project));
        menu.show();
    }
};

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

constexpr const char* kChildFailed = "\n(the child failed)";

// Runs the child tests the filter names in a process of their own that knows
// the test's server from its start (and the environment `besides`): what
// they wrote, empty when they did not finish within `limitMs`.
std::optional<std::string> RunChild(const TestCupsDaemon& daemon, const char* filter, int limitMs,
                                    const std::map<QString, QString>& besides = {}) {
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

// Runs the child tests the filter names, `children` of them, as RunChild
// does, and expects every one of them to pass.
void ExpectChildrenPass(const TestCupsDaemon& daemon, const char* filter, int children, int limitMs,
                        const std::map<QString, QString>& besides = {}) {
    const auto log = RunChild(daemon, filter, limitMs, besides);
    ASSERT_TRUE(log) << "the child did not finish";
    EXPECT_EQ(log->find(kChildFailed), std::string::npos) << *log;
    const std::string passed = "[  PASSED  ] " + std::to_string(children) + (children == 1 ? " test." : " tests.");
    EXPECT_NE(log->find(passed), std::string::npos) << *log;
}

// The test's server, stopped with SIGSTOP as a server behind a dead link
// behaves: it takes connections and never answers. Going on again when the
// object goes, so that it can be stopped for good.
class StoppedDaemon {
public:
    explicit StoppedDaemon(qint64 processId) : pid_(pid_t(processId)) { ::kill(pid_, SIGSTOP); }
    ~StoppedDaemon() { ::kill(pid_, SIGCONT); }

private:
    pid_t pid_;
};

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

    ExpectChildrenPass(daemon, "PrintingOnCups.Child*", 6, 240000);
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
        Choose(dialog.printerList, "zm_duplex");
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
                Choose(dialog.printerList, c.queue);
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
            Choose(dialog.printerList, c.chosen);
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
        Choose(dialog.printerList, "zm_duplex");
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
    // no job reached the server.
    const std::pair<StandInCupsClients::Lpstat, std::string> missing[] = {
        {StandInCupsClients::Lpstat::Present, "印刷コマンド lp が見つかりません"},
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
    ASSERT_EQ(Client(qEnvironmentVariable("CUPS_SERVER"), "lpadmin", {"-x", "zm_rejecting"}, &out), 0)
        << out.toStdString();
    setUpOpensAndPrintingIsNotReady("サーバーにありません", "",
                                    "プリンターの準備ができていません\nプリンター zm_rejecting はサーバーにありません");
    ASSERT_EQ(::kill(pid_t(qEnvironmentVariableIntValue(kDaemonVariable)), SIGTERM), 0);
    for (int tries = 0; tries < 50 && SchedulerRunning(qEnvironmentVariable("CUPS_SERVER")); ++tries)
        QThread::msleep(200);
    setUpOpensAndPrintingIsNotReady("", "印刷サーバーに接続できません",
                                    "プリンターの準備ができていません\n印刷サーバーに接続できません");
}

// A print server that takes connections and never answers holds nothing:
// the window goes on (its timer keeps firing) while the program waits, and
// each wait ends within seconds, saying so. Stopped before the program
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
    // Children of 30 seconds, with room for the start of a test program.
    const auto child = [&](const char* filter) {
        const auto log = RunChild(daemon, filter, 60000);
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
// limit, then the server asked about it) takes about ten seconds.
constexpr qint64 kGoesOnWithinMs = 30000;
// The window waits a second at most for an answer that comes at once, and
// draws a sheet meanwhile: with room for a machine busy with other work, and
// still less than a question's limit of five seconds.
constexpr qint64 kLongestHoldMs = 3500;

void StopTheServer() { ::kill(pid_t(qEnvironmentVariableIntValue(kDaemonVariable)), SIGSTOP); }

// A stand-in for the CUPS client `tool`, first on the search path for its
// lifetime: it runs the real client, then stops the test's server (or does
// what `then` says) the first time only (while its folder lasts), so that a
// client this child leaves running cannot stop the server for the next
// child.
class ClientThatStopsTheServer {
public:
    explicit ClientThatStopsTheServer(const char* tool, const QByteArray& then = {}) : path_(qgetenv("PATH")) {
        QFile client(bin_.filePath(tool));
        const QByteArray once = bin_.filePath("stopped").toUtf8();
        const QByteArray action = then.isEmpty() ? "kill -STOP " + qgetenv(kDaemonVariable) : then;
        if (client.open(QIODevice::WriteOnly))
            client.write("#!/bin/sh\n'" + Tool(tool).toUtf8() + "' \"$@\"\nstatus=$?\n[ -e '" + once + "' ] || { touch '" +
                         once + "' && " + action + "; }\nexit $status\n");
        client.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", bin_.path().toUtf8() + ":" + path_);
    }
    ~ClientThatStopsTheServer() { qputenv("PATH", path_); }

private:
    QTemporaryDir bin_;
    QByteArray path_;
};

// A server let go on after a stop works through the questions left waiting
// before it answers at once again.
bool ServerAnswers() {
    for (int tries = 0; tries < 100; ++tries) {
        QElapsedTimer clock;
        clock.start();
        if (SchedulerRunning(qEnvironmentVariable("CUPS_SERVER")) && clock.elapsed() < 300) return true;
        QThread::msleep(200);
    }
    return false;
}
}  // namespace

TEST(PrintingOnAStalledServer, ChildStartsOnTheServersDefaultQueue) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    QElapsedTimer clock;
    clock.start();
    WindowTicks window;
    SetUpCurrentPrinter();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    EXPECT_LT(window.longestGapMs, kLongestHoldMs);
    EXPECT_FALSE(CurrentPrinter().toPdf);
    EXPECT_EQ(CurrentPrinter().queue, "");
}

TEST(PrintingOnAStalledServer, ChildSetUpOpensOnPdfOutput) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    CurrentPrinter() = Printer{};
    QElapsedTimer clock;
    clock.start();
    std::string said;
    EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        said = dialog.serverLine->text().toStdString();
        dialog.reject();
    }));
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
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
    QElapsedTimer clock;
    clock.start();
    SetUpCurrentPrinter();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    EXPECT_FALSE(CurrentPrinter().toPdf);
    EXPECT_EQ(CurrentPrinter().queue, "zm_office");

    clock.restart();
    std::string shown, said;
    EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        shown = dialog.printerList->currentText().toStdString();
        said = dialog.serverLine->text().toStdString();
        dialog.reject();
    }));
    lpstat.reset();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    EXPECT_LT(window.longestGapMs, kLongestHoldMs);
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
    QElapsedTimer clock;
    std::string saidOnChoice, saidInProperties = "(no properties)";
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        StopTheServer();
        window.emplace();
        clock.start();
        Choose(dialog.printerList, "zm_other");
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
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    // Choosing the queue and opening its properties each held the window a
    // moment at most; the open properties did not.
    EXPECT_LT(window->longestGapMs, kLongestHoldMs + 1000);
    EXPECT_GE(window->ticks, 10);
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
    QElapsedTimer clock;
    clock.start();
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    EXPECT_LT(window.longestGapMs, kLongestHoldMs);
    ASSERT_EQ(child.messages.shown.size(), 1u);
    EXPECT_EQ(child.messages.shown[0].text, "プリンターの準備ができていません\n印刷サーバーが応答しません");
}

// The server stops once the first sheet of a run has reached it (a stand-in
// lp stops it after passing that job on): the run ends within the limit,
// the window going on meanwhile, and the message names the sheet printed.
TEST(PrintingOnAStalledServer, ChildServerStopsMidRun) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ASSERT_TRUE(ServerAnswers());
    std::optional<ClientThatStopsTheServer> lp;
    lp.emplace("lp");
    ChildPrinting child("zm_office", "中断邸");
    WindowTicks window;
    QElapsedTimer clock;
    clock.start();
    TickOnly(child.menu.diagnosisSheets, {"一般事項・補強方針", "基礎伏図", "1階柱・壁伏図"});
    child.menu.diagnosisPrintButton->click();
    lp.reset();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    EXPECT_LT(window.longestGapMs, kLongestHoldMs);
    ASSERT_EQ(child.messages.shown.size(), 1u);
    const std::string& said = child.messages.shown[0].text;
    EXPECT_EQ(said.rfind("プリンターが印刷ジョブを受け付けませんでした\n印刷サーバーが応答しません\n", 0), 0u) << said;
    EXPECT_NE(said.find("印刷したシート（3 シート中 1 シート）"), std::string::npos) << said;
    EXPECT_NE(said.find("一般事項・補強方針"), std::string::npos) << said;
    EXPECT_EQ(said.find("基礎伏図"), std::string::npos) << said;
}

namespace {
// An IPv4 address of this machine other than loopback, as an office server
// is reached; empty where it has none.
QString OwnAddress() {
    ifaddrs* all = nullptr;
    if (getifaddrs(&all) != 0) return {};
    QString found;
    for (ifaddrs* a = all; a && found.isEmpty(); a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || (a->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text))
            found = text;
    }
    freeifaddrs(all);
    return found;
}

// A stand-in for the CUPS client `tool`, first on the search path for its
// lifetime: it waits `seconds`, then runs the real client.
class SlowClient {
public:
    SlowClient(const char* tool, const char* seconds)
        : client_(tool, "sleep " + QByteArray(seconds) + "\nexec '" + Tool(tool).toUtf8() + "' \"$@\"\n") {}

private:
    StandInClient client_;
};
}  // namespace

// A server reached by this machine's own address (not loopback), alone with
// its queues: a driver whose default is two-sided, a driver option whose
// default is none of its choices and an installable part, and a stopped
// queue. The children see the driver's own texts, the sides the queue prints
// on, and the printer kept through slow answers at start-up and in the set-up.
TEST(PrintingByAddress, DriverTextsSidesAndSlowAnswersOnAnOfficeServer) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    const QString address = OwnAddress();
    if (address.isEmpty()) GTEST_SKIP() << "this machine has no address but loopback";
    TestCupsDaemon daemon(address);
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "cupsdisable", "lp", "lpstat", "lpoptions"});
    if (!unable.empty()) GTEST_SKIP() << unable;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mediaPpd = dir.filePath("media.ppd");
    ASSERT_TRUE(QFile::copy(kDuplexPpd, mediaPpd));
    {
        QFile f(mediaPpd);
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("*OpenGroup: InstallableOptions/Installable Options\n"
                "*OpenUI *OptionDuplex/Duplex Unit: Boolean\n*DefaultOptionDuplex: False\n"
                "*OptionDuplex False/Not Installed: \"\"\n*OptionDuplex True/Installed: \"\"\n"
                "*CloseUI: *OptionDuplex\n*CloseGroup: InstallableOptions\n"
                "*OpenUI *MediaType/Media Type: PickOne\n*OrderDependency: 10 AnySetup *MediaType\n"
                "*DefaultMediaType: Auto\n*MediaType Plain/Plain Paper: \"\"\n*MediaType Thick/Thick Paper: \"\"\n"
                "*CloseUI: *MediaType\n");
    }
    const QStringList queues[] = {
        {"-p", "zm_alone", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd, "-o", "Duplex=DuplexNoTumble"},
        {"-p", "zm_media", "-E", "-v", "file:///dev/null", "-P", mediaPpd},
        {"-p", "zm_stopped", "-E", "-v", "file:///dev/null", "-D", "Bob's \"big\" printer"},
        {"-d", "zm_media"},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "cupsdisable", {"zm_stopped"}, &out), 0) << out.toStdString();
    qputenv("ZM_CUPS_SOCKET", daemon.Socket().toUtf8());
    ExpectChildrenPass(daemon, "PrintingByAddress.Child*", 3, 120000);
}

// lpstat answers after start-up's limit: the printer is left to the server's
// default queue, and a print run later asks which it is and prints there.
// lpstat slower than a moment in the set-up: it opens on the queue chosen,
// says that the server does not answer, and an OK keeps the queue.
TEST(PrintingByAddress, ChildSlowAnswersKeepThePrinter) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    {
        SlowClient lpstat("lpstat", "7");
        SetUpCurrentPrinter();
    }
    EXPECT_FALSE(CurrentPrinter().toPdf);
    EXPECT_EQ(CurrentPrinter().queue, "");
    ChildPrinting child(nullptr, "既定邸");
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    const auto jobs = SpooledJobsNamed("基礎伏図（既定邸）");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].second.contains("zm_media")) << jobs[0].second.toStdString();

    child.printer.queue = "zm_alone";
    std::string shown, said;
    {
        SlowClient lpstat("lpstat", "2.5");
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            shown = dialog.printerList->currentText().toStdString();
            said = dialog.serverLine->text().toStdString();
            dialog.accept();
        }));
    }
    EXPECT_EQ(shown, "zm_alone");
    EXPECT_EQ(said, "印刷サーバーが応答しません");
    EXPECT_FALSE(child.printer.toPdf);
    EXPECT_EQ(child.printer.queue, "zm_alone");
    QThread::msleep(3000);  // the slow client's answer, left behind
    child.printer = Printer{};
}

// The set-up shows the sides a queue two-sided by its driver prints on; the
// driver's texts come from the server reached by its address and by its
// socket; an option whose default is none of its choices shows as the
// driver's own and an OK sends nothing for it; the installable part is not
// offered.
TEST(PrintingByAddress, ChildDriversOwnSidesTextsAndDefaults) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_alone", "両面既定邸");
    std::string sides;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        sides = dialog.sidesList->currentText().toStdString();
        dialog.accept();
    }));
    EXPECT_EQ(sides, "長辺とじ");
    EXPECT_EQ(child.printer.JobOptions().sides, PrintJobOptions::Sides::QueueDefault);

    const QByteArray server = qgetenv("CUPS_SERVER");
    for (const QByteArray& reached : {server, qgetenv("ZM_CUPS_SOCKET")}) {
        qputenv("CUPS_SERVER", reached);
        std::string media = "(no list)";
        bool installable = true;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            Choose(dialog.printerList, "zm_media");
            InProperties(dialog, [&](QDialog& properties) {
                if (QComboBox* list = ListOffering(properties, "Thick Paper")) media = list->currentText().toStdString();
                installable = ListOffering(properties, "Not Installed") || ListOffering(properties, "False");
                properties.accept();
            });
            dialog.accept();
        }));
        EXPECT_EQ(media, "ドライバーの既定") << reached.toStdString();
        EXPECT_FALSE(installable) << reached.toStdString();
    }
    qputenv("CUPS_SERVER", server);
    EXPECT_TRUE(child.printer.JobOptions().queueOptions.empty());
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    const auto jobs = SpooledJobsNamed("基礎伏図（両面既定邸）");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_FALSE(jobs[0].second.contains("MediaType"));
    child.printer = Printer{};
}

// A stopped queue would hold a job without a word: the set-up shows it
// stopped, with its description as it stands, and printing says so and
// sends nothing.
TEST(PrintingByAddress, ChildStoppedQueueIsSaidBeforeSending) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_stopped", "停止中邸");
    std::string state, description;
    EXPECT_FALSE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        state = dialog.stateLabel->text().toStdString();
        description = dialog.descriptionLabel->text().toStdString();
        dialog.reject();
    }));
    EXPECT_EQ(state, "停止中");
    EXPECT_EQ(description, "Bob's \"big\" printer");
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    ASSERT_EQ(child.messages.shown.size(), 1u);
    EXPECT_EQ(child.messages.shown[0].text, "プリンターの準備ができていません\nプリンター zm_stopped は停止しています");
    EXPECT_TRUE(child.server.names.empty());
    EXPECT_TRUE(SpooledJobsNamed("基礎伏図（停止中邸）").empty());
    child.printer = Printer{};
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
    for (int tries = 0; tries < 50 && SchedulerRunning(qEnvironmentVariable("CUPS_SERVER")); ++tries)
        QThread::msleep(200);
    ChildPrinting child(nullptr, "接続邸");
    for (const char* queue : {"", "zm_office"}) {
        child.printer.toPdf = false;
        child.printer.queue = queue;
        std::string shown, said, saidAfterALook;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            shown = dialog.printerList->currentText().toStdString();
            said = dialog.serverLine->text().toStdString();
            Choose(dialog.printerList, "PDF ファイルに出力");
            dialog.printerList->setCurrentIndex(0);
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

namespace {
// A copy of the two-sided driver description in `dir` named `name`, without
// the lines of the option `without` (none: all kept), with `more` at its end.
QString DescriptionCopy(const QTemporaryDir& dir, const char* name, const char* without, const QByteArray& more) {
    QFile original(kDuplexPpd);
    if (!original.open(QIODevice::ReadOnly)) return {};
    QByteArray text;
    bool skipping = false;
    for (const QByteArray& line : original.readAll().split('\n')) {
        if (without && line.contains(QByteArray("OpenUI *") + without + "/")) skipping = true;
        if (!skipping) text += line + "\n";
        if (without && line.contains(QByteArray("CloseUI: *") + without)) skipping = false;
    }
    QFile copy(dir.filePath(name));
    if (!copy.open(QIODevice::WriteOnly)) return {};
    copy.write(text + more);
    return copy.fileName();
}

// A driver option whose default is none of its choices, and an installable
// part.
const QByteArray kMediaTypeAndInstallable =
    "*OpenGroup: InstallableOptions/Installable Options\n"
    "*OpenUI *OptionDuplex/Duplex Unit: Boolean\n*DefaultOptionDuplex: False\n"
    "*OptionDuplex False/Not Installed: \"\"\n*OptionDuplex True/Installed: \"\"\n"
    "*CloseUI: *OptionDuplex\n*CloseGroup: InstallableOptions\n"
    "*OpenUI *MediaType/Media Type: PickOne\n*OrderDependency: 10 AnySetup *MediaType\n"
    "*DefaultMediaType: Auto\n*MediaType Plain/Plain Paper: \"\"\n*MediaType Thick/Thick Paper: \"\"\n"
    "*CloseUI: *MediaType\n";

// A home folder whose user keeps `lpoptions` (lines as lpoptions writes
// them).
bool WriteUsersOptions(const QTemporaryDir& home, const QByteArray& lpoptions) {
    QDir(home.path()).mkpath(".cups");
    QFile f(home.filePath(".cups/lpoptions"));
    return f.open(QIODevice::WriteOnly) && f.write(lpoptions) == lpoptions.size();
}

// The data the server printed for the queue whose device is a file of the
// test's output folder, once the job in it is whole (its last PJL line):
// empty where none came within 30 seconds. The file goes first, so that the
// next job's data is its own.
QString PrintedData(const char* queue, const std::function<void()>& print) {
    const QString file = QFileInfo(qEnvironmentVariable(kSpoolVariable)).dir().filePath(QString("out/") + queue);
    QFile::remove(file);
    print();
    for (int tries = 0; tries < 150; ++tries, QThread::msleep(200)) {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("@PJL EOJ")) return file;
    }
    return {};
}

// The paper of the first page of a PDF as pdfinfo names it, and the words
// of that page with their places.
std::string PdfPaper(const QString& pdf) {
    static const QRegularExpression paper(R"re(Page size:\s+(.*))re");
    const auto m = paper.match(QString::fromStdString(RunTool("pdfinfo", {pdf})));
    return m.hasMatch() ? m.captured(1).trimmed().toStdString() : "(no paper)";
}
std::string PlacedWords(const QString& pdf) {
    std::string placed;
    for (const PdfWord& word : PdfWords(pdf))
        placed += word.text + QString(" %1,%2\n").arg(word.xMin, 0, 'f', 0).arg(word.yMin, 0, 'f', 0).toStdString();
    return placed;
}

// A queue of the two-sided driver whose printed data goes to a file.
QStringList FileQueue(const TestCupsDaemon& daemon, const char* queue) {
    return {"-p", queue, "-E", "-v", "file://" + daemon.Output() + "/" + queue, "-P", kDuplexPpd};
}
}  // namespace

// Defaults set outside the program, by the user (lpoptions: a Letter page
// size, two sheets a page, both sides, a fit to the printable area) and on
// the server (two sheets a page, Letter), leave every sheet on A4 at full
// size, one a page, on the sides the set-up shows; a choice a queue no
// longer takes, its driver changed or gone between runs, is dropped and
// never sent.
TEST(PrintingWithOutsideDefaults, SheetsPrintAsTheSetUpShows) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "pdfinfo"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString mediaPpd = DescriptionCopy(dir, "media.ppd", nullptr, kMediaTypeAndInstallable);
    ASSERT_FALSE(mediaPpd.isEmpty());
    const QStringList queues[] = {
        FileQueue(daemon, "zm_home"),
        FileQueue(daemon, "zm_served") << "-o" << "number-up-default=2" << "-o" << "PageSize=Letter",
        {"-p", "zm_changing", "-E", "-v", "file:///dev/null", "-P", mediaPpd},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_home PageSize=Letter number-up=2 Duplex=DuplexNoTumble fit-to-page=true\n"));
    ExpectChildrenPass(daemon, "PrintingWithOutsideDefaults.Child*", 2, 240000, {{"HOME", home.path()}});
}

// Each sheet reaches the printer on A4 (in the driver's page size too), one
// a page, its words where the program drew them, and on the sides the
// set-up showed: those of the user's Duplex where none were chosen,
// one side where chosen. The job record asks for one sheet a page.
TEST(PrintingWithOutsideDefaults, ChildUserAndQueueDefaultsLeaveTheSheetWhole) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_home", "既定外邸");
    struct Case {
        const char* queue;
        const char* sidesChosen;  // none: as the set-up shows them
        const char* sidesShown;   // none: not looked at
        const char* sheet;
        const char* duplex;       // what the printed data says
    };
    const Case cases[] = {
        {"zm_home", nullptr, "長辺とじ", "基礎伏図", "@PJL SET DUPLEX=ON"},
        {"zm_home", "しない", nullptr, "一般事項・補強方針", "@PJL SET DUPLEX=OFF"},
        {"zm_served", nullptr, "しない", "1階柱・壁伏図", "@PJL SET DUPLEX=OFF"},
    };
    for (const Case& c : cases) {
        const std::string job = PrintJobName(c.sheet, "既定外邸");
        std::string shown;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            Choose(dialog.printerList, c.queue);
            shown = dialog.sidesList->currentText().toStdString();
            if (c.sidesChosen) Choose(dialog.sidesList, c.sidesChosen);
            dialog.accept();
        }));
        if (c.sidesShown) {
            EXPECT_EQ(shown, c.sidesShown) << job;
        }
        const QString printed = PrintedData(c.queue, [&] {
            TickOnly(child.menu.diagnosisSheets, {c.sheet});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
        ASSERT_FALSE(printed.isEmpty()) << job << " was not printed";
        const auto jobs = SpooledJobsNamed(job);
        ASSERT_EQ(jobs.size(), 1u) << job;
        const QString sent = SpooledDocument(jobs[0].first);
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QByteArray printerData = data.readAll();
        EXPECT_TRUE(printerData.contains("@PJL SET PAPER=A4")) << job;
        EXPECT_TRUE(printerData.contains(c.duplex)) << job;
        EXPECT_EQ(PdfPages(printed), PdfPages(sent)) << job;
        EXPECT_EQ(PdfPaper(printed), PdfPaper(sent)) << job;
        EXPECT_EQ(PdfPaper(sent), "595 x 842 pts (A4)") << job;
        const std::string words = PlacedWords(sent);
        EXPECT_GT(words.size(), 20u) << job;
        EXPECT_EQ(PlacedWords(printed), words) << job;
        EXPECT_TRUE(jobs[0].second.contains(QByteArray("number-up\0\4\0\0\0\1", 15))) << job;
    }
    child.printer = Printer{};
}

// Two-sided and a driver option chosen for a queue; its driver then prints
// one side only: the set-up shows and sends one side, saying that two-sided
// was dropped, and the option still offered goes. The driver then goes
// (a queue without one): a run the set-up has not seen since does not send
// the option, says so, and it stays dropped. Chosen again on a driver that
// then has neither: the set-up says both were dropped, and a キャンセル does
// not bring them back.
TEST(PrintingWithOutsideDefaults, ChildChoicesTheQueueNoLongerTakesAreDropped) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_changing", "変更邸");
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const auto printAlone = [&](const char* sheet, const std::vector<std::string>& said = {}) {
        TickOnly(child.menu.diagnosisSheets, {sheet});
        child.menu.diagnosisPrintButton->click();
        EXPECT_EQ(child.messages.Texts(), said) << sheet;
        child.messages.shown.clear();
        const auto jobs = SpooledJobsNamed(PrintJobName(sheet, "変更邸"));
        return jobs.size() == 1 ? jobs[0].second : QByteArray("(" + QByteArray::number(int(jobs.size())) + " jobs)");
    };
    const auto setUp = [&](const char* sides, const char* media, bool ok = true) {
        std::string dropped;
        EXPECT_EQ(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            dropped = dialog.droppedLine->isVisible() ? dialog.droppedLine->text().toStdString() : "";
            if (sides) Choose(dialog.sidesList, sides);
            if (media)
                InProperties(dialog, [&](QDialog& properties) {
                    if (QComboBox* list = ListOffering(properties, media)) list->setCurrentIndex(list->findText(media));
                    properties.accept();
                });
            ok ? dialog.accept() : dialog.reject();
        }), ok);
        return dropped;
    };
    EXPECT_EQ(setUp("長辺とじ", "Thick Paper"), "");
    QByteArray record = printAlone("基礎伏図");
    EXPECT_TRUE(record.contains("two-sided-long-edge"));
    EXPECT_TRUE(record.contains("Thick"));

    QString out;
    QTemporaryDir dir;
    const QString oneSided = DescriptionCopy(dir, "one-sided.ppd", "Duplex", kMediaTypeAndInstallable);
    ASSERT_FALSE(oneSided.isEmpty());
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-P", oneSided}, &out), 0) << out.toStdString();
    EXPECT_EQ(setUp(nullptr, nullptr), "プリンタ zm_changing で使えなくなった設定を外しました：両面印刷 長辺とじ");
    EXPECT_FALSE(child.printer.chosen.count("zm_changing") && child.printer.chosen["zm_changing"].sides !=
                                                                 PrintJobOptions::Sides::QueueDefault);
    record = printAlone("1階柱・壁伏図");
    EXPECT_FALSE(record.contains("two-sided"));
    EXPECT_TRUE(record.contains("Thick"));

    ASSERT_EQ(Client(server, "lpadmin", {"-x", "zm_changing"}, &out), 0) << out.toStdString();
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-E", "-v", "file:///dev/null"}, &out), 0)
        << out.toStdString();
    record = printAlone("一般事項・補強方針", {"プリンタ zm_changing で使えなくなった設定を外しました：MediaType=Thick"});
    EXPECT_FALSE(record.contains("Thick"));
    EXPECT_FALSE(record.contains("MediaType"));
    EXPECT_TRUE(child.printer.chosen.empty());
    EXPECT_EQ(setUp(nullptr, nullptr), "");

    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-P", DescriptionCopy(dir, "both.ppd", nullptr, kMediaTypeAndInstallable)}, &out), 0)
        << out.toStdString();
    EXPECT_EQ(setUp("短辺とじ", "Thick Paper"), "");
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_changing", "-P", DescriptionCopy(dir, "plain.ppd", "Duplex", "")}, &out), 0)
        << out.toStdString();
    EXPECT_EQ(setUp(nullptr, nullptr, false),
              "プリンタ zm_changing で使えなくなった設定を外しました：両面印刷 短辺とじ、MediaType=Thick");
    EXPECT_TRUE(child.printer.chosen.empty());
    record = printAlone("1階軸組要素伏図");
    EXPECT_FALSE(record.contains("two-sided"));
    EXPECT_FALSE(record.contains("Thick"));
    child.printer = Printer{};
}

namespace {
// Whether this machine's host name reaches this machine by loopback, as
// 127.0.0.1, where the test's server listens.
QString HostNameOnLoopback() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !*name) return {};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0) return {};
    bool loopback = false;
    for (addrinfo* a = found; a; a = a->ai_next)
        loopback = loopback || reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr.s_addr == htonl(INADDR_LOOPBACK);
    ::freeaddrinfo(found);
    return loopback ? QString(name) : QString();
}
}  // namespace

// Reached by its socket alone, where lpoptions cannot read the driver, and
// by a host name of this machine that the server knows by no name of its
// own, the properties of an instance of the user's show what they show over
// the network: the same options in the driver's order under the same texts,
// with the instance's choices, JCL options by their texts, no lists that
// are no options; the job gets what they show.
TEST(PrintingByTheSocket, PropertiesAsOverTheNetwork) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString mediaPpd = DescriptionCopy(dir, "media.ppd", nullptr, kMediaTypeAndInstallable);
    QString out;
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", {"-p", "zm_office", "-E", "-v", "file:///dev/null", "-P", mediaPpd}, &out),
              0)
        << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_office/draft MediaType=Thick Resolution=300dpi\n"));
    QString byName;
    if (const QString host = HostNameOnLoopback(); !host.isEmpty())
        byName = host + ":" + daemon.Server().section(':', 1);
    ExpectChildrenPass(daemon, "PrintingByTheSocket.Child*", 2, 120000,
                       {{"HOME", home.path()}, {"ZM_CUPS_SOCKET", daemon.Socket()}, {"ZM_CUPS_BY_NAME", byName}});
}

TEST(PrintingByTheSocket, ChildPropertiesAsOverTheNetwork) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_office/draft", "ソケット邸");
    // Each list of the properties: its caption, its choices, the one shown.
    const auto propertiesShown = [&] {
        std::vector<std::string> rows;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            InProperties(dialog, [&](QDialog& properties) {
                for (QLabel* label : properties.findChildren<QLabel*>()) {
                    auto* list = qobject_cast<QComboBox*>(label->buddy());
                    if (!list) continue;
                    std::string row = label->text().toStdString() + " [" + list->currentText().toStdString() + "]";
                    for (int i = 0; i < list->count(); ++i) row += " " + list->itemText(i).toStdString();
                    rows.push_back(row);
                }
                properties.accept();
            });
            dialog.accept();
        }));
        return rows;
    };
    const QByteArray network = qgetenv("CUPS_SERVER");
    const std::vector<std::string> overTheNetwork = propertiesShown();
    ASSERT_GE(overTheNetwork.size(), 10u);
    EXPECT_EQ(overTheNetwork[0], "Media Type: [Thick Paper] Plain Paper Thick Paper");
    EXPECT_NE(std::find(overTheNetwork.begin(), overTheNetwork.end(),
                        "Resolution: [300 dpi] 300 dpi 600 dpi 1200 dpi"),
              overTheNetwork.end());
    EXPECT_NE(std::find(overTheNetwork.begin(), overTheNetwork.end(), "Manual Feed of Paper: [Off] Off On"),
              overTheNetwork.end());
    for (const QByteArray& reached : {qgetenv("ZM_CUPS_SOCKET"), qgetenv("ZM_CUPS_BY_NAME")}) {
        if (reached.isEmpty()) continue;
        qputenv("CUPS_SERVER", reached);
        EXPECT_EQ(propertiesShown(), overTheNetwork) << reached.toStdString();
    }
    qputenv("CUPS_SERVER", qgetenv("ZM_CUPS_SOCKET"));
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    qputenv("CUPS_SERVER", network);
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    const auto jobs = SpooledJobsNamed("基礎伏図（ソケット邸）");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].second.contains("Thick"));
    EXPECT_TRUE(jobs[0].second.contains("300dpi"));
    child.printer = Printer{};
}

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
    for (const char* queue : {"zm_office", "zm_leaving", "zm_going", "zm_pausing"}) {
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

// What the run names after the cause: the first sheet printed, of three.
void ExpectTheFirstSheetPrinted(const std::string& said) {
    EXPECT_TRUE(said.ends_with("\n\n印刷したシート（3 シート中 1 シート）：\n　一般事項・補強方針")) << said;
}

QByteArray ClientCommand(const char* tool, const char* argument) {
    return "'" + Tool(tool).toUtf8() + "' " + argument + " >/dev/null 2>&1";
}
}  // namespace

TEST(PrintRunsOnCups, ChildAQueueTakenOffTheServerMidRunIsNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const std::string said = RunOfThreeWhere("zm_going", "撤去中邸", ClientCommand("lpadmin", "-x zm_going"));
    EXPECT_EQ(said.rfind("プリンターの準備ができていません\nプリンター zm_going はサーバーにありません\n\n", 0), 0u) << said;
    ExpectTheFirstSheetPrinted(said);
}

// The job sent to the stopped queue waits there, and is named.
TEST(PrintRunsOnCups, ChildAQueueStoppedMidRunIsNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    // Stopped once the first job is done.
    const std::string said = RunOfThreeWhere(
        "zm_pausing", "停止中邸",
        "for i in $(seq 100); do [ -z \"$('" + Tool("lpstat").toUtf8() + "' -o zm_pausing)\" ] && break; sleep 0.1; done; " +
            ClientCommand("cupsdisable", "zm_pausing"));
    EXPECT_EQ(said.rfind("プリンターの準備ができていません\nプリンター zm_pausing は停止しています\n"
                         "ジョブ 1階柱・壁伏図（停止中邸） はプリンターの再開を待っています\n\n",
                         0),
              0u)
        << said;
    ExpectTheFirstSheetPrinted(said);
    EXPECT_EQ(SpooledJobsNamed("1階柱・壁伏図（停止中邸）").size(), 1u);
    EXPECT_TRUE(SpooledJobsNamed("基礎伏図（停止中邸）").empty());
}

// Ends the server for good: the last of the children.
TEST(PrintRunsOnCups, ChildTheServerGoneMidRunIsNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const std::string said =
        RunOfThreeWhere("zm_office", "終了邸", "kill -TERM " + qgetenv(kDaemonVariable) + " && sleep 2");
    EXPECT_EQ(said.rfind("プリンターの準備ができていません\n印刷サーバーに接続できません\n\n", 0), 0u) << said;
    ExpectTheFirstSheetPrinted(said);
}

// Defaults of the queue's and the user's that would turn a sheet, mirror it,
// leave pages out or hold its job, and Duplex and sides defaults at odds: the
// sheet prints as drawn, on the sides the set-up shows, and a held job is
// named.
TEST(PrintingAsDrawn, DefaultsThatTurnMirrorDropOrHoldASheet) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "pdfinfo"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QStringList queues[] = {
        FileQueue(daemon, "zm_turned") << "-o" << "orientation-requested-default=4" << "-o" << "mirror-default=true",
        FileQueue(daemon, "zm_mine"),
        {"-p", "zm_held", "-E", "-v", "file:///dev/null"},
        FileQueue(daemon, "zm_sides") << "-o" << "sides-default=two-sided-long-edge",
        FileQueue(daemon, "zm_long") << "-o" << "Duplex=DuplexNoTumble",
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_mine orientation-requested=4 landscape mirror=true page-set=even "
                                        "page-ranges=2 outputorder=reverse\n"
                                        "Dest zm_held job-hold-until=indefinite\n"
                                        "Dest zm_sides Duplex=DuplexTumble\n"
                                        "Dest zm_long Duplex=None\n"));
    ExpectChildrenPass(daemon, "PrintingAsDrawn.Child*", 3, 240000, {{"HOME", home.path()}});
}

namespace {
// A word's box on the first page of a PDF, in points from the page's
// top-left corner; none where the page does not have it.
struct WordBox {
    double xMin, yMin, xMax, yMax;
};
std::optional<WordBox> BoxOf(const QString& pdf, const QString& text) {
    const QString html = QString::fromStdString(RunTool("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(5) == text)
            return WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble()};
    }
    return std::nullopt;
}
}  // namespace

// One job a sheet, drawn through the printer target as the sheets draw: a
// word near the top left of a portrait and of a landscape page. A portrait
// sheet prints where it was drawn; a landscape one on A4 turned a quarter to
// the left (its top along the paper's left edge: x' = y, y' = 842 - x), as
// on a queue without defaults. One page each, whatever pages the user's
// defaults name; the user's output order stays.
TEST(PrintingAsDrawn, ChildSheetsPrintInTheirOwnOrientationUnmirroredWhole) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    Printer& printer = CurrentPrinter();
    for (const char* queue : {"zm_turned", "zm_mine"})
        for (const PageOrientation orientation : {PageOrientation::Portrait, PageOrientation::Landscape}) {
            const bool landscape = orientation == PageOrientation::Landscape;
            const std::string job = std::string(queue) + (landscape ? " 横" : " 縦");
            printer = Printer{};
            printer.toPdf = false;
            printer.queue = queue;
            const QString printed = PrintedData(queue, [&] {
                PrinterTarget target(printer);
                target.BeginRun(1);
                target.NameNextJob(job);
                QPainter& painter = target.BeginJob(orientation);
                QFont font("DejaVu Sans");
                font.setPixelSize(200);
                painter.setFont(font);
                painter.drawText(QPoint(600, 800), "ZUMORIN");
                target.EndJob();
                target.EndRun();
            });
            ASSERT_FALSE(printed.isEmpty()) << job << " was not printed";
            const auto jobs = SpooledJobsNamed(job);
            ASSERT_EQ(jobs.size(), 1u) << job;
            const QString sent = SpooledDocument(jobs[0].first);
            // What only handles the job stays the user's.
            EXPECT_EQ(jobs[0].second.contains("reverse"), std::string(queue) == "zm_mine") << job;
            // A landscape sheet goes as a landscape page; it reaches the
            // printer on A4 as the paper lies, turned.
            EXPECT_EQ(PdfPaper(sent), landscape ? "842 x 595 pts (A4)" : "595 x 842 pts (A4)") << job;
            EXPECT_EQ(PdfPages(printed), 1) << job;
            EXPECT_EQ(PdfPaper(printed), "595 x 842 pts (A4)") << job;
            const auto drawn = BoxOf(sent, "ZUMORIN"), put = BoxOf(printed, "ZUMORIN");
            ASSERT_TRUE(drawn && put) << job;
            const double x = landscape ? drawn->yMin : drawn->xMin, y = landscape ? 842 - drawn->xMax : drawn->yMin;
            EXPECT_NEAR(put->xMin, x, 1.0) << job;
            EXPECT_NEAR(put->yMin, y, 1.0) << job;
            // Not mirrored: the word reads along the page as drawn.
            EXPECT_NEAR(put->xMax - put->xMin, landscape ? drawn->yMax - drawn->yMin : drawn->xMax - drawn->xMin, 1.0)
                << job;
        }
    printer = Printer{};
}

// A user's default hold keeps the jobs on the server: the run names them.
TEST(PrintingAsDrawn, ChildJobsTheServerHoldsAreNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_held", "保留邸");
    TickOnly(child.menu.diagnosisSheets, {"一般事項・補強方針", "基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    ASSERT_EQ(child.messages.shown.size(), 1u);
    EXPECT_EQ(child.messages.shown[0].text,
              "印刷サーバーが次のジョブを保留しています（保留を解除するまで印刷されません）：\n"
              "　一般事項・補強方針（保留邸）\n　基礎伏図（保留邸）");
    for (const char* job : {"一般事項・補強方針（保留邸）", "基礎伏図（保留邸）"})
        EXPECT_EQ(SpooledJobsNamed(job).size(), 1u) << job;
    child.printer = Printer{};
}

// The queue's sides and the user's Duplex at odds: the set-up shows the
// sides the printer prints on (the driver's Duplex chosen by the user wins
// over the sides the server names).
TEST(PrintingAsDrawn, ChildTheSidesShownAreTheSidesPrinted) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_sides", "両面齟齬邸");
    struct Case {
        const char* queue;
        const char* shown;
        const char* printed;  // what the printer data says
    };
    const Case cases[] = {
        {"zm_sides", "短辺とじ", "@PJL SET BINDING=SHORTEDGE"},
        {"zm_long", "しない", "@PJL SET DUPLEX=OFF"},
    };
    for (const Case& c : cases) {
        std::string shown;
        EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            Choose(dialog.printerList, c.queue);
            shown = dialog.sidesList->currentText().toStdString();
            dialog.accept();
        }));
        EXPECT_EQ(shown, c.shown) << c.queue;
        const QString printed = PrintedData(c.queue, [&] {
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
        ASSERT_FALSE(printed.isEmpty()) << c.queue;
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        EXPECT_TRUE(data.readAll().contains(c.printed)) << c.queue;
    }
    child.printer = Printer{};
}

namespace {
// A local socket in front of the test server's own: every request goes on
// to the server, but the reply to a request for a driver description is cut
// short, as by a connection that broke (no length, the end early).
class DescriptionCuttingSocket {
public:
    explicit DescriptionCuttingSocket(QString server) : server_(std::move(server)) {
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
    ~DescriptionCuttingSocket() {
        stop_ = true;
        if (accepting_.joinable()) accepting_.join();
        for (std::thread& connection : connections_) connection.join();
        ::close(listener_);
    }
    QString Path() const { return dir_.filePath("cut.sock"); }

private:
    void Serve(int client) {
        QByteArray head;
        char chunk[65536];
        while (!stop_ && !head.contains("\r\n\r\n")) {
            pollfd ready{client, POLLIN, 0};
            if (::poll(&ready, 1, 100) != 1) continue;
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) break;
            head.append(chunk, got);
        }
        if (head.startsWith("GET /printers/") && head.left(head.indexOf("\r\n")).contains(".ppd")) {
            const QByteArray cut = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n*PPD-Adobe: \"4.3\"\n*OpenUI *Duplex";
            ::send(client, cut.constData(), std::size_t(cut.size()), MSG_NOSIGNAL);
            ::close(client);
            return;
        }
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(server_);
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        bool open = ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::send(server, head.constData(), std::size_t(head.size()), MSG_NOSIGNAL) == head.size();
        // Both ways until either side closes.
        while (open && !stop_) {
            pollfd ready[] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(ready, 2, 100) < 1) continue;
            for (int side = 0; side < 2 && open; ++side) {
                if (!ready[side].revents) continue;
                const ssize_t got = ::recv(ready[side].fd, chunk, sizeof chunk, 0);
                open = got > 0 && ::send(ready[1 - side].fd, chunk, std::size_t(got), MSG_NOSIGNAL) == got;
            }
        }
        ::close(server);
        ::close(client);
    }
    QTemporaryDir dir_;
    QString server_;
    int listener_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread accepting_;
    std::vector<std::thread> connections_;
};
}  // namespace

// Reached by a socket where lpoptions cannot read the driver and the
// description comes cut short: sides and an option chosen for the queue are
// kept, shown and sent, every side is offered, and the set-up says that it
// could not read the driver.
TEST(PrintingByTheSocket, ChildADriverNotReadKeepsTheChoices) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const QByteArray network = qgetenv("CUPS_SERVER");
    std::optional<DescriptionCuttingSocket> cutting;
    cutting.emplace(qEnvironmentVariable("ZM_CUPS_SOCKET"));
    qputenv("CUPS_SERVER", QFile::encodeName(cutting->Path()));
    ChildPrinting child("zm_office", "読めず邸");
    child.printer.chosen["zm_office"] = {PrintJobOptions::Sides::TwoSidedShortEdge, {{"MediaType", "Thick"}}};
    std::string offered, shown, dropped = "(hidden)", said;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        for (int i = 0; i < dialog.sidesList->count(); ++i)
            offered += (i ? "," : "") + dialog.sidesList->itemText(i).toStdString();
        shown = dialog.sidesList->currentText().toStdString();
        if (dialog.droppedLine->isVisible()) dropped = dialog.droppedLine->text().toStdString();
        said = dialog.driverLine->text().toStdString();
        dialog.accept();
    }));
    EXPECT_EQ(offered, "しない,長辺とじ,短辺とじ");
    EXPECT_EQ(shown, "短辺とじ");
    EXPECT_EQ(dropped, "(hidden)");
    EXPECT_EQ(said.rfind(kOptionsUnreadable, 0), 0u) << said;
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    qputenv("CUPS_SERVER", network);
    cutting.reset();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    const auto jobs = SpooledJobsNamed("基礎伏図（読めず邸）");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].second.contains("two-sided-short-edge"));
    EXPECT_TRUE(jobs[0].second.contains("Thick"));
    child.printer = Printer{};
}
