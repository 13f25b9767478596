// The one rule for sides: those the set-up shows for a queue are those a job
// on it names.
#include <gtest/gtest.h>

#include "platform/printer.h"

namespace {
using Sides = PrintJobOptions::Sides;
}  // namespace

// The sides chosen for the queue where it prints them, else the queue's own;
// a queue that prints one side shows and names one side whatever the user's
// or the server's defaults say; what is not known is chosen or left to the
// queue. A job on the queue is given what the set-up shows.
TEST(SidesShown, TheSidesChosenWhereTheQueuePrintsThemElseItsOwn) {
    struct Case {
        bool known, twoSided;
        Sides own, chosen, shown;
    };
    const Case cases[] = {
        {false, true, Sides::QueueDefault, Sides::QueueDefault, Sides::QueueDefault},
        {false, true, Sides::QueueDefault, Sides::TwoSidedShortEdge, Sides::TwoSidedShortEdge},
        {true, true, Sides::TwoSidedLongEdge, Sides::QueueDefault, Sides::TwoSidedLongEdge},
        {true, true, Sides::TwoSidedLongEdge, Sides::OneSided, Sides::OneSided},
        {true, true, Sides::OneSided, Sides::TwoSidedShortEdge, Sides::TwoSidedShortEdge},
        {true, true, Sides::QueueDefault, Sides::QueueDefault, Sides::QueueDefault},
        // A driver without two-sided printing, the user's or the server's
        // sides two-sided.
        {true, false, Sides::TwoSidedLongEdge, Sides::QueueDefault, Sides::OneSided},
        {true, false, Sides::TwoSidedShortEdge, Sides::TwoSidedLongEdge, Sides::OneSided},
        {true, false, Sides::OneSided, Sides::QueueDefault, Sides::OneSided},
    };
    for (const Case& c : cases) {
        QueueDetails details;
        details.twoSided = c.twoSided;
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
