#include "platform/driver_description.h"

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

#include "platform/print_server.h"
#include "socket_print_server.h"
#include "stand_in_cups_clients.h"

namespace {
using Sides = PrintJobOptions::Sides;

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

namespace {
// lpoptions of a queue whose driver it cannot read, on a server reached by
// its socket: the queue's words, and no listing.
constexpr const char* kLpoptionsWithoutTheDriver =
    "if [ \"$3\" = -l ]; then echo 'lpoptions: Unable to get PPD file for q: No printer-uri found' >&2; "
    "else echo 'printer-state=3 printer-info=q'; fi\n";
}  // namespace

// A server reached by its socket, where lpoptions cannot read the driver,
// whose description reply does not end (a megabyte every 50 ms, without a
// length): it is read up to a description's largest size and no further,
// and the options are said to be unreadable, and why.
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
    EXPECT_EQ(said, std::string(kOptionsUnreadable) + "（" + kDescriptionTooLarge + "）");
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
        EXPECT_EQ(details->driverUnreadable, std::string(kOptionsUnreadable) + "（" + kDescriptionCutShort + "）")
            << reply;
        PrintJobOptions chosen;
        chosen.sides = Sides::TwoSidedLongEdge;
        chosen.queueOptions = {{"MediaType", "Thick"}};
        const PrintJobOptions taken = OptionsTheQueueTakes(chosen, *details);
        EXPECT_EQ(taken.sides, Sides::TwoSidedLongEdge) << reply;
        EXPECT_EQ(taken.queueOptions, chosen.queueOptions) << reply;
    }
}
