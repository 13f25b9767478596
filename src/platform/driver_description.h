#pragma once
// A queue's driver as CUPS's own library reads and judges it in the driver
// reader (zumorin-driver-reader), a program of our own that the print server
// starts as it starts CUPS's clients: the reader's report and what it says
// of the driver's options, its sides and its paper; and what a job may name.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/keyword_match.h"
#include "platform/sheet_change.h"

// One option of a queue's driver: its keyword and caption, its choices (the
// keyword a job names, the text the driver gives it, what it does to the
// sheet and whether it sends no code, which leaves the setting to the
// printer's own panel), and the choices the queue and the user hold for
// it. An installable option describes the printer, not a job.
struct DriverOption {
    struct Choice {
        std::string keyword, text;
        SheetChange change{};
        bool withoutCode = false;
        bool operator==(const Choice&) const = default;
    };
    std::string keyword, caption;
    std::vector<Choice> choices;
    // The current choice: the one CUPS marks for a job that names none of
    // the option's, the user's default (the destination's options) where
    // they have one, else the queue's own (empty: the driver's own, which is
    // none of the choices; the first choice, without a keyword, stands for
    // it).
    std::string current;
    bool installable = false;
    // The driver sends its sides option's code after this option's, which
    // sets the sides again.
    bool sidesSetAfter = false;
    // The held choice: the one the queue holds whatever a job names, where
    // the filters take a job's choice of the option out (empty: a job's
    // choice prints).
    std::string held{};
    // The queue's own choice: its own default (lpadmin -o), where it is not
    // the current one (empty: it is). A job naming the option replaces the
    // user's default for it, so a member of a class whose driver lacks the
    // choice the job names prints this one.
    std::string queuesOwn{};
    bool operator==(const DriverOption&) const = default;
};

// The choice of the option named by this keyword, whatever its case
// (SameKeyword); none where the driver has no such choice.
const DriverOption::Choice* ChoiceNamed(const DriverOption& option, std::string_view keyword);
// The choice a job naming this choice of the option prints: the one named;
// where the driver has none so named, which it ignores, the queue's own.
const DriverOption::Choice* ChoicePrinted(const DriverOption& option, std::string_view keyword);

// Whether a choice that does this to the sheet prints it as drawn on these
// sides (their duplex and edge; unsaid: not known): no layout of its own,
// and sides only as they print anyway (an edge only where two sides print).
bool PrintsAsDrawn(const SheetChange& change, const SheetChange& sides);
// Whether some choice of the option changes the sheet as drawn.
bool ChangesTheSheet(const DriverOption& option);
// The choice of an option that changes the sheet that prints it as drawn on
// these sides: of those that send code saying so, the current one where it
// does, else the first; else of those without code (the printer's own
// setting, as its panel holds it), the current one, else the first.
// Where the job names these sides under the driver's own sides option as
// well (`sidesNamed`), and the driver sends that option after this one,
// which sets them again, else a choice that changes the sides alone (a
// booklet's "off" that sets one side, before a two-sided choice of the
// sides option), again those with code first. None where no choice can
// (nor the driver's own, which is no choice).
const DriverOption::Choice* ChoiceThatPrintsAsDrawn(const DriverOption& option, const SheetChange& sides,
                                                    bool sidesNamed);

// The text of the choice that stands for the driver's own.
inline constexpr const char* kDriversOwnChoice = "ドライバーの既定";

// The options every sheet's job names, with the values it gives them, so
// that no default of the user's or the queue's lays its pages out
// otherwise: A4, one sheet a page at full size, in the sheet's orientation
// (a landscape sheet turned onto the paper), unmirrored, every page, no
// booklet. Defaults that only handle the job (banner pages, output order,
// holds, priority, page borders and labels) are not among them.
std::vector<std::pair<std::string, std::string>> SheetLayoutOptions(bool landscape);
// The collation of the copies, named in every attribute that carries it (the
// job's, the PDF filter's and a driver's own), so that no default of the
// user's or the queue's collates them otherwise.
std::vector<std::pair<std::string, std::string>> CollationOptions(bool collate);

// What `lp` passes on to the server unchanged: an option keyword without a
// blank or "=", and a choice of printable characters that does not open a
// collection ("{"). The sheet's layout, the paper and the sides are the
// set-up's own, and an option of the job's own attributes would override
// what the set-up chose.
bool SendableOption(std::string_view keyword);
bool SendableChoice(std::string_view choice);

// The driver's own option that carries the sides (Duplex, or one of the
// other names CUPS maps the sides to: JCLDuplex, EFDuplex, ...; where CUPS
// maps none, the driver's own two-sided option: Sharp's ARDuplex, Konica
// Minolta's KMDuplex), with its choice for each of them (empty: the driver
// has none for those sides); and where its two-sided choice leaves the edge
// to another option (KMDuplex's True to Binding), that option with its
// choice for each binding.
struct DriverSidesOption {
    std::string keyword;
    std::string oneSided, longEdge, shortEdge;
    std::string edgeKeyword{}, edgeLong{}, edgeShort{};
    bool operator==(const DriverSidesOption&) const = default;
    // The options and choices a job names for one side (0), or two bound on
    // the long (1) or the short edge (2): the sides option's choice, and for
    // a binding the edge option's where it has one; none where the driver
    // has no choice for them.
    std::vector<std::pair<std::string, std::string>> Named(int sides) const;
};

// Whether the option is the driver's sides option or its edge option: the
// set-up's 両面印刷 alone chooses it (whatever the case it is named in:
// SameKeyword).
bool CarriesTheSides(const DriverSidesOption& sides, std::string_view keyword);

// The sides a job may name: one side where the driver's sides option has a
// choice for it, or the driver has no such option (it prints one side,
// which needs no name); a binding only where the option has its own choice
// for it that the installable parts as set allow; for a class, those every
// member's driver offers. A queue without a driver, or whose driver could
// not be read, offers all.
struct SidesOffered {
    bool oneSided = true, longEdge = true, shortEdge = true;
    bool operator==(const SidesOffered&) const = default;
};

// Why a driver could not be read, said in brackets after the sentence that
// says so: the server handed out no description, it came cut short, it is
// no description (or came in a form not asked for), it is larger than a
// description can be, the temporary folder could not hold it whole (full,
// or refusing writes), it did not come whole in time, or it came whole but
// took longer to read than the reader is given; or the reader itself ended
// before its report did; or, for a class, the server named none of its
// members, whose drivers are the ones its jobs print with.
inline constexpr const char* kDescriptionNotHandedOut = "印刷サーバーからドライバーの説明を受け取れませんでした";
inline constexpr const char* kDescriptionCutShort = "ドライバーの説明が途中で切れています";
inline constexpr const char* kDescriptionMalformed = "受け取ったドライバーの説明が正しい形をしていません";
inline constexpr const char* kDescriptionTooLarge = "ドライバーの説明が 8 MB を超えています";
inline constexpr const char* kDescriptionNotStored = "ドライバーの説明を一時フォルダーに書き込めませんでした";
inline constexpr const char* kServerNotInTime = "印刷サーバーが時間内に応答しません";
inline constexpr const char* kDescriptionTooSlow = "ドライバーの説明の読み取りに時間がかかりすぎました";
inline constexpr const char* kReaderEndedEarly = "ドライバーを読み取るプログラムが途中で終わりました";
inline constexpr const char* kClassMembersNotHandedOut = "印刷サーバーからクラスのメンバーを受け取れませんでした";

// One driver a job on a destination prints with (a queue's own; each
// member's of a class, whichever takes the job), judged by its own code: the
// member queue's name, its options a job can carry that some choice of
// changes the sheet (offered as DriverReading::options are, each with its
// current, held and queue's own choice as the member's driver has them),
// its option for the sides (none: the job's sides attribute alone carries
// them) and the sides it prints where a job names none (empty: not known).
struct MemberDriver {
    std::string name;
    std::vector<DriverOption> sheetOptions;
    std::optional<DriverSidesOption> sidesOption;
    std::string sides;
    bool operator==(const MemberDriver&) const = default;
};

// What the reader's report says of a destination's driver; for a class,
// what every member prints: the sides every member's driver offers, A4 only
// where every member's has it, the options every member's driver
// has with the choices every one offers, whatever their case, as CUPS finds
// them (the one chosen where all members choose it, else the driver's own), each member's option for the sides,
// and the sides of the first member's (whose description CUPS hands out for
// the class); and each member's own driver as a job prints with it.
struct DriverReading {
    // Why a driver could not be read (one of the causes above); none: it
    // was, or there is none. The rest is not known then.
    const char* unreadable = nullptr;
    // No driver at all (a raw queue): it prints as the job says.
    bool noDriver = false;
    std::vector<DriverSidesOption> sidesOptions;
    // "one-sided", "two-sided-long-edge" or "two-sided-short-edge": what a
    // job that names no sides prints on, the user's and the queue's
    // defaults marked; empty: not known.
    std::string sides;
    SidesOffered sidesOffered;
    bool hasA4 = true;
    // The options a job can carry, in the order `lpoptions -l` lists them,
    // under the driver's (Japanese, where it has them) texts: neither the
    // printer's installable parts, nor the sides option, nor one a job may
    // not name (SendableOption); of its choices those a job may name that
    // the installable parts as set allow, and the current one always. An
    // option a driver defines twice is offered once, as first defined: the
    // one CUPS marks.
    std::vector<DriverOption> options;
    // Each driver a job prints with, in the report's order (a member
    // without a driver, which prints as the job says, has none).
    std::vector<MemberDriver> drivers;
};

// What the server says a destination is, known also where its driver could
// not be read: its make and model (a class: the server's words for a
// class); for a destination that is no class, no members and the time the
// server last changed its configuration, in seconds (none: not said); for a
// class, its members (none: not said; else one at least), each with its
// make and model and time, and no time of its own (the server sets a
// class's anew at each start). The time changes with every `lpadmin` change
// of the queue, a driver of the same make and model or a default among them.
struct QueueMember {
    std::string name, makeAndModel;
    long long configChanged = 0;
    bool operator==(const QueueMember&) const = default;
};
struct ServerDescribes {
    std::string makeAndModel;
    std::optional<std::vector<QueueMember>> members;
    std::optional<long long> configChanged = std::nullopt;
    bool operator==(const ServerDescribes&) const = default;
    // Whether it says all that tells the queue: a class's members, a
    // printer's own time.
    bool Whole() const { return members && (!members->empty() || configChanged); }
};

// What the reader said first of the destination, in its report or in what
// a reader stopped at its limit wrote until then; none where it did not say.
std::optional<ServerDescribes> DescribedInReport(const std::string& reportSoFar);

// The reader's report (one record a line, fields apart by tabs; see
// driver_reader.cpp); a report without its end is none. Its time grows with
// the report's size alone: options are found by keyword, never by a walk.
DriverReading ParseDriverReport(const std::string& report);

// Whether a reader stopped at its limit, by what it wrote until then, was
// reading a description it had whole (its last phase "parsing"), rather
// than waiting on the server.
bool ReaderWasParsing(const std::string& reportSoFar);
