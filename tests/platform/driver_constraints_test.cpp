// What a driver's description says of the sides a queue prints on beyond
// its Duplex option: the installable parts that two-sided printing needs, as
// set on the queue or by the user; and whether the client's listing of the
// options, or the description itself, came whole and in time.
#include "platform/driver_description.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/socket.h>

#include "platform/print_server.h"
#include "socket_print_server.h"
#include "stand_in_cups_clients.h"

namespace {
using Sides = PrintJobOptions::Sides;

// The duplex unit of the sample generic PostScript driver of CUPS: an
// installable part, not installed, that two-sided printing needs (the
// driver says so both ways round).
const std::string kDuplexer =
    "*PPD-Adobe: \"4.3\"\n"
    "*UIConstraints: *Duplex *Option1 False\n"
    "*UIConstraints: *Option1 False *Duplex\n"
    "*OpenUI *Duplex/2-Sided Printing: PickOne\n*DefaultDuplex: None\n"
    "*Duplex None/Off (1-Sided): \"\"\n*Duplex DuplexNoTumble/Long-Edge (Portrait): \"\"\n"
    "*Duplex DuplexTumble/Short-Edge (Landscape): \"\"\n*CloseUI: *Duplex\n"
    "*OpenGroup: InstallableOptions/Installable Options\n"
    "*OpenUI *Option1/Duplexer: Boolean\n*DefaultOption1: False\n"
    "*Option1 False/Not Installed: \"\"\n*Option1 True/Installed: \"\"\n*CloseUI: *Option1\n"
    "*CloseGroup: InstallableOptions\n";

// `description` with `from` replaced by `to`.
std::string With(std::string description, const std::string& from, const std::string& to) {
    description.replace(description.find(from), from.size(), to);
    return description;
}

// An installable part of the description's own, with its default.
std::string Part(const char* keyword, const char* byDefault, const char* other) {
    return std::string("*OpenGroup: InstallableOptions/Installable Options\n*OpenUI *") + keyword + ": PickOne\n*Default" +
           keyword + ": " + byDefault + "\n*" + keyword + " " + byDefault + "/" + byDefault + ": \"\"\n*" + keyword + " " +
           other + "/" + other + ": \"\"\n*CloseUI: *" + keyword + "\n*CloseGroup: InstallableOptions\n";
}
}  // namespace

// Two-sided is allowed where no constraint ties Duplex to the installable
// parts as they are set: as the queue or the user marks them, else by the
// description's default (which lpadmin -o rewrites). A constraint on an
// option of the job's own is no part of the printer; a part named without a
// choice counts wherever it is not off; a constraint of several parts holds
// only with all of them as it names them.
TEST(DriverConstraints, TwoSidedOnlyWithTheInstallablePartsItNeeds) {
    const std::string installed = With(kDuplexer, "*DefaultOption1: False", "*DefaultOption1: True");
    const std::string officeUnit =
        With(kDuplexer, "*UIConstraints: *Duplex *Option1 False\n*UIConstraints: *Option1 False *Duplex\n",
             "*UIConstraints:\t*Duplex *OptionDuplex False\n") +
        Part("OptionDuplex", "False", "True");
    const std::string jobOption = installed +
                                  "*UIConstraints: *Duplex *MediaType Transparency\n"
                                  "*OpenUI *MediaType/Media Type: PickOne\n*DefaultMediaType: Transparency\n"
                                  "*MediaType Plain/Plain: \"\"\n*MediaType Transparency/Transparency: \"\"\n"
                                  "*CloseUI: *MediaType\n";
    const std::string twoParts = installed + "*cupsUIConstraints tray: \"*Duplex *Option1 True *Tray Small\"\n" +
                                 Part("Tray", "Small", "Large");
    const std::string partWithoutChoice = installed + "*UIConstraints: *Finisher *Duplex\n" +
                                          Part("Finisher", "Stapler", "None");
    struct Case {
        const char* what;
        const std::string& description;
        std::map<std::string, std::string> listed;
        bool twoSided;
    };
    const Case cases[] = {
        {"not installed", kDuplexer, {}, false},
        {"listed not installed", kDuplexer, {{"Option1", "False"}}, false},
        {"listed without a mark", kDuplexer, {{"Option1", ""}}, false},
        {"installed by the user", kDuplexer, {{"Option1", "True"}}, true},
        {"installed on the queue", installed, {}, true},
        {"installed on the queue, not by the user", installed, {{"Option1", "False"}}, false},
        {"an office driver's unit", officeUnit, {}, false},
        {"an office driver's unit installed", officeUnit, {{"OptionDuplex", "True"}}, true},
        {"a job's own option", jobOption, {}, true},
        {"two parts as named", twoParts, {}, false},
        {"one of two parts otherwise", twoParts, {{"Tray", "Large"}}, true},
        {"a part without a choice", partWithoutChoice, {}, false},
        {"a part without a choice, off", partWithoutChoice, {{"Finisher", "None"}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(TwoSidedAllowed(c.description, c.listed), c.twoSided) << c.what;
}

// The client lists every option of a description with choices but the page
// region, each on a line of its own: a listing that lacks an option, or the
// end of its last line, was cut short; one in another order was not.
TEST(DriverConstraints, AListingThatLacksTheLastOptionsWasCutShort) {
    const std::vector<DriverOption> described = DriverDescriptionTexts(
        kDuplexer +
        "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: Letter\n*PageSize Letter/Letter: \"\"\n"
        "*PageSize A4/A4: \"\"\n*CloseUI: *PageSize\n"
        "*OpenUI *PageRegion: PickOne\n*DefaultPageRegion: Letter\n*PageRegion Letter/Letter: \"\"\n"
        "*PageRegion A4/A4: \"\"\n*CloseUI: *PageRegion\n");
    const std::string duplex = "Duplex/2-Sided Printing: *None DuplexNoTumble DuplexTumble\n";
    const std::string duplexer = "Option1/Duplexer: *False True\n";
    const std::string paper = "PageSize/Media Size: *Letter A4\n";
    struct Case {
        std::string listing;
        bool whole;
    };
    const Case cases[] = {
        {duplex + duplexer + paper, true},
        {paper + duplexer + duplex, true},
        {duplex + duplexer, false},
        {duplex, false},
        {"", false},
        {duplex + duplexer + "PageSize/Media Size: *Letter A", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ListsEveryOption(c.listing, described), c.whole) << c.listing;
    EXPECT_TRUE(ListsEveryOption("", DriverDescriptionTexts("*PPD-Adobe: \"4.3\"\n")));
}

namespace {
// A description of a driver that prints long-edge by default, with a page
// size before its Duplex: as the server sends it, with its length.
const std::string kLongEdgeDescription =
    "*PPD-Adobe: \"4.3\"\n"
    "*OpenUI *PageSize/Media Size: PickOne\n*DefaultPageSize: A4\n*PageSize Letter/Letter: \"\"\n"
    "*PageSize A4/A4: \"\"\n*CloseUI: *PageSize\n"
    "*OpenUI *Duplex/2-Sided Printing: PickOne\n*DefaultDuplex: DuplexNoTumble\n"
    "*Duplex None/Off: \"\"\n*Duplex DuplexNoTumble/Long-Edge: \"\"\n*Duplex DuplexTumble/Short-Edge: \"\"\n"
    "*CloseUI: *Duplex\n";

std::string Whole(const std::string& description) {
    return "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(description.size()) + "\r\n\r\n" + description;
}

// The server's answer to the program's request for the description.
std::function<void(int)> Answer(const std::string& reply) {
    return [reply](int connection) { ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL); };
}
// A server that reads the request and says nothing until the program gives
// up (twenty seconds at most).
void SaysNothing(int connection) {
    char chunk[4096];
    for (pollfd ready{connection, POLLIN, 0}; ::poll(&ready, 1, 20000) == 1 && ::recv(connection, chunk, sizeof chunk, 0) > 0;)
        ready.revents = 0;
}

std::string Unreadable(const char* why) { return std::string(kOptionsUnreadable) + "（" + why + "）"; }
}  // namespace

// What the client lists is checked against the description the server hands
// out: a listing cut short, a description cut short, and either not within
// its time (the listing not at all) leave a driver not read, which is said in
// Japanese with why, may print on both sides, and has no options known, so
// that nothing chosen is dropped. A listing read whole with its description
// is the driver, installable parts and all: the duplex unit as the queue
// marks it says whether it prints two-sided. The queue names long-edge.
TEST(CupsPrintServer, ADriverReadInPartOrNotInTimeIsSaid) {
    const std::string longEdge = "PageSize/Media Size: Letter *A4\nDuplex/2-Sided Printing: None *DuplexNoTumble DuplexTumble\n";
    const std::string duplex = "Duplex/2-Sided Printing: *None DuplexNoTumble DuplexTumble\n";
    struct Case {
        const char* what;
        QByteArray listing;  // the stand-in's part for `lpoptions -l`
        std::function<void(int)> server;
        std::optional<std::string> unreadable;  // none: read
        bool twoSided;
        Sides sides;
    };
    const Case cases[] = {
        {"whole", "printf '%s' '" + QByteArray::fromStdString(longEdge) + "'", Answer(Whole(kLongEdgeDescription)),
         std::nullopt, true, Sides::TwoSidedLongEdge},
        {"listing without its last line", "printf 'PageSize/Media Size: Letter *A4\\n'", Answer(Whole(kLongEdgeDescription)),
         Unreadable(kDescriptionCutShort), true, Sides::TwoSidedLongEdge},
        {"listing without the end of its last line",
         "printf '%s' '" + QByteArray::fromStdString(longEdge.substr(0, longEdge.size() - 20)) + "'",
         Answer(Whole(kLongEdgeDescription)), Unreadable(kDescriptionCutShort), true, Sides::TwoSidedLongEdge},
        {"description cut short", "printf '%s' '" + QByteArray::fromStdString(longEdge) + "'",
         Answer(Whole(kLongEdgeDescription).substr(0, 150)), Unreadable(kDescriptionCutShort), true,
         Sides::TwoSidedLongEdge},
        {"description not in time", "printf '%s' '" + QByteArray::fromStdString(longEdge) + "'", SaysNothing,
         Unreadable(kServerNotInTime), true, Sides::TwoSidedLongEdge},
        {"listing not in time", "exec sleep 8", Answer(Whole(kLongEdgeDescription)), Unreadable(kServerNotInTime), true,
         Sides::TwoSidedLongEdge},
        {"duplexer not installed",
         "printf '%s' '" + QByteArray::fromStdString(duplex) + "Option1/Duplexer: *False True\n'", Answer(Whole(kDuplexer)),
         std::nullopt, false, Sides::TwoSidedLongEdge},
        {"duplexer installed", "printf '%s' '" + QByteArray::fromStdString(duplex) + "Option1/Duplexer: False *True\n'",
         Answer(Whole(kDuplexer)), std::nullopt, true, Sides::TwoSidedLongEdge},
    };
    for (const Case& c : cases) {
        std::optional<QueueDetails> details;
        {
            SocketServer server(c.server);
            ASSERT_TRUE(server.Listening());
            StandInClient lpoptions("lpoptions", "case \"$*\" in *-l*) " + c.listing +
                                                     ";; *) echo 'printer-state=3 printer-info=q sides=two-sided-long-edge';; esac\n");
            details = CupsPrintServer().Details("q");
        }
        ASSERT_TRUE(details) << c.what;
        EXPECT_EQ(details->driverUnreadable, c.unreadable.value_or("")) << c.what;
        EXPECT_EQ(details->twoSided, c.twoSided) << c.what;
        EXPECT_EQ(details->driverOptions.has_value(), !c.unreadable) << c.what;
        EXPECT_EQ(details->sides, c.sides) << c.what;
    }
}
