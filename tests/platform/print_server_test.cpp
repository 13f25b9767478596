#include "platform/print_server.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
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

    const std::vector<DriverSidesOption> duplex = {{"Duplex", "None", "DuplexNoTumble", "DuplexTumble"}};
    const JobCase cases[] = {
        {{1, true, Sides::OneSided, {}, false, Sides::QueueDefault, duplex},
         {"-n", "1", "-o", "sides=one-sided", "-o", "Duplex=None"}},
        {{3, false, Sides::TwoSidedLongEdge, {}, false, Sides::QueueDefault, duplex},
         {"-n", "3", "-o", "sides=two-sided-long-edge", "-o", "Duplex=DuplexNoTumble"}},
        {{2, true, Sides::TwoSidedShortEdge, {}, false, Sides::QueueDefault, duplex},
         {"-n", "2", "-o", "sides=two-sided-short-edge", "-o", "Duplex=DuplexTumble"}},
        {{5, true, Sides::QueueDefault, {}, false, Sides::QueueDefault, duplex}, {"-n", "5"}},
        // A landscape sheet names its orientation; where no sides are chosen
        // the job names the queue's own as the set-up shows them.
        {{1, true, Sides::QueueDefault, {}, true}, {"-n", "1"}},
        {{1, true, Sides::QueueDefault, {}, false, Sides::TwoSidedShortEdge, duplex},
         {"-n", "1", "-o", "sides=two-sided-short-edge", "-o", "Duplex=DuplexTumble"}},
        {{1, true, Sides::OneSided, {}, false, Sides::TwoSidedShortEdge, duplex},
         {"-n", "1", "-o", "sides=one-sided", "-o", "Duplex=None"}},
        // Where no reading of the driver found its sides option, the sides go
        // under none: no Duplex is assumed. A binding the option has no
        // choice for goes as the sides alone.
        {{1, true, Sides::TwoSidedLongEdge, {}}, {"-n", "1", "-o", "sides=two-sided-long-edge"}},
        {{1, true, Sides::TwoSidedLongEdge, {}, false, Sides::QueueDefault, {{"Duplex", "None", "", "DuplexTumble"}}},
         {"-n", "1", "-o", "sides=two-sided-long-edge"}},
        {{1, true, Sides::OneSided, {}, false, Sides::QueueDefault, {{"Duplex", "Off", "DuplexNoTumble", ""}}},
         {"-n", "1", "-o", "sides=one-sided", "-o", "Duplex=Off"}},
        // A driver that carries the sides under another name gets them under
        // it too; a class, under each of its members' names. A choice of
        // that option made under the properties is not sent over them.
        {{1, true, Sides::TwoSidedShortEdge, {{"JCLDuplex", "None"}}, false, Sides::QueueDefault,
          {{"JCLDuplex", "False", "DuplexNoTumble", "DuplexTumble"}}},
         {"-n", "1", "-o", "sides=two-sided-short-edge", "-o", "JCLDuplex=DuplexTumble"}},
        {{1, true, Sides::QueueDefault, {}, false, Sides::OneSided,
          {{"Duplex", "None", "DuplexNoTumble", "DuplexTumble"}, {"KD03Duplex", "None", "LongEdge", "ShortEdge"}}},
         {"-n", "1", "-o", "sides=one-sided", "-o", "Duplex=None", "-o", "KD03Duplex=None"}},
        {{1, true, Sides::QueueDefault, {{"Resolution", "600dpi"}, {"ColorModel", "Gray"}}},
         {"-n", "1", "-o", "Resolution=600dpi", "-o", "ColorModel=Gray"}},
        // lp reads a value again: one that holds quotes or a backslash goes
        // quoted, so it arrives as chosen; one lp would take apart stays home,
        // and so does one that would undo what every sheet needs.
        {{1, true, Sides::QueueDefault,
          {{"Finish", "'q"}, {"Fin'ish", "a\\b\"c"}, {"copies=7", "yes"}, {"Tray", "{x}"}, {"number-up", "2"},
           {"print-scaling", "fit"}, {"mirror", "true"}, {"page-ranges", "2"}, {"landscape", "true"},
           {"booklet", "on"}, {"pdfAutoRotate", "false"}, {"MirrorPrint", "True"}, {"fitplot", "true"}}},
         {"-n", "1", "-o", "Finish=\"'q\"", "-o", "Fin'ish=\"a\\\\b\\\"c\""}},
    };
    // A4 at full size, one sheet a page, in the driver's own page size too,
    // in the sheet's orientation (a landscape one turned onto the paper by
    // the filter), unmirrored (by the driver too), every page, no booklet,
    // whatever the user's or the queue's defaults: a job names each option
    // of the PDF filter that lays out pages, so lp adds no default of its
    // own for them.
    const auto sheetNeeds = [](bool landscape, bool collate) {
        return std::vector<std::string>{
            // The copies' collation in every attribute that carries it, so
            // that no collation default of the user's or the queue's stands.
            "-o", collate ? "collate=true" : "collate=false", "-o", collate ? "Collate=True" : "Collate=False",
            "-o", collate ? "multiple-document-handling=separate-documents-collated-copies"
                          : "multiple-document-handling=separate-documents-uncollated-copies",
            "-o", collate ? "sheet-collate=collated" : "sheet-collate=uncollated",
            "-o", "media=A4", "-o", "PageSize=A4", "-o", "number-up=1", "-o", "number-up-layout=lrtb",
            "-o", "print-scaling=none", "-o", "fitplot=false", "-o", "fit-to-page=false", "-o", "fill=false",
            "-o", "crop-to-fit=false", "-o", "ipp-attribute-fidelity=false", "-o", "position=center",
            "-o", landscape ? "orientation-requested=4" : "orientation-requested=3", "-o", "landscape=false",
            "-o", "pdfAutoRotate=true", "-o", "pdftopdfAutoRotate=true", "-o", "mirror=false",
            "-o", "MirrorPrint=False", "-o", "page-set=all", "-o", "page-ranges=1-2147483647", "-o", "booklet=off"};
    };
    CupsPrintServer cups;
    std::set<std::string> uuids;
    for (const JobCase& c : cases) {
        EXPECT_EQ(cups.Submit("zm_office", file.toStdString(), "基礎伏図（試験邸）", c.options), SubmitOutcome{});
        std::vector<std::string> expected = {"-d", "zm_office", "-t", "基礎伏図（試験邸）"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.begin() + 2);
        const std::vector<std::string> needs = sheetNeeds(c.options.landscape, c.options.collate);
        expected.insert(expected.end(), needs.begin(), needs.end());
        expected.insert(expected.end(), c.expected.begin() + 2, c.expected.end());
        expected.insert(expected.end(), {"--", file.toStdString()});
        // Every job carries a uuid of its own, by which the program finds it
        // where lp is cut short before it names the job.
        std::vector<std::string> given = clients.LpArguments();
        ASSERT_GE(given.size(), 4u);
        const std::string uuid = given[given.size() - 3];
        EXPECT_TRUE(QRegularExpression("^job-uuid=urn:uuid:[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$")
                        .match(QString::fromStdString(uuid))
                        .hasMatch())
            << uuid;
        EXPECT_TRUE(uuids.insert(uuid).second) << uuid;
        EXPECT_EQ(given[given.size() - 4], "-o");
        given.erase(given.end() - 4, given.end() - 2);
        EXPECT_EQ(given, expected) << c.options.copies;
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
    EXPECT_EQ(cups.Queues()->names, (std::vector<std::string>{"zm_office", "zm_draft"}));
    EXPECT_EQ(missing([&] { cups.Submit("zm_office", "/tmp/none.pdf", "基礎伏図", {}); }),
              "印刷コマンド lp が見つかりません");
}

// Where lp is cut short (it names a job only at its end), the run asks
// about its own job: the cut-short-job question gets the queue (an
// instance's printer) and the uuid lp gave the job, and what it reports
// says what became of the job. A record of the job said before the question
// was stopped stands (it had cancelled the job by then); anything else it
// cannot tell, the job may print. A question that is missing, or cannot be
// run, is named as a missing driver reader is, and the job may print.
TEST(CupsPrintServer, AJobLpWasCutShortOnIsSaidAsTheQuestionAboutItReports) {
    using Fate = SubmitOutcome::Fate;
    StandInClient lp("lp", "printf '%s\\n' \"$@\" > \"$ZM_LP_ARGUMENTS\"\nexec sleep 30\n");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray lpArguments = dir.filePath("lp-arguments").toUtf8(), asked = dir.filePath("asked").toUtf8();
    qputenv("ZM_LP_ARGUMENTS", lpArguments);
    struct Case {
        const char* report;  // the question's own words, then its exit
        Fate fate;
    };
    const Case cases[] = {
        {"printf 'job\\t7\\tprinting\\nend\\n'", Fate::ReachedLate},
        {"printf 'job\\t7\\tprinted\\nend\\n'", Fate::ReachedLate},
        {"printf 'job\\t7\\theld\\nend\\n'", Fate::HeldLate},
        {"printf 'job\\t7\\tstopped\\nend\\n'", Fate::OnStoppedQueue},
        {"printf 'job\\t7\\tdropped\\nend\\n'", Fate::DroppedLate},
        {"printf 'job\\t7\\tcancelled\\nend\\n'", Fate::CancelledUnsent},
        {"printf 'job\\t7\\tunsure\\nend\\n'", Fate::MayPrint},
        {"printf 'unlisted\\nend\\n'", Fate::MayPrint},
        {"printf 'unasked\\nend\\n'", Fate::MayPrint},
        {"printf 'job\\t7\\tbroken\\nend\\n'", Fate::MayPrint},
        {"exit 1", Fate::MayPrint},
        {"kill -KILL $$", Fate::MayPrint},
        // Stopped at its limit once it had cancelled the job.
        {"printf 'job\\t7\\tcancelled\\n'; exec sleep 30", Fate::CancelledUnsent},
    };
    for (const Case& c : cases) {
        QFile question(dir.filePath("question"));
        ASSERT_TRUE(question.open(QIODevice::WriteOnly));
        question.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + asked + "'\n" + c.report + "\n");
        question.close();
        question.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        QFile::remove(QString::fromUtf8(asked));
        CupsPrintServer cups({}, 0, 300, question.fileName().toStdString());
        EXPECT_EQ(cups.Submit("zm_office/bound", "/tmp/job.pdf", "基礎伏図（試験邸）", {}), SubmitOutcome{c.fate})
            << c.report;
        QFile given(QString::fromUtf8(lpArguments)), questionGot(QString::fromUtf8(asked));
        ASSERT_TRUE(given.open(QIODevice::ReadOnly) && questionGot.open(QIODevice::ReadOnly)) << c.report;
        const QByteArray lpGot = given.readAll();
        const qsizetype uuid = lpGot.indexOf("\njob-uuid=");
        ASSERT_GE(uuid, 0) << c.report;
        EXPECT_EQ(questionGot.readAll(), "zm_office\n" + lpGot.mid(uuid + 10, lpGot.indexOf('\n', uuid + 1) - uuid - 9))
            << c.report;
    }
    QFile unrunnable(dir.filePath("unrunnable"));
    ASSERT_TRUE(unrunnable.open(QIODevice::WriteOnly));
    unrunnable.write("#!/bin/sh\nprintf 'job\\t7\\tprinting\\nend\\n'\n");
    unrunnable.close();
    for (const QString& missing : {dir.filePath("none"), unrunnable.fileName()}) {
        CupsPrintServer cups({}, 0, 300, missing.toStdString());
        EXPECT_EQ(cups.Submit("zm_office", "/tmp/job.pdf", "基礎伏図（試験邸）", {}),
                  (SubmitOutcome{Fate::MayPrint, "印刷コマンド zumorin-cut-short-job が見つかりません"}))
            << missing.toStdString();
    }
    qunsetenv("ZM_LP_ARGUMENTS");
}

// The server's queues with its default one, and none where it has none.
TEST(CupsPrintServer, ListsTheQueuesAndTheDefaultOne) {
    CupsPrintServer cups;
    for (const QString& defaultQueue : {QString("zm_draft"), QString()}) {
        StandInCupsClients clients({"zm_office", "zm_draft"}, StandInCupsClients::Lp::Present,
                                   StandInCupsClients::Lpstat::Present, defaultQueue);
        const auto queues = cups.Queues();
        ASSERT_TRUE(queues);
        EXPECT_EQ(queues->names, (std::vector<std::string>{"zm_office", "zm_draft"}));
        EXPECT_EQ(queues->defaultQueue, defaultQueue.toStdString());
    }
}

namespace {
// What Details gives of the queue's words, as one line to compare.
std::string DetailsShown(const QueueDetails& d) {
    static const char* states[] = {"idle", "printing", "stopped", "gone"};
    return std::string(states[int(d.state)]) + (d.acceptingJobs ? "" : " rejecting") + " [" + d.description +
           "] [" + d.location + "]";
}
}  // namespace

// What lpoptions says of a queue: the description as it stands, quotes and
// backslashes kept (lpoptions puts a value with a blank between single
// quotes without escaping anything in it); a queue the server no longer has
// (lpoptions ends well and names nothing, while the scheduler runs) is gone.
// (Its driver is read by the driver reader, on the test server.)
TEST(CupsPrintServer, DetailsOfAQueueAsLpoptionsGivesThem) {
    struct Case {
        const char* queueWords;  // lpoptions -p
        const char* shown;
    };
    const Case cases[] = {
        {"copies=1 printer-info='Bob's \"big\" printer' printer-is-accepting-jobs=true printer-location "
         "printer-state=3",
         "idle [Bob's \"big\" printer] []"},
        {"printer-info='a 'q b' printer-location='x\\y z' printer-state=5 printer-is-accepting-jobs=false",
         "stopped rejecting [a 'q b] [x\\y z]"},
        {"printer-info=Bob's printer-state=4 sides=one-sided", "printing [Bob's] []"},
        {"", "gone [] []"},
    };
    CupsPrintServer cups;
    StandInClient lpstat("lpstat", "echo 'scheduler is running'\n");
    for (const Case& c : cases) {
        StandInClient lpoptions("lpoptions", QByteArray("cat <<'END'\n") + c.queueWords + "\nEND\n");
        const auto details = cups.Details("q");
        ASSERT_TRUE(details) << c.queueWords;
        EXPECT_EQ(DetailsShown(*details), c.shown) << c.queueWords;
    }
    // Nothing named and no scheduler: there is no server to ask, which is
    // not a server that does not answer.
    StandInClient noScheduler("lpstat", "echo 'scheduler is not running'\n");
    StandInClient lpoptions("lpoptions", "echo\n");
    const auto details = cups.Details("q");
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->noServer);
}

// lpstat says so where no server answers at all, and lists nothing, ending
// well: that is no server, not a server without queues.
TEST(CupsPrintServer, NoServerIsToldFromAServerWithoutQueues) {
    CupsPrintServer cups;
    struct Case {
        const char* says;
        bool noServer;
    };
    const Case cases[] = {{"scheduler is not running\n", true},
                          {"scheduler is running\nno system default destination\n", false}};
    for (const Case& c : cases) {
        StandInClient lpstat("lpstat", QByteArray("printf '") + c.says + "'\n");
        const auto queues = cups.Queues();
        ASSERT_TRUE(queues) << c.says;
        EXPECT_TRUE(queues->names.empty());
        EXPECT_EQ(queues->noServer, c.noServer) << c.says;
    }
}

// What a queue no longer takes is dropped from what was chosen for it:
// sides it does not offer (two-sided where it prints one side only, a
// binding its driver has no choice for), an option its driver lost or a
// choice it no longer offers; where its options are not known, nothing.
TEST(DriverOptions, WhatAQueueNoLongerTakesIsDropped) {
    const DriverOption media{"MediaType", "Media Type", {{"Plain", "Plain"}, {"Thick", "Thick"}}, "Plain"};
    const SidesOffered all, oneSideOnly{.longEdge = false, .shortEdge = false}, shortEdge{.longEdge = false};
    struct Case {
        SidesOffered offered;
        std::optional<std::vector<DriverOption>> driver;
        Sides sides;
        std::vector<std::pair<std::string, std::string>> options;
        Sides sidesTaken;
        std::vector<std::pair<std::string, std::string>> optionsTaken;
    };
    const std::vector<std::pair<std::string, std::string>> thick = {{"MediaType", "Thick"}};
    const Case cases[] = {
        {oneSideOnly, std::vector<DriverOption>{media}, Sides::TwoSidedLongEdge, thick, Sides::QueueDefault, thick},
        {oneSideOnly, std::vector<DriverOption>{media}, Sides::TwoSidedShortEdge, {}, Sides::QueueDefault, {}},
        {oneSideOnly, std::vector<DriverOption>{media}, Sides::OneSided, {}, Sides::OneSided, {}},
        {shortEdge, std::vector<DriverOption>{media}, Sides::TwoSidedLongEdge, {}, Sides::QueueDefault, {}},
        {shortEdge, std::vector<DriverOption>{media}, Sides::TwoSidedShortEdge, {}, Sides::TwoSidedShortEdge, {}},
        {all, std::vector<DriverOption>{media}, Sides::TwoSidedLongEdge, thick, Sides::TwoSidedLongEdge, thick},
        {all, std::vector<DriverOption>{}, Sides::QueueDefault, thick, Sides::QueueDefault, {}},
        {all, std::vector<DriverOption>{media}, Sides::QueueDefault, {{"MediaType", "Glossy"}, {"Tray", "1"}},
         Sides::QueueDefault, {}},
        {all, std::nullopt, Sides::TwoSidedLongEdge, thick, Sides::TwoSidedLongEdge, thick},
    };
    for (const Case& c : cases) {
        QueueDetails details;
        details.sidesOffered = c.offered;
        details.driverOptions = c.driver;
        PrintJobOptions chosen;
        chosen.copies = 2;
        chosen.sides = c.sides;
        chosen.queueOptions = c.options;
        const PrintJobOptions taken = OptionsTheQueueTakes(chosen, details);
        EXPECT_EQ(taken.copies, 2);
        EXPECT_EQ(taken.sides, c.sidesTaken) << int(c.sides);
        EXPECT_EQ(taken.queueOptions, c.optionsTaken) << int(c.sides);
    }
}
