// A print server reached as an office server is: by this machine's own
// address, by its local socket alone, and by a host name it does not know as
// its own; the driver's texts, sides and options are the same each way.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/stand_in_cups_clients.h"
#include "../../platform/ui/printer_setup_driving.h"
#include "cups_test_server.h"
#include "platform/gui/printer_setup.h"
#include "platform/gui/qt_dialogs.h"
#include "print/print_menu.h"
#include "print_test_support.h"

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
    ASSERT_TRUE(ServerShows(daemon.Server(), "lpstat", {"-p", "zm_stopped"},
                            [](int, const QString& said) { return said.contains("disabled"); }));
    ASSERT_TRUE(ServerShows(daemon.Server(), "lpstat", {"-d"},
                            [](int, const QString& said) { return said.contains("destination: zm_media"); }));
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
        EXPECT_TRUE(WorkTheSetUp(
            [&](PrinterSetupDialog& dialog) {
                shown = dialog.printerList->currentText().toStdString();
                said = dialog.serverLine->text().toStdString();
                dialog.accept();
            },
            SetUpShows::ServerSilence));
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
            ChoosePrinter(dialog, "zm_media");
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

// Reached by a socket where lpoptions cannot read the driver and the
// description comes cut short: sides and an option chosen for the queue are
// kept, shown and sent, every side is offered, and the set-up says that it
// could not read the driver; so does the run, which could not either: the
// driver's other options print as the queue holds them.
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
    EXPECT_EQ(child.messages.Texts(),
              std::vector<std::string>{DriverNotReadNote("zm_office", std::string(kOptionsUnreadable) + "（" + kDescriptionCutShort + "）")});
    const auto jobs = SpooledJobsNamed("基礎伏図（読めず邸）");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].second.contains("two-sided-short-edge"));
    EXPECT_TRUE(jobs[0].second.contains("Thick"));
    child.printer = Printer{};
}
