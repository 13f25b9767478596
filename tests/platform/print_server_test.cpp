#include "platform/print_server.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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
         {"-n", "1", "-o", "collate=true", "-o", "sides=one-sided", "-o", "Duplex=None"}},
        {{3, false, Sides::TwoSidedLongEdge, {}},
         {"-n", "3", "-o", "collate=false", "-o", "sides=two-sided-long-edge", "-o", "Duplex=DuplexNoTumble"}},
        {{2, true, Sides::TwoSidedShortEdge, {}},
         {"-n", "2", "-o", "collate=true", "-o", "sides=two-sided-short-edge", "-o", "Duplex=DuplexTumble"}},
        {{5, true, Sides::QueueDefault, {}}, {"-n", "5", "-o", "collate=true"}},
        // A landscape sheet names its orientation; where no sides are chosen
        // the job names the queue's own as the set-up shows them.
        {{1, true, Sides::QueueDefault, {}, true}, {"-n", "1", "-o", "collate=true"}},
        {{1, true, Sides::QueueDefault, {}, false, Sides::TwoSidedShortEdge},
         {"-n", "1", "-o", "collate=true", "-o", "sides=two-sided-short-edge", "-o", "Duplex=DuplexTumble"}},
        {{1, true, Sides::OneSided, {}, false, Sides::TwoSidedShortEdge},
         {"-n", "1", "-o", "collate=true", "-o", "sides=one-sided", "-o", "Duplex=None"}},
        {{1, true, Sides::QueueDefault, {{"Resolution", "600dpi"}, {"ColorModel", "Gray"}}},
         {"-n", "1", "-o", "collate=true", "-o", "Resolution=600dpi", "-o", "ColorModel=Gray"}},
        // lp reads a value again: one that holds quotes or a backslash goes
        // quoted, so it arrives as chosen; one lp would take apart stays home,
        // and so does one that would undo what every sheet needs.
        {{1, true, Sides::QueueDefault,
          {{"Finish", "'q"}, {"Fin'ish", "a\\b\"c"}, {"copies=7", "yes"}, {"Tray", "{x}"}, {"number-up", "2"},
           {"print-scaling", "fit"}, {"mirror", "true"}, {"page-ranges", "2"}, {"landscape", "true"}}},
         {"-n", "1", "-o", "collate=true", "-o", "Finish=\"'q\"", "-o", "Fin'ish=\"a\\\\b\\\"c\""}},
    };
    // A4 at full size, one sheet a page, in the driver's own page size too,
    // in the sheet's orientation, unmirrored, every page, whatever the
    // user's or the queue's defaults: a job names each, so lp adds no
    // default of its own for them.
    const auto sheetNeeds = [](bool landscape) {
        return std::vector<std::string>{
            "-o", "media=A4", "-o", "PageSize=A4", "-o", "number-up=1", "-o", "print-scaling=none",
            "-o", landscape ? "orientation-requested=4" : "orientation-requested=3", "-o", "landscape=false",
            "-o", "mirror=false", "-o", "page-set=all", "-o", "page-ranges=1-2147483647"};
    };
    CupsPrintServer cups;
    for (const JobCase& c : cases) {
        EXPECT_EQ(cups.Submit("zm_office", file.toStdString(), "基礎伏図（試験邸）", c.options), "");
        std::vector<std::string> expected = {"-d", "zm_office", "-t", "基礎伏図（試験邸）"};
        expected.insert(expected.end(), c.expected.begin(), c.expected.begin() + 4);
        const std::vector<std::string> needs = sheetNeeds(c.options.landscape);
        expected.insert(expected.end(), needs.begin(), needs.end());
        expected.insert(expected.end(), c.expected.begin() + 4, c.expected.end());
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
    EXPECT_EQ(cups.Queues()->names, (std::vector<std::string>{"zm_office", "zm_draft"}));
    EXPECT_EQ(missing([&] { cups.Submit("zm_office", "/tmp/none.pdf", "基礎伏図", {}); }),
              "印刷コマンド lp が見つかりません");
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
std::string Shown(const std::vector<DriverOption>& options) {
    std::string shown;
    for (const DriverOption& option : options) {
        shown += option.keyword + "/" + option.caption + " [" + option.current + "]";
        for (const DriverOption::Choice& choice : option.choices) shown += " " + choice.keyword + "=" + choice.text;
        shown += "\n";
    }
    return shown;
}
}  // namespace

// The driver's options as lpoptions lists them, with the texts of the
// driver's description (the Japanese ones where it has them): the paper and
// the sides are the set-up's own, an option lp would take apart is not
// offered, nor a choice it would change (a collection) or that needs
// values (a custom size); the current choice is always shown.
TEST(DriverOptions, OfferWhatAJobCanCarryUnderTheDriversTexts) {
    const std::string listing =
        "PageSize/Page Size: *Letter A4 Custom.WIDTHxHEIGHT\n"
        "Duplex/Double-Sided Printing: *None DuplexNoTumble\n"
        "ColorModel/Color: *color grayscale\n"
        "copies=7/Copies Trap: *no yes\n"
        "Finish/Finish Style: *q 'q a\\b {x}\n"
        "Tray/Tray: *{auto} upper\n";
    const std::string description =
        "*PPD-Adobe: \"4.3\"\n"
        "*LanguageEncoding: ISOLatin1\n"
        "*cupsLanguages: \"ja\"\n"
        "*OpenUI *ColorModel/Color: PickOne\n"
        "*DefaultColorModel: color\n"
        "*ColorModel color/Color: \"<1B>\"\n"
        "*ColorModel grayscale/Black and White: \"\"\n"
        "*ja.Translation ColorModel/<E382AB><E383A9><E383BC>: \"\"\n"
        "*OpenUI *Finish/Finish Style: PickOne\n"
        "*Finish 'q/Quoted Q: \"\"\n"
        "*Finish a\\b/Back Slash: \"\"\n"
        "*ja.Finish 'q/<E5BC95><E794A8>: \"\"\n";
    EXPECT_EQ(Shown(ParseDriverOptions(listing, DriverDescriptionTexts(description))),
              "ColorModel/カラー [color] color=Color grayscale=Black and White\n"
              "Finish/Finish Style [q] q=q 'q=引用 a\\b=Back Slash\n"
              "Tray/Tray [{auto}] {auto}={auto} upper=upper\n");
    EXPECT_EQ(Shown(ParseDriverOptions(listing)).substr(0, 49), "ColorModel/Color [color] color=color grayscale=gr");
}

namespace {
// What Details gives, as one line to compare.
std::string DetailsShown(const QueueDetails& d) {
    static const char* states[] = {"idle", "printing", "stopped", "gone"};
    static const char* sides[] = {"queue's own", "one-sided", "long edge", "short edge"};
    return std::string(states[int(d.state)]) + (d.acceptingJobs ? "" : " rejecting") + " [" + d.description +
           "] [" + d.location + "] " + sides[int(d.sides)] + (d.twoSided ? " two-sided" : " one side only");
}
}  // namespace

// What lpoptions says of a queue: the description as it stands, quotes and
// backslashes kept (lpoptions puts a value with a blank between single
// quotes without escaping anything in it); the sides the server names, else
// those of the driver's marked Duplex choice, else one side; two-sided only
// where the driver has Duplex or there is no driver; a queue the server no
// longer has (lpoptions ends well and names nothing, while the scheduler
// runs) is gone.
TEST(CupsPrintServer, DetailsOfAQueueAsLpoptionsGivesThem) {
    struct Case {
        const char* queueWords;  // lpoptions -p
        const char* driver;      // lpoptions -p -l, on its output
        const char* complaint;   // lpoptions -p -l, on its error output
        const char* shown;
    };
    const Case cases[] = {
        {"copies=1 printer-info='Bob's \"big\" printer' printer-is-accepting-jobs=true printer-location "
         "printer-state=3",
         "Duplex/Double-Sided Printing: None *DuplexNoTumble DuplexTumble\n", "",
         "idle [Bob's \"big\" printer] [] long edge two-sided"},
        {"printer-info='a 'q b' printer-location='x\\y z' printer-state=5 printer-is-accepting-jobs=false",
         "ColorModel/Color: *Gray RGB\n", "", "stopped rejecting [a 'q b] [x\\y z] one-sided one side only"},
        {"printer-info=Bob's printer-state=4 sides=one-sided",
         "Duplex/Double-Sided Printing: None DuplexNoTumble *DuplexTumble\n", "",
         "printing [Bob's] [] one-sided two-sided"},
        {"printer-info=raw printer-state=3", "", "lpoptions: Unable to get PPD file for q: Not Found",
         "idle [raw] [] one-sided two-sided"},
        {"printer-state=3 sides=two-sided-long-edge", "", "lpoptions: Unable to get PPD file for q: Not Found",
         "idle [] [] long edge two-sided"},
        {"", "", "lpoptions: Unable to get PPD file for q: No such file or directory", "gone [] [] one-sided two-sided"},
    };
    CupsPrintServer cups;
    StandInClient lpstat("lpstat", "echo 'scheduler is running'\n");
    for (const Case& c : cases) {
        const QByteArray body = QByteArray("case \"$*\" in *-l*) printf '%s' '") + c.driver + "'; printf '%s' '" +
                                c.complaint + "' >&2;; *) cat <<'END'\n" + c.queueWords + "\nEND\n;; esac\n";
        StandInClient lpoptions("lpoptions", body);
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

// lpoptions -l that cannot get the driver's options ends well and complains
// on its error output: that is said, not shown as a driver without options;
// a queue without a driver has none.
TEST(CupsPrintServer, DriverOptionsThatCouldNotBeReadAreSaidSo) {
    CupsPrintServer cups;
    {
        StandInClient lpoptions("lpoptions", "echo 'lpoptions: Unable to get PPD file for q: Not Found' >&2\n");
        const auto options = cups.DriverOptions("q");
        ASSERT_TRUE(options);
        EXPECT_TRUE(options->empty());
    }
    StandInClient lpoptions("lpoptions", "echo 'lpoptions: Unable to get PPD file for q: Internal Server Error' >&2\n");
    std::string said = "(nothing said)";
    try {
        cups.DriverOptions("q");
    } catch (const EPrintServerAnswer& e) {
        said = e.what();
    }
    EXPECT_EQ(said, std::string(kOptionsUnreadable) + "\nlpoptions: Unable to get PPD file for q: Internal Server Error");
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

// The driver description is asked of the server the clients reach, under
// the name it was reached by (its port: the one named, else IPP_PORT, else
// 631); a local socket is this machine; an instance has its queue's.
TEST(CupsPrintServer, DriverDescriptionIsAskedByTheServersOwnName) {
    struct Case {
        const char* server;
        const char* ippPort;  // none: not set
        const char* queue;
        bool loopback;        // reached on this machine's loopback address
        const char* request;
    };
    const Case cases[] = {
        {"192.0.2.7:8631", nullptr, "zm_office", false, "GET /printers/zm_office.ppd HTTP/1.0\r\nHost: 192.0.2.7:8631\r\n\r\n"},
        {"print.example", nullptr, "zm_office/draft", false, "GET /printers/zm_office.ppd HTTP/1.0\r\nHost: print.example:631\r\n\r\n"},
        {"print.example", "8632", "事務所", false, "GET /printers/%E4%BA%8B%E5%8B%99%E6%89%80.ppd HTTP/1.0\r\nHost: print.example:8632\r\n\r\n"},
        {"print.example:1631/version=1.1", "8632", "q", false, "GET /printers/q.ppd HTTP/1.0\r\nHost: print.example:1631\r\n\r\n"},
        {"[::1]:8631", nullptr, "q", false, "GET /printers/q.ppd HTTP/1.0\r\nHost: [::1]:8631\r\n\r\n"},
        {"/run/cups/cups.sock", "8632", "q/a", false, "GET /printers/q.ppd HTTP/1.0\r\nHost: localhost\r\n\r\n"},
        // A name of this machine the server does not know as its own.
        {"printhost:8631", nullptr, "q", true, "GET /printers/q.ppd HTTP/1.0\r\nHost: localhost:8631\r\n\r\n"},
        {"printhost", "8632", "q", true, "GET /printers/q.ppd HTTP/1.0\r\nHost: localhost:8632\r\n\r\n"},
    };
    const QByteArray kept = qgetenv("IPP_PORT");
    for (const Case& c : cases) {
        if (c.ippPort) qputenv("IPP_PORT", c.ippPort);
        else qunsetenv("IPP_PORT");
        EXPECT_EQ(DriverDescriptionRequest(c.server, c.queue, c.loopback), c.request) << c.server;
    }
    if (kept.isNull()) qunsetenv("IPP_PORT");
    else qputenv("IPP_PORT", kept);
}

// A description mostly in UTF-8 with one name in Latin-1 keeps both; an
// option the driver defaults to none of its choices is shown as the
// driver's own, choosing nothing; the printer's installable parts are not
// offered for a job.
TEST(DriverOptions, MixedTextsDriversOwnDefaultAndInstallablePartsLeftOut) {
    const std::string description =
        "*PPD-Adobe: \"4.3\"\n"
        "*OpenGroup: InstallableOptions/Installed Options\n"
        "*OpenUI *OptionDuplex/Duplex Unit: Boolean\n"
        "*DefaultOptionDuplex: False\n"
        "*OptionDuplex False/Not Installed: \"\"\n"
        "*OptionDuplex True/Installed: \"\"\n"
        "*CloseUI: *OptionDuplex\n"
        "*CloseGroup: InstallableOptions\n"
        "*OpenUI *MediaType/Media Type: PickOne\n"
        "*DefaultMediaType: Auto\n"
        "*MediaType Plain/Papier ordinaire \xE9l\xE9gant: \"\"\n"
        "*MediaType Thick/\xE5\x8E\x9A\xE7\xB4\x99: \"\"\n"
        "*CloseUI: *MediaType\n";
    const std::string listing =
        "OptionDuplex/Duplex Unit: *False True\n"
        "MediaType/Media Type: Plain Thick\n";
    EXPECT_EQ(Shown(ParseDriverOptions(listing, DriverDescriptionTexts(description))),
              "MediaType/Media Type [] =ドライバーの既定 Plain=Papier ordinaire élégant Thick=厚紙\n");
}

// A reply is a description only where it is whole: as long as its
// Content-Length says, or ended by its last chunk; where it says neither,
// it may have been cut short, and is none.
TEST(DriverDescription, AReplyCutShortIsNoDescription) {
    struct Case {
        const char* reply;
        std::optional<std::string> description;
    };
    const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n";
    const Case cases[] = {
        {"Content-Length: 9\r\n\r\n*PPD-4.3\n", "*PPD-4.3\n"},
        {"Content-Length: 20\r\n\r\n*PPD-4.3\n", std::nullopt},
        {"content-length: 4\r\n\r\n*PPD-4.3\n", "*PPD"},
        {"Content-Length: x\r\n\r\n*PPD", std::nullopt},
        {"Transfer-Encoding: chunked\r\n\r\n4\r\n*PPD\r\nA\r\n-Adobe 4.3\r\n0\r\n\r\n", "*PPD-Adobe 4.3"},
        {"Transfer-Encoding: chunked\r\n\r\n4\r\n*PPD\r\nA\r\n-Adobe 4.3\r\n", std::nullopt},
        {"Transfer-Encoding: chunked\r\n\r\n4\r\n*PPD\r\nA\r\n-Ado", std::nullopt},
        // Without a length the end of the connection may have cut it.
        {"\r\n*PPD-Adobe", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(DescriptionInReply(head + c.reply), c.description) << c.reply;
    EXPECT_EQ(DescriptionInReply("HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n"), std::nullopt);
    EXPECT_EQ(DescriptionInReply("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n"), std::nullopt);
}

namespace {
// A description with a JCL option, options outside any group before and
// after a group, a subgroup, an option without a caption, the page region
// and the paper's dimensions and printable area, which are no options.
constexpr const char* kOrderedDescription =
    "*PPD-Adobe: \"4.3\"\n"
    "*JCLOpenUI *Quality/Print Quality: PickOne\n*DefaultQuality: normal\n"
    "*Quality draft/Draft: \"\"\n*Quality normal/Normal: \"\"\n*JCLCloseUI: *Quality\n"
    "*OpenUI *Zeta/Zeta Option: PickOne\n*DefaultZeta: b\n*Zeta a/A: \"\"\n*Zeta b/B: \"\"\n*CloseUI: *Zeta\n"
    "*OpenGroup: Paper/Paper\n"
    "*OpenSubGroup: Finish/Finishing\n"
    "*OpenUI *Staple/Staple: PickOne\n*DefaultStaple: off\n*Staple off/Off: \"\"\n*Staple on/On: \"\"\n"
    "*CloseUI: *Staple\n*CloseSubGroup: Finish\n"
    "*OpenUI *PageSize/Page Size: PickOne\n*DefaultPageSize: Letter\n"
    "*PageSize Letter/US Letter: \"\"\n*PageSize A4/A4: \"\"\n*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: Letter\n"
    "*PageRegion Letter/US Letter: \"\"\n*PageRegion A4/A4: \"\"\n*CloseUI: *PageRegion\n"
    "*OpenUI *MediaType: PickOne\n*DefaultMediaType: Plain\n"
    "*MediaType Plain/Plain: \"\"\n*MediaType Thick/Thick: \"\"\n*CloseUI: *MediaType\n"
    "*CloseGroup: Paper\n"
    "*DefaultImageableArea: Letter\n*ImageableArea Letter/US Letter: \"18 36 594 756\"\n"
    "*ImageableArea A4/A4: \"18 36 577 806\"\n"
    "*DefaultPaperDimension: Letter\n*PaperDimension Letter/US Letter: \"612 792\"\n"
    "*OpenUI *Alpha/Alpha Option: PickOne\n*DefaultAlpha: x\n*Alpha x/X: \"\"\n*Alpha y/Y: \"\"\n*CloseUI: *Alpha\n";
}  // namespace

// Where the client cannot read the driver, the program lists its options as
// the client does (lpoptions -l of a queue with this description, and the
// user's "Dest q MediaType=Thick Zeta=c"): group by group as the groups
// first appear, JCL options first in their own, options outside a group in
// one group, a group's own options before its subgroups'; no page region,
// no dimensions; the user's choice marked where the driver has it.
TEST(DriverDescription, ListedAsTheClientListsItWithTheUsersChoices) {
    const std::map<std::string, std::string> destination = {
        {"MediaType", "Thick"}, {"Zeta", "c"}, {"printer-info", "q"}, {"number-up", "2"}};
    EXPECT_EQ(DriverListing(DriverDescriptionTexts(kOrderedDescription), destination),
              "Quality/Print Quality: draft *normal\n"
              "Zeta/Zeta Option: a *b\n"
              "Alpha/Alpha Option: *x y\n"
              "PageSize/Page Size: *Letter A4\n"
              "MediaType/Media Type: Plain *Thick\n"
              "Staple/Staple: *off on\n");
}

// One byte that is no Shift JIS in a Shift JIS description garbles its own
// line alone: the other captions and texts stay Japanese.
TEST(DriverDescription, AStrayByteInShiftJisSpoilsItsLineAlone) {
    const std::string description =
        "*PPD-Adobe: \"4.3\"\n"
        "*LanguageEncoding: JIS83-RKSJ\n"
        "*OpenUI *MediaType/\x97\x70\x8E\x86\x82\xCC\x8E\xED\x97\xDE: PickOne\n"
        "*DefaultMediaType: Plain\n"
        "*MediaType Plain/\x95\x81\x92\xCA\x8E\x86: \"\"\n"
        "*MediaType Thick/\x8C\xFA\x8E\x86\xFF: \"\"\n"
        "*MediaType Glossy/\x8C\xF5\x91\xF2\x8E\x86: \"\"\n"
        "*CloseUI: *MediaType\n";
    const auto texts = DriverDescriptionTexts(description);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].caption, "用紙の種類");
    ASSERT_EQ(texts[0].choices.size(), 3u);
    EXPECT_EQ(texts[0].choices[0].text, "普通紙");
    EXPECT_EQ(texts[0].choices[2].text, "光沢紙");
}

// What a queue no longer takes is dropped from what was chosen for it:
// two-sided where it prints one side only, an option its driver lost or a
// choice it no longer offers; where its options are not known, nothing.
TEST(DriverOptions, WhatAQueueNoLongerTakesIsDropped) {
    const DriverOption media{"MediaType", "Media Type", {{"Plain", "Plain"}, {"Thick", "Thick"}}, "Plain"};
    struct Case {
        bool twoSided;
        std::optional<std::vector<DriverOption>> driver;
        Sides sides;
        std::vector<std::pair<std::string, std::string>> options;
        Sides sidesTaken;
        std::vector<std::pair<std::string, std::string>> optionsTaken;
    };
    const std::vector<std::pair<std::string, std::string>> thick = {{"MediaType", "Thick"}};
    const Case cases[] = {
        {false, std::vector<DriverOption>{media}, Sides::TwoSidedLongEdge, thick, Sides::QueueDefault, thick},
        {false, std::vector<DriverOption>{media}, Sides::TwoSidedShortEdge, {}, Sides::QueueDefault, {}},
        {false, std::vector<DriverOption>{media}, Sides::OneSided, {}, Sides::OneSided, {}},
        {true, std::vector<DriverOption>{media}, Sides::TwoSidedLongEdge, thick, Sides::TwoSidedLongEdge, thick},
        {true, std::vector<DriverOption>{}, Sides::QueueDefault, thick, Sides::QueueDefault, {}},
        {true, std::vector<DriverOption>{media}, Sides::QueueDefault, {{"MediaType", "Glossy"}, {"Tray", "1"}},
         Sides::QueueDefault, {}},
        {true, std::nullopt, Sides::TwoSidedLongEdge, thick, Sides::TwoSidedLongEdge, thick},
    };
    for (const Case& c : cases) {
        QueueDetails details;
        details.twoSided = c.twoSided;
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

namespace {
// A print server on a local socket of its own, named by CUPS_SERVER while
// it lives, that answers the first connection with `answer` and closes it.
class SocketServer {
public:
    explicit SocketServer(std::function<void(int)> answer) : kept_(qgetenv("CUPS_SERVER")) {
        const QByteArray path = QFile::encodeName(dir_.filePath("cups.sock"));
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        listening_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::listen(listener_, 1) == 0;
        thread_ = std::thread([this, answer] {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) return;
            answer(connection);
            ::close(connection);
        });
        qputenv("CUPS_SERVER", path);
    }
    ~SocketServer() {
        if (kept_.isNull()) qunsetenv("CUPS_SERVER");
        else qputenv("CUPS_SERVER", kept_);
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    bool Listening() const { return listening_; }

private:
    QTemporaryDir dir_;
    QByteArray kept_;
    int listener_ = -1;
    bool listening_ = false;
    std::thread thread_;
};

// lpoptions of a queue whose driver it cannot read, on a server reached by
// its socket: the queue's words, and no listing.
constexpr const char* kLpoptionsWithoutTheDriver =
    "if [ \"$3\" = -l ]; then echo 'lpoptions: Unable to get PPD file for q: No printer-uri found' >&2; "
    "else echo 'printer-state=3 printer-info=q'; fi\n";
}  // namespace

// A server reached by its socket, where lpoptions cannot read the driver,
// whose description reply does not end (a megabyte every 50 ms, without a
// length): it is read up to a description's largest size and no further,
// and the options are said to be unreadable.
TEST(CupsPrintServer, ADescriptionReplyThatDoesNotEndIsNoDescription) {
    std::atomic<long long> sent = 0;
    std::string said = "(nothing said)";
    {
        SocketServer server([&](int connection) {
            const std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n*PPD-Adobe: \"4.3\"\n";
            std::string megabyte;
            while (megabyte.size() < 1024 * 1024) megabyte += "*% and more of the same, a line after a line\n";
            bool open = ::send(connection, head.data(), head.size(), MSG_NOSIGNAL) > 0;
            // Twenty seconds at most, so that the test ends whatever is read.
            for (int i = 0; open && i < 400; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
                open = ::send(connection, megabyte.data(), megabyte.size(), MSG_NOSIGNAL) > 0;
                if (open) sent += (long long)megabyte.size();
            }
        });
        ASSERT_TRUE(server.Listening());
        StandInClient lpoptions("lpoptions", "echo 'lpoptions: Unable to get PPD file for q: No printer-uri found' >&2\n");
        try {
            CupsPrintServer().DriverOptions("q");
        } catch (const EPrintServerAnswer& e) {
            said = e.what();
        }
    }
    EXPECT_EQ(said, std::string(kOptionsUnreadable) + "\nlpoptions: Unable to get PPD file for q: No printer-uri found");
    // Read no further than 8 MB and what was on its way: far less than the
    // question's five seconds would bring.
    EXPECT_LT(sent.load(), 40LL * 1024 * 1024);
}

// A driver description that could not be read (a reply cut short, with or
// without a length) is not a driver that prints one side: the queue may
// print on both, its options are not known, and it says why; sides and
// options chosen for it stay.
TEST(CupsPrintServer, ADriverNotReadIsNoOneSidedDriver) {
    const char* replies[] = {
        "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n*PPD-Adobe: \"4.3\"\n*OpenUI *Duplex/Two",
        "HTTP/1.0 200 OK\r\nContent-Length: 900\r\n\r\n*PPD-Adobe: \"4.3\"\n*OpenUI *Duplex/Two",
    };
    for (const char* reply : replies) {
        std::optional<QueueDetails> details;
        {
            SocketServer server([&](int connection) {
                ::send(connection, reply, std::strlen(reply), MSG_NOSIGNAL);
            });
            ASSERT_TRUE(server.Listening());
            StandInClient lpoptions("lpoptions", kLpoptionsWithoutTheDriver);
            details = CupsPrintServer().Details("q");
        }
        ASSERT_TRUE(details) << reply;
        EXPECT_TRUE(details->twoSided) << reply;
        EXPECT_FALSE(details->driverOptions) << reply;
        EXPECT_EQ(details->sides, Sides::QueueDefault) << reply;
        EXPECT_EQ(details->driverUnreadable,
                  std::string(kOptionsUnreadable) + "\nlpoptions: Unable to get PPD file for q: No printer-uri found");
        PrintJobOptions chosen;
        chosen.sides = Sides::TwoSidedLongEdge;
        chosen.queueOptions = {{"MediaType", "Thick"}};
        const PrintJobOptions taken = OptionsTheQueueTakes(chosen, *details);
        EXPECT_EQ(taken.sides, Sides::TwoSidedLongEdge) << reply;
        EXPECT_EQ(taken.queueOptions, chosen.queueOptions) << reply;
    }
}
