#include "platform/print_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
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
// copies, collated or not, on the sides chosen, with the driver's options
// chosen; the queue's own default sides stay when none was chosen. Every job
// asks for A4, the paper the sheets are drawn on at full size.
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
        {{1, true, Sides::OneSided, {}},
         {"-n", "1", "-o", "collate=true", "-o", "media=A4", "-o", "sides=one-sided"}},
        {{3, false, Sides::TwoSidedLongEdge, {}},
         {"-n", "3", "-o", "collate=false", "-o", "media=A4", "-o", "sides=two-sided-long-edge"}},
        {{2, true, Sides::TwoSidedShortEdge, {}},
         {"-n", "2", "-o", "collate=true", "-o", "media=A4", "-o", "sides=two-sided-short-edge"}},
        {{5, true, Sides::QueueDefault, {}}, {"-n", "5", "-o", "collate=true", "-o", "media=A4"}},
        {{1, true, Sides::QueueDefault, {{"Resolution", "600dpi"}, {"ColorModel", "Gray"}}},
         {"-n", "1", "-o", "collate=true", "-o", "media=A4", "-o", "Resolution=600dpi", "-o", "ColorModel=Gray"}},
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

// A print command that is not installed is named, as nothing reached the
// server: without lpstat the question for the queues, without lp (while
// lpstat lists them) the job.
TEST(CupsPrintServer, APrintCommandThatIsMissingIsNamed) {
    const auto missing = [](const std::function<void()>& ask) -> std::string {
        try {
            ask();
        } catch (const EPrintCommandMissing& e) {
            return e.what();
        }
        return "(nothing said)";
    };
    CupsPrintServer cups;
    {
        StandInCupsClients clients({"zm_office"}, StandInCupsClients::Lp::Missing,
                                   StandInCupsClients::Lpstat::Missing);
        EXPECT_EQ(missing([&] { cups.Queues(); }), "印刷コマンド lpstat が見つかりません");
    }
    StandInCupsClients clients({"zm_office", "zm_draft"}, StandInCupsClients::Lp::Missing);
    EXPECT_EQ(cups.Queues(), (std::vector<std::string>{"zm_office", "zm_draft"}));
    EXPECT_EQ(missing([&] { cups.Submit("zm_office", "/tmp/none.pdf", "基礎伏図", {}); }),
              "印刷コマンド lp が見つかりません");
}
