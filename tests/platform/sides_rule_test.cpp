// The one rule for sides: those the set-up shows for a queue are those a job
// on it names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/printer.h"
#include "platform/sheet_keeping.h"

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
const DriverSidesOption kSharpDuplex{"ARDuplex", "None", "DuplexNoTumble", "DuplexTumble"};
// Konica Minolta's own two-sided option, whose edge another option sets.
const DriverSidesOption kKmDuplex{"KMDuplex", "False", "True", "True", "Binding", "LeftBinding", "TopBinding"};

// What a reading of the queue's driver gave: read, with the sides a job
// naming none prints on and its sides option (none: the driver has none),
// or not read, with the sides the queue's words name. The server says the
// queue is the same throughout, so that a reading made before may stand in.
QueueDetails Described(Sides own) {
    QueueDetails details;
    details.sides = own;
    details.describedAs = ServerDescribes{"Generic PDF Printer", std::vector<QueueMember>{}, 1718000000};
    return details;
}
QueueDetails Reading(Sides own, std::optional<DriverSidesOption> sidesOption, const SidesOffered& offered = {}) {
    QueueDetails details = Described(own);
    details.sidesOffered = offered;
    if (sidesOption) details.sidesOptions = {*sidesOption};
    return details;
}
QueueDetails NotRead(Sides own) {
    QueueDetails details = Described(own);
    details.driverUnreadable = std::string(kOptionsUnreadable) + "（" + kServerNotInTime + "）";
    return details;
}
// The queue as the server describes it after its driver was replaced.
QueueDetails Redescribed(QueueDetails details) {
    details.describedAs = ServerDescribes{"Canon iPR C650 PPD", std::vector<QueueMember>{}, 1718000060};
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
        // The queue's words late at the run: what the set-up read names the
        // sides all the same; so where the server now says another driver
        // (one without the option ignores it).
        {"the set-up read KMDuplex, the run not asked", Reading(Sides::TwoSidedLongEdge, kKmDuplex), std::nullopt,
         Sides::TwoSidedLongEdge, {kKmDuplex}, {}},
        {"the set-up read KMDuplex, the run not, the queue described otherwise",
         Reading(Sides::TwoSidedLongEdge, kKmDuplex), Redescribed(NotRead(Sides::OneSided)), Sides::TwoSidedLongEdge,
         {kKmDuplex}, {}},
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
        printer.ConfirmSetUp("q", c.setUp);
        std::vector<std::string> dropped;
        if (c.run) dropped = printer.DropWhatTheQueueNoLongerTakes("q", *c.run);
        EXPECT_EQ(dropped, c.dropped) << c.what;
        const PrintJobOptions job = printer.JobOptions(c.run ? &*c.run : nullptr);
        EXPECT_EQ(job.sides, Sides::QueueDefault) << c.what;
        EXPECT_EQ(job.queueSides, c.sent) << c.what;
        EXPECT_EQ(job.sidesOptions, c.under) << c.what;
    }
}

namespace {
// A Sharp-like driver as the reader reports it: its own two-sided option,
// a booklet the user holds by default, a fold, a saddle stitch that binds
// on the short edge by default (sent before the sides option), pages per
// sheet and a colour option that changes nothing.
const char* kSheetChangingDriver =
    "driver\tzm_sheet\n"
    "sides-option\tARDuplex\tNone\tDuplexNoTumble\tDuplexTumble\n"
    "sides\tone-sided\n"
    "a4\tyes\n"
    "option\tARBooklet\tPamphlet\tTrue\tjob\n"
    "choice\tFalse\tOff\toffered\t\n"
    "choice\tTrue\tOn\toffered\ttwo-sided,long-edge,booklet\n"
    "option\tARFold\tFold\tNone\tjob\n"
    "choice\tNone\tOff\toffered\t\n"
    "choice\tFoldMultiSheet\tMulti-Sheet\toffered\ttwo-sided,short-edge,fold\n"
    "option\tSaddle\tSaddle Stitch\tOn\tjob\tsides-after\n"
    "choice\tOn\tOn\toffered\ttwo-sided,short-edge\n"
    "choice\tOff\tOff\toffered\tone-sided\n"
    "option\tLayout\tPages per Sheet\t1\tjob\n"
    "choice\t1\t1\toffered\t\n"
    "choice\t2\t2\toffered\tn-up\n"
    "option\tColorModel\tColor\tGray\tjob\n"
    "choice\tGray\tGray\toffered\t\n"
    "choice\tColor\tColor\toffered\t\n"
    "end\n";
}  // namespace

// A job names, for each option the designer did not choose that could
// change the sheet, the choice that prints it as drawn on the sides it
// names, whatever default the user or the queue holds (the booklet the user
// holds goes off); a choice made under プロパティ goes as chosen, and one that
// sets the sides prints them: the job names them, whatever sides were chosen
// before; a choice that sets other sides alone is named where the job names
// its sides under the driver's own option too, which sets them again; an
// option no choice of which prints the sheet as drawn on those sides is
// left as the queue holds it, and said; a driver not read is not assumed to
// have any option.
TEST(SidesShown, TheOptionsNotChosenGoAsTheyPrintTheSheetAsDrawn) {
    const DriverReading reading = ParseDriverReport(kSheetChangingDriver);
    ASSERT_EQ(reading.unreadable, nullptr);
    using Options = std::vector<std::pair<std::string, std::string>>;
    const struct Case {
        const char* what;
        Options chosen;
        Sides chosenSides, queueSides;
        bool read;
        Sides named;
        Options carried;
        std::vector<std::string> unkept;
        std::optional<DriverSidesOption> sidesOption = kSharpDuplex;
    } cases[] = {
        {"nothing chosen, one side", {}, Sides::QueueDefault, Sides::OneSided, true, Sides::OneSided,
         {{"ARBooklet", "False"}, {"ARFold", "None"}, {"Saddle", "Off"}, {"Layout", "1"}}, {}},
        {"the long edge chosen", {}, Sides::TwoSidedLongEdge, Sides::OneSided, true, Sides::TwoSidedLongEdge,
         {{"ARBooklet", "False"}, {"ARFold", "None"}, {"Saddle", "On"}, {"Layout", "1"}}, {}},
        {"the long edge chosen, no sides option of the driver's own", {}, Sides::TwoSidedLongEdge, Sides::OneSided,
         true, Sides::TwoSidedLongEdge, {{"ARBooklet", "False"}, {"ARFold", "None"}, {"Layout", "1"}},
         {"Saddle Stitch"}, std::nullopt},
        {"the short edge, the queue's own", {}, Sides::QueueDefault, Sides::TwoSidedShortEdge, true,
         Sides::TwoSidedShortEdge, {{"ARBooklet", "False"}, {"ARFold", "None"}, {"Saddle", "On"}, {"Layout", "1"}}, {}},
        {"the booklet chosen, one side before", {{"ARBooklet", "True"}}, Sides::OneSided, Sides::OneSided, true,
         Sides::TwoSidedLongEdge, {{"ARBooklet", "True"}, {"ARFold", "None"}, {"Saddle", "On"}, {"Layout", "1"}}, {}},
        {"the fold chosen, the queue's long edge", {{"ARFold", "FoldMultiSheet"}}, Sides::QueueDefault,
         Sides::TwoSidedLongEdge, true, Sides::TwoSidedShortEdge,
         {{"ARFold", "FoldMultiSheet"}, {"ARBooklet", "False"}, {"Saddle", "On"}, {"Layout", "1"}}, {}},
        {"two pages a sheet and colour chosen", {{"Layout", "2"}, {"ColorModel", "Color"}}, Sides::QueueDefault,
         Sides::OneSided, true, Sides::OneSided,
         {{"Layout", "2"}, {"ColorModel", "Color"}, {"ARBooklet", "False"}, {"ARFold", "None"}, {"Saddle", "Off"}}, {}},
        {"not read", {{"ColorModel", "Color"}}, Sides::QueueDefault, Sides::OneSided, false, Sides::OneSided,
         {{"ColorModel", "Color"}}, {}},
    };
    for (const Case& c : cases) {
        QueueDetails details = c.read ? Reading(c.queueSides, c.sidesOption) : NotRead(c.queueSides);
        if (c.read) {
            details.driverOptions = reading.options;
            details.drivers = reading.drivers;
            details.drivers.front().sidesOption = c.sidesOption;
        }
        Printer printer;
        printer.toPdf = false;
        printer.queue = "q";
        printer.chosen["q"] = {c.chosenSides, c.chosen};
        const PrintJobOptions job = printer.JobOptions(&details);
        EXPECT_EQ(job.queueSides, c.named) << c.what;
        EXPECT_TRUE(job.sides == Sides::QueueDefault || job.sides == c.named) << c.what;
        EXPECT_EQ(job.queueOptions, c.carried) << c.what;
        if (!c.read) continue;
        // What the set-up shows and decides is what the job names.
        const QueueDetails asChosen = AsChosen(details, c.chosen);
        EXPECT_EQ(SidesShown(c.chosenSides, &asChosen), c.named) << c.what;
        printer.ConfirmSetUp("q", details);
        EXPECT_EQ(printer.confirmedSides["q"], c.named) << c.what;
        EXPECT_EQ(KeepingChoicesOfDriver(*details.driverOptions, job.queueOptions, job.queueSides, c.sidesOption.has_value())
                      .unkept,
                  c.unkept)
            << c.what;
    }
    EXPECT_EQ(UnkeptOptionsText("q", {"Saddle Stitch", "Fold"}),
              "プリンタ q の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Saddle Stitch、Fold");
}

namespace {
// A class of two vendors' drivers as the reader reports it, each member
// marked with its own defaults: a Kyocera-like one whose queue turns the
// page (Rotate), with its own Duplex, a fold, a booklet whose None sets one
// side (sent before the sides option) and a saddle stitch that binds on the
// short edge (sent after it); a Gestetner-like one without a sides option
// of its own whose queue turns the page under another name
// (RIRotateBy180), the same fold under other choices, the same booklet on
// by default, and pages per sheet without a choice of one page. Colour
// changes nothing on either.
const char* kVendorClass =
    "driver\tzm_kyocera\n"
    "sides-option\tDuplex\tNone\tDuplexNoTumble\tDuplexTumble\n"
    "sides\tone-sided\n"
    "a4\tyes\n"
    "option\tRotate\t180 Rotate\tTrue\tjob\n"
    "choice\tFalse\tOff\toffered\t\n"
    "choice\tTrue\tOn\toffered\tturn\n"
    "option\tFold\tFold\tOff\tjob\n"
    "choice\tOff\tOff\toffered\t\n"
    "choice\tHalf\tHalf Fold\toffered\tfold\n"
    "option\tBooklet\tBooklet\tNone\tjob\tsides-after\n"
    "choice\tNone\tOff\toffered\tone-sided\n"
    "choice\tOn\tOn\toffered\ttwo-sided,long-edge,booklet\n"
    "option\tSaddle\tSaddle Stitch\tOn\tjob\n"
    "choice\tOn\tOn\toffered\ttwo-sided,short-edge\n"
    "choice\tOff\tOff\toffered\tone-sided\n"
    "option\tColorModel\tColor\tGray\tjob\n"
    "choice\tGray\tGray\toffered\t\n"
    "choice\tColor\tColor\toffered\t\n"
    "driver\tzm_gestetner\n"
    "sides\tone-sided\n"
    "a4\tyes\n"
    "option\tRIRotateBy180\tRotate by 180 degrees\tOn\tjob\n"
    "choice\tOff\tOff\toffered\t\n"
    "choice\tOn\tOn\toffered\tturn\n"
    "option\tFold\tFold\tHalf\tjob\n"
    "choice\tNone\tNone\toffered\t\n"
    "choice\tHalf\tHalf Fold\toffered\tfold\n"
    "option\tBooklet\tBooklet\tOn\tjob\n"
    "choice\tNone\tOff\toffered\t\n"
    "choice\tOn\tOn\toffered\tbooklet\n"
    "option\tLayout\tPages per Sheet\t2\tjob\n"
    "choice\t2\t2\toffered\tn-up\n"
    "choice\t4\t4\toffered\tn-up\n"
    "option\tColorModel\tColor\tGray\tjob\n"
    "choice\tGray\tGray\toffered\t\n"
    "choice\tColor\tColor\toffered\t\n"
    "end\n";
}  // namespace

// A job on a class names, for each option not chosen that changes the sheet
// on any member, the choice that prints it as drawn there, judged by that
// member's own driver on the sides printed (its own where the job names
// none): each member's turn goes off under its own name; an option both
// have goes once, with a choice that keeps on both (the booklet's None,
// which sets one side on the Kyocera before its sides option sets them
// again); where the members need different choices (Off, None), a choice
// one member lacks keeps there where its current one does (the Gestetner
// ignores Off and folds as it holds Half, the Kyocera ignores None and
// stays Off: None keeps on both); where no choice keeps on the one member
// that has the option, it is unkept and said with that member.
TEST(SidesShown, AClassNamesWhatKeepsTheSheetOnEachMember) {
    const DriverReading reading = ParseDriverReport(kVendorClass);
    ASSERT_EQ(reading.unreadable, nullptr);
    using Options = std::vector<std::pair<std::string, std::string>>;
    const char* pagesPerSheet = "Pages per Sheet（zm_gestetner）";
    const struct Case {
        Sides sides;  // the job names (QueueDefault: none)
        Options named;
        std::vector<std::string> unkept;
    } cases[] = {
        {Sides::OneSided,
         {{"Rotate", "False"}, {"Fold", "None"}, {"Booklet", "None"}, {"Saddle", "Off"}, {"RIRotateBy180", "Off"}},
         {pagesPerSheet}},
        {Sides::TwoSidedShortEdge,
         {{"Rotate", "False"}, {"Fold", "None"}, {"Booklet", "None"}, {"Saddle", "On"}, {"RIRotateBy180", "Off"}},
         {pagesPerSheet}},
        {Sides::TwoSidedLongEdge,
         {{"Rotate", "False"}, {"Fold", "None"}, {"Booklet", "None"}, {"RIRotateBy180", "Off"}},
         {"Saddle Stitch（zm_kyocera）", pagesPerSheet}},
        // Each member prints its own one side.
        {Sides::QueueDefault,
         {{"Rotate", "False"}, {"Fold", "None"}, {"Booklet", "None"}, {"Saddle", "Off"}, {"RIRotateBy180", "Off"}},
         {pagesPerSheet}},
    };
    QueueDetails details = Reading(Sides::OneSided, kDuplex, {.longEdge = true, .shortEdge = true});
    details.driverOptions = reading.options;
    details.drivers = reading.drivers;
    for (const Case& c : cases) {
        const SheetKeepingChoices kept = KeepingChoices(details, {}, c.sides);
        EXPECT_EQ(kept.named, c.named) << int(c.sides);
        EXPECT_EQ(kept.unkept, c.unkept) << int(c.sides);
    }
    // A choice made under プロパティ for the class goes as chosen on both.
    const SheetKeepingChoices booklet = KeepingChoices(details, {{"Booklet", "On"}}, Sides::OneSided);
    EXPECT_EQ(booklet.named,
              (Options{{"Rotate", "False"}, {"Fold", "None"}, {"Saddle", "Off"}, {"RIRotateBy180", "Off"}}));
    EXPECT_EQ(UnkeptOptionsText("zm_pair", {"Fold（zm_kyocera・zm_gestetner）", pagesPerSheet}),
              "プリンタ zm_pair の次の設定には、シートを描いたとおりに印刷する選択肢がありません："
              "Fold（zm_kyocera・zm_gestetner）、Pages per Sheet（zm_gestetner）");
}

namespace {
// A member of a class whose option `keyword` holds `current` among
// `choices` ("keyword:change" apart by blanks, the change as the reader
// words it; "*" after the keyword: the choice sends no code), the choice
// its queue holds whatever a job names (none: a job's choice goes), and the
// one its queue's own defaults mark where the user's mark `current` (none:
// the same).
std::string Member(const std::string& name, const std::string& keyword, const std::string& caption,
                   const std::string& current, const std::string& choices, const std::string& held = "",
                   const std::string& queuesOwn = "") {
    std::string report = "driver\t" + name + "\nsides\tone-sided\na4\tyes\noption\t" + keyword + "\t" + caption + "\t" +
                         current + "\tjob" + (held.empty() && queuesOwn.empty() ? "" : "\t\t" + held) +
                         (queuesOwn.empty() ? "" : "\t" + queuesOwn) + "\n";
    for (std::size_t at = 0; at < choices.size();) {
        const std::size_t end = std::min(choices.find(' ', at), choices.size());
        const std::string choice = choices.substr(at, end - at);
        const std::size_t colon = choice.find(':');
        std::string keywordOf = choice.substr(0, colon);
        const bool withoutCode = keywordOf.ends_with('*');
        if (withoutCode) keywordOf.pop_back();
        report += "choice\t" + keywordOf + "\t" + keywordOf + "\toffered\t" + choice.substr(colon + 1) +
                  (withoutCode ? "\tno-code\n" : "\n");
        at = end + 1;
    }
    return report;
}

SheetKeepingChoices ClassKeeps(const std::string& members) {
    const DriverReading reading = ParseDriverReport(members + "end\n");
    EXPECT_EQ(reading.unreadable, nullptr);
    QueueDetails details;
    details.sides = Sides::OneSided;
    details.driverOptions = reading.options;
    details.drivers = reading.drivers;
    return KeepingChoices(details, {}, Sides::OneSided);
}
}  // namespace

// A job finds its choice on each member of a class as CUPS does: whatever
// its case (Fold=OFF marks a Canon's Off), and a member whose driver lacks
// it prints its queue's own one (the job's option replaces the user's
// default for the class), so that the choice keeps there only where that
// one does. A class of a Kyocera (Fold OFF or ON, `lpadmin -o Fold=ON`) and
// a Canon (Printer Default without code, Off, a Z-fold) is kept by OFF
// wherever the Canon has Off or holds its Printer Default; by the Canon's
// Printer Default where the Kyocera holds OFF, also where the Canon's queue
// holds a Z-fold and only the user's default is its Printer Default; where
// neither member's keeping choice keeps on the other, the fold is unkept on
// both, and on the Kyocera alone where the other member's current choice,
// the user's default, keeps (a Konica Minolta: None, Stitch, HalfFold).
TEST(SidesShown, AClassFindsTheJobsChoiceOnEachMemberAsCupsDoes) {
    using Options = std::vector<std::pair<std::string, std::string>>;
    const struct Case {
        const char *kyocera, *canon, *canonOption, *canonChoices;
        Options named;
        std::vector<std::string> unkept;
        const char* canonQueuesOwn = "";
    } cases[] = {
        {"ON", "ZOnL", "Fold", "Default*: Off: ZOnL:fold", {{"Fold", "OFF"}}, {}},
        {"ON", "ZOnL", "FOLD", "Default*: Off: ZOnL:fold", {{"Fold", "OFF"}}, {}},
        {"OFF", "ZOnL", "Fold", "Default*: Off: ZOnL:fold", {{"Fold", "OFF"}}, {}},
        {"ON", "Default", "Fold", "Default*: ZOnL:fold", {{"Fold", "OFF"}}, {}},
        {"OFF", "ZOnL", "Fold", "Default*: ZOnL:fold", {{"Fold", "Default"}}, {}},
        {"ON", "ZOnL", "Fold", "Default*: ZOnL:fold", {}, {"Booklet(Fold)（zm_kyocera・zm_canon）"}},
        {"OFF", "Default", "Fold", "Default*: ZOnL:fold", {{"Fold", "Default"}}, {}, "ZOnL"},
        {"ON", "None", "Fold", "None: Stitch:fold HalfFold:fold", {}, {"Booklet(Fold)（zm_kyocera）"}, "HalfFold"},
        {"ON", "HalfFold", "Fold", "None: Stitch:fold HalfFold:fold", {}, {"Booklet(Fold)（zm_kyocera・zm_canon）"}},
    };
    for (const Case& c : cases) {
        const SheetKeepingChoices kept =
            ClassKeeps(Member("zm_kyocera", "Fold", "Booklet(Fold)", c.kyocera, "OFF: ON:fold") +
                       Member("zm_canon", c.canonOption, "Fold", c.canon, c.canonChoices, "", c.canonQueuesOwn));
        const std::string what = std::string(c.kyocera) + " " + c.canon + " " + c.canonOption + " " + c.canonChoices;
        EXPECT_EQ(kept.named, c.named) << what;
        EXPECT_EQ(kept.unkept, c.unkept) << what;
    }
}

// An option no choice keeps on several members of a class is said once,
// with all of them; where a choice keeps it on some members it is named
// for them and said once with the others; where the members keep it by
// choices the others lack, it is unkept on all.
TEST(SidesShown, AnOptionUnkeptOnSeveralMembersIsSaidOnce) {
    using Options = std::vector<std::pair<std::string, std::string>>;
    const struct Case {
        const char *a, *b, *c;  // each member's current choice, then its choices
        Options named;
        std::vector<std::string> unkept;
    } cases[] = {
        {"On On:turn Upside:turn", "On On:turn Upside:turn", "On On:turn Upside:turn", {},
         {"Rotate（zm_a・zm_b・zm_c）"}},
        {"On Off: On:turn", "On On:turn Upside:turn", "Upside On:turn Upside:turn", {{"Rotate", "Off"}},
         {"Rotate（zm_b・zm_c）"}},
        {"On On:turn Upside:turn", "On Off: On:turn", "On On:turn Upside:turn", {{"Rotate", "Off"}},
         {"Rotate（zm_a・zm_c）"}},
        {"On Off: On:turn", "On None: On:turn", "On On:turn Upside:turn", {}, {"Rotate（zm_a・zm_b・zm_c）"}},
        {"On Off: On:turn", "ON OFF: ON:turn", "None None: On:turn", {{"Rotate", "Off"}}, {}},
    };
    for (const Case& c : cases) {
        std::string members;
        for (const auto& [name, member] : {std::pair("zm_a", c.a), std::pair("zm_b", c.b), std::pair("zm_c", c.c)}) {
            const std::string currentAndChoices = member;
            const std::size_t blank = currentAndChoices.find(' ');
            members += Member(name, "Rotate", "Rotate", currentAndChoices.substr(0, blank), currentAndChoices.substr(blank + 1));
        }
        const SheetKeepingChoices kept = ClassKeeps(members);
        EXPECT_EQ(kept.named, c.named) << c.a << " | " << c.b << " | " << c.c;
        EXPECT_EQ(kept.unkept, c.unkept) << c.a << " | " << c.b << " | " << c.c;
    }
    EXPECT_EQ(UnkeptOptionsText("zm_three", {"Rotate（zm_b・zm_c）"}),
              "プリンタ zm_three の次の設定には、シートを描いたとおりに印刷する選択肢がありません：Rotate（zm_b・zm_c）");
}

// A queue's mirror, which CUPS's PostScript filter keeps from the job
// (`lpadmin -o MirrorPrint=True` mirrors whatever the job names), is never
// named; where the choice a queue holds mirrors, it is said, with the
// members it mirrors on, whatever the user's default (the current choice).
TEST(SidesShown, WhatAQueueHoldsWhateverAJobNamesIsSaidWhereItChangesTheSheet) {
    const char* choices = "True:mirror False:";
    const struct Case {
        std::vector<std::pair<const char*, const char*>> held;  // by member: the held choice (empty: not held)
        std::vector<std::string> unkept;
    } cases[] = {
        {{{"zm_a", "True"}}, {"Mirror Print"}},
        {{{"zm_a", "False"}}, {}},
        {{{"zm_a", "True"}, {"zm_b", "False"}}, {"Mirror Print（zm_a）"}},
        {{{"zm_a", "True"}, {"zm_b", "True"}}, {"Mirror Print（zm_a・zm_b）"}},
        {{{"zm_a", "False"}, {"zm_b", "False"}}, {}},
    };
    for (const Case& c : cases) {
        std::string members, what;
        for (const auto& [name, held] : c.held) {
            members += Member(name, "MirrorPrint", "Mirror Print", held == std::string("True") ? "False" : "True",
                              choices, held);
            what += std::string(name) + "=" + held + " ";
        }
        const SheetKeepingChoices kept = ClassKeeps(members);
        EXPECT_EQ(kept.named, (std::vector<std::pair<std::string, std::string>>{})) << what;
        EXPECT_EQ(kept.unkept, c.unkept) << what;
    }
}
