// The sides a job names are the sides the printer set-up shows, on queues
// whose driver tells otherwise than the defaults around it: a driver without
// two-sided printing under the user's two-sided default, a driver read only
// in part or not in time, and the sample PostScript driver of CUPS whose
// duplex unit is an installable part, not installed and then installed.
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../platform/stand_in_cups_clients.h"
#include "../../platform/ui/printer_setup_driving.h"
#include "cups_test_server.h"
#include "platform/gui/printer_setup.h"
#include "print_test_support.h"

namespace {
// What the set-up shows for the queue chosen in it, once its details came,
// and its OK.
struct SetUpShown {
    std::string offered, shown, driverSaid, dropped, paper, sheetSaid;
};
SetUpShown ShownAndAccepted(const char* queue, const char* choose = nullptr) {
    SetUpShown seen;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        ChoosePrinter(dialog, queue);
        for (int i = 0; i < dialog.sidesList->count(); ++i)
            seen.offered += (i ? "," : "") + dialog.sidesList->itemText(i).toStdString();
        seen.shown = dialog.sidesList->currentText().toStdString();
        seen.paper = dialog.paperLabel->text().toStdString();
        if (dialog.driverLine->isVisible()) seen.driverSaid = dialog.driverLine->text().toStdString();
        if (dialog.droppedLine->isVisible()) seen.dropped = dialog.droppedLine->text().toStdString();
        if (choose) Choose(dialog.sidesList, choose);
        if (dialog.sheetLine->isVisible()) seen.sheetSaid = dialog.sheetLine->text().toStdString();
        dialog.accept();
    }));
    return seen;
}

// Prints the sheet alone on the printer of the child, which says `said`
// (empty: nothing).
void PrintAlone(ChildPrinting& child, const char* sheet, const std::string& said = {}) {
    TickOnly(child.menu.diagnosisSheets, {sheet});
    child.menu.diagnosisPrintButton->click();
    EXPECT_EQ(child.messages.Texts(), said.empty() ? std::vector<std::string>{} : std::vector{said});
    child.messages.shown.clear();
}

std::string Unreadable(const char* why) { return std::string(kOptionsUnreadable) + "（" + why + "）"; }

// What a run says where an earlier reading stood in for its own, which could
// not read the driver (`why`, as the set-up says it).
std::string ByEarlierReading(const char* queue, const std::string& why) {
    return "プリンタ " + std::string(queue) +
           " のドライバーの設定は、先に読み取った内容で印刷されます（その後に変わった設定は反映されません）：" + why;
}
}  // namespace

// Queues of the two-sided driver without its Duplex (the user's default
// two-sided), with a long-edge Duplex default and the server's sides-default
// long-edge, and of the sample PostScript driver with its duplex unit not
// installed; printed data of the first two goes to files.
TEST(PrintingSidesAsShown, OnQueuesWhoseDriversTellOtherwise) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString oneSided = DescriptionCopy(dir, "one-sided.ppd", "Duplex", "");
    const QString longEdge = DescriptionCopy(dir, "long-edge.ppd", nullptr, "");
    ASSERT_FALSE(oneSided.isEmpty() || longEdge.isEmpty());
    {
        QFile f(longEdge);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll().replace("*DefaultDuplex: None", "*DefaultDuplex: DuplexNoTumble");
        f.close();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size());
    }
    const QStringList queues[] = {
        FileQueue(daemon, "zm_onesided", oneSided),
        FileQueue(daemon, "zm_longedge", longEdge) << "-o" << "sides-default=two-sided-long-edge",
        {"-p", "zm_generic", "-E", "-v", "file:///dev/null", "-m", "drv:///sample.drv/generic.ppd"},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_onesided sides=two-sided-long-edge\n"));
    ExpectChildrenPass(daemon, "PrintingSidesAsShown.Child*", 5, 240000,
                       {{"HOME", home.path()}, {"ZM_CUPS_SOCKET", daemon.Socket()}});
}

// A driver without two-sided printing shows one side and prints it, the
// user's two-sided default notwithstanding. A driver that prints two-sided
// offers every side and shows the sides the server names, which the job
// names and the printer prints.
TEST(PrintingSidesAsShown, ChildTheSidesShownAreTheSidesNamed) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_onesided", "両面表示邸");
    struct Case {
        const char* queue;
        const char* offered;
        const char* shown;
        std::string driverSaid;
        const char* spooled;
        bool twoSidedData;  // the printer data says DUPLEX=ON, BINDING=LONGEDGE
        const char* sheet;
    };
    const Case cases[] = {
        {"zm_onesided", "しない", "しない", "", "one-sided", false, "基礎伏図"},
        {"zm_longedge", "しない,長辺とじ,短辺とじ", "長辺とじ", "", "two-sided-long-edge", true, "1階柱・壁伏図"},
    };
    for (const Case& c : cases) {
        const SetUpShown seen = ShownAndAccepted(c.queue);
        EXPECT_EQ(seen.offered, c.offered) << c.queue;
        EXPECT_EQ(seen.shown, c.shown) << c.queue;
        EXPECT_EQ(seen.driverSaid, c.driverSaid) << c.queue;
        const QString printed = PrintedData(c.queue, [&] { PrintAlone(child, c.sheet); });
        ASSERT_FALSE(printed.isEmpty()) << c.queue;
        EXPECT_EQ(SpooledSides(PrintJobName(c.sheet, "両面表示邸")), c.spooled) << c.queue;
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QByteArray printerData = data.readAll();
        EXPECT_EQ(printerData.contains("@PJL SET DUPLEX=ON"), c.twoSidedData) << c.queue;
        EXPECT_EQ(printerData.contains("@PJL SET BINDING=LONGEDGE"), c.twoSidedData) << c.queue;
    }
    child.printer = Printer{};
}

// The sample PostScript driver's duplex unit is an installable part that
// two-sided printing needs: not installed, the set-up offers one side alone
// and drops the two sides chosen before, and the job goes one-sided; once
// the unit is set installed on the queue, both sides are offered and go.
TEST(PrintingSidesAsShown, ChildTwoSidedOnlyWithTheDuplexUnitInstalled) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_generic", "両面装置邸");
    child.printer.chosen["zm_generic"].sides = PrintJobOptions::Sides::TwoSidedLongEdge;
    SetUpShown seen = ShownAndAccepted("zm_generic");
    EXPECT_EQ(seen.offered, "しない");
    EXPECT_EQ(seen.shown, "しない");
    EXPECT_EQ(seen.dropped, "プリンタ zm_generic で使えなくなった設定を外しました：両面印刷 長辺とじ");
    PrintAlone(child, "基礎伏図");
    EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", "両面装置邸")), "one-sided");

    QString out;
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    ASSERT_EQ(Client(server, "lpadmin", {"-p", "zm_generic", "-o", "Option1=True"}, &out), 0) << out.toStdString();
    ASSERT_TRUE(DriverShows(server, "zm_generic", "Option1", true, "True"));
    seen = ShownAndAccepted("zm_generic", "長辺とじ");
    EXPECT_EQ(seen.offered, "しない,長辺とじ,短辺とじ");
    EXPECT_EQ(seen.dropped, "");
    PrintAlone(child, "1階柱・壁伏図");
    EXPECT_EQ(SpooledSides(PrintJobName("1階柱・壁伏図", "両面装置邸")), "two-sided-long-edge");
    child.printer = Printer{};
}

// Reached by a socket where the client cannot read the driver and its
// description comes late but within a question's limit: the set-up reads a
// driver without Duplex and shows one side, and so does the run, which asks
// again on the window's thread; the job goes one-sided, the user's two-sided
// default notwithstanding.
TEST(PrintingSidesAsShown, ChildALateDescriptionIsReadByTheRunAsByTheSetUp) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const QByteArray network = qgetenv("CUPS_SERVER");
    std::optional<DescriptionCuttingSocket> late;
    late.emplace(qEnvironmentVariable("ZM_CUPS_SOCKET"), DescriptionCuttingSocket::Reply::Late);
    qputenv("CUPS_SERVER", QFile::encodeName(late->Path()));
    ChildPrinting child("zm_onesided", "遅着邸");
    const SetUpShown seen = ShownAndAccepted("zm_onesided");
    EXPECT_EQ(seen.offered, "しない");
    EXPECT_EQ(seen.shown, "しない");
    EXPECT_EQ(seen.driverSaid, "");
    PrintAlone(child, "基礎伏図");
    qputenv("CUPS_SERVER", network);
    late.reset();
    EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", "遅着邸")), "one-sided");
    child.printer = Printer{};
}

// Reached by a socket where the client cannot read the driver and its
// description does not come within the limit: the set-up says so, in
// Japanese with why, once the answer comes; every side is offered, and the
// sides and the option chosen for the queue stay, show and go with the job;
// the run, whose reading comes late too, says that the driver's other
// options print as the queue holds them.
TEST(PrintingSidesAsShown, ChildADescriptionTooSlowIsSaid) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const QByteArray network = qgetenv("CUPS_SERVER");
    std::optional<DescriptionCuttingSocket> holding;
    holding.emplace(qEnvironmentVariable("ZM_CUPS_SOCKET"), DescriptionCuttingSocket::Reply::HeldBack);
    qputenv("CUPS_SERVER", QFile::encodeName(holding->Path()));
    ChildPrinting child("zm_longedge", "遅延邸");
    child.printer.chosen["zm_longedge"] = {PrintJobOptions::Sides::TwoSidedShortEdge, {{"manualfeed", "on"}}};
    const SetUpShown seen = ShownAndAccepted("zm_longedge");
    EXPECT_EQ(seen.offered, "しない,長辺とじ,短辺とじ");
    EXPECT_EQ(seen.shown, "短辺とじ");
    EXPECT_EQ(seen.driverSaid, Unreadable(kServerNotInTime));
    EXPECT_EQ(seen.dropped, "");
    TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
    child.menu.diagnosisPrintButton->click();
    qputenv("CUPS_SERVER", network);
    holding.reset();
    EXPECT_EQ(child.messages.Texts(),
              std::vector<std::string>{DriverNotReadNote("zm_longedge", Unreadable(kServerNotInTime))});
    const auto jobs = SpooledJobsNamed(PrintJobName("基礎伏図", "遅延邸"));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].second.contains("two-sided-short-edge"));
    EXPECT_TRUE(jobs[0].second.contains("manualfeed"));
    child.printer = Printer{};
}

// The sides are decided once, by the set-up: it reads a driver without
// Duplex under the user's two-sided default and shows one side; the run's
// own reading of the driver then does not come within its limit (which
// would leave the user's two sides to print), and the job goes one-sided all
// the same, as shown; the run says that it went by the set-up's reading.
TEST(PrintingSidesAsShown, ChildARunSendsTheSidesTheSetUpShowedWhateverItReadsLater) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_onesided", "決定邸");
    const SetUpShown seen = ShownAndAccepted("zm_onesided");
    EXPECT_EQ(seen.offered, "しない");
    EXPECT_EQ(seen.shown, "しない");
    const QByteArray network = qgetenv("CUPS_SERVER");
    std::optional<DescriptionCuttingSocket> holding;
    holding.emplace(qEnvironmentVariable("ZM_CUPS_SOCKET"), DescriptionCuttingSocket::Reply::HeldBack);
    qputenv("CUPS_SERVER", QFile::encodeName(holding->Path()));
    PrintAlone(child, "基礎伏図", ByEarlierReading("zm_onesided", Unreadable(kServerNotInTime)));
    qputenv("CUPS_SERVER", network);
    holding.reset();
    EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", "決定邸")), "one-sided");
    child.printer = Printer{};
}

namespace {
// How the driver's description reaches the reader: whole, held back beyond
// the reader's limit, cut short, or whole into a temporary folder that is
// full after its first kilobytes; or, of a class, not at all: the request
// for its members dropped.
enum class Reading { Whole, Late, Cut, NotStored, MembersDropped };

// The server reached, for the object's lifetime, through a socket that hands
// the description out as `reading` says (whole: the server itself), by the
// child's server.
class ServerReading {
public:
    ServerReading(Reading reading, CountingCups& server) : server_(reading == Reading::NotStored ? &server : nullptr) {
        // The shell counts the limit in blocks of half a kilobyte or one; a
        // write past it fails, as on a full disk.
        if (reading == Reading::NotStored)
            server.cups = CupsPrintServer(DriverReaderAfter(readerDir_, "trap '' XFSZ\nulimit -f 4").toStdString());
        if (reading == Reading::Whole || reading == Reading::NotStored) return;
        const QString cups = qEnvironmentVariable("ZM_CUPS_SOCKET");
        if (reading == Reading::MembersDropped)
            socket_.emplace(cups, DescriptionCuttingSocket::MembersAnswer::Dropped);
        else
            socket_.emplace(cups, reading == Reading::Late ? DescriptionCuttingSocket::Reply::HeldBack
                                                             : DescriptionCuttingSocket::Reply::CutShort);
        qputenv("CUPS_SERVER", QFile::encodeName(socket_->Path()));
    }
    ~ServerReading() {
        qputenv("CUPS_SERVER", network_);
        if (server_) server_->cups = CupsPrintServer();
    }

private:
    CountingCups* server_;  // whose reader is the test's own
    QTemporaryDir readerDir_;
    QByteArray network_ = qgetenv("CUPS_SERVER");
    std::optional<DescriptionCuttingSocket> socket_;
};

// What the set-up says of a driver so read.
std::string DriverSaid(Reading reading) {
    if (reading == Reading::Whole) return {};
    if (reading == Reading::NotStored) return Unreadable(kDescriptionNotStored);
    if (reading == Reading::MembersDropped) return Unreadable(kClassMembersNotHandedOut);
    return Unreadable(reading == Reading::Late ? kServerNotInTime : kDescriptionCutShort);
}

// Whether the job record of the spool carries the attribute with the value
// (as IPP writes them: the name, the value's length in two bytes, the value;
// lp sends True and False as a boolean, one byte).
bool Carries(const QByteArray& record, const std::string& name, const std::string& value) {
    const QByteArray named = QByteArray::fromStdString(name);
    const QString asText = QString::fromStdString(value);
    for (const bool truth : {true, false})
        if (asText.compare(truth ? "true" : "false", Qt::CaseInsensitive) == 0)
            return record.contains(named + QByteArray("\0\1", 2) + char(truth));
    const char length[] = {char(value.size() >> 8), char(value.size() & 0xff)};
    return record.contains(named + QByteArray(length, 2) + QByteArray::fromStdString(value));
}

// The printer data's duplex, binding and paper, as its PJL lines set them.
std::string PjlSet(const QString& printed) {
    QFile data(printed);
    if (!data.open(QIODevice::ReadOnly)) return "(no data)";
    const QString text = QString::fromLatin1(data.readAll());
    std::string shown;
    for (const char* setting : {"DUPLEX", "BINDING", "PAPER"}) {
        const QRegularExpression set(QString("@PJL SET (%1=\\S+)").arg(setting));
        for (auto it = set.globalMatch(text); it.hasNext();)
            shown += (shown.empty() ? "" : " ") + it.next().captured(1).toStdString();
    }
    return shown;
}
}  // namespace

// Drivers whose sides option goes by its own name, or that bind on the short
// edge alone, a class of the two, and a driver without A4, each with the
// user's defaults under the driver's own names; their printed data goes to
// files (a class's, whichever member prints it, to one file).
TEST(SidesAsRead, OnDriversOfTheirOwnNames) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    TestCupsDaemon daemon;
    const std::string unable =
        StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "cupsenable", "cupsaccept"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    // The two-sided driver with every line changed as `edit` says.
    const auto edited = [&](const char* name, const std::function<QByteArray(const QByteArray&)>& edit) {
        QFile copy(dir.filePath(name));
        if (!copy.open(QIODevice::WriteOnly)) return QString();
        copy.write(EditedDescription(edit));
        return copy.fileName();
    };
    const QString jcl = edited("jcl.ppd", [](const QByteArray& line) {
        return QByteArray(line).replace("*Duplex", "*JCLDuplex").replace("*DefaultDuplex", "*DefaultJCLDuplex");
    });
    const QString shortEdge = edited("short-edge.ppd", [](const QByteArray& line) {
        return line.startsWith("*Duplex DuplexNoTumble") ? QByteArray() : line;
    });
    static const QRegularExpression a4Size(R"(^\*\w+ A4[./:])");
    const QString noA4 = edited("no-a4.ppd", [](const QByteArray& line) {
        return a4Size.match(QString::fromLatin1(line)).hasMatch() ? QByteArray() : line;
    });
    const QString pairData = "file://" + daemon.Output() + "/zm_pair";
    const QStringList queues[] = {
        FileQueue(daemon, "zm_jcl", jcl),
        FileQueue(daemon, "zm_jcl_plain", jcl),
        FileQueue(daemon, "zm_short", shortEdge),
        FileQueue(daemon, "zm_noa4", noA4),
        {"-p", "zm_pair_jcl", "-E", "-v", pairData, "-P", jcl},
        {"-p", "zm_pair_short", "-E", "-v", pairData, "-P", shortEdge},
        {"-p", "zm_pair_jcl", "-c", "zm_pair"},
        {"-p", "zm_pair_short", "-c", "zm_pair"},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    for (const char* tool : {"cupsenable", "cupsaccept"})
        ASSERT_EQ(Client(daemon.Server(), tool, {"zm_pair"}, &out), 0) << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_jcl JCLDuplex=None\nDest zm_short Duplex=DuplexTumble\n"));
    ExpectChildrenPass(daemon, "SidesAsRead.Child*", 1, 600000,
                       {{"HOME", home.path()}, {"ZM_CUPS_SOCKET", daemon.Socket()}});
}

// In every row what the set-up shows, what the job carries and what the
// printer prints agree: the sides a set-up that could not read the driver
// showed go under the option the run's own reading names (the user's
// JCLDuplex=None notwithstanding), or the set-up's where the run could not
// read it; each binding only where the driver has its own choice for it,
// one side named by the driver's own choice (the user's two-sided default
// notwithstanding); the paper not checked where the driver was not read,
// and a run that finds no A4 prints nothing and says why.
TEST(SidesAsRead, ChildWhatTheSetUpShowsIsWhatPrints) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    // A set-up that read the driver knows the sides a job naming none
    // prints on; one that did not offers every side and the queue's own.
    const char* every = "しない,長辺とじ,短辺とじ";
    const char* unknown = "プリンタの既定,しない,長辺とじ,短辺とじ";
    const char* notChecked = "A4（プリンタのドライバーを読み取れなかったため確かめていません）";
    const char* oneSide = "DUPLEX=OFF PAPER=A4";
    const char* longEdge = "DUPLEX=ON BINDING=LONGEDGE PAPER=A4";
    const char* shortEdge = "DUPLEX=ON BINDING=SHORTEDGE PAPER=A4";
    const struct Row {
        const char* what;
        const char* queue;
        Reading atSetUp;
        const char* offered;
        const char* opensOn;
        const char* paper;
        const char* chosen;  // in the set-up (none: it shows what it opens on)
        Reading atRun;
        const char* sides;                                         // the job names
        std::vector<std::pair<std::string, std::string>> carried;  // the driver's options for them
        const char* printed;                                       // empty: nothing
        std::string said;                                          // the run's message
    } rows[] = {
        {"late at the set-up, JCLDuplex read by the run", "zm_jcl", Reading::Late, unknown, "プリンタの既定", notChecked,
         "長辺とじ", Reading::Whole, "two-sided-long-edge", {{"JCLDuplex", "DuplexNoTumble"}}, longEdge, ""},
        {"cut at the set-up, JCLDuplex read by the run", "zm_jcl", Reading::Cut, unknown, "プリンタの既定", notChecked,
         "短辺とじ", Reading::Whole, "two-sided-short-edge", {{"JCLDuplex", "DuplexTumble"}}, shortEdge, ""},
        {"JCLDuplex read at the set-up, late at the run", "zm_jcl", Reading::Whole, every, "しない", "A4", "長辺とじ",
         Reading::Late, "two-sided-long-edge", {{"JCLDuplex", "DuplexNoTumble"}}, longEdge,
         ByEarlierReading("zm_jcl", DriverSaid(Reading::Late))},
        {"the user's one side, cut at the run", "zm_jcl", Reading::Whole, every, "しない", "A4", nullptr, Reading::Cut,
         "one-sided", {{"JCLDuplex", "None"}}, oneSide, ByEarlierReading("zm_jcl", DriverSaid(Reading::Cut))},
        {"not stored whole at the set-up, JCLDuplex read by the run", "zm_jcl", Reading::NotStored, unknown,
         "プリンタの既定", notChecked, "短辺とじ", Reading::Whole, "two-sided-short-edge", {{"JCLDuplex", "DuplexTumble"}},
         shortEdge, ""},
        {"JCLDuplex read at the set-up, not stored whole at the run", "zm_jcl", Reading::Whole, every, "しない", "A4",
         "長辺とじ", Reading::NotStored, "two-sided-long-edge", {{"JCLDuplex", "DuplexNoTumble"}}, longEdge,
         ByEarlierReading("zm_jcl", DriverSaid(Reading::NotStored))},
        {"cut at both, no default of the user's", "zm_jcl_plain", Reading::Cut, unknown, "プリンタの既定", notChecked,
         "短辺とじ", Reading::Cut, "two-sided-short-edge", {}, shortEdge,
         DriverNotReadNote("zm_jcl_plain", DriverSaid(Reading::Cut))},
        {"the short edge alone, one side chosen over the user's two", "zm_short", Reading::Whole, "しない,短辺とじ",
         "短辺とじ", "A4", "しない", Reading::Whole, "one-sided", {{"Duplex", "None"}}, oneSide, ""},
        {"the long edge where the run reads none, one side instead", "zm_short", Reading::Late, unknown,
         "プリンタの既定", notChecked, "長辺とじ", Reading::Whole, "one-sided", {{"Duplex", "None"}}, oneSide,
         "プリンタ zm_short で使えなくなった設定を外しました：両面印刷 長辺とじ"},
        {"a class of both", "zm_pair", Reading::Whole, "しない,短辺とじ", "しない", "A4", "短辺とじ", Reading::Whole,
         "two-sided-short-edge", {{"JCLDuplex", "DuplexTumble"}, {"Duplex", "DuplexTumble"}}, shortEdge, ""},
        {"no A4 found by the run", "zm_noa4", Reading::Cut, unknown, "プリンタの既定", notChecked, nullptr,
         Reading::Whole, "", {}, "",
         "プリンターの準備ができていません\nプリンター zm_noa4 はA4 の用紙に印刷できません（ドライバーに A4 がありません）"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const std::string plan = "読取" + std::to_string(i) + "邸";
        ChildPrinting child(row.queue, plan);
        SetUpShown seen;
        {
            const ServerReading reading(row.atSetUp, child.server);
            seen = ShownAndAccepted(row.queue, row.chosen);
        }
        EXPECT_EQ(seen.offered, row.offered) << row.what;
        EXPECT_EQ(seen.shown, row.opensOn) << row.what;
        EXPECT_EQ(seen.paper, row.paper) << row.what;
        EXPECT_EQ(seen.driverSaid, DriverSaid(row.atSetUp)) << row.what;
        const auto print = [&] {
            const ServerReading reading(row.atRun, child.server);
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        };
        const std::string printed = *row.printed ? PjlSet(PrintedData(row.queue, print)) : (print(), "");
        EXPECT_EQ(printed, row.printed) << row.what;
        EXPECT_EQ(child.messages.Texts(), row.said.empty() ? std::vector<std::string>{} : std::vector{row.said})
            << row.what;
        const auto jobs = SpooledJobsNamed(PrintJobName("基礎伏図", plan));
        ASSERT_EQ(jobs.size(), *row.printed ? 1u : 0u) << row.what;
        if (jobs.empty()) continue;
        EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", plan)), row.sides) << row.what;
        for (const auto& [name, value] : row.carried)
            EXPECT_TRUE(Carries(jobs[0].second, name, value)) << row.what << " " << name;
        // No option of the sides is named where the job carries none.
        if (row.carried.empty()) {
            EXPECT_FALSE(jobs[0].second.contains("JCLDuplex")) << row.what;
        }
        child.printer = Printer{};
    }
}

namespace {
// The lines a PostScript driver's data sets its options by: "*ARDuplex
// DuplexTumble" for "%%BeginFeature: *ARDuplex DuplexTumble".
bool Features(const QString& printed, const std::vector<std::string>& features) {
    QFile data(printed);
    if (!data.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = data.readAll();
    return std::all_of(features.begin(), features.end(), [&](const std::string& feature) {
        return text.contains("%%BeginFeature: " + QByteArray::fromStdString(feature) + "\n") ||
               text.contains("%%BeginFeature: " + QByteArray::fromStdString(feature) + "\r");
    });
}

}  // namespace

// Drivers whose two-sided option is their own, under a name CUPS maps no
// sides to: Sharp's ARDuplex and Konica Minolta's KMDuplex with its Binding,
// as the vendors write them and as the two-sided driver carries them; a class
// of two drivers that spell a side otherwise under one option (None and
// Off, DuplexNoTumble and LongEdge), each two-sided by default. The user's
// defaults, a queue's default and a choice under プロパティ each name
// two-sided printing under the driver's own option.
TEST(OwnSidesOption, OnVendorDriversAndTheGenericOneEdited) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    const std::string unable =
        StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "cupsenable", "cupsdisable", "cupsaccept"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    std::map<QString, QString> vendors = VendorDrivers(dir, {"Sharp/sham700u.ppd", "KONICA_MINOLTA/KO500UX.ppd"});
    const QString sharp = vendors["Sharp/sham700u.ppd"];
    const QString konica = vendors["KONICA_MINOLTA/KO500UX.ppd"];
    ASSERT_FALSE(sharp.isEmpty() || konica.isEmpty());
    const auto edited = [&](const char* name, const std::function<QByteArray(const QByteArray&)>& edit) {
        QFile copy(dir.filePath(name));
        if (!copy.open(QIODevice::WriteOnly)) return QString();
        copy.write(EditedDescription(edit));
        return copy.fileName();
    };
    const QString ar = edited("ar.ppd", [](const QByteArray& line) {
        return QByteArray(line).replace("*Duplex", "*ARDuplex").replace("*DefaultDuplex", "*DefaultARDuplex");
    });
    // KMDuplex False/True (`byDefault`), as PJL lines, the edge in Binding
    // where `binding` says.
    const auto kmEdited = [&](const char* name, const QByteArray& byDefault, bool binding) {
        return edited(name, [&](const QByteArray& line) {
            if (!line.contains("Duplex") || line.contains("manualduplex")) return line;
            if (line.startsWith("*JCLOpenUI")) return QByteArray("*JCLOpenUI *KMDuplex/Duplex: Boolean");
            if (line.startsWith("*OrderDependency")) return QByteArray("*OrderDependency: 100 JCLSetup *KMDuplex");
            if (line.startsWith("*DefaultDuplex")) return "*DefaultKMDuplex: " + byDefault;
            if (line.startsWith("*Duplex None"))
                return QByteArray("*KMDuplex False/Off: \"@PJL SET DUPLEX=OFF<0A>\"\n"
                                  "*KMDuplex True/On: \"@PJL SET DUPLEX=ON<0A>\"");
            if (line.startsWith("*JCLCloseUI") && !binding) return QByteArray("*JCLCloseUI: *KMDuplex");
            if (line.startsWith("*JCLCloseUI"))
                return QByteArray("*JCLCloseUI: *KMDuplex\n"
                                  "*JCLOpenUI *Binding/Binding Position: PickOne\n"
                                  "*OrderDependency: 100 JCLSetup *Binding\n*DefaultBinding: LeftBinding\n"
                                  "*Binding LeftBinding/Left Binding: \"@PJL SET BINDING=LONGEDGE<0A>\"\n"
                                  "*Binding TopBinding/Top Binding: \"@PJL SET BINDING=SHORTEDGE<0A>\"\n"
                                  "*JCLCloseUI: *Binding");
            return QByteArray();
        });
    };
    const QString km = kmEdited("km.ppd", "False", true);
    const QString kmWithoutEdge = kmEdited("km-without-edge.ppd", "True", false);
    const auto twoSidedByDefault = [](const QByteArray& line) {
        return QByteArray(line).replace("*DefaultDuplex: None", "*DefaultDuplex: DuplexNoTumble");
    };
    const QString spelledSo = edited("spelled-so.ppd", twoSidedByDefault);
    const QString spelledOtherwise = edited("spelled-otherwise.ppd", [&](const QByteArray& line) {
        return twoSidedByDefault(line).replace("*Duplex None/", "*Duplex Off/").replace("DuplexNoTumble", "LongEdge");
    });
    const QString spelledData = "file://" + daemon.Output() + "/zm_spell";
    const QStringList queues[] = {
        FileQueue(daemon, "zm_sharp", sharp),
        FileQueue(daemon, "zm_km", konica),
        FileQueue(daemon, "zm_ar", ar),
        FileQueue(daemon, "zm_ar_q", ar) << "-o" << "ARDuplex=DuplexNoTumble",
        FileQueue(daemon, "zm_kmg", km),
        FileQueue(daemon, "zm_kmnoedge", kmWithoutEdge),
        {"-p", "zm_sp_so", "-E", "-v", spelledData, "-P", spelledSo},
        {"-p", "zm_sp_other", "-E", "-v", spelledData, "-P", spelledOtherwise},
        {"-p", "zm_sp_so", "-c", "zm_spell"},
        {"-p", "zm_sp_other", "-c", "zm_spell"},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    for (const char* tool : {"cupsenable", "cupsaccept"})
        ASSERT_EQ(Client(daemon.Server(), tool, {"zm_spell"}, &out), 0) << out.toStdString();
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_sharp ARDuplex=DuplexNoTumble\nDest zm_km KMDuplex=True\n"
                                        "Dest zm_ar ARDuplex=DuplexNoTumble\nDest zm_kmg KMDuplex=True\n"));
    ExpectChildrenPass(daemon, "OwnSidesOption.Child*", 1, 1800000,
                       {{"HOME", home.path()}, {"ZM_CUPS_SOCKET", daemon.Socket()}});
}

// In every row what the set-up shows, what the job carries (the sides and
// the driver's own option, and its edge option) and what the printer prints
// agree, whatever two-sided default the user, the queue or a choice made
// under プロパティ holds; a set-up that read the driver late sends the sides
// chosen, which the run names under the option it reads, without a word (or,
// where the driver has no choice for them, drops them, says so and prints
// one side, not the two-sided default); a two-sided default the set-up
// cannot name shows as the queue's own and prints as it is; a
// class names a side only where every member spells it alike, and prints it
// on whichever member takes the job.
TEST(OwnSidesOption, ChildWhatTheSetUpShowsIsWhatPrints) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const char* every = "しない,長辺とじ,短辺とじ";
    const char* unknown = "プリンタの既定,しない,長辺とじ,短辺とじ";
    using Options = std::vector<std::pair<std::string, std::string>>;
    const struct Row {
        const char* what;
        const char* queue;
        Options chosenBefore;  // under プロパティ, before the set-up
        Reading atSetUp;
        const char* offered;
        const char* opensOn;
        const char* dropped;  // what the set-up says it dropped
        const char* chosen;   // in the set-up (none: it shows what it opens on)
        Reading atRun;
        const char* member;  // of the class, the one that takes the job
        const char* sides;   // the job names (empty: none)
        Options carried;     // the driver's options for them
        const char* printed;               // the PJL lines (empty: a PostScript driver's features)
        std::vector<std::string> features;  // that PostScript driver's
        std::string said = {};              // the run's message
    } rows[] = {
        {"Sharp, the user's long edge, one side chosen", "zm_sharp", {}, Reading::Whole, every, "長辺とじ", "", "しない",
         Reading::Whole, nullptr, "one-sided", {{"ARDuplex", "None"}}, "", {"*ARDuplex None"}},
        {"Sharp, the short edge chosen", "zm_sharp", {}, Reading::Whole, every, "長辺とじ", "", "短辺とじ",
         Reading::Whole, nullptr, "two-sided-short-edge", {{"ARDuplex", "DuplexTumble"}}, "", {"*ARDuplex DuplexTumble"}},
        {"Sharp, as shown", "zm_sharp", {}, Reading::Whole, every, "長辺とじ", "", nullptr, Reading::Whole, nullptr,
         "two-sided-long-edge", {{"ARDuplex", "DuplexNoTumble"}}, "", {"*ARDuplex DuplexNoTumble"}},
        {"Konica Minolta, the user's KMDuplex, the short edge chosen", "zm_km", {}, Reading::Whole, every, "長辺とじ", "",
         "短辺とじ", Reading::Whole, nullptr, "two-sided-short-edge", {{"KMDuplex", "True"}, {"Binding", "TopBinding"}},
         "", {"*KMDuplex True", "*Binding TopBinding"}},
        {"Konica Minolta, one side chosen", "zm_km", {}, Reading::Whole, every, "長辺とじ", "", "しない", Reading::Whole,
         nullptr, "one-sided", {{"KMDuplex", "False"}}, "", {"*KMDuplex False"}},
        {"ARDuplex, the user's long edge, one side chosen", "zm_ar", {}, Reading::Whole, every, "長辺とじ", "", "しない",
         Reading::Whole, nullptr, "one-sided", {{"ARDuplex", "None"}}, "DUPLEX=OFF PAPER=A4", {}},
        {"ARDuplex, the queue's long edge", "zm_ar_q", {}, Reading::Whole, every, "長辺とじ", "", nullptr, Reading::Whole,
         nullptr, "two-sided-long-edge", {{"ARDuplex", "DuplexNoTumble"}}, "DUPLEX=ON BINDING=LONGEDGE PAPER=A4", {}},
        {"ARDuplex, the queue's long edge, the short edge chosen", "zm_ar_q", {}, Reading::Whole, every, "長辺とじ", "",
         "短辺とじ", Reading::Whole, nullptr, "two-sided-short-edge", {{"ARDuplex", "DuplexTumble"}},
         "DUPLEX=ON BINDING=SHORTEDGE PAPER=A4", {}},
        {"ARDuplex chosen under プロパティ, one side in the set-up", "zm_ar", {{"ARDuplex", "DuplexTumble"}},
         Reading::Whole, every, "長辺とじ", "プリンタ zm_ar で使えなくなった設定を外しました：ARDuplex=DuplexTumble",
         "しない", Reading::Whole, nullptr, "one-sided", {{"ARDuplex", "None"}}, "DUPLEX=OFF PAPER=A4", {}},
        {"ARDuplex late at the set-up, the long edge chosen", "zm_ar", {}, Reading::Late, unknown, "プリンタの既定", "",
         "長辺とじ", Reading::Whole, nullptr, "two-sided-long-edge", {{"ARDuplex", "DuplexNoTumble"}},
         "DUPLEX=ON BINDING=LONGEDGE PAPER=A4", {}},
        {"ARDuplex late at the set-up, one side chosen", "zm_ar", {}, Reading::Late, unknown, "プリンタの既定", "",
         "しない", Reading::Whole, nullptr, "one-sided", {{"ARDuplex", "None"}}, "DUPLEX=OFF PAPER=A4", {}},
        {"KMDuplex with Binding, the user's, the short edge chosen", "zm_kmg", {}, Reading::Whole, every, "長辺とじ", "",
         "短辺とじ", Reading::Whole, nullptr, "two-sided-short-edge", {{"KMDuplex", "True"}, {"Binding", "TopBinding"}},
         "DUPLEX=ON BINDING=SHORTEDGE PAPER=A4", {}},
        {"KMDuplex late at the set-up, one side chosen", "zm_kmg", {}, Reading::Late, unknown, "プリンタの既定", "",
         "しない", Reading::Whole, nullptr, "one-sided", {{"KMDuplex", "False"}}, "DUPLEX=OFF BINDING=LONGEDGE PAPER=A4",
         {}},
        {"KMDuplex read at the set-up, late at the run", "zm_kmg", {}, Reading::Whole, every, "長辺とじ", "", nullptr,
         Reading::Late, nullptr, "two-sided-long-edge", {{"KMDuplex", "True"}, {"Binding", "LeftBinding"}},
         "DUPLEX=ON BINDING=LONGEDGE PAPER=A4", {}, ByEarlierReading("zm_kmg", DriverSaid(Reading::Late))},
        {"KMDuplex without an edge option, two-sided by default", "zm_kmnoedge", {}, Reading::Whole,
         "プリンタの既定,しない", "プリンタの既定", "", nullptr, Reading::Whole, nullptr, "", {}, "DUPLEX=ON PAPER=A4", {}},
        {"KMDuplex without an edge option, late at the set-up, the long edge chosen", "zm_kmnoedge", {}, Reading::Late,
         unknown, "プリンタの既定", "", "長辺とじ", Reading::Whole, nullptr, "one-sided", {{"KMDuplex", "False"}},
         "DUPLEX=OFF PAPER=A4", {}, "プリンタ zm_kmnoedge で使えなくなった設定を外しました：両面印刷 長辺とじ"},
        {"a class of two spellings, the short edge, one member", "zm_spell", {}, Reading::Whole,
         "プリンタの既定,短辺とじ", "プリンタの既定", "", "短辺とじ", Reading::Whole, "zm_sp_so", "two-sided-short-edge",
         {{"Duplex", "DuplexTumble"}}, "DUPLEX=ON BINDING=SHORTEDGE PAPER=A4", {}},
        {"a class of two spellings, the short edge, the other member", "zm_spell", {}, Reading::Whole,
         "プリンタの既定,短辺とじ", "プリンタの既定", "", "短辺とじ", Reading::Whole, "zm_sp_other",
         "two-sided-short-edge", {{"Duplex", "DuplexTumble"}}, "DUPLEX=ON BINDING=SHORTEDGE PAPER=A4", {}},
        {"a class of two spellings, each member's own", "zm_spell", {}, Reading::Whole, "プリンタの既定,短辺とじ",
         "プリンタの既定", "", nullptr, Reading::Whole, "zm_sp_other", "", {}, "DUPLEX=ON BINDING=LONGEDGE PAPER=A4", {}},
    };
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const std::string plan = "独自" + std::to_string(i) + "邸";
        ChildPrinting child(row.queue, plan);
        if (!row.chosenBefore.empty()) child.printer.chosen[row.queue].options = row.chosenBefore;
        SetUpShown seen;
        {
            const ServerReading reading(row.atSetUp, child.server);
            seen = ShownAndAccepted(row.queue, row.chosen);
        }
        EXPECT_EQ(seen.offered, row.offered) << row.what;
        EXPECT_EQ(seen.shown, row.opensOn) << row.what;
        EXPECT_EQ(seen.dropped, row.dropped) << row.what;
        EXPECT_EQ(seen.driverSaid, DriverSaid(row.atSetUp)) << row.what;
        // The other member stopped, so that this one takes the job.
        const QString other = !row.member ? QString() : QString(row.member) == "zm_sp_so" ? "zm_sp_other" : "zm_sp_so";
        if (!other.isEmpty()) {
            ASSERT_EQ(Client(server, "cupsdisable", {other}), 0);
            ASSERT_TRUE(ServerShows(server, "lpstat", {"-p", other},
                                    [](int code, const QString& said) { return code == 0 && said.contains("disabled"); }));
        }
        const QString printed = PrintedData(row.queue, [&] {
            const ServerReading reading(row.atRun, child.server);
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        if (!other.isEmpty()) {
            ASSERT_EQ(Client(server, "cupsenable", {other}), 0);
        }
        EXPECT_EQ(child.messages.Texts(), !row.said.empty() ? std::vector{row.said} : std::vector<std::string>{})
            << row.what;
        ASSERT_FALSE(printed.isEmpty()) << row.what;
        if (*row.printed) EXPECT_EQ(PjlSet(printed), row.printed) << row.what;
        else EXPECT_TRUE(Features(printed, row.features)) << row.what;
        const auto jobs = SpooledJobsNamed(PrintJobName("基礎伏図", plan));
        ASSERT_EQ(jobs.size(), 1u) << row.what;
        if (*row.sides) {
            EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", plan)), row.sides) << row.what;
        }
        for (const auto& [name, value] : row.carried)
            EXPECT_TRUE(Carries(jobs[0].second, name, value)) << row.what << " " << name;
        // One value of each of the sides' options goes (an attribute's
        // name follows its length in two bytes).
        for (const QByteArray option : {"ARDuplex", "KMDuplex", "Binding", "Duplex"})
            EXPECT_LE(jobs[0].second.count(QByteArray(1, '\0') + char(option.size()) + option), 1)
                << row.what << " " << option.toStdString();
        child.printer = Printer{};
    }
}

// Konica Minolta's KO750UX, whose two sides are its own KMDuplex (one
// side by default), which CUPS maps no sides to.
TEST(SidesWhereTheRunCannotAsk, OnKonicaMinoltasOwnOption) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    const std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString konica = VendorDrivers(dir, {"KONICA_MINOLTA/KO750UX.ppd"})["KONICA_MINOLTA/KO750UX.ppd"];
    ASSERT_FALSE(konica.isEmpty());
    QString out;
    ASSERT_EQ(Client(daemon.Server(), "lpadmin", FileQueue(daemon, "zm_ko750", konica), &out), 0) << out.toStdString();
    ExpectChildrenPass(daemon, "SidesWhereTheRunCannotAsk.Child*", 1, 1800000);
}

// 長辺とじ chosen and confirmed in a set-up that read the driver; the queue
// unchanged, its words (`lpoptions -p`) do not come at the run, which then
// knows nothing of the queue: the job names the long edge under KMDuplex
// and Binding as the set-up read them, and the printer prints it two-sided;
// the run says that the driver's other options go as the queue holds them.
TEST(SidesWhereTheRunCannotAsk, ChildTheSidesShownPrint) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    ChildPrinting child("zm_ko750", "未問邸");
    const SetUpShown seen = ShownAndAccepted("zm_ko750", "長辺とじ");
    EXPECT_EQ(seen.shown, "しない");
    EXPECT_EQ(seen.driverSaid, "");
    const QString lpoptions = QStandardPaths::findExecutable("lpoptions");
    ASSERT_FALSE(lpoptions.isEmpty());
    const QString printed = PrintedData("zm_ko750", [&] {
        // Held past the question's limit, four times over.
        const StandInClient late("lpoptions", "[ \"$1\" = -p ] && [ $# -eq 2 ] && exec sleep 20\nexec '" +
                                                  lpoptions.toUtf8() + "' \"$@\"\n");
        PrintAlone(child, "基礎伏図",
                   DriverNotReadNote("zm_ko750", DriverUnreadableText(kServerNotAnswering)));
    });
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", "未問邸")), "two-sided-long-edge");
    EXPECT_TRUE(Features(printed, {"*KMDuplex True", "*Binding LeftBinding"}));
    child.printer = Printer{};
}

namespace {
// Sharp's sham700u edited line by line: the block of the option `block`
// (from its OpenUI to its CloseUI) is given by `instead` (empty: left out,
// with the constraints that name it), every other line kept.
QString SharpEdited(const QString& sharp, const QTemporaryDir& dir, const char* name, const QByteArray& block,
                    const QByteArray& instead) {
    QFile from(sharp), to(dir.filePath(name));
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly)) return {};
    bool inBlock = false;
    for (const QByteArray& line : from.readAll().split('\n')) {
        const QByteArray bare = line.trimmed();
        if (bare.startsWith("*OpenUI *" + block + "/")) {
            inBlock = true;
            if (!instead.isEmpty()) to.write(instead + "\n");
        }
        const bool constraint = bare.startsWith("*UIConstraints") && bare.contains("*" + block + " ");
        if (!inBlock && !(instead.isEmpty() && constraint)) to.write(line + "\n");
        if (bare == "*CloseUI: *" + block) inBlock = false;
    }
    return to.fileName();
}

// The ARDuplex of sham700u as it stands.
const QByteArray kArDuplex = "*OpenUI *ARDuplex/2-Side Printing: PickOne\n"
                             "*OrderDependency: 70.0 AnySetup *ARDuplex\n"
                             "*DefaultARDuplex: None\n"
                             "*ARDuplex None/Off: \"<</Duplex false>> setpagedevice\"\n"
                             "*ARDuplex DuplexNoTumble/Flip on long edge: \"<</Duplex true /Tumble false>> setpagedevice\"\n"
                             "*ARDuplex DuplexTumble/Flip on short edge: \"<</Duplex true /Tumble true>> setpagedevice\"\n"
                             "*CloseUI: *ARDuplex";
}  // namespace

// Real drivers of every kind of option that changes the sheet under a
// vendor's own name (a booklet, a fold, a poster, a turn, a mirror, several
// pages a sheet), each under a default of the user's or the queue's that
// changes it, and four made up of Sharp's sham700u: a fold that sets two
// sides before its ARDuplex, a finishing option whose booklet sets two sides
// on a driver without a duplex option, an ARDuplex by setduplexmode that is
// on by default, and an ARDuplex followed by a saddle stitch that sets two
// sides by default; classes of two vendors' drivers whose queues turn the
// page under each one's own name; a queue that mirrors every page.
TEST(SheetAsDrawn, OnVendorDriversOfEveryKind) {
    if (qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "the child's own run";
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    const std::string unable =
        StartedUnless(daemon, {"cupsd", "lpadmin", "lp", "lpstat", "lpoptions", "cupsenable", "cupsdisable", "cupsaccept",
                               "ipptool"});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QStringList places = {"Sharp/Sharp-MX-1810U-ps.ppd",     "Sharp/Sharp-MX-6240N-ps.ppd",
                                "Toshiba/TOSHIBA_EST280_282_CUPS.ppd", "Lexmark/Lexmark_C780.ppd",
                                "Kyocera/de/Kyocera_CS-C2525E_de.ppd", "Lexmark/Lexmark_6500e_Series.ppd",
                                "Epson/epalm400.ppd",              "HP/HP_Designjet_5500_PS3.ppd",
                                "Sharp/sham700u.ppd",              "Kyocera/en/Kyocera_CS-C3225E_en.ppd",
                                "Gestetner/PS/Gestetner-MP_C3004_PS.ppd", "HP/hp_officejet_9100_series.ppd",
                                "KONICA_MINOLTA/KO500UX.ppd",      "Kyocera/en/Kyocera_Mita_FS-9120DN_en.ppd",
                                "Canon/cnprc650x1g.ppd",           "KONICA_MINOLTA/KO750UX.ppd",
                                "HP/HP_Designjet_5000_PS3.ppd"};
    std::map<QString, QString> vendors = VendorDrivers(dir, places);
    for (const QString& place : places) ASSERT_FALSE(vendors[place].isEmpty()) << place.toStdString();
    const QString sharp = vendors["Sharp/sham700u.ppd"];
    const QString foldFirst = SharpEdited(
        sharp, dir, "fold-first.ppd", "ARDuplex",
        "*OpenUI *ARFold/Fold: PickOne\n*OrderDependency: 102.0 AnySetup *ARFold\n*DefaultARFold: FoldOff\n"
        "*ARFold FoldOff/Off: \"\"\n"
        "*ARFold FoldMultiSheet/Multi-Sheet Fold - Staple: \"<</Duplex true /Tumble true /BundleMode true>> "
        "setpagedevice\"\n*CloseUI: *ARFold\n" +
            kArDuplex);
    const QString finishing = SharpEdited(sharp, dir, "finishing.ppd", "ARDuplex", {});
    const QString finishingOnly = SharpEdited(
        finishing, dir, "finishing-only.ppd", "ARBinding",
        "*OpenUI *Finishing/Finishing: PickOne\n*OrderDependency: 60 AnySetup *Finishing\n*DefaultFinishing: None\n"
        "*Finishing None/None: \"\"\n*Finishing Booklet/Booklet: \"<</Duplex true>> setpagedevice\"\n"
        "*CloseUI: *Finishing");
    const QString duplexMode = SharpEdited(sharp, dir, "duplex-mode.ppd", "ARDuplex",
                                           "*OpenUI *ARDuplex/2-Side Printing: PickOne\n"
                                           "*OrderDependency: 70.0 AnySetup *ARDuplex\n*DefaultARDuplex: On\n"
                                           "*ARDuplex Off/Off: \"statusdict begin false setduplexmode end\"\n"
                                           "*ARDuplex On/On: \"statusdict begin true setduplexmode end\"\n"
                                           "*CloseUI: *ARDuplex");
    const QString saddle = SharpEdited(sharp, dir, "saddle.ppd", "ARDuplex",
                                       QByteArray(kArDuplex).replace("70.0 AnySetup", "40 AnySetup") +
                                           "\n*OpenUI *Saddle/Saddle Stitch: PickOne\n"
                                           "*OrderDependency: 60 AnySetup *Saddle\n*DefaultSaddle: On\n"
                                           "*Saddle On/On: \"<< /Duplex true /Tumble true >> setpagedevice\"\n"
                                           "*Saddle Off/Off: \"\"\n*CloseUI: *Saddle");
    // The Gestetner with a made-up option of its own no choice of which
    // prints the sheet as drawn (one turns the page, the other mirrors it).
    const QString gestetner = vendors["Gestetner/PS/Gestetner-MP_C3004_PS.ppd"];
    QFile original(gestetner), turning(dir.filePath("gestetner-turns.ppd"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && turning.open(QIODevice::WriteOnly));
    const QByteArray pageTurn = "*OpenUI *PageTurn/Page Turn: PickOne\n*OrderDependency: 170 AnySetup *PageTurn\n"
                                "*DefaultPageTurn: Turned\n"
                                "*PageTurn Turned/Turned: \"<</BeginPage{pop 180 rotate}>> setpagedevice\"\n"
                                "*PageTurn Mirrored/Mirrored: \"<</BeginPage{pop -1 1 scale}>> setpagedevice\"\n"
                                "*CloseUI: *PageTurn\n";
    ASSERT_GT(turning.write(original.readAll().replace("*OpenUI *RIRotateBy180/", pageTurn + "*OpenUI *RIRotateBy180/")), 0);
    turning.close();
    for (const QString& made : {foldFirst, finishingOnly, duplexMode, saddle}) ASSERT_FALSE(made.isEmpty());
    const QStringList queues[] = {
        FileQueue(daemon, "zm_mx1810", vendors["Sharp/Sharp-MX-1810U-ps.ppd"]),
        FileQueue(daemon, "zm_mx6240", vendors["Sharp/Sharp-MX-6240N-ps.ppd"]) << "-o" << "ARFold=FoldMultiSheet",
        FileQueue(daemon, "zm_toshiba", vendors["Toshiba/TOSHIBA_EST280_282_CUPS.ppd"]) << "-o" << "BookletPaperSize=A4",
        FileQueue(daemon, "zm_c780", vendors["Lexmark/Lexmark_C780.ppd"]) << "-o" << "LXPosterEnable=True",
        FileQueue(daemon, "zm_kyocera", vendors["Kyocera/de/Kyocera_CS-C2525E_de.ppd"]),
        FileQueue(daemon, "zm_6500e", vendors["Lexmark/Lexmark_6500e_Series.ppd"]) << "-o" << "LexMirror=True",
        FileQueue(daemon, "zm_epson", vendors["Epson/epalm400.ppd"]),
        FileQueue(daemon, "zm_hp", vendors["HP/HP_Designjet_5500_PS3.ppd"]) << "-o" << "HPTransverse=True",
        FileQueue(daemon, "zm_mirrored", vendors["HP/HP_Designjet_5500_PS3.ppd"]) << "-o" << "MirrorPrint=True",
        // A fit to Letter that HP put among the installable parts.
        FileQueue(daemon, "zm_officejet", vendors["HP/hp_officejet_9100_series.ppd"]) << "-o" << "HPPaperPolicy=Letter",
        FileQueue(daemon, "zm_foldfirst", foldFirst),
        FileQueue(daemon, "zm_finishing", finishingOnly),
        FileQueue(daemon, "zm_duplexmode", duplexMode),
        FileQueue(daemon, "zm_saddle", saddle),
        // A class of a Kyocera whose queue turns every page by default and
        // a Gestetner whose queue turns it under its own name, each also a
        // queue alone; a class of the Kyocera and the Gestetner with the
        // made-up option.
        FileQueue(daemon, "zm_kyo", vendors["Kyocera/en/Kyocera_CS-C3225E_en.ppd"]) << "-o" << "Rotate=True",
        FileQueue(daemon, "zm_gest", gestetner) << "-o" << "RIRotateBy180=On",
        FileQueue(daemon, "zm_gest_turns", turning.fileName()) << "-o" << "RIRotateBy180=On",
        {"-p", "zm_kyo", "-c", "zm_turned"},
        {"-p", "zm_gest", "-c", "zm_turned"},
        {"-p", "zm_kyo", "-c", "zm_said"},
        {"-p", "zm_gest_turns", "-c", "zm_said"},
        // A class of a Konica Minolta holding a half fold and a Kyocera
        // holding its fold on, under the user's Fold=None, which only the
        // Konica Minolta has.
        FileQueue(daemon, "zm_km", vendors["KONICA_MINOLTA/KO500UX.ppd"])
            << "-o" << "Finisher=FS510" << "-o" << "SaddleUnit=SD502" << "-o" << "Fold=HalfFold",
        FileQueue(daemon, "zm_kyo_fold", vendors["Kyocera/en/Kyocera_Mita_FS-9120DN_en.ppd"])
            << "-o" << "Option17=DF75" << "-o" << "Fold=ON",
        {"-p", "zm_km", "-c", "zm_halffold"},
        {"-p", "zm_kyo_fold", "-c", "zm_halffold"},
        // A class of a Kyocera and a Sharp whose queues turn every page, the
        // Sharp's shifting it too.
        FileQueue(daemon, "zm_kyo_turn", vendors["Kyocera/en/Kyocera_Mita_FS-9120DN_en.ppd"]) << "-o" << "Rotate=True",
        FileQueue(daemon, "zm_sharp_turn", sharp) << "-o" << "ARRotate=True" << "-o" << "MarginShift=Large",
        {"-p", "zm_kyo_turn", "-c", "zm_unnamed"},
        {"-p", "zm_sharp_turn", "-c", "zm_unnamed"},
        // A Canon holding a Z-fold (its folding unit installed), a booklet,
        // a gutter and a shift of the drawing.
        FileQueue(daemon, "zm_canon", vendors["Canon/cnprc650x1g.ppd"])
            << "-o" << "OptPFU=True" << "-o" << "Fold=ZOnL" << "-o" << "Booklet=Left" << "-o" << "Gutter=m10mm"
            << "-o" << "ShiftFrontUD=m50mm",
        // Queues an administrator changes after the set-up: a Canon as
        // above, its driver replaced; a Canon holding a Z-fold, its driver
        // replaced by the same; one taken away; an HP DesignJet stopped and
        // started again, then set to mirror; a class that gains a member.
        FileQueue(daemon, "zm_swapped", vendors["Canon/cnprc650x1g.ppd"])
            << "-o" << "OptPFU=True" << "-o" << "Fold=ZOnL" << "-o" << "Booklet=Left",
        FileQueue(daemon, "zm_renewed", vendors["Canon/cnprc650x1g.ppd"]) << "-o" << "OptPFU=True" << "-o" << "Fold=ZOnL",
        FileQueue(daemon, "zm_readded", vendors["Canon/cnprc650x1g.ppd"]),
        FileQueue(daemon, "zm_designjet", vendors["HP/HP_Designjet_5000_PS3.ppd"]),
        {"-p", "zm_kyo", "-c", "zm_growing"},
        // A class whose one member, a Konica Minolta, gets a Canon's driver.
        FileQueue(daemon, "zm_km_member", vendors["KONICA_MINOLTA/KO750UX.ppd"]),
        {"-p", "zm_km_member", "-c", "zm_replacing"},
    };
    QString out;
    for (const QStringList& queue : queues)
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", queue, &out), 0) << out.toStdString();
    for (const char* tool : {"cupsenable", "cupsaccept"})
        ASSERT_EQ(Client(daemon.Server(), tool,
                         {"zm_turned", "zm_said", "zm_halffold", "zm_growing", "zm_unnamed", "zm_replacing"}, &out),
                  0)
            << out.toStdString();
    // The user's options type the class of the Kyocera and the Gestetner as
    // a queue, which the server's type overrules.
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_turned printer-type=4\n"
                                        "Dest zm_mx1810 ARBooklet=True\nDest zm_c780 LXBookletEnable=True\n"
                                        "Dest zm_kyocera Rotate=True\nDest zm_epson EPRotate180Degrees=True\n"
                                        "Dest zm_foldfirst ARFold=FoldMultiSheet\n"
                                        "Dest zm_finishing Finishing=Booklet\nDest zm_halffold Fold=None\n"));
    ExpectChildrenPass(daemon, "SheetAsDrawn.Child*", 6, 1800000,
                       {{"HOME", home.path()},
                        {"ZM_CUPS_SOCKET", daemon.Socket()},
                        {"ZM_CANON_DRIVER", vendors["Canon/cnprc650x1g.ppd"]},
                        {"ZM_KONICA_DRIVER", vendors["KONICA_MINOLTA/KO750UX.ppd"]}});
}

// In every row the set-up shows the sides that print and the job names, for
// each option that would change the sheet, the choice that prints it as
// drawn, whatever the user or the queue holds by default: the printed
// PostScript sets that choice and none of what the default would have done
// (a booklet, a fold, a poster, a turn, a mirror, two sides not shown); a
// choice made under プロパティ goes as chosen, and 両面印刷 shows the sides it
// prints, alone. (The filters set CUPS's own Duplex to None for a job of one
// page, which prints on one side whatever it names: there the job's record
// tells the sides.)
TEST(SheetAsDrawn, ChildWhatTheSetUpShowsIsWhatPrints) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const char* every = "しない,長辺とじ,短辺とじ";
    using Options = std::vector<std::pair<std::string, std::string>>;
    const struct Row {
        const char* what;
        const char* queue;
        Options chosenBefore;  // under プロパティ
        const char* offered;
        const char* opensOn;
        const char* chosen;  // in the set-up (none: it shows what it opens on)
        const char* sides;   // the job names
        Options carried;     // the driver's options the job names
        std::vector<std::string> features;  // the printed PostScript sets
        std::vector<std::string> notPrinted;  // code the printed PostScript does not hold
    } rows[] = {
        {"Sharp MX-1810U, the user's booklet, one side", "zm_mx1810", {}, every, "しない", nullptr, "one-sided",
         {{"ARBooklet", "False"}, {"Duplex", "None"}}, {"*ARBooklet False"}, {"/BookletMode"}},
        {"Sharp MX-1810U, the user's booklet, the long edge", "zm_mx1810", {}, every, "しない", "長辺とじ",
         "two-sided-long-edge", {{"ARBooklet", "False"}, {"Duplex", "DuplexNoTumble"}},
         {"*ARBooklet False"}, {"/BookletMode"}},
        {"Sharp MX-1810U, the booklet chosen", "zm_mx1810", {{"ARBooklet", "True"}}, "長辺とじ", "長辺とじ", nullptr,
         "two-sided-long-edge", {{"ARBooklet", "True"}, {"Duplex", "DuplexNoTumble"}},
         {"*ARBooklet True"}, {}},
        {"Sharp MX-6240N, the queue's multi-sheet fold, the short edge", "zm_mx6240", {}, every, "しない", "短辺とじ",
         "two-sided-short-edge", {{"ARFold", "FoldOff"}, {"Duplex", "DuplexTumble"}},
         {"*ARFold FoldOff"}, {"/BundleMode true"}},
        {"Toshiba, the queue's booklet, one side", "zm_toshiba", {}, every, "しない", nullptr, "one-sided",
         {{"BookletPaperSize", "None"}, {"Duplex", "None"}}, {"*BookletPaperSize None"},
         {"BOOKLET=A4"}},
        {"Toshiba, the queue's booklet, the long edge", "zm_toshiba", {}, every, "しない", "長辺とじ",
         "two-sided-long-edge", {{"BookletPaperSize", "None"}, {"Duplex", "DuplexNoTumble"}},
         {"*BookletPaperSize None"}, {"BOOKLET=A4"}},
        {"Lexmark C780, the user's booklet, the queue's poster, the long edge", "zm_c780", {}, every, "しない",
         "長辺とじ", "two-sided-long-edge",
         {{"LXPosterEnable", "False"}, {"LXBookletEnable", "False"}, {"Duplex", "DuplexNoTumble"}},
         {"*LXPosterEnable False", "*LXBookletEnable False"},
         {"/Nup true", "*LXPosterEnable True", "*LXBookletEnable True"}},
        {"Lexmark C780, the poster chosen", "zm_c780", {{"LXPosterEnable", "True"}}, "しない", "しない", nullptr,
         "one-sided", {{"LXPosterEnable", "True"}, {"LXBookletEnable", "False"}, {"Duplex", "None"}},
         {"*LXPosterEnable True", "*LXBookletEnable False"}, {"/Nup true", "*LXBookletEnable True"}},
        {"Kyocera, the user's turn", "zm_kyocera", {}, every, "しない", nullptr, "one-sided", {{"Rotate", "False"}},
         {"*Rotate False"}, {"180 rotate"}},
        {"Lexmark 6500e, the queue's mirror", "zm_6500e", {}, every, "しない", nullptr, "one-sided",
         {{"LexMirror", "False"}}, {"*LexMirror False"}, {"-1 1 scale"}},
        {"Epson, the user's turn by 180", "zm_epson", {}, "しない", "しない", nullptr, "one-sided",
         {{"EPRotate180Degrees", "False"}}, {"*EPRotate180Degrees False"}, {"2 add 4 mod"}},
        {"HP, the queue's transverse", "zm_hp", {}, "しない", "しない", nullptr, "one-sided", {{"HPTransverse", "False"}},
         {"*HPTransverse False"}, {"<</Orientation 1>>"}},
        {"HP OfficeJet 9100, the queue's fit to Letter among the installable parts", "zm_officejet", {}, every,
         "しない", nullptr, "one-sided", {{"HPPaperPolicy", "PromptUser"}, {"Duplex", "None"}},
         {"*HPPaperPolicy PromptUser"}, {"[612 792]"}},
        {"a fold before ARDuplex, the user's, the short edge", "zm_foldfirst", {}, every, "しない", "短辺とじ",
         "two-sided-short-edge", {{"ARDuplex", "DuplexTumble"}, {"ARFold", "FoldOff"}},
         {"*ARDuplex DuplexTumble", "*ARFold FoldOff"}, {"/BundleMode true"}},
        {"a finishing booklet, the user's, no duplex option", "zm_finishing", {}, "しない", "しない", nullptr,
         "one-sided", {{"Finishing", "None"}}, {"*Finishing None"}, {"<</Duplex true>>"}},
        {"a finishing booklet chosen", "zm_finishing", {{"Finishing", "Booklet"}}, "長辺とじ", "長辺とじ", nullptr,
         "two-sided-long-edge", {{"Finishing", "Booklet"}}, {"*Finishing Booklet"}, {}},
        // Its ARBinding places the staples: no edge for two sides to bind on.
        {"ARDuplex by setduplexmode, on by default, one side chosen", "zm_duplexmode", {}, "プリンタの既定,しない", "プリンタの既定",
         "しない", "one-sided", {{"ARDuplex", "Off"}}, {"*ARDuplex Off"}, {"true setduplexmode"}},
        {"ARDuplex then a saddle stitch on by default", "zm_saddle", {}, every, "しない", nullptr, "one-sided",
         {{"ARDuplex", "None"}, {"Saddle", "Off"}}, {"*ARDuplex None", "*Saddle Off"}, {"/Duplex true /Tumble true >>"}},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const std::string plan = "原寸" + std::to_string(i) + "邸";
        ChildPrinting child(row.queue, plan);
        if (!row.chosenBefore.empty()) child.printer.chosen[row.queue].options = row.chosenBefore;
        const SetUpShown seen = ShownAndAccepted(row.queue, row.chosen);
        EXPECT_EQ(seen.offered, row.offered) << row.what;
        EXPECT_EQ(seen.shown, row.opensOn) << row.what;
        EXPECT_EQ(seen.dropped, "") << row.what;
        EXPECT_EQ(seen.sheetSaid, "") << row.what;
        EXPECT_EQ(seen.driverSaid, "") << row.what;
        const QString printed = PrintedData(row.queue, [&] {
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_EQ(child.messages.Texts(), std::vector<std::string>{}) << row.what;
        ASSERT_FALSE(printed.isEmpty()) << row.what;
        EXPECT_TRUE(Features(printed, row.features)) << row.what;
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly)) << row.what;
        const QByteArray text = data.readAll();
        for (const std::string& code : row.notPrinted)
            EXPECT_FALSE(text.contains(QByteArray::fromStdString(code))) << row.what << ": " << code;
        const auto jobs = SpooledJobsNamed(PrintJobName("基礎伏図", plan));
        ASSERT_EQ(jobs.size(), 1u) << row.what;
        EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", plan)), row.sides) << row.what;
        for (const auto& [name, value] : row.carried)
            EXPECT_TRUE(Carries(jobs[0].second, name, value)) << row.what << " " << name << "=" << value;
        child.printer = Printer{};
    }
}

// Each queue alone prints as drawn, and so does the class on either member:
// the job names each member's choice that keeps the sheet, under its own
// name (Rotate=False, RIRotateBy180=Off), and the PostScript the filters
// made for the member that took it turns nothing. An option of one member
// no choice of which keeps the sheet is said, with that member's name, by
// the set-up and the run of the class; so is a queue's mirror, which CUPS's
// PostScript filter keeps from the job: it prints as the queue holds it; and
// a fold no one choice keeps on both members of a class, where the user's
// choice for it keeps on the member that has it and the other member
// folds as its queue holds: said with that member, which prints folded. The
// class is read as one whatever type the user's options give it.
TEST(SheetAsDrawn, ChildEachMemberOfAClassPrintsTheSheetAsDrawn) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    using Options = std::vector<std::pair<std::string, std::string>>;
    const Options both = {{"Rotate", "False"}, {"RIRotateBy180", "Off"}};
    const char* kyoceraAsDrawn = "*Rotate False";
    const char* gestetnerAsDrawn = "*RIRotateBy180 Off";
    const char* kyoceraTurn = "180 rotate";
    const char* gestetnerTurn = "1 /RDeviceProcSet /ProcSet findresource /SetImageRotation";
    const std::string unkept =
        "プリンタ zm_said の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Page Turn（zm_gest_turns）";
    const std::string foldUnkept =
        "プリンタ zm_halffold の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Booklet(Fold)（zm_kyo_fold）";
    const struct Row {
        const char* what;
        const char* queue;
        const char* member;  // that takes the job
        const char* other;   // stopped meanwhile (none: not a class)
        Options carried;
        const char* feature;
        const char* notPrinted;
        std::string said;  // by the set-up and the run
    } rows[] = {
        {"the Kyocera alone", "zm_kyo", "zm_kyo", nullptr, {{"Rotate", "False"}}, kyoceraAsDrawn, kyoceraTurn, ""},
        {"the Gestetner alone", "zm_gest", "zm_gest", nullptr, {{"RIRotateBy180", "Off"}}, gestetnerAsDrawn,
         gestetnerTurn, ""},
        // The job's MirrorPrint=False does not reach the printer's code.
        {"a queue that mirrors whatever a job names", "zm_mirrored", "zm_mirrored", nullptr, {{"MirrorPrint", "False"}},
         "*MirrorPrint True", "*MirrorPrint False",
         "プリンタ zm_mirrored の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Mirror Print"},
        {"the class on the Kyocera", "zm_turned", "zm_kyo", "zm_gest", both, kyoceraAsDrawn, kyoceraTurn, ""},
        {"the class on the Gestetner", "zm_turned", "zm_gest", "zm_kyo", both, gestetnerAsDrawn, gestetnerTurn, ""},
        {"a class with a member's option no choice keeps", "zm_said", "zm_kyo", "zm_gest_turns", both, kyoceraAsDrawn,
         kyoceraTurn, unkept},
        {"a class whose member lacks the user's fold, on the Konica Minolta", "zm_halffold", "zm_km", "zm_kyo_fold", {},
         "*Fold None", "CenterFoldIn", foldUnkept},
        {"a class whose member lacks the user's fold, on the Kyocera", "zm_halffold", "zm_kyo_fold", "zm_km", {},
         "*Fold ON", "*Fold OFF", foldUnkept},
    };
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const std::string plan = "組" + std::to_string(i) + "邸";
        ChildPrinting child(row.queue, plan);
        const SetUpShown seen = ShownAndAccepted(row.queue);
        EXPECT_EQ(seen.sheetSaid, row.said) << row.what;
        EXPECT_EQ(seen.driverSaid, "") << row.what;
        if (row.other) {
            ASSERT_EQ(Client(server, "cupsdisable", {row.other}), 0);
            ASSERT_TRUE(ServerShows(server, "lpstat", {"-p", row.other},
                                    [](int code, const QString& said) { return code == 0 && said.contains("disabled"); }));
        }
        const QString printed = PrintedData(row.member, [&] {
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        if (row.other) {
            ASSERT_EQ(Client(server, "cupsenable", {row.other}), 0);
        }
        EXPECT_EQ(child.messages.Texts(), row.said.empty() ? std::vector<std::string>{} : std::vector{row.said})
            << row.what;
        ASSERT_FALSE(printed.isEmpty()) << row.what;
        EXPECT_TRUE(Features(printed, {row.feature})) << row.what;
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly)) << row.what;
        EXPECT_FALSE(data.readAll().contains(row.notPrinted)) << row.what;
        const auto jobs = SpooledJobsNamed(PrintJobName("基礎伏図", plan));
        ASSERT_EQ(jobs.size(), 1u) << row.what;
        for (const auto& [name, value] : row.carried)
            EXPECT_TRUE(Carries(jobs[0].second, name, value)) << row.what << " " << name << "=" << value;
        child.printer = Printer{};
    }
}

// A class whose members the server does not name (the request for them
// dropped) is never read as the one description it hands out under the
// class's name, the Kyocera's: the set-up and the run say that the driver
// could not be read, and why, rather than name the Kyocera's Rotate=False
// alone and leave a job that lands on the Sharp turned and shifted unsaid.
TEST(SheetAsDrawn, ChildAClassWhoseMembersAreNotNamedIsSaid) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const std::string plan = "組員邸";
    ChildPrinting child("zm_unnamed", plan);
    {
        const ServerReading reading(Reading::MembersDropped, child.server);
        const SetUpShown seen = ShownAndAccepted("zm_unnamed");
        EXPECT_EQ(seen.driverSaid, DriverSaid(Reading::MembersDropped));
        EXPECT_EQ(seen.offered, "プリンタの既定,しない,長辺とじ,短辺とじ");
        TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
        child.menu.diagnosisPrintButton->click();
    }
    EXPECT_EQ(child.messages.Texts(),
              std::vector<std::string>{DriverNotReadNote("zm_unnamed", DriverSaid(Reading::MembersDropped))});
    const auto jobs = SpooledJobsNamed(PrintJobName("基礎伏図", plan));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_FALSE(Carries(jobs[0].second, "Rotate", "False"));
    child.printer = Printer{};
}

// A run whose own reading of the Canon's driver comes late prints the sheet
// as the set-up showed it where the set-up read the driver: the job names
// the choices that keep the sheet as the set-up judged them, and the printer
// gets none of the fold, booklet, gutter and shift the queue holds; the run
// says that it went by the set-up's reading. Where no
// reading stands in (no set-up, or its reading came late too), the run says
// that the driver could not be read and that the queue's own choices print,
// and they do.
TEST(SheetAsDrawn, ChildARunThatCannotReadTheDriverPrintsAsTheSetUpShowedOrSaysSo) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const std::vector<std::string> held = {"*Fold ZOnL", "*Booklet Left", "*Gutter m10mm", "*ShiftFrontUD m50mm"};
    // Of each option, the choice with code that says it leaves the sheet;
    // the booklet has none, and its printer's own default sends none.
    const std::vector<std::string> asDrawn = {"*Fold Off", "*Booklet Default", "*Gutter None", "*ShiftFrontUD None"};
    const std::string notRead =
        DriverNotReadNote("zm_canon", Unreadable(kServerNotInTime));
    const std::string byEarlier = ByEarlierReading("zm_canon", Unreadable(kServerNotInTime));
    const struct Row {
        const char* what;
        std::optional<Reading> atSetUp;  // none: no set-up
        std::string said;                // at the end of the run
        const std::vector<std::string>& printed;
        const std::vector<std::string>& notPrinted;
    } rows[] = {
        {"read by the set-up", Reading::Whole, byEarlier, asDrawn, held},
        {"no set-up", std::nullopt, notRead, held, asDrawn},
        {"late at the set-up too", Reading::Late, notRead, held, asDrawn},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const std::string plan = "未読" + std::to_string(i) + "邸";
        ChildPrinting child("zm_canon", plan);
        if (row.atSetUp) {
            const ServerReading reading(*row.atSetUp, child.server);
            const SetUpShown seen = ShownAndAccepted("zm_canon");
            EXPECT_EQ(seen.driverSaid, DriverSaid(*row.atSetUp)) << row.what;
            EXPECT_EQ(seen.sheetSaid, "") << row.what;
        }
        const QString printed = PrintedData("zm_canon", [&] {
            const ServerReading reading(Reading::Late, child.server);
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_EQ(child.messages.Texts(), row.said.empty() ? std::vector<std::string>{} : std::vector{row.said})
            << row.what;
        ASSERT_FALSE(printed.isEmpty()) << row.what;
        EXPECT_TRUE(Features(printed, row.printed)) << row.what;
        for (const std::string& feature : row.notPrinted)
            EXPECT_FALSE(Features(printed, {feature})) << row.what << ": " << feature;
        child.printer = Printer{};
    }
}

// A reading made before stands in for a run whose own reading comes late
// only while the server changed nothing of the queue it was read of, and
// the run says so; changes an administrator makes between the set-up and
// the run: a driver replaced under the queue's name (a Konica Minolta
// holding two pages a sheet for the Canon), read again by a run in time or
// not; a Canon's driver replaced by the same one (as by a newer version:
// the server's words for the queue stay the same); a queue the server did
// not have at the set-up, added back with a Canon holding a fold, a
// booklet and a gutter; a queue stopped and started again (the reading
// stands in), then set to mirror every page; a member added to a class
// (an HP OfficeJet whose queue fits every sheet to Letter); a member's
// driver replaced.
TEST(SheetAsDrawn, ChildAnEarlierReadingStandsInOnlyForTheQueueItWasReadOf) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    const auto administer = [&](const QStringList& args) {
        QString out;
        EXPECT_EQ(Client(server, "lpadmin", args, &out), 0) << out.toStdString();
    };
    const auto notRead = [](const char* queue) {
        return DriverNotReadNote(queue, Unreadable(kServerNotInTime));
    };
    const auto byEarlier = [](const char* queue) { return ByEarlierReading(queue, Unreadable(kServerNotInTime)); };
    const auto printLate = [](ChildPrinting& child, const char* queue) {
        return PrintedData(queue, [&] {
            const ServerReading reading(Reading::Late, child.server);
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
    };
    using Said = std::vector<std::string>;
    {
        // The driver replaced: nothing of the Canon's is named, and the
        // run says that the queue's own choices print (two pages a sheet).
        ChildPrinting child("zm_swapped", "差替邸");
        ShownAndAccepted("zm_swapped");
        administer({"-p", "zm_swapped", "-P", qEnvironmentVariable("ZM_KONICA_DRIVER"), "-o", "Combination=2in1"});
        ASSERT_TRUE(DriverShows(server, "zm_swapped", "Combination", true, "2in1"));
        const QString printed = printLate(child, "zm_swapped");
        EXPECT_EQ(child.messages.Texts(), Said{notRead("zm_swapped")});
        ASSERT_EQ(child.server.jobOptions.size(), 1u);
        EXPECT_EQ(child.server.jobOptions[0].queueOptions, (std::vector<std::pair<std::string, std::string>>{}));
        EXPECT_TRUE(Features(printed, {"*Combination 2in1"}));
        // Read by a run in time, the new driver's reading is the newest:
        // a run late again names what that run named, and says so.
        child.messages.shown.clear();
        const QString inTime = PrintedData("zm_swapped", [&] {
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_FALSE(Features(inTime, {"*Combination 2in1"}));
        const Said saidInTime = child.messages.Texts();
        child.messages.shown.clear();
        const QString late = printLate(child, "zm_swapped");
        Said said = saidInTime.empty() ? Said{""} : saidInTime;
        said.back() += (said.back().empty() ? "" : "\n\n") + byEarlier("zm_swapped");
        EXPECT_EQ(child.messages.Texts(), said);
        ASSERT_EQ(child.server.jobOptions.size(), 3u);
        EXPECT_EQ(child.server.jobOptions[2].queueOptions, child.server.jobOptions[1].queueOptions);
        EXPECT_FALSE(Features(late, {"*Combination 2in1"}));
        child.printer = Printer{};
    }
    {
        // The driver replaced by the same Canon's: the server's words are
        // the same, its time is not; nothing of the set-up's reading is
        // named, and the run says that the queue's own choices print.
        ChildPrinting child("zm_renewed", "更新邸");
        ShownAndAccepted("zm_renewed");
        ASSERT_TRUE(ConfigurationChanged(server, "zm_renewed", {"-P", qEnvironmentVariable("ZM_CANON_DRIVER")}));
        printLate(child, "zm_renewed");
        EXPECT_EQ(child.messages.Texts(), Said{notRead("zm_renewed")});
        ASSERT_EQ(child.server.jobOptions.size(), 1u);
        EXPECT_EQ(child.server.jobOptions[0].queueOptions, (std::vector<std::pair<std::string, std::string>>{}));
        child.printer = Printer{};
    }
    {
        // A set-up of a queue the server did not have read no driver:
        // nothing stands in, and the Canon added back prints what it holds.
        ChildPrinting child("zm_readded", "再追加邸");
        administer({"-x", "zm_readded"});
        ASSERT_TRUE(ServerShows(server, "lpstat", {"-p", "zm_readded"}, [](int exitCode, const QString&) {
            return exitCode != 0;
        }));
        std::string state;
        ASSERT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            state = dialog.stateLabel->text().toStdString();
            dialog.accept();
        }));
        EXPECT_EQ(state, "サーバーにありません");
        const QString output = QFileInfo(qEnvironmentVariable(kSpoolVariable)).dir().filePath("out/zm_readded");
        administer({"-p", "zm_readded", "-E", "-v", "file://" + output, "-P", qEnvironmentVariable("ZM_CANON_DRIVER"),
                    "-o", "OptPFU=True", "-o", "Fold=ZOnL", "-o", "Booklet=Left", "-o", "Gutter=m10mm"});
        ASSERT_TRUE(DriverShows(server, "zm_readded", "Fold", true, "ZOnL"));
        const QString printed = printLate(child, "zm_readded");
        EXPECT_EQ(child.messages.Texts(), Said{notRead("zm_readded")});
        EXPECT_TRUE(Features(printed, {"*Fold ZOnL", "*Booklet Left", "*Gutter m10mm"}));
        child.printer = Printer{};
    }
    {
        // A queue stopped and started again since the set-up: the reading
        // stands in, and the run says that it went by it. Set to mirror
        // since: it does not, and the run says that the queue's own
        // choices print.
        ChildPrinting child("zm_designjet", "鏡像邸");
        ShownAndAccepted("zm_designjet");
        for (const char* tool : {"cupsdisable", "cupsenable"}) {
            QString out;
            ASSERT_EQ(Client(server, tool, {"zm_designjet"}, &out), 0) << out.toStdString();
            ASSERT_TRUE(ServerShows(server, "lpstat", {"-p", "zm_designjet"}, [&](int, const QString& said) {
                return said.contains("disabled") == (std::string(tool) == "cupsdisable");
            }));
        }
        printLate(child, "zm_designjet");
        EXPECT_EQ(child.messages.Texts(), Said{byEarlier("zm_designjet")});
        child.messages.shown.clear();
        ASSERT_TRUE(ConfigurationChanged(server, "zm_designjet", {"-o", "MirrorPrint=True"}));
        ASSERT_TRUE(DriverShows(server, "zm_designjet", "MirrorPrint", true, "True"));
        printLate(child, "zm_designjet");
        EXPECT_EQ(child.messages.Texts(), Said{notRead("zm_designjet")});
        child.printer = Printer{};
    }
    {
        // A member added to the class: the Kyocera's reading belongs to the
        // class as it was; the OfficeJet's Letter prints, and is said.
        ChildPrinting child("zm_growing", "増員邸");
        ShownAndAccepted("zm_growing");
        administer({"-p", "zm_officejet", "-c", "zm_growing"});
        ASSERT_TRUE(ServerShows(server, "lpstat", {"-c", "zm_growing"},
                                [](int, const QString& said) { return said.contains("zm_officejet"); }));
        TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
        {
            const ServerReading reading(Reading::Late, child.server);
            child.menu.diagnosisPrintButton->click();
        }
        EXPECT_EQ(child.messages.Texts(), Said{notRead("zm_growing")});
        child.printer = Printer{};
    }
    {
        // The member's driver replaced by a Canon holding a Z-fold and a
        // gutter: the Konica Minolta's reading is not the class's now; the
        // fold prints, and is said.
        ChildPrinting child("zm_replacing", "交換邸");
        ShownAndAccepted("zm_replacing");
        administer({"-p", "zm_km_member", "-P", qEnvironmentVariable("ZM_CANON_DRIVER"), "-o", "OptPFU=True", "-o",
                    "Fold=ZOnL", "-o", "Gutter=m10mm"});
        ASSERT_TRUE(DriverShows(server, "zm_km_member", "Fold", true, "ZOnL"));
        // The class prints on its member's queue.
        const QString printed = PrintedData("zm_km_member", [&] {
            const ServerReading reading(Reading::Late, child.server);
            TickOnly(child.menu.diagnosisSheets, {"基礎伏図"});
            child.menu.diagnosisPrintButton->click();
        });
        EXPECT_EQ(child.messages.Texts(), Said{notRead("zm_replacing")});
        EXPECT_TRUE(Features(printed, {"*Fold ZOnL", "*Gutter m10mm"}));
        child.printer = Printer{};
    }
}

// The saddle stitch chosen under プロパティ prints on the short edge; the
// set-up and プロパティ opened again and left with OK, nothing changed, keep
// it: the set-up shows 短辺とじ, and the job names the saddle stitch and the
// short edge, which the printed PostScript sets.
TEST(SheetAsDrawn, ChildAnOkWithoutAChangeKeepsTheSaddleStitch) {
    if (!qEnvironmentVariableIsSet(kChildFlag)) GTEST_SKIP() << "run by the test that starts the server";
    const auto saddleList = [](QDialog& properties) -> QComboBox* {
        for (QLabel* label : properties.findChildren<QLabel*>())
            if (label->text() == "Saddle Stitch:") return qobject_cast<QComboBox*>(label->buddy());
        return nullptr;
    };
    ChildPrinting child("zm_saddle", "中綴じ邸");
    std::string shown, shownAgain, saddleAgain;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        InProperties(dialog, [&](QDialog& properties) {
            if (QComboBox* saddle = saddleList(properties)) saddle->setCurrentIndex(saddle->findText("On"));
            properties.accept();
        });
        shown = dialog.sidesList->currentText().toStdString();
        dialog.accept();
    }));
    const Printer chosen = child.printer;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        InProperties(dialog, [&](QDialog& properties) {
            if (QComboBox* saddle = saddleList(properties)) saddleAgain = saddle->currentText().toStdString();
            properties.accept();
        });
        shownAgain = dialog.sidesList->currentText().toStdString();
        dialog.accept();
    }));
    EXPECT_EQ(shown, "短辺とじ");
    EXPECT_EQ(saddleAgain, "On");
    EXPECT_EQ(shownAgain, "短辺とじ");
    EXPECT_TRUE(child.printer == chosen);
    const QString printed = PrintedData("zm_saddle", [&] {
        TickOnly(child.menu.diagnosisSheets, {"一般事項・補強方針"});
        child.menu.diagnosisPrintButton->click();
    });
    EXPECT_EQ(child.messages.Texts(), std::vector<std::string>{});
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_TRUE(Features(printed, {"*ARDuplex DuplexTumble", "*Saddle On"}));
    const std::string name = PrintJobName("一般事項・補強方針", "中綴じ邸");
    const auto jobs = SpooledJobsNamed(name);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(SpooledSides(name), "two-sided-short-edge");
    EXPECT_TRUE(Carries(jobs[0].second, "Saddle", "On"));
    EXPECT_TRUE(Carries(jobs[0].second, "ARDuplex", "DuplexTumble"));
    EXPECT_FALSE(Carries(jobs[0].second, "Saddle", "Off"));
    child.printer = Printer{};
}
