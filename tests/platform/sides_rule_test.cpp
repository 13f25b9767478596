// The one rule for sides: those the set-up shows for a queue are those a job
// on it names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace {
using Sides = PrintJobOptions::Sides;
}  // namespace

// The sides chosen for the queue where it offers them, else the queue's
// own, else one side, else none named; a queue that prints one side shows
// and names one side whatever the user's or the server's defaults say; a
// binding the driver has no choice for is never shown; what is not known is
// chosen or left to the queue. A job on the queue is given what the set-up
// shows.
TEST(SidesShown, TheSidesChosenWhereTheQueueOffersThemElseItsOwn) {
    const SidesOffered all, oneSideOnly{.longEdge = false, .shortEdge = false},
        shortEdge{.longEdge = false}, noOneSide{.oneSided = false}, none{false, false, false};
    struct Case {
        bool known;
        SidesOffered offered;
        Sides own, chosen, shown;
    };
    const Case cases[] = {
        {false, all, Sides::QueueDefault, Sides::QueueDefault, Sides::QueueDefault},
        {false, all, Sides::QueueDefault, Sides::TwoSidedShortEdge, Sides::TwoSidedShortEdge},
        {true, all, Sides::TwoSidedLongEdge, Sides::QueueDefault, Sides::TwoSidedLongEdge},
        {true, all, Sides::TwoSidedLongEdge, Sides::OneSided, Sides::OneSided},
        {true, all, Sides::OneSided, Sides::TwoSidedShortEdge, Sides::TwoSidedShortEdge},
        {true, all, Sides::QueueDefault, Sides::QueueDefault, Sides::QueueDefault},
        // A driver without two-sided printing, the user's or the server's
        // sides two-sided.
        {true, oneSideOnly, Sides::TwoSidedLongEdge, Sides::QueueDefault, Sides::OneSided},
        {true, oneSideOnly, Sides::TwoSidedShortEdge, Sides::TwoSidedLongEdge, Sides::OneSided},
        {true, oneSideOnly, Sides::OneSided, Sides::QueueDefault, Sides::OneSided},
        // A driver that binds on the short edge only (a class whose first
        // member binds on the long edge by default).
        {true, shortEdge, Sides::TwoSidedLongEdge, Sides::QueueDefault, Sides::OneSided},
        {true, shortEdge, Sides::OneSided, Sides::TwoSidedLongEdge, Sides::OneSided},
        {true, shortEdge, Sides::OneSided, Sides::TwoSidedShortEdge, Sides::TwoSidedShortEdge},
        // A driver that cannot name one side: one side chosen is not named.
        {true, noOneSide, Sides::TwoSidedLongEdge, Sides::OneSided, Sides::TwoSidedLongEdge},
        {true, noOneSide, Sides::QueueDefault, Sides::OneSided, Sides::QueueDefault},
        {true, none, Sides::OneSided, Sides::TwoSidedShortEdge, Sides::QueueDefault},
    };
    for (const Case& c : cases) {
        QueueDetails details;
        details.sidesOffered = c.offered;
        details.sides = c.own;
        const QueueDetails* known = c.known ? &details : nullptr;
        EXPECT_EQ(SidesShown(c.chosen, known), c.shown) << int(c.own) << " " << int(c.chosen);
        Printer printer;
        printer.toPdf = false;
        printer.queue = "q";
        printer.chosen["q"].sides = c.chosen;
        const PrintJobOptions job = printer.JobOptions(known);
        EXPECT_EQ(job.queueSides, c.shown) << int(c.own) << " " << int(c.chosen);
        EXPECT_TRUE(job.sides == Sides::QueueDefault || job.sides == c.shown) << int(c.own) << " " << int(c.chosen);
    }
}

namespace {
const DriverSidesOption kDuplex{"Duplex", "None", "DuplexNoTumble", "DuplexTumble"};
const DriverSidesOption kJclDuplex{"JCLDuplex", "None", "DuplexNoTumble", "DuplexTumble"};
const DriverSidesOption kShortEdgeOnly{"Duplex", "None", "", "DuplexTumble"};

// What a reading of the queue's driver gave: read, with the sides a job
// naming none prints on and its sides option (none: the driver has none),
// or not read, with the sides the queue's words name.
QueueDetails Reading(Sides own, std::optional<DriverSidesOption> sidesOption, const SidesOffered& offered = {}) {
    QueueDetails details;
    details.sides = own;
    details.sidesOffered = offered;
    if (sidesOption) details.sidesOptions = {*sidesOption};
    return details;
}
QueueDetails NotRead(Sides own) {
    QueueDetails details;
    details.sides = own;
    details.driverUnreadable = std::string(kOptionsUnreadable) + "（" + kServerNotInTime + "）";
    return details;
}
}  // namespace

// The sides the set-up decided go under the driver's sides option as the
// run's own reading gives it, else as the set-up read it, else under none:
// never under an option assumed. Sides decided that the driver the run reads
// has no choice for are dropped and said, and the run names what it shows.
TEST(SidesShown, DecidedSidesGoUnderTheOptionTheRunReads) {
    const QueueDetails longEdgeNotRead = NotRead(Sides::TwoSidedLongEdge);
    const struct Case {
        const char* what;
        QueueDetails setUp;
        std::optional<QueueDetails> run;  // none: not asked
        Sides sent;
        std::vector<DriverSidesOption> under;
        std::vector<std::string> dropped;
    } cases[] = {
        {"neither read", longEdgeNotRead, NotRead(Sides::QueueDefault), Sides::TwoSidedLongEdge, {}, {}},
        {"the run not asked", longEdgeNotRead, std::nullopt, Sides::TwoSidedLongEdge, {}, {}},
        {"the run reads JCLDuplex", longEdgeNotRead, Reading(Sides::OneSided, kJclDuplex), Sides::TwoSidedLongEdge,
         {kJclDuplex}, {}},
        {"the set-up read Duplex, the run JCLDuplex", Reading(Sides::TwoSidedShortEdge, kDuplex),
         Reading(Sides::OneSided, kJclDuplex), Sides::TwoSidedShortEdge, {kJclDuplex}, {}},
        {"the set-up read JCLDuplex, the run not", Reading(Sides::OneSided, kJclDuplex),
         NotRead(Sides::TwoSidedLongEdge), Sides::OneSided, {kJclDuplex}, {}},
        {"the run reads a driver without a sides option", longEdgeNotRead,
         Reading(Sides::OneSided, std::nullopt, {.longEdge = false, .shortEdge = false}), Sides::OneSided, {},
         {"両面印刷 長辺とじ"}},
        {"the run reads a short-edge driver", longEdgeNotRead,
         Reading(Sides::OneSided, kShortEdgeOnly, {.longEdge = false}), Sides::OneSided, {kShortEdgeOnly},
         {"両面印刷 長辺とじ"}},
        {"the run reads a driver that cannot name one side", Reading(Sides::OneSided, std::nullopt),
         Reading(Sides::TwoSidedShortEdge, DriverSidesOption{"Duplex", "", "DuplexNoTumble", "DuplexTumble"},
                 {.oneSided = false}),
         Sides::TwoSidedShortEdge, {DriverSidesOption{"Duplex", "", "DuplexNoTumble", "DuplexTumble"}},
         {"両面印刷 しない"}},
    };
    for (const Case& c : cases) {
        Printer printer;
        printer.toPdf = false;
        printer.queue = "q";
        printer.DecideSides("q", &c.setUp);
        std::vector<std::string> dropped;
        if (c.run) dropped = printer.DropWhatTheQueueNoLongerTakes("q", *c.run);
        EXPECT_EQ(dropped, c.dropped) << c.what;
        const PrintJobOptions job = printer.JobOptions(c.run ? &*c.run : nullptr);
        EXPECT_EQ(job.sides, Sides::QueueDefault) << c.what;
        EXPECT_EQ(job.queueSides, c.sent) << c.what;
        EXPECT_EQ(job.sidesOptions, c.under) << c.what;
    }
}
