// Printing to CUPS queues of a print server the test starts and stops itself
// (its own configuration and spool in a temporary folder, on a loopback port):
// jobs carry their sheet's name, A4 whatever the queue's paper, and the
// copies, collation, sides and driver options chosen in the printer set-up
// (sides only where chosen for that queue, else the queue's own), one
// print command asks the server for its printers once, a queue that rejects
// jobs and a missing lpstat or lp give their messages, the printer set-up
// opens on PDF output when printing uses it, and it opens also once the queue
// has gone or the server has stopped, where cancelling it keeps the printer
// and printing says it is not ready. The printing runs in a child process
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
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../model/general_items_fixture.h"
#include "app/run_steps.h"
#include "app/ui/main_window.h"
#include "model/general_items_model.h"
#include "model/project_data.h"
#include "platform/dialogs.h"
#include "platform/gui/qt_dialogs.h"
#include "platform/messages.h"
#include "platform/print_server.h"
#include "print/print_menu.h"
#include "print/ui/print_window.h"
#include "../../platform/stand_in_cups_clients.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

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

// A CUPS daemon of the test's own, stopped when the object goes.
class TestCupsDaemon {
public:
    bool Start(QString& why) {
        if (!root_.isValid()) return why = "no temporary folder", false;
        const QString r = root_.path();
        QFile::setPermissions(r, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char* dir : {"spool", "cache", "state", "log", "tmp"}) QDir(r).mkpath(dir);
        port_ = 20000 + int(getpid() % 20000);
        Write("cupsd.conf", QString("Listen 127.0.0.1:%1\nBrowsing No\nDefaultAuthType None\nLogLevel warn\n"
                                    "WebInterface No\nPreserveJobHistory Yes\nDirtyCleanInterval 0\n"
                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                    "</Policy>\n")
                                .arg(port_));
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
    QString Server() const { return QString("127.0.0.1:%1").arg(port_); }
    QString Spool() const { return root_.path() + "/spool"; }
    qint64 ProcessId() const { return daemon_.processId(); }

private:
    void Write(const char* name, const QString& text) {
        QFile f(root_.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(text.toUtf8());
    }
    QTemporaryDir root_;
    QProcess daemon_;
    int port_ = 0;
};

// CUPS as the program uses it, counting the questions and keeping the names
// and options of the jobs it sends.
struct CountingCups : PrintServer {
    CupsPrintServer cups;
    int queries = 0;
    std::vector<std::string> names;
    std::vector<PrintJobOptions> jobOptions;
    CountingCups() { SetPrintServer(this); }
    ~CountingCups() override { SetPrintServer(nullptr); }
    std::optional<std::vector<std::string>> Queues() override {
        ++queries;
        return cups.Queues();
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

// Once the printer set-up shows, `answer` works the dialog and closes it.
void WhenTheSetUpShows(std::function<void(QPrintDialog&)> answer) {
    QTimer::singleShot(500, [answer = std::move(answer)] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QPrintDialog*>(w)) answer(*dialog);
    });
}

// Opens the printer set-up and, once it shows, lets `answer` work the dialog
// and close it: what the set-up gave.
bool PrinterSetUp(const std::function<void(QPrintDialog&)>& answer) {
    WhenTheSetUpShows(answer);
    QtDialogs dialogs;
    return dialogs.PrinterSetup();
}

// What the set-up shows of the printer: the printer chosen, and the output
// file with whether it can be edited.
struct SetUpShown {
    std::string printer, file;
    bool fileEditable = false;
};
SetUpShown Shown(const QPrintDialog& dialog) {
    SetUpShown shown;
    if (auto* printers = dialog.findChild<QComboBox*>("printers")) shown.printer = printers->currentText().toStdString();
    if (auto* file = dialog.findChild<QLineEdit*>("filename")) {
        shown.file = file->text().toStdString();
        shown.fileEditable = file->isEnabled();
    }
    return shown;
}

// The sides the job record of the server's spool holds for the job named so.
std::string SpooledSides(const std::string& name) {
    const auto jobs = SpooledJobsNamed(name);
    if (jobs.size() != 1) return "(" + std::to_string(jobs.size()) + " jobs)";
    for (const char* sides : {"one-sided", "two-sided-long-edge", "two-sided-short-edge"})
        if (jobs[0].second.contains(sides)) return sides;
    return "(no sides)";
}

// Opens the printer set-up and cancels it: the printer the dialog showed,
// "(no dialog)" when none opened.
QString PrinterShownInACancelledSetUp() {
    QString shown = "(no dialog)";
    EXPECT_FALSE(PrinterSetUp([&](QPrintDialog& dialog) {
        if (auto* printers = dialog.findChild<QComboBox*>("printers")) shown = printers->currentText();
        dialog.reject();
    }));
    return shown;
}

// The sides the set-up shows: the object name of the button checked.
std::string SidesShown(const QPrintDialog& dialog) {
    for (auto* button : dialog.findChildren<QRadioButton*>())
        if (button->isChecked() && button->parentWidget()->objectName() == "duplex") return button->objectName().toStdString();
    return "(none)";
}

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
    QPrinter& printer = CurrentPrinter();
    std::unique_ptr<Project> project = NewGeneralItemsProject();
    PrintWindow menu{*project};
    ChildPrinting(const char* queue, const std::string& planName) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(queue);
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
// the test's server from its start: what they wrote, empty when they did not
// finish within `limitMs`.
std::optional<std::string> RunChild(const TestCupsDaemon& daemon, const char* filter, int limitMs) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    for (const char* tool : {"cupsd", "lpadmin", "cupsreject", "lp", "lpstat"})
        if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    if (!QFile::exists(kDuplexPpd)) GTEST_SKIP() << kDuplexPpd << " (cups-filters) is not installed";
    TestCupsDaemon daemon;
    QString why;
    if (!daemon.Start(why)) GTEST_SKIP() << why.toStdString();

    // A PDF queue (cups-pdf's description where it is installed) whose
    // output goes nowhere, a queue that can print on both sides, one that does
    // by its description, one without a description whose own default is both
    // sides, one whose paper is Letter, and a queue that rejects jobs.
    QStringList pdfQueue = {"-p", "zm_pdf", "-E", "-v", "file:///dev/null"};
    const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (QFile::exists(ppd)) pdfQueue << "-P" << ppd;
    QString out;
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", pdfQueue, &out), 0) << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", {"-p", "zm_duplex", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd},
                     &out),
              0)
        << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "lpadmin",
                     {"-p", "zm_twosided", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd, "-o", "Duplex=DuplexNoTumble"},
                     &out),
              0)
        << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "lpadmin",
                     {"-p", "zm_raw", "-E", "-v", "file:///dev/null", "-o", "sides-default=two-sided-long-edge"}, &out),
              0)
        << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "lpadmin",
                     {"-p", "zm_letter", "-E", "-v", "file:///dev/null", "-P", kDuplexPpd, "-o", "PageSize=Letter",
                      "-o", "media-default=na_letter_8.5x11in"},
                     &out),
              0)
        << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", {"-p", "zm_rejecting", "-E", "-v", "file:///dev/null"}, &out), 0)
        << out.toStdString();
    ASSERT_EQ(Client(daemon.Server(), "cupsreject", {"zm_rejecting"}, &out), 0) << out.toStdString();

    const auto log = RunChild(daemon, "PrintingOnCups.Child*", 180000);
    ASSERT_TRUE(log) << "the child did not finish";
    EXPECT_EQ(log->find(kChildFailed), std::string::npos) << *log;
    EXPECT_NE(log->find("[  PASSED  ] 5 tests"), std::string::npos) << *log;
}

// The set-up opens on what printing uses now: PDF output with its file, also
// where the server offers queues, so an OK without a change keeps it. So it
// does in a program that started without the CUPS clients, which prints to a
// PDF file from the start.
TEST(PrintingOnCups, ChildSetUpOpensOnPdfOutput) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ScopedRecordingMessages messages;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QPrinter& printer = CurrentPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("sheets.pdf"));
    SetUpShown shown;
    EXPECT_TRUE(PrinterSetUp([&](QPrintDialog& dialog) {
        shown = Shown(dialog);
        dialog.accept();
    }));
    EXPECT_EQ(shown.printer, "PDF ファイルに出力");
    EXPECT_EQ(shown.file, dir.filePath("sheets.pdf").toStdString());
    EXPECT_TRUE(shown.fileEditable);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName().toStdString(), shown.file);

    // Without lpstat the program starts on PDF output, and the set-up,
    // which cannot ask the server with a time limit, offers PDF output.
    {
        StandInCupsClients none({}, StandInCupsClients::Lp::Missing, StandInCupsClients::Lpstat::Missing);
        printer.setOutputFileName({});
        printer.setPrinterName("zm_pdf");
        ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
        auto project = NewGeneralItemsProject();
        ProgramSteps steps;
        MainWindow main(*project, steps);
        main.CreateForms();
        ASSERT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        QtDialogs dialogs;
        SetDialogs(&dialogs);
        shown = {};
        WhenTheSetUpShows([&](QPrintDialog& dialog) {
            shown = Shown(dialog);
            dialog.accept();
        });
        main.printerSetupAction->trigger();
        SetDialogs(nullptr);
        EXPECT_EQ(shown.printer, "PDF ファイルに出力");
        EXPECT_TRUE(shown.fileEditable);
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        EXPECT_EQ(printer.outputFileName().toStdString(), shown.file);
        EXPECT_TRUE(QString::fromStdString(shown.file).endsWith(".pdf")) << shown.file;
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
    printer.setOutputFileName({});
}

// A job carries sides only where the set-up chose them for its queue. For a
// queue without a description the set-up shows one-sided, but the queue's
// own default is both sides: its jobs keep that, also after a look at the
// set-up. On a queue two-sided by
// its description, the short edge and one side, chosen, reach the queue, and
// the set-up opens on the sides chosen.
TEST(PrintingOnCups, ChildSidesGoWithAJobOnlyWhereChosen) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_raw", "両面邸");
    ASSERT_EQ(child.printer.printerName(), "zm_raw");

    using Sides = PrintJobOptions::Sides;
    struct Case {
        const char* queue;  // chosen in the set-up; none: no set-up
        const char* sides;  // the sides clicked there; none: an OK after a look
        const char* shown;  // the sides the set-up opens on, where looked at
        const char* sheet;
        Sides sent;
        const char* spooled;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "基礎伏図", Sides::QueueDefault, "two-sided-long-edge"},
        {"zm_raw", nullptr, "noDuplex", "1階柱・壁伏図", Sides::QueueDefault, "two-sided-long-edge"},
        {"zm_twosided", "duplexShort", nullptr, "1階壁仕様伏図", Sides::TwoSidedShortEdge, "two-sided-short-edge"},
        {"zm_twosided", nullptr, "duplexShort", "1階軸組要素伏図", Sides::TwoSidedShortEdge, "two-sided-short-edge"},
        {"zm_twosided", "noDuplex", nullptr, "一般事項・補強方針", Sides::OneSided, "one-sided"},
    };
    for (const Case& c : cases) {
        const std::string job = PrintJobName(c.sheet, "両面邸");
        if (c.queue) {
            std::string shown;
            EXPECT_TRUE(PrinterSetUp([&](QPrintDialog& dialog) {
                shown = SidesShown(dialog);
                if (auto* printers = dialog.findChild<QComboBox*>("printers"))
                    printers->setCurrentIndex(printers->findText(c.queue));
                if (c.sides)
                    if (auto* button = dialog.findChild<QRadioButton*>(c.sides)) button->click();
                dialog.accept();
            }));
            if (c.shown) {
                EXPECT_EQ(shown, c.shown) << job;
            }
        }
        ASSERT_EQ(child.printer.printerName(), c.queue ? c.queue : "zm_raw");
        ExpectOneJobWithSides(child, c.sheet, job, c.sent, c.spooled);
    }
    child.printer.setPrinterName("zm_pdf");
    child.printer.setDuplex(QPrinter::DuplexNone);
}

// Sides chosen for one queue stay with it: a set-up opened on a queue and
// left for another without a choice of sides shows and leaves that queue its
// own sides, whichever way the two queues' defaults lie; sides chosen after
// the change go with the job.
TEST(PrintingOnCups, ChildSidesStayWithTheQueueTheyWereChosenFor) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_duplex", "切替邸");
    // A set-up without a choice of sides: no sides chosen for any queue.
    EXPECT_TRUE(PrinterSetUp([](QPrintDialog& dialog) { dialog.accept(); }));
    using Sides = PrintJobOptions::Sides;
    struct Case {
        const char* openedOn;
        const char* sidesThere;  // clicked before the change; none: as the set-up showed them
        const char* chosen;
        const char* shownAfter;  // the sides the set-up shows for the queue chosen
        const char* sidesAfter;  // clicked after the change; none: no choice
        const char* sheet;
        Sides sent;
        const char* spooled;
    };
    const Case cases[] = {
        {"zm_twosided", nullptr, "zm_twosided", "duplexLong", nullptr, "一般事項・補強方針", Sides::QueueDefault,
         "two-sided-long-edge"},
        {"zm_twosided", nullptr, "zm_duplex", "noDuplex", nullptr, "基礎伏図", Sides::QueueDefault, "one-sided"},
        {"zm_duplex", nullptr, "zm_twosided", "duplexLong", nullptr, "1階柱・壁伏図", Sides::QueueDefault,
         "two-sided-long-edge"},
        {"zm_twosided", "noDuplex", "zm_duplex", "noDuplex", nullptr, "1階壁仕様伏図", Sides::QueueDefault, "one-sided"},
        {"zm_duplex", nullptr, "zm_twosided", "duplexLong", "noDuplex", "1階軸組要素伏図", Sides::OneSided, "one-sided"},
    };
    for (const Case& c : cases) {
        const std::string job = PrintJobName(c.sheet, "切替邸");
        child.printer.setPrinterName(c.openedOn);
        ASSERT_EQ(child.printer.printerName(), c.openedOn);
        std::string shown;
        EXPECT_TRUE(PrinterSetUp([&](QPrintDialog& dialog) {
            if (c.sidesThere)
                if (auto* button = dialog.findChild<QRadioButton*>(c.sidesThere)) button->click();
            if (auto* printers = dialog.findChild<QComboBox*>("printers"))
                printers->setCurrentIndex(printers->findText(c.chosen));
            shown = SidesShown(dialog);
            if (c.sidesAfter)
                if (auto* button = dialog.findChild<QRadioButton*>(c.sidesAfter)) button->click();
            dialog.accept();
        }));
        EXPECT_EQ(shown, c.shownAfter) << job;
        ASSERT_EQ(child.printer.printerName(), c.chosen);
        ExpectOneJobWithSides(child, c.sheet, job, c.sent, c.spooled);
    }
    child.printer.setPrinterName("zm_pdf");
}

namespace {
// The combo box of the driver's option shown with the choice `text` among
// the properties, or none.
QComboBox* DriverOption(QWidget& properties, const QString& text) {
    if (auto* page = properties.findChild<QWidget*>("cupsPropertiesPage"))
        for (auto* combo : page->findChildren<QComboBox*>())
            if (combo->findText(text) >= 0) return combo;
    return nullptr;
}
}  // namespace

// On a queue whose paper is Letter every job still asks for A4, the paper the
// sheets are drawn on at full size, and the set-up shows A4. A driver's option
// chosen under the properties goes with the job; the set-up offers copies,
// their collation and the sides for a queue, and no page ranges, page order,
// page set, job controls, orientation, margins or pages per sheet.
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

    std::map<std::string, bool> offered;
    std::string paper = "(no properties)";
    bool grayOffered = false;
    EXPECT_TRUE(PrinterSetUp([&](QPrintDialog& dialog) {
        const auto offer = [&](QWidget* window, const char* name) {
            auto* w = window->findChild<QWidget*>(name);
            bool shown = w && w->isEnabled();
            for (QWidget* p = w; shown && p && p != window; p = p->parentWidget())
                if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) shown = false;
            offered[name] = shown;
        };
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) button->click();  // the options
        for (const char* name : {"copies", "collate", "reverse", "printRange", "pagesRadioButton", "pageSetCombo",
                                 "noDuplex", "properties"})
            offer(&dialog, name);
        QTimer::singleShot(0, [&] {
            auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!properties || properties == &dialog) return;
            for (const char* name : {"pageSizeCombo", "portrait", "topMargin", "pagesPerSheetCombo"})
                offer(properties, name);
            if (auto* sizes = properties->findChild<QComboBox*>("pageSizeCombo")) paper = sizes->currentText().toStdString();
            if (auto* tabs = properties->findChild<QTabWidget*>("tabs"))
                for (int i = 0; i < tabs->count(); ++i)
                    if (tabs->widget(i)->findChild<QWidget*>("jobPrioritySpinBox"))
                        offered["jobPrioritySpinBox"] = tabs->isTabVisible(i);
            if (QComboBox* colour = DriverOption(*properties, "Black and White")) {
                grayOffered = colour->isEnabled();
                colour->setCurrentIndex(colour->findText("Black and White"));
            }
            properties->accept();
        });
        if (auto* properties = dialog.findChild<QPushButton*>("properties")) properties->click();
        dialog.accept();
    }));
    const std::map<std::string, bool> expected = {
        {"copies", true},          {"collate", true},     {"reverse", false},   {"printRange", false},
        {"pagesRadioButton", false}, {"pageSetCombo", false}, {"noDuplex", true}, {"properties", true},
        {"pageSizeCombo", false},  {"portrait", false},   {"topMargin", false}, {"pagesPerSheetCombo", false},
        {"jobPrioritySpinBox", false}};
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(paper, "A4");
    EXPECT_TRUE(grayOffered);

    const std::string grayJob = PrintJobName("1階柱・壁伏図", "用紙邸");
    child.server.jobOptions.clear();
    TickOnly(child.menu.diagnosisSheets, {"1階柱・壁伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    ASSERT_EQ(child.server.jobOptions.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> gray = {{"ColorModel", "grayscale"}};
    EXPECT_EQ(child.server.jobOptions[0].queueOptions, gray);
    jobs = SpooledJobsNamed(grayJob);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].second.contains("ColorModel")) << grayJob;

    // An OK without a look at the properties keeps the driver's options; an
    // OK after a look takes what they showed: the driver's defaults.
    for (const bool look : {false, true}) {
        EXPECT_TRUE(PrinterSetUp([&](QPrintDialog& dialog) {
            if (look) {
                QTimer::singleShot(0, [&] {
                    if (auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                        if (properties != &dialog) properties->accept();
                });
                if (auto* properties = dialog.findChild<QPushButton*>("properties")) properties->click();
            }
            dialog.accept();
        }));
        child.server.jobOptions.clear();
        child.menu.diagnosisPrintButton->click();
        ASSERT_EQ(child.server.jobOptions.size(), 1u);
        const std::vector<std::pair<std::string, std::string>> none;
        EXPECT_EQ(child.server.jobOptions[0].queueOptions, look ? none : gray) << look;
    }
    child.printer.setPrinterName("zm_pdf");
}

TEST(PrintingOnCups, ChildPrintsOnTheQueues) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_pdf", "試験邸");
    ScopedRecordingMessages& messages = child.messages;
    CountingCups& server = child.server;
    QPrinter& printer = child.printer;
    PrintWindow& menu = child.menu;
    ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    ASSERT_EQ(printer.printerName(), "zm_pdf");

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
    printer.setPrinterName("zm_duplex");
    ASSERT_EQ(printer.printerName(), "zm_duplex");
    EXPECT_TRUE(PrinterSetUp([](QPrintDialog& dialog) {
        auto* copies = dialog.findChild<QSpinBox*>("copies");
        auto* collate = dialog.findChild<QCheckBox*>("collate");
        auto* longEdge = dialog.findChild<QRadioButton*>("duplexLong");
        if (copies && collate && longEdge && longEdge->isEnabled()) {
            copies->setValue(3);
            collate->setChecked(false);
            longEdge->setChecked(true);
            dialog.accept();
        } else {
            dialog.reject();
        }
    }));
    EXPECT_EQ(printer.printerName(), "zm_duplex");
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
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setDuplex(QPrinter::DuplexNone);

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
    printer.setPrinterName("zm_rejecting");
    ASSERT_EQ(printer.printerName(), "zm_rejecting");
    server.names.clear();
    menu.diagnosisCheckAllButton->click();
    menu.diagnosisPrintButton->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("プリンターが印刷ジョブを受け付けませんでした\n", 0), 0u)
        << messages.shown[0].text;
    EXPECT_EQ(server.names.size(), 1u);

    // The set-up opens on the printer printing uses; cancelling keeps it.
    EXPECT_EQ(PrinterShownInACancelledSetUp(), "zm_rejecting");
    EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(printer.printerName(), "zm_rejecting");

    // The queue is taken away, then the server stops: each time the set-up
    // still opens, offering what there is now (another queue, then PDF
    // output), cancelling it keeps the printer, and printing says the printer
    // is not ready.
    const auto setUpOpensAndPrintingIsNotReady = [&] {
        messages.shown.clear();
        const QString shown = PrinterShownInACancelledSetUp();
        EXPECT_NE(shown, "(no dialog)");
        EXPECT_NE(shown, "zm_rejecting");
        EXPECT_TRUE(messages.shown.empty()) << messages.Texts().front();
        EXPECT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
        EXPECT_EQ(printer.printerName(), "zm_rejecting");
        menu.diagnosisPrintButton->click();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "プリンターの準備ができていません");
    };
    QString out;
    ASSERT_EQ(Client(qEnvironmentVariable("CUPS_SERVER"), "lpadmin", {"-x", "zm_rejecting"}, &out), 0)
        << out.toStdString();
    setUpOpensAndPrintingIsNotReady();
    ASSERT_EQ(::kill(pid_t(qEnvironmentVariableIntValue(kDaemonVariable)), SIGTERM), 0);
    for (int tries = 0; tries < 50 && SchedulerRunning(qEnvironmentVariable("CUPS_SERVER")); ++tries)
        QThread::msleep(200);
    setUpOpensAndPrintingIsNotReady();
}

// A print server that takes connections and never answers holds nothing:
// a program that starts with it goes on to PDF output, its set-up opens
// offering PDF output, and a program printing on one of its queues says that
// the printer is not ready; each within seconds, in a process of its own.
TEST(PrintingOnAStalledServer, StartUpSetUpAndPrintingGoOn) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    for (const char* tool : {"cupsd", "lpadmin", "lp", "lpstat"})
        if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    TestCupsDaemon daemon;
    QString why;
    if (!daemon.Start(why)) GTEST_SKIP() << why.toStdString();
    QString out;
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", {"-p", "zm_office", "-E", "-v", "file:///dev/null"}, &out), 0)
        << out.toStdString();
    // Children of 20 seconds, with room for the start of a test program.
    for (const char* filter : {"PrintingOnAStalledServer.ChildStartsOnPdfOutput",
                               "PrintingOnAStalledServer.ChildSetUpOpensOnPdfOutput"}) {
        StoppedDaemon stopped(daemon.ProcessId());
        const auto log = RunChild(daemon, filter, 40000);
        ASSERT_TRUE(log) << filter << " held";
        EXPECT_EQ(log->find(kChildFailed), std::string::npos) << *log;
        EXPECT_NE(log->find("[  PASSED  ] 1 test"), std::string::npos) << *log;
    }
    // This child stops the server itself once it prints on the queue.
    const auto log = RunChild(daemon, "PrintingOnAStalledServer.ChildOnAQueue", 60000);
    ::kill(pid_t(daemon.ProcessId()), SIGCONT);
    ASSERT_TRUE(log) << "printing held";
    EXPECT_EQ(log->find(kChildFailed), std::string::npos) << *log;
    EXPECT_NE(log->find("[  PASSED  ] 1 test"), std::string::npos) << *log;
}

namespace {
constexpr qint64 kGoesOnWithinMs = 20000;
}  // namespace

TEST(PrintingOnAStalledServer, ChildStartsOnPdfOutput) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    QElapsedTimer clock;
    clock.start();
    SetUpCurrentPrinter();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    EXPECT_EQ(CurrentPrinter().outputFormat(), QPrinter::PdfFormat);
}

TEST(PrintingOnAStalledServer, ChildSetUpOpensOnPdfOutput) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(PrinterShownInACancelledSetUp(), "PDF ファイルに出力");
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
}

TEST(PrintingOnAStalledServer, ChildOnAQueue) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_office", "停止邸");
    ASSERT_EQ(child.printer.printerName(), "zm_office");
    StoppedDaemon stopped(qEnvironmentVariableIntValue(kDaemonVariable));
    QElapsedTimer clock;
    clock.start();
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    ASSERT_EQ(child.messages.shown.size(), 1u);
    EXPECT_EQ(child.messages.shown[0].text, "プリンターの準備ができていません");

    clock.restart();
    const QString shown = PrinterShownInACancelledSetUp();
    EXPECT_LT(clock.elapsed(), kGoesOnWithinMs);
    EXPECT_EQ(shown, "PDF ファイルに出力");
    EXPECT_EQ(child.printer.outputFormat(), QPrinter::NativeFormat);
    EXPECT_EQ(child.printer.printerName(), "zm_office");
}
