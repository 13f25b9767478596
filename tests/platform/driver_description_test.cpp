#include "platform/driver_description.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <optional>

#include <string>
#include <utility>
#include <vector>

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

std::string Sides(const std::vector<DriverSidesOption>& options) {
    std::string shown;
    for (const DriverSidesOption& o : options)
        shown += o.keyword + ":" + o.oneSided + "," + o.longEdge + "," + o.shortEdge + " ";
    return shown;
}

// The sides offered, as "one long short" with those not offered left out.
std::string Offered(const SidesOffered& offered) {
    std::string shown = std::string(offered.oneSided ? " one" : "") + (offered.longEdge ? " long" : "") +
                        (offered.shortEdge ? " short" : "");
    return shown.empty() ? shown : shown.substr(1);
}

// One driver's report: an office driver whose sides go by JCLDuplex (no
// short edge), a duplex unit among its installable parts, and options of
// every kind a job may and may not name.
const std::string kOfficeDriver =
    "driver\tzm_office\n"
    "sides-option\tJCLDuplex\tNone\tDuplexNoTumble\t\n"
    "sides\ttwo-sided-long-edge\n"
    "a4\tyes\n"
    "option\tPageSize\t用紙サイズ\tA4\tjob\n"
    "choice\tA4\tA4\toffered\n"
    "choice\tLetter\tUS レター\toffered\n"
    "option\tJCLDuplex\t両面\tDuplexNoTumble\tjob\n"
    "choice\tNone\tしない\toffered\n"
    "choice\tDuplexNoTumble\t長辺\toffered\n"
    "option\tMediaType\t用紙の種類\t\tjob\n"
    "choice\tPlain\t普通紙\toffered\n"
    "choice\tThick\t\toffered\n"
    "choice\tTransparency\tOHP\tconflicts\n"
    "option\tStaple\tStaple\tTop\tjob\n"
    "choice\tNone\tOff\toffered\n"
    "choice\tTop\tTop\tconflicts\n"
    "option\tTray\tTray\t{auto}\tjob\n"
    "choice\t{auto}\tAuto\toffered\n"
    "choice\tupper\tUpper\toffered\n"
    "choice\tCustom.\tCustom\toffered\n"
    "option\tcopies=7\tTrap\tno\tjob\n"
    "choice\tno\tNo\toffered\n"
    "option\tOptionFinisher\tFinisher\tFalse\tinstallable\n"
    "choice\tFalse\tNot Installed\toffered\n"
    "choice\tTrue\tInstalled\toffered\n";
}  // namespace

// What a job can carry of a driver the reader read, under its texts: the
// paper, the sides option under its own name and the printer's installable
// parts are not offered, nor an option lp would take apart, nor a choice it
// would change (a collection) or that needs values (a custom one), nor one
// the installable parts as set do not allow; the current choice always is;
// a default that is none of the choices is the driver's own; a choice
// without a text goes by its keyword.
TEST(DriverReport, OffersWhatAJobCanCarryUnderTheDriversTexts) {
    const DriverReading reading = ParseDriverReport(kOfficeDriver + "end\n");
    EXPECT_EQ(reading.unreadable, nullptr);
    EXPECT_FALSE(reading.noDriver);
    EXPECT_EQ(Shown(reading.options),
              "MediaType/用紙の種類 [] =ドライバーの既定 Plain=普通紙 Thick=Thick\n"
              "Staple/Staple [Top] None=Off Top=Top\n"
              "Tray/Tray [{auto}] {auto}=Auto upper=Upper\n");
    EXPECT_EQ(Sides(reading.sidesOptions), "JCLDuplex:None,DuplexNoTumble, ");
    EXPECT_EQ(reading.sides, "two-sided-long-edge");
    EXPECT_EQ(Offered(reading.sidesOffered), "one long");
    EXPECT_TRUE(reading.hasA4);
}

namespace {
// A second member: one-sided, without A4, its sides under Duplex, another
// default for the staple, MediaType without Thick.
const std::string kOneSidedMember =
    "driver\tzm_small\n"
    "sides-option\tDuplex\tNone\t\t\n"
    "sides\tone-sided\n"
    "a4\tno\n"
    "option\tMediaType\tMedia Type\t\tjob\n"
    "choice\tPlain\tPlain\toffered\n"
    "choice\tTransparency\tTransparency\toffered\n"
    "option\tStaple\tStaple\tNone\tjob\n"
    "choice\tNone\tOff\toffered\n"
    "choice\tTop\tTop\toffered\n";
}  // namespace

// A class offers what every member prints: two-sided and A4 only where
// every member's driver has them, the options all have with the choices
// all offer (the texts of the first member's), the current choice where all
// members choose it (else the driver's own), each member's sides option
// once, and the sides of the first member. A member without a driver prints
// as the job says; one whose driver could not be read leaves the class's
// unknown.
TEST(DriverReport, AClassOffersWhatEveryMemberPrints) {
    const DriverReading twoMembers = ParseDriverReport(kOfficeDriver + kOneSidedMember + "end\n");
    EXPECT_EQ(Shown(twoMembers.options),
              "MediaType/用紙の種類 [] =ドライバーの既定 Plain=普通紙\n"
              "Staple/Staple [] =ドライバーの既定 None=Off\n");
    EXPECT_EQ(Offered(twoMembers.sidesOffered), "one");
    EXPECT_FALSE(twoMembers.hasA4);
    EXPECT_EQ(Sides(twoMembers.sidesOptions), "JCLDuplex:None,DuplexNoTumble, Duplex:None,, ");
    EXPECT_EQ(twoMembers.sides, "two-sided-long-edge");

    const DriverReading withRaw = ParseDriverReport("driver\tzm_raw\nraw\n" + kOfficeDriver + "end\n");
    EXPECT_EQ(Offered(withRaw.sidesOffered), "one long");
    EXPECT_FALSE(withRaw.noDriver);
    EXPECT_EQ(withRaw.options.size(), 3u);
    const DriverReading raw = ParseDriverReport("driver\tzm_raw\nraw\nend\n");
    EXPECT_TRUE(raw.noDriver);
    EXPECT_EQ(Offered(raw.sidesOffered), "one long short");
    EXPECT_TRUE(raw.options.empty());
    EXPECT_TRUE(raw.sidesOptions.empty());

    struct Case {
        std::string report;
        const char* unreadable;
    };
    const Case cases[] = {
        {kOfficeDriver + "driver\tzm_small\nunreadable\tcut-short\nend\n", kDescriptionCutShort},
        {"driver\tq\nunreadable\tnot-handed-out\nend\n", kDescriptionNotHandedOut},
        {"driver\tq\nunreadable\tnot-a-description\nend\n", kDescriptionMalformed},
        {"driver\tq\nunreadable\ttoo-large\nend\n", kDescriptionTooLarge},
        {"driver\tq\nunreadable\tnot-stored\nend\n", kDescriptionNotStored},
        // A class whose members the server did not name.
        {"driver\tzm_class\nunreadable\tmembers-not-handed-out\nend\n", kClassMembersNotHandedOut},
        // A reader that ended before its report did, or said nothing.
        {kOfficeDriver, kReaderEndedEarly},
        {"", kReaderEndedEarly},
        {"end\n", kReaderEndedEarly},
    };
    for (const Case& c : cases) {
        const DriverReading reading = ParseDriverReport(c.report);
        EXPECT_STREQ(reading.unreadable, c.unreadable) << c.report;
        EXPECT_EQ(Offered(reading.sidesOffered), "one long short") << c.report;
        EXPECT_TRUE(reading.hasA4) << c.report;
    }
}

// A class finds a job's option and choice on each member as CUPS does,
// whatever their case: a choice one member spells OFF and another Off is
// offered (one only the first has is not), a current choice spelled Plain
// and PLAIN is the class's, sides named None and NONE under one option are
// offered.
TEST(DriverReport, AClassMatchesOptionsAndChoicesWhateverTheirCase) {
    const DriverReading reading = ParseDriverReport(
        "driver\tzm_kyocera\n"
        "sides-option\tDuplex\tNone\tDuplexNoTumble\tDuplexTumble\n"
        "sides\tone-sided\n"
        "option\tFold\tBooklet(Fold)\tON\tjob\n"
        "choice\tOFF\tOff\toffered\t\n"
        "choice\tON\tOn\toffered\tfold\n"
        "option\tMediaType\tMedia Type\tPlain\tjob\n"
        "choice\tPlain\tPlain\toffered\t\n"
        "choice\tThick\tThick\toffered\t\n"
        "driver\tzm_canon\n"
        "sides-option\tDuplex\tNONE\tDUPLEXNOTUMBLE\tduplextumble\n"
        "sides\tone-sided\n"
        "option\tFold\tFold\tZOnL\tjob\n"
        "choice\tDefault\tPrinter Default\toffered\t\tno-code\n"
        "choice\tOff\tOff\toffered\t\n"
        "choice\tZOnL\tZ-Fold (Portrait)\toffered\tfold\n"
        "option\tmediatype\tMedia\tPLAIN\tjob\n"
        "choice\tPLAIN\tPlain\toffered\t\n"
        "end\n");
    ASSERT_EQ(reading.unreadable, nullptr);
    EXPECT_EQ(Shown(reading.options),
              "Fold/Booklet(Fold) [] =ドライバーの既定 OFF=Off\n"
              "MediaType/Media Type [Plain] Plain=Plain\n");
    EXPECT_EQ(Offered(reading.sidesOffered), "one long short");
}

// Each member's driver is judged by its own code, whatever the others have:
// its options a job can carry that some choice of changes the sheet, under
// its own texts and defaults, with the choices its own installable parts
// allow (the current one always), none that only another member has; its
// own sides option and sides. A member without a driver has none; a queue's
// own driver is its one.
TEST(DriverReport, EachMemberIsJudgedByItsOwnDriver) {
    const std::string turning =
        "driver\tzm_turning\n"
        "sides\tone-sided\n"
        "a4\tyes\n"
        "option\tRIRotateBy180\tRotate by 180 degrees\tOn\tjob\tsides-after\n"
        "choice\tOff\tOff\toffered\t\n"
        "choice\tOn\tOn\toffered\tturn\n"
        "option\tStaple\tStaple\tNone\tjob\n"
        "choice\tNone\tOff\toffered\t\n"
        "choice\tTop\tTop\toffered\tturn\n"
        "option\tBooklet\tBooklet\t\tjob\n"
        "choice\tOff\tOff\toffered\t\n"
        "choice\tOn\tOn\tconflicts\tbooklet\n"
        "choice\tFold\tFold\toffered\tfold\n"
        "option\tMirror\tMirror\tOn\tjob\n"
        "choice\tOn\tOn\tconflicts\tmirror\n"
        "option\tFinisher\tFinisher\tNone\tinstallable\n"
        "choice\tNone\tNone\toffered\t\n"
        "choice\tFold\tFold Unit\toffered\tfold\n";
    const DriverReading reading =
        ParseDriverReport(kOfficeDriver + "driver\tzm_raw\nraw\n" + turning + "end\n");
    const auto shown = [](const MemberDriver& member) {
        std::string text = member.name + " " + member.sides + " " + (member.sidesOption ? member.sidesOption->keyword : "-") + "\n";
        for (const DriverOption& option : member.sheetOptions) {
            text += option.keyword + "/" + option.caption + " [" + option.current + "]" + (option.sidesSetAfter ? " after" : "");
            for (const DriverOption::Choice& choice : option.choices)
                text += " " + choice.keyword + "=" + SheetChangeWords(choice.change);
            text += "\n";
        }
        return text;
    };
    ASSERT_EQ(reading.drivers.size(), 2u);
    EXPECT_EQ(shown(reading.drivers[0]), "zm_office two-sided-long-edge JCLDuplex\n");
    EXPECT_EQ(shown(reading.drivers[1]),
              "zm_turning one-sided -\n"
              "RIRotateBy180/Rotate by 180 degrees [On] after Off= On=turn\n"
              "Staple/Staple [None] None= Top=turn\n"
              "Booklet/Booklet [] = Off= Fold=fold\n"
              "Mirror/Mirror [On] On=mirror\n");
    // Offered by the class: only what both have.
    EXPECT_EQ(Shown(reading.options), "Staple/Staple [] =ドライバーの既定 None=Off\n");
    const DriverReading alone = ParseDriverReport(turning + "end\n");
    ASSERT_EQ(alone.drivers.size(), 1u);
    EXPECT_EQ(shown(alone.drivers[0]), shown(reading.drivers[1]));
    EXPECT_TRUE(ParseDriverReport("driver\tzm_raw\nraw\nend\n").drivers.empty());
}

// The report is read a record a line: its last line needs no line break, a
// field after those a record has counts for nothing, and a choice belongs to
// the option whose record it follows, none to another record.
TEST(DriverReport, ReadARecordALine) {
    const std::string tray = "option\tTray\tTray\tupper\tjob\textra\nchoice\tupper\tUpper\toffered\textra\n";
    const struct {
        const char* what;
        std::string report;
        const char* shown;
    } cases[] = {
        {"the end without a line break", "driver\tq\n" + tray + "end", "Tray/Tray [upper] upper=Upper\n"},
        {"a choice after another record", "driver\tq\n" + tray + "a4\tyes\nchoice\tlower\tLower\toffered\nend\n",
         "Tray/Tray [upper] upper=Upper\n"},
        {"a choice before any option", "driver\tq\nchoice\tlower\tLower\toffered\n" + tray + "end\n",
         "Tray/Tray [upper] upper=Upper\n"},
        {"the phases the reader went through before it", "phase\tasking\nphase\tparsing\ndriver\tq\n" + tray + "end\n",
         "Tray/Tray [upper] upper=Upper\n"},
    };
    for (const auto& c : cases) {
        const DriverReading reading = ParseDriverReport(c.report);
        EXPECT_EQ(reading.unreadable, nullptr) << c.what;
        EXPECT_EQ(Shown(reading.options), c.shown) << c.what;
    }
}

// A reader stopped at its limit was reading the driver where the last phase
// it wrote is the parse of a description it had whole; it was waiting on
// the server before any phase, and where it last asked the server (for the
// description of a class's next member).
TEST(DriverReport, AReaderStoppedWhileParsing) {
    const struct {
        std::string soFar;
        bool parsing;
    } cases[] = {
        {"", false},
        {"phase\tasking\n", false},
        {"phase\tasking\nphase\tparsing\n", true},
        {"phase\tasking\nphase\tparsing\nphase\tasking\n", false},
        {"phase\tasking\nphase\tparsing\nphase\tasking\nphase\tparsing\n", true},
        // Stopped while it wrote its report, which follows the last phase.
        {"phase\tasking\nphase\tparsing\ndriver\tq\nsides-opt", true},
        {"phase\tasking\nphase\tparsingdriver\n", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ReaderWasParsing(c.soFar), c.parsing) << c.soFar;
}

// What the server says the queue is, as the reader said it first, also in
// what a reader stopped at its limit wrote: a queue has no members and its
// own configuration time where the reader said one; a class has no time of
// its own, and has members only where the reader named them all, each with
// its make and model and time; a line not ended was not said.
TEST(DriverReport, WhatTheServerSaysTheQueueIs) {
    using Members = std::vector<QueueMember>;
    const struct {
        std::string soFar;
        std::optional<ServerDescribes> described;
    } cases[] = {
        {"", std::nullopt},
        {"phase\tasking\n", std::nullopt},
        {"queue\tprinter\tCanon iPR C650 PPD\t1718000000\nphase\tasking\n",
         ServerDescribes{"Canon iPR C650 PPD", Members{}, 1718000000}},
        {"queue\tprinter\t\t7\n", ServerDescribes{"", Members{}, 7}},
        // The time not said, or not a number of seconds: not known.
        {"queue\tprinter\tCanon iPR C650 PPD\nphase\tasking\n", ServerDescribes{"Canon iPR C650 PPD", Members{}}},
        {"queue\tprinter\tCanon iPR C650 PPD\t\n", ServerDescribes{"Canon iPR C650 PPD", Members{}}},
        {"queue\tprinter\tCanon iPR C650 PPD\t-5\n", ServerDescribes{"Canon iPR C650 PPD", Members{}}},
        {"queue\tprinter\tCanon iPR C650 PPD\t17x\n", ServerDescribes{"Canon iPR C650 PPD", Members{}}},
        {"queue\tprinter\tCanon iPR C650 PPD\t99999999999999999999\n",
         ServerDescribes{"Canon iPR C650 PPD", Members{}}},
        {"queue\tclass\tLocal Printer Class\nmembers\tzm_a\tKyocera FS-9120DN\t1718000000\tzm_b\tGestetner DSm745\t"
         "1718000042\nphase\tasking\n",
         ServerDescribes{"Local Printer Class",
                         Members{{"zm_a", "Kyocera FS-9120DN", 1718000000}, {"zm_b", "Gestetner DSm745", 1718000042}}}},
        // A class's own time is none of the queue's.
        {"queue\tclass\tLocal Printer Class\t1718000000\nmembers\tzm_a\tKyocera FS-9120DN\t12\n",
         ServerDescribes{"Local Printer Class", Members{{"zm_a", "Kyocera FS-9120DN", 12}}}},
        // A member whose make and model the server names none of.
        {"queue\tclass\tLocal Printer Class\nmembers\tzm_a\t\t12\n",
         ServerDescribes{"Local Printer Class", Members{{"zm_a", "", 12}}}},
        // The members not said, or a member's time not: not known.
        {"queue\tclass\tLocal Printer Class\nphase\tasking\n", ServerDescribes{"Local Printer Class", std::nullopt}},
        {"queue\tclass\tLocal Printer Class\nmembers\tzm_a\tKyo", ServerDescribes{"Local Printer Class", std::nullopt}},
        {"queue\tclass\tLocal Printer Class\nmembers\tzm_a\tKyocera FS-9120DN\n",
         ServerDescribes{"Local Printer Class", std::nullopt}},
        {"queue\tclass\tLocal Printer Class\nmembers\tzm_a\tKyocera FS-9120DN\t12\tzm_b\tGestetner DSm745\n",
         ServerDescribes{"Local Printer Class", std::nullopt}},
        {"queue\tclass\tLocal Printer Class\nmembers\tzm_a\tKyocera FS-9120DN\tsoon\n",
         ServerDescribes{"Local Printer Class", std::nullopt}},
        {"queue\tclass\tLocal Printer Class\nmembers\t\n", ServerDescribes{"Local Printer Class", std::nullopt}},
        {"queue\tprinter\tCanon", std::nullopt},
        // A whole report.
        {"queue\tprinter\tHP DesignJet 5000 PS\t1718000000\nphase\tasking\nphase\tparsing\ndriver\tq\n"
         "sides\tone-sided\nend\n",
         ServerDescribes{"HP DesignJet 5000 PS", Members{}, 1718000000}},
    };
    for (const auto& c : cases) EXPECT_EQ(DescribedInReport(c.soFar), c.described) << c.soFar;
}

namespace {
// A driver whose sides go by Duplex with the choices the reader names for
// one side, the long edge and the short edge (empty: none), each listed
// among Duplex's choices, offered unless it is `conflicting`.
std::string DuplexDriver(const std::string& oneSided, const std::string& longEdge, const std::string& shortEdge,
                         const std::string& conflicting = "") {
    std::string report = "driver\tq\nsides-option\tDuplex\t" + oneSided + "\t" + longEdge + "\t" + shortEdge +
                         "\nsides\tone-sided\na4\tyes\noption\tDuplex\t両面\t" + oneSided + "\tjob\n";
    for (const std::string& choice : {oneSided, longEdge, shortEdge})
        if (!choice.empty())
            report += "choice\t" + choice + "\t" + choice + (choice == conflicting ? "\tconflicts\n" : "\toffered\n");
    return report;
}

// A driver whose two-sided choice (KMDuplex True) leaves the edge to
// Binding, whose choices for the long and the short edge are those named
// (empty: none), the one `conflicting` not allowed by the installable parts.
std::string EdgeDriver(const std::string& longEdge, const std::string& shortEdge, const std::string& conflicting = "") {
    std::string report = "driver\tq\nsides-option\tKMDuplex\tFalse\tTrue\tTrue\tBinding\t" + longEdge + "\t" +
                         shortEdge + "\nsides\tone-sided\na4\tyes\noption\tKMDuplex\tDuplex\tFalse\tjob\n" +
                         "choice\tFalse\tOff\toffered\nchoice\tTrue\tOn\toffered\n" +
                         "option\tBinding\tBinding Position\tLeftBinding\tjob\n";
    for (const std::string& choice : {longEdge, shortEdge, std::string("RightBinding")})
        if (!choice.empty())
            report += "choice\t" + choice + "\t" + choice + (choice == conflicting ? "\tconflicts\n" : "\toffered\n");
    return report;
}
}  // namespace

// A binding is offered only where the driver has its own choice for it
// that the installable parts as set allow, one side only where the driver
// can name it (or has no sides option, and prints one side); a class
// offers what every member's driver offers.
TEST(DriverReport, EachBindingOnlyWhereTheDriverHasItsOwnChoice) {
    const std::string oneSidedDriver = "driver\tq\nsides\tone-sided\na4\tyes\n";
    const struct {
        const char* what;
        std::string report;
        const char* offered;
    } cases[] = {
        {"no sides option", oneSidedDriver, "one"},
        {"every binding", DuplexDriver("None", "DuplexNoTumble", "DuplexTumble"), "one long short"},
        {"the short edge only", DuplexDriver("None", "", "DuplexTumble"), "one short"},
        {"the long edge only", DuplexDriver("None", "DuplexNoTumble", ""), "one long"},
        {"the short edge not allowed by the installable parts",
         DuplexDriver("None", "DuplexNoTumble", "DuplexTumble", "DuplexTumble"), "one long"},
        {"a one-sided choice of the driver's own name", DuplexDriver("Off", "DuplexNoTumble", "DuplexTumble"),
         "one long short"},
        {"no one-sided choice that can be named", DuplexDriver("", "DuplexNoTumble", "DuplexTumble"), "long short"},
        {"a binding that is the one-sided choice", DuplexDriver("None", "None", ""), "one"},
        {"a long-edge and a short-edge member",
         DuplexDriver("None", "DuplexNoTumble", "") + DuplexDriver("None", "", "DuplexTumble"), "one"},
        {"a member that cannot name one side",
         DuplexDriver("None", "DuplexNoTumble", "DuplexTumble") + DuplexDriver("", "DuplexNoTumble", "DuplexTumble"),
         "long short"},
        {"a member without a driver", "driver\tr\nraw\n" + DuplexDriver("None", "", "DuplexTumble"), "one short"},
        {"a one-sided member", DuplexDriver("None", "DuplexNoTumble", "DuplexTumble") + oneSidedDriver, "one"},
        {"the edge set by another option", EdgeDriver("LeftBinding", "TopBinding"), "one long short"},
        {"the edge option without a short-edge choice", EdgeDriver("LeftBinding", ""), "one long"},
        {"the short edge's binding not allowed by the installable parts",
         EdgeDriver("LeftBinding", "TopBinding", "TopBinding"), "one long"},
        // A job names an option once, and a member ignores a choice its
        // driver lacks: a side spelled otherwise by a member is not offered.
        {"members spelling one side otherwise", DuplexDriver("None", "DuplexNoTumble", "DuplexTumble") +
                                                    DuplexDriver("Off", "DuplexNoTumble", "DuplexTumble"),
         "long short"},
        {"members spelling one side and the long edge otherwise",
         DuplexDriver("None", "DuplexNoTumble", "DuplexTumble") + DuplexDriver("Off", "LongEdge", "DuplexTumble"),
         "short"},
        {"members binding otherwise under one edge option",
         EdgeDriver("LeftBinding", "TopBinding") + EdgeDriver("RightBinding", "TopBinding"), "one short"},
    };
    for (const auto& c : cases) {
        const DriverReading reading = ParseDriverReport(c.report + "end\n");
        EXPECT_EQ(reading.unreadable, nullptr) << c.what;
        EXPECT_EQ(Offered(reading.sidesOffered), c.offered) << c.what;
    }
}

// A driver that defines an option twice is read as CUPS marks it: the
// first definition; the second one's choices and conflicts count for
// nothing.
TEST(DriverReport, AnOptionDefinedTwiceIsReadAsFirstDefined) {
    const DriverReading reading = ParseDriverReport(
        DuplexDriver("None", "DuplexNoTumble", "DuplexTumble") +
        "option\tMediaType\t用紙の種類\tPlain\tjob\n"
        "choice\tPlain\t普通紙\toffered\nchoice\tThick\t厚紙\toffered\n"
        "option\tDuplex\tDuplex\tNone\tjob\nchoice\tNone\tOff\toffered\nchoice\tDuplexTumble\tShort\tconflicts\n"
        "option\tMediaType\tMedia Type\tGlossy\tjob\nchoice\tGlossy\tGlossy\toffered\nchoice\tThick\tThick\tconflicts\n"
        "end\n");
    EXPECT_EQ(Shown(reading.options), "MediaType/用紙の種類 [Plain] Plain=普通紙 Thick=厚紙\n");
    EXPECT_EQ(Offered(reading.sidesOffered), "one long short");
}

// A report of tens of thousands of options is read whole, each member of a
// class found by keyword whatever order it lists its options in (its time
// grows with the report's size: bench/driver_report.sh).
TEST(DriverReport, ManyOptionsAreReadWhole) {
    constexpr int kOptions = 40000;
    const auto option = [](int i, const char* second) {
        const std::string n = std::to_string(i);
        return "option\tOption" + n + "\t設定 " + n + "\tA\tjob\nchoice\tA\tA " + n + "\toffered\nchoice\tB\tB\t" +
               second + "\n";
    };
    std::string report = "driver\tzm_a\nsides\tone-sided\na4\tyes\n";
    for (int i = 0; i < kOptions; ++i) report += option(i, "offered");
    // The second member lists them the other way round, every third with B
    // not allowed.
    report += "driver\tzm_b\nsides\tone-sided\na4\tyes\n";
    for (int i = kOptions - 1; i >= 0; --i) report += option(i, i % 3 ? "offered" : "conflicts");
    const DriverReading reading = ParseDriverReport(report + "end\n");
    ASSERT_EQ(reading.options.size(), std::size_t(kOptions));
    for (int i = 0; i < kOptions; ++i) {
        const DriverOption& o = reading.options[std::size_t(i)];
        ASSERT_EQ(o.keyword, "Option" + std::to_string(i));
        ASSERT_EQ(o.caption, "設定 " + std::to_string(i));
        ASSERT_EQ(o.current, "A");
        ASSERT_EQ(o.choices.size(), i % 3 ? 2u : 1u) << i;
    }
}

// The job names the sides option's choice and, for a binding, the edge
// option's; neither is offered among the driver's other options, which
// プロパティ shows.
TEST(DriverReport, TheEdgeOptionGoesWithTheSidesAndIsNotOfferedApart) {
    const DriverReading reading = ParseDriverReport(EdgeDriver("LeftBinding", "TopBinding") + "end\n");
    ASSERT_EQ(reading.sidesOptions.size(), 1u);
    const DriverSidesOption& sides = reading.sidesOptions.front();
    using Named = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sides.Named(0), (Named{{"KMDuplex", "False"}}));
    EXPECT_EQ(sides.Named(1), (Named{{"KMDuplex", "True"}, {"Binding", "LeftBinding"}}));
    EXPECT_EQ(sides.Named(2), (Named{{"KMDuplex", "True"}, {"Binding", "TopBinding"}}));
    EXPECT_EQ(Shown(reading.options), "");
    // Without a short-edge choice, none is named for it.
    const DriverReading longOnly = ParseDriverReport(EdgeDriver("LeftBinding", "") + "end\n");
    EXPECT_EQ(longOnly.sidesOptions.front().Named(2), Named{});
    const DriverReading duplex = ParseDriverReport(DuplexDriver("None", "DuplexNoTumble", "") + "end\n");
    EXPECT_EQ(duplex.sidesOptions.front().Named(1), (Named{{"Duplex", "DuplexNoTumble"}}));
    EXPECT_EQ(duplex.sidesOptions.front().Named(2), Named{});
}

namespace {
// A driver whose options change the sheet as their code says: a booklet by
// the user's default, a poster, a turn the driver makes by its own default
// (none of the choices), a saddle that binds on the short edge, a tumble of
// its own, a several-pages-a-sheet option without a choice of one page, a
// booklet whose off sets one side, sent before the sides option, and a
// colour option that changes nothing.
const std::string kSheetChanging =
    "driver\tzm_sheet\n"
    "sides-option\tARDuplex\tNone\tDuplexNoTumble\tDuplexTumble\n"
    "sides\tone-sided\n"
    "a4\tyes\n"
    "option\tARBooklet\tPamphlet\tTrue\tjob\n"
    "choice\tFalse\tOff\toffered\t\n"
    "choice\tTrue\tOn\toffered\ttwo-sided,long-edge,booklet\n"
    "option\tPoster\tPoster\tFalse\tjob\n"
    "choice\tFalse\tOff\toffered\t\n"
    "choice\tTrue\tOn\toffered\tone-sided,poster\n"
    "option\tRotate\tRotate\t\tjob\n"
    "choice\tTrue\tOn\toffered\tturn\n"
    "choice\tFalse\tOff\toffered\t\n"
    "option\tSaddle\tSaddle Stitch\tOn\tjob\n"
    "choice\tOn\tOn\toffered\ttwo-sided,short-edge\n"
    "choice\tOff\tOff\toffered\tone-sided\n"
    "option\tTumble\tTumble\tFalse\tjob\n"
    "choice\tFalse\tLong\toffered\tlong-edge\n"
    "choice\tTrue\tShort\toffered\tshort-edge\n"
    "option\tLayout\tPages per Sheet\t2\tjob\n"
    "choice\t2\t2-up\toffered\tn-up\n"
    "choice\t4\t4-up\toffered\tn-up\n"
    "option\tBookletPaperSize\tBooklet Paper Size\tA4\tjob\tsides-after\n"
    "choice\tNone\tNone (Off)\toffered\tone-sided\n"
    "choice\tA4\tA4\toffered\ttwo-sided,short-edge,booklet\n"
    "option\tFold\tFold\tDefault\tjob\n"
    "choice\tDefault\tPrinter Default\toffered\t\tno-code\n"
    "choice\tOff\tOff\toffered\t\n"
    "choice\tZOnL\tZ-Fold (Portrait)\toffered\tfold\n"
    "option\tBindMode\tSaddle Stitch Setting\tSaddle\tjob\n"
    "choice\tSaddle\tSaddle Stitch\toffered\tbooklet\n"
    "choice\tDefault\tPrinter Default\toffered\t\tno-code\n"
    "option\tColorModel\tColor\tGray\tjob\n"
    "choice\tGray\tGray\toffered\t\n"
    "choice\tColor\tColor\toffered\t\n"
    "end\n";
}  // namespace

// The choice that prints the sheet as drawn on the sides printed: the
// current one where it does, else the first that does; a choice whose only
// change is the sides that print anyway (an edge only where two sides
// print) does; where the job names the sides under the driver's own option
// as well, sent after the option, which sets them again, else one that
// changes the sides alone (a booklet's off that sets one side, under two
// sides shown; not the saddle's, which comes after the sides option); none
// where no choice can, nor for sides not known where every choice says
// sides; an option no choice of which changes the sheet needs none. A choice
// whose code keeps the sheet goes before one without code, which leaves it
// to the printer's own panel, even where that one is the current choice (a
// fold's Off before its Printer Default); one without code only where no
// other keeps.
TEST(DriverReport, TheChoiceThatKeepsTheSheetAsDrawn) {
    const DriverReading reading = ParseDriverReport(kSheetChanging);
    ASSERT_EQ(reading.unreadable, nullptr);
    using D = SheetChange::Duplex;
    const SheetChange unknown, one{.duplex = D::Off}, longEdge{.duplex = D::On, .edge = 1}, shortEdge{.duplex = D::On, .edge = 2};
    struct Case {
        const char* option;
        SheetChange sides;
        bool sidesNamed;
        const char* keeping;  // nullptr: none
    };
    const Case cases[] = {
        {"ARBooklet", one, false, "False"},
        {"ARBooklet", longEdge, false, "False"},
        {"ARBooklet", unknown, false, "False"},
        {"Poster", longEdge, false, "False"},
        {"Rotate", one, false, "False"},
        {"Saddle", one, false, "Off"},
        {"Saddle", shortEdge, false, "On"},
        {"Saddle", longEdge, false, nullptr},
        {"Saddle", longEdge, true, nullptr},
        {"Saddle", unknown, true, nullptr},
        {"Tumble", one, false, "False"},
        {"Tumble", longEdge, false, "False"},
        {"Tumble", shortEdge, false, "True"},
        {"Tumble", unknown, false, nullptr},
        {"Layout", one, true, nullptr},
        {"BookletPaperSize", one, false, "None"},
        {"BookletPaperSize", shortEdge, false, nullptr},
        {"BookletPaperSize", shortEdge, true, "None"},
        {"Fold", one, false, "Off"},
        {"Fold", longEdge, false, "Off"},
        {"BindMode", one, false, "Default"},
    };
    for (const Case& c : cases) {
        const auto option = std::find_if(reading.options.begin(), reading.options.end(),
                                         [&](const DriverOption& o) { return o.keyword == c.option; });
        ASSERT_NE(option, reading.options.end()) << c.option;
        EXPECT_TRUE(ChangesTheSheet(*option)) << c.option;
        const DriverOption::Choice* keeping = ChoiceThatPrintsAsDrawn(*option, c.sides, c.sidesNamed);
        EXPECT_EQ(keeping ? keeping->keyword : "(none)", c.keeping ? c.keeping : "(none)")
            << c.option << " " << SheetChangeWords(c.sides) << " " << c.sidesNamed;
    }
    EXPECT_FALSE(ChangesTheSheet(reading.options.back()));
    const auto fold = std::find_if(reading.options.begin(), reading.options.end(),
                                   [](const DriverOption& o) { return o.keyword == "Fold"; });
    ASSERT_NE(fold, reading.options.end());
    EXPECT_TRUE(fold->choices[0].withoutCode);
    EXPECT_FALSE(fold->choices[1].withoutCode);
    // The driver's own turn stands for a choice not known: never kept.
    EXPECT_EQ(reading.options[2].choices.front().keyword, "");
}
