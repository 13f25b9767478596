// The sides a job names are the sides the printer set-up shows, on queues
// whose driver tells otherwise than the defaults around it: a driver without
// two-sided printing under the user's two-sided default, a driver read only
// in part or not in time, and the sample PostScript driver of CUPS whose
// duplex unit is an installable part, not installed and then installed.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../../platform/ui/printer_setup_driving.h"
#include "cups_test_server.h"
#include "platform/gui/printer_setup.h"
#include "print_test_support.h"

namespace {
// What the set-up shows for the queue chosen in it, once its details came,
// and its OK.
struct SetUpShown {
    std::string offered, shown, driverSaid, dropped;
};
SetUpShown ShownAndAccepted(const char* queue, const char* choose = nullptr) {
    SetUpShown seen;
    EXPECT_TRUE(WorkTheSetUp([&](PrinterSetupDialog& dialog) {
        ChoosePrinter(dialog, queue);
        for (int i = 0; i < dialog.sidesList->count(); ++i)
            seen.offered += (i ? "," : "") + dialog.sidesList->itemText(i).toStdString();
        seen.shown = dialog.sidesList->currentText().toStdString();
        if (dialog.driverLine->isVisible()) seen.driverSaid = dialog.driverLine->text().toStdString();
        if (dialog.droppedLine->isVisible()) seen.dropped = dialog.droppedLine->text().toStdString();
        if (choose) Choose(dialog.sidesList, choose);
        dialog.accept();
    }));
    return seen;
}

// Prints the sheet alone on the printer of the child.
void PrintAlone(ChildPrinting& child, const char* sheet) {
    TickOnly(child.menu.diagnosisSheets, {sheet});
    child.menu.diagnosisPrintButton->click();
    EXPECT_TRUE(child.messages.shown.empty()) << child.messages.Texts().front();
    child.messages.shown.clear();
}

std::string Unreadable(const char* why) { return std::string(kOptionsUnreadable) + "（" + why + "）"; }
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
// sides and the option chosen for the queue stay, show and go with the job.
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
    PrintAlone(child, "基礎伏図");
    qputenv("CUPS_SERVER", network);
    holding.reset();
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
// the same, as shown.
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
    PrintAlone(child, "基礎伏図");
    qputenv("CUPS_SERVER", network);
    holding.reset();
    EXPECT_EQ(SpooledSides(PrintJobName("基礎伏図", "決定邸")), "one-sided");
    child.printer = Printer{};
}
