// What the printer set-up showed is what a run sends: the sides it showed
// for a queue, with the driver's own option that carries them, whatever the
// run's own reading of the queue says later; and a queue whose driver has no
// A4 is said in the set-up and prints nothing.
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../platform/fake_print_server.h"
#include "../../platform/ui/printer_setup_driving.h"
#include "platform/printer.h"
#include "print/ui/printer_target.h"
#include "print_test_support.h"

namespace {

using Sides = PrintJobOptions::Sides;

struct KeptPrinter {
    Printer kept = CurrentPrinter();
    ~KeptPrinter() { CurrentPrinter() = kept; }
};

// One job through the target as a sheet prints: the options it went with,
// and what the run says at its end (`note`).
std::vector<FakePrintServer::Job> PrintOneJob(FakePrintServer& server, Printer& printer, std::string* note = nullptr) {
    server.jobs.clear();
    PrinterTarget target(printer);
    const std::string said = RunOfOneJob(target);
    if (note) *note = said;
    return server.jobs;
}

const DriverSidesOption kJclDuplex{"JCLDuplex", "False", "DuplexNoTumble", "DuplexTumble"};

// When the server last changed a queue's configuration, in seconds.
constexpr long long kChangedAt = 1718000000;

// The details of a queue the server says is of this make and model, its
// configuration last changed at `changed` (none: not said); of a class the
// server says has these members (none: not said), which has no time of its
// own.
QueueDetails Described(QueueDetails details, const char* model, std::optional<long long> changed = kChangedAt) {
    details.describedAs = ServerDescribes{model, std::vector<QueueMember>{}, changed};
    return details;
}
using Members = std::optional<std::vector<QueueMember>>;
QueueDetails DescribedClass(QueueDetails details, Members members) {
    details.describedAs = ServerDescribes{"Local Printer Class", std::move(members)};
    return details;
}
const char* const kCanonModel = "Canon iPR C650 PPD";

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
    // The server says the queue is the same throughout, so that the
    // set-up's reading stands in for the run's cut short.
    QueueDetails oneSided = Described({}, kCanonModel);
    oneSided.sides = Sides::OneSided;
    oneSided.sidesOffered = {.longEdge = false, .shortEdge = false};
    oneSided.sidesOptions = {kJclDuplex};
    QueueDetails cutShort = Described({}, kCanonModel);
    cutShort.sides = Sides::QueueDefault;
    cutShort.driverUnreadable = std::string(kOptionsUnreadable) + "（ドライバーの説明が途中で切れています）";
    QueueDetails twoSided = Described({}, kCanonModel);
    twoSided.sides = Sides::TwoSidedLongEdge;
    twoSided.sidesOptions = {kJclDuplex};

    const struct Case {
        const char* what;
        QueueDetails shown;
        Sides choose;  // QueueDefault: none chosen
        bool confirmed;
        Sides sent;
        std::vector<DriverSidesOption> under;
    } cases[] = {
        {"one-sided driver", oneSided, Sides::QueueDefault, true, Sides::OneSided, {kJclDuplex}},
        {"two sides chosen", twoSided, Sides::TwoSidedShortEdge, true, Sides::TwoSidedShortEdge, {kJclDuplex}},
        {"the queue's own two sides", twoSided, Sides::QueueDefault, true, Sides::TwoSidedLongEdge, {kJclDuplex}},
        // Nothing decided: the run goes by its own reading, which knows
        // neither the sides nor the option that carries them.
        {"cancelled", oneSided, Sides::QueueDefault, false, Sides::QueueDefault, {}},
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
        if (c.confirmed) {
            EXPECT_EQ(shown, SidesText(c.sent)) << c.what;
        }
        server.details["zm_office"] = cutShort;
        const std::vector<FakePrintServer::Job> jobs = PrintOneJob(server, printer);
        ASSERT_EQ(jobs.size(), 1u) << c.what;
        const PrintJobOptions& sent = jobs[0].options;
        EXPECT_EQ(sent.sides != Sides::QueueDefault ? sent.sides : sent.queueSides, c.sent) << c.what;
        EXPECT_EQ(sent.sidesOptions, c.under) << c.what;
    }
}

// Sides chosen that a run finds the queue no longer prints are dropped and
// said, and the decision goes with them: the run prints what it says, one
// side where two were dropped, and the set-up shows it so.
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
    now.sidesOffered = {.longEdge = false, .shortEdge = false};
    now.sides = Sides::OneSided;
    const std::vector<FakePrintServer::Job> jobs = PrintOneJob(server, printer);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].options.sides, Sides::OneSided);
    EXPECT_EQ(jobs[0].options.queueSides, Sides::OneSided);
    EXPECT_EQ(printer.confirmedSides.at("zm_office"), Sides::OneSided);
    EXPECT_EQ(printer.chosen.at("zm_office").sides, Sides::OneSided);
}

// Every sheet is drawn on A4: the set-up says that a queue's driver has
// none, in place of the paper, and a run on it sends nothing and says why.
// A set-up that could not read the driver says that the paper is not
// checked, and the run goes by its own reading of the driver.
TEST(SidesDecided, AQueueWithoutA4IsSaidAndPrintsNothing) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_office"};
    QueueDetails withA4, withoutA4, notRead;
    withoutA4.hasA4 = false;
    notRead.driverUnreadable = std::string(kOptionsUnreadable) + "（" + kServerNotInTime + "）";
    const std::string notChecked = "A4（プリンタのドライバーを読み取れなかったため確かめていません）";
    const std::string noA4 = "A4 の用紙に印刷できません（ドライバーに A4 がありません）";
    const struct {
        const char* what;
        QueueDetails atTheSetUp, atTheRun;
        std::string paper;
        bool prints;
    } cases[] = {
        {"A4", withA4, withA4, "A4", true},
        {"no A4", withoutA4, withoutA4, noA4, false},
        {"not read, A4", notRead, withA4, notChecked, true},
        {"not read, no A4", notRead, withoutA4, notChecked, false},
        {"not read at the set-up or the run", notRead, notRead, notChecked, true},
    };
    for (const auto& c : cases) {
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        server.details["zm_office"] = c.atTheSetUp;
        std::string paper;
        WorkTheSetUp([&](PrinterSetupDialog& dialog) {
            paper = dialog.paperLabel->text().toStdString();
            dialog.accept();
        });
        EXPECT_EQ(paper, c.paper) << c.what;
        server.details["zm_office"] = c.atTheRun;
        std::string said;
        try {
            PrintOneJob(server, printer);
        } catch (const EPrinterUnavailable& e) {
            said = e.what();
        }
        EXPECT_EQ(server.jobs.size(), c.prints ? 1u : 0u) << c.what;
        EXPECT_EQ(said, c.prints ? "" : "プリンターの準備ができていません\nプリンター zm_office は" + noA4) << c.what;
    }
}

// The paper of a queue whose details the server has not given yet is not
// checked either; PDF output is A4.
TEST(SidesDecided, ThePaperOfAQueueNotKnownIsNotChecked) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_office"};
    server.answers = false;
    Printer& printer = CurrentPrinter();
    printer = Printer{};
    printer.toPdf = false;
    printer.queue = "zm_office";
    std::string paper, pdfPaper;
    WorkTheSetUp(
        [&](PrinterSetupDialog& dialog) {
            paper = dialog.paperLabel->text().toStdString();
            dialog.printerList->setCurrentIndex(dialog.printerList->count() - 1);
            pdfPaper = dialog.paperLabel->text().toStdString();
            dialog.reject();
        },
        SetUpShows::ServerSilence);
    EXPECT_EQ(paper, "A4（プリンタのドライバーを読み取れなかったため確かめていません）");
    EXPECT_EQ(pdfPaper, "A4");
}

namespace {
DriverOption::Choice Keeps(const char* keyword) { return {keyword, keyword}; }
DriverOption::Choice Does(const char* keyword, const char* change) {
    return {keyword, keyword, ParseSheetChange(change)};
}

// A one-sided driver as read: one option of each kind a job must undo (a
// fold and a gutter the queue holds, whose "None" keeps the sheet) and a
// mirror no choice of which keeps it.
QueueDetails DriverRead(std::vector<DriverOption> options) {
    QueueDetails read;
    read.sidesOffered = {.longEdge = false, .shortEdge = false};
    read.driverOptions = options;
    read.drivers = {{"zm_office", std::move(options), std::nullopt, "one-sided"}};
    return read;
}
}  // namespace

// Where the run's own reading of the driver fails (late, cut short), the
// set-up's reading stands in: the job names the choices that keep the sheet
// as the set-up judged them, on the sides it showed, with the designer's own
// choices, and the run says what no choice keeps as the set-up said it, and
// that it printed by the reading made before, with why it could not read.
// The newest reading stands in, the set-up's or a run's (also without a
// set-up, and on the server's default queue), and only where the server
// says the queue is what was read, nothing of it changed since: a driver
// replaced under the queue's name (also by one of the same make and model),
// a default changed, a class whose members changed or a member's driver
// replaced or default changed is not; nor is a queue the run cannot tell
// (its make and model, its configuration's time or a class's members not
// said, the client that asks missing). Where no reading stands
// in (none made, it failed too, or it found no such queue), the run says why
// the driver was not read and that the queue's own choices print. A run
// that reads the driver goes by its own reading.
TEST(SidesDecided, ARunThatCannotReadTheDriverPrintsWhatTheSetUpJudged) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_office"};
    server.defaultQueue = "zm_office";
    const DriverOption fold{"Fold", "Fold", {Keeps("None"), Does("ZOnL", "fold")}, "ZOnL"};
    const DriverOption gutter{"Gutter", "Gutter", {Keeps("None"), Does("m10mm", "shift")}, "m10mm"};
    const DriverOption mirror{"Mirror", "Mirror Print", {Does("On", "mirror"), Does("Flip", "mirror")}, "On"};
    const DriverOption booklet{"Booklet", "Booklet", {Keeps("Off"), Does("Left", "booklet")}, "Left"};
    const DriverOption combination{"Combination", "Combination", {Keeps("Off"), Does("2in1", "n-up")}, "2in1"};
    // What the server says the queue is: a Canon, a Konica Minolta, a class
    // of two or three members; a Canon or a member changed since (a driver
    // of the same make and model, a default) a minute later.
    const char* const konicaModel = "KONICA MINOLTA 750/600 PS(P)";
    const long long changedSince = kChangedAt + 60;
    const QueueMember canonA{"zm_a", kCanonModel, kChangedAt}, canonB{"zm_b", kCanonModel, kChangedAt};
    const Members pair = std::vector{canonA, canonB};
    const Members three = std::vector{canonA, canonB, QueueMember{"zm_c", kCanonModel, kChangedAt}};
    const Members memberReplaced = std::vector{canonA, QueueMember{"zm_b", konicaModel, changedSince}};
    const Members memberChanged = std::vector{canonA, QueueMember{"zm_b", kCanonModel, changedSince}};
    const QueueDetails read = Described(DriverRead({fold, gutter, mirror}), kCanonModel);
    const QueueDetails konica = Described(DriverRead({combination}), konicaModel, changedSince);
    const QueueDetails classRead = DescribedClass(DriverRead({fold, gutter, mirror}), pair);
    QueueDetails notDescribed = read;
    notDescribed.describedAs.reset();
    QueueDetails gone;
    gone.state = QueueDetails::State::Gone;
    // The queue so described, its driver not read in time or cut short.
    const auto lateAs = [](QueueDetails details, const char* why = kServerNotInTime) {
        details.driverOptions.reset();
        details.drivers.clear();
        details.driverUnreadable = std::string(kOptionsUnreadable) + "（" + why + "）";
        return details;
    };
    const QueueDetails late = lateAs(read), cutShort = lateAs(read, kDescriptionCutShort);
    using Options = std::vector<std::pair<std::string, std::string>>;
    const std::string mirrorSaid = "プリンタ zm_office の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Mirror Print";
    const std::string notReadLate = DriverNotReadNote("zm_office", late.driverUnreadable);
    const std::string byEarlier =
        "プリンタ zm_office のドライバーの設定は、先に読み取った内容で印刷されます（その後に変わった設定は反映されません）：";
    const std::string standsIn = mirrorSaid + "\n\n" + byEarlier + late.driverUnreadable;
    const std::string lpoptionsMissing = "印刷コマンド lpoptions が見つかりません";
    const struct Case {
        const char* what;
        bool setUp;
        QueueDetails atTheSetUp;
        Options chosen;  // under プロパティ
        QueueDetails atTheRun;
        Options named;
        std::string note;
        std::vector<QueueDetails> runsBefore = {};  // runs that read the driver in time, after the set-up
        const char* queue = "zm_office";            // the printer's queue (empty: the server's default)
        std::string missingAtTheRun = {};           // the client the run's details question needs
    } cases[] = {
        {"read by the set-up, late at the run", true, read, {}, late, {{"Fold", "None"}, {"Gutter", "None"}}, standsIn},
        {"read by the set-up, cut short at the run", true, read, {}, cutShort,
         {{"Fold", "None"}, {"Gutter", "None"}}, mirrorSaid + "\n\n" + byEarlier + cutShort.driverUnreadable},
        {"a fold chosen, late at the run", true, read, {{"Fold", "ZOnL"}}, late,
         {{"Fold", "ZOnL"}, {"Gutter", "None"}}, standsIn},
        {"no set-up, late at the run", false, read, {}, late, {}, notReadLate},
        {"no set-up, read by a run before", false, read, {}, late, {{"Fold", "None"}, {"Gutter", "None"}}, standsIn,
         {read}},
        {"the server's default queue, read by a run before", false, read, {}, late,
         {{"Fold", "None"}, {"Gutter", "None"}}, standsIn, {read}, ""},
        {"late at the set-up and the run", true, late, {}, late, {}, notReadLate},
        {"late at the set-up, cut short at the run", true, late, {}, cutShort, {},
         DriverNotReadNote("zm_office", cutShort.driverUnreadable)},
        {"read by both, the run's reading holds", true, read, {}, DriverRead({booklet}), {{"Booklet", "Off"}}, ""},
        {"the driver replaced", true, read, {}, lateAs(konica), {}, notReadLate},
        {"the driver replaced, read by a run since", true, read, {}, lateAs(konica), {{"Combination", "Off"}},
         byEarlier + late.driverUnreadable, {konica}},
        {"the driver replaced by one of the same make and model, or a default changed", true, read, {},
         lateAs(Described(read, kCanonModel, changedSince)), {}, notReadLate},
        {"the queue's time not said at the run", true, read, {}, lateAs(Described(read, kCanonModel, std::nullopt)),
         {}, notReadLate},
        {"the queue's time not said at the set-up", true, Described(read, kCanonModel, std::nullopt), {},
         lateAs(Described(read, kCanonModel, std::nullopt)), {}, notReadLate},
        {"the queue made a class", true, read, {}, lateAs(DescribedClass({}, pair)), {}, notReadLate},
        {"a class read by the set-up, late at the run", true, classRead, {}, lateAs(classRead),
         {{"Fold", "None"}, {"Gutter", "None"}}, standsIn},
        {"a member added to the class", true, classRead, {}, lateAs(DescribedClass({}, three)), {}, notReadLate},
        {"a member's driver replaced", true, classRead, {}, lateAs(DescribedClass({}, memberReplaced)), {},
         notReadLate},
        {"a member's driver replaced by one of the same make and model, or a default changed", true, classRead, {},
         lateAs(DescribedClass({}, memberChanged)), {}, notReadLate},
        {"the class's members not said at the run", true, classRead, {}, lateAs(DescribedClass({}, std::nullopt)),
         {}, notReadLate},
        {"the queue not described at the run", true, read, {}, lateAs(notDescribed), {}, notReadLate},
        {"the queue not described at the set-up", true, notDescribed, {}, late, {}, notReadLate},
        {"lpoptions missing at the run", true, read, {}, late, {},
         DriverNotReadNote("zm_office", DriverUnreadableText(lpoptionsMissing)),
         {}, "zm_office", "lpoptions"},
        {"the queue gone at the set-up", true, gone, {}, late, {}, notReadLate},
    };
    for (const Case& c : cases) {
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = c.queue;
        if (!c.chosen.empty()) printer.chosen["zm_office"].options = c.chosen;
        server.details["zm_office"] = c.atTheSetUp;
        if (c.setUp) {
            ASSERT_TRUE(WorkTheSetUp([](PrinterSetupDialog& dialog) { dialog.accept(); })) << c.what;
        }
        for (const QueueDetails& before : c.runsBefore) {
            server.details["zm_office"] = before;
            std::string note;
            PrintOneJob(server, printer, &note);
            EXPECT_EQ(note.find("ドライバーの設定は"), std::string::npos) << c.what << ": " << note;
        }
        server.details["zm_office"] = c.atTheRun;
        server.detailsClientMissing = c.missingAtTheRun;
        std::string note;
        const std::vector<FakePrintServer::Job> jobs = PrintOneJob(server, printer, &note);
        server.detailsClientMissing.clear();
        ASSERT_EQ(jobs.size(), 1u) << c.what;
        EXPECT_EQ(jobs[0].options.queueOptions, c.named) << c.what;
        EXPECT_EQ(note, c.note) << c.what;
    }
}

// The set-up shows under 両面印刷 the sides the next job names, with the
// queue's details in time or late alike: on a queue two-sided when a
// set-up confirmed its sides and set to one side since, those confirmed,
// while the designer changes nothing; sides chosen, once chosen, and an OK
// confirms them; a キャンセル leaves the next job on what the set-up opened
// on. Without a set-up confirmed before, the queue's own: one side, or
// プリンタの既定 while its details have not come, which the next job then
// names as the run reads them.
TEST(SidesDecided, TheSetUpShowsWhatTheNextJobNames) {
    KeptPrinter kept;
    FakePrintServer server;
    server.queues = {"zm_office"};
    QueueDetails twoSided;
    twoSided.sides = Sides::TwoSidedLongEdge;
    twoSided.sidesOptions = {kJclDuplex};
    QueueDetails setToOneSide = twoSided;
    setToOneSide.sides = Sides::OneSided;
    const Sides own = Sides::QueueDefault, one = Sides::OneSided, longEdge = Sides::TwoSidedLongEdge,
                shortEdge = Sides::TwoSidedShortEdge;
    const std::nullopt_t none = std::nullopt;
    const struct Case {
        const char* what;
        bool confirmedBefore, late;
        Sides choose;  // QueueDefault: nothing changed
        bool ok;
        Sides opensOn;  // 両面印刷 before any change
        std::optional<Sides> confirmed;
        Sides named;  // by the next job, whose details come in time
    } cases[] = {
        {"in time, nothing changed, OK", true, false, own, true, longEdge, longEdge, longEdge},
        {"in time, nothing changed, キャンセル", true, false, own, false, longEdge, longEdge, longEdge},
        {"in time, the short edge chosen, OK", true, false, shortEdge, true, longEdge, shortEdge, shortEdge},
        {"in time, the short edge chosen, キャンセル", true, false, shortEdge, false, longEdge, longEdge, longEdge},
        {"late, nothing changed, OK", true, true, own, true, longEdge, longEdge, longEdge},
        {"late, nothing changed, キャンセル", true, true, own, false, longEdge, longEdge, longEdge},
        {"late, the short edge chosen, OK", true, true, shortEdge, true, longEdge, none, shortEdge},
        {"late, one side chosen, OK", true, true, one, true, longEdge, none, one},
        {"late, the short edge chosen, キャンセル", true, true, shortEdge, false, longEdge, longEdge, longEdge},
        {"nothing confirmed, in time, OK", false, false, own, true, one, one, one},
        {"nothing confirmed, in time, キャンセル", false, false, own, false, one, none, one},
        {"nothing confirmed, in time, the short edge chosen, OK", false, false, shortEdge, true, one, shortEdge,
         shortEdge},
        {"nothing confirmed, late, OK", false, true, own, true, own, none, one},
        {"nothing confirmed, late, キャンセル", false, true, own, false, own, none, one},
        {"nothing confirmed, late, the short edge chosen, OK", false, true, shortEdge, true, own, none, shortEdge},
    };
    for (const Case& c : cases) {
        Printer& printer = CurrentPrinter();
        printer = Printer{};
        printer.toPdf = false;
        printer.queue = "zm_office";
        server.details["zm_office"] = twoSided;
        server.detailsLaterMs = 0;
        if (c.confirmedBefore) {
            ASSERT_TRUE(WorkTheSetUp([](PrinterSetupDialog& dialog) { dialog.accept(); })) << c.what;
            ASSERT_EQ(printer.confirmedSides.at("zm_office"), Sides::TwoSidedLongEdge) << c.what;
        }
        server.details["zm_office"] = setToOneSide;
        // Late: the details come long after the set-up closed.
        server.detailsLaterMs = c.late ? 2000 : 0;
        const int given = server.detailsGiven;
        std::string opensOn, closesOn;
        const bool confirmed = WorkTheSetUp(
            [&](PrinterSetupDialog& dialog) {
                opensOn = dialog.sidesList->currentText().toStdString();
                if (c.choose != Sides::QueueDefault) {
                    const int at = dialog.sidesList->findData(int(c.choose));
                    ASSERT_GE(at, 0) << c.what;
                    dialog.sidesList->setCurrentIndex(at);
                }
                closesOn = dialog.sidesList->currentText().toStdString();
                c.ok ? dialog.accept() : dialog.reject();
            },
            c.late ? SetUpShows::ServerSilence : SetUpShows::Details);
        EXPECT_EQ(confirmed, c.ok) << c.what;
        EXPECT_EQ(opensOn, SidesText(c.opensOn)) << c.what;
        // The late answer is let come before the next run asks.
        for (QDeadlineTimer limit(kSetUpAnswersWithinMs); server.detailsGiven == given && !limit.hasExpired();)
            QTest::qWait(20);
        const auto confirmedSides = printer.confirmedSides.find("zm_office");
        EXPECT_EQ(confirmedSides != printer.confirmedSides.end() ? std::optional(confirmedSides->second) : std::nullopt,
                  c.confirmed)
            << c.what;
        server.detailsLaterMs = 0;
        std::string note;
        const std::vector<FakePrintServer::Job> jobs = PrintOneJob(server, printer, &note);
        ASSERT_EQ(jobs.size(), 1u) << c.what;
        const PrintJobOptions& sent = jobs[0].options;
        const Sides named = sent.sides != Sides::QueueDefault ? sent.sides : sent.queueSides;
        EXPECT_EQ(named, c.named) << c.what;
        // What the set-up last showed is what the job names, the queue's own
        // (プリンタの既定) as the run reads it.
        const std::string shown = c.ok ? closesOn : opensOn;
        if (shown != SidesText(Sides::QueueDefault)) {
            EXPECT_EQ(shown, SidesText(named)) << c.what;
        }
        EXPECT_EQ(note, "") << c.what;
    }
}
