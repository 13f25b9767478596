// What the printer set-up showed is what a run sends: the sides it showed
// for a queue, with the driver's own option that carries them, whatever the
// run's own reading of the queue says later; and a queue whose driver has no
// A4 is said in the set-up and prints nothing.
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../platform/fake_print_server.h"
#include "../../platform/ui/printer_setup_driving.h"
#include "platform/printer.h"
#include "print/ui/printer_target.h"

namespace {

using Sides = PrintJobOptions::Sides;

struct KeptPrinter {
    Printer kept = CurrentPrinter();
    ~KeptPrinter() { CurrentPrinter() = kept; }
};

// One job through the target as a sheet prints: the options it went with.
std::vector<FakePrintServer::Job> PrintOneJob(FakePrintServer& server, Printer& printer) {
    server.jobs.clear();
    PrinterTarget target(printer);
    target.BeginRun(1);
    target.NameNextJob("基礎伏図（試験邸）");
    target.BeginJob(PageOrientation::Portrait);
    target.EndJob();
    target.EndRun();
    return server.jobs;
}

const DriverSidesOption kJclDuplex{"JCLDuplex", "False", "DuplexNoTumble", "DuplexTumble"};

}  // namespace

// A driver without two-sided printing under the user's two-sided default:
// the set-up shows しない, and the run sends one side under the driver's own
// option, though its own reading of the driver later comes cut short (which
// would have left the user's two sides standing). Sides chosen in the
// set-up go as chosen; a set-up cancelled decides nothing.
TEST(SidesDecided, ARunSendsTheSidesTheSetUpShowedWhateverItReadsLater) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_office"};
    server.defaultQueue = "zm_office";
    QueueDetails oneSided;
    oneSided.sides = Sides::OneSided;
    oneSided.twoSided = false;
    oneSided.sidesOptions = {kJclDuplex};
    QueueDetails cutShort;
    cutShort.sides = Sides::QueueDefault;
    cutShort.driverUnreadable = std::string(kOptionsUnreadable) + "（ドライバーの説明が途中で切れています）";
    QueueDetails twoSided;
    twoSided.sides = Sides::TwoSidedLongEdge;
    twoSided.sidesOptions = {kJclDuplex};

    const struct Case {
        const char* what;
        QueueDetails shown;
        Sides choose;  // QueueDefault: none chosen
        bool confirmed;
        Sides sent;
        DriverSidesOption under;
    } cases[] = {
        {"one-sided driver", oneSided, Sides::QueueDefault, true, Sides::OneSided, kJclDuplex},
        {"two sides chosen", twoSided, Sides::TwoSidedShortEdge, true, Sides::TwoSidedShortEdge, kJclDuplex},
        {"the queue's own two sides", twoSided, Sides::QueueDefault, true, Sides::TwoSidedLongEdge, kJclDuplex},
        // Nothing decided: the run goes by its own reading, which knows no sides.
        {"cancelled", oneSided, Sides::QueueDefault, false, Sides::QueueDefault, DriverSidesOption{}},
    };
    for (const Case& c : cases) {
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        server.details["zm_office"] = c.shown;
        std::string shown;
        const bool confirmed = WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            if (c.choose != Sides::QueueDefault)
                dialog.sidesList->setCurrentIndex(dialog.sidesList->findData(int(c.choose)));
            shown = dialog.sidesList->currentText().toStdString();
            c.confirmed ? dialog.accept() : dialog.reject();
        });
        EXPECT_EQ(confirmed, c.confirmed) << c.what;
        if (c.confirmed) EXPECT_EQ(shown, SidesText(c.sent)) << c.what;
        server.details["zm_office"] = cutShort;
        const std::vector<FakePrintServer::Job> jobs = PrintOneJob(server, printer);
        ASSERT_EQ(jobs.size(), 1u) << c.what;
        const PrintJobOptions& sent = jobs[0].options;
        EXPECT_EQ(sent.sides != Sides::QueueDefault ? sent.sides : sent.queueSides, c.sent) << c.what;
        ASSERT_EQ(sent.sidesOptions.size(), 1u) << c.what;
        EXPECT_EQ(sent.sidesOptions[0], c.under) << c.what;
    }
}

// Sides chosen that a run finds the queue no longer prints are dropped and
// said, and the decision goes with them: the run prints what it says.
TEST(SidesDecided, SidesDroppedByARunTakeTheDecisionWithThem) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_office"};
    server.details["zm_office"].sides = Sides::TwoSidedLongEdge;
    Printer& printer = CurrentPrinter();
    printer = Printer{};
    printer.toPdf = false;
    printer.queue = "zm_office";
    ASSERT_TRUE(WorkTheSetUp([](PrinterSetupDialog& dialog) {
        dialog.sidesList->setCurrentIndex(dialog.sidesList->findData(int(Sides::TwoSidedShortEdge)));
        dialog.accept();
    }));
    QueueDetails& now = server.details["zm_office"];
    now.twoSided = false;
    now.sides = Sides::OneSided;
    const std::vector<FakePrintServer::Job> jobs = PrintOneJob(server, printer);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].options.sides, Sides::QueueDefault);
    EXPECT_EQ(jobs[0].options.queueSides, Sides::OneSided);
    EXPECT_FALSE(printer.sidesDecided.count("zm_office"));
}

// Every sheet is drawn on A4: the set-up says that a queue's driver has
// none, in place of the paper, and a run on it sends nothing and says why.
TEST(SidesDecided, AQueueWithoutA4IsSaidAndPrintsNothing) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_letter", "zm_office"};
    server.details["zm_letter"].hasA4 = false;
    for (const char* queue : {"zm_letter", "zm_office"}) {
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = queue;
        std::string paper;
        WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            paper = dialog.paperLabel->text().toStdString();
            dialog.reject();
        });
        const bool hasA4 = std::string(queue) == "zm_office";
        EXPECT_EQ(paper, hasA4 ? "A4" : "A4 の用紙に印刷できません（ドライバーに A4 がありません）") << queue;
        std::string said;
        try {
            PrintOneJob(server, printer);
        } catch (const EPrinterUnavailable& e) {
            said = e.what();
        }
        EXPECT_EQ(server.jobs.size(), hasA4 ? 1u : 0u) << queue;
        EXPECT_EQ(said, hasA4 ? "" : "プリンターの準備ができていません\nプリンター zm_letter はA4 の用紙に印刷できません（ドライバーに A4 がありません）");
    }
}
