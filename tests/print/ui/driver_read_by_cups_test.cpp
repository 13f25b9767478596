// The driver of a queue on the test CUPS server as the print server reads it
// through CUPS's own library (the driver reader): a duplex option under
// another name, a class whose members differ, a driver without A4,
// descriptions the server refuses or hands out in part, descriptions of
// every valid form, and a sample of real vendor drivers.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../platform/ui/printer_setup_driving.h"
#include "cups_test_server.h"
#include "platform/print_server.h"
#include "platform/sheet_keeping.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

namespace {
using Sides = PrintJobOptions::Sides;

std::string Unreadable(const char* why) { return std::string(kOptionsUnreadable) + "（" + why + "）"; }

// The reader a test starts. Small descriptions, and those CUPS reads line by
// line, go to the one under both sanitizers where the build has one; vendor
// drivers and descriptions of many entries, which libcups grows one at a
// time (far too slow under the address sanitizer), to the program's own.
enum class Reader { Sanitized, Own };
const char* ReaderProgram(Reader reader) {
#ifdef ZM_SANITIZED_DRIVER_READER
    if (reader == Reader::Sanitized) return ZM_SANITIZED_DRIVER_READER;
#endif
    (void)reader;
    return ZM_DRIVER_READER;
}

// What `reader` writes of the destination's driver, on the server the
// environment names (empty where it did not end in time). The reader is
// given all the time a busy machine needs: the program's own limit, 0, is
// timed in bench/.
QByteArray ReaderReport(const QString& reader, const char* destination) {
    QProcess process;
    process.start(reader, {destination});
    if (process.waitForFinished(kAsLongAsItTakesMs)) return process.readAllStandardOutput();
    process.kill();
    process.waitForFinished();
    return {};
}

// The server as the program asks it, through that reader within that limit.
CupsPrintServer Cups(Reader reader = Reader::Sanitized, int limitMs = kAsLongAsItTakesMs) {
    return CupsPrintServer(ReaderProgram(reader), limitMs);
}

QString Written(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) return {};
    return f.fileName();
}

// The test's server with queues made by lpadmin (each a list of its
// arguments); why it could not be started (empty: it runs).
std::string ServerWithQueues(TestCupsDaemon& daemon, const std::vector<QStringList>& queues) {
    if (std::string unable = StartedUnless(daemon, {"cupsd", "lpadmin", "lpoptions", "lpstat"}); !unable.empty())
        return unable;
    for (const QStringList& queue : queues) {
        QString out;
        if (Client(daemon.Server(), "lpadmin", queue, &out) != 0)
            return "lpadmin " + queue.join(' ').toStdString() + ": " + out.toStdString();
    }
    return {};
}

std::string SidesOptionsShown(const std::vector<DriverSidesOption>& options) {
    std::string shown;
    for (const DriverSidesOption& o : options)
        shown += o.keyword + ":" + o.oneSided + "," + o.longEdge + "," + o.shortEdge +
                 (o.edgeKeyword.empty() ? "" : "+" + o.edgeKeyword + ":" + o.edgeLong + "," + o.edgeShort) + " ";
    return shown;
}

// The sides the queue offers, as the set-up names them.
std::string SidesOfferedShown(const QueueDetails& details) {
    std::string shown;
    for (const Sides sides : {Sides::OneSided, Sides::TwoSidedLongEdge, Sides::TwoSidedShortEdge})
        if (details.PrintsOn(sides)) shown += (shown.empty() ? "" : " ") + std::string(SidesText(sides));
    return shown;
}

// The queue's driver said not read, with why, in its details and where its
// options are asked for (under プロパティ): nothing of it is assumed, every
// side offered and its options not known.
void ExpectSaidNotRead(const char* queue, const char* why, const char* what) {
    const std::optional<QueueDetails> details = Cups().Details(queue);
    ASSERT_TRUE(details) << what;
    EXPECT_EQ(details->driverUnreadable, Unreadable(why)) << what;
    EXPECT_EQ(SidesOfferedShown(*details), "しない 長辺とじ 短辺とじ") << what;
    EXPECT_FALSE(details->driverOptions) << what;
    EXPECT_TRUE(details->drivers.empty()) << what;
    try {
        Cups().DriverOptions(queue);
        ADD_FAILURE() << what << ": the options were read";
    } catch (const EPrintServerAnswer& e) {
        EXPECT_EQ(e.what(), Unreadable(why)) << what;
    }
}

bool Offers(const QueueDetails& details, const std::string& keyword) {
    return details.driverOptions && std::any_of(details.driverOptions->begin(), details.driverOptions->end(),
                                                [&](const DriverOption& o) { return o.keyword == keyword; });
}
}  // namespace

// CUPS maps the sides to a driver's JCLDuplex as to Duplex: such a driver
// prints two-sided, under the sides alone (its option is not offered among
// the driver's), and is named with its choice for each side. What a job
// naming no sides prints on is what CUPS marks: the driver's long-edge
// default, the user's JCLDuplex=DuplexTumble or sides=one-sided before it.
TEST(DriverReadByCups, ADuplexOptionUnderAnotherName) {
    TestCupsDaemon daemon;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString jcl = Written(dir, "jcl.ppd", EditedDescription([](const QByteArray& line) {
                                    QByteArray renamed = line;
                                    return renamed.replace("*Duplex", "*JCLDuplex")
                                        .replace("*DefaultDuplex: None", "*DefaultJCLDuplex: DuplexNoTumble");
                                }));
    const std::string unable = ServerWithQueues(daemon, {FileQueue(daemon, "zm_jcl", jcl)});
    if (!unable.empty()) GTEST_SKIP() << unable;
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_jcl/tumble JCLDuplex=DuplexTumble\nDest zm_jcl/one sides=one-sided\n"));
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8()), user("HOME", home.path().toUtf8());
    const struct {
        const char* destination;
        Sides sides;
    } cases[] = {{"zm_jcl", Sides::TwoSidedLongEdge},
                 {"zm_jcl/tumble", Sides::TwoSidedShortEdge},
                 {"zm_jcl/one", Sides::OneSided}};
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details = Cups().Details(c.destination);
        ASSERT_TRUE(details) << c.destination;
        EXPECT_EQ(details->driverUnreadable, "") << c.destination;
        EXPECT_EQ(SidesOfferedShown(*details), "しない 長辺とじ 短辺とじ") << c.destination;
        EXPECT_EQ(details->sides, c.sides) << c.destination;
        EXPECT_EQ(SidesOptionsShown(details->sidesOptions), "JCLDuplex:None,DuplexNoTumble,DuplexTumble ")
            << c.destination;
        EXPECT_TRUE(Offers(*details, "ColorModel")) << c.destination;
        EXPECT_FALSE(Offers(*details, "JCLDuplex")) << c.destination;
        EXPECT_TRUE(details->hasA4) << c.destination;
    }
}

namespace {
// A one-page PDF in `dir`, as a job carries the sheets.
QString OnePagePdf(const QTemporaryDir& dir) {
    const QString file = dir.filePath("page.pdf");
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), "page");
    return painter.end() ? file : QString();
}

// Whether the server took the job to print it now (under whatever id it
// gave the job).
bool TakenToPrint(const std::optional<SubmitOutcome>& said) {
    return said && said->fate == SubmitOutcome::Fate::Printing && said->why.empty();
}

// What the filters made for one member of a class of a job the program
// sends on the class: the other member disabled meanwhile, so that this one
// takes it (empty where the job was refused or nothing came).
QByteArray PrintedOnMember(const TestCupsDaemon& daemon, const char* destination, const char* member,
                           const char* other, const QString& pdf, const PrintJobOptions& job) {
    if (Client(daemon.Server(), "cupsdisable", {other}) != 0 ||
        !ServerShows(daemon.Server(), "lpstat", {"-p", other},
                     [](int code, const QString& said) { return code == 0 && said.contains("disabled"); }))
        return {};
    std::optional<SubmitOutcome> said;  // none: not sent
    const QString printed =
        PrintedData(member, [&] { said = CupsPrintServer().Submit(destination, pdf.toStdString(), "印刷", job); });
    QFile data(printed);
    const bool enabled = Client(daemon.Server(), "cupsenable", {other}) == 0;
    if (!TakenToPrint(said) || !enabled || printed.isEmpty() || !data.open(QIODevice::ReadOnly)) return {};
    return data.readAll();
}
}  // namespace

// The driver names its own choice for each side, where it has one: a
// one-sided choice CUPS does not map is found by its name (Off, Simplex;
// under JCLDuplex too), not where it has a name of its own; a binding the
// driver lacks has none, also where a binding is its only choice. A job
// asking for one side names the driver's Off,
// so that the user's default under the driver's own name (long-edge
// binding) does not print it on both sides.
TEST(DriverReadByCups, TheDriversOwnChoiceForEachSide) {
    TestCupsDaemon daemon;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const struct Driver {
        const char* queue;
        std::vector<std::pair<QByteArray, QByteArray>> replaced;  // in every line, in order
        std::vector<QByteArray> leftOut;                          // the lines that hold any of these
    } drivers[] = {
        {"zm_off", {{"Duplex None/", "Duplex Off/"}, {"DefaultDuplex: None", "DefaultDuplex: Off"}}, {}},
        {"zm_simplex",
         {{"Duplex None/", "Duplex Simplex/"},
          {"DefaultDuplex: None", "DefaultDuplex: Simplex"},
          {"*Duplex DuplexTumble/", "*Duplex Booklet/Booklet: \"\"\n*Duplex DuplexTumble/"}},
         {}},
        {"zm_single", {{"Duplex None/", "Duplex Single/"}, {"DefaultDuplex: None", "DefaultDuplex: Single"}}, {}},
        {"zm_short", {}, {"*Duplex DuplexNoTumble/"}},
        {"zm_long", {}, {"*Duplex DuplexTumble/"}},
        {"zm_tumble", {}, {"*Duplex None/", "*Duplex DuplexNoTumble/"}},
        {"zm_jcloff",
         {{"*Duplex", "*JCLDuplex"},
          {"JCLDuplex None/", "JCLDuplex Off/"},
          {"*DefaultDuplex: None", "*DefaultJCLDuplex: Off"}},
         {}},
    };
    std::vector<QStringList> queues;
    for (const Driver& d : drivers) {
        const QByteArray description = EditedDescription([&](const QByteArray& line) {
            if (std::any_of(d.leftOut.begin(), d.leftOut.end(), [&](const QByteArray& l) { return line.contains(l); }))
                return QByteArray();
            QByteArray edited = line;
            for (const auto& [from, to] : d.replaced) edited.replace(from, to);
            return edited;
        });
        queues.push_back(FileQueue(daemon, d.queue, Written(dir, (std::string(d.queue) + ".ppd").c_str(), description)));
    }
    const std::string unable = ServerWithQueues(daemon, queues);
    if (!unable.empty()) GTEST_SKIP() << unable;
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_off/bound Duplex=DuplexNoTumble\nDest zm_short/bound Duplex=DuplexTumble\n"));
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8()), user("HOME", home.path().toUtf8()),
        spool(kSpoolVariable, daemon.Spool().toUtf8());
    const struct {
        const char* destination;
        const char* sidesOptions;
        Sides sides;  // what a job naming none prints on
        const char* offered;  // only the sides the driver has a choice for
    } cases[] = {
        {"zm_off", "Duplex:Off,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ"},
        {"zm_off/bound", "Duplex:Off,DuplexNoTumble,DuplexTumble ", Sides::TwoSidedLongEdge, "しない 長辺とじ 短辺とじ"},
        {"zm_simplex", "Duplex:Simplex,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ"},
        {"zm_single", "Duplex:,DuplexNoTumble,DuplexTumble ", Sides::QueueDefault, "長辺とじ 短辺とじ"},
        {"zm_short", "Duplex:None,,DuplexTumble ", Sides::OneSided, "しない 短辺とじ"},
        {"zm_short/bound", "Duplex:None,,DuplexTumble ", Sides::TwoSidedShortEdge, "しない 短辺とじ"},
        {"zm_long", "Duplex:None,DuplexNoTumble, ", Sides::OneSided, "しない 長辺とじ"},
        {"zm_tumble", "Duplex:,,DuplexTumble ", Sides::QueueDefault, "短辺とじ"},
        {"zm_jcloff", "JCLDuplex:Off,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ"},
    };
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details = Cups().Details(c.destination);
        ASSERT_TRUE(details) << c.destination;
        EXPECT_EQ(details->driverUnreadable, "") << c.destination;
        EXPECT_EQ(SidesOfferedShown(*details), c.offered) << c.destination;
        EXPECT_EQ(SidesOptionsShown(details->sidesOptions), c.sidesOptions) << c.destination;
        EXPECT_EQ(details->sides, c.sides) << c.destination;
    }
    const std::optional<QueueDetails> offUnderLongEdge = Cups().Details("zm_off/bound");
    ASSERT_TRUE(offUnderLongEdge);
    const QString pdf = OnePagePdf(dir);
    ASSERT_FALSE(pdf.isEmpty());
    PrintJobOptions oneSided;
    oneSided.sides = Sides::OneSided;
    oneSided.sidesOptions = offUnderLongEdge->sidesOptions;
    std::optional<SubmitOutcome> said;  // none: not sent
    const QString printed = PrintedData("zm_off", [&] {
        said = CupsPrintServer().Submit("zm_off/bound", pdf.toStdString(), "片面", oneSided);
    });
    EXPECT_TRUE(TakenToPrint(said));
    ASSERT_FALSE(printed.isEmpty());
    QFile data(printed);
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QByteArray printerData = data.readAll();
    EXPECT_TRUE(printerData.contains("@PJL SET DUPLEX=OFF"));
    EXPECT_FALSE(printerData.contains("@PJL SET DUPLEX=ON"));
}

// A class offers what every member prints: of a two-sided and a one-sided
// member, one side; of members with and without A4, no A4 (a copy of the
// PDF driver without its A4 sizes has none, which is said); a queue without
// a driver prints as the job says and offers no options.
TEST(DriverReadByCups, AClassAndADriverWithoutA4) {
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oneSided = DescriptionCopy(dir, "one-sided.ppd", "Duplex", "");
    static const QRegularExpression a4Size(R"(^\*\w+ A4[./:])");
    const QString withoutA4 = Written(dir, "no-a4.ppd", EditedDescription([](const QByteArray& line) {
                                          return a4Size.match(QString::fromLatin1(line)).hasMatch() ? QByteArray() : line;
                                      }));
    const std::string unable = ServerWithQueues(
        daemon, {FileQueue(daemon, "zm_two", kDuplexPpd), FileQueue(daemon, "zm_one", oneSided),
                 FileQueue(daemon, "zm_noa4", withoutA4), {"-p", "zm_raw", "-E", "-v", "file:///dev/null"},
                 {"-p", "zm_two", "-c", "zm_mixed"}, {"-p", "zm_one", "-c", "zm_mixed"},
                 {"-p", "zm_two", "-c", "zm_paper"}, {"-p", "zm_noa4", "-c", "zm_paper"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    const char* every = "しない 長辺とじ 短辺とじ";
    const struct {
        const char* queue;
        const char* sidesOffered;
        bool hasA4;
        const char* sidesOptions;
        bool options;  // some offered
    } cases[] = {
        {"zm_two", every, true, "Duplex:None,DuplexNoTumble,DuplexTumble ", true},
        {"zm_one", "しない", true, "", true},
        {"zm_mixed", "しない", true, "Duplex:None,DuplexNoTumble,DuplexTumble ", true},
        {"zm_noa4", every, false, "Duplex:None,DuplexNoTumble,DuplexTumble ", true},
        {"zm_paper", every, false, "Duplex:None,DuplexNoTumble,DuplexTumble ", true},
        {"zm_raw", every, true, "", false},
    };
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details = Cups().Details(c.queue);
        ASSERT_TRUE(details) << c.queue;
        EXPECT_EQ(details->driverUnreadable, "") << c.queue;
        EXPECT_EQ(SidesOfferedShown(*details), c.sidesOffered) << c.queue;
        EXPECT_EQ(details->hasA4, c.hasA4) << c.queue;
        EXPECT_EQ(SidesOptionsShown(details->sidesOptions), c.sidesOptions) << c.queue;
        ASSERT_TRUE(details->driverOptions) << c.queue;
        EXPECT_EQ(!details->driverOptions->empty(), c.options) << c.queue;
        const std::optional<std::vector<DriverOption>> options = Cups().DriverOptions(c.queue);
        ASSERT_TRUE(options) << c.queue;
        EXPECT_EQ(options->size(), details->driverOptions->size()) << c.queue;
    }
}

// A class is read by its members' drivers, never as the one description
// the server hands out under its name (its first member's): where the
// request for its members fails (the connection dropped, an HTTP error, the
// server refusing it) or its answer names none, or names them otherwise than
// as printers' names, the driver is said not read, with why, and nothing of
// it is assumed; a queue, which its type tells from a class, asks for no
// members and is read whole.
TEST(DriverReadByCups, AClassWhoseMembersAreNotHandedOutIsSaid) {
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oneSided = DescriptionCopy(dir, "one-sided.ppd", "Duplex", "");
    const std::string unable =
        ServerWithQueues(daemon, {FileQueue(daemon, "zm_two", kDuplexPpd), FileQueue(daemon, "zm_one", oneSided),
                                  {"-p", "zm_two", "-c", "zm_mixed"}, {"-p", "zm_one", "-c", "zm_mixed"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    using Answer = DescriptionCuttingSocket::MembersAnswer;
    const struct {
        const char* what;
        Answer members;
    } cases[] = {{"dropped", Answer::Dropped},
                 {"an HTTP error", Answer::HttpError},
                 {"refused", Answer::IppError},
                 {"an answer naming none", Answer::NoneNamed},
                 {"named as an integer", Answer::WrongType},
                 {"an empty name", Answer::EmptyName},
                 {"a name with bytes no name holds", Answer::OddBytes}};
    for (const auto& c : cases) {
        DescriptionCuttingSocket socket(daemon.Socket(), c.members);
        ScopedVariable server("CUPS_SERVER", QFile::encodeName(socket.Path()));
        ExpectSaidNotRead("zm_mixed", kClassMembersNotHandedOut, c.what);
        const std::optional<QueueDetails> queue = Cups().Details("zm_two");
        ASSERT_TRUE(queue) << c.what;
        EXPECT_EQ(queue->driverUnreadable, "") << c.what;
        EXPECT_EQ(SidesOptionsShown(queue->sidesOptions), "Duplex:None,DuplexNoTumble,DuplexTumble ") << c.what;
    }
}

// What the server says a queue is comes from the server alone: a user's
// lpoptions that types a class as a queue, a queue as a class, or gives a
// queue another make and model changes nothing of it. A queue has the time
// its configuration last changed, as ipptool reads it; a class has none of
// its own, and its members, each with its make and model and time, also
// through an instance of it (which `lpstat -c` does not list), and they are
// known also where the description comes late.
TEST(DriverReadByCups, WhatTheQueueIsComesFromTheServerAlone) {
    // Long enough for a busy machine to ask what the queue is.
    constexpr int kHeldBackLimitMs = 15000;
    TestCupsDaemon daemon;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString oneSided = DescriptionCopy(dir, "one-sided.ppd", "Duplex", "");
    const std::string unable =
        ServerWithQueues(daemon, {FileQueue(daemon, "zm_two", kDuplexPpd), FileQueue(daemon, "zm_one", oneSided),
                                  {"-p", "zm_two", "-c", "zm_mixed"}, {"-p", "zm_one", "-c", "zm_mixed"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_mixed printer-type=4 printer-make-and-model=Kyocera\n"
                                        "Dest zm_mixed/inst printer-type=4\n"
                                        "Dest zm_two printer-type=5 printer-make-and-model=Gestetner\n"));
    ScopedVariable user("HOME", home.path().toUtf8());
    const std::string model = "Generic PDF Printer";
    const std::optional<long long> two = ConfigChangeTime(daemon.Server(), "zm_two"),
                                   one = ConfigChangeTime(daemon.Server(), "zm_one");
    ASSERT_TRUE(two && one && ConfigChangeTime(daemon.Server(), "zm_mixed"));
    const ServerDescribes aQueue{model, std::vector<QueueMember>{}, two};
    const ServerDescribes theClass{"Local Printer Class",
                                   std::vector<QueueMember>{{"zm_two", model, *two}, {"zm_one", model, *one}}};
    const struct {
        const char* destination;
        ServerDescribes described;
        std::size_t drivers;
    } cases[] = {{"zm_two", aQueue, 1}, {"zm_mixed", theClass, 2}, {"zm_mixed/inst", theClass, 2}};
    for (const bool late : {false, true}) {
        std::optional<DescriptionCuttingSocket> socket;
        if (late) socket.emplace(daemon.Socket(), DescriptionCuttingSocket::Reply::HeldBack);
        ScopedVariable server("CUPS_SERVER", late ? QFile::encodeName(socket->Path()) : daemon.Server().toUtf8());
        for (const auto& c : cases) {
            // Held back, the description keeps the reader to its limit.
            const std::optional<QueueDetails> details =
                Cups(Reader::Sanitized, late ? kHeldBackLimitMs : kAsLongAsItTakesMs).Details(c.destination);
            ASSERT_TRUE(details) << c.destination << (late ? ", late" : "");
            EXPECT_EQ(details->describedAs, std::optional(c.described)) << c.destination << (late ? ", late" : "");
            EXPECT_EQ(details->DriverRead(), !late) << c.destination;
            if (!late) EXPECT_EQ(details->drivers.size(), c.drivers) << c.destination;
        }
    }
}

// A reading of a queue belongs to it while the server changed nothing of
// it: a queue, and a class through its member, stopped and started again,
// refusing jobs and taking them again, the server restarted (which sets
// the class's own time anew); never once its driver is replaced by the
// same one, or a default of it changed, though the server's other words
// stay the same.
TEST(DriverReadByCups, AReadingIsTheQueuesWhileTheServerChangedNothingOfIt) {
    TestCupsDaemon daemon;
    const std::string unable =
        ServerWithQueues(daemon, {FileQueue(daemon, "zm_two", kDuplexPpd), FileQueue(daemon, "zm_one", kDuplexPpd),
                                  {"-p", "zm_two", "-c", "zm_pair"}, {"-p", "zm_one", "-c", "zm_pair"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    for (const char* tool : {"cupsenable", "cupsdisable", "cupsaccept", "cupsreject", "ipptool"})
        if (Tool(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    const auto run = [&](const char* tool, const QStringList& args) {
        QString out;
        return Client(daemon.Server(), tool, args, &out) == 0;
    };
    const auto stateShows = [&](const char* queue, const char* word) {
        return ServerShows(daemon.Server(), "lpstat", {"-p", queue},
                           [&](int, const QString& said) { return said.contains(word); });
    };
    const auto acceptingShows = [&](const char* queue, bool accepting) {
        return ServerShows(daemon.Server(), "lpstat", {"-a", queue}, [&](int, const QString& said) {
            return said.contains("not accepting") != accepting && said.contains(queue);
        });
    };
    const struct Row {
        const char* what;
        std::function<bool()> change;  // given to the server, and shown by it
        bool same;
    } rows[] = {
        {"nothing changed", [] { return true; }, true},
        {"stopped and started again",
         [&] {
             return run("cupsdisable", {"zm_two"}) && stateShows("zm_two", "disabled") &&
                    run("cupsenable", {"zm_two"}) && stateShows("zm_two", "idle");
         },
         true},
        {"refusing jobs and taking them again",
         [&] {
             return run("cupsreject", {"zm_two"}) && acceptingShows("zm_two", false) &&
                    run("cupsaccept", {"zm_two"}) && acceptingShows("zm_two", true);
         },
         true},
        {"the server restarted",
         [&] {
             QString why;
             return daemon.Restart(why);
         },
         true},
        {"its driver replaced by the same one",
         [&] { return ConfigurationChanged(daemon.Server(), "zm_two", {"-P", kDuplexPpd}); }, false},
        {"a default changed",
         [&] {
             return ConfigurationChanged(daemon.Server(), "zm_two", {"-o", "Duplex=DuplexNoTumble"}) &&
                    DriverShows(daemon.Server(), "zm_two", "Duplex", true, "DuplexNoTumble");
         },
         false},
    };
    for (const Row& row : rows) {
        std::map<std::string, QueueDetails> before;
        for (const char* queue : {"zm_two", "zm_pair"}) {
            const std::optional<QueueDetails> read = Cups().Details(queue);
            ASSERT_TRUE(read && read->DriverRead()) << row.what << ": " << queue;
            before[queue] = *read;
        }
        // Made in a later second than the queue's last change, a change that
        // moved the queue's time shows, also where the row says it does not.
        ASSERT_TRUE(ClockPastLastChange(daemon.Server(), "zm_two")) << row.what;
        ASSERT_TRUE(row.change()) << row.what;
        for (const char* queue : {"zm_two", "zm_pair"}) {
            const std::optional<QueueDetails> now = Cups().Details(queue);
            ASSERT_TRUE(now) << row.what << ": " << queue;
            EXPECT_EQ(now->SameQueueAs(before[queue]), row.same) << row.what << ": " << queue;
        }
    }
}

// Every queue the server lists has its driver read, whatever characters
// its name holds: a plus, an at, a percent (also where it reads as a code),
// every other punctuation a name may hold, Japanese; a "<", in whose path
// the server takes no request, and a queue without a driver so named.
TEST(DriverReadByCups, QueuesOfEveryName) {
    TestCupsDaemon daemon;
    const std::vector<std::string> names = {"n+1",    "a@b",         "p%q",         "%41",          "a%2Fb",   "事務所",
                                            "2階の印刷機", "a!$&()*,;=b", "c:>[]^`{|}~d", "e.f_g-h", "q<z",    "<"};
    std::vector<QStringList> queues;
    for (const std::string& name : names)
        queues.push_back({"-p", QString::fromStdString(name), "-E", "-v", "file:///dev/null", "-P", kDuplexPpd});
    queues.push_back({"-p", "r<aw", "-E", "-v", "file:///dev/null"});
    const std::string unable = ServerWithQueues(daemon, queues);
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    const std::optional<ServerQueues> listed = Cups().Queues();
    ASSERT_TRUE(listed);
    for (const std::string& name : names)
        EXPECT_NE(std::find(listed->names.begin(), listed->names.end(), name), listed->names.end()) << name;
    for (const std::string& queue : listed->names) {
        const std::optional<QueueDetails> details = Cups().Details(queue);
        ASSERT_TRUE(details) << queue;
        EXPECT_EQ(details->driverUnreadable, "") << queue;
        EXPECT_EQ(SidesOfferedShown(*details), "しない 長辺とじ 短辺とじ") << queue;
        ASSERT_TRUE(details->driverOptions) << queue;
        const bool raw = queue == "r<aw";
        EXPECT_EQ(SidesOptionsShown(details->sidesOptions), raw ? "" : "Duplex:None,DuplexNoTumble,DuplexTumble ")
            << queue;
        EXPECT_EQ(Offers(*details, "ColorModel"), !raw) << queue;
        const std::optional<std::vector<DriverOption>> options = Cups().DriverOptions(queue);
        ASSERT_TRUE(options) << queue;
        EXPECT_EQ(options->size(), details->driverOptions->size()) << queue;
    }
}

namespace {
// The sample PostScript driver of CUPS with its duplex unit (Option1) not
// installed: read, it prints one side.
QStringList GenericQueue() {
    return {"-p", "zm_generic", "-E", "-v", "file:///dev/null", "-m", "drv:///sample.drv/generic.ppd"};
}

QByteArray Reply(const QByteArray& head, const QByteArray& body) {
    return head + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The body in chunks of `chunk` bytes, the first `first` bytes long.
QByteArray Chunked(const QByteArray& body, qsizetype first, qsizetype chunk) {
    QByteArray chunked;
    for (qsizetype at = 0, size = first; at < body.size(); at += size, size = chunk)
        chunked += QByteArray::number(std::min(size, body.size() - at), 16) + "\r\n" + body.mid(at, size) + "\r\n";
    return chunked + "0\r\n\r\n";
}

// The largest description the reader reads.
constexpr qsizetype kLargestDescription = 8 * 1024 * 1024;

// A description of exactly `size` bytes: `head`, comment lines, `last`.
QByteArray DescriptionOfSize(qsizetype size, const QByteArray& head, const QByteArray& last) {
    const QByteArray line = "*% " + QByteArray(76, '-') + "\n";
    QByteArray text = head;
    text.reserve(size);
    while (size - text.size() - last.size() >= 2 * line.size()) text += line;
    return text + "*%" + QByteArray(size - text.size() - last.size() - 3, '-') + "\n" + last;
}

// The details of the queue with its description handed out as `given`, on
// a socket in front of the server's own, as `cups` reads them.
std::optional<QueueDetails> DetailsGiven(const TestCupsDaemon& daemon, const char* queue, const QByteArray& given,
                                         DescriptionCuttingSocket::Given then = DescriptionCuttingSocket::Given::ThenClosed,
                                         CupsPrintServer cups = Cups()) {
    DescriptionCuttingSocket socket(daemon.Socket(), given, then);
    ScopedVariable server("CUPS_SERVER", QFile::encodeName(socket.Path()));
    return cups.Details(queue);
}
}  // namespace

// A description the server refuses, and a reply that is no whole
// description (also one larger than a description can be, however little
// and in whatever chunks), is said, with why: such a driver may print on both sides (the
// duplex unit it needs not known), and its options are not known, so that
// nothing chosen for it is dropped.
TEST(DriverReadByCups, ADescriptionRefusedOrInPartIsSaid) {
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {GenericQueue()});
    if (!unable.empty()) GTEST_SKIP() << unable;
    {
        ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
        const std::optional<QueueDetails> read = Cups().Details("zm_generic");
        ASSERT_TRUE(read);
        ASSERT_EQ(read->driverUnreadable, "");
        ASSERT_EQ(SidesOfferedShown(*read), "しない");
    }
    QProcess gzip;
    gzip.start("gzip", {"-c", kDuplexPpd});
    ASSERT_TRUE(gzip.waitForFinished(kAsLongAsItTakesMs));
    const QByteArray gzipped = gzip.readAllStandardOutput();
    QFile ppd(kDuplexPpd);
    ASSERT_TRUE(ppd.open(QIODevice::ReadOnly));
    const QByteArray description = ppd.readAll();
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Type: application/vnd.cups-ppd\r\n";
    QByteArray endless = "HTTP/1.1 200 OK\r\n\r\n" + description;
    while (endless.size() < 9 * 1024 * 1024) endless += "*% and more of the same, a line after a line\n";
    const auto past = [&](qsizetype bytes) { return DescriptionOfSize(kLargestDescription + bytes, description, ""); };
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* what;
        QByteArray reply;
        const char* why;
    } cases[] = {
        {"401", "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\nContent-Length: 0\r\n\r\n",
         kDescriptionNotHandedOut},
        {"403", "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n", kDescriptionNotHandedOut},
        {"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", kDescriptionNotHandedOut},
        {"426", "HTTP/1.1 426 Upgrade Required\r\nUpgrade: TLS/1.2,HTTP/1.1\r\nConnection: Upgrade\r\nContent-Length: 0\r\n\r\n",
         kDescriptionNotHandedOut},
        {"500", "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n", kDescriptionNotHandedOut},
        {"a redirect to itself", "HTTP/1.1 301 Moved Permanently\r\nLocation: /printers/zm_generic.ppd\r\nContent-Length: 0\r\n\r\n",
         kDescriptionNotHandedOut},
        {"closed without a reply", "", kDescriptionNotHandedOut},
        {"a gzip body not asked for", Reply(ok + "Content-Encoding: gzip\r\n", gzipped), kDescriptionMalformed},
        {"bytes that are no description", Reply(ok, "<html><body>printer</body></html>\n"), kDescriptionMalformed},
        {"a length shorter than the body", ok + "Content-Length: 40\r\n\r\n" + description, kDescriptionCutShort},
        {"a length given twice",
         ok + "Content-Length: " + QByteArray::number(description.size()) + "\r\nContent-Length: 40\r\n\r\n" + description,
         kDescriptionCutShort},
        {"a length longer than the body", ok + "Content-Length: 900000\r\n\r\n" + description, kDescriptionCutShort},
        {"a chunked body that ends early",
         ok + "Transfer-Encoding: chunked\r\n\r\n400\r\n" + description.left(1024) + "\r\n400\r\n" + description.mid(1024, 200),
         kDescriptionCutShort},
        {"no length, closed", ok + "\r\n" + description, kDescriptionCutShort},
        {"larger than a description can be", endless, kDescriptionTooLarge},
        {"a byte larger, its length given", Reply(ok, past(1)), kDescriptionTooLarge},
        {"a hundred bytes larger, its length given", Reply(ok, past(100)), kDescriptionTooLarge},
        {"a hundred bytes larger, its last chunk across the largest size",
         chunked + Chunked(past(100), kLargestDescription - 50, 150), kDescriptionTooLarge},
        {"8,000 bytes larger, in chunks of 1,000", chunked + Chunked(past(8000), 1000, 1000), kDescriptionTooLarge},
    };
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details = DetailsGiven(daemon, "zm_generic", c.reply);
        ASSERT_TRUE(details) << c.what;
        EXPECT_EQ(details->driverUnreadable, Unreadable(c.why)) << c.what;
        EXPECT_EQ(SidesOfferedShown(*details), "しない 長辺とじ 短辺とじ") << c.what;
        EXPECT_FALSE(details->driverOptions) << c.what;
    }
}

// A reader that ends by a signal, as by a crash, before its report is said
// as such; one that has not ended at the limit, as a server that did not
// answer in time.
TEST(DriverReadByCups, AReaderEndedBeforeItsReportIsSaid) {
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {GenericQueue()});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const struct {
        const char* what;
        int signal;
    } cases[] = {{"a segmentation fault", SIGSEGV}, {"an abort", SIGABRT}, {"killed", SIGKILL}};
    for (const auto& c : cases) {
        DescriptionCuttingSocket socket(daemon.Socket(), c.signal);
        ScopedVariable server("CUPS_SERVER", QFile::encodeName(socket.Path()));
        ExpectSaidNotRead("zm_generic", kReaderEndedEarly, c.what);
    }
    DescriptionCuttingSocket holding(daemon.Socket(), DescriptionCuttingSocket::Reply::HeldBack);
    ScopedVariable server("CUPS_SERVER", QFile::encodeName(holding.Path()));
    const std::optional<QueueDetails> details = Cups(Reader::Sanitized, 0).Details("zm_generic");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->driverUnreadable, Unreadable(kServerNotInTime));
}

// A driver reader that is not installed reads no driver: the queue's state
// stands, and its driver is said not read for that, by the set-up, which
// says nothing of the server (it answered), and by a run, which prints with
// the queue's own choices.
TEST(DriverReadByCups, AReaderNotInstalledIsSaidAsTheCause) {
    if (Tool("lp").isEmpty()) GTEST_SKIP() << "lp is not installed";
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {GenericQueue()});
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string reader = dir.filePath("zumorin-driver-reader").toStdString();  // never made
    const std::string notRead = Unreadable("印刷コマンド zumorin-driver-reader が見つかりません");
    const std::optional<QueueDetails> details = CupsPrintServer(reader).Details("zm_generic");
    ASSERT_TRUE(details);
    EXPECT_EQ(details->state, QueueDetails::State::Idle);
    EXPECT_EQ(details->driverUnreadable, notRead);
    EXPECT_EQ(SidesOfferedShown(*details), "しない 長辺とじ 短辺とじ");
    EXPECT_FALSE(details->driverOptions);

    CountingCups cups;
    cups.cups = CupsPrintServer(reader);
    const Printer kept = CurrentPrinter();
    Printer& printer = CurrentPrinter();
    printer = Printer{};
    printer.toPdf = false;
    printer.queue = "zm_generic";
    std::string state, driver, said;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        state = dialog.stateLabel->text().toStdString();
        driver = dialog.driverLine->text().toStdString();
        said = dialog.serverLine->text().toStdString();
        dialog.accept();
    }));
    EXPECT_EQ(state, "待機中");
    EXPECT_EQ(driver, notRead);
    EXPECT_EQ(said, "");
    PrinterTarget target(printer);
    EXPECT_EQ(RunOfOneJob(target), DriverNotReadNote("zm_generic", notRead));
    EXPECT_EQ(cups.names, std::vector<std::string>{"基礎伏図（試験邸）"});
    printer = kept;
}

// A description the reader could not store whole is never taken as read:
// its temporary folder (TMPDIR) is a file or is not there, or takes the
// first kilobytes and no more, as a full one does. Why is said, every side
// is offered and the options are not known, as for any driver not read (so
// that no choice is dropped); the options asked for under プロパティ say
// it too. A temporary folder of the reader's own that takes it reads it.
TEST(DriverReadByCups, ADescriptionNotStoredWholeIsSaid) {
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {GenericQueue()});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid() && QDir(dir.path()).mkdir("roomy"));
    const QString aFile = Written(dir, "a-file", "not a folder\n");
    ASSERT_FALSE(aFile.isEmpty());
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    const struct {
        const char* what;
        QByteArray shell;  // run before the reader
        bool read;
    } cases[] = {
        {"a temporary folder that is a file", "export TMPDIR='" + aFile.toUtf8() + "'", false},
        {"a temporary folder that is not there", "export TMPDIR='" + dir.filePath("gone").toUtf8() + "'", false},
        // The shell counts the limit in blocks of half a kilobyte or one;
        // a write past it fails, as on a full disk.
        {"a temporary folder full after two kilobytes", "trap '' XFSZ\nulimit -f 4", false},
        {"a temporary folder of its own", "export TMPDIR='" + dir.filePath("roomy").toUtf8() + "'", true},
    };
    for (const auto& c : cases) {
        QTemporaryDir readerDir;
        const QString reader = DriverReaderAfter(readerDir, c.shell, ReaderProgram(Reader::Sanitized));
        ASSERT_FALSE(reader.isEmpty()) << c.what;
        CupsPrintServer cups(reader.toStdString(), kAsLongAsItTakesMs);
        const std::optional<QueueDetails> details = cups.Details("zm_generic");
        ASSERT_TRUE(details) << c.what;
        EXPECT_EQ(details->driverUnreadable, c.read ? "" : Unreadable(kDescriptionNotStored)) << c.what;
        EXPECT_EQ(SidesOfferedShown(*details), c.read ? "しない" : "しない 長辺とじ 短辺とじ") << c.what;
        EXPECT_EQ(bool(details->driverOptions), c.read) << c.what;
        try {
            EXPECT_TRUE(cups.DriverOptions("zm_generic")) << c.what;
            EXPECT_TRUE(c.read) << c.what << ": the options were read";
        } catch (const EPrintServerAnswer& e) {
            EXPECT_EQ(e.what(), Unreadable(kDescriptionNotStored)) << c.what;
        }
    }
    EXPECT_TRUE(QDir(dir.filePath("roomy")).isEmpty());
}

// A reader that cannot have the files it needs (a low limit of open files:
// its connections, its temporary file, its pipe) says that it failed
// itself, never that the server handed nothing out or that the temporary
// folder is full; with room enough it reads the driver.
TEST(DriverReadByCups, AReaderShortOfFilesSaysItsOwnFailure) {
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {GenericQueue()});
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    for (const int files : {3, 4, 5, 6, 7, 64}) {
        QTemporaryDir readerDir;
        const QString reader =
            DriverReaderAfter(readerDir, "ulimit -n " + QByteArray::number(files), ReaderProgram(Reader::Own));
        ASSERT_FALSE(reader.isEmpty());
        const std::optional<QueueDetails> details =
            CupsPrintServer(reader.toStdString(), kAsLongAsItTakesMs).Details("zm_generic");
        ASSERT_TRUE(details) << files;
        EXPECT_EQ(details->driverUnreadable, files < 64 ? Unreadable(kReaderEndedEarly) : "") << files;
        EXPECT_EQ(bool(details->driverOptions), files == 64) << files;
    }
}

namespace {
// A description of a duplex unit not installed, in pieces so that each case
// writes it otherwise.
const QByteArray kUnitHead =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n*PCFileName: \"UNIT.PPD\"\n*Manufacturer: \"Zumorin\"\n*Product: \"(Unit)\"\n"
    "*ModelName: \"Zumorin Unit\"\n*ShortNickName: \"Zumorin Unit\"\n*NickName: \"Zumorin Unit\"\n"
    "*PSVersion: \"(3010.000) 0\"\n*cupsLanguages: \"ja\"\n"
    "*OpenGroup: InstallableOptions/Installable Options\n*OpenUI *Option1/Duplexer: Boolean\n*DefaultOption1: False\n"
    "*Option1 False/Not Installed: \"\"\n*Option1 True/Installed: \"\"\n*CloseUI: *Option1\n"
    "*CloseGroup: InstallableOptions\n"
    "*OpenUI *Duplex/2-Sided Printing: PickOne\n*DefaultDuplex: None\n*Duplex None/Off: \"\"\n"
    "*Duplex DuplexNoTumble/Long-Edge: \"\"\n*Duplex DuplexTumble/Short-Edge: \"\"\n*CloseUI: *Duplex\n"
    "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: A4\n*PageSize A4/A4: \"\"\n*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: A4\n*PageRegion A4/A4: \"\"\n*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"18 36 577 806\"\n"
    "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n"
    "*ja.Translation MediaType/<E794A8><E7B499><E381AE><E7A8AE><E9A19E>: \"\"\n";

// `count` options of two choices each.
QByteArray ManyOptions(int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "*OpenUI *Opt" + n + ": PickOne\n*DefaultOpt" + n + ": A\n*Opt" + n + " A: \"\"\n*Opt" + n +
                " B: \"\"\n*CloseUI: *Opt" + n + "\n";
    }
    return text;
}

QByteArray MediaTypes(int count) {
    QByteArray text = "*OpenUI *MediaType/Media Type: PickOne\n*DefaultMediaType: Plain\n*MediaType Plain: \"\"\n";
    for (int i = 1; i < count; ++i) text += "*MediaType Paper" + QByteArray::number(i) + "/Paper " + QByteArray::number(i) + ": \"\"\n";
    return text + "*CloseUI: *MediaType\n";
}
}  // namespace

// Descriptions of every valid form are read as CUPS reads them: CR line
// ends; a quoted constraint over two lines; a choice without a text (its
// keyword is its text); the Japanese caption; a constraint on one binding
// alone (it withdraws that binding, the other stays); an option defined
// twice (its first definition, which CUPS marks); a reply
// kept open after its whole length; a description of two megabytes; one of
// the largest size the reader reads.
TEST(DriverReadByCups, ValidDescriptionsOfEveryForm) {
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {GenericQueue()});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const QByteArray unconstrained = kUnitHead + MediaTypes(2);
    const QByteArray bothWays = unconstrained + "*UIConstraints: *Duplex *Option1 False\n*UIConstraints: *Option1 False *Duplex\n";
    QByteArray crEnds = bothWays;
    crEnds.replace('\n', '\r');
    const QByteArray large = kUnitHead + MediaTypes(60000) + "*UIConstraints: *Duplex *Option1 False\n";
    ASSERT_GT(large.size(), 2 * 1000 * 1000);
    const QByteArray largest = DescriptionOfSize(kLargestDescription, kUnitHead, MediaTypes(2));
    using Then = DescriptionCuttingSocket::Given;
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const struct {
        const char* what;
        QByteArray description;
        Then then;
        const char* sidesOffered;
        std::size_t mediaChoices;
        Reader reader = Reader::Sanitized;
    } cases[] = {
        {"no constraint", unconstrained, Then::ThenClosed, "しない 長辺とじ 短辺とじ", 2},
        {"LF line ends", bothWays, Then::ThenClosed, "しない", 2},
        {"CR line ends", crEnds, Then::ThenClosed, "しない", 2},
        {"a quoted constraint over two lines",
         unconstrained + "*cupsUIConstraints duplexer: \"*Duplex\n  *Option1 False\"\n", Then::ThenClosed, "しない", 2},
        {"a constraint on one binding alone", unconstrained + "*UIConstraints: *Duplex DuplexTumble *Option1 False\n",
         Then::ThenClosed, "しない 長辺とじ", 2},
        {"kept open after its length", bothWays, Then::KeptOpen, "しない", 2},
        {"an option defined twice", unconstrained + "*OpenGroup: More/More\n" + MediaTypes(5) + "*CloseGroup: More\n",
         Then::ThenClosed, "しない 長辺とじ 短辺とじ", 2},
        {"two megabytes", large, Then::KeptOpen, "しない", 60000, Reader::Own},
        {"the largest size, its last option last", largest, Then::ThenClosed, "しない 長辺とじ 短辺とじ", 2},
    };
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details =
            DetailsGiven(daemon, "zm_generic", Reply(ok, c.description), c.then, Cups(c.reader));
        ASSERT_TRUE(details) << c.what;
        EXPECT_EQ(details->driverUnreadable, "") << c.what;
        EXPECT_EQ(SidesOfferedShown(*details), c.sidesOffered) << c.what;
        ASSERT_TRUE(details->driverOptions) << c.what;
        ASSERT_EQ(details->driverOptions->size(), 1u) << c.what;
        const DriverOption& media = details->driverOptions->front();
        EXPECT_EQ(media.caption, "用紙の種類") << c.what;
        ASSERT_EQ(media.choices.size(), c.mediaChoices) << c.what;
        EXPECT_EQ(media.choices[0].text, "Plain") << c.what;
        EXPECT_EQ(media.choices[1].text, "Paper 1") << c.what;
    }
}

// A reader still reading a description it got whole when its limit comes
// says that the driver takes too long to read, not that the server did not
// answer: a description of 60,000 options, which CUPS's parser takes
// seconds to minutes over as machines go (bench/driver_reader_sizes.sh),
// and which the reader is stopped reading (SIGSTOP) once it has it whole,
// so that no machine reads it within the limit. The limit leaves a busy
// machine all the time it needs to fetch it.
TEST(DriverReadByCups, ADriverTooSlowToReadIsSaidAsSuch) {
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {GenericQueue()});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const QByteArray description = kUnitHead + MediaTypes(2) + ManyOptions(60000);
    ASSERT_LT(description.size(), kLargestDescription);
    const std::optional<QueueDetails> details =
        DetailsGiven(daemon, "zm_generic", Reply("HTTP/1.1 200 OK\r\n", description),
                     DescriptionCuttingSocket::Given::KeptOpenThenStopped, Cups(Reader::Own, 20000));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->driverUnreadable, Unreadable(kDescriptionTooSlow));
    EXPECT_EQ(SidesOfferedShown(*details), "しない 長辺とじ 短辺とじ");
    EXPECT_FALSE(details->driverOptions);
}

// A reader short of memory while it parses a description, or at any point
// after (its address space limited, a step more each time, until it reads
// the driver whole) says that it failed itself, never that the description
// is of the wrong form, and at none of these limits ends without its report
// once it has begun it (each C++ allocation failing in turn is the next
// test's): libcups gives up on a description of 5,000 options that it
// cannot hold, and the reader's own work on one it holds can run short too,
// in the last steps below the limit it reads it within, which are taken
// finely. The reader is the program's own, never under the address
// sanitizer, which cannot start under such a limit.
TEST(DriverReadByCups, AReaderShortOfMemorySaysItsOwnFailure) {
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString many = Written(dir, "many.ppd", kUnitHead + MediaTypes(2) + ManyOptions(5000));
    const std::string unable = ServerWithQueues(daemon, {FileQueue(daemon, "zm_many", many)});
    if (!unable.empty()) GTEST_SKIP() << unable;
    const char* reader = ReaderProgram(Reader::Own);
    const auto within = [&](const QTemporaryDir& readerDir, int kilobytes) {
        return DriverReaderAfter(readerDir, "ulimit -v " + QByteArray::number(kilobytes), reader);
    };
    constexpr int kMostKilobytes = 256 * 1024;
    {
        QTemporaryDir readerDir;
        QProcess usage;
        usage.start(within(readerDir, kMostKilobytes), {});
        usage.waitForFinished(kAsLongAsItTakesMs);
        if (!usage.readAllStandardError().contains("usage:"))
            GTEST_SKIP() << reader << " does not start within 256 MB of address space (the address sanitizer's cannot)";
    }
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    int failedParsing = 0;
    // Whether the reader reads the driver whole within the limit.
    const auto readWithin = [&](int kilobytes) {
        QTemporaryDir readerDir;
        const QByteArray report = ReaderReport(within(readerDir, kilobytes), "zm_many");
        EXPECT_FALSE(report.contains("\nunreadable\tnot-a-description\n")) << kilobytes;
        if (report.startsWith("phase\t")) {
            EXPECT_TRUE(report.endsWith("\nend\n")) << kilobytes << "\n" << report.constData();
        }
        const bool whole = report.endsWith("\nend\n") && !report.contains("\nunreadable\t");
        if (!whole && report.contains("phase\tparsing\n")) {
            EXPECT_TRUE(report.endsWith("\nunreadable\treader-failed\nend\n")) << kilobytes << "\n" << report.constData();
            ++failedParsing;
        }
        return whole;
    };
    int wholeFrom = 16 * 1024;
    while (wholeFrom <= kMostKilobytes && !readWithin(wholeFrom)) wholeFrom += 256;
    ASSERT_LE(wholeFrom, kMostKilobytes);
    for (int kilobytes = wholeFrom - 1024; kilobytes < wholeFrom; kilobytes += 16) readWithin(kilobytes);
    EXPECT_GT(failedParsing, 0);
}

namespace {
// A run of the reader with one of its C++ allocations made to fail.
struct RunFailingAnAllocation {
    bool endedOfItself = false;  // not by a signal, nor stopped at the limit
    int status = -1;
    QByteArray report;
    bool failureMet = false;  // the allocation to fail came
};

// The runs of the program's own reader on `destination` with its first C++
// allocation made to fail, then its second, and so on (nth_allocation_fails.cc,
// preloaded), a few side by side, until a run meets no failure: the n-th
// run made the n-th fail, the last met none (none: no run met none).
std::vector<RunFailingAnAllocation> RunsFailingEachAllocation(const char* destination) {
    constexpr int kSideBySide = 4;
    std::map<std::size_t, RunFailingAnAllocation> ended;  // by the allocation made to fail
    std::size_t started = 0, unfailed = 0;                // unfailed 0: none seen yet
    int running = 0;
    QEventLoop loop;
    std::function<void()> startNext = [&] {
        const std::size_t failing = ++started;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", ZM_NTH_ALLOCATION_FAILS);
        environment.insert("ZM_FAILING_ALLOCATION", QString::number(failing));
        auto* process = new QProcess(&loop);
        process->setProcessEnvironment(environment);
        // A run that does not end in time is ended, which is its failure.
        auto* limit = new QTimer(process);
        limit->setSingleShot(true);
        QObject::connect(limit, &QTimer::timeout, process, &QProcess::kill);
        const auto endOf = [&, process, failing](bool endedOfItself, int status) {
            RunFailingAnAllocation& run = ended[failing];
            run.endedOfItself = endedOfItself;
            run.status = status;
            run.report = process->readAllStandardOutput();
            run.failureMet = process->readAllStandardError().contains("zm: allocation ");
            process->deleteLater();
            --running;
            if (!run.failureMet && (unfailed == 0 || failing < unfailed)) unfailed = failing;
            if (unfailed == 0) startNext();
            else if (running == 0) loop.quit();
        };
        QObject::connect(process, &QProcess::finished, &loop, [endOf](int status, QProcess::ExitStatus how) {
            endOf(how == QProcess::NormalExit, status);
        });
        QObject::connect(process, &QProcess::errorOccurred, &loop, [endOf](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) endOf(false, -1);
        });
        ++running;
        limit->start(kAsLongAsItTakesMs);
        process->start(ReaderProgram(Reader::Own), {destination});
    };
    for (int i = 0; i < kSideBySide; ++i) startNext();
    loop.exec();
    std::vector<RunFailingAnAllocation> runs;
    for (auto& [failing, run] : ended)
        if (unfailed != 0 && failing <= unfailed) runs.push_back(std::move(run));
    return runs;
}

// The report without the phases the reader said as it went.
QByteArray WithoutPhases(QByteArray report) {
    static const QRegularExpression phase("^phase\\t[^\\n]*\\n", QRegularExpression::MultilineOption);
    return QString::fromUtf8(report).remove(phase).toUtf8();
}
}  // namespace

// A reader whose memory runs out at any one of its C++ allocations says
// that it failed itself, and no single one is left to chance: each
// allocation of a run is made to fail in turn, from the first until a run
// meets no failure, and every run ends of itself (never by a signal, as a
// thread still joinable when an exception passes would end it) with status
// 0 and a whole report: the driver read as with nothing failing, or
// reader-failed and the end. On a queue of HP's OfficeJet 9100 (its
// installable fit to Letter judged a job's, its duplex unit installed), and
// on a class of two members of CUPS's small sample driver, the second
// named with a "<", whose description the reader asks for by the printer's
// URI, under a default of the user's for the class that is not the
// members' own. A run takes tens of milliseconds, most of it starting the
// program with libcups; so that a thousand take a minute or two, a few run
// side by side.
TEST(DriverReadByCups, AReaderFailingAtAnyOneAllocationEndsItsReport) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString officejet = "HP/hp_officejet_9100_series.ppd";
    const std::map<QString, QString> vendors = VendorDrivers(dir, {officejet});
    ASSERT_EQ(vendors.size(), 1u);
    QStringList angled = GenericQueue();
    angled[1] = "zm<generic";
    const std::string unable = ServerWithQueues(
        daemon, {FileQueue(daemon, "zm_officejet", vendors.at(officejet)) << "-o" << "HPOption_Duplexer=True",
                 GenericQueue(), angled, {"-p", "zm_generic", "-c", "zm_pair"}, {"-p", "zm<generic", "-c", "zm_pair"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_pair Duplex=DuplexNoTumble\n"));
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8()), user("HOME", home.path().toUtf8());
    const struct {
        const char* destination;
        std::vector<const char*> drivers;
    } cases[] = {{"zm_officejet", {"zm_officejet"}}, {"zm_pair", {"zm_generic", "zm<generic"}}};
    for (const auto& c : cases) {
        const std::vector<RunFailingAnAllocation> runs = RunsFailingEachAllocation(c.destination);
        ASSERT_FALSE(runs.empty()) << c.destination;
        // The run that met no failure reads the driver whole.
        const RunFailingAnAllocation& unfailed = runs.back();
        ASSERT_TRUE(unfailed.endedOfItself && unfailed.status == 0) << c.destination;
        const QByteArray read = WithoutPhases(unfailed.report);
        EXPECT_TRUE(read.startsWith("queue\t") && read.endsWith("\nend\n") && !read.contains("unreadable\t"))
            << c.destination << "\n" << read.constData();
        for (const char* driver : c.drivers)
            EXPECT_TRUE(read.contains(QByteArray("driver\t") + driver + "\nsides-option\t")) << c.destination << driver;
        std::string endedOtherwise;
        for (std::size_t n = 1; n < runs.size(); ++n) {
            const RunFailingAnAllocation& run = runs[n - 1];
            const QByteArray report = WithoutPhases(run.report);
            // What the server says the queue is, said at once, is said whole
            // or not at all.
            const QByteArray said = read.left(read.indexOf("driver\t"));
            const bool whole = run.endedOfItself && run.status == 0 &&
                               (report.startsWith("driver\t") || report.startsWith(said + "driver\t")) &&
                               (report == read || report.endsWith("\nunreadable\treader-failed\nend\n"));
            if (!whole)
                endedOtherwise += "\n  allocation " + std::to_string(n) +
                                  (run.endedOfItself ? ", status " + std::to_string(run.status) : ", by a signal") +
                                  ":\n" + run.report.right(200).toStdString();
        }
        EXPECT_EQ(endedOtherwise, "") << c.destination << ", " << runs.size() - 1 << " allocations";
    }
}

namespace {
// The two drivers of openprinting-ppds that define their Duplex twice.
const char* const kDuplexDefinedTwice[] = {"openprinting-ppds:0/ppd/openprinting/Utax/EU/English/TA5056i.ppd",
                                           "openprinting-ppds:0/ppd/openprinting/Utax/Global/English/TA5056i.ppd"};

// A sample of the vendor drivers of Debian's openprinting-ppds: the two
// that define their Duplex twice, then of each vendor the first it lists,
// then of each the first of another kind (a PDF, PCL or PostScript driver),
// thirty at most, unpacked in one pass.
std::vector<std::pair<QString, QString>> SampleOfVendorDrivers(const QTemporaryDir& cache) {
    const QString program = "/usr/lib/cups/driver/openprinting-ppds";
    QProcess list;
    list.start(program, {"list"});
    list.waitForFinished(-1);
    static const QRegularExpression uri(R"re(^"(openprinting-ppds:0/ppd/openprinting/([^/"]+)/([^"]*))")re");
    std::map<QString, std::vector<QString>> byVendor;
    for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
        const QRegularExpressionMatch m = uri.match(QString::fromUtf8(line));
        if (!m.hasMatch()) continue;
        std::vector<QString>& of = byVendor[m.captured(2)];
        const auto kind = [](const QString& u) { return u.section('/', -2, -2); };
        const bool anotherKind = std::none_of(of.begin(), of.end(), [&](const QString& u) { return kind(u) == kind(m.captured(1)); });
        if (of.empty() || (anotherKind && of.size() < 2)) of.push_back(m.captured(1));
    }
    std::vector<QString> chosen(std::begin(kDuplexDefinedTwice), std::end(kDuplexDefinedTwice));
    for (std::size_t n = 0; n < 2; ++n)
        for (const auto& vendor : byVendor)
            if (vendor.second.size() > n && chosen.size() < 30) chosen.push_back(vendor.second[n]);
    QStringList places;
    for (const QString& u : chosen) places << u.mid(QString(kVendorDriverUri).size());
    const std::map<QString, QString> files = VendorDrivers(cache, places);
    std::vector<std::pair<QString, QString>> sample;  // the URI and the file
    for (const QString& u : chosen)
        if (const auto file = files.find(u.mid(QString(kVendorDriverUri).size())); file != files.end())
            sample.emplace_back(u, file->second);
    return sample;
}

// What CUPS's scheduler says of the queue: whether it prints two-sided (the
// duplex bit of its printer-type, which it sets where the driver's sides
// option has its short-edge choice with the installable parts as set) and
// the marked choice of each option as `lpoptions -l` lists it.
struct SchedulerSays {
    bool twoSided = false;
    std::map<QString, QString> marked;
};
SchedulerSays AsTheSchedulerSays(const QString& server, const QString& queue) {
    SchedulerSays says;
    QString words, listing;
    Client(server, "lpoptions", {"-p", queue}, &words);
    static const QRegularExpression type(R"(printer-type=(\d+))");
    says.twoSided = (type.match(words).captured(1).toLongLong() & 0x10) != 0;  // CUPS_PRINTER_DUPLEX
    Client(server, "lpoptions", {"-p", queue, "-l"}, &listing);
    for (const QString& line : listing.split('\n')) {
        const QString option = line.section('/', 0, 0);
        for (const QString& word : line.section(':', 1).split(' ', Qt::SkipEmptyParts))
            if (word.startsWith('*')) says.marked[option] = word.mid(1);
    }
    return says;
}
}  // namespace

namespace {
// A driver option as a description writes it, ordered among the others at
// `order` in `section`, with its choices ("Keyword/Text: \"code\"").
QByteArray OptionText(const char* keyword, int order, const char* def, std::initializer_list<const char*> choices,
                      const char* section = "AnySetup") {
    QByteArray text = QByteArray("*OpenUI *") + keyword + "/" + keyword + ": PickOne\n*OrderDependency: " +
                      QByteArray::number(order) + " " + section + " *" + keyword + "\n*Default" + keyword + ": " +
                      def + "\n";
    for (const char* choice : choices) text += QByteArray("*") + keyword + " " + choice + "\n";
    return text + "*CloseUI: *" + keyword + "\n";
}

// A queue of the generic driver with `options` in place of its Duplex.
QStringList MadeUpQueue(const TestCupsDaemon& daemon, const QTemporaryDir& dir, const char* queue,
                        const QByteArray& options) {
    return FileQueue(daemon, queue, DescriptionCopy(dir, (std::string(queue) + ".ppd").c_str(), "Duplex", options));
}

// Queues of the vendors' drivers, each named "zm_" and its file's name ("-"
// as "_"), added to `queues`; the files copied out, by their places (one
// missing: not copied, and no queue).
std::map<QString, QString> VendorQueues(const TestCupsDaemon& daemon, const QTemporaryDir& dir,
                                        const QStringList& vendors, std::vector<QStringList>& queues) {
    const std::map<QString, QString> files = VendorDrivers(dir, vendors);
    for (const auto& [place, file] : files)
        queues.push_back(FileQueue(daemon, "zm_" + QFileInfo(place).baseName().replace('-', '_'), file));
    return files;
}

// The sections of a description's code in the order CUPS's PostScript
// filter sends them, whatever their orders (seen in a job's data: an
// ExitServer option of order 99 first, then JCLSetup 95, Prolog 90,
// DocumentSetup 50, AnySetup 10, PageSetup 1).
const char* const kSectionsAsSent[] = {"ExitServer", "JCLSetup", "Prolog", "DocumentSetup", "AnySetup", "PageSetup"};
}  // namespace

// An option whose code CUPS sends before the sides option's is marked
// sides-after, so that the sides set by it hold: every option of a section
// sent earlier, whatever its order, and of the sides option's own section
// those of a lower order; none sent later. The sides option in the PJL, the
// document's setup and each page's setup, so that each section is told from
// each other.
TEST(DriverReadByCups, OptionsSentBeforeTheSidesOption) {
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int sidesOrder = 50, orders[] = {10, 90};
    QByteArray options;
    for (const char* section : kSectionsAsSent)
        for (const int order : orders)
            options += OptionText((section + QByteArray::number(order)).constData(), order, "A",
                                  {"A/A: \"\"", "B/B: \"\""}, section);
    const struct {
        const char* queue;
        int sidesSection;  // in kSectionsAsSent
    } cases[] = {{"zm_sides_jcl", 1}, {"zm_sides_document", 3}, {"zm_sides_page", 5}};
    std::vector<QStringList> queues;
    for (const auto& c : cases) {
        const QByteArray duplex = OptionText("Duplex", sidesOrder, "None",
                                             {"None/Off: \"\"", "DuplexNoTumble/Long: \"\"", "DuplexTumble/Short: \"\""},
                                             kSectionsAsSent[c.sidesSection]);
        queues.push_back(MadeUpQueue(daemon, dir, c.queue, options + duplex));
    }
    const std::string unable = ServerWithQueues(daemon, queues);
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    for (const auto& c : cases) {
        const QByteArray report = ReaderReport(ReaderProgram(Reader::Sanitized), c.queue);
        ASSERT_TRUE(report.contains("\nsides-option\tDuplex\tNone\tDuplexNoTumble\tDuplexTumble\n")) << c.queue;
        ASSERT_TRUE(report.endsWith("\nend\n")) << c.queue;
        std::set<QByteArray> sidesAfter;
        for (const QByteArray& line : report.split('\n'))
            if (const QList<QByteArray> f = line.split('\t'); f.size() == 6 && f[0] == "option" && f[5] == "sides-after")
                sidesAfter.insert(f[1]);
        std::string marked, before;
        for (int section = 0; section < int(std::size(kSectionsAsSent)); ++section)
            for (const int order : orders) {
                const QByteArray keyword = kSectionsAsSent[section] + QByteArray::number(order);
                if (sidesAfter.count(keyword)) marked += keyword.toStdString() + " ";
                if (section < c.sidesSection || (section == c.sidesSection && order < sidesOrder))
                    before += keyword.toStdString() + " ";
            }
        EXPECT_EQ(marked, before) << c.queue;
    }
}

// Where CUPS maps the sides to none of the driver's options, the driver's
// own two-sided option is found by what its choices do: PostScript's
// /Duplex and /Tumble, PJL's DUPLEX and BINDING, or, with no code, the
// names under an option named for duplex; an edge left to another option is
// taken from its choice that binds the long or short edge of the upright
// page (not one for a page laid across). An option whose choices only name
// duplex without setting it is none, and so is a finishing option whose
// booklet prints two sides (the driver prints one); a duplex option without
// a one-sided choice offers no one side, and its two-sided default shows as
// the queue's own, never as one side. The vendors' Sharp and Konica Minolta
// drivers are read so too.
TEST(DriverReadByCups, ATwoSidedOptionOfTheDriversOwn) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray kmDuplex = OptionText("KMDuplex", 20, "True", {"False/Off: \"<< /Duplex false >> setpagedevice\"",
                                                            "True/On: \"<< /Duplex true >> setpagedevice\""});
    const struct Driver {
        const char* queue;
        QByteArray options;
    } drivers[] = {
        {"zm_names", OptionText("MyDuplex", 20, "None", {"None/Off: \"\"", "LongEdge/Long: \"\"", "ShortEdge/Short: \"\""})},
        {"zm_code", OptionText("TwoSided", 20, "Book", {"Off/Off: \"<</Duplex false>> setpagedevice\"",
                                                 "Book/Book: \"<</Duplex true /Tumble false>> setpagedevice\"",
                                                 "Calendar/Calendar: \"<</Duplex   true/Tumble true>> setpagedevice\""})},
        {"zm_edge", OptionText("Binding", 20, "TopBindingLand",
                           {"TopBindingLand/Top (Landscape): \"<< /Binding 5 >> pop\"",
                            "LeftBindingLand/Left (Landscape): \"<< /Binding 3 >> pop\"",
                            "RightBinding/Right: \"<< /Binding 1 >> pop\"", "TopBinding/Top: \"<< /Binding 2 >> pop\""}) +
                        kmDuplex},
        {"zm_noedge", kmDuplex},
        {"zm_onlyon", OptionText("Finishing", 20, "Booklet", {"None/None: \"\"", "Booklet/Booklet: \"<</Duplex true>> setpagedevice\""})},
        {"zm_nameonly", OptionText("PerfectBindDuplex", 20, "True",
                               {"False/Off: \"<< /PerfectBindDuplex false >> pop\"",
                                "True/On: \"<< /PerfectBindDuplex true >> pop\""}) +
                            OptionText("ManualDuplex", 20, "Off", {"Off/Off: \"@PJL SET MANUALDUPLEX=OFF<0A>\"",
                                                            "On/On: \"@PJL SET MANUALDUPLEX=ON<0A>\""})},
    };
    std::vector<QStringList> queues;
    for (const Driver& d : drivers) queues.push_back(MadeUpQueue(daemon, dir, d.queue, d.options));
    const QStringList vendors = {"Sharp/sham700u.ppd", "KONICA_MINOLTA/KO500UX.ppd"};
    const std::map<QString, QString> vendorFiles = VendorQueues(daemon, dir, vendors, queues);
    for (const QString& vendor : vendors) ASSERT_TRUE(vendorFiles.count(vendor)) << vendor.toStdString();
    const std::string unable = ServerWithQueues(daemon, queues);
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    const struct {
        const char* queue;
        const char* sidesOptions;
        Sides sides;  // what a job naming none prints on
        const char* offered;
    } cases[] = {
        {"zm_names", "MyDuplex:None,LongEdge,ShortEdge ", Sides::OneSided, "しない 長辺とじ 短辺とじ"},
        {"zm_code", "TwoSided:Off,Book,Calendar ", Sides::TwoSidedLongEdge, "しない 長辺とじ 短辺とじ"},
        {"zm_edge", "KMDuplex:False,True,True+Binding:RightBinding,TopBinding ", Sides::QueueDefault,
         "しない 長辺とじ 短辺とじ"},
        {"zm_noedge", "KMDuplex:False,, ", Sides::QueueDefault, "しない"},
        {"zm_onlyon", "", Sides::OneSided, "しない"},
        {"zm_nameonly", "", Sides::OneSided, "しない"},
        {"zm_sham700u", "ARDuplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ"},
        {"zm_KO500UX", "KMDuplex:False,True,True+Binding:LeftBinding,TopBinding ", Sides::OneSided,
         "しない 長辺とじ 短辺とじ"},
    };
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details = CupsPrintServer().Details(c.queue);
        ASSERT_TRUE(details) << c.queue;
        EXPECT_EQ(details->driverUnreadable, "") << c.queue;
        EXPECT_EQ(SidesOptionsShown(details->sidesOptions), c.sidesOptions) << c.queue;
        EXPECT_EQ(details->sides, c.sides) << c.queue;
        EXPECT_EQ(SidesOfferedShown(*details), c.offered) << c.queue;
        // The set-up alone chooses the sides' options: プロパティ offers neither.
        for (const DriverSidesOption& sides : details->sidesOptions)
            for (const std::string& keyword : {sides.keyword, sides.edgeKeyword})
                EXPECT_FALSE(!keyword.empty() && Offers(*details, keyword)) << c.queue << " " << keyword;
    }
    // Shown as the queue's own, the two-sided default is never shown as one side.
    const std::optional<QueueDetails> noEdge = CupsPrintServer().Details("zm_noedge");
    ASSERT_TRUE(noEdge);
    EXPECT_EQ(SidesShown(Sides::QueueDefault, &*noEdge), Sides::QueueDefault);
}

namespace {
// What each choice of the queue's driver does to the sheet, as the reader
// reports it (whether or not the installable parts as set allow it):
// "option=choice" to the report's words.
std::map<std::string, std::string> ChangesReported(const char* queue) {
    QProcess reader;
    reader.start(ReaderProgram(Reader::Own), {queue});
    reader.waitForFinished(-1);
    std::map<std::string, std::string> changes;
    std::string option;
    for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields[0] == "option" && fields.size() > 1) option = fields[1].toStdString();
        if (fields[0] == "choice" && fields.size() >= 5) changes[option + "=" + fields[1].toStdString()] = fields[4].toStdString();
    }
    return changes;
}
}  // namespace

// Every choice of a driver's options is judged by what its code does to the
// sheet as drawn (the sides, a booklet, a fold, a poster, a turn, a mirror,
// several pages a sheet, a scale, a negative, a shift; its name where the
// option is named for it), so
// that the job can name the choice that leaves the sheet as it is: the
// vendors' own options under their own names, and the made-up drivers of a
// fold, a booklet, a statusdict duplex, a saddle option beside the duplex
// option and several pages a sheet. A fold, booklet or saddle option is never the sides
// option, even where it comes first, and stays the designer's in
// プロパティ; a colour, tray, paper-type, staple-position or quality option
// changes nothing.
TEST(DriverReadByCups, WhatEachChoiceDoesToTheSheet) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList vendors = {"Sharp/sham700u.ppd",
                                 "Sharp/Sharp-MX-1810U-ps.ppd",
                                 "Sharp/Sharp-MX-6240N-ps.ppd",
                                 "Toshiba/TOSHIBA_EST280_282_CUPS.ppd",
                                 "Lexmark/Lexmark_C780.ppd",
                                 "Lexmark/Lexmark_6500e_Series.ppd",
                                 "Kyocera/de/Kyocera_CS-C2525E_de.ppd",
                                 "Epson/epalm400.ppd",
                                 "HP/HP_Designjet_5500_PS3.ppd",
                                 "Savin/PS/Savin-MLP175n_PS.ppd",
                                 "Savin/PS/Savin-Pro_C7210S_PS.ppd",
                                 "KONICA_MINOLTA/KO1050UX.ppd",
                                 "HP/HP_Designjet_5000_PS3.ppd",
                                 "Ricoh/PS/Ricoh-DDP_92_PS.ppd",
                                 "Gestetner/PS/Gestetner-C7425dn_PS.ppd",
                                 "Sharp/Sharp-MX-2610N-ps.ppd",
                                 "Canon/cnadv4025x1g.ppd",
                                 "Canon/cnadv4225x1g.ppd"};
    std::vector<QStringList> queues;
    const std::map<QString, QString> vendorFiles = VendorQueues(daemon, dir, vendors, queues);
    for (const QString& vendor : vendors) ASSERT_TRUE(vendorFiles.count(vendor)) << vendor.toStdString();
    // Sharp's driver with a fold option that folds and staples two-sided,
    // placed before its duplex option.
    QFile sharp(vendorFiles.at("Sharp/sham700u.ppd"));
    ASSERT_TRUE(sharp.open(QIODevice::ReadOnly));
    const QByteArray fold = OptionText("ARFold", 60, "FoldOff",
                                       {"FoldOff/Off: \"\"", "FoldMultiSheet/Multi-sheet Fold: \"<</Duplex true /Tumble "
                                                             "true /BundleMode true /Staple 3>> setpagedevice\""});
    const QByteArray foldFirst = sharp.readAll().replace("*OpenUI *ARDuplex/", fold + "*OpenUI *ARDuplex/");
    queues.push_back(FileQueue(daemon, "zm_foldfirst", Written(dir, "foldfirst.ppd", foldFirst)));
    const QByteArray arDuplex =
        OptionText("ARDuplex", 40, "None",
                   {"None/Off: \"<</Duplex false>> setpagedevice\"",
                    "DuplexNoTumble/Long Edge: \"<</Duplex true /Tumble false>> setpagedevice\"",
                    "DuplexTumble/Short Edge: \"<</Duplex true /Tumble true>> setpagedevice\""});
    const struct {
        const char* queue;
        QByteArray options;
    } madeUp[] = {
        {"zm_finishing", OptionText("Finishing", 20, "None", {"None/None: \"\"", "Booklet/Booklet: \"<</Duplex true>> setpagedevice\""})},
        {"zm_duplexmode", OptionText("ARDuplex", 20, "On",
                                     {"Off/Off: \"statusdict begin false setduplexmode end\"",
                                      "On/On: \"statusdict begin true setduplexmode end\""})},
        {"zm_saddle", arDuplex + OptionText("Saddle", 60, "On",
                                            {"Off/Off: \"\"", "On/On: \"<< /Duplex true /Tumble true >> setpagedevice\""})},
        // A vendor's own several pages a sheet: a choice without code sends
        // nothing, whatever its name.
        {"zm_nup", OptionText("VendorNUp", 20, "2",
                              {"1/1: \"\"", "2/2: \"\"", "4/4: \"<< /NumberUp 4 >> setpagedevice\""})},
    };
    for (const auto& d : madeUp) queues.push_back(MadeUpQueue(daemon, dir, d.queue, d.options));
    const std::string unable = ServerWithQueues(daemon, queues);
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());

    struct Choice {
        const char* option;
        const char* choice;
        const char* change;  // the report's words; "": the sheet as drawn
    };
    const struct {
        const char* queue;
        const char* sidesOptions;
        Sides sides;  // what a job naming none prints on
        const char* offered;
        std::vector<Choice> choices;
    } cases[] = {
        {"zm_foldfirst", "ARDuplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"ARFold", "FoldMultiSheet", "two-sided,short-edge,fold"}, {"ARFold", "FoldOff", ""}}},
        {"zm_finishing", "", Sides::OneSided, "しない", {{"Finishing", "Booklet", "two-sided"}, {"Finishing", "None", ""}}},
        {"zm_duplexmode", "ARDuplex:Off,, ", Sides::QueueDefault, "しない", {}},
        {"zm_saddle", "ARDuplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"Saddle", "On", "two-sided,short-edge"}, {"Saddle", "Off", ""}}},
        {"zm_nup", "", Sides::OneSided, "しない", {{"VendorNUp", "1", ""}, {"VendorNUp", "2", ""}, {"VendorNUp", "4", "n-up"}}},
        {"zm_sham700u", "ARDuplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"ARRotate", "True", "turn"}, {"ARRotate", "False", ""}}},
        {"zm_Sharp_MX_1810U_ps", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"ARBooklet", "True", "two-sided,long-edge,booklet"}, {"ARBooklet", "False", ""}}},
        {"zm_Sharp_MX_6240N_ps", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"ARFold", "FoldMultiSheet", "two-sided,short-edge,fold"},
          {"ARFold", "FoldZ", ""},
          {"ARFold", "FoldOff", ""},
          {"ARBooklet", "True", "two-sided,long-edge,booklet"}}},
        {"zm_TOSHIBA_EST280_282_CUPS", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided,
         "しない 長辺とじ 短辺とじ",
         {{"BookletPaperSize", "A4", "two-sided,short-edge,booklet"}, {"BookletPaperSize", "None", "one-sided"}}},
        {"zm_Lexmark_C780", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"LXBookletEnable", "True", "two-sided,short-edge,n-up"},
          {"LXBookletEnable", "False", ""},
          {"LXPosterEnable", "True", "one-sided"},
          {"LXPosterEnable", "False", ""},
          {"LexMirror", "True", "mirror"},
          {"LexMirror", "False", ""}}},
        {"zm_Lexmark_6500e_Series", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided,
         "しない 長辺とじ 短辺とじ", {{"LexMirror", "True", "mirror"}, {"LexMirror", "False", ""}}},
        {"zm_Kyocera_CS_C2525E_de", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided,
         "しない 長辺とじ 短辺とじ",
         {{"Rotate", "True", "turn"},
          {"Rotate", "False", ""},
          {"KCBooklet", "Left", "two-sided,short-edge,booklet"},
          {"KCBooklet", "None", ""},
          {"KCFold", "On", "fold"}}},
        {"zm_epalm400", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない",
         {{"EPRotate180Degrees", "True", "turn"}, {"EPRotate180Degrees", "False", ""}}},
        {"zm_HP_Designjet_5500_PS3", "", Sides::OneSided, "しない",
         {{"HPTransverse", "True", "turn"},
          {"HPTransverse", "False", ""},
          {"MirrorPrint", "True", "mirror"},
          {"MirrorPrint", "False", ""}}},
        // A staple or a punch at the foot turns the page for the finisher:
        // the designer's choice, never the sheet's.
        {"zm_Savin_MLP175n_PS", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"StapleLocation", "LowerLeft", ""},
          {"RIPunch", "Lower2", ""},
          {"RIOrientOvr", "Landscape", "turn"},
          {"RIOrientOvr", "Portrait", ""},
          {"RIOrientOvr", "Off", ""}}},
        // OverlapFold folds, on and off, only where the fold type set one up:
        // the fold is the fold type's.
        {"zm_Savin_Pro_C7210S_PS", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::TwoSidedLongEdge,
         "しない 長辺とじ 短辺とじ",
         {{"OverlapFold", "Off", ""},
          {"OverlapFold", "On", ""},
          {"RIFoldType", "Twofold", "fold"},
          {"RIFoldType", "None", ""},
          {"RIZfold", "Bottom", "fold"},
          {"RISquareFold", "SquareFoldOn", "fold"},
          {"RISquareFold", "SquareFoldOff", ""},
          {"RIRotateBy180", "On", "turn"},
          {"RIRotateBy180", "Off", ""}}},
        // Konica Minolta's combinations lay the pages out by their layout
        // number (0: none); HP's scale to another paper; Ricoh's negative.
        {"zm_KO1050UX", "KMDuplex:False,True,True+Binding:LeftBinding,TopBinding ", Sides::OneSided,
         "しない 長辺とじ 短辺とじ",
         {{"Combination", "None", ""},
          {"Combination", "Booklet", "booklet"},
          {"Combination", "2in1", "n-up"},
          {"Combination", "2repeat", "n-up"},
          {"Fold", "None", ""},
          {"Fold", "ZFold1", "fold"}}},
        {"zm_HP_Designjet_5000_PS3", "", Sides::OneSided, "しない",
         {{"HPAutoScaling", "Off", ""}, {"HPAutoScaling", "Tabloid", "scale"}, {"HPAutoScaling", "A3", "scale"}}},
        {"zm_Ricoh_DDP_92_PS", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"NegativePrint", "True", "negative"}, {"NegativePrint", "False", ""}}},
        // The Ricoh family's page fitted to the nearest paper loaded, its
        // policy before another; put on it uncut, or asked, it is not.
        {"zm_Gestetner_C7425dn_PS", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided,
         "しない 長辺とじ 短辺とじ",
         {{"RIPaperPolicy", "NearestSizeAdjust", "scale"},
          {"RIPaperPolicy", "NearestSizeNoAdjust", ""},
          {"RIPaperPolicy", "PromptUser", ""}}},
        // Shifts of the drawing on the paper: Sharp's margin, Canon's gutter
        // (at the left or the top, and at the right or the foot: i10inch,
        // /Gutter -25) and print positions; none keeps the sheet.
        {"zm_Sharp_MX_2610N_ps", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::OneSided, "しない 長辺とじ 短辺とじ",
         {{"MarginShift", "Large", "shift"}, {"MarginShift", "Small", "shift"}, {"MarginShift", "None", ""}}},
        {"zm_cnadv4025x1g", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::TwoSidedLongEdge,
         "しない 長辺とじ 短辺とじ",
         {{"Gutter", "20inch", "shift"},
          {"Gutter", "1inch", "shift"},
          {"Gutter", "None", ""},
          {"ShiftFrontUD", "m20inch", "shift"},
          {"ShiftFrontUD", "20inch", "shift"},
          {"ShiftFrontUD", "None", ""},
          {"ShiftBackUD", "m1inch", "shift"},
          {"ShiftBackUD", "None", ""}}},
        {"zm_cnadv4225x1g", "Duplex:None,DuplexNoTumble,DuplexTumble ", Sides::TwoSidedLongEdge,
         "しない 長辺とじ 短辺とじ",
         {{"Gutter", "i10inch", "shift"}, {"Gutter", "10inch", "shift"}, {"Gutter", "None", ""}}},
    };
    // The fold, booklet and saddle options of the made-up drivers stay in プロパティ.
    for (const auto& [queue, option] : {std::pair{"zm_foldfirst", "ARFold"}, {"zm_finishing", "Finishing"}, {"zm_saddle", "Saddle"}}) {
        const std::optional<QueueDetails> details = CupsPrintServer().Details(queue);
        ASSERT_TRUE(details) << queue;
        EXPECT_TRUE(Offers(*details, option)) << queue << " " << option;
    }
    // Options that never change the sheet, whatever their choices' code.
    static const QRegularExpression neverChanges("Color|InputSlot|MediaType|Staple|Punch|Resolution|Quality|Tray|OutputBin",
                                                 QRegularExpression::CaseInsensitiveOption);
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details = CupsPrintServer().Details(c.queue);
        ASSERT_TRUE(details) << c.queue;
        EXPECT_EQ(details->driverUnreadable, "") << c.queue;
        EXPECT_EQ(SidesOptionsShown(details->sidesOptions), c.sidesOptions) << c.queue;
        EXPECT_EQ(details->sides, c.sides) << c.queue;
        EXPECT_EQ(SidesOfferedShown(*details), c.offered) << c.queue;
        const std::map<std::string, std::string> reported = ChangesReported(c.queue);
        for (const Choice& choice : c.choices) {
            const std::string key = std::string(choice.option) + "=" + choice.choice;
            EXPECT_TRUE(reported.count(key)) << c.queue << " " << key;
            if (reported.count(key)) {
                EXPECT_EQ(reported.at(key), choice.change) << c.queue << " " << key;
            }
        }
        for (const auto& [choice, change] : reported)
            if (neverChanges.match(QString::fromStdString(choice.substr(0, choice.find('=')))).hasMatch()) {
                EXPECT_EQ(change, "") << c.queue << " " << choice;
            }
    }
}

// Over real vendor drivers (among them two that define their Duplex
// twice) the set-up offers the short edge exactly where CUPS's scheduler
// says the queue prints two-sided (which it judges by that binding's
// choice) or the driver's own two-sided option has it, and shows the sides its Duplex marks; also once every
// installable duplex unit the driver lists is set installed on the queue.
TEST(DriverReadByCups, RealVendorDriversAsCupsJudgesThem) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    const std::string unable = ServerWithQueues(daemon, {});
    if (!unable.empty()) GTEST_SKIP() << unable;
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const std::vector<std::pair<QString, QString>> sample = SampleOfVendorDrivers(cache);
    ASSERT_GE(sample.size(), 15u);
    for (const char* twice : kDuplexDefinedTwice)
        EXPECT_EQ(std::count_if(sample.begin(), sample.end(), [&](const auto& driver) { return driver.first == twice; }), 1)
            << twice;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8());
    int twoSided = 0, oneSided = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const QString queue = QString("zm_vendor%1").arg(i);
        const std::string what = sample[i].first.toStdString();
        QString out;
        ASSERT_EQ(Client(daemon.Server(), "lpadmin", FileQueue(daemon, queue, sample[i].second), &out), 0)
            << what << out.toStdString();
        for (int round = 0; round < 2; ++round) {
            const SchedulerSays says = AsTheSchedulerSays(daemon.Server(), queue);
            const std::optional<QueueDetails> details = Cups(Reader::Own).Details(queue.toStdString());
            ASSERT_TRUE(details) << what;
            EXPECT_EQ(details->driverUnreadable, "") << what;
            // A two-sided option of the driver's own, under a name CUPS
            // maps no sides to (Konica Minolta's KMDuplex), offers its
            // binding where CUPS says one side.
            static const std::set<std::string> cupsNames = {"Duplex", "JCLDuplex", "EFDuplex", "EFDuplexing",
                                                            "KD03Duplex"};
            const bool ownOption =
                !details->sidesOptions.empty() && !cupsNames.count(details->sidesOptions.front().keyword);
            EXPECT_EQ(details->PrintsOn(Sides::TwoSidedShortEdge), says.twoSided || ownOption)
                << what << " round " << round;
            (says.twoSided ? twoSided : oneSided)++;
            static const std::map<QString, Sides> duplexSides = {
                {"None", Sides::OneSided}, {"DuplexNoTumble", Sides::TwoSidedLongEdge}, {"DuplexTumble", Sides::TwoSidedShortEdge}};
            if (const auto duplex = says.marked.find("Duplex");
                duplex != says.marked.end() && duplexSides.count(duplex->second)) {
                EXPECT_EQ(details->sides, duplexSides.at(duplex->second)) << what;
            }
            // Every duplex unit the driver lists, set installed.
            QStringList units;
            for (const auto& [option, marked] : says.marked)
                if (option != "Duplex" && option.contains("Duplex", Qt::CaseInsensitive) &&
                    (marked == "False" || marked == "NotInstalled"))
                    units << "-o" << option + (marked == "False" ? "=True" : "=Installed");
            if (units.isEmpty()) break;
            ASSERT_EQ(Client(daemon.Server(), "lpadmin", QStringList{"-p", queue} + units, &out), 0) << what;
        }
    }
    // The sample holds both kinds.
    EXPECT_GT(twoSided, 0);
    EXPECT_GT(oneSided, 0);
}

// A job on a class prints on one of its members, whose driver the filters
// mark with that member queue's own defaults (lpadmin -o writes them into
// its description) and the options the job carries (the user's for the
// class among them, as lp sends them), never the user's for the member
// queue: the reader marks each member so, and judges each by its own
// driver, with none of the other's options. A job that names nothing prints
// on each member what the reading says it holds; one the program sends
// names each member's choice that prints the sheet as drawn.
TEST(DriverReadByCups, EachMemberOfAClassAsAJobOnItPrints) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString kyocera = "Kyocera/en/Kyocera_CS-C3225E_en.ppd", gestetner = "Gestetner/PS/Gestetner-MP_C3004_PS.ppd";
    const std::map<QString, QString> vendors = VendorDrivers(dir, {kyocera, gestetner});
    ASSERT_EQ(vendors.size(), 2u);
    const std::string unable = ServerWithQueues(
        daemon, {FileQueue(daemon, "zm_kyo", vendors.at(kyocera)) << "-o" << "Rotate=True",
                 FileQueue(daemon, "zm_gest", vendors.at(gestetner)) << "-o" << "RIRotateBy180=On",
                 {"-p", "zm_kyo", "-c", "zm_turned"}, {"-p", "zm_gest", "-c", "zm_turned"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    for (const char* tool : {"cupsenable", "cupsaccept"}) ASSERT_EQ(Client(daemon.Server(), tool, {"zm_turned"}), 0);
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_kyo Rotate=False\nDest zm_turned RIRotateBy180=Off\n"));
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8()), user("HOME", home.path().toUtf8()),
        spool(kSpoolVariable, daemon.Spool().toUtf8());
    const std::optional<QueueDetails> details = Cups(Reader::Own).Details("zm_turned");
    ASSERT_TRUE(details);
    ASSERT_EQ(details->driverUnreadable, "");
    ASSERT_EQ(details->drivers.size(), 2u);
    const QString pdf = OnePagePdf(dir);
    ASSERT_FALSE(pdf.isEmpty());
    const struct {
        const char* member;
        const char* option;
        const char* marked;
        const char* others;  // the other member's option, not this one's
    } members[] = {{"zm_kyo", "Rotate", "True", "RIRotateBy180"}, {"zm_gest", "RIRotateBy180", "Off", "Rotate"}};
    for (std::size_t i = 0; i < std::size(members); ++i) {
        const auto& m = members[i];
        const MemberDriver& driver = details->drivers[i];
        EXPECT_EQ(driver.name, m.member);
        const auto option = [&](const char* keyword) {
            return std::find_if(driver.sheetOptions.begin(), driver.sheetOptions.end(),
                                [&](const DriverOption& o) { return o.keyword == keyword; });
        };
        ASSERT_NE(option(m.option), driver.sheetOptions.end()) << m.member;
        EXPECT_EQ(option(m.option)->current, m.marked) << m.member;
        EXPECT_EQ(option(m.others), driver.sheetOptions.end()) << m.member;
        // What a job naming nothing prints there, the other member stopped.
        const QString other = members[1 - i].member;
        ASSERT_EQ(Client(daemon.Server(), "cupsdisable", {other}), 0);
        ASSERT_TRUE(ServerShows(daemon.Server(), "lpstat", {"-p", other},
                                [](int code, const QString& said) { return code == 0 && said.contains("disabled"); }));
        QString said;
        const QString printed = PrintedData(m.member, [&] {
            EXPECT_EQ(Client(daemon.Server(), "lp", {"-d", "zm_turned", "--", pdf}, &said), 0) << said.toStdString();
        });
        ASSERT_EQ(Client(daemon.Server(), "cupsenable", {other}), 0);
        ASSERT_FALSE(printed.isEmpty()) << m.member;
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QByteArray feature = QByteArray("%%BeginFeature: *") + m.option + " " + m.marked;
        EXPECT_TRUE(data.readAll().contains(feature)) << m.member << ": " << feature.toStdString();
    }
    const auto named = KeepingChoices(*details, {}, Sides::OneSided).named;
    for (const std::pair<std::string, std::string> keeping : {std::pair("Rotate", "False"), std::pair("RIRotateBy180", "Off")})
        EXPECT_NE(std::find(named.begin(), named.end(), keeping), named.end()) << keeping.first;
}

// A job on a class finds its choice on each member whatever its case, as
// CUPS does: of a Kyocera holding its fold ON (`Fold` OFF, ON) and a Canon
// holding a Z-fold (`Fold` Printer Default, which sends no code, Off,
// ZOnL, ...), the job the program sends names the Kyocera's OFF, which
// marks the Canon's Off, and neither member folds.
TEST(DriverReadByCups, AClassOfMembersSpellingAChoiceOtherwisePrintsAsDrawn) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString kyocera = "Kyocera/en/Kyocera_Mita_FS-9120DN_en.ppd", canon = "Canon/cnadv6055x1g.ppd";
    const std::map<QString, QString> vendors = VendorDrivers(dir, {kyocera, canon});
    ASSERT_EQ(vendors.size(), 2u);
    const std::string unable = ServerWithQueues(
        daemon,
        {FileQueue(daemon, "zm_kyo", vendors.at(kyocera)) << "-o" << "Option17=DF75" << "-o" << "Fold=ON",
         FileQueue(daemon, "zm_canon", vendors.at(canon)) << "-o" << "Fold=ZOnL",
         {"-p", "zm_kyo", "-c", "zm_folded"}, {"-p", "zm_canon", "-c", "zm_folded"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    for (const char* tool : {"cupsenable", "cupsaccept"}) ASSERT_EQ(Client(daemon.Server(), tool, {"zm_folded"}), 0);
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8()), spool(kSpoolVariable, daemon.Spool().toUtf8());
    const std::optional<QueueDetails> details = Cups(Reader::Own).Details("zm_folded");
    ASSERT_TRUE(details);
    ASSERT_EQ(details->driverUnreadable, "");
    ASSERT_EQ(details->drivers.size(), 2u);
    const MemberDriver& canonDriver = details->drivers[1];
    const auto fold = std::find_if(canonDriver.sheetOptions.begin(), canonDriver.sheetOptions.end(),
                                   [](const DriverOption& o) { return o.keyword == "Fold"; });
    ASSERT_NE(fold, canonDriver.sheetOptions.end());
    EXPECT_EQ(fold->current, "ZOnL");
    for (const DriverOption::Choice& choice : fold->choices)
        EXPECT_EQ(choice.withoutCode, choice.keyword == "Default") << choice.keyword;
    Printer printer;
    printer.toPdf = false;
    printer.queue = "zm_folded";
    const PrintJobOptions job = printer.JobOptions(&*details);
    const auto named = std::find_if(job.queueOptions.begin(), job.queueOptions.end(),
                                    [](const auto& o) { return o.first == "Fold"; });
    ASSERT_NE(named, job.queueOptions.end());
    EXPECT_EQ(named->second, "OFF");
    for (const std::string& unkept : job.unkept) EXPECT_EQ(unkept.find("Fold"), std::string::npos) << unkept;
    const QString pdf = OnePagePdf(dir);
    ASSERT_FALSE(pdf.isEmpty());
    const struct {
        const char* member;
        const char* other;
        const char* feature;  // the choice marked, as the filter says it
        const char* code;     // the code it sends
    } members[] = {{"zm_kyo", "zm_canon", "*Fold OFF", "/Fold 0"}, {"zm_canon", "zm_kyo", "*Fold Off", "<</Fold 0>>"}};
    for (const auto& m : members) {
        const QByteArray printerData = PrintedOnMember(daemon, "zm_folded", m.member, m.other, pdf, job);
        ASSERT_FALSE(printerData.isEmpty()) << m.member;
        EXPECT_TRUE(printerData.contains(QByteArray("%%BeginFeature: ") + m.feature)) << m.member;
        EXPECT_TRUE(printerData.contains(m.code)) << m.member;
        EXPECT_FALSE(printerData.contains("/Fold 3")) << m.member;
        EXPECT_FALSE(printerData.contains("%%BeginFeature: *Fold ZOnL")) << m.member;
    }
}

// A job's option replaces the user's default for it on a class: a member
// whose driver lacks the choice the job names prints its own queue's, not
// the user's. Of a Konica Minolta holding a half fold (`Fold` None, Stitch,
// HalfFold) and a Kyocera holding its fold ON (`Fold` OFF, ON), under the
// user's `Fold=None` for the class, no one choice keeps the sheet on both
// (OFF leaves the Konica Minolta at HalfFold, None the Kyocera at ON): the
// job names none, each member prints its current choice, and the option is
// said where that folds, the Kyocera alone, as the filters' output shows. A
// job naming the Kyocera's OFF prints the Konica Minolta's own HalfFold.
TEST(DriverReadByCups, AClassMemberWithoutTheJobsChoicePrintsItsQueuesOwn) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    QTemporaryDir dir, home;
    ASSERT_TRUE(dir.isValid() && home.isValid());
    const QString konica = "KONICA_MINOLTA/KO500UX.ppd", kyocera = "Kyocera/en/Kyocera_Mita_FS-9120DN_en.ppd";
    const std::map<QString, QString> vendors = VendorDrivers(dir, {konica, kyocera});
    ASSERT_EQ(vendors.size(), 2u);
    const std::string unable = ServerWithQueues(
        daemon, {FileQueue(daemon, "zm_km", vendors.at(konica))
                     << "-o" << "Finisher=FS510" << "-o" << "SaddleUnit=SD502" << "-o" << "Fold=HalfFold",
                 FileQueue(daemon, "zm_kyo", vendors.at(kyocera)) << "-o" << "Option17=DF75" << "-o" << "Fold=ON",
                 {"-p", "zm_km", "-c", "zm_halffold"}, {"-p", "zm_kyo", "-c", "zm_halffold"}});
    if (!unable.empty()) GTEST_SKIP() << unable;
    for (const char* tool : {"cupsenable", "cupsaccept"}) ASSERT_EQ(Client(daemon.Server(), tool, {"zm_halffold"}), 0);
    ASSERT_TRUE(WriteUsersOptions(home, "Dest zm_halffold Fold=None\n"));
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8()), user("HOME", home.path().toUtf8()),
        spool(kSpoolVariable, daemon.Spool().toUtf8());
    const std::optional<QueueDetails> details = Cups(Reader::Own).Details("zm_halffold");
    ASSERT_TRUE(details);
    ASSERT_EQ(details->driverUnreadable, "");
    ASSERT_EQ(details->drivers.size(), 2u);
    const auto fold = [&](std::size_t member) -> const DriverOption* {
        const std::vector<DriverOption>& options = details->drivers[member].sheetOptions;
        const auto found = std::find_if(options.begin(), options.end(), [](const DriverOption& o) { return o.keyword == "Fold"; });
        return found != options.end() ? &*found : nullptr;
    };
    ASSERT_TRUE(fold(0) && fold(1));
    EXPECT_EQ(fold(0)->current, "None");
    EXPECT_EQ(fold(0)->queuesOwn, "HalfFold");
    EXPECT_EQ(fold(1)->current, "ON");
    Printer printer;
    printer.toPdf = false;
    printer.queue = "zm_halffold";
    const PrintJobOptions job = printer.JobOptions(&*details);
    EXPECT_TRUE(std::none_of(job.queueOptions.begin(), job.queueOptions.end(),
                             [](const auto& o) { return SameKeyword(o.first, "Fold"); }));
    EXPECT_EQ(job.unkept, std::vector<std::string>{fold(1)->caption + "（zm_kyo）"});
    const QString pdf = OnePagePdf(dir);
    ASSERT_FALSE(pdf.isEmpty());
    PrintJobOptions namingOff = job;
    namingOff.queueOptions.emplace_back("Fold", "OFF");
    const struct {
        const PrintJobOptions* job;
        const char* member;
        const char* other;
        const char* marked;  // the member's one Fold choice, as its filter says it
        const char* code;    // what that choice sends
        const char* unsent;  // the code of a choice it must not print with
    } prints[] = {{&job, "zm_km", "zm_kyo", "*Fold None", "/FoldType (Off)", "CenterFoldIn"},
                  {&job, "zm_kyo", "zm_km", "*Fold ON", "/Fold 3", "/Fold 0"},
                  // The Konica Minolta has no OFF: its queue's HalfFold, not the user's None.
                  {&namingOff, "zm_km", "zm_kyo", "*Fold HalfFold", "/FoldType (CenterFoldIn) /StitchType false",
                   "/FoldType (Off)"},
                  {&namingOff, "zm_kyo", "zm_km", "*Fold OFF", "/Fold 0", "/Fold 3"}};
    for (const auto& print : prints) {
        const std::string row = std::string(print.member) + (print.job == &job ? ", the program's job" : ", a job naming OFF");
        const QByteArray printerData = PrintedOnMember(daemon, "zm_halffold", print.member, print.other, pdf, *print.job);
        ASSERT_FALSE(printerData.isEmpty()) << row;
        EXPECT_EQ(printerData.count("%%BeginFeature: *Fold "), 1) << row;
        EXPECT_TRUE(printerData.contains(QByteArray("%%BeginFeature: ") + print.marked)) << row;
        EXPECT_TRUE(printerData.contains(print.code)) << row;
        EXPECT_FALSE(printerData.contains(print.unsent)) << row;
    }
}

// A queue holding Canon's gutter at the right or the foot, whose figure is
// negative (cnadv4225x1g's i10inch sends /Gutter -25, cnprc600x1g's m2mm
// /Gutter -2), shifts the drawing as one at the left does: the job the
// program sends names the gutter None (/Gutter 0), says nothing unkept, and
// the filters send None's code, not the queue's.
TEST(DriverReadByCups, AGutterTheQueueHoldsAtTheRightOrTheFootIsNamedNone) {
    if (!QFile::exists("/usr/lib/cups/driver/openprinting-ppds")) GTEST_SKIP() << "openprinting-ppds is not installed";
    TestCupsDaemon daemon;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* queue;
        const char* driver;
        const char* held;  // the queue's gutter
        const char* code;  // what it sends
    } cases[] = {{"zm_gutter_inch", "Canon/cnadv4225x1g.ppd", "i10inch", "/Gutter -25"},
                 {"zm_gutter_mm", "Canon/cnprc600x1g.ppd", "m2mm", "/Gutter -2"}};
    QStringList places;
    for (const auto& c : cases) places << c.driver;
    const std::map<QString, QString> vendors = VendorDrivers(dir, places);
    ASSERT_EQ(vendors.size(), std::size(cases));
    std::vector<QStringList> queues;
    for (const auto& c : cases)
        queues.push_back(FileQueue(daemon, c.queue, vendors.at(c.driver)) << "-o" << QString("Gutter=") + c.held);
    const std::string unable = ServerWithQueues(daemon, queues);
    if (!unable.empty()) GTEST_SKIP() << unable;
    ScopedVariable server("CUPS_SERVER", daemon.Server().toUtf8()), spool(kSpoolVariable, daemon.Spool().toUtf8());
    const QString pdf = OnePagePdf(dir);
    ASSERT_FALSE(pdf.isEmpty());
    for (const auto& c : cases) {
        const std::optional<QueueDetails> details = Cups(Reader::Own).Details(c.queue);
        ASSERT_TRUE(details) << c.queue;
        ASSERT_EQ(details->driverUnreadable, "") << c.queue;
        ASSERT_EQ(details->drivers.size(), 1u) << c.queue;
        const std::vector<DriverOption>& options = details->drivers.front().sheetOptions;
        const auto gutter = std::find_if(options.begin(), options.end(),
                                         [](const DriverOption& o) { return o.keyword == "Gutter"; });
        ASSERT_NE(gutter, options.end()) << c.queue;
        EXPECT_EQ(gutter->current, c.held) << c.queue;
        Printer printer;
        printer.toPdf = false;
        printer.queue = c.queue;
        const PrintJobOptions job = printer.JobOptions(&*details);
        const auto named = std::find_if(job.queueOptions.begin(), job.queueOptions.end(),
                                        [](const auto& o) { return o.first == "Gutter"; });
        ASSERT_NE(named, job.queueOptions.end()) << c.queue;
        EXPECT_EQ(named->second, "None") << c.queue;
        EXPECT_EQ(job.unkept, std::vector<std::string>()) << c.queue;
        std::optional<SubmitOutcome> said;  // none: not sent
        const QString printed = PrintedData(c.queue, [&] {
            said = CupsPrintServer().Submit(c.queue, pdf.toStdString(), "綴じしろ", job);
        });
        EXPECT_TRUE(TakenToPrint(said)) << c.queue;
        ASSERT_FALSE(printed.isEmpty()) << c.queue;
        QFile data(printed);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        const QByteArray printerData = data.readAll();
        EXPECT_TRUE(printerData.contains("%%BeginFeature: *Gutter None")) << c.queue;
        EXPECT_TRUE(printerData.contains("/Gutter 0 >>")) << c.queue;
        EXPECT_FALSE(printerData.contains(c.code)) << c.queue;
    }
}
