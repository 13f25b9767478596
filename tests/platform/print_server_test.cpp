#include "platform/print_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stand_in_cups_clients.h"

namespace {

using Sides = PrintJobOptions::Sides;

struct JobCase {
    PrintJobOptions options;
    std::vector<std::string> expected;  // what lp gets between the job's name and the file
};

}  // namespace

// What the printer set-up chose travels with every job: the queue makes the
// copies, collated or not, on the sides chosen; the queue's own default sides
// stay when none was chosen.
TEST(CupsPrintServer, SendsTheCopiesCollationAndSidesWithTheJob) {
    StandInCupsClients clients({"zm_office"});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("job.pdf");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
    f.close();

    const JobCase cases[] = {
        {{1, true, Sides::OneSided}, {"-n", "1", "-o", "collate=true", "-o", "sides=one-sided"}},
        {{3, false, Sides::TwoSidedLongEdge}, {"-n", "3", "-o", "collate=false", "-o", "sides=two-sided-long-edge"}},
        {{2, true, Sides::TwoSidedShortEdge}, {"-n", "2", "-o", "collate=true", "-o", "sides=two-sided-short-edge"}},
        {{5, true, Sides::QueueDefault}, {"-n", "5", "-o", "collate=true"}},
    };
    CupsPrintServer cups;
    for (const JobCase& c : cases) {
        EXPECT_EQ(cups.Submit("zm_office", file.toStdString(), "基礎伏図（試験邸）", c.options), "");
        std::vector<std::string> expected = {"-d", "zm_office", "-t", "基礎伏図（試験邸）"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        expected.insert(expected.end(), {"--", file.toStdString()});
        EXPECT_EQ(clients.LpArguments(), expected) << c.options.copies;
    }
}

// The server lists its queues, but there is no lp to send a job with: that is
// what the job's refusal says, not that the server does not answer.
TEST(CupsPrintServer, ALpThatIsMissingIsNamed) {
    StandInCupsClients clients({"zm_office", "zm_draft"}, StandInCupsClients::Lp::Missing);
    CupsPrintServer cups;
    EXPECT_EQ(cups.Queues(), (std::vector<std::string>{"zm_office", "zm_draft"}));
    EXPECT_EQ(cups.Submit("zm_office", "/tmp/none.pdf", "基礎伏図", {}), "印刷コマンド lp が見つかりません");
}
